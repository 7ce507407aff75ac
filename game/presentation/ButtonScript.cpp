/*
 * Wakes the menu behaviours of an object tree and joins each one to the Button on its object.
 * InitButtons walks the tree with a stack, and OnAwake does the joining before it calls
 * OnRegister.
 */
#include "game/presentation/ButtonScript.h"

#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "game/presentation/Button.h"

#include <algorithm>
#include <vector>

void ButtonScript::OnAwake()
{
    mOwnerButton = mOwnerObj->GetComponent<Button>();
    if (!mOwnerButton)
    {
        mOwnerButton = new Button();
        mOwnerObj->AttachComponent(mOwnerButton);
    }
    std::vector<ButtonScript*>& listeners = mOwnerButton->mListeners;
    // A Button is itself a ButtonScript and must not listen to itself. The search keeps a second
    // OnAwake from adding the same listener twice.
    if (mOwnerButton != this && std::find(listeners.begin(), listeners.end(), this) == listeners.end())
        listeners.push_back(this);
    OnRegister();
}

void InitButtons(GameObject* root)
{
    std::vector<GameObject*> stack{root};
    while (!stack.empty())
    {
        GameObject* object = stack.back();
        stack.pop_back();
        // Gathered before waking, because OnAwake may attach a Button to the object while its
        // components are being walked.
        std::vector<ButtonScript*> behaviours;
        object->ForEachComponent([&behaviours](Component& component) {
            if (auto* behaviour = dynamic_cast<ButtonScript*>(&component))
                behaviours.push_back(behaviour);
        });
        for (ButtonScript* behaviour : behaviours)
            behaviour->OnAwake();
        for (GameObject* child : object->mChildList)
            stack.push_back(child);
    }
}

namespace
{
    // Initialising this constant installs the hook during static initialisation, with no call
    // needed from elsewhere.
    const bool HookSet = [] {
        GameHooks::InitButtons = &InitButtons;
        return true;
    }();
}
