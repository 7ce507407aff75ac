/*
 * Plays small skeleton clips and compares the pose with values worked out by hand. The mixer moves
 * its clips on in time and writes bone and slot values into the skeleton, which then derives its
 * world transforms. Rotation keys add to the arm's setup angle of 90 degrees, so an expected 105
 * means a key value of 15. Tests that need other clips change the JSON of the tiny skeleton and
 * load it again as text.
 */
#include "spine/TinySkeleton.h"

#include "graphics/spine/MeshAttachment.h"
#include "graphics/spine/MixSettings.h"
#include "graphics/spine/Mixer.h"
#include "graphics/spine/Skeleton.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
    // A skeleton with its mixer, advanced the way the drawable does it: update, then apply.
    struct Player
    {
        // The 0.4 is the default mix in seconds; the fade tests below take their halfway point at
        // 0.2 from it.
        explicit Player(const std::shared_ptr<Rig::SkeletonSetup>& setup)
            : skeleton(setup), mixer(std::make_shared<Rig::MixSettings>(0.4f))
        {
        }

        // The zero step shows the clip's pose at time 0 without using up time, so the next Step
        // counts from the clip's start.
        void Play(const char* name, bool loop)
        {
            mixer.SetClip(skeleton.Setup().FindClip(name), loop);
            Step(0);
        }
        // World transforms are built from the local values that Apply writes, so they come last;
        // earlier, WorldRotation and the mesh vertices would still show the previous pose.
        void Step(float seconds)
        {
            mixer.Update(seconds);
            mixer.Apply(skeleton);
            skeleton.UpdateWorldTransform();
        }
        Rig::Bone& Arm() { return *skeleton.FindBone("arm"); }
        Rig::Slot& ArmSlot() { return *skeleton.FindSlot("arm"); }
        // Null means that the slot shows nothing, which is a normal result once a clip has hidden
        // the body.
        const Rig::Attachment* BodyAttachment() { return skeleton.FindSlot("body")->attachment; }

        Rig::Skeleton skeleton;
        Rig::Mixer mixer;
    };

    class Pose : public ::testing::Test
    {
    protected:
        // A skeleton that failed to load stops the test here, with its message, before a null
        // setup is used.
        void SetUp() override { ASSERT_NE(tiny.setup, nullptr) << tiny.error; }
        TinySkeleton tiny;
    };
}

TEST_F(Pose, LinearBezierAndColourKeysSampleAtAndBetweenKeys)
{
    Player player(tiny.setup);
    player.Play("idle", true);
    // The tolerance is wider for the sample at 0.6, where the curve has to be approximated. A
    // straight line from 120 to 90 degrees would give 114 there, so 0.2 still tells the two apart.
    struct Case
    {
        float time, rotation, tolerance, alpha;
    };
    // 0.75 is the symmetric bezier's midpoint; 0.6 needs the curve solved; 1.25 wraps.
    for (const Case& c : {Case{0.25f, 105, 1e-3f, 0.75f}, Case{0.5f, 120, 1e-3f, 0.5f}, Case{0.6f, 116.159f, 0.2f, 0.4f},
                          Case{0.75f, 105, 1e-3f, 0.25f}, Case{1.25f, 105, 1e-3f, 0.75f}})
    {
        // A new player for each row makes the time count from the clip's start, not from the
        // previous row.
        Player fresh(tiny.setup);
        fresh.Play("idle", true);
        fresh.Step(c.time);
        EXPECT_NEAR(fresh.Arm().rotation, c.rotation, c.tolerance) << "t=" << c.time;
        // World and local rotation agree as long as the bones above the arm add no turn.
        EXPECT_NEAR(fresh.Arm().WorldRotation(), c.rotation, c.tolerance) << "t=" << c.time;
        // Alpha falls evenly by 1 per second, so 0.6 gives 0.4 although the rotation follows a
        // curve at that moment.
        EXPECT_NEAR(fresh.ArmSlot().color.a, c.alpha, 1e-4) << "t=" << c.time;
        EXPECT_NEAR(fresh.ArmSlot().color.r, 128 / 255.0f, 1e-4) << "t=" << c.time;
    }
}

