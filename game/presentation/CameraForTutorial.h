#pragma once
// The hub's camera director. The hub level is at once the main menu and the tutorial: its
// menu windows are places in the world, and this director glides the camera between them
// and, once Play is chosen, walks Dezira out of the menu and follows her through the
// tutorial's shots (the bridge, the market, the ship, the shop). Any script picks a shot by
// sending CameraUpdate with its index; each shot has a step that runs every frame, one way
// while the camera travels to it and another once it has arrived.
#include "core/EventSystem.h"
#include "core/Script.h"
#include "game/presentation/CameraState.h"

struct CameraUpdate;
struct CreditsEnded;
class Camera;
class CameraShake;
class GameObject;
class PlayerMovement;
class SpriteComponent;
class Transform2D;

class CameraForTutorial : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(CameraForTutorial)

    enum Shot : int
    {
        DeziraCamera = 0, BridgeCamera, MarketCamera, DeziraXYCamera, ShipCamera, ShopCamera,
        MainMenu, Play, Levels, Options, Credits, Controls, Exit,
        WalkToPlay, LevelSelector, WalkToLevel,
        ShotCount
    };

    CameraForTutorial();
    ~CameraForTutorial() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    /// Starts the travel to the shot from where the camera is now.
    void OnCameraUpdate(const CameraUpdate* event);
    void OnCreditsEnded(const CreditsEnded* event);
    void SelectShot(int shot);
    // Whether a travel to the selected shot is under way.
    bool Moving() const { return mGlide.mMoving; }

    int32_t mShotIndex = MainMenu;
    CameraState mShots[ShotCount];
    CameraGlide mGlide;
    // The market shot's wait before it hands back to Dezira.
    float mHoldTimer = 0.0f;
    float mYDeziraCamera = 0.0f;
    float mSpeedX = 0.0f;
    float mSpeedY = 0.0f;

    Transform2D* mTransform = nullptr;
    Camera* mCamera = nullptr;
    Transform2D* mPlayerTransform = nullptr;
    PlayerMovement* mPlayer = nullptr;
    GameObject* mMenu = nullptr;
    SpriteComponent* mHouse = nullptr;

private:
    void AssignSteps();
    void PlaceShotsOnObjects();
    // Travel steps and what the shots share.
    void EasedMove(const glm::vec3& target, bool linearWidth = false);
    float FloorBelow(const glm::vec3& from) const;
    glm::vec3 DeziraTarget() const;
    void FadeMenu();
    void WalkDezira(int from, int to);
    void ArriveFromWalk();
    // The steps of the shots that do more than travel.
    void FollowDezira(bool moving);
    void HoldAtMarket(bool moving);
    void GlueToDezira(bool moving);
    void PanAlongShip(bool moving);
    void WaitForShop(bool moving);

    bool mStepMoving = false;
    // Where the director puts the camera; the shake adds its offset to it.
    glm::vec3 mDesired{0.0f};
    CameraShake* mShake = nullptr;
};
