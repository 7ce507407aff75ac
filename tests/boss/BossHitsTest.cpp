// The boss's health bar and hit boxes: what each hit is worth, how the bar lays out, fills
// and ignores the rush, and the red blink shared by every hit box.
#include "boss/FrameTime.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/GameEvents.h"
#include "game/enemies/BossHealth.h"
#include "game/enemies/FinalBossCollision.h"
#include "game/enemies/FinalBossReaction.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"

#include <gtest/gtest.h>

namespace
{
    // A bar 2 wide at x 1 with its two sprites beside it; no boss, so a health of 10.
    struct Bar
    {
        // The layout is set before OnAwake because the bar's scale reads 0 from then on. The width
        // of 2 and the centre of 1 given here are the full bar that the tests measure against.
        Bar()
        {
            root = Manager::CreateObject("HUDRoot", nullptr);
            root->GetOrAddComponent<Transform2D>();
            root->AddChild("BossHealthBG")->GetOrAddComponent<SpriteComponent>();
            root->AddChild("BossHealthFront")->GetOrAddComponent<SpriteComponent>();
            GameObject* object = root->AddChild("BossHealth");
            transform = object->GetOrAddComponent<Transform2D>();
            transform->mLocalTransform.mPosition = {1, 0.5f, 0};
            transform->mLocalTransform.mScale = {2, 0.1f, 1};
            health = object->GetOrAddComponent<BossHealth>();
            health->OnAwake();
        }
        // The transform and health pointers lead into the tree under root, so neither may be used
        // after this.
        ~Bar()
        {
            root->DestroyChildren();
            delete root;
        }
        GameObject* root = nullptr;
        Transform2D* transform = nullptr;
        BossHealth* health = nullptr;
    };
}

TEST(FinalBossCollision, HitsAreWorthTheirArchetype)
{
    struct Case { const char* archetype; float damage; };
    for (const Case& c : {Case{"Bullet", 1.0f}, Case{"FlameCol", 0.03f}, Case{"Player", 0.0f}, Case{"Rock", 0.0f}})
        EXPECT_FLOAT_EQ(FinalBossCollision::DamageOf(c.archetype), c.damage) << c.archetype;
}

TEST(FinalBossCollision, EveryHitBoxBlinksUnlessTheRushStoppedIt)
{
    GameObject* a = Manager::CreateObject("SegmentA", nullptr);
    GameObject* b = Manager::CreateObject("SegmentB", nullptr);
    FinalBossCollision* first = a->GetOrAddComponent<FinalBossCollision>();
    FinalBossCollision* second = b->GetOrAddComponent<FinalBossCollision>();
    EXPECT_FALSE(first->mActive);
    // One event tints both hit boxes, lowering their green from 1 to 0.632, with no call to either
    // of them.
    GameEvents::Send(ActivateBossBlink{});
    for (GameObject* object : {a, b})
        EXPECT_FLOAT_EQ(object->GetComponent<SpineAnimation>()->mColor.g, 0.632f);
    {
        // A single update of 0.15 s is enough to end the blink and put the piece back to rest. The
        // second piece gets no update, so the colour checks that follow read the first one.
        FrameTime frame(0.15f);
        first->Update();
    }
    EXPECT_FALSE(first->mActive);
    EXPECT_FLOAT_EQ(a->GetComponent<SpineAnimation>()->mColor.g, 1.0f);

    GameEvents::Send(EndRushShipAnticip{});
    // Green is put at 1 by hand so that a blink wrongly accepted now would show as 0.632. Requests
    // are ignored from the event above until EndRushShip.
    a->GetComponent<SpineAnimation>()->mColor.g = 1.0f;
    GameEvents::Send(ActivateBossBlink{});
    EXPECT_FLOAT_EQ(a->GetComponent<SpineAnimation>()->mColor.g, 1.0f);
    GameEvents::Send(EndRushShip{});
    // Asked of the second piece, as the end of the rush has to reach every hit box and not just
    // the one checked so far.
    EXPECT_TRUE(second->mBlinkEnabled);
    delete a;
    delete b;
}

