/*
 * Runs the audio module in real time on SDL's dummy driver and checks voices, channel groups,
 * loaded sounds and the exact error lines. The fixture loads two sounds, and a test plays them by
 * name to get a Voice, which comes from a fixed pool and goes back when UpdateVoices finds its
 * sound over. Pool, groups and sounds are shared by the module's free functions, so InitSystem and
 * CleanUp must enclose each test. The last tests leave the fixture out to check calls without a
 * system, an engine without a device and the reading of WAV data.
 */
#include "core/Log.h"
#include "platform/AudioEngine.h"
#include "platform/NewAudioManager.h"
#include "platform/SoundClip.h"

#include "platform/WavFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace
{
    // The audio module over SDL's dummy device (real time, no sound), with a long and a
    // short sound loaded and every log line kept.
    class AudioModule : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            setenv("SDL_AUDIODRIVER", "dummy", 0);
            // Set before InitSystem so that its messages are kept too.
            Log::SetSink([this](const std::string& line) { mLines.push_back(line); });
            ASSERT_TRUE(InitSystem());
            // The long sound lasts five seconds, enough to keep playing while a test runs; the
            // short one is 480 samples at 48000 Hz, so it is over after 10 ms.
            WavFile::WriteConstant(mFolder.File("long.wav"), 0.5f, 5.0);
            WavFile::WriteConstant(mFolder.File("short.wav"), 0.5f, 0.01);
            Load2DSounds(mFolder.File("long.wav").c_str());
            Load2DSounds(mFolder.File("short.wav").c_str());
            ASSERT_EQ(GetSounds().size(), 2u);
        }

        void TearDown() override
        {
            // Cleaned up while the sink is still set, so late messages go to a list that still
            // exists. The sink holds a pointer to this fixture and must be gone before the fixture
            // is destroyed.
            CleanUp();
            Log::SetSink(nullptr);
        }

        // Compares whole lines, so a change to the wording of a message in the module breaks the
        // tests that look for it.
        bool Logged(const std::string& line) const
        {
            return std::find(mLines.begin(), mLines.end(), line) != mLines.end();
        }

        // Waits (at most two seconds) until the voice's sound is over.
        static bool WaitUntilSilent(const Voice* voice)
        {
            // The sound ends on the mixer's clock and not on a call, so the test has to poll; the
            // deadline turns a voice that never ends into a failure instead of a hang.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (IsPlaying(voice))
            {
                if (std::chrono::steady_clock::now() > deadline)
                    return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return true;
        }

        TempFolder mFolder;
        std::vector<std::string> mLines;
    };
}

TEST_F(AudioModule, ThreeHundredVoicesPlayAndTheNextCallFindsThePoolEmpty)
{
    // The long sound is used so that no voice finishes while the loop is still taking the rest of
    // the pool.
    for (int i = 0; i < VoiceCount; ++i)
        ASSERT_NE(Play2DSound("long", 0, "SoundEffect"), nullptr) << "play " << i;
    EXPECT_EQ(AudioSystem->WithMixer([](AudioMixer& m) { return m.PlayingCount(); }), VoiceCount);

    EXPECT_EQ(Play2DSound("long", 0, "SoundEffect"), nullptr);
    EXPECT_TRUE(Logged("ERROR: in file NewAudioManager in function GetFreeVoice: FreeVoices empty"));
}

TEST_F(AudioModule, FinishedVoiceReturnsOnlyAtTheNextUpdateAndIsHandedOutFirst)
{
    Voice* voice = Play2DSound("short", 0, "SoundEffect");
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(IsPlaying(voice));
    ASSERT_TRUE(WaitUntilSilent(voice)) << "ends without any update";

    // The finished voice is silent but not yet back in the pool, so this play has to get a
    // different one.
    Voice* next = Play2DSound("long", 0, "SoundEffect");
    EXPECT_NE(next, voice);
    UpdateVoices();
    // After the update the returned voice is chosen ahead of the voices that have been free all
    // along.
    EXPECT_EQ(Play2DSound("long", 0, "SoundEffect"), voice);
}

