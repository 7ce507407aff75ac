/*
 * Plays a skeletal animation and draws it, either from a mesh of its own or as world-space
 * triangles written into the shared sprite batch. SetSpine builds the skeleton and mixer from a
 * named source, Step moves them on and refreshes the bones, and both ways of drawing then walk the
 * slots through ForEachPiece. AddToBatch turns down a skeleton the batch could not show alike,
 * which leaves it to Draw. While skeleton, mixer or mesh is missing, updating and drawing do
 * nothing. The layer holds this object by pointer, sorted by depth, so changes of depth or layer
 * have to go through the layer calls.
 */
#include "graphics/SpineAnimation.h"

#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "data/LvlSettings.h"
#include "graphics/GraphicSys.h"
#include "graphics/Model.h"
#include "graphics/PanelCombos.h"
#include "graphics/Shader.h"
#include "graphics/SpineSource.h"
#include "graphics/SpriteBatch.h"
#include "graphics/Texture.h"
#include "graphics/spine/Atlas.h"
#include "graphics/spine/AtlasPage.h"
#include "graphics/spine/AtlasRegion.h"
#include "graphics/spine/MeshAttachment.h"
#include "graphics/spine/Mixer.h"
#include "graphics/spine/RegionAttachment.h"
#include "graphics/spine/Skeleton.h"
#include "graphics/spine/SkeletonSetup.h"

#include <glm/gtc/matrix_transform.hpp>
#include <imgui.h>


DORVEL_REGISTER_COMPONENT(SpineAnimation, Component)

namespace
{
    // This class's layer message starts with a blank after the layer name.
    const char* const SpineLayerNotFoundText = " layer not found, introducing in default one ";

    // One scratch array for every mesh's world vertices: nothing is allocated per frame.
    float gMeshWorld[SpineAnimation::MaxMeshWorldValues];

    // rendererObject is untyped, so the cast relies on the atlas pages having been given a Texture
    // there. The result is null when the region, its page or the page's texture is missing.
    Texture* PageTexture(const Rig::AtlasRegion* region)
    {
        return region && region->page ? static_cast<Texture*>(region->page->rendererObject) : nullptr;
    }

    // Multiplies alpha along with the colours, so a skeleton at alpha 0.5 with a slot at 0.8 gives
    // 0.4.
    Color operator*(const Color& left, const Color& right)
    {
        return Color(left.r * right.r, left.g * right.g, left.b * right.b, left.a * right.a);
    }
}

SpineAnimation::SpineAnimation()
    : mColorEditFlags(ImGuiColorEditFlags_AlphaBar | ImGuiColorEditFlags_AlphaPreviewHalf | ImGuiColorEditFlags_DisplayRGB |
                      ImGuiColorEditFlags_DisplayHex | ImGuiColorEditFlags_Float)
{
}

SpineAnimation::~SpineAnimation()
{
    // The layer's list holds a bare pointer to this object, so it has to go before the object
    // does.
    UnregisterFromLayer();
    delete mMesh;
    mMesh = nullptr;
}

void SpineAnimation::Init()
{
    SetZ(mZ);
    // Uses the names read by FromJson, so Init is expected to run after it.
    SetSpine(mNameOfSpine);
    if (mOwnerObj)
        mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    if (!mMesh)
        mMesh = new Model(Model::Triangles);
    mProgram = GraphicSys::MultiplyShader;
    // A step of no time applies the animation's pose at once, so a component that is paused or
    // drawn before its first Update does not show the bare setup pose.
    if (mSkeleton && mState)
        Step(0.0f);
}

// A paused or culled skeleton stands still and later goes on from where it stopped, without
// jumping ahead.
void SpineAnimation::Update()
{
    if (!mSkeleton || !mState || mPaused || IsCulled())
        return;
    Step(mAnimSpeed * DeltaTime);
}

// Looks at neither mPaused nor the culling, so it also moves a skeleton that Update would leave
// alone. The speed still counts: 0.5 seconds at speed 2 moves it by 1 second.
void SpineAnimation::Advance(float seconds)
{
    if (!mSkeleton || !mState)
        return;
    Step(seconds * mAnimSpeed);
}

