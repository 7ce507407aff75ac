// The story stops of the voyage and what stages them: the King's castle and the Dwarf's
// forge where the ship brakes and a character talks, the dialogues of those talks, the
// triggers that end a level, and the first appearances of the enemy crews (a scared
// grunt that wakes its dormant crew, a bomber that blows itself up on a rock). Every
// tuning value of these stops is here.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/levels/CastleEvent.h"
#include "game/levels/ChangeLvl.h"
#include "game/levels/Dwarf.h"
#include "game/levels/FlotateComponent.h"
#include "game/levels/ForgeEvent.h"
#include "game/levels/King.h"
#include "game/levels/NPC.h"
#include "game/levels/PresentationBomber.h"
#include "game/levels/ScaredEnemy.h"
#include "game/levels/WorldMovement.h"
#include "game/presentation/Dialogue.h"
#include "game/ship/DespawnLogic.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"

namespace
{
    // The ship's origin height (the ship rig's) and the height its front is measured at.
    constexpr float ShipY = 2.0f;
    // The event objects stand where the reveal puts them, so the reveal moves nothing.
    constexpr float EventY = ShipY - 0.25f;
    // The ship's front: the prow's leading edge, ship frame.
    const glm::vec2 FrontMarker{14.0f, -2.0f};
    constexpr float FrontMarkerWidth = 2.0f;
    // Braking starts this far ahead of the building's left edge.
    constexpr float BrakingDistance = 16.0f;

    // The buildings' ground is deep, so that Dezira jumping down from the deck lands on it.
    // It reaches back from the building's left edge to the stopped ship's bow wall as a
    // landing stage, so that Dezira stepping off the bow lands on planks, not in the sea:
    // the ship stops with its front at about the castle's left edge and about a unit short
    // of the forge's (its braking aims there). Any further back and the stage would reach
    // into the ship's hold.
    constexpr float GroundDepth = 2.0f;
    constexpr float GroundWidth = 14.0f;
    constexpr float CastleGroundReach = 2.2f;
    constexpr float ForgeGroundReach = 3.1f;
    // The stage runs under the building's rock by this much; its planks and posts.
    constexpr float StageUnderRock = 1.6f;
    constexpr float PlankDepth = 0.3f;
    constexpr float PostWidth = 0.25f;
    constexpr float PostDepth = 2.4f;
    constexpr float PostSpacing = 1.6f;
    const Color PlankColour(0.62f, 0.45f, 0.28f);
    const Color PostColour(0.36f, 0.24f, 0.15f);

    // The talks: the camera glide, its width and height while talking.
    constexpr float TalkGlide = 1.0f;
    constexpr float TalkViewWidth = 26.0f;
    constexpr float TalkViewHeight = 2.0f;
    // Where the bubble and the prompt float over a character (world units from its feet).
    const glm::vec2 BubbleOffset{0.4f, 3.7f};
    const glm::vec2 PromptOffset{1.0f, 3.9f};
    // The reach within which Dezira is near enough to talk.
    const glm::vec2 TalkReach{3.0f, 2.5f};

    // The dialogue box's lines: their place inside the box, their size and colour.
    constexpr float LineSize = 6.0f;
    const Color LineColour(0.22f, 0.14f, 0.08f);


    // The scared grunt and its crew.
    const glm::vec3 ScaredReach{25.0f, 5.0f, 10.0f};
    const glm::vec2 FleeMark{30.0f, 14.0f};
    // The presentation bomber: where it starts, its two marks, the rock under them.
    constexpr float BomberDropTime = 1.0f;
    const glm::vec2 BomberStart{0.0f, 12.0f};
    const glm::vec2 BomberFirstMark{-6.0f, 8.0f};
    const glm::vec2 BomberFinalMark{-10.0f, 3.5f};

    GameObject* DialogueBox(LevelDraft& level)
    {
        return Manager::FindObject("DialogueBox", level.Root());
    }

    // A text child of a scaled parent that keeps the world size it is given.
    GameObject* Unscaled(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at)
    {
        glm::vec2 scale{1.0f, 1.0f};
        for (const GameObject* p = parent; p && p != level.Root(); p = p->mParent)
            if (const Transform2D* transform = p->GetComponent<Transform2D>())
                scale *= glm::vec2(transform->mLocalTransform.mScale.x, transform->mLocalTransform.mScale.y);
        return level.Object(parent, name, at, glm::vec2(1.0f) / scale);
    }

    // The character's bubble with its key prompts, hidden until Dezira comes near.
    void AddBubble(LevelDraft& level, GameObject* character, glm::vec2 feet, const std::string& layer)
    {
        GameObject* bubble = level.Placed(character, "Bocata", feet + BubbleOffset, {PropScale, PropScale});
        level.Spine(bubble, "Bocata", "idle", layer, 0.5f).mVisible = false;
        GameObject* keyboard = level.Placed(bubble, "E", feet + PromptOffset, {0.6f, 0.6f});
        level.Sprite(keyboard, "Assets/Sprites/Dialogue/Prompt_E.png", layer, 0.4f).mVisible = false;
        GameObject* pad = level.Placed(bubble, "A", feet + PromptOffset, {0.6f, 0.6f});
        level.Sprite(pad, "Assets/Sprites/Dialogue/Prompt_A.png", layer, 0.4f).mVisible = false;
    }

