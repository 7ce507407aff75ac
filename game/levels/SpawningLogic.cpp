/*
 * Update moves the records that have come within reach out of PendingSpawns and turns each into an
 * object through the pool its kind maps to in Kinds. A pool and its entry in mPoolIds are parallel
 * arrays: slot i of both describes one object, so they have to change together. Stored pointers
 * may have gone stale, so Prune must run before a pool's objects are read, as TakeFromPool and the
 * SpawnPool hook do. The record lists and SpawnPools are globals shared with the GameHooks
 * lambdas, which reach a spawner's own pools only after Publish.
 */
#include "game/levels/SpawningLogic.h"

#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"

#include <algorithm>
#include <iostream>

DORVEL_REGISTER_COMPONENT(SpawningLogic, Script)

std::vector<SpawnRecord> SpawnRecords;
std::vector<SpawnRecord> PendingSpawns;
std::array<SpawnPool*, 10> SpawnPools{};

namespace
{
    // Kind, archetype name and the kind's index among the spawner's pools.
    struct KindEntry
    {
        SpawnKind kind;
        const char* archetype;
        int pool;
    };
    // A kind's value is not its pool index: SpawnRock is 0 but uses pool 3, and SpawnArcher is 8
    // but uses pool 6. Go through this table instead of indexing pools by kind.
    constexpr KindEntry Kinds[] = {
        {SpawnRock, "Rock", 3},         {SpawnRock1, "Rock_1", 0},  {SpawnRock2, "Rock_2", 1},
        {SpawnRock3, "Rock_3", 2},      {SpawnKamikaze, "Kamikaze", 4}, {SpawnGrunt, "Grunt", 5},
        {SpawnBomber, "Bomber", 7},     {SpawnBomb, "Bomb", 8},     {SpawnArcher, "Archer", 6},
    };

    const KindEntry* EntryOf(int kind)
    {
        for (const KindEntry& entry : Kinds)
            if (entry.kind == kind)
                return &entry;
        return nullptr;
    }

    // The spawner whose pools SpawnPools publishes.
    SpawningLogic* PublishingSpawner = nullptr;

    // The lambda runs once during static initialisation for its side effect of filling the hooks;
    // the bool only gives it something to initialise.
    const bool HooksSet = [] {
        GameHooks::ResetSpawner = [] {
            SpawnRecords.clear();
            PendingSpawns.clear();
            SpawnPools.fill(nullptr);
        };
        // Index 9 passes the range test, but Publish keeps that entry null, so the call returns
        // before Prune could index past the nine pools.
        GameHooks::SpawnPool = [](int index) -> std::vector<GameObject*>* {
            if (index < 0 || index >= static_cast<int>(SpawnPools.size()) || !SpawnPools[index])
                return nullptr;
            if (PublishingSpawner)
                PublishingSpawner->Prune(static_cast<size_t>(index));
            return SpawnPools[index];
        };
        // The lambda returns the vector by value, so a caller gets a snapshot and cannot change
        // the pending list through it.
        GameHooks::PendingSpawns = [] { return PendingSpawns; };
        return true;
    }();

    // An object no longer in use: its drawable is hidden (an object without one counts too).
    bool IsIdle(const GameObject& object)
    {
        if (const SpineAnimation* spine = object.GetComponent<SpineAnimation>())
            return !spine->mVisible;
        if (const SpriteComponent* sprite = object.GetComponent<SpriteComponent>())
            return !sprite->mVisible;
        return true;
    }
}

SpawnKind SpawnKindOf(const std::string& archetype)
{
    for (const KindEntry& entry : Kinds)
        if (archetype == entry.archetype)
            return entry.kind;
    return SpawnOther;
}

SpawningLogic::~SpawningLogic()
{
    // Only what still refers to this spawner is cleared. If a newer spawner has already published
    // its pools, those entries must survive the old one's destruction.
    if (PublishingSpawner == this)
        PublishingSpawner = nullptr;
    for (SpawnPool*& published : SpawnPools)
        for (SpawnPool& own : mPools)
            if (published == &own)
                published = nullptr;
}

void SpawningLogic::Initialize()
{
    for (SpawnPool& pool : mPools)
        pool.reserve(16);
    Publish();
}

void SpawningLogic::Publish()
{
    PublishingSpawner = this;
    for (size_t i = 0; i < mPools.size(); ++i)
        SpawnPools[i] = &mPools[i];
    SpawnPools[9] = nullptr;
}