TEST_F(Pose, BoneTimelinesAndSteppedCurvesAndAttachmentKeys)
{
    // The x value grows by 5 per second from its setup value of 10, so 0.1 gives 10.5 and 0.5
    // gives 12.5. At 2.0 the clip, which does not loop, is over and holds its last values. The
    // shear is stepped: it reads 0 at 0.5 and 10 at the end.
    struct Case
    {
        float time, rotation, x, scaleX, shearX;
        bool bodyShown;
    };
    for (const Case& c : {Case{0.1f, 101.25f, 10.5f, 1.125f, 0, true}, Case{0.2f, 112.5f, 11, 1.25f, 0, true},
                          Case{0.5f, 135, 12.5f, 1.625f, 0, false}, Case{2.0f, 45, 14, 2, 10, false}})
    {
        Player player(tiny.setup);
        player.Play("wave", false);
        player.Step(c.time);
        EXPECT_NEAR(player.Arm().rotation, c.rotation, 1e-3) << "t=" << c.time;
        EXPECT_NEAR(player.Arm().x, c.x, 1e-4) << "t=" << c.time;
        EXPECT_NEAR(player.Arm().scaleX, c.scaleX, 1e-4) << "t=" << c.time;
        EXPECT_NEAR(player.Arm().shearX, c.shearX, 1e-4) << "t=" << c.time;
        // Attachments are not blended; a key shows or hides the body from its own time on.
        EXPECT_EQ(player.BodyAttachment() != nullptr, c.bodyShown) << "t=" << c.time;
    }
}

TEST_F(Pose, ChangingAnimationCrossFadesOverTheDefaultMix)
{
    Player player(tiny.setup);
    player.Play("idle", true);
    player.Step(0.25f);
    // SetClip is called directly, so no zero step comes between it and the timed step.
    player.mixer.SetClip(tiny.setup->FindClip("wave"), true);
    player.Step(0.2f); // halfway through the 0.4 s mix
    // The old clip plays on during the fade: idle at 0.45 gives 117 and wave at 0.2 gives 112.5,
    // and their mean is 114.75.
    EXPECT_NEAR(player.Arm().rotation, 114.75f, 1e-3);
    // Idle does not move the arm's x, so wave's 11 blends with the setup value 10.
    EXPECT_NEAR(player.Arm().x, 10.5f, 1e-4);
    EXPECT_NEAR(player.Arm().scaleX, 1.125f, 1e-4);
    // Wave has no colour key, so idle's alpha of 0.55 fades towards the setup value 1: (0.55 + 1)
    // / 2 is 0.775.
    EXPECT_NEAR(player.ArmSlot().color.a, 0.775f, 1e-4);
    ASSERT_NE(player.BodyAttachment(), nullptr);
    EXPECT_EQ(player.BodyAttachment()->Name(), "body");

    player.Step(0.3f); // past the mix: only wave shows, idle's colour key is gone
    EXPECT_NEAR(player.Arm().rotation, 135, 1e-3);
    EXPECT_NEAR(player.ArmSlot().color.a, 1, 1e-4);
    // Once the fade is over, the current entry no longer points to the clip it came from.
    EXPECT_EQ(player.mixer.Current()->from, nullptr);
}

TEST_F(Pose, SettingThePlayingAnimationRestartsItWithAFade)
{
    Player player(tiny.setup);
    player.Play("idle", true);
    player.Step(0.75f);
    // Setting the same clip again still makes a new entry that starts at 0, and the old one fades
    // out beneath it.
    player.mixer.SetClip(tiny.setup->FindClip("idle"), true);
    player.Step(0.2f);
    EXPECT_NEAR(player.Arm().rotation, 96.597f, 0.2);
    // The new pass at 0.2 has alpha 0.8 and the old one at 0.95 has 0.05, so halfway gives 0.425.
    EXPECT_NEAR(player.ArmSlot().color.a, 0.425f, 1e-3);
    EXPECT_NEAR(player.mixer.Current()->trackTime, 0.2f, 1e-6);
}