    // The building's ground under its rock and the landing stage in front of it: one
    // platform from the bow wall on, drawn as planks on posts where no rock covers it.
    void AddShore(LevelDraft& level, GameObject* building, const std::string& name, float left, float reach, float top)
    {
        const float start = left - reach;
        GameObject* ground = level.Placed(building, name, {start + 0.5f * GroundWidth, top - 0.5f * GroundDepth},
                                          {GroundWidth, GroundDepth});
        level.Tag(ground, "Platform");
        level.Box(ground, "platform");
        const float end = left + StageUnderRock;
        GameObject* stage = level.Placed(building, "LandingStage", {0.5f * (start + end), top - 0.5f * PlankDepth},
                                         {end - start, PlankDepth});
        level.Sprite(stage, "Assets/Sprites/WhiteRect.png", "Landmarks", 2.6f, PlankColour);
        int post = 0;
        for (float x = start + 0.5f * PostWidth; x < end; x += PostSpacing)
        {
            GameObject* pile = level.Placed(building, "StagePost" + std::to_string(++post),
                                            {x, top - PlankDepth - 0.5f * PostDepth}, {PostWidth, PostDepth});
            level.Sprite(pile, "Assets/Sprites/WhiteRect.png", "Landmarks", 2.7f, PostColour);
        }
    }

    void AddMovingMarker(LevelDraft& level, GameObject* event, float x)
    {
        GameObject* marker = level.Placed(event, "SpeedDown", {x, 0.0f});
        level.Add<WorldMovement>(marker).mSpeed = 1.0f;
    }
}

GameObject* AddTalker(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 feet,
                  const std::string& firstLine, const std::string& layer, float z, float viewY)
{
    GameObject* character = level.Placed(parent, name, feet, {PropScale, PropScale});
    level.Spine(character, name, "idle", layer, z).mFlip = true;
    level.Box(character, "trigger", true, TalkReach / PropScale, {0.0f, 0.6f});
    NPC& talk = level.Add<NPC>(character);
    talk.message = firstLine;
    talk.mInterpolation = TalkGlide;
    talk.mLastZoom = TalkViewWidth;
    talk.mYPos = viewY;
    AddBubble(level, character, feet, layer);
    return character;
}

void AddDialogueChain(LevelDraft& level, const std::vector<DialogueLine>& lines)
{
    GameObject* box = DialogueBox(level);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const DialogueLine& line = lines[i];
        GameObject* object = Unscaled(level, box, line.name, {0.0f, 0.04f});
        AddWords(level, object, line.words, "HUD", 1.0f, LineSize, LineColour, "Crazy Metro").mVisible = false;
        Dialogue& dialogue = level.Add<Dialogue>(object);
        dialogue.mButton = true;
        dialogue.mNextDialogue = i + 1 < lines.size() ? lines[i + 1].name : "";
    }
}

void AddShipFront(LevelDraft& level, GameObject* ship)
{
    level.Object(ship, "MRR", FrontMarker, {FrontMarkerWidth, 1.0f});
}

GameObject* AddCastleEvent(LevelDraft& level, float castleX)
{
    GameObject* event = level.Object(nullptr, "CastleEvent", {0.0f, EventY});
    level.Add<CastleEvent>(event);
    const float ground = SeaSurfaceY();
    GameObject* castle = level.Picture(event, "Castle", "Assets/Sprites/Scenery/Castle.png", {768, 768},
                                       {castleX, ground + 5.6f}, 0.62f * PropScale, "Landmarks", 2.0f);
    RideWithWorld(level, castle);
    const float left = castleX - 0.5f * castle->GetComponent<Transform2D>()->mLocalTransform.mScale.x;
    // On the castle's layer, as the Dwarf is on the forge's: the ship passes in front of him.
    GameObject* king = AddTalker(level, castle, "King", {left + 2.2f, ground + 0.7f}, "KingTalk1", "Landmarks", 2.2f,
                                TalkViewHeight - EventY);
    level.Add<King>(king);
    AddShore(level, castle, "CastleCollider", left, CastleGroundReach, ground + 0.6f);
    AddMovingMarker(level, event, left - BrakingDistance);
    return event;
}

