// The hangar's props and the sea's pick-ups on a small ship level: the dummy falls on its
// last life and sets the hangar going, the lever opens the door once and only with a working
// rudder, the trap door pulls only a rising Dezira from below, and each pick-up does its job
// once, for the hull alone.
#include "core/EngineGlobals.h"
#include "core/Transform2D.h"
#include "game/GameFixture.h"
#include "game/TestStation.h"
#include "game/levels/ChickenAI.h"
#include "game/levels/Dummy.h"
#include "game/levels/Lever.h"
#include "game/levels/NPC.h"
#include "game/levels/PowerUps.h"
#include "game/levels/TrapDoorHelper.h"
#include "game/presentation/Dialogue.h"
#include "game/ship/StationCannonUp.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpriteComponent.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"
#include "physics/RigidBody.h"
#include "tutorial/TutorialBits.h"

#include <gtest/gtest.h>

using namespace TutorialBits;

namespace
{
    // Each dialogue stands alone on its own object, so a test can open, close and query it by name
    // through ScriptOn.
    Json::Value DialogueObject(const std::string& name)
    {
        Json::Value object = GameFixture::Object(name, {0.0f, 0.0f});
        object["mComponentMap"]["Dialogue"]["mTimeForDeac"] = 0.0f;
        return object;
    }

    // The object is taken and returned by value, so the With helpers can be nested around a
    // GameFixture::Object call and the caller's own value stays untouched.
    Json::Value WithSprite(Json::Value object, bool visible = true)
    {
        object["mComponentMap"]["SpriteComponent"] = GameFixture::Sprite(visible);
        return object;
    }

    Json::Value WithBox(Json::Value object, const std::string& group, bool ghost = false)
    {
        object["mComponentMap"]["BoxCollider"] = GameFixture::Box(group, ghost);
        return object;
    }

    // Builds one ship level with all the props on it. Googletest makes a fresh fixture for each
    // test, so a fallen dummy or an opened door never carries over. The tests mostly hand contacts
    // straight to the scripts with Touch and run frames only where time or the removal of objects
    // matters.
    class HangarProps : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            GameFixture::Level level = GameFixture::ShipLevel();
            Json::Value box = WithSprite(GameFixture::Object("DialogueBox", {0.0f, 0.0f}), false);
            level.objects.push_back(box);
            for (const char* name : {"Attacking", "Iteracting", "Leaving"})
                level.objects.push_back(DialogueObject(name));
            // Find has to come after the loop that adds Iteracting. The chain set here is what
            // makes Leaving open when the lever closes Iteracting.
            level.Find("Iteracting")["mComponentMap"]["Dialogue"]["mNextDialogue"] = "Leaving";

            Json::Value dummy = WithBox(WithSprite(GameFixture::Object("Dummy", {4.0f, 0.0f})), "enemy");
            dummy["mComponentMap"]["RigidBody"] = GameFixture::Body(true, false);
            // Three lives let a test land two hits that must not fell the dummy and a third that
            // must.
            dummy["mComponentMap"]["Dummy"]["mLives"] = 3;
            dummy["mComponentMap"]["Dummy"]["mDestroyTimer"] = 0.5f;
            Json::Value head = WithSprite(GameFixture::Object("DummyHead", {0.0f, 1.0f}));
            head["mComponentMap"]["RigidBody"] = GameFixture::Body(true, false);
            // The head is complete before it becomes a child, and the dummy has its child before
            // it joins the level; later edits to these local values are not meant to reach the
            // stored level.
            GameFixture::AddChild(dummy, head);
            level.objects.push_back(dummy);
            Json::Value chicken = WithSprite(GameFixture::Object("Chicken", {-3.0f, 0.0f}));
            chicken["mComponentMap"]["ChickenAI"]["mDist"] = 2.0f;
            level.objects.push_back(chicken);
            level.objects.push_back(WithBox(GameFixture::Object("BlockingDoor1", {8.0f, 0.0f}), "platform"));
            Json::Value keeper = GameFixture::Object("TalkShopKeeper", {-8.0f, 0.0f});
            keeper["mComponentMap"]["NPC"]["message"] = "MarketText1";
            level.objects.push_back(keeper);

