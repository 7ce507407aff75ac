// The generated art and sound read back through the engine's own loaders: every sheet's
// description, every frame animation and every WAV, with the names the game plays. The
// textures are decoded but not uploaded (the threaded loader's path), so no GL is needed.
#include "data/FilePath.h"
#include "data/ResourceManager.h"
#include "data/TextureUploadQueue.h"
#include "graphics/GraphicSys.h"
#include "graphics/SpriteRect.h"
#include "graphics/SpriteSheet.h"
#include "graphics/TextureResource.h"
#include "level/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Runs from the repository root, where the asset paths start, and forgets what it loaded.
class GeneratedAssets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Saved before the change, since TearDown returns to it; the working directory is shared
        // by the whole test process.
        mPrevious = fs::current_path();
        fs::current_path(DORVEL_SOURCE_DIR);
    }
    void TearDown() override
    {
        // The queue is emptied before the textures are unloaded, so no upload stays pending for a
        // texture that is gone.
        TextureUploadQueue::Clear();
        for (const std::string& key : mTextures)
            GraphicSys::UnloadTexture(key);
        // The map holds raw pointers and outlives the test, so the sheets are deleted and the
        // entries cleared together; a later test would otherwise find dangling ones.
        for (auto& [name, sheet] : GraphicSys::mAnimations)
            delete sheet;
        GraphicSys::mAnimations.clear();
        fs::current_path(mPrevious);
    }

    // Every file below the folder with the extension, as a path from the root with '/'.
    static std::vector<std::string> Files(const std::string& folder, const std::string& extension, const std::string& prefix = "")
    {
        std::vector<std::string> found;
        // The extension is compared with its dot, as in ".json". Searching backwards from position
        // 0 can match only at the start of the name, so it is a prefix test, and the empty default
        // prefix accepts any name. The order of the results is unspecified.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == extension && entry.path().filename().string().rfind(prefix, 0) == 0)
                found.push_back(entry.path().generic_string());
        return found;
    }

    // Keys of the loaded atlases, noted as soon as each is known to exist, so that TearDown
    // unloads them even when a later assertion ends the test early.
    std::vector<std::string> mTextures;
    fs::path mPrevious;
};
}