TEST(BossHealth, BarKeepsItsLeftEndAndIgnoresTheRush)
{
    Bar bar;
    // The bar starts empty. The first case below, a hit worth 0, is enough to lay it out at full
    // width.
    EXPECT_FLOAT_EQ(bar.transform->mLocalTransform.mScale.x, 0.0f);
    struct Case { float damage; float scaleX; float x; };
    // Full bar: x from 0 to 2. Each case adds its damage to the last.
    for (const Case& c : {Case{0.0f, 2.0f, 1.0f}, Case{5.0f, 1.0f, 0.5f}, Case{7.0f, 0.0f, 0.0f}})
    {
        GetDamageBoss hit;
        hit.damage = c.damage;
        GameEvents::Send(hit);
        // The left end stays at 0, so the centre is half the width: after 5 of 10 health the width
        // is 2 * 0.5 = 1 and the centre 0.5. The third case brings the total to 12, more than the
        // health, and the width stops at 0 instead of turning negative.
        EXPECT_NEAR(bar.transform->mLocalTransform.mScale.x, c.scaleX, 1e-5f) << c.damage;
        EXPECT_NEAR(bar.transform->mLocalTransform.mPosition.x, c.x, 1e-5f) << c.damage;
    }

    Bar rushed;
    GameEvents::Send(StartRushShip{});
    GetDamageBoss hit;
    hit.damage = 3.0f;
    GameEvents::Send(hit);
    // The rush is ended before the check, so damage merely held back until then would show up too.
    GameEvents::Send(EndRushShip{});
    EXPECT_FLOAT_EQ(rushed.health->mHealth, 10.0f);
}

TEST(BossHealth, FillsInAboutASeventhOfASecondAndFadesInOnce)
{
    Bar bar;
    FrameTime frame(0.01f);
    ActivateHUD on;
    on.on = true;
    GameEvents::Send(on);
    int frames = 0;
    // The component switches itself off once both the fill and the fade are done. The limit of 100
    // frames keeps a bar that never finishes from hanging the test.
    while (bar.health->mActive && frames < 100)
    {
        bar.health->Update();
        ++frames;
    }
    EXPECT_NEAR(frames * 0.01f, 0.2f, 0.015f);   // filled after 0.14 s, visible after 0.2 s
    EXPECT_FLOAT_EQ(bar.health->mAlphaTimer, -1.0f);
    EXPECT_NEAR(bar.transform->mLocalTransform.mScale.x, 2.0f, 1e-5f);

    // A half-transparent value set by hand works as a marker: a fade started by the second showing
    // would overwrite it.
    bar.root->FindChild("BossHealth")->GetComponent<SpriteComponent>()->mColor.a = 0.5f;
    GameEvents::Send(on);   // a second showing fills again without fading in
    bar.health->Update();
    EXPECT_FLOAT_EQ(bar.root->FindChild("BossHealth")->GetComponent<SpriteComponent>()->mColor.a, 0.5f);
}

TEST(FinalBossReaction, FollowsTheShipsHeightAfterItsDelay)
{
    World = Manager::CreateObject("World", nullptr);
    World->AddChild("Ship")->GetOrAddComponent<Transform2D>();
    GameObject* head = World->AddChild("Head");
    Transform2D* transform = head->GetOrAddComponent<Transform2D>();
    FinalBossReaction* reaction = head->GetOrAddComponent<FinalBossReaction>();
    reaction->OnAwake();
    FrameTime frame(0.1f);
    struct Case { float startY; int frames; float expectedY; };
    // 0.003 above is at the ship's height; 1 above waits 0.3 s, then sinks at 2 per second.
    for (const Case& c : {Case{0.003f, 10, 0.003f}, Case{1.0f, 3, 1.0f}, Case{1.0f, 5, 0.6f}})
    {
        transform->mLocalTransform.mPosition.y = c.startY;
        // Each case must wait out the full delay again. With 5 frames of 0.1 s, three are spent
        // waiting and two sink 0.2 each, so 1.0 becomes 0.6.
        reaction->mTimer = 0.0f;
        for (int i = 0; i < c.frames; ++i)
            reaction->Update();
        EXPECT_NEAR(transform->mLocalTransform.mPosition.y, c.expectedY, 1e-4f) << c.startY << " " << c.frames;
    }
    Manager::ClearWorld();
}