            Json::Value lever = WithBox(GameFixture::Object("Lever", {0.0f, 0.0f}), "station", true);
            lever["mComponentMap"]["Lever"] = Json::Value();
            Json::Value sparks = GameFixture::Object("LeverSparks", {0.0f, 0.0f});
            // The count is an arbitrary marker: after a successful pull the lever test expects
            // mRemaining to be this same 7. The system starts inactive so that the pull is what
            // switches it on.
            sparks["mComponentMap"]["ParticleSystem"]["totalCount"] = 7;
            sparks["mComponentMap"]["ParticleSystem"]["mActive"] = false;
            GameFixture::AddChild(lever, sparks);
            level.objects.push_back(lever);
            level.objects.push_back(WithBox(GameFixture::Object("HangarMid", {12.0f, 0.0f}), "platform"));
            // The two arrows start in opposite states, the hangar's shown and the wheel's hidden,
            // and a successful pull must swap them.
            level.objects.push_back(WithSprite(GameFixture::Object("ArrowHangar", {0.0f, 2.0f})));
            level.objects.push_back(WithSprite(GameFixture::Object("ArrowWheel", {0.0f, 2.0f}), false));
            Json::Value wheel = WithBox(GameFixture::Object("tutoWheel", {2.0f, 0.0f}), "station", true);
            // The wheel's collider starts switched off, so finding it active later proves that the
            // lever enabled it.
            wheel["mComponentMap"]["BoxCollider"]["mActive"] = false;
            level.objects.push_back(wheel);
            Json::Value rudder = GameFixture::Object("SRudder", {-2.0f, 0.0f});
            rudder["mComponentMap"]["TestStation"]["mId"] = 3;
            level.objects.push_back(rudder);

            // The door's position is the reference for the trap door test: height 2 separates
            // below from above, and x = 6 gives the sideways distance to the player.
            Json::Value door = WithBox(GameFixture::Object("TrapDoor", {6.0f, 2.0f}), "platform", true);
            door["mComponentMap"]["TrapDoorHelper"] = Json::Value();
            level.objects.push_back(door);

            Json::Value cannon = GameFixture::Object("SCannonUp", {1.0f, 0.0f});
            // Both the cannon's starting stock and the amount the AutoReload pick-up must restore
            // from zero.
            cannon["mComponentMap"]["StationCannonUp"]["mAmmoStart"] = 6;
            level.objects.push_back(cannon);
            for (const char* hull : {"Collider1", "Collider3"})
                level.objects.push_back(WithBox(GameFixture::Object(hull, {0.0f, -2.0f}), "station", true));
            Json::Value reload = WithBox(GameFixture::Object("Reload", {20.0f, 0.0f}), "enemy", true);
            reload["mComponentMap"]["PowerUps"]["mType"] = "AutoReload";
            level.objects.push_back(reload);
            Json::Value fix = WithBox(GameFixture::Object("Fix", {24.0f, 0.0f}), "enemy", true);
            fix["mComponentMap"]["PowerUps"]["mType"] = "FixStation";
            level.objects.push_back(fix);

            GameFixture::Write(mHarness.Folder(), level);
            // The level must be written before the start that loads it. If the start fails, the
            // assertion leaves SetUp and googletest skips the test body, so no test looks up
            // objects that were never loaded.
            ASSERT_TRUE(mHarness.Start());
            mHarness.RunFrames(2);
        }

        // An open door is still in the level; only its collider has turned ghost. HangarMid must
        // exist, as the pointer is not checked.
        bool DoorOpen() { return ColliderOf("HangarMid")->mGhost; }

        // The key is written directly into the keyboard state and released again with no frame in
        // between, so only this one contact sees the press. The lever is driven by the persisted
        // contact, not by the start of one.
        void PullLever()
        {
            Key(SDLK_e, KeyStates::Pressed);
            Touch<EventSystem::OnCollisionPersistedEvent>(ScriptOn<Lever>("Lever"), "Player");
            Key(SDLK_e, KeyStates::Up);
        }

        // Declared before the harness, so the capture is built first and destroyed last and covers
        // the harness's whole life.
        LogCapture mLog;
        LevelHarness mHarness{""};
    };
}

