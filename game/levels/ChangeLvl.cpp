/*
 * Turns a lasting contact into one level change or one camera shot. OnCollisionPersisted drops the
 * contact once mFired is set or when SetsOff refuses the partner; otherwise it calls Fire, which
 * picks the outcome, gives control back and sets mFired. Initialize clears that flag, and Update
 * looks for the player's movement until it has it, for Fire to switch on.
 */
#include "game/levels/ChangeLvl.h"

#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "data/JsonHelpers.h"
#include "data/ResourceManager.h"
#include "game/GameEvents.h"
#include "game/levels/CinematicHold.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/PlayerMovement.h"
#include "platform/InputActions.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(ChangeLvl, Script)

namespace
{
    // The value GetLevelIndex answers for a name no level has.
    constexpr unsigned NoLevel = 99999;
}

void ChangeLvl::Initialize()
{
    mFired = false;
}

void ChangeLvl::Update()
{
    if (mPlayer)
        return;
    if (GameObject* player = Manager::FindObject("Player"))
        mPlayer = player->GetComponent<PlayerMovement>();
}

bool ChangeLvl::SetsOff(const GameObject* other)
{
    if (!other)
        return false;
    // Just the direct parent counts: a child of "Ship" sets the trigger off, a grandchild does
    // not.
    return other->mName == "Player" || (other->mParent && other->mParent->mName == "Ship");
}

void ChangeLvl::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    if (mFired || !SetsOff(CollisionPartner::Other(event)))
        return;
    Fire();
}

void ChangeLvl::Fire()
{
    if (!mChangesLevel)
    {
        CinematicHold::SendShot(0);
    }
    else if (GetLevelIndex(mLevel) == NoLevel)
        // A misnamed level must not strand the player: say so and play on.
        Log::Error("ChangeLvl", "OnCollisionPersisted", "no level \"" + mLevel + "\" in the level list: the level goes on");
    else
    {
        LoadingScreenMode = 1;
        GoToLevel(mLevel);
    }
    // Reached on all three outcomes, so even after a misnamed level the input is released, and
    // mFired keeps the error from repeating while the contact lasts.
    InputBlocked = false;
    if (mPlayer)
        mPlayer->mActive = true;
    mFired = true;
}

void ChangeLvl::OnEditor()
{
    ImGui::Checkbox("Active", &mChangesLevel);
    // ImGui wants EndCombo only after a BeginCombo that returned true, hence the early return.
    if (!ImGui::BeginCombo("Change Level", mLevel.c_str()))
        return;
    for (const FilePath& path : ResourceManager::Instance()->mLvlObjectsPaths)
    {
        const std::string& name = path.mName;
        if (IsCurrentLevel(name))
            continue;
        if (ImGui::Selectable(name.c_str(), name == mLevel) && name != mLevel)
        {
            // The edit is recorded before mLevel changes, while the component still holds the old
            // name.
            EditorHooks::RecordComponentEdit(*this);
            mLevel = name;
        }
    }
    ImGui::EndCombo();
}

void ChangeLvl::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["ChangeLvl"];
    JsonWrite(mLevel, member["mLevel"]);
    JsonWrite(mChangesLevel, member["mActive"]);
}

void ChangeLvl::FromJson(const Json::Value& value)
{
    JsonRead(mLevel, JsonMember(value, "mLevel"));
    JsonRead(mChangesLevel, JsonMember(value, "mActive"));
}
