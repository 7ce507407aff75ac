#pragma once
// A selectable menu entry. Four states show the selection: Idle, Hovered (the menu's
// current entry), Clicked (accept is held; the behaviours act when it is released) and
// Cooldown (a short refusal when there is no neighbour that way). Colour and scale
// feedback are optional; a button may also request a level when its click ends. The
// ButtonManager moves mHovered between buttons along their four neighbour links.
#include "game/presentation/ButtonScript.h"
#include "core/State.h"
#include "core/StateMachine.h"
#include "graphics/Color.h"

#include <string>
#include <vector>

class SpriteComponent;
class Transform2D;

struct ButtonLink
{
    std::string mName;
    Button* mButton = nullptr;
};

class Button : public ButtonScript
{
    DORVEL_COMPONENT(Button)

    enum Direction : int { Up = 0, Down = 1, Right = 2, Left = 3 };

    Button();

    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnAwake() override;

    void OnIdleEnter() override;
    void OnIdleUpdate() override;
    void OnIdleExit() override;
    void OnHoveredEnter() override;
    void OnHoveredUpdate() override;
    void OnHoveredExit() override;
    void OnClickedEnter() override;
    void OnClickedUpdate() override;
    void OnClickedExit() override;
    void OnCooldownEnter() override;
    void OnCooldownUpdate() override;
    void OnCooldownExit() override;

    // Whether the button's machine runs this frame: in the pause menu while paused, in
    // the hub's menu while the menu is on.
    bool Runs() const;

    ButtonLink mButtonManagers[4];
    bool mHovered = false;
    bool mActive = false;
    State mIdle;
    State mHoveredState;
    State mClicked;
    State mCooldown;
    StateMachine mMachine;
    std::vector<ButtonScript*> mListeners;
    Transform2D* mTransform = nullptr;
    SpriteComponent* mSprite = nullptr;
    // The hub's camera director is on "Camera": this button belongs to the hub's menu.
    bool mMenuCamera = false;
    // Below the object "Pause": a pause-menu button, which runs only while paused.
    bool mInPauseMenu = false;
    bool mChangeLevel = false;
    int32_t mNextLevel = 0;
    Color mButtonColors[3];
    float mButtonScale[2] = {0.0f, 0.0f};
    bool mColorChange = false;
    bool mScaleChange = false;
    float mCooldownTime = 0.1f;

private:
    template <class F>
    void Tell(F callback)
    {
        for (ButtonScript* listener : mListeners)
            (listener->*callback)();
    }
    void ShowColor(int from, int to);
    void Rescale(float factor);
    void RequestLevel();
    void LevelCombo();
    void LinkNeighbour(ButtonLink& link);
};
