/*
 * Drives the ghost flag of the platform's box from where the player is. Update sets it as she
 * nears the underside and clears it once she is above the top or outside the platform's width.
 * Holding down while touching the platform sets it as well, so she can drop, and the end of a
 * contact clears it.
 */
#include "game/ship/PlatformLogic.h"

#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/PlayerMovement.h"
#include "physics/BoxCollider.h"
#include "physics/ContactManifold.h"
#include "physics/OBBCollider.h"
#include "physics/ShapeTests.h"
#include "platform/InputActions.h"

#include <cmath>

DORVEL_REGISTER_COMPONENT(PlatformLogic, Script)

namespace
{
    // How far above her box the probe looks for the platform, and the margin above its top
    // at which it carries her.
    constexpr float Probe = 1.0f;
    constexpr float TopMargin = 0.1f;
}

void PlatformLogic::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mBox = mOwnerObj->GetOrAddComponent<OBBCollider>();
}

void PlatformLogic::OnAwake()
{
    mPlayer = Manager::FindObject("Player");
    mPlayerBox = mPlayer ? mPlayer->GetComponent<BoxCollider>() : nullptr;
    mPlayerMovement = mPlayer ? mPlayer->GetComponent<PlayerMovement>() : nullptr;
}

// Holds while the centres are horizontally closer than the platform's width minus the player's:
// widths of 10 and 1 allow a distance just under 9. Both boxes must exist, which Update checks
// first.
bool PlatformLogic::PlayerWithin() const
{
    const glm::vec3 centre = mPlayerBox->GetWorldCenter();
    const float width = mPlayerBox->GetWorldSize().x;
    const glm::vec3 platform = mBox->GetWorldCenter();
    const float platformWidth = mBox->GetWorldSize().x;
    return centre.x - width > platform.x - platformWidth && centre.x + width < platform.x + platformWidth;
}

void PlatformLogic::Update()
{
    if (!mPlayerBox || !mBox || !mTransform)
        return;
    const glm::vec3 centre = mPlayerBox->GetWorldCenter();
    const glm::vec3 size = mPlayerBox->GetWorldSize();
    const glm::vec3 platform = mBox->GetWorldCenter();
    const glm::vec3 platformSize = mBox->GetWorldSize();
    const float rotation = mTransform->mWorldTransform.mOrientation;
    ContactManifold contact;
    // Her box is tested one unit higher than it is, so the platform is noticed before she reaches
    // it; the contact point is needed for the slope below.
    const bool near = OrientedBoxTest(centre + glm::vec3(0.0f, Probe, 0.0f), glm::vec2(size), 0.0f, platform,
                                      glm::vec2(platformSize), mBox->GetAngle(), &contact);
    const float bottom = centre.y - 0.5f * size.y;
    const bool within = PlayerWithin();
    if (near)
    {
        // The underside is taken at the contact's x, following the platform's slope. A level
        // platform at height 5 that is 1 thick gives 4.5.
        const float underside =
            platform.y + (contact.point.x - platform.x) * std::tan(rotation) - 0.5f * platformSize.y * std::cos(rotation);
        // With her feet already above the underside the flag stays as it is, so a passage or a
        // drop under way is not cut short.
        if (bottom > underside)
            return;
        // The flag goes on before her head arrives: for an underside at 4.5, as soon as her head
        // is above 3.5.
        if (centre.y + 0.5f * size.y > underside - Probe)
            mBox->mGhost = true;
    }
    else if (within)
    {
        const TransformData& world = mTransform->mWorldTransform;
        // The sine term adds the rise of a tilted platform's end. A level one at height 5 with a
        // vertical scale of 1 gives 5 + 0.1 + 0.5 = 5.6, which her feet must pass.
        const float top = world.mPosition.y + TopMargin + 0.5f * world.mScale.x * std::sin(rotation) +
                          0.5f * world.mScale.y * std::cos(rotation);
        if (bottom > top)
            mBox->mGhost = false;
    }
    if (!within)
        mBox->mGhost = false;
}

void PlatformLogic::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    if (!CollisionPartner::Named(event, "Player") || !MoveDown() || !mBox)
        return;
    mBox->mGhost = true;
    if (mPlayerMovement)
    {
        // Dropping through also starts the player's invincibility timer and restarts her blink
        // count; without a PlayerMovement only the drop happens.
        mPlayerMovement->mInvincibleTimer = mDropInvincibleTime;
        mPlayerMovement->mBlinkCount = 0;
    }
}

void PlatformLogic::OnCollisionEnded(const EventSystem::CollisionEvent* event)
{
    (void)event;
    if (mBox)
        mBox->mGhost = false;
}

void PlatformLogic::ToJson(Json::Value& componentMap) const
{
    componentMap["PlatformLogic"] = Json::objectValue;
}