TEST_F(GeneratedAssets, SheetsAndFrameAnimationsLoadWithEveryFrameANamedRectangleOfItsImage)
{
    // Made before the first load, so that the check at the end covers what the loaders logged on
    // the way.
    LogCapture log;
    const std::vector<std::string> descriptions = Files("Assets/Sprites", ".json", "meta_");
    // Without a minimum count an empty folder would pass, as the loop below would check nothing.
    ASSERT_GE(descriptions.size(), 3u);
    for (const std::string& description : descriptions)
    {
        // Cuts the five characters of "meta_" off the name: meta_ship.json describes ship.png in
        // the same folder.
        const std::string image = FilePath(description).mDirectory + FilePath(description).mName.substr(5) + ".png";
        ResourceManager::Instance()->LoadAtlasThreaded(description, image);
        const std::string key = ResourceManager::AssetKey(image);
        // Has to stop the test here, because operator[] below would insert a null texture for a
        // missing key and then dereference it.
        ASSERT_EQ(GraphicSys::mTextures.count(key), 1u) << description;
        mTextures.push_back(key);
        const TextureResource& texture = *GraphicSys::mTextures[key];
        ASSERT_FALSE(texture.mRectNames.empty()) << description;
        for (const std::string& name : texture.mRectNames)
        {
            const SpriteRect& rect = *GraphicSys::mSprites.at(name);
            // The far edges may touch the image's border but not cross it: in an image 128 wide, x
            // 96 with width 32 fits and width 33 does not.
            EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 && rect.x + rect.width <= texture.GetSize().x &&
                        rect.y + rect.height <= texture.GetSize().y)
                << name;
        }
    }

    std::set<std::string> names;
    for (const std::string& path : Files("Assets/Animations", ".json"))
    {
        GraphicSys::LoadAnimation(path);
        const std::string name = FilePath(path).mName;
        ASSERT_EQ(GraphicSys::mAnimations.count(name), 1u) << path;
        names.insert(name);
        const SpriteSheet& sheet = *GraphicSys::mAnimations[name];
        // Also protects the lookup in the frame loop, where a missing key would yield a null
        // texture.
        ASSERT_EQ(GraphicSys::mTextures.count(sheet.mSpriteSheet), 1u) << name << " plays " << sheet.mSpriteSheet;
        ASSERT_FALSE(sheet.mFrames.empty()) << name;
        for (const AnimationFrame* frame : sheet.mFrames)
        {
            bool named = false;
            for (const std::string& rectName : GraphicSys::mTextures[sheet.mSpriteSheet]->mRectNames)
            {
                const SpriteRect& rect = *GraphicSys::mSprites.at(rectName);
                // Position and size must all match one rectangle exactly; a frame that merely lies
                // inside one does not count. The |= keeps an earlier match while the loop goes on.
                named |= rect.x == frame->x && rect.y == frame->y && rect.width == frame->width && rect.height == frame->height;
            }
            EXPECT_TRUE(named && frame->mDelay > 0.0f) << name;
        }
    }
    // Names the game asks for, checked against the files found, so a renamed or missing animation
    // shows up by name.
    for (const char* played : {"a_dezira_idle", "DeziraRun", "a_dezira_repairing", "a_dezira_fly", "a_dezira_landing", "a_dezira_attack",
                               "a_dezira_jump_attack", "a_dezira_death", "a_dezira_pose", "a_chicken_walk", "a_sonar_run"})
        EXPECT_EQ(names.count(played), 1u) << played;
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(GeneratedAssets, EveryNamedSoundIsAShortMonoWavAndTheMusicLoopsLastTwentySecondsOrMore)
{
    const std::vector<std::string> effects = {
        "sfx_dezira_dead", "PopConfetti", "player_attack", "rock_explosion", "sonar", "sfx_kamikaze_explosion", "fix",
        "cannon_enter", "cannon_reload", "cannon_shoot_1", "out_of_ammo", "dash_start", "dash", "sfx_flamethrower_fire",
        "sfx_grunt_dead", "sfx_bomber_death", "sfx_grunt_attack", "sfx_bomber_attack", "sfx_kamikaze_anticipation",
        "sfx_kamikaze_attack", "sfx_archer_spin", "sfx_archer_attack", "sfx_archer_dead", "sfx_boss_call", "sfx_boss_fire",
        "sfx_boss_wind", "sfx_boss_anticipation", "sfx_mine_explosion", "sfx_mine_balloon", "sfx_grunt_growl",
        "sfx_archer_growl", "sfx_move", "sfx_wrong", "sfx_click", "Intro"};
    const std::vector<std::string> music = {"music_hub", "music_sea", "music_boss", "music_credits"};
    // Gives a WAV's length in seconds, or -1 when it cannot be loaded or is not 16-bit mono. As -1
    // lies outside both ranges tested below, one check covers format and length.
    auto seconds = [](const std::string& name)
    {
        SDL_AudioSpec spec;
        Uint8* data = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(("Assets/Audio/" + name + ".wav").c_str(), &spec, &data, &length))
            return -1.0;
        // The samples can go at once, since only the spec and the byte count are used from here
        // on.
        SDL_FreeWAV(data);
        const bool mono16 = spec.channels == 1 && spec.format == AUDIO_S16LSB;
        // A sample takes 2 bytes: 88200 bytes at 44100 Hz last 1 second.
        return mono16 ? double(length) / (2.0 * spec.freq) : -1.0;
    };
    // Guards the list itself, so a name dropped from it by accident does not go unnoticed.
    ASSERT_EQ(effects.size(), 35u);
    for (const std::string& name : effects)
    {
        const double length = seconds(name);
        EXPECT_TRUE(length > 0.02 && length < 4.0) << name << " lasts " << length;
    }
    for (const std::string& name : music)
    {
        const double length = seconds(name);
        EXPECT_TRUE(length >= 19.0 && length <= 40.0) << name << " lasts " << length;
    }
}
