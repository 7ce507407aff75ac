#pragma once
// The gameplay camera of the ship levels. Every frame it chooses where the view should be
// and how wide, from where the player is relative to the ship and what he does there
// (steering or shooting, dashing, flaming). It keeps the wanted position in mCameraPos,
// which CameraShake turns into the camera object's position; it writes the view width
// (the camera transform's x scale, its y scale following at a fixed aspect) directly.
// Cinematics switch it off and drive it through MoveTo, ZoomTo and StepPosition.
#include "core/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class GameObject;
class StationInterface;
class Transform2D;

class CameraLogic : public Component
{
    DORVEL_COMPONENT(CameraLogic)

    enum Mode : int { Outside = 0, Inside = 1, Driving = 2, Dashing = 3, Flaming = 4, ShipDead = 5 };

    void Init() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Steps mCameraPos towards (toX, toY) at rate (a rate within 0.004 of 0 takes the current
    // approach rate); "from" only gives the distance and the direction. Within 0.1 of the
    // target an axis snaps to it. y moves only while the camera is not pushed sideways or up.
    void StepPosition(float rate, float fromX, float fromY, float toX, float toY);
    // Widens or narrows the view from current towards target (a rate of 0 takes the current
    // approach rate), snapping within 0.1.
    void ZoomTo(float current, float target, float rate);
    // StepPosition from the camera object's world position.
    void MoveTo(float x, float y, float rate);

    // Whether a player at this world position stands in the ship's box (edges included).
    static bool InShipBox(const glm::vec3& player, float shipY);

    float ViewWidth() const;

    glm::vec2 mOutsideOffset{0.0f}, mInsideOffset{0.0f}, mDrivingOffset{0.0f}, mDashingOffset{0.0f},
        mFlamingOffset{0.0f};
    glm::vec2 mPlayerLimit{0.0f};
    float mPlayerLimitLeft = 0.0f;
    float mOutsideMultiplier = 0.0f, mInsideMultiplier = 0.0f, mDrivingMultiplier = 0.0f, mDashingMultiplier = 0.0f,
          mFlamingMultiplier = 0.0f, mNoShipMultiplier = 0.0f;
    glm::vec2 mSizeMultiplier{0.0f};
    // x: shift of the target per unit of push (stored); y: the approach rate of this frame.
    glm::vec2 mTransMultiplier{0.0f};
    float mReNormalMultiplier = 0.0f, mReDashMultiplier = 0.0f, mReFlamerMultiplier = 0.0f,
          mReNoShipMultiplier = 0.0f;
    float mNoShipTransMultiplier = 0.0f;
    // Follow the ship and its modes (true), or only the player horizontally (false).
    bool mShipActive = true;

    int mMode = Outside;
    glm::vec2 mCameraPos{0.0f};
    float mBaseWidth = 60.0f;
    glm::vec2 mModeTargets[5]{};
    float mPushRight = 0.0f, mPushUp = 0.0f, mPush = 0.0f, mPushLeft = 0.0f;
    bool mSettled = false;

private:
    // Sets the view width, keeping the view's aspect; widths near 0 are held at a minimum.
    void SetViewWidth(float width);
    bool FindPartners();
    void FreeFollow();
    void ShipFollow();
    void FollowOutside(const glm::vec3& player, const glm::vec3& playerScale, float shipY);

    Transform2D* mTransform = nullptr;
    GameObject* mPlayer = nullptr;
    Transform2D* mPlayerTransform = nullptr;
    StationInterface* mShip = nullptr;
    GameObject* mShipObject = nullptr;
    Transform2D* mShipTransform = nullptr;
    float mAspect = 9.0f / 16.0f;
    bool mPlayerMissingLogged = false;
    bool mShipMissingLogged = false;
};
