/*
 * Keeps the ship's life, its stations and the look of the hull in step. Initialize sets the life
 * and its threshold, OnAwake finds hull parts and stations by object name, and Update fills the
 * bullet pool, works out the travel of the frame and lets a broken engine bleed. Hits, bleeding
 * and room events all go through Damage, which takes the numbers from ApplyDamage and, at a
 * threshold, breaks a station and moves the hull look on. ShipLife and ShipLifeThreshold are not
 * members, so they are shared with code outside the class.
 */
#include "game/ship/StationInterface.h"

#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/ship/StationExplosion.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/BoxCollider.h"
#include "platform/InputActions.h"

#include <cstring>

DORVEL_REGISTER_COMPONENT(StationInterface, Script)

namespace
{
    // Entry i fills slot i of mStations and mStationObjects, so the order has to match the slot
    // numbers in Station.
    const char* const StationObjectNames[Station::SlotCount] = {"SCannonUp", "SEngine", "SReload",
                                                                 "SRudder",   "SDash",   "SCannonDown"};
    const char* const BrokenParticleNames[6] = {"ShipBrokenParticle",  "ShipBrokenParticle1", "ShipBrokenParticle2",
                                                "ShipBrokenParticle3", "ShipBrokenParticle4", "ShipBrokenParticle5"};

    // The first four steps put "broken1" on the parts, the last four "broken2" in the same order.
    // No step touches the mid part. A null name fills the spare place where a step changes one
    // part.
    const StationInterface::LookStep LookSteps[StationInterface::DamageLookSteps] = {
        {{"helixes", nullptr}, "broken1"}, {{"rearSails", nullptr}, "broken1"}, {{"back", nullptr}, "broken1"},
        {{"front", "jaws"}, "broken1"},    {{"helixes", nullptr}, "broken2"},   {{"rearSails", nullptr}, "broken2"},
        {{"back", nullptr}, "broken2"},    {{"front", "jaws"}, "broken2"},
    };

    // The main loop sums the ship's travel of each play-mode frame into ShipDistance.
    const bool TravelHookSet = [] {
        GameHooks::ShipFrameTravel = [](GameObject& player) {
            const StationInterface* ship = player.GetComponent<StationInterface>();
            return ship ? ship->mShipStep : 0.0f;
        };
        return true;
    }();

    void SetSkin(SpineAnimation* part, const char* skin)
    {
        if (part)
            part->SetSkin(skin);
    }

    void PlaceAnchor(Transform2D* anchor, const glm::vec3& position)
    {
        if (anchor)
            anchor->mLocalTransform.mPosition = position;
    }

    void DefaultCompleteRepair(StationInterface& ship, Station&)
    {
        // The threshold stays where it is, so the bonus is a cushion: at life 11 with threshold
        // 10, a bonus of 0.5 means 1.5 damage until the next break instead of 1.
        ShipLife += ship.mRepairLifeBonus;
    }
}

void (*StationInterface::CompleteRepair)(StationInterface& ship, Station& station) = DefaultCompleteRepair;

StationInterface::StationInterface()
{
    GameEvents::Listen(this, &StationInterface::OnBreakRoom);
    GameEvents::Listen(this, &StationInterface::OnActivateShip);
    GameEvents::Listen(this, &StationInterface::OnDeactivateShip);
    GameEvents::Listen(this, &StationInterface::OnLevelFinished);
}

StationInterface::~StationInterface()
{
    GameEvents::Unlisten<BreakRoomEvent>(this);
    GameEvents::Unlisten<ActivateShipEvent>(this);
    GameEvents::Unlisten<DeactivateShipEvent>(this);
    GameEvents::Unlisten<LevelFinished>(this);
}

void StationInterface::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mShipSpeed = mShipNormalSpeed;
    mShipAnimState = AnimIdle;
    // The first threshold lies one point below the starting life, so the first whole point of
    // damage reaches it. Without repairs the thresholds run 11, 10 and so on down to 0, twelve in
    // all.
    ShipLife = 12.0f;
    ShipLifeThreshold = 11;
}