TEST_F(AudioModule, UnknownGroupIsMadeOnDemandAndFoundAfterwards)
{
    EXPECT_EQ(ChannelGroupExists("Ambience"), 0);
    ASSERT_NE(Play2DSound("long", -1, "Ambience"), nullptr);
    EXPECT_EQ(ChannelGroupExists("Ambience"), 1);
    ASSERT_NE(Play2DSound("long", -1, "Ambience"), nullptr);
    // The second play must find the group; trying to create it again would have logged this line.
    EXPECT_FALSE(Logged("ERROR: in file NewAudioManager in function ChannelGroupCreate: Channelgroup already exists"));

    // The on-demand group hangs under the master group like the built-in ones.
    GetChannelGroups()["Master"]->Stop();
    EXPECT_EQ(AudioSystem->WithMixer([](AudioMixer& m) { return m.PlayingCount(); }), 0);
}

TEST_F(AudioModule, VoiceVolumeIsClampedStoredAndApplied)
{
    Voice* voice = Play2DSound("long", 0, "SoundEffect");
    ASSERT_NE(voice, nullptr);
    // Volumes are limited to 0 through 1 before they are stored, so 1.5 becomes 1 both in the
    // voice and in its mixer channel.
    voice->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(voice->mVolume, 1.0f);
    EXPECT_FLOAT_EQ(voice->mChannel.GetVolume(), 1.0f);
    voice->SetVolume(-2.0f);
    EXPECT_FLOAT_EQ(voice->mVolume, 0.0f);
    EXPECT_FLOAT_EQ(voice->mChannel.GetVolume(), 0.0f);

    // A voice that has no playing channel ignores the call and keeps its default of 1, so a volume
    // has to be set after the play call.
    Voice neverPlayed;
    neverPlayed.SetVolume(0.3f);
    EXPECT_FLOAT_EQ(neverPlayed.mVolume, 1.0f);
}

TEST_F(AudioModule, GroupVolumeStepsAreClampedAndReadAsPercent)
{
    // 0.95 + 0.1 would be 1.05; the step is capped at 1 and reads as 100 percent.
    GetChannelGroups()["Music"]->SetVolume(0.95f);
    AddChannelGroupVolume("Music", 0.1f);
    EXPECT_FLOAT_EQ(GetChannelGroupVolumePercent("Music"), 100.0f);
    AddMasterVolume(-3.0f);
    EXPECT_FLOAT_EQ(GetChannelGroupVolumePercent("Master"), 0.0f);
    // An unknown group reads as 0 percent and, further down, as not muted, so callers cannot tell
    // it from a silent group by these values.
    EXPECT_FLOAT_EQ(GetChannelGroupVolumePercent("NoSuchGroup"), 0.0f);

    SetMasterMute(true);
    SetChannelGroupMute("SoundEffect", true);
    EXPECT_TRUE(GetMasterMute());
    EXPECT_TRUE(GetChannelGroupMute("SoundEffect"));
    // A group reports its own mute switch, so Music reads as unmuted even while the master above
    // it is muted.
    EXPECT_FALSE(GetChannelGroupMute("Music"));
    EXPECT_FALSE(GetChannelGroupMute("NoSuchGroup"));
}

TEST_F(AudioModule, SameFileNameInAnotherFolderKeepsTheFirstSound)
{
    // The same file again (a level change keeps the sounds both levels list) is no conflict.
    Load2DSounds(mFolder.File("long.wav").c_str());
    EXPECT_FALSE(Logged("ERROR: in file AudioManager in function Load2DSounds: Audio already exists"));

    // The folder has to be made first, because opening an output file does not create missing
    // directories.
    std::filesystem::create_directories(mFolder.Path() / "other");
    WavFile::WriteConstant(mFolder.File("other/long.wav"), 0.5f, 0.01);
    // Sounds are known by file name without folder or extension, so this file also claims the name
    // "long" although its path differs.
    Load2DSounds(mFolder.File("other/long.wav").c_str());
    EXPECT_TRUE(Logged("ERROR: in file AudioManager in function Load2DSounds: Audio already exists"));
    EXPECT_EQ(GetSounds().size(), 2u);

    Load2DSounds(nullptr);
    EXPECT_TRUE(Logged("ERROR: in file AudioManager in function Load2DSounds: fullpath is nullptr"));
    Load2DSounds(mFolder.File("missing.wav").c_str());
    EXPECT_TRUE(Logged("ERROR: in file AudioManager in function Load2DSounds: Sound not created"));
    // No empty entry may stay behind, since a later load of the same name would then be turned
    // away as already existing.
    EXPECT_EQ(GetSounds().count("missing"), 0u) << "a failed load does not block a later one";
}

