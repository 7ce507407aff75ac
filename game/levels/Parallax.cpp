/*
 * Slides background layers against the ship's travel, in play through each layer's Update and in
 * the editor through ScrollParallax. Play takes the distance from the ship's own step, while the
 * preview works it out from a speed and a time. The file connects itself to the editor during
 * static initialisation, by filling in GameHooks.
 */
#include "game/levels/Parallax.h"

#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/ship/StationInterface.h"

#include <vector>

DORVEL_REGISTER_COMPONENT(Parallax, Script)

namespace
{
    GameHooks::ReadScrollFieldsHook OtherScrollFields = nullptr;

    // Each scrolling script keeps the hook it found, calls it first and then adds its own fields,
    // so the scripts can register in any order without losing one another's answers.
    const bool HooksSet = [] {
        GameHooks::ScrollParallax = &ScrollParallax;
        // The other scrolling scripts' fields come from the hook as it stood before.
        OtherScrollFields = GameHooks::ReadScrollFields;
        GameHooks::ReadScrollFields = [](const GameObject& object) {
            GameHooks::ScrollFields fields = OtherScrollFields ? OtherScrollFields(object) : GameHooks::ScrollFields{};
            if (const Parallax* parallax = object.GetComponent<Parallax>())
            {
                fields.hasParallax = true;
                fields.parallaxLevelX = parallax->mParallaxlevelX;
            }
            return fields;
        };
        return true;
    }();
}

void Parallax::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void Parallax::Update()
{
    // The search is made once, on the first Update, so a missing ship is logged a single time and
    // not every frame.
    if (!mShipSearched)
    {
        mShipSearched = true;
        GameObject* player = Manager::FindObject("Player");
        mShip = player ? player->GetComponent<StationInterface>() : nullptr;
        if (!mShip)
            Log::Error("Parallax", "Update", "no \"Player\" with a StationInterface: the layer stands still");
    }
    // mShipStep is used as a distance, with no DeltaTime: a step of 0.2 at level 0.5 moves the
    // layer 0.1 to the left.
    if (mActive && mShip)
        mTransform->mLocalTransform.mPosition.x -= mShip->mShipStep * mParallaxlevelX;
}

void Parallax::OnEditor()
{
    GamePanel::Float(*this, "Parallax Speed X-axis", mParallaxlevelX, 1.0f);
    GamePanel::Float(*this, "Parallax Speed Y-axis", mParallaxlevelY, 1.0f);
    GamePanel::Check(*this, "Active ", mActive);
}

void Parallax::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["Parallax"];
    JsonWrite(mParallaxlevelX, member["mParallaxlevelX"]);
    JsonWrite(mParallaxlevelY, member["mParallaxlevelY"]);
    JsonWrite(mActive, member["mActive"]);
}

void Parallax::FromJson(const Json::Value& value)
{
    JsonRead(mParallaxlevelX, JsonMember(value, "mParallaxlevelX"));
    JsonRead(mParallaxlevelY, JsonMember(value, "mParallaxlevelY"));
    JsonRead(mActive, JsonMember(value, "mActive"));
}

float PreviewShipSpeed()
{
    if (GameObject* player = Manager::FindObject("Player"))
        if (const StationInterface* ship = player->GetComponent<StationInterface>())
            if (ship->mShipSpeed < -0.004f || ship->mShipSpeed > 0.004f)
                return ship->mShipSpeed;
    return 1.0f;
}

void ScrollParallax(float t)
{
    std::vector<Parallax*> layers;
    Manager::CollectComponents(layers);
    const float speed = PreviewShipSpeed();
    for (Parallax* layer : layers)
        if (Transform2D* transform = layer->mOwnerObj->GetComponent<Transform2D>())
            transform->mLocalTransform.mPosition.x -= layer->mParallaxlevelX * t * speed;
    LevelTime += t;
    // The cast makes the product a double before it is added to the running distance.
    ShipDistance += static_cast<double>(speed) * t;
}