void StationInterface::OnAwake()
{
    GameObject* ship = Manager::FindObject("Ship");
    if (!ship)
        Log::Error("StationInterface", "OnAwake", "no object \"Ship\": the hull shows no damage and cannot sink");
    if (ship)
    {
        const auto anchor = [ship](const char* name) -> Transform2D* {
            GameObject* child = ship->FindChild(name);
            return child ? child->GetComponent<Transform2D>() : nullptr;
        };
        const auto spine = [ship](const char* name) -> SpineAnimation* {
            GameObject* child = ship->FindChild(name);
            return child ? child->GetComponent<SpineAnimation>() : nullptr;
        };
        mSmokeAnchor = anchor("SmokeParticle");
        mFireAnchor = anchor("FireParticle");
        mShipParts.back = spine("BackOfShip");
        mShipParts.front = spine("FrontOfShip");
        mShipParts.mid = spine("MidOfShip");
        mShipParts.jaws = spine("JawsBackShip");
        mShipParts.helixes = spine("HelixesShip");
        mShipParts.rearSails = spine("RearSailsShip");
        for (int i = 0; i < 6; ++i)
        {
            GameObject* child = ship->FindChild(BrokenParticleNames[i]);
            mShipBrokenParticles[i] = child ? child->GetComponent<ParticleSystem>() : nullptr;
        }
        GameObject* outline = ship->FindChild("Outline");
        mOutline = outline ? outline->GetComponent<SpriteComponent>() : nullptr;
    }
    // Counts objects, including those without a Station component, whose slot in mStations stays
    // null.
    mStationsFound = 0;
    for (int i = 0; i < Station::SlotCount; ++i)
    {
        mStationObjects[i] = Manager::FindObject(StationObjectNames[i]);
        mStations[i] = mStationObjects[i] ? mStationObjects[i]->GetDerivedComponent<Station>() : nullptr;
        if (mStationObjects[i])
            ++mStationsFound;
    }
}

void StationInterface::FillBulletPool()
{
    // An empty registry puts the work off to a later frame, since Update calls this each time. The
    // first filled place marks the pool as done, so a pool that stopped halfway is not continued.
    if (ArchetypeRegistry.empty() || mBullets[0] != nullptr)
        return;
    Archetype* bullet = FindArchetype("Bullet");
    if (!bullet)
    {
        // The bullets serve the cannon: without one on board nothing is missing.
        if (mStations[Station::CannonUp] && !mBulletArchetypeMissingLogged)
        {
            Log::Error("StationInterface", "Update", "no archetype \"Bullet\": the cannon has no bullets");
            mBulletArchetypeMissingLogged = true;
        }
        return;
    }
    const int count = mBulletCount < BulletPoolSize ? mBulletCount : BulletPoolSize;
    for (int i = 0; i < count; ++i)
    {
        GameObject* made = bullet->Instantiate(0.0f, 0.0f);
        if (!made)
            return;
        mBullets[i] = made;
        if (SpriteComponent* sprite = made->GetComponent<SpriteComponent>())
            sprite->mVisible = false;
        if (BoxCollider* box = made->GetComponent<BoxCollider>())
            box->mActive = false;
        made->mTag.AddTag("DontSerialize");
    }
}

void StationInterface::Update()
{
    if (mOutline && mOutlineTimer > 0.0f)
    {
        mOutlineTimer -= DeltaTime;
        if (mOutlineTimer < 0.0f)
            mOutline->mVisible = false;
    }
    mHitThisFrame = false;

    const bool ctrl = IsKeyState(KeyStates::Held, SDLK_LCTRL) || IsKeyState(KeyStates::Held, SDLK_RCTRL);
    if (ctrl && IsKeyState(KeyStates::Pressed, SDLK_n))
        DamageShip(1.0f);

    FillBulletPool();
    // The travel hook hands this value to the main loop, so it is renewed each frame; an old value
    // would keep adding distance after a stop.
    mShipStep = mShipSpeed * DeltaTime;

    if (ShipLife > 0.0f)
    {
        Station* engine = mStations[Station::Engine];
        // With mBleedMagnifier at 0.5 the ship loses half a point per second. The loss goes
        // through DamageShip, so bleeding also breaks random stations at the thresholds.
        if (engine && engine->IsBroken() && !mBleedSuppressed)
            DamageShip(mBleedMagnifier * DeltaTime);
    }
    else if (GameObject* ship = Manager::FindObject("Ship"))
    {
        if (Component* death = ship->GetComponentByTypeName("ShipDeath"))
            death->mActive = true;
    }
}

