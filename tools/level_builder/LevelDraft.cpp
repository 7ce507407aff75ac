/*
 * Builds the object tree of one level or archetype and records what it uses. The constructor
 * installs a new World and fresh collision tables in the engine's globals, and the destructor
 * clears them again, so drafts must follow one another and never overlap. Object is the base of
 * Placed and Picture; the component helpers fill in what Add returns and list the assets they
 * need. Assets, layers and draw limits stay in the draft until a writer reads them, while
 * collision groups and pairs go straight into the engine's tables. Groups must be declared before
 * a collider or a pair refers to them.
 */
#include "LevelDraft.h"

#include "core/EngineGlobals.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/AssetCategory.h"
#include "data/FilePath.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"
#include "physics/CollisionSystem.h"
#include "physics/OBBCollider.h"
#include "platform/AudioComponent.h"

#include <cmath>

namespace
{
    constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;

    // Empties the shared tables, then adds the default group first so that it takes index 0, the
    // index GroupIndex falls back on.
    void ResetCollisionTables()
    {
        CollisionSystem::GroupNames.clear();
        CollisionSystem::CollisionTable.clear();
        CollisionSystem::GroupColliders.clear();
        CollisionSystem::AddCollGroup(CollisionSystem::DefaultGroupName);
    }
}

LevelDraft::LevelDraft(const std::string& name) : mName(name)
{
    // Ids start again for every level, so a level's file does not depend on the others.
    NextObjectId = 0;
    // The counter has to be reset before this call, since World is the first object created in the
    // draft.
    mRoot = Manager::CreateObject("World", nullptr);
    World = mRoot;
    ResetCollisionTables();
}

LevelDraft::~LevelDraft()
{
    // This deletes the whole tree, so object and component pointers obtained from the draft are
    // invalid afterwards.
    Manager::ClearWorld();
    ResetCollisionTables();
}

GameObject* LevelDraft::Object(GameObject* parent, const std::string& name, glm::vec2 position, glm::vec2 scale,
                               float orientation)
{
    GameObject* object = (parent != nullptr ? parent : mRoot)->AddChild(name);
    Transform2D& transform = Add<Transform2D>(object);
    transform.mLocalTransform.mPosition = {position.x, position.y, 0.0f};
    transform.mLocalTransform.mScale = {scale.x, scale.y, 1.0f};
    transform.mLocalTransform.mOrientation = orientation * DegreesToRadians;
    return object;
}

// Works backwards from the wanted world placement: it accumulates the offset and scale of the
// parents, then removes them to get local values. The division needs every parent scale on the way
// up to be nonzero on both axes.
GameObject* LevelDraft::Placed(GameObject* parent, const std::string& name, glm::vec2 worldPosition, glm::vec2 worldScale)
{
    glm::vec2 origin{0.0f, 0.0f}, scale{1.0f, 1.0f};
    std::vector<const Transform2D*> chain;
    // The walk stops below World, so a transform on World itself would not count. Parents without
    // a transform are skipped and change nothing.
    for (const GameObject* p = parent; p != nullptr && p != mRoot; p = p->mParent)
        if (const Transform2D* transform = p->GetComponent<Transform2D>())
            chain.push_back(transform);
    // The chain was gathered from child to ancestor, but is applied from the outermost inwards,
    // because each local offset is stretched by the scales above it. Position is therefore added
    // before this parent's own scale is multiplied in.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    {
        const TransformData& local = (*it)->mLocalTransform;
        origin += scale * glm::vec2(local.mPosition.x, local.mPosition.y);
        scale *= glm::vec2(local.mScale.x, local.mScale.y);
    }
    // With one parent at (10, 0) scaled by 2, a child wanted at (14, 2) with scale 1 gets local
    // position (2, 1) and local scale 0.5.
    return Object(parent, name, (worldPosition - origin) / scale, worldScale / scale);
}

GameObject* LevelDraft::Picture(GameObject* parent, const std::string& name, const std::string& image, glm::vec2 pixels,
                                glm::vec2 worldPosition, float scale, const std::string& layer, float z)
{
    // An image of 128 by 64 pixels at scale 1.5 becomes 3 by 1.5 world units, whatever the
    // parent's scale.
    GameObject* picture = Placed(parent, name, worldPosition, pixels / 64.0f * scale);
    Sprite(picture, image, layer, z);
    return picture;
}

SpriteComponent& LevelDraft::Sprite(GameObject* object, const std::string& image, const std::string& layer, float z,
                                    const Color& tint)
{
    // This lists the image with an empty meta. For a sheet, call UseTexture with its description
    // beforehand, since the first entry for a path is kept.
    UseTexture(image);
    return SpriteRect(object, FilePath(image).mFullPath, layer, z, tint);
}

SpriteComponent& LevelDraft::SpriteRect(GameObject* object, const std::string& rectangle, const std::string& layer,
                                        float z, const Color& tint)
{
    // Add returns a sprite the object already has, so a second call restyles that sprite instead
    // of adding another.
    SpriteComponent& sprite = Add<SpriteComponent>(object);
    // A new sprite component starts mirrored; images are drawn the way they face.
    sprite.mFlip = false;
    sprite.mNameOfSprite = rectangle;
    sprite.mRenderLayer = layer;
    sprite.mZ = z;
    sprite.mColor = tint;
    return sprite;
}

SpineAnimation& LevelDraft::Spine(GameObject* object, const std::string& source, const std::string& animation,
                                  const std::string& layer, float z, const std::string& skin)
{
    UseSpine(source);
    SpineAnimation& spine = Add<SpineAnimation>(object);
    spine.mNameOfSpine = source;
    spine.mCurrentAnimation = animation;
    spine.mCurrentSkin = skin;
    spine.mRenderLayer = layer;
    spine.mZ = z;
    return spine;
}