TEST_F(HangarProps, TheDummyFallsOnItsLastLifeOpensTheWayAndIsGoneAfterItsTime)
{
    Dummy& dummy = ScriptOn<Dummy>("Dummy");
    dummy.mActive = false;   // as the level leaves it until the fall
    ScriptOn<Dialogue>("Attacking").Open();
    for (int hit = 1; hit <= 2; ++hit)
        Touch<EventSystem::OnCollisionStartedEvent>(dummy, "Attack");
    // Two of three lives are gone here, so if this contact counted as a hit the dummy would fall
    // and the door check below would fail.
    Touch<EventSystem::OnCollisionStartedEvent>(dummy, "BlockingDoor1");   // not the attack
    EXPECT_FALSE(ColliderOf("BlockingDoor1")->mGhost);
    EXPECT_TRUE(ScriptOn<ChickenAI>("Chicken").mAtDummy);

    Touch<EventSystem::OnCollisionStartedEvent>(dummy, "Attack");
    EXPECT_TRUE(dummy.mActive);
    EXPECT_TRUE(ColliderOf("BlockingDoor1")->mGhost);
    EXPECT_TRUE(ColliderOf("Dummy")->mGhost);
    EXPECT_FALSE(ScriptOn<ChickenAI>("Chicken").mAtDummy);
    EXPECT_TRUE(ScriptOn<NPC>("TalkShopKeeper").mActivated);
    EXPECT_FALSE(ScriptOn<Dialogue>("Attacking").IsOpen());
    // Dezira stands left of the dummy: body and head fly right, each at its own share of
    // the distance from her attack.
    const RigidBody& body = ScriptOn<RigidBody>("Dummy");
    EXPECT_FALSE(body.mIsStatic);
    // One share is a third of the horizontal distance from the attack to the dummy at x = 4. With
    // the attack at x = 1 the share is 1, so the body must fly at 5 to 8 and the head at 3 to 6;
    // the small tolerance absorbs float rounding.
    const float away = (4.0f - ScriptOn<Transform2D>("Attack").mWorldTransform.mPosition.x) / 3.0f;
    // A negative share would turn the lower and upper bounds round, so the test stops here unless
    // the attack is left of the dummy.
    ASSERT_GT(away, 0.0f);
    EXPECT_GE(body.mVelocity.x, 5.0f * away - 1e-4f);
    EXPECT_LE(body.mVelocity.x, 8.0f * away + 1e-4f);
    EXPECT_GE(ScriptOn<RigidBody>("DummyHead").mVelocity.x, 3.0f * away - 1e-4f);
    EXPECT_LE(ScriptOn<RigidBody>("DummyHead").mVelocity.x, 6.0f * away + 1e-4f);
    EXPECT_GE(dummy.mSpinSpeed, 1.0f);
    EXPECT_LE(dummy.mSpinSpeed, 2.3f);

    // A fourth hit changes nothing; the dummy goes once its destroy time has run out.
    Touch<EventSystem::OnCollisionStartedEvent>(dummy, "Attack");
    // At 60 frames a second this is about 30 frames: the dummy must still exist after 28 and be
    // gone after 34. The margin covers truncation and the frame in which the object is removed.
    // The references to the dummy and its body must not be used after that.
    const int frames = static_cast<int>(0.5f / DeltaTime);
    mHarness.RunFrames(frames - 2);
    EXPECT_NE(Manager::FindObject("Dummy"), nullptr);
    mHarness.RunFrames(6);
    EXPECT_EQ(Manager::FindObject("Dummy"), nullptr);
}

TEST_F(HangarProps, TheLeverOpensTheHangarOnceAndOnlyWithAWorkingRudder)
{
    TestStation& rudder = ScriptOn<TestStation>("SRudder");
    // Everything else is ready for the pull, so the broken rudder alone must keep the door shut
    // and the dialogue open.
    rudder.Break();
    ScriptOn<Dialogue>("Iteracting").Open();
    PullLever();
    EXPECT_FALSE(DoorOpen());
    EXPECT_TRUE(ScriptOn<Dialogue>("Iteracting").IsOpen());

    rudder.Repair();
    PullLever();
    EXPECT_TRUE(DoorOpen());
    // Closing Iteracting follows the chain set in SetUp, which is why Leaving is open on the next
    // line.
    EXPECT_FALSE(ScriptOn<Dialogue>("Iteracting").IsOpen());
    EXPECT_TRUE(ScriptOn<Dialogue>("Leaving").IsOpen());
    EXPECT_FALSE(ScriptOn<SpriteComponent>("ArrowHangar").mVisible);
    EXPECT_TRUE(ScriptOn<SpriteComponent>("ArrowWheel").mVisible);
    EXPECT_TRUE(ColliderOf("tutoWheel")->mActive);
    const ParticleSystem& sparks = ScriptOn<ParticleSystem>("LeverSparks");
    EXPECT_TRUE(sparks.mActive);
    EXPECT_EQ(sparks.mRemaining, 7);

    // A second pull, the door already open, leaves the chain where it is.
    ScriptOn<Dialogue>("Leaving").Close(false);
    // Both traces of the first pull are undone by hand, so a lever that ran its work again would
    // show by hiding the arrow or reopening Leaving.
    ScriptOn<SpriteComponent>("ArrowHangar").mVisible = true;
    PullLever();
    EXPECT_TRUE(ScriptOn<SpriteComponent>("ArrowHangar").mVisible);
    EXPECT_FALSE(ScriptOn<Dialogue>("Leaving").IsOpen());
}

