#pragma once
// Lookups the hub's menu behaviours share. The pause menu, which every level hangs below
// its camera, carries objects of the same names as the hub's menu ("ButtonManager" first of
// all), so the hub's scripts search the world with the pause tree left out.
#include <json/json.h>

#include <string>

class Button;
class ButtonManager;
class Component;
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
    // The object's component whose class has that name, or null. For partners whose
    // classes the menu does not depend on.
    Component* ComponentNamed(GameObject* object, const std::string& className);
    // Writes one stored key of a component through its own JSON form (read, change, read
    // back), so the menu can set a partner's stored field without knowing its class.
    // The Pause of the object "Pause", or null.
    Pause* FindPause();
    // An option indicator outside the hub's menu shows only while the pause menu's options
    // window is up: hidden when the game runs, or when paused with the options window away.
    // Without a Pause a paused game leaves the sprite as it is.
    void HideOutsideOptions(SpriteComponent& sprite, const Pause* pause);
    void SetStoredKey(Component& component, const char* key, const Json::Value& value);
}
