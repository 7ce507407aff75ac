/*
 * These tests drive the music component, the distance-based emitter and the mouse follower through
 * their real Init and Update calls, then look at the voices, mixer channels, logs and transforms
 * that result. The sound tests share the global World, the voice pool and the keyboard map, so
 * their fixture builds these up for each test and takes them down afterwards. The mouse tests need
 * no audio and use a lighter fixture with a stored window size and pointer position. World
 * transforms are refreshed by hand wherever a test depends on a position just set.
 */
#include "core/EngineGlobals.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Factory.h"
#include "graphics/Camera.h"
#include "platform/AudioComponent.h"
#include "platform/AudioEngine.h"
#include "platform/AudioEmitter.h"
#include "platform/InputManager.h"
#include "platform/MousePosChecker.h"
#include "platform/NewAudioManager.h"
#include "platform/WindowManager.h"

#include "platform/WavFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace
{
    // A fresh World, the audio module over SDL's dummy device with a short "blip", a long
    // "Intro" and a long "theme", and every log line kept.
    class SoundComponents : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The final 0 means an SDL_AUDIODRIVER already set in the environment wins, so a run
            // can be pointed at another driver without changing the code.
            setenv("SDL_AUDIODRIVER", "dummy", 0);
            // The sink goes in before InitSystem so that messages from start-up are kept as well.
            // It captures this fixture, which is why TearDown has to replace it before the fixture
            // dies.
            Log::SetSink([this](const std::string& line) { mLines.push_back(line); });
            ASSERT_TRUE(InitSystem());
            // The lengths matter: 0.01 seconds lets a test wait for the natural end of "blip",
            // while 5 seconds keeps the other two sounding for longer than a test needs. They are
            // loaded by path but played by bare name, such as "theme".
            WavFile::WriteConstant(mFolder.File("blip.wav"), 0.5f, 0.01);
            WavFile::WriteConstant(mFolder.File("Intro.wav"), 0.5f, 5.0);
            WavFile::WriteConstant(mFolder.File("theme.wav"), 0.5f, 5.0);
            for (const char* name : {"blip.wav", "Intro.wav", "theme.wav"})
                Load2DSounds(mFolder.File(name).c_str());
            World = Manager::CreateObject("World", nullptr);
            KeyboardStates.clear();
        }

        void TearDown() override
        {
            // The world goes first because an emitter hands its voice back to the pool when
            // destroyed, and that has to happen before CleanUp shuts the audio module down.
            Manager::ClearWorld();
            CleanUp();
            Log::SetSink(nullptr);
        }

        // Sets the local position and nothing else. A test that depends on the world position must
        // call Manager::UpdateWorldTransforms afterwards.
        static GameObject* MakeObject(const std::string& name, GameObject* parent, glm::vec3 position = {})
        {
            GameObject* object = parent->AddChild(name);
            Transform2D* transform = object->GetOrAddComponent<Transform2D>();
            transform->mLocalTransform.mPosition = position;
            return object;
        }

        // Init is called here by hand, after attaching, so a component that looks at its owner
        // during Init already has one. The template keeps the concrete type, which lets tests
        // reach fields such as mVoice without a cast.
        template <class T>
        static T* Attach(GameObject* object, T* component)
        {
            object->AttachComponent(component);
            component->Init();
            return component;
        }

        int CountLogged(const std::string& line) const
        {
            return static_cast<int>(std::count(mLines.begin(), mLines.end(), line));
        }

        // Polls every 5 ms for at most 2 seconds, so a sound that never ends fails the test
        // instead of hanging it. The result is read from the channel again at the end, so a sound
        // that stops right at the deadline still counts as silent.
        static bool WaitUntilSilent(const MixerChannel& channel)
        {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (channel.IsPlaying() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return !channel.IsPlaying();
        }

        TempFolder mFolder;
        std::vector<std::string> mLines;
    };
}

TEST_F(SoundComponents, MusicPlaysInTheMusicGroupAtItsClampedVolume)
{
    // 1.7 has to come out as 1.0, while 0 stays 0 and must still start a playing channel: zero
    // volume is not the same as stopped.
    for (float volume : {1.7f, 0.0f})
    {
        SCOPED_TRACE(volume);
        AudioComponent music;
        music.mName = "theme";
        music.mVolume = volume;
        music.Update();
        ASSERT_TRUE(IsPlaying(music.mVoice));
        EXPECT_FLOAT_EQ(music.mVoice->mChannel.GetVolume(), std::min(volume, 1.0f));
        // The channel handle is copied before the group is stopped, so the question afterwards is
        // about this very sound and not about whatever the voice holds by then.
        MixerChannel channel = music.mVoice->mChannel;
        GetChannelGroups()["Music"]->Stop();
        EXPECT_FALSE(channel.IsPlaying()) << "it plays in the Music group";
    }
}

