#pragma once
// Base of everything attached to a GameObject. An object holds at most one component per
// class, keyed by the address of the class's TypeRecord; the records' fixed order (see
// TypeRecord.h) is the order in which an object's components update, initialise, wake,
// are written and are deleted.
//
// Declaring a component class. Put DORVEL_COMPONENT in the class body (it declares the
// record and the two record operations, and leaves the access at public), and register the
// class from its own .cpp with its direct base class. Registration puts it into the
// builder table under its plain class name, which is also the key its data is stored
// under in "mComponentMap":
//
//     // Grunt.h
//     class Grunt : public Script
//     {
//         DORVEL_COMPONENT(Grunt)
//         void Initialize() override;
//         float mSpeed = 0.0f;      // give every member a default: builders value-initialise
//     };
//
//     // Grunt.cpp
//     DORVEL_REGISTER_COMPONENT(Grunt, Script)
//
// The record's parent is the base class's record; Script shares Component's, so scripts
// get Component as parent as they should. Other forms:
//   DORVEL_REGISTER_STRUCT_COMPONENT(PowerUps, Script)  a class declared with "struct"
//   DORVEL_ABSTRACT_COMPONENT(Station, Script)          an abstract base with a record of its
//                                                       own and no builder (ColliderComponent)
// A class appears in the builder table only once its real code exists; register nothing
// as a placeholder. Names outside the fixed record order (test-only classes) sort after all
// listed classes, among themselves by name; RegisterBuilders names them at start-up.
#include "core/BlockPool.h"
#include "core/TypeRecord.h"
#include "data/Factory.h"

#include <json/json.h>

class GameObject;

class Component
{
public:
    Component() = default;

    DORVEL_POOLED_ALLOCATION

    // A copy of the class's TypeRecord.
    virtual TypeRecord GetType() const;
    virtual ~Component();
    // Called once the component is attached and read (and all its siblings with it).
    virtual void Init();
    // The per-frame step; the frame time is the global DeltaTime.
    virtual void Update();
    // Draws the component's panel in the editor's inspector.
    virtual void OnEditor();
    // Writes the component into "mComponentMap" (the object given), under a member named
    // after the class; this default writes the member empty.
    virtual void ToJson(Json::Value& componentMap) const;
    // Reads the component from its member's value (normally an object; null when absent).
    virtual void FromJson(const Json::Value& value);
    // The address of the class's TypeRecord: the key in the owner's component map.
    virtual const TypeRecord* GetTypeRecord() const;

    // The record of Component itself ("class Component", no parent).
    static const TypeRecord& StaticTypeRecord();

    GameObject* mOwnerObj = nullptr;
    // Cleared by the editor's inspector when the user removes the component.
    bool mKeep = true;
    // Update runs only while set; events and collision callbacks arrive regardless.
    bool mActive = true;
};

#define DORVEL_COMPONENT(ClassName)                                                          \
public:                                                                                      \
    static const TypeRecord& StaticTypeRecord();                                             \
    TypeRecord GetType() const override { return StaticTypeRecord(); }                       \
    const TypeRecord* GetTypeRecord() const override { return &StaticTypeRecord(); }

// The record is a function-local static, so it exists whenever it is first asked for,
// whatever the order in which files are initialised.
#define DORVEL_DEFINE_TYPE_RECORD(ClassName, Kind, BaseClass)                                \
    const TypeRecord& ClassName::StaticTypeRecord()                                          \
    {                                                                                        \
        static const TypeRecord record(Kind " " #ClassName, &BaseClass::StaticTypeRecord()); \
        return record;                                                                       \
    }

#define DORVEL_REGISTER_BUILDER(ClassName)                                                   \
    namespace                                                                                \
    {                                                                                        \
        const bool ClassName##BuilderRegistered =                                            \
            RegisterComponentBuilder(#ClassName, []() -> Component* { return new ClassName(); }); \
    }

#define DORVEL_REGISTER_COMPONENT(ClassName, BaseClass)                                      \
    DORVEL_DEFINE_TYPE_RECORD(ClassName, "class", BaseClass)                                 \
    DORVEL_REGISTER_BUILDER(ClassName)

#define DORVEL_REGISTER_STRUCT_COMPONENT(ClassName, BaseClass)                               \
    DORVEL_DEFINE_TYPE_RECORD(ClassName, "struct", BaseClass)                                \
    DORVEL_REGISTER_BUILDER(ClassName)

#define DORVEL_ABSTRACT_COMPONENT(ClassName, BaseClass) DORVEL_DEFINE_TYPE_RECORD(ClassName, "class", BaseClass)
