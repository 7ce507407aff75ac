#pragma once
// The drawable that shows a skeletal animation: its own skeleton and animation track made
// from a shared SpineSource, advanced every frame and drawn as one list of coloured,
// textured triangles through a mesh it owns. Scripts drive it through SetAnimation,
// SetSkin and SetSpine and by writing mPaused, mAnimSpeed, the colour and the visible flag;
// they reach bones through GetSkeleton or FindBone.
//
// In a layer, the skeleton's triangles join the layer's batch (SpriteBatch), so skeletons
// and sprites side by side share draws whatever their pages and blend modes. Drawn on its
// own, runs of slots that share a blend mode and an atlas page are drawn with one call
// each, so a skeleton spread over several pages shows every attachment with its own page.
//
// A skeleton handed to a script is never freed while this component lives: SetSpine keeps
// the replaced skeleton aside (and frees it with the component), so bones a script holds
// stay valid, if no longer animated. Skeletons nobody asked for are freed at once.
#include "core/Component.h"
#include "graphics/Color.h"
#include "graphics/IDrawable.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SpineSource;
class SpriteBatch;
class Texture;
class Transform2D;

namespace Rig
{
    class Bone;
    class Mixer;
    class Skeleton;
    class Slot;
}

class SpineAnimation : public IDrawable, public Component
{
    DORVEL_COMPONENT(SpineAnimation)

    SpineAnimation();
    // Leaves the layer and frees the skeletons, the track and the mesh.
    ~SpineAnimation() override;
    SpineAnimation(const SpineAnimation&) = delete;
    SpineAnimation& operator=(const SpineAnimation&) = delete;

    // Enters the layer, binds the source named mNameOfSpine, takes the owner's transform,
    // the mesh and the multiply program, and poses the skeleton.
    void Init() override;
    // Advances by the frame time times mAnimSpeed, unless paused, without a skeleton, or
    // (in play mode) when the owner stands outside the level's working x limits.
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    void Draw() override;
    // Hands this frame's triangles to the layer's batch instead of drawing them: true when
    // taken (or when nothing would be drawn), false when the skeleton must draw itself.
    bool AddToBatch(SpriteBatch& batch);
    float GetZ() const override { return mZ; }
    void SetZ(float z) override;
    std::string& GetRenderLayer() override { return mRenderLayer; }
    void SetRenderLayer(const std::string& name) override;

    // Advances by seconds times mAnimSpeed, ignoring mPaused and the x limits.
    void Advance(float seconds);
    // Binds the named source with a fresh skeleton and track. An unknown source, or one
    // whose files did not load, logs one line and keeps the current skeleton.
    void SetSpine(const std::string& name);
    // Plays the animation on the track from its start, cross-fading from what played (the
    // same animation too). The empty name empties the track at once; a name the source
    // lacks changes nothing but is remembered (and saved).
    void SetAnimation(const std::string& name, bool loop);
    // Sets the named skin; a name the source lacks falls back to "normal" when it has one,
    // else "default" (logging a line unless the name is empty).
    void SetSkin(const std::string& name);

    // The skeleton scripts read bones from; null without one.
    Rig::Skeleton* GetSkeleton();
    // The skeleton's bone of that name; null without a skeleton or such a bone.
    Rig::Bone* FindBone(const std::string& name);
    Rig::Mixer* GetAnimationState() { return mState.get(); }
    SpineSource* GetSource() const { return mSource; }

    // Whether the owner stands outside the level's working x limits (play mode only).
    bool IsCulled() const;

    // Mesh attachments with more x and y values than this are not drawn.
    static constexpr int MaxMeshWorldValues = 2048;
    // Vertices beyond what 16-bit indices reach are dropped.
    static constexpr size_t MaxVertices = 65535;

    std::string mCurrentAnimation;
    std::string mCurrentSkin;
    bool mFlip = false;
    bool mFlipY = false;
    bool mPaused = false;
    Texture* mPageTexture = nullptr;   // the page of the last attachment drawn
    Transform2D* mTransform = nullptr;
    uint32_t mColorEditFlags;          // the panel colour editor's options, set by the constructor
    float mZ = 0.0f;
    float mAnimSpeed = 1.0f;
    bool mUploadAll = true;
    std::string mNameOfSpine;
    SpineSource* mSource = nullptr;     // as bound by SetSpine; may be unloaded since
    bool mOffsetActive = false;
    glm::vec3 mOffset{0.0f};
    std::string mRenderLayer;

private:
    void Record();
    // The panel's combos; each returns the name picked in this frame, or "".
    std::string SpineCombo() const;
    static std::string NameCombo(const char* label, const std::string& current, const std::vector<std::string>& names);

    // One run of consecutive triangles drawn with the same blend mode and page.
    struct Batch
    {
        size_t first = 0;
        size_t count = 0;
        bool additive = false;
        Texture* page = nullptr;
    };

    // What an attachment draws this frame, but for its positions: texture coordinates (v
    // measured down from the page top), triangles as indices into them, page, blend mode
    // and colour (skeleton times slot).
    struct Piece
    {
        const float* uvs = nullptr;
        size_t vertexCount = 0;
        const uint16_t* triangles = nullptr;
        size_t indexCount = 0;
        Texture* page = nullptr;
        bool additive = false;
        Color color;
    };

    void Step(float seconds);
    // The slot's piece, false when it draws none; notes its page in mPageTexture.
    bool PieceOf(const Rig::Slot& slot, Piece& piece);
    // Calls visit(piece, positions) for each piece of this frame in draw order, positions
    // being its x, y pairs in the skeleton's space (valid until the next piece).
    template <class Visit>
    void ForEachPiece(Visit&& visit);
    // Whether every piece of this frame can join the batch (see SpriteBatch::CanTint).
    bool CanBatchPieces();
    // The owner's world matrix (flipped as asked) and the offset.
    glm::mat4 ModelMatrix() const;
    // Writes this frame's vertices into the mesh and the batches; returns the count.
    size_t BuildVertices();
    void PutVertex(size_t& count, float x, float y, float u, float v, const Color& color);
    void AddToBatch(size_t first, size_t count, bool additive, Texture* page);
    void UploadVertices(size_t count);
    void DrawBatches();
    void RetireSkeleton();

    std::unique_ptr<Rig::Skeleton> mSkeleton;
    std::unique_ptr<Rig::Mixer> mState;
    // Replaced skeletons whose bones scripts may still hold.
    std::vector<std::unique_ptr<Rig::Skeleton>> mRetiredSkeletons;
    bool mSkeletonHandedOut = false;
    bool mInLayer = false; // entered a layer through SetZ or SetRenderLayer
    bool mGLReady = false;
    std::vector<Batch> mBatches;
};
