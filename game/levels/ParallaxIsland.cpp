/*
 * Moves layers by a share of the camera's motion, which Update measures as the difference from the
 * position stored on the previous frame. OnAwake must store the first position before Update runs.
 * Two editor functions move the same layers without a camera, one by time and ship speed and the
 * other by a given distance. Two switches are in play: plain mActive here is the follow switch,
 * which hides the component's flag of the same name, so that one is always written
 * Component::mActive.
 */
#include "game/levels/ParallaxIsland.h"

#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/levels/Parallax.h"

#include <vector>

DORVEL_REGISTER_COMPONENT(ParallaxIsland, Script)

namespace
{
    GameHooks::ReadScrollFieldsHook OtherScrollFields = nullptr;

    // Adds the island's fields on top of those from the hook found here, so it works whichever
    // scrolling script registers first. An island with its follow switch off is reported as if
    // there were none.
    const bool HooksSet = [] {
        GameHooks::ScrollParallaxIslands = &ScrollParallaxIslands;
        GameHooks::ShiftParallaxIslands = &ShiftParallaxIslands;
        // The other scrolling scripts' fields come from the hook as it stood before.
        OtherScrollFields = GameHooks::ReadScrollFields;
        GameHooks::ReadScrollFields = [](const GameObject& object) {
            GameHooks::ScrollFields fields = OtherScrollFields ? OtherScrollFields(object) : GameHooks::ScrollFields{};
            if (const ParallaxIsland* island = object.GetComponent<ParallaxIsland>(); island && island->mActive)
            {
                fields.hasActiveIsland = true;
                fields.islandLevelX = island->mParallaxlevelX;
            }
            return fields;
        };
        return true;
    }();

    // Collected afresh on each call, so no pointer to a deleted island is kept between previews.
    std::vector<ParallaxIsland*> Islands()
    {
        std::vector<ParallaxIsland*> islands;
        Manager::CollectComponents(islands);
        return islands;
    }
}

void ParallaxIsland::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void ParallaxIsland::OnAwake()
{
    GameObject* camera = Manager::FindObject("Camera");
    mCamera = camera ? camera->GetComponent<Transform2D>() : nullptr;
    if (!mCamera)
    {
        Log::Error("ParallaxIsland", "OnAwake", "no \"Camera\" with a Transform2D: the layer stands still");
        return;
    }
    // Without this first position the whole camera offset would count as motion: with the camera
    // at x 30 and a level of 0.5, the layer would jump by 15 on the first frame.
    mLastCameraX = mCamera->mLocalTransform.mPosition.x;
    mLastCameraY = mCamera->mLocalTransform.mPosition.y;
}

void ParallaxIsland::Update()
{
    if (!mCamera)
        return;
    const glm::vec3& camera = mCamera->mLocalTransform.mPosition;
    if (mActive)
    {
        // A camera move of 2 at level 0.25 carries the layer 0.5 the same way.
        mTransform->mLocalTransform.mPosition.x += (camera.x - mLastCameraX) * mParallaxlevelX;
        mTransform->mLocalTransform.mPosition.y += (camera.y - mLastCameraY) * mParallaxlevelY;
    }
    mLastCameraX = camera.x;
    mLastCameraY = camera.y;
}

void ParallaxIsland::OnEditor()
{
    GamePanel::Float(*this, "Parallax Speed X-axis", mParallaxlevelX, 1.0f);
    GamePanel::Float(*this, "Parallax Speed Y-axis", mParallaxlevelY, 1.0f);
    GamePanel::Check(*this, "Activated Parallax", mActive);
    GamePanel::Check(*this, "Active ", Component::mActive);
}

void ParallaxIsland::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["ParallaxIsland"];
    JsonWrite(mParallaxlevelX, member["mParallaxlevelX"]);
    JsonWrite(mParallaxlevelY, member["mParallaxlevelY"]);
    JsonWrite(mActive, member["mActive"]);
    // Mind the names: the key "mActivated" holds the component's flag and "mActive" the follow
    // switch. FromJson reads them the same way, so the two must change together.
    JsonWrite(Component::mActive, member["mActivated"]);
}

void ParallaxIsland::FromJson(const Json::Value& value)
{
    JsonRead(mParallaxlevelX, JsonMember(value, "mParallaxlevelX"));
    JsonRead(mParallaxlevelY, JsonMember(value, "mParallaxlevelY"));
    JsonRead(mActive, JsonMember(value, "mActive"));
    JsonRead(Component::mActive, JsonMember(value, "mActivated"));
}

// Goes by the component's flag and not the follow switch, so an island that scripts turn on later
// can still be previewed. A positive level moves it right at a positive speed, the opposite of a
// Parallax layer.
void ScrollParallaxIslands(float t)
{
    const float speed = PreviewShipSpeed();
    for (ParallaxIsland* island : Islands())
        if (island->Component::mActive)
            if (Transform2D* transform = island->mOwnerObj->GetComponent<Transform2D>())
                transform->mLocalTransform.mPosition.x += island->mParallaxlevelX * t * speed;
}

// Looks at neither switch, so islands that are off keep their place relative to the shifted world
// too.
void ShiftParallaxIslands(float dx)
{
    for (ParallaxIsland* island : Islands())
        if (Transform2D* transform = island->mOwnerObj->GetComponent<Transform2D>())
            transform->mLocalTransform.mPosition.x += island->mParallaxlevelX * dx;
}
