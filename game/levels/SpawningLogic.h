#pragma once
// The level's spawner for runs started from the editor: the editor's Play records every
// "Store"-tagged rock and enemy as a spawn record and takes it out of the world; once the
// ship's travel comes within mSpawnDistance of a record, the spawner brings the object
// back, reusing a hidden object of the same kind from its pools or instantiating the
// archetype. A level started outside the editor keeps its "Store" objects in place, and
// the spawner then has no records.
//
// Pooled objects may be destroyed by their own scripts (despawning, enemy death) at any
// time. A pool therefore keeps each object's id beside its pointer, and before a pool is
// scanned or handed to the editor, entries that no longer stand for a live object of the
// world (found by address and id, never by reading a freed object) leave it.
#include "core/GameHooks.h"
#include "core/Script.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class GameObject;
class Transform2D;

enum SpawnKind : int
{
    SpawnRock = 0, SpawnRock1 = 1, SpawnRock2 = 2, SpawnRock3 = 3, SpawnKamikaze = 4, SpawnGrunt = 5,
    SpawnBomber = 6, SpawnBomb = 7, SpawnArcher = 8, SpawnOther = 10
};

// The kind of an object made from the named archetype (exact, case-sensitive).
SpawnKind SpawnKindOf(const std::string& archetype);

using SpawnRecord = GameHooks::SpawnRecord;
using SpawnPool = std::vector<GameObject*>;

// Every record stored since the last restart, and those not yet spawned, in storing order.
extern std::vector<SpawnRecord> SpawnRecords;
extern std::vector<SpawnRecord> PendingSpawns;
// The running spawner's pools: Rock_1, Rock_2, Rock_3, Rock, Kamikaze, Grunt, Archer, Bomber,
// Bomb; the tenth entry stays null. Null while no spawner runs.
extern std::array<SpawnPool*, 10> SpawnPools;

class SpawningLogic : public Script
{
    DORVEL_COMPONENT(SpawningLogic)

    ~SpawningLogic() override;

    void Initialize() override;
    void Update() override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;

    // Places the record's object in the world; null for a kind outside the table.
    GameObject* CreateObj(const SpawnRecord& record);

    // Takes the destroyed objects out of pool index (the order of SpawnPools).
    void Prune(size_t index);

    float mSpawnDistance = 145.0f;

private:
    void Publish();
    GameObject* TakeFromPool(size_t index, const SpawnRecord& record, const char* archetype);

    GameObject* mShip = nullptr;
    Transform2D* mShipTransform = nullptr;
    bool mShipMissingLogged = false;
    // In the order of SpawnPools.
    std::array<SpawnPool, 9> mPools;
    std::array<std::vector<uint32_t>, 9> mPoolIds;
};
