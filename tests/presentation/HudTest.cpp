// The HUD, the letterbox bars and the opening fade on a shipped gameplay level: the fade
// runs its two seconds and then hands the picture back to the direct draw unchanged, the bars glide and turn back, the life bar comes in on
// ActivateHUD with its milestones and its red bar trails the green one, and the ammunition
// counter shows two digits; once the ship has sunk the death picture fades in and Space
// starts the level again.
#include "core/EngineGlobals.h"
#include "core/Transform2D.h"
#include "game/GameEvents.h"
#include "game/presentation/AmmoHUD.h"
#include "game/presentation/BlackBar.h"
#include "game/presentation/FadeLayer.h"
#include "game/presentation/ShipLifeHUD.h"
#include "game/presentation/StartFadeIn.h"
#include "game/ship/ShipDeath.h"
#include "graphics/RenderLayer.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"
#include "level/LogCapture.h"
#include "presentation/PresentationLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
    template <class E, class... Fields>
    void Send(Fields... fields)
    {
        E event;
        if constexpr (sizeof...(Fields) == 1)
            event.on = (fields, ...);
        else
        {
            const int values[] = {static_cast<int>(fields)...};
            event.count = values[0];
            event.show = values[1] != 0;
        }
        GameEvents::Send(event);
    }

    float LocalY(GameObject* object) { return object->GetComponent<Transform2D>()->mLocalTransform.mPosition.y; }
    float Length(GameObject* object) { return object->GetComponent<Transform2D>()->mLocalTransform.mScale.y; }
    float Alpha(GameObject* object) { return object->GetComponent<SpriteComponent>()->mColor.a; }

    // The largest difference of any channel between two frames of the same size.
    int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
    {
        int largest = a.size() == b.size() ? 0 : 256;
        for (size_t i = 0; i < a.size() && i < b.size(); i += 4)
            for (size_t channel = 0; channel < 3; ++channel)
                largest = std::max(largest, std::abs(int(a[i + channel]) - int(b[i + channel])));
        return largest;
    }

    void ExpectNoLogLines(const LogCapture& log)
    {
        for (const std::string& line : log.Lines())
            if (line.find("TestProbe") == std::string::npos)   // the harness's own probe
                ADD_FAILURE() << "log line: " << line;
    }

    struct HudLevel : ::testing::Test
    {
        LogCapture log;
        LevelHarness harness{LevelHarness::RepositoryData};
        void SetUp() override { ASSERT_TRUE(PresentationLevel::Start(harness, "Lvl01.json")); }
    };
}

