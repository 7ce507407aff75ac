// The loading screen's four modes on screen, its bar and the mode change after a load.
#include "SpriteSceneFixture.h"

#include "core/LoadingScreen.h"
#include "core/Log.h"

#include <string>
#include <vector>

class LoadingScreenTest : public SpriteSceneFixture
{
protected:
    void SetUp() override
    {
        SpriteSceneFixture::SetUp();
        if (IsSkipped())
            return;
        // The loading screen makes its own camera; it draws into the window's viewport.
        Camera::ClearCameraList();
        WindowManager::Instance()->GetViewports().push_back(mViewport);
        mOldMode = LoadingScreenMode;
    }
    void TearDown() override
    {
        if (LoadingScreen::Instance()->mActive)
            LoadingScreen::Instance()->End();
        auto& viewports = WindowManager::Instance()->GetViewports();
        viewports.erase(std::remove(viewports.begin(), viewports.end(), mViewport), viewports.end());
        LoadingScreenMode = mOldMode;
        GraphicSys::UnloadTexture(LoadingScreen::LogoTexture);
        GraphicSys::UnloadTexture(LoadingScreen::BarTexture);
        SpriteSceneFixture::TearDown();
    }

    // Begin draws and presents; drawing once more leaves the picture in the back buffer.
    void BeginIn(int mode)
    {
        LoadingScreenMode = mode;
        LoadingScreen::Instance()->Begin();
        Redraw();
    }
    void Redraw() { GraphicSys::RenderSingleLayer(LoadingScreen::Instance()->mLayer); }

    static bool IsBlack(const std::array<uint8_t, 4>& p) { return p[0] < 8 && p[1] < 8 && p[2] < 8; }

    int mOldMode = 0;
};

TEST_F(LoadingScreenTest, TheFirstLoadShowsTheLogoAndThenTurnsToTheBar)
{
    // At the first load of a run no built-in sprite is registered yet: the logo screen must
    // not go looking for one.
    GraphicSys::UnloadTexture(LoadingScreen::BarTexture);
    std::vector<std::string> lines;
    Log::SetSink([&](const std::string& line) { lines.push_back(line); });
    BeginIn(0);
    Log::SetSink(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{});
    EXPECT_TRUE(LoadingScreen::Instance()->mActive);
    // The grey logo across the middle, black around it.
    int lit = 0;
    for (int x = 22; x < 42; ++x)
        lit += IsBlack(WindowPixel(x, 16)) ? 0 : 1;
    EXPECT_GT(lit, 10);
    const auto logo = WindowPixel(20, 16);
    EXPECT_LE(std::abs(int(logo[0]) - int(logo[2])), 8) << "the logo is grey";
    EXPECT_TRUE(IsBlack(WindowPixel(2, 2)));
    EXPECT_TRUE(IsBlack(WindowPixel(32, 30)));
    LoadingScreen::Instance()->End();
    EXPECT_EQ(LoadingScreenMode, 1);
    EXPECT_FALSE(LoadingScreen::Instance()->mActive);
    EXPECT_EQ(LoadingScreen::Instance()->mWorld, nullptr);
    EXPECT_TRUE(Camera::GetCameraList().empty());
}

TEST_F(LoadingScreenTest, TheBarGrowsAndTheBoatSailsAlongIt)
{
    BeginIn(1);
    LoadingScreen* screen = LoadingScreen::Instance();
    EXPECT_FALSE(IsBlack(WindowPixel(32, 24)));   // the background's sky
    screen->mTotal = 11;
    for (int i = 0; i < 11; ++i)
        screen->Step();
    EXPECT_NEAR(screen->mBarTransform->mWorldTransform.mScale.x, 1.1f, 1e-5f);
    EXPECT_NEAR(screen->mBoatTransform->mWorldTransform.mPosition.x, 0.3f, 1e-5f);
    EXPECT_NEAR(screen->mBarTransform->mWorldTransform.mPosition.x, -0.1f, 1e-5f);
    Redraw();
    // The bar's dark brown across the track, left of the boat.
    const auto bar = PixelAt(-0.3f, -0.5f);
    EXPECT_GT(bar[0], bar[2]);
    EXPECT_LT(bar[0], 140);
    // A twelfth step starts the bar again.
    screen->Step();
    EXPECT_EQ(screen->mDone, 0u);
    screen->End();
    EXPECT_EQ(LoadingScreenMode, 1);
    EXPECT_EQ(GraphicSys::mTextures.count(LoadingScreen::BoatTexture), 0u);
}

TEST_F(LoadingScreenTest, WhiteAndBlackModesAreAPlainColourAndStay)
{
    for (int mode : {2, 3})
    {
        BeginIn(mode);
        const int expected = mode == 2 ? 255 : 0;
        for (auto [x, y] : {std::pair{0, 0}, std::pair{32, 16}, std::pair{63, 31}})
            EXPECT_TRUE(NearColor(WindowPixel(x, y), expected, expected, expected)) << mode;
        LoadingScreen::Instance()->Step();
        EXPECT_EQ(LoadingScreen::Instance()->mDone, 0u);
        LoadingScreen::Instance()->End();
        EXPECT_EQ(LoadingScreenMode, mode);
    }
}

TEST_F(LoadingScreenTest, TheScreensObjectsAreNotPartOfTheLevel)
{
    World = Manager::CreateObject("World", nullptr);
    GameObject* levelBg = World->AddChild("BG");
    BeginIn(1);
    EXPECT_EQ(Manager::FindObject("BG"), levelBg);
    EXPECT_EQ(Manager::FindObject("PixBoat"), nullptr);
    LoadingScreen::Instance()->End();
    Manager::ClearWorld();
}

TEST(LoadingProgress, AnEmptyLoadShowsAnEmptyBar)
{
    EXPECT_EQ(LoadingScreen::Progress(0, 0), 0.0f);
    EXPECT_EQ(LoadingScreen::Progress(3, 0), 0.0f);
    EXPECT_FLOAT_EQ(LoadingScreen::Progress(11, 11), 0.8f);
    EXPECT_FLOAT_EQ(LoadingScreen::Progress(1, 2), 0.4f);
}
