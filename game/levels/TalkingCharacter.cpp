/*
 * OnAwake resolves the dialogue box and the NPC once, and Update does nothing if either is absent.
 * From there mTalked splits the talk into two steps: it is set when the NPC starts talking, and
 * only after that does a hidden box lead to GoToLevel.
 */
#include "game/levels/TalkingCharacter.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/ResourceManager.h"
#include "game/levels/NPC.h"
#include "graphics/SpriteComponent.h"

DORVEL_ABSTRACT_COMPONENT(TalkingCharacter, Script)

void TalkingCharacter::Activate(GameObject* character)
{
    if (NPC* npc = character ? character->GetComponent<NPC>() : nullptr)
        npc->mActivated = true;
}

void TalkingCharacter::Deactivate(GameObject* character)
{
    if (!character)
        return;
    // Scripts derive from TalkingCharacter, so the search is by base type and finds whichever one
    // the object carries.
    if (TalkingCharacter* talker = character->GetDerivedComponent<TalkingCharacter>())
        talker->mActive = false;
}

void TalkingCharacter::OnAwake()
{
    mInItsLevel = IsCurrentLevel(mNames.level);
    if (!mInItsLevel)
        return;
    GameObject* box = Manager::FindObject("DialogueBox");
    mDialogueBox = box ? box->GetComponent<SpriteComponent>() : nullptr;
    mCharacter = mOwnerObj->GetComponent<NPC>();
    if (!mDialogueBox || !mCharacter)
        Log::Error(GetType().GetPlainName(), "OnAwake", "no \"DialogueBox\" sprite or no NPC beside it: its talk leads nowhere");
}

void TalkingCharacter::Update()
{
    if (!mInItsLevel || !mDialogueBox || !mCharacter)
        return;
    // The latch lets this block run once; without it the camera target would climb by the event's
    // height on every frame of the talk.
    if (mCharacter->IsTalking() && !mTalked)
    {
        mTalked = true;
        // The talk is framed at the height the building event stands at.
        GameObject* event = Manager::FindObject(mNames.eventName);
        if (const Transform2D* place = event ? event->GetComponent<Transform2D>() : nullptr)
            mCharacter->mGlideTarget.mPosition.y += place->mLocalTransform.mPosition.y;
    }
    if (mTalked && !mDialogueBox->mVisible)
        GoToLevel(mNames.nextLevel);
}