TEST_F(HudLevel, TheLevelFadesInOverTwoSecondsAndTheBarsGlideBackFromWhereTheyAre)
{
    harness.RunFrames(60);
    StartFadeIn* fade = PresentationLevel::Find<StartFadeIn>("Camera");
    ASSERT_NE(fade, nullptr);
    EXPECT_NEAR(fade->mTimer, 0.5f, 0.02f);
    ASSERT_NE(FadeLayer(), nullptr);
    EXPECT_TRUE(FadeLayer()->mRenderToTextureActive);
    EXPECT_EQ(FadeLayer()->mShaderType, "FadeIn");
    PresentationLevel::Shot(harness, "Lvl01-fading-in");
    for (int frame = 0; frame < 70 && fade->mTimer < 1.0f; ++frame)
        harness.RunFrames(1);
    ASSERT_GE(fade->mTimer, 1.0f);
    // The last frame of the fade still goes through the off-screen target, at the scene as it
    // is: drawn straight to the screen the same state looks the same. The frame after
    // draws straight.
    RenderLayer* layer = FadeLayer();
    EXPECT_TRUE(layer->mRenderToTextureActive);
    int width = 0, height = 0;
    const std::vector<uint8_t> lastFaded = harness.ReadFrame(width, height);
    ASSERT_FALSE(lastFaded.empty());
    layer->mRenderToTextureActive = false;
    // The target keeps 8 bits of colour and of coverage: rounding in each may show as a
    // step or two of a channel, never as a change one would see.
    EXPECT_LE(LargestDifference(lastFaded, harness.ReadFrame(width, height)), 2);
    layer->mRenderToTextureActive = true;
    harness.RunFrames(1);
    EXPECT_FALSE(fade->mActive);
    EXPECT_FALSE(layer->mRenderToTextureActive);
    harness.RunFrames(1);
    EXPECT_FALSE(layer->mRenderToTextureActive);

    GameObject* upper = PresentationLevel::Object("BlackBarUp");
    BlackBar* bar = upper->GetComponent<BlackBar>();
    const float rest = LocalY(upper);
    EXPECT_FALSE(bar->mActive);
    Send<Cinematic>(true);
    harness.RunFrames(30);
    const float halfway = LocalY(upper);
    EXPECT_NEAR(halfway, rest + (bar->mYInsideCamera - rest) * 0.5f, 0.02f);
    Send<Cinematic>(false);
    harness.RunFrames(30);
    EXPECT_TRUE(bar->mActive);   // a full second back, from half-way
    EXPECT_NEAR(LocalY(upper), halfway + (rest - halfway) * 0.5f, 0.02f);
    harness.RunFrames(32);
    EXPECT_FALSE(bar->mActive);
    EXPECT_NEAR(LocalY(upper), rest, 0.02f);
    ExpectNoLogLines(log);
}

TEST_F(HudLevel, TheLifeBarComesInWithItsMilestonesAndTheRedBarTrails)
{
    harness.RunFrames(125);   // past the opening fade
    ShipLifeHUD* hud = PresentationLevel::Find<ShipLifeHUD>("ShipLife");
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->mMarkers.size(), 12u);
    EXPECT_FALSE(hud->mShown);
    EXPECT_EQ(Alpha(hud->mBar), 0.0f);
    const float length = hud->mBarStartScale.y;
    for (std::size_t m = 0; m < hud->mMarkers.size(); ++m)
        EXPECT_NEAR(LocalY(hud->mMarkers[m]), hud->mBarStartPosition.y - length / 2.0f + length * (m + 1) / 12.0f, 1e-4f);

    Send<ActivateHUD>(true);
    harness.RunFrames(65);
    EXPECT_TRUE(hud->mShown);
    EXPECT_EQ(Alpha(hud->mBar), 1.0f);
    EXPECT_EQ(Alpha(hud->mMarkers[10]), 1.0f);
    EXPECT_EQ(Alpha(hud->mMarkers[11]), 0.0f);   // beyond the threshold
    PresentationLevel::Shot(harness, "Lvl01-hud");

    // A hit short of breaking a station: the green bar shrinks first, the red one trails.
    const float life = 11.2f;
    ShipLife = life;
    harness.RunFrames(6);
    PresentationLevel::Shot(harness, "Lvl01-hud-hit");
    const float green = Length(hud->mBar);
    EXPECT_LT(green, length - 0.04f);
    EXPECT_GT(Length(hud->mRedBar), green + 0.02f);
    harness.RunFrames(120);
    EXPECT_NEAR(Length(hud->mBar), length * life / 12.0f, 0.01f);
    EXPECT_NEAR(Length(hud->mRedBar), Length(hud->mBar), 0.01f);
    EXPECT_NEAR(LocalY(hud->mBar), hud->mBarStartPosition.y - length * (1.0f - life / 12.0f) / 2.0f, 0.01f);

    // Without a rate the red bar stands still and stays a number.
    hud->mRedBarRate = 0.0f;
    ShipLife = 11.0f;
    const float before = Length(hud->mRedBar);
    harness.RunFrames(30);
    EXPECT_EQ(Length(hud->mRedBar), before);
    EXPECT_TRUE(std::isfinite(LocalY(hud->mRedBar)));

    Send<ActivateHUD>(false);
    harness.RunFrames(65);
    EXPECT_FALSE(hud->mShown);
    EXPECT_EQ(Alpha(hud->mBar), 0.0f);
    ExpectNoLogLines(log);
}