TEST_F(SoundComponents, EndedMusicStartsAgainAtTheNextUpdate)
{
    AudioComponent music;
    music.mName = "blip";
    music.mVolume = 0.5f;
    music.Update();
    ASSERT_NE(music.mVoice, nullptr);
    const MixerChannel first = music.mVoice->mChannel;
    ASSERT_TRUE(WaitUntilSilent(first));

    // Meanwhile the pool hands the silent voice to somebody else, whose sound keeps playing.
    UpdateVoices();
    Voice* other = Play2DSound("theme", 0, "SoundEffect");
    // This is the precondition for the rest of the test: the component still points at a voice
    // that now belongs to someone else. Asking whether mVoice is playing would answer yes,
    // although the music itself has ended.
    ASSERT_EQ(other, music.mVoice);

    music.Update();
    ASSERT_NE(music.mVoice, nullptr);
    EXPECT_TRUE(IsPlaying(music.mVoice));
    EXPECT_NE(music.mVoice, other) << "the music is not fooled by another caller's sound";
}

// A new component is named "default", and no such sound is loaded. Two updates must give two
// identical lines, which shows that a failed start is tried again and not remembered as done.
TEST_F(SoundComponents, UnknownMusicIsReportedAtEveryUpdate)
{
    AudioComponent music;
    music.Update();
    music.Update();
    EXPECT_EQ(CountLogged("ERROR: in file NewAudioManager in function Play2DSound: Not sound found default"), 2);
}