// Changes no state; the caller stores the result. From life 12 and threshold 11, a hit of 5 gives
// 7, which is below 11, so the life snaps back up to 11 and the threshold drops to 10. One hit
// thus passes at most one threshold, however large it is.
StationInterface::DamageStep StationInterface::ApplyDamage(float life, int32_t threshold, float amount)
{
    DamageStep step{life - amount, threshold, false};
    if (step.life <= static_cast<float>(step.threshold))
    {
        step.crossed = true;
        step.life = static_cast<float>(step.threshold);
        if (step.threshold > 0)
            --step.threshold;
        if (step.life <= 0.0f)
            step.life = 0.0f;
    }
    return step;
}

void StationInterface::Damage(float amount, int station, bool random)
{
    if (mInvulnerable)
        return;
    const DamageStep step = ApplyDamage(ShipLife, ShipLifeThreshold, amount);
    // Code run by the break sees the reduced life before it snaps. The final value was worked out
    // earlier and is written afterwards, so it replaces whatever the break itself does to
    // ShipLife.
    ShipLife -= amount;
    if (step.crossed)
    {
        // mNoBreak holds back only random breaks; a named station still breaks, and either way the
        // life and the threshold move on.
        if (!random)
            BreakStation(station);
        else if (!mNoBreak)
            BreakRandomStation();
        mLifeChanged = true;
    }
    ShipLife = step.life;
    ShipLifeThreshold = step.threshold;
}

void StationInterface::DamageShip(float amount, int station)
{
    const bool inSlots = station >= 0 && station < Station::SlotCount;
    Damage(amount, station, !inSlots);
}

void StationInterface::DamageShip(float amount)
{
    Damage(amount, -1, true);
}

void StationInterface::BreakRandomStation()
{
    // Collects the slots that can still break and draws among them. With slots 0, 2 and 5 left and
    // a random number of 7, 7 % 3 is 1, which picks slot 2.
    int working[Station::SlotCount];
    int count = 0;
    for (int i = 0; i < Station::SlotCount; ++i)
        if (mStations[i] && !mStations[i]->IsBroken())
            working[count++] = i;
    // With nothing left to break, the hull still shows the hit. The return also keeps the
    // remainder below from dividing by zero.
    if (count == 0)
    {
        AdvanceDamageLook();
        return;
    }
    BreakStation(working[Random::Next() % count]);
}

void StationInterface::BreakStation(int slot)
{
    if (slot < 0 || slot >= Station::SlotCount)
        return;
    Station* station = mStations[slot];
    GameObject* object = mStationObjects[slot];
    // An already broken station ends the call here, so it neither explodes again nor advances the
    // look.
    if (!station || !object || station->IsBroken())
        return;
    if (GameObject* blast = object->FindChild("StationExplosion"))
        if (StationExplosion* explosion = blast->GetComponent<StationExplosion>())
            explosion->Explode();
    station->Break();
    AdvanceDamageLook();
}

const StationInterface::LookStep* StationInterface::DamageLook(int step)
{
    // Steps from 8 on give null. The counter can run past the table, because there are more
    // thresholds than looks.
    return step >= 0 && step < DamageLookSteps ? &LookSteps[step] : nullptr;
}

SpineAnimation* StationInterface::PartByName(const char* name) const
{
    if (!name)
        return nullptr;
    const std::pair<const char*, SpineAnimation*> parts[] = {
        {"back", mShipParts.back},       {"front", mShipParts.front},     {"mid", mShipParts.mid},
        {"jaws", mShipParts.jaws},       {"helixes", mShipParts.helixes}, {"rearSails", mShipParts.rearSails}};
    for (const auto& [partName, part] : parts)
        if (std::strcmp(partName, name) == 0)
            return part;
    return nullptr;
}

