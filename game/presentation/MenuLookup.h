#pragma once
// Lookups the hub's menu behaviours share. The pause menu, which every level hangs below
// its camera, carries objects of the same names as the hub's menu ("ButtonManager" first of
// all), so the hub's scripts search the world with the pause tree left out.
#include <string>

class Button;
class ButtonManager;
class GameObject;
class Pause;
class SpriteComponent;

namespace MenuLookup
{
    // The first object of that name outside the pause tree (depth first), or null.
    GameObject* HubObject(const std::string& name);
    // The hub menu's selection manager (the object "ButtonManager" outside the pause tree).
    ButtonManager* HubManager();
    // The Button of the named object outside the pause tree, or null.
    Button* HubButton(const std::string& name);
    // The Pause of the object "Pause", or null.
    Pause* FindPause();
    // An option indicator outside the hub's menu shows only while the pause menu's options
    // window is up: hidden when the game runs, or when paused with the options window away.
    // Without a Pause a paused game leaves the sprite as it is.
    void HideOutsideOptions(SpriteComponent& sprite, const Pause* pause);
}