void SpawningLogic::Update()
{
    // A restart clears the table after the new level's spawner published its pools.
    if (SpawnPools[0] == nullptr)
        Publish();
    // The lookup repeats each frame until a ship is found, so the ship may appear later than the
    // spawner.
    if (!mShip)
    {
        mShip = Manager::FindObject("Ship");
        mShipTransform = mShip ? mShip->GetComponent<Transform2D>() : nullptr;
    }
    if (SpawnRecords.empty())
        return;
    // Due records are collected first and created after the erase has finished, so nothing that
    // runs during creation can touch PendingSpawns while it is being compacted.
    std::vector<SpawnRecord> due;
    std::erase_if(PendingSpawns, [this, &due](const SpawnRecord& record) {
        // With ShipDistance 100 and mSpawnDistance 145, a record at x 245 gives 0 and is due,
        // while one at 246 gives 1 and waits.
        if (static_cast<double>(record.x) - ShipDistance - mSpawnDistance > 0.0)
            return false;
        due.push_back(record);
        return true;
    });
    // These records have already left PendingSpawns, so one whose creation fails is not tried
    // again.
    for (const SpawnRecord& record : due)
        CreateObj(record);
}

GameObject* SpawningLogic::CreateObj(const SpawnRecord& record)
{
    const KindEntry* entry = EntryOf(record.kind);
    if (!entry)
    {
        std::cout << "ERROR in SpawningLogic in CreateObj: a record of kind " << record.kind
                  << " has no archetype; this must never happen" << std::endl;
        return nullptr;
    }
    return TakeFromPool(static_cast<size_t>(entry->pool), record, entry->archetype);
}

void SpawningLogic::Prune(size_t index)
{
    SpawnPool& pool = mPools[index];
    std::vector<uint32_t>& ids = mPoolIds[index];
    // Emptied from outside (the editor's pause): the ids go with it.
    if (pool.size() != ids.size())
    {
        // With differing sizes the slots can no longer be paired, so no id could vouch for its
        // pointer and both lists start afresh.
        pool.clear();
        ids.clear();
        return;
    }
    if (pool.empty())
        return;
    std::vector<GameObject*> live;
    Manager::CollectObjects(live);
    // Sorting the addresses allows a binary search for each pooled pointer.
    std::sort(live.begin(), live.end());
    size_t kept = 0;
    for (size_t i = 0; i < pool.size(); ++i)
    {
        // The order of these tests matters: the address must be found among the live objects
        // before mId or mAlive is read through it. The id then rejects a new object that was given
        // a destroyed one's address.
        const bool exists = std::binary_search(live.begin(), live.end(), pool[i]) && pool[i]->mId == ids[i] &&
                            pool[i]->mAlive;
        if (!exists)
            continue;
        // Survivors slide down in place and keep their order: if B is gone from A, B, C, then C
        // moves to slot 1 and both lists shrink to 2.
        pool[kept] = pool[i];
        ids[kept] = ids[i];
        ++kept;
    }
    pool.resize(kept);
    ids.resize(kept);
}

GameObject* SpawningLogic::TakeFromPool(size_t index, const SpawnRecord& record, const char* archetype)
{
    Prune(index);
    SpawnPool& pool = mPools[index];
    GameObject* object = nullptr;
    for (GameObject* candidate : pool)
    {
        if (IsIdle(*candidate))
        {
            object = candidate;
            break;
        }
    }
    if (!object)
    {
        Archetype* source = FindArchetype(archetype);
        object = source ? source->Instantiate(0.0f, 0.0f) : nullptr;
        if (!object)
        {
            Log::Error("SpawningLogic", "TakeFromPool", std::string("could not make an object of the archetype \"") +
                                                            archetype + "\"; the record is dropped");
            return nullptr;
        }
        object->mTag.AddTag("DontSerialize");
        pool.push_back(object);
        mPoolIds[index].push_back(object->mId);
    }

    // Showing the object also marks it as in use, since IsIdle reads the same flag. The next
    // record of this frame therefore cannot take it again.
    if (SpineAnimation* spine = object->GetComponent<SpineAnimation>())
        spine->mVisible = true;
    else if (SpriteComponent* sprite = object->GetComponent<SpriteComponent>())
        sprite->mVisible = true;
    if (BoxCollider* box = object->GetComponent<BoxCollider>())
        box->mActive = true;
    else if (CircleCollider* circle = object->GetComponent<CircleCollider>())
        circle->mActive = true;

    Transform2D* transform = object->GetOrAddComponent<Transform2D>();
    if (!mShipTransform && !mShipMissingLogged)
    {
        Log::Error("SpawningLogic", "TakeFromPool", "no object \"Ship\": spawns are placed at their stored height");
        mShipMissingLogged = true;
    }
    // A record's height is relative to the ship, its x is not: a stored y of 10 with the ship at 5
    // lands at 15.
    const float shipY = mShipTransform ? mShipTransform->mWorldTransform.mPosition.y : 0.0f;
    transform->SetWorldScale(glm::vec3(record.scaleX, record.scaleY, 1.0f));
    transform->SetWorldPos(glm::vec3(record.x, record.y + shipY, 0.0f));
    transform->SetWorldRotation(record.rotation);
    return object;
}

void SpawningLogic::ToJson(Json::Value& componentMap) const
{
    componentMap["SpawningLogic"] = Json::Value(Json::nullValue);
}
