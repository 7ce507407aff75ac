#pragma once
// One level while it is being built: its object tree under a fresh World, the assets its
// objects use, its render layers, its collision groups and which of them meet, and its draw
// limits. Rigs and level files add to a draft; LevelWriter then writes it through the
// engine's own writers, so the files are exactly what the editor would save.
//
// The engine keeps these things in globals (World, the render layers, the collision
// tables, the level settings), so a draft installs itself there and only one draft may
// live at a time. Objects are built as plain records: components are attached but never
// initialised, so nothing here needs a window, a GL context or loaded textures.
#include "core/GameObject.h"
#include "graphics/Color.h"

#include <glm/vec2.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

class AudioComponent;
class BoxCollider;
class Camera;
class CircleCollider;
class ColliderComponent;
class OBBCollider;
class ParticleSystem;
class SpineAnimation;
class SpriteComponent;
class TextComponent;

// The colour a fraction t of the way from a to b.
inline Color Mix(const Color& a, const Color& b, float t)
{
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

// One render layer of the level, as RenderLayer stores it. Higher positions draw further back.
struct LayerSpec
{
    std::string name;
    float position = 0.0f;
    std::string shader = "Blur";
    bool renderToTexture = false;
    bool firstOfRange = false;
    bool lastOfRange = false;
    float blurRadius = 0.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

class LevelDraft
{
public:
    explicit LevelDraft(const std::string& name);
    // Deletes the tree and empties the engine tables the draft filled.
    ~LevelDraft();
    LevelDraft(const LevelDraft&) = delete;
    LevelDraft& operator=(const LevelDraft&) = delete;

    const std::string& Name() const { return mName; }
    GameObject* Root() const { return mRoot; }

    // ---- objects ----

    // A child of parent (null: World) with a transform; orientation in degrees.
    GameObject* Object(GameObject* parent, const std::string& name, glm::vec2 position = {0.0f, 0.0f},
                       glm::vec2 scale = {1.0f, 1.0f}, float orientation = 0.0f);
    // The same, with the position and size given in the world: the local values are
    // derived from the parents' transforms (none of them turned), so an object hung below a
    // scaled picture keeps its own size.
    GameObject* Placed(GameObject* parent, const std::string& name, glm::vec2 worldPosition,
                       glm::vec2 worldScale = {1.0f, 1.0f});
    // A picture of the image, pixels at 64 to the world unit times scale, centred at the
    // world position.
    GameObject* Picture(GameObject* parent, const std::string& name, const std::string& image, glm::vec2 pixels,
                        glm::vec2 worldPosition, float scale, const std::string& layer, float z);
    // A fresh component of class T on the object (an existing one is returned instead).
    template <class T>
    T& Add(GameObject* object)
    {
        if (T* existing = object->GetComponent<T>())
            return *existing;
        T* component = new T();
        object->AttachComponent(component);
        return *component;
    }

    // A sprite showing the image (a path below Assets/Sprites, written with '/'), listed
    // in the level's textures. An image of a sprite sheet names its description in meta.
    SpriteComponent& Sprite(GameObject* object, const std::string& image, const std::string& layer, float z,
                            const Color& tint = Color(1.0f, 1.0f, 1.0f, 1.0f));
    // A sprite showing a named rectangle of a sheet the level lists through UseTexture.
    SpriteComponent& SpriteRect(GameObject* object, const std::string& rectangle, const std::string& layer, float z,
                                const Color& tint = Color(1.0f, 1.0f, 1.0f, 1.0f));
    // A skeleton of Assets/SpineAtlas/<source>.atlas/.json playing the animation.
    SpineAnimation& Spine(GameObject* object, const std::string& source, const std::string& animation,
                          const std::string& layer, float z, const std::string& skin = "");
    // Colliders in a group of the level's table.
    BoxCollider& Box(GameObject* object, const std::string& group, bool ghost = false, glm::vec2 size = {1.0f, 1.0f},
                     glm::vec2 offset = {0.0f, 0.0f});
    OBBCollider& OrientedBox(GameObject* object, const std::string& group, bool ghost = false);
    CircleCollider& Circle(GameObject* object, const std::string& group, bool ghost = false);
    // A particle emitter of the image (listed in the textures), on or off at start.
    ParticleSystem& Particles(GameObject* object, const std::string& image, const std::string& layer, bool active);
    // The level's music: the sound Assets/Audio/<sound>.wav, looped in the "Music" group.
    AudioComponent& Music(GameObject* object, const std::string& sound, float volume);
    // A text drawn with a registered font ("" is the default font).
    TextComponent& Text(GameObject* object, const std::string& text, const std::string& layer, float z, float size,
                        const Color& color = Color(1.0f, 1.0f, 1.0f, 1.0f), const std::string& font = "");
    void Tag(GameObject* object, const std::string& tag);

    // ---- assets ----

    void UseTexture(const std::string& path, const std::string& meta = "");
    void UseSpine(const std::string& source);
    void UseSound(const std::string& sound);
    void UseArchetype(const std::string& name);
    void UseAnimation(const std::string& name);

    // ---- tables ----

    // Adds a render layer; a name taken already keeps the first.
    void Layer(const LayerSpec& layer);
    bool HasLayer(const std::string& name) const;
    // Adds collision groups ("!default" is always there). Groups come before the first
    // collider: a collider keeps the index its group had when it was made.
    void Groups(const std::vector<std::string>& names);
    // The two groups are tested against each other (a group may meet itself).
    void Collide(const std::string& a, const std::string& b);
    void DrawLimits(float left, float right);

    // ---- what the writer reads ----

    // Every asset-list entry by category index (see AssetCategory), path to meta.
    const std::map<std::string, std::string>& Assets(int category) const { return mAssets[category]; }
    const std::vector<LayerSpec>& Layers() const { return mLayers; }
    float DrawLimitLeft() const { return mLimitLeft; }
    float DrawLimitRight() const { return mLimitRight; }

private:
    int GroupIndex(const std::string& name);
    void Use(int category, const std::string& path, const std::string& meta);

    std::string mName;
    GameObject* mRoot = nullptr;
    std::map<std::string, std::string> mAssets[6];
    std::vector<LayerSpec> mLayers;
    float mLimitLeft = -100.0f;
    float mLimitRight = 200.0f;
    bool mCollidersMade = false;
};