BoxCollider& LevelDraft::Box(GameObject* object, const std::string& group, bool ghost, glm::vec2 size, glm::vec2 offset)
{
    BoxCollider& box = Add<BoxCollider>(object);
    // The group is stored as an index in eight bits, not as a name, so the table must already hold
    // the group and its index must not exceed 255.
    box.RenumberGroup(static_cast<uint8_t>(GroupIndex(group)));
    box.mGhost = ghost;
    box.mSizeMultiplier = size;
    box.mOffset = offset;
    return box;
}

OBBCollider& LevelDraft::OrientedBox(GameObject* object, const std::string& group, bool ghost)
{
    OBBCollider& box = Add<OBBCollider>(object);
    box.RenumberGroup(static_cast<uint8_t>(GroupIndex(group)));
    box.mGhost = ghost;
    return box;
}

CircleCollider& LevelDraft::Circle(GameObject* object, const std::string& group, bool ghost)
{
    CircleCollider& circle = Add<CircleCollider>(object);
    circle.RenumberGroup(static_cast<uint8_t>(GroupIndex(group)));
    circle.mGhost = ghost;
    return circle;
}

ParticleSystem& LevelDraft::Particles(GameObject* object, const std::string& image, const std::string& layer, bool active)
{
    UseTexture(image);
    ParticleSystem& particles = Add<ParticleSystem>(object);
    particles.mTextureName = FilePath(image).mFullPath;
    particles.mRenderLayer = layer;
    particles.mActive = active;
    return particles;
}

AudioComponent& LevelDraft::Music(GameObject* object, const std::string& sound, float volume)
{
    UseSound(sound);
    AudioComponent& music = Add<AudioComponent>(object);
    music.mName = sound;
    music.mVolume = volume;
    return music;
}

TextComponent& LevelDraft::Text(GameObject* object, const std::string& text, const std::string& layer, float z,
                                float size, const Color& color, const std::string& font)
{
    TextComponent& label = Add<TextComponent>(object);
    // Every language slot gets the same text, so the label reads the same whichever language is
    // chosen.
    for (std::string& language : label.mTexts)
        language = text;
    label.mRenderLayer = layer;
    label.mZ = z;
    label.mSize = size;
    label.mColor = color;
    label.mFontName = font;
    return label;
}

void LevelDraft::Tag(GameObject* object, const std::string& tag)
{
    object->mTag.AddTag(tag);
}

void LevelDraft::UseTexture(const std::string& path, const std::string& meta)
{
    Use(static_cast<int>(AssetCategory::Textures), path, meta);
}

void LevelDraft::UseSpine(const std::string& source)
{
    // The atlas is the listed path and the skeleton's json is its meta. Use converts only the
    // path, so the meta goes through FilePath here.
    Use(static_cast<int>(AssetCategory::Spine), "Assets/SpineAtlas/" + source + ".atlas",
        FilePath("Assets/SpineAtlas/" + source + ".json").mFullPath);
}

void LevelDraft::UseSound(const std::string& sound)
{
    Use(static_cast<int>(AssetCategory::Audio), "Assets/Audio/" + sound + ".wav", "");
}

void LevelDraft::UseArchetype(const std::string& name)
{
    Use(static_cast<int>(AssetCategory::Archetype), "Assets/Archetypes/" + name + ".json", "");
}

void LevelDraft::UseAnimation(const std::string& name)
{
    Use(static_cast<int>(AssetCategory::Animations), "Assets/Animations/" + name + ".json", "");
}

void LevelDraft::Use(int category, const std::string& path, const std::string& meta)
{
    // The engine keys every asset by its path with '\\' separators.
    mAssets[category].emplace(FilePath(path).mFullPath, meta);
}

void LevelDraft::Layer(const LayerSpec& layer)
{
    if (!HasLayer(layer.name))
        mLayers.push_back(layer);
}

bool LevelDraft::HasLayer(const std::string& name) const
{
    for (const LayerSpec& layer : mLayers)
        if (layer.name == name)
            return true;
    return false;
}

void LevelDraft::Groups(const std::vector<std::string>& names)
{
    // Set by GroupIndex, so a Collide call closes the group list just as a collider does. A late
    // call adds none of its names.
    if (mCollidersMade)
    {
        Log::Error("LevelBuilder", mName, "collision groups added after the first collider; declare them first");
        return;
    }
    for (const std::string& name : names)
        if (CollisionSystem::FindGroup(name) < 0)
            CollisionSystem::AddCollGroup(name);
}

void LevelDraft::Collide(const std::string& a, const std::string& b)
{
    // Both names are resolved first, and an unknown one becomes the default group. Groups 3 and 1
    // are stored as 3 in row 1, whichever is named first, and repeating the pair adds nothing.
    const int first = GroupIndex(a);
    const int second = GroupIndex(b);
    // One entry per pair, in the row of the lower index: the pass visits each row entry once.
    CollisionSystem::CollisionTable[std::min(first, second)].insert(static_cast<uint8_t>(std::max(first, second)));
}

void LevelDraft::DrawLimits(float left, float right)
{
    mLimitLeft = left;
    mLimitRight = right;
}

// Turns a group name into its table index for the colliders and for Collide. An unknown name is
// logged and mapped to index 0, so building goes on with the default group.
int LevelDraft::GroupIndex(const std::string& name)
{
    // Set before the lookup, so even a failed one closes the group list.
    mCollidersMade = true;
    const int index = CollisionSystem::FindGroup(name);
    if (index >= 0)
        return index;
    Log::Error("LevelBuilder", mName, "the collision group '" + name + "' is not in the level's table; using \"!default\"");
    return 0;
}