TEST_F(Pose, EmptyAnimationReturnsKeyedValuesToSetupAndScriptWritesSurvive)
{
    Player player(tiny.setup);
    player.Play("wave", true);
    player.skeleton.FindBone("root")->y = 3; // a script moves a bone no animation keys
    player.Step(0.5f);
    EXPECT_FLOAT_EQ(player.skeleton.FindBone("root")->y, 3);

    // A fade of zero length: the next step both returns the keyed values to setup and leaves the
    // track empty.
    player.mixer.SetEmpty(0);
    player.Step(0.016f);
    EXPECT_EQ(player.mixer.Current(), nullptr);
    EXPECT_NEAR(player.Arm().rotation, 90, 1e-4);
    EXPECT_NEAR(player.Arm().x, 10, 1e-4);
    EXPECT_NEAR(player.Arm().scaleX, 1, 1e-4);
    EXPECT_NEAR(player.Arm().shearX, 0, 1e-4);
    ASSERT_NE(player.BodyAttachment(), nullptr);
    // Only values that the clip had keyed are returned to setup; the root's y was not among them.
    EXPECT_FLOAT_EQ(player.skeleton.FindBone("root")->y, 3);

    // The arm's local position written now also stays, since nothing plays.
    player.Arm().SetLocalPosition(1, 2);
    player.Step(0.5f);
    EXPECT_FLOAT_EQ(player.Arm().y, 2);

    // From an empty track the next animation shows at once, without a fade.
    player.Play("idle", true);
    player.Step(0.25f);
    // With a 0.4 second fade from the setup pose, 0.25 seconds would show only 90 + 15 * 0.625,
    // about 99.4 degrees.
    EXPECT_NEAR(player.Arm().rotation, 105, 1e-3);
}

TEST_F(Pose, RotationsTurnTheShortWayBetweenKeysAndAcrossAFade)
{
    Json::Value root = TinyJson();
    // Adds rotate keys to the arm. Indexing the JSON creates a clip that does not exist yet. The
    // angles are relative to the setup rotation, so 170 stands for 260 degrees.
    const auto rotate = [&root](const char* animation, std::vector<std::pair<float, float>> keys) {
        Json::Value& list = root["animations"][animation]["bones"]["arm"]["rotate"];
        for (const auto& [time, angle] : keys)
        {
            Json::Value key;
            key["time"] = time;
            key["angle"] = angle;
            list.append(key);
        }
    };
    // Spin makes the turn between its own keys. Left and right hold one angle each, so there the
    // same turn can only come from the fade.
    rotate("spin", {{0, 170}, {1, -170}});
    rotate("left", {{0, 170}});
    rotate("right", {{0, -170}});
    TinySkeleton turning(ToText(root));
    ASSERT_NE(turning.setup, nullptr) << turning.error;

    // From 260 to -80 degrees is 20 degrees the short way, so halfway lies at 270, not 90.
    Player keys(turning.setup);
    keys.Play("spin", false);
    keys.Step(0.5f);
    // The remainder brings the difference into -180 to 180, so 270 and -90 count as the same
    // direction.
    EXPECT_NEAR(std::remainder(keys.Arm().rotation - 270, 360.0f), 0, 1e-3);

    Player fade(turning.setup);
    fade.Play("left", true);
    fade.mixer.SetClip(turning.setup->FindClip("right"), true);
    fade.Step(0.2f);
    EXPECT_NEAR(std::remainder(fade.Arm().rotation - 270, 360.0f), 0, 1e-3);
}

TEST_F(Pose, SkinSwapReplacesOnlyTheSwappedSkinsAttachments)
{
    Player player(tiny.setup);
    // The pointer is kept to show that a skin change leaves the very same mesh in the arm's slot,
    // not merely an equal one.
    const Rig::Attachment* mesh = player.ArmSlot().attachment;
    ASSERT_NE(player.BodyAttachment(), nullptr);
    EXPECT_EQ(player.BodyAttachment()->Name(), "body");

    player.skeleton.SetSkin(tiny.setup->FindSkin("highlight"));
    EXPECT_EQ(player.BodyAttachment()->Name(), "body-hl");
    // The highlight skin has no attachment for the arm, so the arm keeps its default one.
    EXPECT_EQ(player.ArmSlot().attachment, mesh);

    // Under the highlight skin an animation's key for "body" shows the highlight attachment.
    player.Play("wave", false);
    // At 0.1 wave still shows the body; later in the clip a key hides it.
    player.Step(0.1f);
    EXPECT_EQ(player.BodyAttachment()->Name(), "body-hl");

    player.skeleton.SetSkin(tiny.setup->FindSkin("default"));
    EXPECT_EQ(player.BodyAttachment()->Name(), "body");
    EXPECT_EQ(player.ArmSlot().attachment, mesh);
}

