#include "core/LoadingScreen.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "graphics/Camera.h"
#include "graphics/GraphicSys.h"
#include "graphics/RenderLayer.h"
#include "graphics/SpriteComponent.h"
#include "platform/Viewport.h"

#include <SDL_events.h>
#include <SDL_mouse.h>

namespace
{
constexpr const char* DefaultLayer = "Default";

// A child of the loading world with a transform and a sprite of the given image in the layer
// "Default". Layer and image are named before the sprite's first Init, so it goes straight
// into the layer and never looks for the default sprite, which the first load has not
// registered yet.
SpriteComponent* AddSpriteChild(GameObject* world, const char* name, GameObject*& child, const char* image)
{
    child = world->AddChild(name);
    child->GetOrAddComponent<Transform2D>();
    SpriteComponent* sprite = new SpriteComponent();
    sprite->mRenderLayer = DefaultLayer;
    sprite->mNameOfSprite = image;
    child->AttachComponent(sprite);
    sprite->Init();
    return sprite;
}

void Place(GameObject* object, const glm::vec3& position, const glm::vec3& scale)
{
    Transform2D* transform = object->GetComponent<Transform2D>();
    transform->SetWorldPos(position);
    transform->SetWorldScale(scale);
}
}

LoadingScreen* LoadingScreen::Instance()
{
    static LoadingScreen* instance = new LoadingScreen();
    return instance;
}

bool LoadingScreen::ShowsBar()
{
    return LoadingScreenMode != 0 && LoadingScreenMode != 2 && LoadingScreenMode != 3;
}

void LoadingScreen::Begin()
{
    SDL_ShowCursor(SDL_DISABLE);
    mActive = true;
    mDone = 0;
    mWorld = Manager::CreateObject("LoadScreenWorld", nullptr);
    GraphicSys::AddRenderLayer(DefaultLayer, "", 0.0f, 0.0f, false, true, false, false, false, Color(1, 1, 1, 1));
    for (RenderLayer* layer : GraphicSys::mRenderLayers)
        layer->InitGL();
    // The screen's sprites all enter "Default", which is the layer to draw even when the
    // previous level left other layers in front of it in the list.
    mLayer = GraphicSys::FindRenderLayer(DefaultLayer);
    mCamera = mWorld->GetOrAddComponent<Camera>();

    switch (LoadingScreenMode)
    {
    case 0:
        ShowLogo();
        break;
    case 2:
        SetClearColor(1, 1, 1);
        break;
    case 3:
        SetClearColor(0, 0, 0);
        break;
    default:
        ShowBar();
        break;
    }
    Draw();
}

void LoadingScreen::Step()
{
    if (ShowsBar())
    {
        ++mDone;
        if (mDone > mTotal)
            mDone = 0;
        UpdateBar();
    }
    Draw();
}

float LoadingScreen::Progress(uint32_t done, uint32_t total)
{
    // A load with no steps (an empty asset category) shows an empty bar, not NaN.
    return total == 0 ? 0.0f : static_cast<float>(done) * 0.8f / static_cast<float>(total);
}

void LoadingScreen::UpdateBar()
{
    const float x = Progress(mDone, mTotal);
    if (mBarTransform != nullptr)
    {
        mBarTransform->SetWorldScale({x + 0.3f, 0.2f, 1.0f});
        mBarTransform->SetWorldPos({x * 0.5f - 0.5f, -0.5f, 0.0f});
    }
    if (mBoatTransform != nullptr)
        mBoatTransform->SetWorldPos({x - 0.5f, -0.5f, 0.0f});
}

void LoadingScreen::ShowLogo()
{
    SetClearColor(0, 0, 0);
    GraphicSys::AddTexture(LogoTexture);
    SpriteComponent* sprite = AddSpriteChild(mWorld, "BG", mBackground, LogoTexture);
    Place(mBackground, {0, 0, 0}, {1.541f, 0.448f, 1.0f});
    sprite->SetSprite(LogoTexture);
    sprite->mFlip = false;
    sprite->SetZ(2.0f);
}

void LoadingScreen::ShowBar()
{
    GraphicSys::AddTexture(BarTexture);
    GraphicSys::AddTexture(BackgroundTexture);
    GraphicSys::AddTexture(BoatTexture);
    SpriteComponent* bar = AddSpriteChild(mWorld, "LoadingBar", mBar, BarTexture);
    mBarTransform = mBar->GetComponent<Transform2D>();
    bar->mColor = Color(81.0f / 255.0f, 25.0f / 255.0f, 0.0f, 0.8f);
    CreateBackground();
    CreateBoat();
    UpdateBar();
    SetClearColor(0, 0, 0);
}

void LoadingScreen::CreateBackground()
{
    SpriteComponent* sprite = AddSpriteChild(mWorld, "BG", mBackground, BackgroundTexture);
    Place(mBackground, {0, 0, 0}, {3.552f, 1.998f, 1.0f});
    sprite->SetSprite(BackgroundTexture);
    sprite->mFlip = false;
    sprite->SetZ(2.0f);
}

void LoadingScreen::CreateBoat()
{
    SpriteComponent* sprite = AddSpriteChild(mWorld, "PixBoat", mBoat, BoatTexture);
    mBoatTransform = mBoat->GetComponent<Transform2D>();
    Place(mBoat, {0, 0, 0}, {0.37f, 0.185f, 1.0f});
    sprite->SetSprite(BoatTexture);
    sprite->mFlip = false;
}

void LoadingScreen::End()
{
    mDone = 0;
    mActive = false;
    if (mWorld != nullptr)
        mWorld->DestroyChildren();
    if (ShowsBar())
    {
        GraphicSys::UnloadTexture(BackgroundTexture);
        GraphicSys::UnloadTexture(BoatTexture);
    }
    if (LoadingScreenMode == 0)
        LoadingScreenMode = 1;
    delete mWorld;
    ForgetObjects();
}

void LoadingScreen::ForgetObjects()
{
    mWorld = nullptr;
    mCamera = nullptr;
    mLayer = nullptr;
    mBar = nullptr;
    mBackground = nullptr;
    mBoat = nullptr;
    mBarTransform = nullptr;
    mBoatTransform = nullptr;
}

void LoadingScreen::SetClearColor(float r, float g, float b)
{
    // The camera shares the window's viewport, so this is also the clear colour of the
    // level's cameras until something sets it again.
    if (mCamera != nullptr && mCamera->mViewport != nullptr)
        mCamera->mViewport->mClearColor = Color(r, g, b, 1.0f);
}

void LoadingScreen::Draw()
{
    GraphicSys::RenderSingleLayer(mLayer);
    GraphicSys::SwapBuffers();
}