TEST_F(SoundComponents, DeletedMusicComponentStopsItsMusic)
{
    auto* music = new AudioComponent();
    music->mName = "theme";
    music->Update();
    // Copied out first, because the component and its mVoice member are gone after the delete.
    const MixerChannel channel = music->mVoice->mChannel;
    delete music;
    EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(SoundComponents, ComponentsAreStoredUnderTheirClassNames)
{
    std::unique_ptr<Component> music(BuildComponent("AudioComponent"));
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(static_cast<AudioComponent*>(music.get())->mName, "default");
    Json::Value value;
    value["mName"] = "theme";
    value["mVolume"] = 0.25;
    // FromJson takes the bare fields, whereas ToJson wraps them under the class name. Output of
    // ToJson therefore has to be unwrapped by that name before it can be fed back in.
    music->FromJson(value);
    Json::Value map;
    music->ToJson(map);
    EXPECT_EQ(map["AudioComponent"]["mName"].asString(), "theme");
    EXPECT_FLOAT_EQ(map["AudioComponent"]["mVolume"].asFloat(), 0.25f);

    std::unique_ptr<Component> emitter(BuildComponent("AudioEmitter"));
    ASSERT_NE(emitter, nullptr);
    Json::Value radii;
    radii["minDistance"] = 2.0;
    radii["maxDistance"] = 6.0;
    emitter->FromJson(radii);
    Json::Value emitterMap;
    emitter->ToJson(emitterMap);
    EXPECT_EQ(emitterMap["AudioEmitter"]["minDistance"].asFloat(), 2.0f);
    EXPECT_EQ(emitterMap["AudioEmitter"]["maxDistance"].asFloat(), 6.0f);
    EXPECT_EQ(emitterMap["AudioEmitter"].size(), 2u);

    std::unique_ptr<Component> follower(BuildComponent("MousePosChecker"));
    ASSERT_NE(follower, nullptr);
    Json::Value followerMap(Json::objectValue);
    follower->ToJson(followerMap);
    // Membership is checked before indexing, because operator[] on a non-const Json::Value adds a
    // missing key as null and would make the check pass by itself.
    EXPECT_TRUE(followerMap.isMember("MousePosChecker"));
    EXPECT_TRUE(followerMap["MousePosChecker"].isNull());
}

// Volume is 1 inside minDistance, 0 beyond maxDistance and linear in between: with radii 2 and 6,
// distance 4 gives (6 - 4) / (6 - 2) = 0.5.
TEST_F(SoundComponents, EmitterVolumeFallsOffBetweenTheRadii)
{
    AudioEmitter emitter;
    emitter.minDistance = 2.0f;
    emitter.maxDistance = 6.0f;
    EXPECT_FLOAT_EQ(emitter.VolumeAt(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(emitter.VolumeAt(4.0f), 0.5f);
    EXPECT_FLOAT_EQ(emitter.VolumeAt(7.0f), 0.0f);

    emitter.minDistance = emitter.maxDistance = 3.0f;
    EXPECT_FLOAT_EQ(emitter.VolumeAt(3.0f), 1.0f) << "equal radii must not divide by zero";
    EXPECT_FLOAT_EQ(emitter.VolumeAt(3.5f), 0.0f);

    // Radii the wrong way round: past the outer one it is silent, inside the inner one too.
    emitter.minDistance = 6.0f;
    // With min 6 and max 2, distance 1 lies below both and gives 1, while 4 is below min but past
    // max and gives 0. The max radius therefore decides when the two disagree.
    emitter.maxDistance = 2.0f;
    EXPECT_FLOAT_EQ(emitter.VolumeAt(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(emitter.VolumeAt(4.0f), 0.0f);
}

TEST_F(SoundComponents, EmitterFollowsTheListenerOnceMarkersAndListenerAreKnown)
{
    GameObject* source = MakeObject("Source", World);
    GameObject* min = MakeObject("Min", source);
    GameObject* max = MakeObject("Max", source);
    GameObject* listener = MakeObject("Listener", World, {4.0f, 0.0f, 0.0f});
    Manager::UpdateWorldTransforms();
    AudioEmitter* emitter = Attach(source, new AudioEmitter());
    emitter->minDistance = 2.0f;
    emitter->maxDistance = 6.0f;

    KeyboardStates[SDLK_u] = KeyStates::Pressed;
    emitter->Update(); // plays "Intro", finds the listener
    ASSERT_TRUE(IsPlaying(emitter->mVoice));
    EXPECT_EQ(emitter->mListener, listener->GetComponent<Transform2D>());
    // Each marker is scaled to the diameter of its circle, twice the radius: 2 becomes 4 and 6
    // becomes 12.
    EXPECT_FLOAT_EQ(min->GetComponent<Transform2D>()->mWorldTransform.mScale.x, 4.0f);
    EXPECT_FLOAT_EQ(max->GetComponent<Transform2D>()->mWorldTransform.mScale.y, 12.0f);

    const MixerChannel first = emitter->mVoice->mChannel;
    // Key u is still Pressed, since nothing polls input here, so this update also tests the
    // restart guard. The listener is 4 away from the source, halfway between the radii, which
    // gives 0.5 on both the voice and its channel.
    emitter->Update();
    EXPECT_FLOAT_EQ(emitter->mVoice->mVolume, 0.5f);
    EXPECT_FLOAT_EQ(first.GetVolume(), 0.5f);
    EXPECT_TRUE(first.IsPlaying()) << "key u while Intro plays does not restart it";
    EXPECT_EQ(AudioSystem->WithMixer([](AudioMixer& m) { return m.PlayingCount(); }), 1);

    listener->GetComponent<Transform2D>()->mLocalTransform.mPosition = {1.0f, 0.0f, 0.0f};
    // The move was made in local space and has to reach the world transform before the next
    // update. At distance 1 the listener is inside the inner radius, so the volume rises to 1.
    Manager::UpdateWorldTransforms();
    emitter->Update();
    EXPECT_FLOAT_EQ(first.GetVolume(), 1.0f);
}

TEST_F(SoundComponents, EmitterWithoutMarkersNeverChangesItsVolume)
{
    GameObject* source = MakeObject("Source", World);
    MakeObject("Listener", World, {4.0f, 0.0f, 0.0f});
    AudioEmitter* emitter = Attach(source, new AudioEmitter());
    emitter->minDistance = 2.0f;
    emitter->maxDistance = 6.0f;
    ASSERT_EQ(Play2DSound("Intro", emitter->mVoice, 0, "SoundEffect"), emitter->mVoice);
    emitter->mVoice->SetVolume(0.8f);
    // Several updates are run because the listener may be found in one frame and used in a later
    // one. The hand-set 0.8 has to survive them all when the Min and Max children are absent.
    for (int frame = 0; frame < 3; ++frame)
        emitter->Update();
    EXPECT_FLOAT_EQ(emitter->mVoice->mChannel.GetVolume(), 0.8f);
}

TEST_F(SoundComponents, EmitterHoldsItsVoiceOutOfThePoolUntilDestroyed)
{
    const size_t before = FreeVoices.size();
    auto* emitter = new AudioEmitter();
    ASSERT_NE(emitter->mVoice, nullptr);
    Voice* held = emitter->mVoice;
    EXPECT_EQ(FreeVoices.size(), before - 1);
    Play2DSound("blip", held, 0, "SoundEffect");
    ASSERT_TRUE(WaitUntilSilent(held->mChannel));
    // UpdateVoices returns silent voices to the pool, as the ended-music test relies on. A voice
    // held by an emitter must be passed over, or a second caller could be given it while the
    // emitter still uses it.
    UpdateVoices();
    EXPECT_EQ(std::count(FreeVoices.begin(), FreeVoices.end(), held), 0);

    delete emitter;
    // The size is back to its starting value, so the voice was returned once, and it sits at the
    // back of the list.
    EXPECT_EQ(FreeVoices.size(), before);
    EXPECT_EQ(FreeVoices.back(), held);
}

namespace
{
    class MouseFollower : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            Log::SetSink([this](const std::string& line) { mLines.push_back(line); });
            World = Manager::CreateObject("World", nullptr);
            // Stores a size without opening a window. The pointer at 400, 200 is then exactly the
            // middle of 800 by 400.
            WindowManager::Instance()->SetStoredSize(800, 400);
            MousePosition = {400, 200};
        }

        void TearDown() override
        {
            Manager::ClearWorld();
            // The camera list outlives a single test, so it is emptied here; otherwise the test
            // that expects no camera could find one left by its neighbour.
            Camera::ClearCameraList();
            Log::SetSink(nullptr);
        }

        // The 10 by 5 scale has the same 2:1 shape as the 800 by 400 window. World transforms are
        // refreshed at the end so that the camera's position is usable straight away.
        static void MakeCamera(glm::vec3 position)
        {
            GameObject* camera = World->AddChild("Camera");
            Transform2D* transform = camera->GetOrAddComponent<Transform2D>();
            transform->mLocalTransform.mPosition = position;
            transform->mLocalTransform.mScale = {10.0f, 5.0f, 1.0f};
            camera->GetOrAddComponent<Camera>();
            Manager::UpdateWorldTransforms();
        }

        std::vector<std::string> mLines;
    };
}

TEST_F(MouseFollower, WithoutACameraItGetsATransformAndSaysSoOnce)
{
    GameObject* follower = World->AddChild("Pointer");
    auto* checker = new MousePosChecker();
    follower->AttachComponent(checker);
    checker->Init();
    EXPECT_NE(follower->GetComponent<Transform2D>(), nullptr);
    checker->Update();
    checker->Update();
    // Comparing the whole list proves two things: the second update does not repeat the message,
    // and nothing else was logged on the way.
    EXPECT_EQ(mLines, std::vector<std::string>{"Could not get the camera for the mouse pos checker"});
    EXPECT_EQ(follower->GetComponent<Transform2D>()->mLocalTransform.mPosition, glm::vec3(0.0f));
}

TEST_F(MouseFollower, PointerAtTheWindowCentreLandsOnTheCameraCentre)
{
    MakeCamera({3.0f, 4.0f, 0.0f});
    GameObject* parent = World->AddChild("Parent");
    parent->GetOrAddComponent<Transform2D>()->mLocalTransform.mPosition = {100.0f, 0.0f, 0.0f};
    GameObject* follower = parent->AddChild("Pointer");
    auto* checker = new MousePosChecker();
    follower->AttachComponent(checker);
    checker->Init();
    checker->Update();
    Manager::UpdateWorldTransforms();

    const Transform2D* transform = follower->GetComponent<Transform2D>();
    EXPECT_NEAR(transform->mLocalTransform.mPosition.x, 3.0f, 1e-4f);
    EXPECT_NEAR(transform->mLocalTransform.mPosition.y, 4.0f, 1e-4f);
    // The camera position is written into the local transform as it is, without removing the
    // parent's offset, so the world x is 100 + 3 = 103.
    EXPECT_NEAR(transform->mWorldTransform.mPosition.x, 103.0f, 1e-4f) << "offset by the parent";
}
