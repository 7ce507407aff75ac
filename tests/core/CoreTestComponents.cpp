/*
 * Implements the small components that the core tests build, save and wake, together with a
 * journal of the calls they receive. Each ToJson writes under its own class name into the map it
 * is given, and the macros at the end register the types.
 */
#include "CoreTestComponents.h"

namespace coretest
{
    std::vector<std::string>& Journal()
    {
        // Created on first use and shared by all callers, so entries stay until someone clears
        // them.
        static std::vector<std::string> journal;
        return journal;
    }

    void Note(const Component& component, const std::string& call)
    {
        const std::string owner = component.mOwnerObj != nullptr ? component.mOwnerObj->mName : "?";
        // A Lever on "Door" gives "Door:Lever:OnAwake"; without an owner the first part is "?".
        Journal().push_back(owner + ":" + component.GetTypeRecord()->GetPlainName() + ":" + call);
    }

    void Bomb::ToJson(Json::Value& componentMap) const
    {
        componentMap["Bomb"]["mValue"] = mValue;
    }

    void Bomb::FromJson(const Json::Value& value)
    {
        // isObject comes first because indexing another kind of value by key is an error in
        // JsonCpp. A missing or non-integer mValue gives 0.
        mValue = value.isObject() && value["mValue"].isInt() ? value["mValue"].asInt() : 0;
    }

    void ParallaxIsland::ToJson(Json::Value& componentMap) const
    {
        componentMap["ParallaxIsland"] = Json::Value(Json::objectValue);
    }

    void Shadow::ToJson(Json::Value& componentMap) const
    {
        componentMap["Shadow"] = Json::Value(Json::objectValue);
    }

    void Lever::OnAwake()
    {
        Note(*this, "OnAwake");
        // Adds to the owner's child list in the middle of waking, and needs an owner, unlike Note.
        mOwnerObj->AddChild("LeverChild");
    }

    void Lever::ToJson(Json::Value& componentMap) const
    {
        componentMap["Lever"] = Json::Value(Json::objectValue);
    }

    void LineCollider::ToJson(Json::Value& componentMap) const
    {
        componentMap["LineCollider"] = Json::Value(Json::objectValue);
    }

    DORVEL_REGISTER_COMPONENT(Bomb, Component)
    DORVEL_REGISTER_COMPONENT(ParallaxIsland, Component)
    DORVEL_REGISTER_COMPONENT(Shadow, Script)
    DORVEL_REGISTER_COMPONENT(Lever, Script)
    DORVEL_REGISTER_STRUCT_COMPONENT(PowerUps, Component)
    DORVEL_ABSTRACT_COMPONENT(ColliderComponent, Component)
    DORVEL_REGISTER_COMPONENT(LineCollider, ColliderComponent)
    DORVEL_REGISTER_COMPONENT(ZetaProbe, Component)
    DORVEL_REGISTER_COMPONENT(AlphaProbe, Component)
}