TEST_F(HangarProps, TheTrapDoorPullsOnlyARisingDeziraFromBelow)
{
    struct Case
    {
        // Height and upward speed of the player. The cases sit on both sides of each limit: height
        // 2 still pulls and 2.5 does not, speed 1 pulls and 0.9 does not.
        float y, vy;
        bool pulled;
    } cases[] = {
        {1.0f, 3.0f, true},    // below, rising
        {2.0f, 1.0f, true},    // at the door's height, just fast enough
        {1.0f, 0.9f, false},   // below but barely rising
        {1.0f, -4.0f, false},  // falling onto it
        {2.5f, 3.0f, false},   // already above its centre
    };
    Transform2D& player = ScriptOn<Transform2D>("Player");
    RigidBody& body = ScriptOn<RigidBody>("Player");
    for (const Case& c : cases)
    {
        player.SetWorldPos({5.0f, c.y, 0.0f});
        // Position and velocity are set anew for each case because a pull overwrites them. The
        // sideways 0.5 is a marker: if it survives, the door did nothing.
        body.mVelocity = {0.5f, c.vy, 0.0f};
        Touch<EventSystem::OnCollisionPersistedEvent>(ScriptOn<TrapDoorHelper>("TrapDoor"), "Player");
        // The pull replaces the sideways speed with the distance to the door times 1000 times
        // DeltaTime. The player at x = 5 is 6 - 5 = 1 unit away, hence the leading 1.0.
        if (c.pulled)
            EXPECT_FLOAT_EQ(body.mVelocity.x, 1.0f * 1000.0f * DeltaTime) << c.y << " " << c.vy;
        else
            EXPECT_FLOAT_EQ(body.mVelocity.x, 0.5f) << c.y << " " << c.vy;
    }
}

TEST_F(HangarProps, EachPickUpWorksOnceAndOnlyForTheHull)
{
    // The pointer is kept because the used pick-up is only marked dead and stays in memory until a
    // frame runs. It must not be used after RunFrames below, where the objects are looked up by
    // name instead.
    GameObject* reload = Manager::FindObject("Reload");
    StationCannonUp& cannon = ScriptOn<StationCannonUp>("SCannonUp");
    cannon.mAmmo = 0;
    Touch<EventSystem::OnCollisionStartedEvent>(*reload->GetComponent<PowerUps>(), "Player");
    EXPECT_EQ(cannon.mAmmo, 0);
    EXPECT_TRUE(reload->mAlive);
    Touch<EventSystem::OnCollisionStartedEvent>(*reload->GetComponent<PowerUps>(), "Collider3");
    EXPECT_EQ(cannon.mAmmo, 6);
    EXPECT_FALSE(reload->mAlive);
    // A second hull collider in the same frame takes nothing more.
    cannon.mAmmo = 0;
    // The ammo was emptied again just before, so a second refill would show as 6.
    Touch<EventSystem::OnCollisionStartedEvent>(*reload->GetComponent<PowerUps>(), "Collider1");
    EXPECT_EQ(cannon.mAmmo, 0);

    TestStation& rudder = ScriptOn<TestStation>("SRudder");
    rudder.Break();
    Touch<EventSystem::OnCollisionStartedEvent>(ScriptOn<PowerUps>("Fix"), "Collider1");
    EXPECT_FALSE(rudder.mBroken);
    // Used pick-ups leave the level during a frame, not at the moment of contact.
    mHarness.RunFrames(1);
    EXPECT_EQ(Manager::FindObject("Reload"), nullptr);
    EXPECT_EQ(Manager::FindObject("Fix"), nullptr);
}

TEST(PowerUpsJson, KindsGoByNameAndAnUnknownNameKeepsTheKind)
{
    const struct
    {
        const char* stored;
        // The kind before loading differs from the stored one in the first two cases, so loading
        // must really change it. Nonsense is tried from both kinds, which rules out a fallback to
        // 0, and the lower-case fixstation must stay 0 because names match by exact case.
        int32_t before, after;
    } cases[] = {{"FixStation", 0, 1}, {"AutoReload", 1, 0}, {"Nonsense", 0, 0}, {"Nonsense", 1, 1}, {"fixstation", 0, 0}};
    for (const auto& c : cases)
    {
        PowerUps power;
        power.mType = c.before;
        Json::Value value;
        value["mType"] = c.stored;
        power.FromJson(value);
        EXPECT_EQ(power.mType, c.after) << c.stored;
        Json::Value map;
        power.ToJson(map);
        // Saving writes the kind's name, not its number, taken from the same table, so an unknown
        // stored name is replaced by the name of the kind that was kept.
        EXPECT_EQ(map["PowerUps"]["mType"].asString(), PowerUps::PowerUpTypeNames[c.after]);
    }
}