TEST_F(HudLevel, TheAmmunitionCounterShowsTwoDigitsForThreeSeconds)
{
    harness.RunFrames(2);
    AmmoHUD* ammo = PresentationLevel::Find<AmmoHUD>("AmmoCount");
    ASSERT_NE(ammo, nullptr);
    const struct { int count; const char* shown; } cases[] = {{7, "07"}, {12, "12"}};
    for (const auto& c : cases)
    {
        Send<UpdateAmmoHUD>(c.count, true);
        EXPECT_EQ(ammo->mText->mTexts[TextComponent::English], c.shown);
        EXPECT_TRUE(ammo->mText->mVisible);
    }
    // The panel and its icon come and go with the count.
    const auto expectPanel = [](bool shown) {
        for (const char* name : {"AmmoHUD", "AmmoIcon"})
            EXPECT_EQ(PresentationLevel::Object(name)->GetComponent<SpriteComponent>()->mVisible, shown) << name;
    };
    expectPanel(true);
    harness.RunFrames(170);
    EXPECT_TRUE(ammo->mText->mVisible);
    harness.RunFrames(20);
    EXPECT_FALSE(ammo->mText->mVisible);
    expectPanel(false);
    Send<UpdateAmmoHUD>(3, true);
    Send<UpdateAmmoHUD>(3, false);
    EXPECT_FALSE(ammo->mText->mVisible);
    ExpectNoLogLines(log);
}

TEST_F(HudLevel, TheDeathPictureFadesInOverTheViewOnceTheShipHasSunkAndSpaceRestarts)
{
    harness.RunFrames(2);
    GameObject* picture = PresentationLevel::Object("YOU_DIED");
    ShipDeath* death = PresentationLevel::Find<ShipDeath>("Ship");
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(death, nullptr);
    SpriteComponent* sprite = picture->GetComponent<SpriteComponent>();
    sprite->mColor.a = 0.0f;

    // Both Ctrl keys in one frame swap the picture and slow the sinking, ship alive or not.
    harness.KeyDown(SDLK_LCTRL);
    harness.KeyDown(SDLK_RCTRL);
    harness.RunFrames(1);
    harness.KeyUp(SDLK_LCTRL);
    harness.KeyUp(SDLK_RCTRL);
    EXPECT_NE(sprite->mNameOfSprite.find("you_died2"), std::string::npos);
    EXPECT_EQ(death->mTimeToDeath, 8.0f);
    EXPECT_FALSE(sprite->mVisible);

    ShipLife = 0.0f;
    for (int frame = 0; frame < 600 && !death->mRampDone; ++frame)
        harness.RunFrames(1);
    ASSERT_TRUE(death->mRampDone);
    harness.RunFrames(240);   // 4 s of the 8 s fade
    EXPECT_TRUE(sprite->mVisible);
    EXPECT_NEAR(sprite->mColor.a, 0.5f, 0.03f);
    const glm::vec3 view = PresentationLevel::Object("Camera")->GetComponent<Transform2D>()->mWorldTransform.mPosition;
    const glm::vec3 at = picture->GetComponent<Transform2D>()->mWorldTransform.mPosition;
    EXPECT_NEAR(at.x, view.x, 1e-3f);
    EXPECT_NEAR(at.y, view.y, 1e-3f);
    PresentationLevel::Shot(harness, "Lvl01-you-died");

    harness.KeyDown(SDLK_SPACE);
    harness.RunFrames(2);
    harness.KeyUp(SDLK_SPACE);
    harness.RunFrames(2);
    EXPECT_EQ(ShipLife, 12.0f);
    EXPECT_FALSE(PresentationLevel::Object("YOU_DIED")->GetComponent<SpriteComponent>()->mVisible);
    ExpectNoLogLines(log);
}