GameObject* AddForgeEvent(LevelDraft& level, float x)
{
    GameObject* event = level.Object(nullptr, "ForgeEvent", {0.0f, EventY});
    level.Add<ForgeEvent>(event);
    const float ground = SeaSurfaceY();
    const float width = 640.0f / 64.0f * 1.36f;
    // The forge's own scale is its width: the braking reads its left edge from it.
    GameObject* forge = level.Placed(event, "Forge", {x, ground + 4.08f}, {width, 1.0f});
    RideWithWorld(level, forge);
    level.Picture(forge, "Forge_back", "Assets/Sprites/Scenery/Forge_back.png", {640, 512}, {x, ground + 4.08f}, 1.36f,
                  "Landmarks", 3.0f);
    level.Picture(forge, "Forge_flamethrower", "Assets/Sprites/Scenery/Forge_flamethrower.png", {256, 128},
                  {x + 4.76f, ground + 2.38f}, 1.36f, "Landmarks", 2.5f);
    GameObject* dwarf = AddTalker(level, forge, "Dwarf", {x - 1.7f, ground + 0.85f}, "DwarfTalk1", "Landmarks", 2.2f,
                                 TalkViewHeight - EventY);
    level.Add<Dwarf>(dwarf);
    level.Picture(forge, "Forge_front", "Assets/Sprites/Scenery/Forge_front.png", {640, 512}, {x, ground + 4.08f}, 1.36f,
                  "Landmarks", 2.0f);
    const float forgeLeft = x - 0.5f * width;
    AddShore(level, forge, "ForgeCollider", forgeLeft, ForgeGroundReach, ground + 0.81f);
    AddMovingMarker(level, event, x - 0.5f * width - BrakingDistance);
    return event;
}

GameObject* AddLevelExit(LevelDraft& level, float x, const std::string& nextLevel)
{
    GameObject* exit = level.Object(nullptr, "LevelExit", {x, 0.0f}, {1.0f, 30.0f});
    level.Box(exit, "trigger", true);
    level.Add<WorldMovement>(exit).mSpeed = 1.0f;
    ChangeLvl& change = level.Add<ChangeLvl>(exit);
    change.mLevel = nextLevel;
    change.mChangesLevel = true;
    return exit;
}

GameObject* AddScaredCrew(LevelDraft& level, const std::string& name, float x, int grunts)
{
    GameObject* crew = level.Object(nullptr, name);
    GameObject* sleepers = level.Object(crew, "GruntsAndBombers");
    for (int i = 0; i < grunts; ++i)
        AddGrunt(level, sleepers, name + "Grunt" + std::to_string(i + 1), {x + 6.0f + 4.0f * i, ShipY + 4.0f + 3.0f * (i % 3)});
    level.Object(crew, "Kamikazes");
    level.Object(crew, "Archers");
    GameObject* group = level.Object(crew, name + "Watch", {x, ShipY});
    level.Add<WorldMovement>(group).mSpeed = 1.0f;
    GameObject* creature = level.Object(group, "ScaredGrunt", {0.0f, 0.0f}, {PropScale, PropScale});
    level.Spine(creature, "ScaredGrunt", "Idle", "Characters", 1.2f).mFlip = false;
    level.Add<ScaredEnemy>(creature).mDetectBox = ScaredReach;
    level.Add<DespawnLogic>(creature);
    level.Box(creature, "enemy", true, {0.8f, 1.0f}, {0.0f, 0.5f});
    level.Object(group, "finalTarget", FleeMark);
    GameObject* alarm = level.Object(group, "beepbeepParts");
    ParticleSystem& beeps = level.Particles(alarm, "Assets/Sprites/Particles/Spark.png", "Characters", false);
    TuneChips(beeps, Color(1.0f, 0.85f, 0.3f), Color(1.0f, 0.5f, 0.1f, 0.0f), 16);
    level.UseSound("sfx_bomber_attack");
    for (const char* growl : {"sfx_grunt_attack", "sfx_grunt_growl", "sfx_archer_growl"})
        level.UseSound(growl);
    return crew;
}

GameObject* AddBomberPresentation(LevelDraft& level, float x)
{
    GameObject* group = level.Object(nullptr, "BombaPresentation", {x, ShipY});
    level.Add<WorldMovement>(group).mSpeed = 1.0f;
    GameObject* bomber = level.Object(group, "PresentationBomber", BomberStart, {PropScale, PropScale});
    level.Spine(bomber, "Bomber", "Idle", "Characters", 1.0f).mFlip = true;
    level.Add<PresentationBomber>(bomber).mDropTime = BomberDropTime;
    level.Add<RigidBody>(bomber);
    // Its blast's collider is in the bomb group, which meets the hull's.
    level.Box(bomber, "hull", true, {0.8f, 1.0f}, {0.0f, 0.5f});
    FlotateComponent& bob = level.Add<FlotateComponent>(bomber);
    bob.mActive = false;
    level.Object(group, "target1", BomberFirstMark);
    level.Object(group, "finalTarget", BomberFinalMark);
    AddRock(level, group, "Rock", x + BomberFinalMark.x, 0);
    level.UseArchetype("Bomb");
    return group;
}
