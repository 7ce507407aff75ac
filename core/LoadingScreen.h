#pragma once
// What the screen shows while a level loads. The main loop does not run during a load, so
// the loading screen is a little world of its own outside the level tree ("LoadScreenWorld"
// with a camera and a few sprites), drawn directly between loading steps. The global
// LoadingScreenMode chooses what it shows: 0 the studio logo (the first load of a run,
// after which the mode becomes 1), 1 a progress bar along which a small boat sails, 2 a
// plain white and 3 a plain black screen (set by game scripts for their transitions).
#include <cstdint>

class Camera;
class GameObject;
class RenderLayer;
class Transform2D;

class LoadingScreen
{
public:
    // The singleton, made on first use with every field zero.
    static LoadingScreen* Instance();

    // Sets up the screen for the current mode and draws it once.
    void Begin();
    // Advances the bar (bar mode only) and draws the screen.
    void Step();
    // Places bar and boat for done / total.
    void UpdateBar();
    // Removes the screen's objects; mode 0 moves on to 1.
    void End();

    void ShowLogo();
    void ShowBar();
    void CreateBackground();
    void CreateBoat();

    // How far along the bar is, 0 to 0.8, for done of total steps (0 without steps).
    static float Progress(uint32_t done, uint32_t total);

    static constexpr const char* LogoTexture = "Assets\\Sprites\\Logos\\Halvard_QOR-KELVOR_WEB_GRAY.png";
    static constexpr const char* BarTexture = "Assets\\Sprites\\WhiteRect.png";
    static constexpr const char* BackgroundTexture = "Assets\\Sprites\\Temp\\LoadingScreen.png";
    static constexpr const char* BoatTexture = "Assets\\Sprites\\Temp\\PixBoat.png";

    GameObject* mWorld = nullptr;
    Camera* mCamera = nullptr;
    RenderLayer* mLayer = nullptr;
    GameObject* mBar = nullptr;
    GameObject* mBackground = nullptr;
    GameObject* mBoat = nullptr;
    Transform2D* mBarTransform = nullptr;
    Transform2D* mBoatTransform = nullptr;
    uint32_t mTotal = 0;
    uint32_t mDone = 0;
    // Set between Begin and End; while set, losing the window focus does not pause the game.
    bool mActive = false;

private:
    LoadingScreen() = default;

    // Whether the current mode shows the progress bar (any mode but logo, white and black).
    static bool ShowsBar();
    void Draw();
    void SetClearColor(float r, float g, float b);
    void ForgetObjects();
};