TEST_F(Pose, MeshWorldVerticesFollowTheAnimatedBone)
{
    TinySkeleton weighted(ToText(WeightedForm()));
    ASSERT_NE(weighted.setup, nullptr) << weighted.error;
    // The expected values are four vertices as x and y pairs.
    struct Case
    {
        const char* label;
        std::shared_ptr<Rig::SkeletonSetup> setup;
        std::vector<float> expected;
    };
    // The weighted mesh's first two vertices hang on the root, which idle does not move.
    for (const Case& c : {Case{"plain", tiny.setup, {6.1363f, 18.9647f, 13.8637f, 21.0353f, 7.6521f, 44.2175f, -0.0754f, 42.1469f}},
                          Case{"weighted", weighted.setup, {6, 20, 14, 20, 7.6521f, 44.2175f, 2.9623f, 43.0735f}}})
    {
        Player player(c.setup);
        player.Play("idle", true);
        player.Step(0.25f);
        // The cast is unchecked and relies on the arm's slot holding a mesh in both skeletons.
        const auto* mesh = static_cast<const Rig::MeshAttachment*>(player.ArmSlot().attachment);
        // The caller provides the room: two floats for each of the four vertices.
        float world[8];
        // The vertices use the world transforms from the last Step. The last weighted vertex lies
        // halfway between the place the arm gives it, (-0.0754, 42.1469), and its unmoved place,
        // (6, 44), which is (2.9623, 43.0735).
        mesh->ComputeWorldVertices(player.skeleton, player.ArmSlot(), world);
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(world[i], c.expected[size_t(i)], 1e-3) << c.label << " " << i;
    }
}

TEST_F(Pose, LaterCurveFormSamplesLikeTheArrayForm)
{
    TinySkeleton later(ToText(LaterForm()));
    ASSERT_NE(later.setup, nullptr) << later.error;
    // Both times lie on the curved part of idle, one on each side of its midpoint at 0.75, so
    // swapped control points would show up.
    for (float time : {0.6f, 0.9f})
    {
        Player array(tiny.setup), numbers(later.setup);
        array.Play("idle", false);
        numbers.Play("idle", false);
        array.Step(time);
        numbers.Step(time);
        EXPECT_FLOAT_EQ(numbers.Arm().rotation, array.Arm().rotation) << time;
    }
}

namespace
{
    // Appends keys to a timeline list: each key is its time and named values.
    void AddKeys(Json::Value& list, std::vector<std::pair<float, Json::Value>> keys)
    {
        // The list is taken by value, so each key can be given its time before it is appended.
        // Keys are stored in the order given, so callers list them by rising time.
        for (auto& [time, key] : keys)
        {
            key["time"] = time;
            list.append(key);
        }
    }

    // Starts as a JSON object, so a key without members is still an object and not null.
    Json::Value Key(std::initializer_list<std::pair<const char*, Json::Value>> members)
    {
        Json::Value key(Json::objectValue);
        for (const auto& [name, value] : members)
            key[name] = value;
        return key;
    }

    // The order is that of the array form: x and y of the first control point, then of the second.
    Json::Value Curve(float cx1, float cy1, float cx2, float cy2)
    {
        Json::Value curve(Json::arrayValue);
        for (float value : {cx1, cy1, cx2, cy2})
            curve.append(value);
        return curve;
    }
}

TEST_F(Pose, BezierKeysPlayAsTenStraightPieces)
{
    Json::Value root = TinyJson();
    // With ten pieces the first one ends at time 0.2224 and 2.8 degrees. A straight line to there
    // gives 0.05 / 0.2224 * 2.8, or 0.6295 degrees, at time 0.05.
    AddKeys(root["animations"]["ease"]["bones"]["arm"]["rotate"],
            {{0, Key({{"angle", 0}, {"curve", Curve(0.9f, 0, 0.1f, 1)}})}, {1, Key({{"angle", 100}})}});
    TinySkeleton eased(ToText(root));
    ASSERT_NE(eased.setup, nullptr) << eased.error;
    // The exact curve gives 0.109, 5.981 and 94.019 degrees at these times.
    for (const auto& [time, angle] : {std::pair{0.05f, 0.6295f}, {0.3f, 6.9886f}, {0.5f, 50.0f}, {0.7f, 93.0114f}})
    {
        Player player(eased.setup);
        player.Play("ease", false);
        player.Step(time);
        // The tolerance is far smaller than the gap between the straight pieces and the exact
        // curve, so an exact solver would fail here.
        EXPECT_NEAR(player.Arm().rotation, 90 + angle, 2e-3) << "t=" << time;
    }
}

