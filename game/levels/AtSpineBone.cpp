/*
 * Copies a bone's world values into the object's local transform on every Update. OnAwake resolves
 * the two names to a bone once and Update works from that pointer alone, so the names must be
 * loaded before OnAwake. If either lookup fails, the error is logged and the object keeps its
 * place.
 */
#include "game/levels/AtSpineBone.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "graphics/SpineAnimation.h"
#include "graphics/spine/Bone.h"

#include <imgui.h>

#include <cmath>

DORVEL_REGISTER_COMPONENT(AtSpineBone, Script)

namespace
{
    // A text field of 30 characters that writes the string only when the text differs.
    void NameField(const char* label, std::string& value)
    {
        char text[30] = {};
        // The copy adds no terminator; the zeroed buffer and the limit of 29 characters leave one
        // at the end.
        value.copy(text, sizeof(text) - 1);
        if (ImGui::InputText(label, text, sizeof(text)) && value != text)
            value = text;
    }
}

void AtSpineBone::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void AtSpineBone::OnAwake()
{
    // Cleared first, so that a failed lookup on a repeated awakening cannot leave an old bone in
    // use.
    mBone = nullptr;
    GameObject* holder = Manager::FindObject(mSpineObjName);
    mSpine = holder ? holder->GetComponent<SpineAnimation>() : nullptr;
    if (!mSpine)
    {
        Log::Error("AtSpineBone", "OnAwake", "no skeleton on \"" + mSpineObjName + "\": \"" + mOwnerObj->mName + "\" stays put");
        return;
    }
    mBone = mSpine->FindBone(mBoneName);
    if (!mBone)
        Log::Error("AtSpineBone", "OnAwake", "no bone \"" + mBoneName + "\" in \"" + mSpineObjName + "\": \"" + mOwnerObj->mName + "\" stays put");
}

void AtSpineBone::Update()
{
    if (!mBone)
        return;
    TransformData& local = mTransform->mLocalTransform;
    // Bone coordinates become local ones, relative to the object's parent. A worldX of 200 with a
    // factor of 0.01 gives x 2; the default factor of 0 pins that axis to 0.
    if (mLockPos)
        local.mPosition = {mBone->worldX * mPosCorrX, mBone->worldY * mPosCorrY, 0.0f};
    // The direction of the bone's y axis, measured as the bone's own angle.
    if (mLockRot)
        local.mOrientation = std::atan2(mBone->d, mBone->b);
    // Each scale is the length of one axis column of the bone's matrix, so rotation does not alter
    // it: a = 3 and c = 4 give 5. Lengths carry no sign, so mirroring is not passed on.
    if (mLockScal)
        local.mScale = {std::sqrt(mBone->a * mBone->a + mBone->c * mBone->c),
                        std::sqrt(mBone->b * mBone->b + mBone->d * mBone->d), 1.0f};
}

void AtSpineBone::OnEditor()
{
    // A changed name takes effect at the next OnAwake; until then Update keeps following the bone
    // already found.
    NameField("spine object name", mSpineObjName);
    NameField("bone name", mBoneName);
    ImGui::Checkbox("follow pos", &mLockPos);
    ImGui::Checkbox("follow angle", &mLockRot);
    ImGui::Checkbox("follow scale", &mLockScal);
    // The two zero steps leave out the plus and minus buttons.
    ImGui::InputFloat("posX correction multiplier", &mPosCorrX, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("posY correction multiplier", &mPosCorrY, 0.0f, 0.0f, "%.3f");
}

void AtSpineBone::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["AtSpineBone"];
    JsonWrite(mSpineObjName, member["mSpineObjName"]);
    JsonWrite(mBoneName, member["mBoneName"]);
    JsonWrite(mLockPos, member["mLockPos"]);
    JsonWrite(mLockRot, member["mLockRot"]);
    JsonWrite(mLockScal, member["mLockScal"]);
    JsonWrite(mPosCorrX, member["mPosCorrX"]);
    JsonWrite(mPosCorrY, member["mPosCorrY"]);
}

void AtSpineBone::FromJson(const Json::Value& value)
{
    JsonRead(mSpineObjName, JsonMember(value, "mSpineObjName"));
    JsonRead(mBoneName, JsonMember(value, "mBoneName"));
    JsonRead(mLockPos, JsonMember(value, "mLockPos"));
    JsonRead(mLockRot, JsonMember(value, "mLockRot"));
    JsonRead(mLockScal, JsonMember(value, "mLockScal"));
    JsonRead(mPosCorrX, JsonMember(value, "mPosCorrX"));
    JsonRead(mPosCorrY, JsonMember(value, "mPosCorrY"));
}