// The order matters: the mixer's time moves first, Apply then poses the skeleton for that time,
// and UpdateWorldTransform brings the bones to the state the vertices are computed from. Callers
// check mState and mSkeleton beforehand.
void SpineAnimation::Step(float seconds)
{
    mState->Update(seconds);
    mState->Apply(*mSkeleton);
    mSkeleton->Advance(seconds);
    mSkeleton->UpdateWorldTransform();
}

// Tests just the x of the object's position, not the width of the figure, so the limits need a
// margin for wide skeletons. A position exactly on a limit still counts as inside, and in the
// editor nothing is culled.
bool SpineAnimation::IsCulled() const
{
    if (EditorMode || !mTransform)
        return false;
    const LvlSettings& limits = *LvlSettings::Instance();
    const float x = mTransform->mWorldTransform.mPosition.x;
    return x < limits.mWorkingXDrawLimLeft || x > limits.mWorkingXDrawLimRight;
}

void SpineAnimation::OnEditor()
{
    ImGui::Checkbox("Visible", &mVisible);
    ImGui::Checkbox("Paused", &mPaused);
    ImGui::InputFloat("Speed", &mAnimSpeed, 0.0f, 0.0f, "%.3f");
    PanelCombos::DepthAndFlips(*this, mFlip, mFlipY, [this] { Record(); });
    const std::string spine = SpineCombo();
    if (!spine.empty())
    {
        Record();
        SetSpine(spine);
    }
    // NameCombo takes its list by reference; without a source it gets this empty one, so the combo
    // still appears.
    const std::vector<std::string> noNames;
    const std::string animation = NameCombo("Current Animation", mCurrentAnimation, mSource ? mSource->mAnimationNames : noNames);
    if (!animation.empty())
    {
        Record();
        SetAnimation(animation, true);
    }
    const std::string skin = NameCombo("Current Skin", mCurrentSkin, mSource ? mSource->mSkinNames : noNames);
    if (!skin.empty())
    {
        Record();
        SetSkin(skin);
    }
    const std::string layer = PanelCombos::LayerName("RenderLayer", mRenderLayer);
    if (!layer.empty())
    {
        Record();
        SetRenderLayer(layer);
    }
    ImGui::NewLine();
    ImGui::NewLine();
    float color[4] = {mColor.r, mColor.g, mColor.b, mColor.a};
    if (ImGui::ColorPicker4("Start", color, static_cast<ImGuiColorEditFlags>(mColorEditFlags)))
    {
        const Color edited(color[0], color[1], color[2], color[3]);
        // Changes that vanish in packed form are dropped, so they leave no undo step behind.
        if (edited.ToARGB() != mColor.ToARGB())
        {
            Record();
            mColor = edited;
        }
    }
    ImGui::Checkbox("Offset Active", &mOffsetActive);
    if (mOffsetActive)
        ImGui::InputFloat2("Offset", &mOffset.x, "%.4f");
}

// Returns the newly picked name, or an empty string when nothing was picked or the current one was
// picked again. The filter is static because the panel is rebuilt each frame and the typed text
// has to outlast the call.
std::string SpineAnimation::SpineCombo() const
{
    static ImGuiTextFilter filter;
    if (!ImGui::BeginCombo("Spine", mNameOfSpine.c_str()))
    {
        filter.Clear();
        return {};
    }
    filter.Draw("Search", 150.0f);
    std::string chosen;
    for (const auto& [name, source] : GraphicSys::mSpineSources)
    {
        if (source == nullptr || !filter.PassFilter(name.c_str()))
            continue;
        if (ImGui::Selectable(name.c_str(), name == mNameOfSpine) && name != mNameOfSpine)
            chosen = name;
        const Rig::Atlas* atlas = source->GetAtlas();
        if (ImGui::IsItemHovered() && atlas != nullptr && !atlas->Pages().empty())
        {
            const auto* page = static_cast<const Texture*>(atlas->Pages().front()->rendererObject);
            if (page != nullptr)
            {
                ImGui::BeginTooltip();
                ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(page->mTextureId)), ImVec2(75.0f, 75.0f));
                ImGui::EndTooltip();
            }
        }
    }
    ImGui::EndCombo();
    return chosen;
}

