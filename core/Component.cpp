#include "core/Component.h"

TypeRecord Component::GetType() const
{
    return StaticTypeRecord();
}

Component::~Component() = default;

void Component::Init()
{
}

void Component::Update()
{
}

void Component::OnEditor()
{
}

void Component::ToJson(Json::Value& componentMap) const
{
    // A class without fields of its own is still written, or a save would drop it.
    Json::Value& value = componentMap[GetTypeRecord()->GetPlainName()];
    if (value.isNull())
        value = Json::Value(Json::objectValue);
}

void Component::FromJson(const Json::Value&)
{
}

const TypeRecord* Component::GetTypeRecord() const
{
    return &StaticTypeRecord();
}

const TypeRecord& Component::StaticTypeRecord()
{
    static const TypeRecord record("class Component", nullptr);
    return record;
}