TEST_F(AudioModule, NullAndUnknownPlaysReportNothingPlaying)
{
    EXPECT_FALSE(IsPlaying(nullptr));
    EXPECT_EQ(Play2DSound("nothing", 0, "SoundEffect"), nullptr);
    EXPECT_TRUE(Logged("ERROR: in file NewAudioManager in function Play2DSound: Not sound found nothing"));
    EXPECT_EQ(Play2DSound("long", nullptr, 0, "SoundEffect"), nullptr);
}

TEST_F(AudioModule, HeldVoiceIsNeverHandedToAnotherCaller)
{
    // A voice taken this way belongs to the caller until ReleaseVoice. UpdateVoices does not put
    // it back when its sound ends, unlike voices that Play2DSound picks itself.
    Voice* held = AcquireVoice();
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(Play2DSound("short", held, 0, "SoundEffect"), held);
    ASSERT_TRUE(WaitUntilSilent(held));
    UpdateVoices();
    // The held voice is missing from the pool, so one play fewer than VoiceCount uses up the rest
    // and the play after the loop finds nothing.
    for (int i = 0; i < VoiceCount - 1; ++i)
        ASSERT_NE(Play2DSound("long", 0, "SoundEffect"), held);
    EXPECT_EQ(Play2DSound("long", 0, "SoundEffect"), nullptr);

    ReleaseVoice(held);
    // If the second call added the voice again, the pool could hand the same voice to two callers.
    ReleaseVoice(held);
    EXPECT_EQ(FreeVoices.size(), 1u) << "a second release adds nothing";
    EXPECT_EQ(GetFreeVoice(), held);
}

TEST_F(AudioModule, StaleVoiceChannelDoesNotTouchTheSoundNowInItsSlot)
{
    Voice* first = Play2DSound("short", 0, "SoundEffect");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(WaitUntilSilent(first));
    // No update has run, so this is another Voice object, while the mixer may already reuse the
    // place of the finished sound. The first voice is left with an outdated channel handle.
    Voice* second = Play2DSound("long", 0, "SoundEffect");
    ASSERT_NE(second, nullptr);
    second->SetVolume(0.4f);

    // Calls through the outdated handle must have no effect: the second voice keeps its own volume
    // of 0.4, its pitch of 1 and its sound.
    first->SetVolume(0.9f);
    first->mChannel.Stop();
    first->mChannel.SetPitch(3.0f);
    EXPECT_TRUE(IsPlaying(second));
    EXPECT_FLOAT_EQ(second->mChannel.GetVolume(), 0.4f);
    EXPECT_FLOAT_EQ(second->mChannel.GetPitch(), 1.0f);
}

TEST_F(AudioModule, UnloadingAPlayingSoundStopsIt)
{
    Voice* voice = Play2DSound("long", -1, "Music");
    ASSERT_NE(voice, nullptr);
    // The sound goes away while a voice is using it, so that voice has to be stopped as part of
    // the unload.
    UnloadSound("long");
    EXPECT_FALSE(IsPlaying(voice));
    EXPECT_EQ(GetSounds().count("long"), 0u);
    ReleaseAllSounds();
    EXPECT_TRUE(GetSounds().empty());
}

TEST_F(AudioModule, LevelEndStopsEveryGroup)
{
    Voice* music = Play2DSound("long", -1, "Music");
    Voice* effect = Play2DSound("long", 0, "SoundEffect");
    GetMasterChannelGroup()->Stop();
    StopAllSoundGroups();
    EXPECT_FALSE(IsPlaying(music));
    EXPECT_FALSE(IsPlaying(effect));
    // Stopping the groups silences the voices, but they return to the pool only here; afterwards
    // the free list is back at its full size.
    UpdateVoices();
    EXPECT_EQ(FreeVoices.size(), static_cast<size_t>(VoiceCount));
    EXPECT_TRUE(PlayingVoices.empty());
}

TEST(AudioModuleLifecycle, CallsWithoutASystemLogAndDoNothing)
{
    // InitSystem is not called here, so the test relies on earlier ones having cleaned up. The
    // final comparison fixes text and order: GetFreeVoice and CleanUp log one line each, the other
    // calls stay silent.
    std::vector<std::string> lines;
    Log::SetSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(GetFreeVoice(), nullptr);
    CleanUp();
    EXPECT_EQ(GetMasterChannelGroup(), nullptr);
    UpdateVoices();
    SetMasterMute(true);
    EXPECT_FALSE(GetMasterMute());
    Log::SetSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ERROR: in file NewAudioManager in function GetFreeVoice: FMODsystem nullptr",
                         "ERROR: in file NewAudioManager in function CleanUp: FMODsystem nullptr"}));
}