std::string SpineAnimation::NameCombo(const char* label, const std::string& current, const std::vector<std::string>& names)
{
    std::string chosen;
    if (!ImGui::BeginCombo(label, current.c_str()))
        return chosen;
    for (const std::string& name : names)
    {
        if (ImGui::Selectable(name.c_str(), name == current) && name != current)
            chosen = name;
    }
    ImGui::EndCombo();
    return chosen;
}

// OnEditor calls this before it changes a value, so the hook still sees the old state. Without an
// owner object nothing is recorded.
void SpineAnimation::Record()
{
    if (mOwnerObj != nullptr)
        EditorHooks::RecordComponentEdit(*this);
}

// The layer places a drawable by depth when it is inserted, so writing mZ alone would leave it at
// its old place in the order.
void SpineAnimation::SetZ(float z)
{
    mZ = z;
    ReenterLayer(SpineLayerNotFoundText);
    // Tells FromJson that it has to leave the layer before reading and enter it again afterwards.
    mInLayer = true;
}

void SpineAnimation::SetRenderLayer(const std::string& name)
{
    MoveToLayer(name, SpineLayerNotFoundText);
    mInLayer = true;
}

// --- Source, animation and skin -----------------------------------------------------------

void SpineAnimation::SetSpine(const std::string& name)
{
    // The name is kept even when a check below fails, so the panel and ToJson still carry it,
    // while a skeleton from an earlier call goes on playing.
    mNameOfSpine = name;
    const auto found = GraphicSys::mSpineSources.find(name);
    if (found == GraphicSys::mSpineSources.end() || !found->second)
    {
        Log::Line("ERROR: In File Spine in function SetSpine: Spine Source " + name + " does not exist");
        return;
    }
    SpineSource* source = found->second;
    if (!source->GetSkeletonData())
    {
        Log::Line("ERROR: In File Spine in function SetSpine: Spine Source " + name + " has no skeleton data");
        return;
    }
    // Comes after both checks, so a failing call does not cost the component its working skeleton.
    RetireSkeleton();
    mSource = source;
    mPageTexture = nullptr;
    mSkeleton = std::make_unique<Rig::Skeleton>(source->GetSkeletonData());
    // A skeleton drawn or read before its first update shows its setup pose, not every bone
    // at the origin. The track is not applied here, so the animation set next still starts
    // without a fade.
    mSkeleton->UpdateWorldTransform();
    mState = std::make_unique<Rig::Mixer>(source->GetMixSettings());

    // An animation name that the new source also has is carried over; otherwise the source's first
    // one plays. A source with no animations leaves the mixer without a clip.
    if (source->HasAnimation(mCurrentAnimation))
        SetAnimation(mCurrentAnimation, true);
    else if (!source->mAnimationNames.empty())
        SetAnimation(source->mAnimationNames.front(), true);
    SetSkin(mCurrentSkin);
    // The vertices now come from another skeleton, so the next upload sends the whole mesh and not
    // just an update.
    mUploadAll = true;
}

// Callers of GetSkeleton or FindBone may still hold pointers into a skeleton that was handed out,
// so it is parked in mRetiredSkeletons and not destroyed. One that was never handed out is freed
// at once. The flag starts afresh for the next skeleton.
void SpineAnimation::RetireSkeleton()
{
    if (mSkeleton && mSkeletonHandedOut)
        mRetiredSkeletons.push_back(std::move(mSkeleton));
    mSkeleton.reset();
    mState.reset();
    mSkeletonHandedOut = false;
}

// The animation and skin names a source lists are those of its skeleton data, which the
// skeleton keeps alive: looking them up there stays safe even after the source is unloaded.
void SpineAnimation::SetAnimation(const std::string& name, bool loop)
{
    // Stored even before there is a skeleton, so that SetSpine can start this animation later.
    mCurrentAnimation = name;
    if (!mState || !mSkeleton)
        return;
    if (name.empty())
    {
        mState->SetEmpty(0.0f);
        return;
    }
    // The clip is looked up by name; when there is none, the mixer is left as it is.
    if (const Rig::Clip* clip = mSkeleton->Setup().FindClip(name))
        mState->SetClip(clip, loop);
}

