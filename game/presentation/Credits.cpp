/*
 * Moves a tree of credits upwards at a steady speed and sends CreditsEnded once its y reaches
 * mFinishY. OnAwake remembers the starting height and takes the two hints out of the tree. Each
 * CreditsActivation puts the roll back to that height, then shows and starts it or hides and stops
 * it. Update also picks which hint is visible, depending on the input device in use.
 */
#include "game/presentation/Credits.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "data/Settings.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"
#include "platform/InputActions.h"

DORVEL_REGISTER_COMPONENT(Credits, Script)

void SetCreditsVisible(GameObject* object, bool on)
{
    // The recursion covers the whole tree below the object; one without a sprite or text is passed
    // over, but its children are still handled.
    for (GameObject* child : object->mChildList)
        SetCreditsVisible(child, on);
    if (SpriteComponent* sprite = object->GetComponent<SpriteComponent>())
    {
        sprite->mVisible = on;
        sprite->SetRenderLayer("HUD");
    }
    if (TextComponent* text = object->GetComponent<TextComponent>())
    {
        text->mVisible = on;
        text->SetRenderLayer("HUD");
    }
}

Credits::Credits()
{
    GameEvents::Listen(this, &Credits::OnCreditsActivation);
}

Credits::~Credits()
{
    GameEvents::Unlisten<CreditsActivation>(this);
}

void Credits::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mActive = false;
}

TextComponent* Credits::TakeOutHint(const char* name)
{
    // Has to run while the hint is still a child of the roll, so it is called once from OnAwake
    // and the returned pointer is kept. The result is null when the child or its text is missing,
    // and Update checks for that.
    GameObject* hint = mOwnerObj->FindChild(name);
    TextComponent* text = hint ? hint->GetComponent<TextComponent>() : nullptr;
    if (!text)
    {
        Log::Error("Credits", "OnAwake", "\"" + mOwnerObj->mName + "\" has no \"" + name + "\" with a text: no hint");
        return nullptr;
    }
    // The roll's parent keeps the hint where it is (its world place stays), out of the roll.
    if (mOwnerObj->mParent)
        mOwnerObj->mParent->AttachChild(hint);
    return text;
}

void Credits::OnAwake()
{
    // Taken before the first Update moves the roll, since each activation returns to this height.
    mStartY = mTransform->mLocalTransform.mPosition.y;
    mGoFasterKey = TakeOutHint("GoFasterKey");
    mGoFasterCon = TakeOutHint("GoFasterCon");
}

void Credits::OnCreditsActivation(const CreditsActivation* event)
{
    // The height is reset when hiding as well as when showing, so a roll stopped half-way starts
    // again from the bottom.
    mTransform->mLocalTransform.mPosition.y = mStartY;
    SetCreditsVisible(mOwnerObj, event->on);
    mActive = event->on;
}

void Credits::Update()
{
    float& y = mTransform->mLocalTransform.mPosition.y;
    // With mVelocity 2 the roll climbs 2 units per second, or 12 while up is held. Scaling by
    // DeltaTime keeps this independent of the frame rate.
    y += (MenuUpHeld() ? mVelocity * FasterFactor : mVelocity) * DeltaTime;
    if (y >= mFinishY)
    {
        // Switched off before the event goes out, and not touched after it in this method.
        mActive = false;
        GameEvents::Send(CreditsEnded{});
    }
    const bool controller = Settings::Instance()->ControllerInUse;
    if (mGoFasterKey)
        mGoFasterKey->mVisible = !controller;
    if (mGoFasterCon)
        mGoFasterCon->mVisible = controller;
}

void Credits::OnEditor()
{
    GamePanel::Float(*this, "mFinishY", mFinishY);
    GamePanel::Float(*this, "mVelocity", mVelocity);
}

void Credits::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["Credits"];
    JsonWrite(mVelocity, member["mVelocity"]);
    JsonWrite(mFinishY, member["mFinishY"]);
}

void Credits::FromJson(const Json::Value& value)
{
    JsonRead(mVelocity, JsonMember(value, "mVelocity"));
    JsonRead(mFinishY, JsonMember(value, "mFinishY"));
}
