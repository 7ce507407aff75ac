/*
 * Gives each component class its place in one fixed order and compares records by it. A record
 * looks its position up once, when it is constructed, by stripping the kind prefix from its type
 * name and searching a table built from the name list. TypeRecordOrder then mostly compares two
 * stored numbers and turns to names and addresses only when those are equal. Moving a name in the
 * list therefore changes the order of every component map that holds its class.
 */
#include "core/TypeRecord.h"

#include <unordered_map>

namespace
{
    // The fixed record order. Stored files do not depend on it, but update order does:
    // a RigidBody moves before its SpriteComponent draws, and both before the Transform2D.
    const char* const kRecordOrder[] = {
        "AudioComponent", "SpriteAnimation", "BlinkingText", "Dialogue", "SpineAnimation",
        "LineCollider", "BoxCollider", "Camera", "CircleCollider", "ColliderComponent",
        "BackBoss", "BossHealth", "ConeRotation", "DashDestruction", "FinalBossCamera",
        "FinalBossCollision", "FinalBossExplosions", "FinalBossFire", "FinalBossReaction",
        "FrontBoss", "RushWarning", "SegmentsPaths", "CameraForEndGame", "Credits",
        "PlayerEndGame", "ShipGoingForward", "Bomb", "BomberDefend", "EnemyAction",
        "EnemyPaths", "EnemyRangeDebug", "ScaredEnemy", "PresentationBomber", "ScalingArrow",
        "StationHelpOverlay", "LogoScreenManager", "Lever", "ParallaxIsland", "FinalBoss",
        "PowerUps", "ShipCoverVisibility", "ShipDeath", "Interactable", "Station",
        "StationEngine", "StationExplosion", "StationOutlineControl", "StationRudder",
        "Warning", "TrapDoorHelper", "ChickenAI", "Cloud", "Intro", "NPC", "StartFadeIn",
        "BlackBar", "CameraForTutorial", "AudioEmitter", "CameraLogic", "CameraShake",
        "MousePosChecker", "OBBCollider", "ParticleSystem", "UpdateCameraTutorial",
        "checkingActivate", "FollowPlatformDebug", "PlatformMoveDebug", "EnemyBullet",
        "Bomber", "EnemyAttack", "Grunt", "Kamikaze", "Archer", "FinalBossPaths",
        "KamikazeAnimationSpine", "KamikazeExplosion", "Mine", "MineBalloons",
        "MineExplosion", "AmmoHUD", "ShipLifeHUD", "AtSpineBone", "Parallax", "RigidBody",
        "JetPack", "Dummy", "RenderLayerChange", "TutorialShip", "TutorialShipMovement",
        "CastleEvent", "UpdateShipTuto", "ChangeLvl", "Confetti", "Dwarf",
        "FlotateComponent", "WoodParticles", "ForgeEvent", "King", "LoopingBG",
        "EscapingGrunt", "RockChildCollider", "Lvl2CollisionEvent", "Lvl2TransitionCamera",
        "ShipSpeedControl", "PlayerAttack", "PlayerMovement", "Shadow", "HighSpeedPlatform",
        "PlatformLogic", "Balancing", "Sonar", "FixingLogic", "FlameColScript",
        "StationCannonUp", "StationDash", "StationFlammer", "StationInterface",
        "StationReload", "StationWheel", "BombLogic", "BulletLogic", "DespawnLogic",
        "RockLogic", "SpawningLogic", "WorldMovement", "SpriteComponent", "TextComponent",
        "Transform2D", "TransformManipulator", "Component", "GameObject",
        "ActivateWindowButton", "BackSpriteButton", "BackMoreSpriteButton",
        "BackSpritesMuted", "ButtonManager", "AudioButton", "AudioOptionsButton",
        "BackTextButton", "Button", "ButtonPause", "CameraMenu", "ExitButton",
        "FullscreenButton", "LevelButton", "Pause", "ResolutionButton", "ShowVolume",
        "TickButton",
        // Classes of this game beyond the list above.
        "LanguageButton",
    };
    // The count doubles as the position of unlisted names: listed ones run from 0 to 149, so 150
    // sorts behind them all. Adding or removing a name means changing the number in the assertion
    // too.
    constexpr std::size_t kRecordCount = sizeof(kRecordOrder) / sizeof(kRecordOrder[0]);
    static_assert(kRecordCount == 150, "the record order lists 150 classes");

    // Built on first use so that records defined during static initialisation in any
    // file find it ready.
    const std::unordered_map<std::string, std::size_t>& PositionTable()
    {
        // The list it reads consists of string literals and is constant-initialised, so it is
        // filled before any record's constructor can run.
        static const std::unordered_map<std::string, std::size_t> table = [] {
            std::unordered_map<std::string, std::size_t> positions;
            // emplace keeps an existing entry, so a name listed twice would hold its first
            // position.
            for (std::size_t i = 0; i < kRecordCount; ++i)
                positions.emplace(kRecordOrder[i], i);
            return positions;
        }();
        return table;
    }

    std::string StripKindPrefix(const std::string& typeName)
    {
        // Cuts after the first blank: "struct PowerUps" has it at index 6 and yields "PowerUps". A
        // name without a blank comes back whole, so a plain name may be passed too.
        const std::size_t blank = typeName.find(' ');
        return blank == std::string::npos ? typeName : typeName.substr(blank + 1);
    }
}

// The position is computed from the member mName, since the parameter has been moved from by then.
// This relies on mName being declared before mPosition, as members are initialised in order of
// declaration.
TypeRecord::TypeRecord(std::string typeName, const TypeRecord* parent)
    : mName(std::move(typeName)), mParent(parent), mPosition(PositionOf(StripKindPrefix(mName)))
{
}

std::string TypeRecord::GetPlainName() const
{
    return StripKindPrefix(mName);
}

bool TypeRecord::HasParent(const std::string& typeName) const
{
    // Compares full type names, so "ColliderComponent" without its prefix does not match, and a
    // grandparent does not count.
    return mParent != nullptr && mParent->mName == typeName;
}

std::size_t TypeRecord::PositionOf(const std::string& plainName)
{
    const auto& table = PositionTable();
    // Expects the name without its prefix; "class Transform2D" would come back as unlisted.
    const auto found = table.find(plainName);
    return found == table.end() ? UnlistedPosition() : found->second;
}

std::size_t TypeRecord::UnlistedPosition()
{
    return kRecordCount;
}

std::size_t TypeRecord::ListedCount()
{
    return kRecordCount;
}

const char* TypeRecord::ListedName(std::size_t position)
{
    return position < kRecordCount ? kRecordOrder[position] : "";
}

bool TypeRecordOrder::operator()(const TypeRecord* a, const TypeRecord* b) const
{
    // Both records are dereferenced, so a null key is not allowed in a map with this order.
    if (a->GetPosition() != b->GetPosition())
        return a->GetPosition() < b->GetPosition();
    // Unlisted classes all share position 150, so the plain name decides between them. Strings are
    // built only in this case, which keeps comparisons of listed classes cheap.
    if (a->GetPosition() == TypeRecord::UnlistedPosition())
    {
        const std::string nameA = a->GetPlainName();
        const std::string nameB = b->GetPlainName();
        if (nameA != nameB)
            return nameA < nameB;
    }
    // Reached when position and, for unlisted classes, plain name are equal. The address keeps two
    // such records apart as separate keys, while a record compared with itself gives false, as a
    // map requires.
    return a < b;
}