TEST_F(Pose, TwoColourKeysTintTheSlotWithTheirLightColour)
{
    Json::Value root = TinyJson();
    // The last two digits of the light colour are its alpha. The dark colour is pure green and the
    // light ones have none, so any dark colour that leaked into the slot would show in g.
    AddKeys(root["animations"]["tint"]["slots"]["arm"]["twoColor"],
            {{0, Key({{"light", "FF000080"}, {"dark", "00FF00"}})}, {1, Key({{"light", "0000FFFF"}, {"dark", "000000"}})}});
    TinySkeleton tinted(ToText(root));
    ASSERT_NE(tinted.setup, nullptr) << tinted.error;
    Player player(tinted.setup);
    player.Play("tint", false);
    player.Step(0.5f);
    const Color& color = player.ArmSlot().color;
    EXPECT_NEAR(color.r, 0.5f, 1e-4);
    EXPECT_NEAR(color.g, 0, 1e-4);
    EXPECT_NEAR(color.b, 0.5f, 1e-4);
    // Alpha is blended like the other channels, from 128/255 to 1, which gives about 0.751
    // halfway.
    EXPECT_NEAR(color.a, (128 / 255.0f + 1) / 2, 1e-4);
}

TEST_F(Pose, TrailingEventKeysLengthenTheLoop)
{
    Json::Value root = TinyJson();
    // Idle's last movement key is at 1 second, so the event at 1.5 sets the clip's length.
    AddKeys(root["animations"]["idle"]["events"], {{0.2f, Key({{"name", "step"}})}, {1.5f, Key({{"name", "rest"}})}});
    TinySkeleton evented(ToText(root));
    ASSERT_NE(evented.setup, nullptr) << evented.error;
    EXPECT_FLOAT_EQ(evented.setup->FindClip("idle")->Duration(), 1.5f);
    // Past the last move the arm rests until the loop comes round at 1.5 s.
    Player player(evented.setup);
    player.Play("idle", true);
    player.Step(1.25f);
    // With a loop of 1 second, 1.25 would have wrapped to 0.25 and given 105.
    EXPECT_NEAR(player.Arm().rotation, 90, 1e-3);
    player.Step(0.5f); // 1.75 s: a quarter into the second loop
    EXPECT_NEAR(player.Arm().rotation, 105, 1e-3);
}

TEST_F(Pose, FadesKeepTheirTurningDirectionAndFlipScalesAtOnce)
{
    Json::Value root = TinyJson();
    Json::Value& animations = root["animations"];
    AddKeys(animations["hold"]["bones"]["arm"]["rotate"], {{0, Key({{"angle", 0}})}});
    // The negative x scale mirrors the arm, whereas swing scales it by a positive 1, so the fade
    // has to cross a change of sign.
    AddKeys(animations["hold"]["bones"]["arm"]["scale"], {{0, Key({{"x", -2}, {"y", 1}})}});
    // The swing starts 170 degrees ahead of the hold and moves on past half a turn.
    AddKeys(animations["swing"]["bones"]["arm"]["rotate"], {{0, Key({{"angle", 170}})}, {0.2f, Key({{"angle", 190}})}});
    AddKeys(animations["swing"]["bones"]["arm"]["scale"], {{0, Key({{"x", 1}, {"y", 1}})}});
    TinySkeleton rig(ToText(root));
    ASSERT_NE(rig.setup, nullptr) << rig.error;

    Player player(rig.setup);
    player.Play("hold", true);
    player.mixer.SetClip(rig.setup->FindClip("swing"), false);
    // The zero step gives the fade its first frame at a gap of 170 degrees, before the swing has
    // moved.
    player.Step(0);
    struct Frame
    {
        // The mix is the time into the fade divided by 0.4, so one frame of 0.05 seconds adds
        // 0.125.
        float mix, gap, scaleX;
    };
    // Frames of 0.05 s into the 0.4 s fade: the gap grows 170, 175, 180, 185 the same way
    // round, and the mirrored arm shows at once at its blended size.
    for (const Frame& frame : {Frame{0.125f, 175, 1.875f}, Frame{0.25f, 180, 1.75f}, Frame{0.375f, 185, 1.625f}})
    {
        player.Step(0.05f);
        // In the third frame the short way would be -175 degrees and give 24.375. Keeping the
        // direction gives 90 + 185 * 0.375, which is 159.375.
        EXPECT_NEAR(player.Arm().rotation, 90 + frame.gap * frame.mix, 1e-3) << "mix " << frame.mix;
        // The sign comes from the new clip at once and only the sizes blend: 2 towards 1 at a mix
        // of 0.125 is 1.875. Blending -2 towards 1 directly would give -1.625.
        EXPECT_NEAR(player.Arm().scaleX, frame.scaleX, 1e-4) << "mix " << frame.mix;
    }
}