// Before there is a skeleton the name is just stored, and SetSpine calls this again. An unknown
// name falls back to "normal" if the skeleton has it, else to "default": asking for "red" where
// neither "red" nor "normal" exists leaves "default" in mCurrentSkin, which is also what ToJson
// then saves. An empty name takes the same path without a log line.
void SpineAnimation::SetSkin(const std::string& name)
{
    mCurrentSkin = name;
    if (!mSkeleton)
        return;
    const Rig::SkeletonSetup& setup = mSkeleton->Setup();
    if (!setup.FindSkin(name))
    {
        if (!name.empty())
            Log::Line("ERROR: In File Spine in function SetSkin: Spine Source " + name + " does not exist");
        mCurrentSkin = setup.FindSkin("normal") ? "normal" : "default";
    }
    if (const Rig::Skin* skin = setup.FindSkin(mCurrentSkin))
        mSkeleton->SetSkin(skin);
}

// Marks the skeleton as handed out, which makes RetireSkeleton keep it alive after a change of
// spine.
Rig::Skeleton* SpineAnimation::GetSkeleton()
{
    mSkeletonHandedOut = mSkeletonHandedOut || mSkeleton;
    return mSkeleton.get();
}

Rig::Bone* SpineAnimation::FindBone(const std::string& name)
{
    // Goes through GetSkeleton and not mSkeleton because the bone belongs to the skeleton: whoever
    // keeps the bone needs the skeleton kept too.
    Rig::Skeleton* skeleton = GetSkeleton();
    return skeleton ? skeleton->FindBone(name) : nullptr;
}

// --- JSON ---------------------------------------------------------------------------------

void SpineAnimation::ToJson(Json::Value& componentMap) const
{
    Json::Value& out = componentMap["SpineAnimation"];
    JsonWrite(mPaused, out["mPaused"]);
    JsonWrite(mAnimSpeed, out["mAnimSpeed"]);
    JsonWrite(mZ, out["mZ"]);
    JsonWrite(mVisible, out["mVisible"]);
    JsonWrite(mRenderLayer, out["mRenderLayer"]);
    JsonWrite(mColor, out["mColor"]);
    JsonWrite(mFlip, out["mFlip"]);
    JsonWrite(mFlipY, out["mFlipY"]);
    JsonWrite(mNameOfSpine, out["mNameOfSpine"]);
    JsonWrite(mCurrentAnimation, out["mCurrentAnimation"]);
    JsonWrite(mCurrentSkin, out["mCurrentSkin"]);
    JsonWrite(mOffsetActive, out["mOffsetActive"]);
    JsonWrite(mOffset, out["mOffset"]);
}

// Read before Init, this only takes the values. Read while in a layer (an undo of a panel
// edit restores a snapshot), the layer would keep the drawable under the old name and depth,
// and still hold it once it is gone: leave before reading, enter again after.
void SpineAnimation::FromJson(const Json::Value& value)
{
    if (mInLayer)
        UnregisterFromLayer();
    JsonRead(mPaused, JsonMember(value, "mPaused"));
    // Set before the read, so data without a speed plays at normal rate and not at whatever speed
    // was there before.
    mAnimSpeed = 1.0f;
    JsonTryRead(mAnimSpeed, JsonMember(value, "mAnimSpeed"));
    JsonRead(mZ, JsonMember(value, "mZ"));
    JsonRead(mVisible, JsonMember(value, "mVisible"));
    JsonRead(mRenderLayer, JsonMember(value, "mRenderLayer"));
    JsonRead(mColor, JsonMember(value, "mColor"));
    JsonRead(mFlip, JsonMember(value, "mFlip"));
    JsonRead(mFlipY, JsonMember(value, "mFlipY"));
    // The three names are just stored here; it takes SetSpine, which Init calls, to build a
    // skeleton from them.
    JsonRead(mNameOfSpine, JsonMember(value, "mNameOfSpine"));
    JsonRead(mCurrentAnimation, JsonMember(value, "mCurrentAnimation"));
    JsonRead(mCurrentSkin, JsonMember(value, "mCurrentSkin"));
    JsonRead(mOffsetActive, JsonMember(value, "mOffsetActive"));
    JsonRead(mOffset, JsonMember(value, "mOffset"));
    if (mInLayer)
        RegisterInLayer(SpineLayerNotFoundText);
}

