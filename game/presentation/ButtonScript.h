#pragma once
// A menu behaviour: what a selectable object does when its Button is hovered, clicked or
// refused. The Button on the same object runs the selection state machine and forwards
// each of its state callbacks to every behaviour that joined it, so a behaviour only
// overrides the moments it cares about. Behaviours are components, not scripts: they are
// woken by InitButtons, not by the level start.
#include "core/Component.h"

class Button;
class GameObject;

class ButtonScript : public Component
{
public:
    /// Joins the object's Button (made when missing), then OnRegister.
    virtual void OnAwake();
    virtual void OnIdleEnter() {}
    virtual void OnIdleUpdate() {}
    virtual void OnIdleExit() {}
    virtual void OnHoveredEnter() {}
    virtual void OnHoveredUpdate() {}
    virtual void OnHoveredExit() {}
    virtual void OnClickedEnter() {}
    virtual void OnClickedUpdate() {}
    virtual void OnClickedExit() {}
    virtual void OnCooldownEnter() {}
    virtual void OnCooldownUpdate() {}
    virtual void OnCooldownExit() {}
    /// The end of OnAwake, for behaviours that look up their partners.
    virtual void OnRegister() {}

    Button* mOwnerButton = nullptr;
};

// Wakes every ButtonScript of the tree: the object's own in component order, then its
// children's trees, the last child first.
void InitButtons(GameObject* root);