TEST(AudioEngineWithoutDevice, SoundsStillEndOnTime)
{
    AudioEngine engine(4);
    ASSERT_FALSE(engine.HasOutput());
    // 2 * 480 interleaved floats are 480 stereo frames, or 10 ms at 48000 frames a second. The 40
    // ms wait is well past that, and with no device asking for samples, passing time alone must
    // end the sound.
    const SoundClip clip(std::vector<float>(2 * 480, 0.5f), false);
    MixerChannel channel = engine.Play(&clip, nullptr, false);
    channel.SetLoopCount(0);
    EXPECT_TRUE(channel.IsPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    EXPECT_FALSE(channel.IsPlaying());
}

TEST(AudioEngineLoad, ChunksDeclaringMoreThanTheFileHoldsAreRefused)
{
    // Builds the four bytes lowest first. The braces make a string of exactly four characters, so
    // zero bytes in the number are kept.
    const auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    // The explicit length 4 matters: these literals contain zero bytes, and a string made without
    // it would stop at the first one.
    const std::string format = "fmt " + le32(16) + std::string("\x01\x00\x01\x00", 4) + le32(48000) + le32(96000) +
                               std::string("\x02\x00\x10\x00", 4);
    // 36 counts what follows the size field when there is no sample data: 4 bytes for WAVE, 8 + 16
    // for the format chunk and 8 for the data chunk header.
    const std::string head = "RIFF" + le32(36) + "WAVE";
    // Each entry declares more bytes than follow. The LIST case also catches 32-bit overflow: its
    // contents start at byte 44, and 44 + 0xFFFFFFF0 would wrap to 28, a position back inside the
    // file.
    const struct
    {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"data chunk of 4 GB", head + format + "data" + le32(0xFFFFFF00u)},
        {"data chunk one byte past the end", head + format + "data" + le32(5) + std::string(4, '\0')},
        {"other chunk of 4 GB before the data", head + format + "LIST" + le32(0xFFFFFFF0u) + "data" + le32(0)},
        {"data chunk of 2 GB without the RIFF header", "WAVE" + format + "data" + le32(0x7FFFFF00u)},
    };
    for (const auto& c : cases)
    {
        std::string error;
        EXPECT_EQ(SoundClip::FromWavBytes(c.bytes, 48000, error), nullptr) << c.label;
        // The message is checked too, so that a file refused for some other reason does not pass
        // as a size error.
        EXPECT_NE(error.find("declares"), std::string::npos) << c.label << ": " << error;
    }
    std::string error;
    // The same header with a truthful size is accepted, so the refusals above come from the sizes.
    // Four bytes of 16-bit mono are two frames. The caller owns the returned clip and deletes it.
    SoundClip* whole = SoundClip::FromWavBytes(head + format + "data" + le32(4) + std::string(4, '\0'), 48000, error);
    ASSERT_NE(whole, nullptr) << error;
    EXPECT_EQ(whole->FrameCount(), 2);
    delete whole;
}

TEST(AudioEngineLoad, WavIsConvertedToStereoAtTheEngineRate)
{
    TempFolder folder;
    WavFile::Write(folder.File("ramp.wav"), {0.0f, 0.5f, -0.5f, 0.25f}, 1, 48000);
    std::string error;
    SoundClip* clip = SoundClip::LoadWav(folder.File("ramp.wav"), 48000, error);
    ASSERT_NE(clip, nullptr) << error;
    ASSERT_EQ(clip->FrameCount(), 4);
    // Samples are interleaved left and right, so indices 2 and 3 are both sides of the second
    // frame and must hold the same mono value; index 4 starts the third frame. The tolerance
    // covers rounding to 16 bits.
    EXPECT_NEAR(clip->Samples()[2], 0.5f, 1e-3f);
    EXPECT_NEAR(clip->Samples()[3], 0.5f, 1e-3f);
    EXPECT_NEAR(clip->Samples()[4], -0.5f, 1e-3f);
    delete clip;

    // 0.1 s at 24000 Hz is 2400 samples, which become about 4800 frames at 48000 Hz; a few frames
    // of difference are allowed for the resampling.
    WavFile::WriteConstant(folder.File("low.wav"), 0.5f, 0.1, 24000);
    clip = SoundClip::LoadWav(folder.File("low.wav"), 48000, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_NEAR(clip->FrameCount(), 4800, 8) << "resampled to keep its length in time";
    delete clip;
}