// --- Drawing ------------------------------------------------------------------------------

void SpineAnimation::Draw()
{
    if (!mSkeleton || !mState || !mVisible || !mMesh || IsCulled())
        return;
    // Has to run before the page test, since PieceOf sets mPageTexture while the vertices are
    // being built.
    const size_t count = BuildVertices();
    if (!mPageTexture)
    {
        mMesh->mVertices.clear();
        mUploadAll = true;
        return;
    }
    // Done at the first Draw that finds a page. The new buffers hold nothing yet, hence the full
    // upload.
    if (!mGLReady)
    {
        mMesh->CreateGLObjects();
        mGLReady = true;
        mUploadAll = true;
    }
    UploadVertices(count);
    if (count == 0)
        return;

    if (mProgram)
    {
        // The setters write to the current program, and Draw does not call Use, so the caller must
        // have made mProgram current.
        mProgram->SetInt("ourTexture", 0);
        mProgram->SetMat4("mtxModel", ModelMatrix());
        mProgram->SetMat4("mtxUV", glm::mat4(1.0f));
        mProgram->SetColor("modColor", mColor);
    }
    DrawBatches();
}

glm::mat4 SpineAnimation::ModelMatrix() const
{
    glm::mat4 model(1.0f);
    if (mTransform)
        model = mTransform->mWorldTransform.GetModelMatrix(mFlip, mFlipY);
    // Multiplied on the right, the offset applies in the skeleton's own space, before the object's
    // transform: an offset of 1 under a transform that doubles sizes moves the figure by 2 in the
    // world.
    if (mOffsetActive)
        model = model * glm::translate(glm::mat4(1.0f), mOffset);
    return model;
}

namespace
{
    // A region's two triangles over its four corners.
    const uint16_t RegionTriangles[6] = {0, 1, 2, 0, 2, 3};
}

// Describes a slot's attachment without computing positions, so CanBatchPieces can look at the
// slots cheaply. The uvs and triangles are borrowed from the attachment and last as long as it
// does. False means there is nothing to draw: the slot is empty, of another type, or its mesh is
// too large.
bool SpineAnimation::PieceOf(const Rig::Slot& slot, Piece& piece)
{
    const Rig::Attachment* attachment = slot.attachment;
    if (!attachment)
        return false;
    const bool additive = slot.Blend() == Rig::BlendMode::Additive;
    const Color color = mSkeleton->color * slot.color;
    if (attachment->Type() == Rig::AttachmentType::Region)
    {
        const auto& region = static_cast<const Rig::RegionAttachment&>(*attachment);
        piece = {region.Uvs(), 4, RegionTriangles, 6, PageTexture(region.Region()), additive, color};
    }
    else if (attachment->Type() == Rig::AttachmentType::Mesh)
    {
        const auto& mesh = static_cast<const Rig::MeshAttachment&>(*attachment);
        // gMeshWorld has room for this many floats, and a larger mesh would write past its end.
        // Such a mesh is left out as a whole, not cut.
        if (mesh.WorldVerticesLength() > MaxMeshWorldValues)
            return false;
        // The length counts floats, two to a vertex, so a length of 10 means 5 vertices.
        piece = {mesh.Uvs().data(),    size_t(mesh.WorldVerticesLength() / 2), mesh.triangles.data(),
                 mesh.triangles.size(), PageTexture(mesh.Region()),             additive,
                 color};
    }
    else
        return false;
    // A side effect that Draw and AddToBatch rely on: a null mPageTexture afterwards means no
    // piece has had a page. It is not reset per frame but by SetSpine.
    if (piece.page)
        mPageTexture = piece.page;
    return true;
}