void StationInterface::AdvanceDamageLook()
{
    const int step = mShipParts.mDamageStep++;
    const LookStep* look = DamageLook(step);
    if (!look)
        return;
    // Steps count from 0, so 2 and 6 are the two that damage the back part. The smoke and fire
    // anchors move with them, and the second also starts the broken-ship particles.
    if (step == 2)
    {
        PlaceAnchor(mSmokeAnchor, glm::vec3(-11.65f, 10.0f, 0.0f));
        PlaceAnchor(mFireAnchor, glm::vec3(-11.65f, 10.0f, 0.0f));
    }
    else if (step == 6)
    {
        PlaceAnchor(mSmokeAnchor, glm::vec3(-11.6f, 7.2f, 0.0f));
        PlaceAnchor(mFireAnchor, glm::vec3(-11.6f, 7.2f, 0.0f));
        for (ParticleSystem* particles : mShipBrokenParticles)
            if (particles)
                particles->mActive = true;
    }
    for (const char* part : look->parts)
        SetSkin(PartByName(part), look->skin);
}

void StationInterface::RepairRandomStation()
{
    if (mStationSlots <= 0)
        return;
    const int slots = mStationSlots < Station::SlotCount ? mStationSlots : Station::SlotCount;
    // Goes round from a random slot to the first broken station: with 6 slots and start 4 the
    // order is 4, 5, 0, 1, 2, 3. Each slot is visited once, so the search ends even when nothing
    // is broken.
    const int start = Random::Next() % slots;
    for (int k = 0; k < slots; ++k)
    {
        Station* station = mStations[(start + k) % slots];
        if (station && station->IsBroken())
        {
            station->Repair();
            CompleteRepair(*this, *station);
            return;
        }
    }
}

bool StationInterface::AnyStationWorking() const
{
    for (const Station* station : mStations)
        if (station && !station->IsBroken())
            return true;
    return false;
}

void StationInterface::LeaveStations()
{
    if (mWheelManned && mStations[Station::Rudder])
        mStations[Station::Rudder]->Leave();
    if (mCannonManned && mStations[Station::CannonUp])
        mStations[Station::CannonUp]->Leave();
}

void StationInterface::SetShipAnimation()
{
    // The order follows ShipAnimState, whose value is the index. A new state needs its name here
    // and a wider range check below.
    const std::string* names[] = {&mShipParts.idle, &mShipParts.dashAnticipation, &mShipParts.dash, &mShipParts.up,
                                  &mShipParts.down};
    if (mShipAnimState < 0 || mShipAnimState > AnimDown)
        return;
    for (SpineAnimation* part : {mShipParts.front, mShipParts.jaws})
        if (part)
            part->SetAnimation(*names[mShipAnimState], true);
}

void StationInterface::OnBreakRoom(const BreakRoomEvent* event)
{
    // This is a point of damage, not a certain break: life 11.5 with threshold 10 drops to 10.5
    // and the station holds.
    DamageShip(1.0f, event->station);
}

void StationInterface::OnActivateShip(const ActivateShipEvent*)
{
    for (Station* station : mStations)
        if (station)
            station->SetEnabled(true);
}

void StationInterface::OnDeactivateShip(const DeactivateShipEvent*)
{
    for (Station* station : mStations)
    {
        if (!station)
            continue;
        station->Leave();
        station->SetEnabled(false);
    }
    // Update lets a broken engine bleed whether or not it is enabled, so without this repair a
    // ship that was switched off could keep losing life. CompleteRepair is not called, so there is
    // no life bonus.
    if (mStations[Station::Engine])
        mStations[Station::Engine]->Repair();
}

void StationInterface::OnLevelFinished(const LevelFinished*)
{
    // From here on Damage returns at once, which also stops the bleeding.
    mInvulnerable = true;
}

void StationInterface::OnEditor()
{
    GamePanel::Float(*this, "Ship's Normal Speed", mShipNormalSpeed, 1.0f);
    GamePanel::Float(*this, "mBleedMagnifier", mBleedMagnifier, 1.0f);
}

void StationInterface::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["StationInterface"];
    JsonWrite(mShipNormalSpeed, member["mShipNormalSpeed"]);
    JsonWrite(mBleedMagnifier, member["mBleedMagnifier"]);
}

void StationInterface::FromJson(const Json::Value& value)
{
    JsonRead(mShipNormalSpeed, JsonMember(value, "mShipNormalSpeed"));
    JsonRead(mBleedMagnifier, JsonMember(value, "mBleedMagnifier"));
}
