/*
 * Gives the ship one effect when its hull touches the pick-up, then removes the pick-up. mType
 * drives the rest: it indexes the name and colour tables, picks the effect in ApplyEffect and is
 * stored in the level file as a name, not a number. A touch has to pass the checks in
 * OnCollisionStarted before ApplyEffect reaches the cannon or the ship through LevelLinks.
 */
#include "game/levels/PowerUps.h"

#include "core/EditorHooks.h"
#include "core/GameObject.h"
#include "data/JsonHelpers.h"
#include "game/levels/LevelLinks.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/StationCannonUp.h"
#include "game/ship/StationInterface.h"
#include "graphics/Color.h"
#include "graphics/SpineAnimation.h"
#include "physics/RigidBody.h"

#include <imgui.h>

DORVEL_REGISTER_STRUCT_COMPONENT(PowerUps, Script)

const char* const PowerUps::PowerUpTypeNames[PowerUps::TypeCount] = {"AutoReload", "FixStation"};

namespace
{
    // Indexed by mType, so the order must follow the Type enum.
    const Color PickupColours[PowerUps::TypeCount] = {Color(0.5f, 0.2f, 1.0f, 1.0f), Color(1.0f, 0.6f, 1.0f, 1.0f)};

    bool IsHull(const EventSystem::CollisionEvent* event)
    {
        for (const char* name : {"Collider1", "Collider2", "Collider3", "Collider4", "Collider5"})
            if (CollisionPartner::Named(event, name))
                return true;
        return false;
    }
}

void PowerUps::Initialize()
{
    mBody = mOwnerObj->GetOrAddComponent<RigidBody>();
    if (mBody)
        mBody->mIsStatic = true;
    Recolour();
}

void PowerUps::Recolour()
{
    if (SpineAnimation* look = mOwnerObj->GetOrAddComponent<SpineAnimation>())
        look->mColor = PickupColours[mType];
}

void PowerUps::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    // The hull answers to five collider names, so several touches can be reported close together.
    // The first one clears mAlive, and the rest stop here instead of giving the effect again.
    if (!IsHull(event) || !mBody || !mBody->mActive || !mOwnerObj->mAlive)
        return;
    ApplyEffect();
    mOwnerObj->mAlive = false;
}

void PowerUps::ApplyEffect()
{
    if (mType == AutoReload)
    {
        if (StationCannonUp* cannon = LevelLinks::Get<StationCannonUp>("SCannonUp", "PowerUps"))
            cannon->RefillAmmo();
    }
    else if (StationInterface* ship = LevelLinks::Get<StationInterface>("Player", "PowerUps"))
        ship->RepairRandomStation();
}

void PowerUps::OnEditor()
{
    if (!ImGui::BeginCombo("Power up", PowerUpTypeNames[mType]))
        return;
    for (int32_t type = 0; type < TypeCount; ++type)
    {
        if (ImGui::Selectable(PowerUpTypeNames[type], type == mType) && type != mType)
        {
            // The edit is recorded while mType still holds the old kind.
            EditorHooks::RecordComponentEdit(*this);
            mType = type;
            Recolour();
        }
    }
    ImGui::EndCombo();
}

void PowerUps::ToJson(Json::Value& componentMap) const { componentMap["PowerUps"]["mType"] = PowerUpTypeNames[mType]; }

void PowerUps::FromJson(const Json::Value& value)
{
    std::string name;
    JsonRead(name, JsonMember(value, "mType"));
    // A name that matches no kind leaves mType as it was, which is AutoReload on a new component.
    for (int32_t type = 0; type < TypeCount; ++type)
        if (name == PowerUpTypeNames[type])
            mType = type;
}