// Visits the pieces in the skeleton's draw order. The positions handed to visit lie in buffers
// that later pieces overwrite, so visit has to copy what it needs. gMeshWorld is shared by all
// instances too, so two skeletons must not be walked at the same time on different threads.
template <class Visit>
void SpineAnimation::ForEachPiece(Visit&& visit)
{
    Piece piece;
    float corners[8];
    for (const Rig::Slot* slot : mSkeleton->DrawOrder())
    {
        if (!PieceOf(*slot, piece))
            continue;
        const Rig::Attachment& attachment = *slot->attachment;
        // PieceOf lets just regions and meshes through, which is why the other branch can cast
        // without a test.
        if (attachment.Type() == Rig::AttachmentType::Region)
        {
            static_cast<const Rig::RegionAttachment&>(attachment).ComputeWorldVertices(*slot->bone, corners);
            visit(piece, corners);
        }
        else
        {
            static_cast<const Rig::MeshAttachment&>(attachment).ComputeWorldVertices(*mSkeleton, *slot, gMeshWorld);
            visit(piece, gMeshWorld);
        }
    }
}

// Settles the question before anything is written: if AddToBatch gave up halfway, the pieces
// already in the batch would be drawn again by Draw.
bool SpineAnimation::CanBatchPieces()
{
    const bool whiteTint = mColor.IsWhite();
    size_t drawnVertices = 0; // as many as Draw would send
    bool missingPage = false;
    Piece piece;
    for (const Rig::Slot* slot : mSkeleton->DrawOrder())
    {
        if (!PieceOf(*slot, piece))
            continue;
        // Draw sends one vertex per index, so a region counts as 6 here although it has 4 corners.
        drawnVertices += piece.indexCount;
        // Past MaxVertices Draw cuts the figure short, which the batch would not do. For colours,
        // at most one side may differ from white: a red mColor over white pieces passes, a red
        // mColor over a half-transparent piece does not.
        if (drawnVertices > MaxVertices || (!whiteTint && !piece.color.IsWhite()))
            return false;
        // DrawBatches draws such a piece with whatever texture is still bound, while the batch is
        // given a texture id for each piece.
        missingPage = missingPage || !piece.page || piece.page->mTextureId == 0;
    }
    // Without any page nothing is drawn at all, which the batch takes as it is.
    return !missingPage || !mPageTexture;
}

// The batch takes the vertices in world space. They are written here straight from the
// attachments into the batch's own store, four corners to a region, with no copy of the
// skeleton's mesh between: at a few hundred skeletons a frame, every extra pass shows.
bool SpineAnimation::AddToBatch(SpriteBatch& batch)
{
    // What Draw would leave out draws nothing here either.
    if (!mSkeleton || !mState || !mVisible || !mMesh || IsCulled())
        return true;
    // From here on, false asks the caller to draw the skeleton by itself, and true means it has
    // been dealt with.
    if (mProgram == nullptr || mProgram != GraphicSys::MultiplyShader)
        return false;
    // Off the plane z = 0 (or tilted out of it) the skeleton's own draw may be clipped by
    // depth where the flat batch would not be.
    const glm::mat4 model = ModelMatrix();
    if (!SpriteBatch::KeepsPlane(model))
        return false;
    if (!CanBatchPieces())
        return false;
    // Tested after CanBatchPieces, which fills mPageTexture. Past this line every visited piece
    // has a page, so the loop below reads piece.page without a test.
    if (!mPageTexture)
        return true;
    const BlendState additive{GL_SRC_ALPHA, GL_ONE, GL_FUNC_ADD};
    ForEachPiece([&](const Piece& piece, const float* positions) {
        const SpriteBatch::Room room = batch.MakeRoom(piece.page->mTextureId, piece.additive ? additive : BlendState{},
                                                      piece.vertexCount, piece.indexCount);
        // The component's tint goes into the vertices here, where Draw passes it as the modColor
        // uniform.
        const Color color = SpriteBatch::Tinted(mColor, piece.color);
        for (size_t k = 0; k < piece.vertexCount; ++k)
        {
            SpriteBatch::BatchVertex& vertex = room.vertices[k];
            vertex.mPosition = SpriteBatch::PlaceOnKeptPlane(model, positions[k * 2], positions[k * 2 + 1]);
            // v is turned over just as in BuildVertices, 0.25 becoming 0.75, so both ways of
            // drawing sample the same spot.
            vertex.mUV = {piece.uvs[k * 2], 1.0f - piece.uvs[k * 2 + 1]};
            vertex.mColor = color;
            vertex.mUnit = room.unit;
        }
        // A piece numbers its vertices from 0, so they are shifted to where the piece starts in
        // the batch: with base 40, a region's 0, 1, 2, 0, 2, 3 becomes 40, 41, 42, 40, 42, 43.
        for (size_t i = 0; i < piece.indexCount; ++i)
            room.indices[i] = room.base + piece.triangles[i];
    });
    return true;
}

