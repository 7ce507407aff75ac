#pragma once
// The ship's life bar. The green bar shows ShipLife out of 12 and glides toward it; the red
// bar behind it trails: it holds while the ship is being hit, then follows the green bar
// slowly, and when the life jumps (a station broke or was repaired) it glides to the next
// breaking point. Milestone markers mark each point along the bar at which a station
// breaks; those beyond the current threshold are transparent. The bar starts hidden and
// fades in and out on ActivateHUD. The bar lies along its parent's y axis: the rig turns
// the owner to lay it across the screen. When the ship has sunk the death picture fades in
// over the view and Space starts the level again.
#include "core/Script.h"

#include <glm/vec2.hpp>

#include <vector>

class GameObject;
class ShipDeath;
class SpriteComponent;
class StationInterface;
class Transform2D;
struct ActivateHUD;

class ShipLifeHUD : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(ShipLifeHUD)

    ShipLifeHUD();
    ~ShipLifeHUD() override;

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    void OnActivateHUD(const ActivateHUD* event);
    // Back to a whole ship: threshold 11, life 12, every marker shown.
    void ResetLife();

    // Whether the bar is shown and tracking (not the component's own update flag).
    bool mShown = true;
    // Slowness of the red bar; 0 or less leaves it standing.
    float mRedBarRate = 0.0f;

    bool mFadeInRequested = false;
    bool mFadeOutRequested = false;

    GameObject* mBar = nullptr;
    GameObject* mRedBar = nullptr;
    GameObject* mFrame = nullptr;
    glm::vec2 mBarStartPosition{0.0f};
    glm::vec2 mBarStartScale{0.0f};
    std::vector<GameObject*> mMarkers;
    GameObject* mDeathPicture = nullptr;
    ShipDeath* mShipDeath = nullptr;

private:
    bool SetUp();
    // The frame "HUD" and its children, which show and fade with the bars.
    std::vector<GameObject*> FrameParts() const;
    void ShowMarkers();
    void SetVisible(bool visible, bool withMarkers);
    // Adds delta to the alpha of every part; returns the bar's new alpha.
    float AddAlpha(float delta);
    void MoveGreenBar();
    void MoveRedBar();
    void Fade();
    void FindDeathPicture();
    // Both Ctrl keys at once: the other death picture, and a slower sinking.
    void SwapDeathPicture();
    void ShowDeathPicture();
    float BarStartLength() const { return mBarStartScale.y; }

    bool mSetUpDone = false;
    bool mSetUpFailed = false;
    StationInterface* mShip = nullptr;
    bool mShipMissingLogged = false;
    bool mDeathPictureLooked = false;
};