// Writes the triangles out with no shared corners, one vertex per index. The result is the number
// in use this frame, which can be less than mVertices.size() when an earlier frame needed more.
size_t SpineAnimation::BuildVertices()
{
    mBatches.clear();
    size_t count = 0;
    ForEachPiece([&](const Piece& piece, const float* positions) {
        const size_t first = count;
        for (size_t i = 0; i < piece.indexCount; ++i)
        {
            const size_t k = piece.triangles[i];
            PutVertex(count, positions[k * 2], positions[k * 2 + 1], piece.uvs[k * 2], 1.0f - piece.uvs[k * 2 + 1],
                      piece.color);
        }
        // count - first is what was really written, so a piece cut off at MaxVertices gets a
        // shorter batch and one past the limit gets none.
        AddToBatch(first, count - first, piece.additive, piece.page);
    });
    return count;
}

// Writes over last frame's vertices and lengthens the array when they run out, so a settled
// animation allocates nothing. Vertices past MaxVertices are dropped; DrawBatches uses 16-bit
// indices, so that limit has to fit them.
void SpineAnimation::PutVertex(size_t& count, float x, float y, float u, float v, const Color& color)
{
    if (count >= MaxVertices)
        return;
    std::vector<Vertex>& vertices = mMesh->mVertices;
    const Vertex vertex{{x, y}, {u, v}, color};
    if (count < vertices.size())
        vertices[count] = vertex;
    else
    {
        vertices.push_back(vertex);
        // The buffer on the GL side is now too short for an update in place.
        mUploadAll = true;
    }
    ++count;
}

// Lengthens the previous batch when blend and page match and the vertices follow on: first 0,
// count 6, then first 6, count 6 become one batch of 12 and one draw call. Earlier batches are not
// considered, as joining them would break the draw order.
void SpineAnimation::AddToBatch(size_t first, size_t count, bool additive, Texture* page)
{
    if (count == 0)
        return;
    if (!mBatches.empty())
    {
        Batch& last = mBatches.back();
        if (last.additive == additive && last.page == page && last.first + last.count == first)
        {
            last.count += count;
            return;
        }
    }
    mBatches.push_back({first, count, additive, page});
}

// After growth or a change of skeleton the whole mesh goes up; otherwise count tells the update
// how many vertices are in use.
void SpineAnimation::UploadVertices(size_t count)
{
    if (mUploadAll)
    {
        mMesh->Upload();
        mUploadAll = false;
    }
    else
        mMesh->UpdateVertices(count);
}

void SpineAnimation::DrawBatches()
{
    mMesh->Bind();
    // Unit 0 is the one Draw assigned to "ourTexture".
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& batch : mBatches)
    {
        if (batch.page && batch.page->mTextureId != 0)
            glBindTexture(GL_TEXTURE_2D, batch.page->mTextureId);
        BlendState::SetFactors(GL_SRC_ALPHA, batch.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        // The offset is in bytes at two to an index, so first = 12 gives 24. first is really a
        // vertex number, so this relies on the mesh's indices simply counting 0, 1, 2 and so on.
        glDrawElements(GL_TRIANGLES, GLsizei(batch.count), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(batch.first * sizeof(GLushort)));
    }
    // Later drawables expect the ordinary alpha blend.
    BlendState::SetFactors(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Unbound so that later buffer calls do not change this mesh's vertex array.
    glBindVertexArray(0);
}
