// The editor's services over the object tree and the selection: creating, deleting,
// copying and pasting objects with undo records, the selection queries, the archetype
// preview and the animation picker.
#include "editor/DorvelEditor.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "editor/ChangesCreateMoreObject.h"
#include "editor/ChangesCreateObject.h"
#include "editor/ChangesDestroyMoreObject.h"
#include "editor/ChangesDestroyObject.h"
#include "graphics/Camera.h"
#include "graphics/GraphicSys.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/SpriteComponent.h"
#include "graphics/SpriteSheet.h"
#include "graphics/Texture.h"
#include "graphics/TextureResource.h"

#include <algorithm>
#include <unordered_set>

namespace
{
    // Gives null when there is no camera, or when the first one has no owner or no transform, so
    // callers have to check.
    Transform2D* FirstCameraTransform()
    {
        const auto& cameras = Camera::GetCameraList();
        if (cameras.empty() || cameras.front() == nullptr || cameras.front()->mOwnerObj == nullptr)
            return nullptr;
        return cameras.front()->mOwnerObj->GetComponent<Transform2D>();
    }

    // Stops at a dead object without entering its children, so everything below a killed object
    // counts as gone even if its own mAlive is still set.
    void CollectLive(GameObject* object, std::unordered_set<const GameObject*>& live)
    {
        if (object == nullptr || !object->mAlive)
            return;
        live.insert(object);
        for (GameObject* child : object->mChildList)
            CollectLive(child, live);
    }

    // Strictly below: an object is not below itself. DeselectDescendants relies on this to keep
    // the object it is given. The object must not be null.
    bool IsBelow(const GameObject* object, const GameObject* ancestor)
    {
        for (const GameObject* parent = object->mParent; parent != nullptr; parent = parent->mParent)
            if (parent == ancestor)
                return true;
        return false;
    }
}

// A null parent means World, and without a World nothing is created and null is returned. The new
// object takes the first camera's position if there is one.
GameObject* DorvelEditor::CreateNewObject(GameObject* parent, const std::string& name)
{
    if (parent == nullptr)
        parent = World;
    if (parent == nullptr)
        return nullptr;
    GameObject* object = parent->AddChild(name);
    Transform2D* transform = object->GetOrAddComponent<Transform2D>();
    if (const Transform2D* camera = FirstCameraTransform(); camera != nullptr && transform != nullptr)
        transform->mLocalTransform.mPosition = camera->mLocalTransform.mPosition;
    object->GetOrAddComponent<SpriteComponent>();
    // The undo record knows the object only by its id, so a nonzero id must be assigned before the
    // record is made.
    if (object->mId == 0)
        object->mId = NextObjectId++;
    AddChange(new Changes::CreateObject(object->mId));
    return object;
}

// Objects are only marked dead here, not freed. World, previews and objects without a parent are
// passed over, and if nothing else is selected the selection stays as it was.
void DorvelEditor::DestroySelected()
{
    // Preview objects have no parent and belong to the Archetype Manager, not the level.
    std::vector<GameObject*> doomed;
    for (GameObject* object : mSelection)
        if (!IsPreviewObject(object) && object != World && object->mParent != nullptr)
            doomed.push_back(object);
    if (doomed.empty())
    {
        Log::Line("There is not any item at multiObject");
        return;
    }
    // Several objects share a single record, so they form one undo step. The records are built
    // from the objects before mAlive is cleared below.
    if (doomed.size() == 1)
    {
        AddChange(new Changes::DestroyObject(*doomed.front()));
    }
    else
    {
        auto* record = new Changes::DestroyMoreObject();
        for (GameObject* object : doomed)
            record->Add(*object);
        AddChange(record);
    }
    for (GameObject* object : doomed)
        object->mAlive = false;
    mSelection.clear();
    mSelected = nullptr;
}

// Keeps ids rather than pointers, because a copied object may be deleted before the paste. The
// paste clones the object as it is at that moment, not as it was when copied. Copying with nothing
// selected empties the clipboard.
void DorvelEditor::CopySelection()
{
    mClipboard.clear();
    for (GameObject* object : mSelection)
        if (!IsPreviewObject(object))
            mClipboard.push_back(object->mId);
}

void DorvelEditor::PasteClipboard()
{
    std::vector<GameObject*> sources;
    for (uint32_t id : mClipboard)
    {
        // Id 0 means no id and is never looked up. Objects that have since vanished or died are
        // left out, and the others are still pasted.
        GameObject* object = id != 0 ? Manager::FindObjectById(id) : nullptr;
        if (object != nullptr && object->mAlive)
            sources.push_back(object);
    }
    DuplicateObjects(sources);
}

// Each copy is placed under the parent of its source, so objects without a parent are skipped, as
// are previews. The copies come back in the order of their sources, and the selection is left to
// the caller.
std::vector<GameObject*> DorvelEditor::DuplicateObjects(const std::vector<GameObject*>& objects)
{
    std::vector<GameObject*> copies;
    auto* record = new Changes::CreateMoreObject();
    for (GameObject* object : objects)
    {
        if (object == nullptr || object->mParent == nullptr || IsPreviewObject(object))
            continue;
        if (GameObject* copy = object->Clone(object->mParent))
        {
            record->Add(*copy);
            copies.push_back(copy);
        }
    }
    // Nothing was copied, so the record is deleted here instead of being added as an empty undo
    // step.
    if (copies.empty())
    {
        delete record;
        return copies;
    }
    AddChange(record);
    return copies;
}

// Tells whether anything below the object passes the filter, and with self also the object itself.
// For the filter "Rock", a parent "Props" with a child "Rock_1" matches either way, but a
// childless "Rock_1" matches only with self. An inactive filter matches nothing.
bool DorvelEditor::MatchesObjectSearch(GameObject* object, bool self)
{
    if (object == nullptr || !mObjectFilter.IsActive())
        return false;
    for (GameObject* child : object->mChildList)
        if (MatchesObjectSearch(child, true))
            return true;
    return self && mObjectFilter.PassFilter(object->mName.c_str());
}

bool DorvelEditor::IsSelected(const GameObject* object) const
{
    return std::find(mSelection.begin(), mSelection.end(), object) != mSelection.end();
}

// Finds selected objects at any depth, by walking up from each selected object instead of
// searching the whole subtree. The object's own selection does not count.
bool DorvelEditor::HasSelectedChild(const GameObject* object) const
{
    if (object == nullptr)
        return false;
    for (const GameObject* selected : mSelection)
        if (selected != object && IsBelow(selected, object))
            return true;
    return false;
}

// True when the object or one of its ancestors is selected. The walk stops before World, since
// otherwise selecting World would make every object count as selected.
bool DorvelEditor::IsInSelection(const GameObject* object) const
{
    for (; object != nullptr && object != World; object = object->mParent)
        if (IsSelected(object))
            return true;
    return false;
}

// Clears mSelected when it was this object and chooses no replacement; a caller that needs one
// must set it.
void DorvelEditor::Deselect(const GameObject* object)
{
    mSelection.erase(std::remove(mSelection.begin(), mSelection.end(), object), mSelection.end());
    if (mSelected == object)
        mSelected = nullptr;
}

// Leaves mSelected alone, so the caller has to point it at an object that stays selected.
void DorvelEditor::DeselectDescendants(const GameObject* object)
{
    if (object == nullptr)
        return;
    mSelection.erase(std::remove_if(mSelection.begin(), mSelection.end(),
                                    [object](const GameObject* selected) { return IsBelow(selected, object); }),
                     mSelection.end());
}

// Sets the list and mSelected together; null empties both.
void DorvelEditor::SelectOnly(GameObject* object)
{
    mSelection.clear();
    if (object != nullptr)
        mSelection.push_back(object);
    mSelected = object;
}

// Drops pointers to objects that are no longer alive in the tree. Stored pointers are only
// compared by address with the live set and never followed, so an entry may already have been
// freed. The archetype previews sit outside World's tree and are collected separately, or they
// would be deselected.
void DorvelEditor::ForgetVanishedObjects()
{
    std::unordered_set<const GameObject*> live;
    CollectLive(World, live);
    CollectLive(mPreviewObject, live);
    CollectLive(mPreviewBackground, live);
    mSelection.erase(std::remove_if(mSelection.begin(), mSelection.end(),
                                    [&live](const GameObject* object) { return live.count(object) == 0; }),
                     mSelection.end());
    if (mSelected != nullptr && live.count(mSelected) == 0)
        mSelected = nullptr;
    // The spawn previews are level objects the user may delete while the run is suspended.
    SpawnPreviews.erase(std::remove_if(SpawnPreviews.begin(), SpawnPreviews.end(),
                                       [&live](const GameObject* object) { return live.count(object) == 0; }),
                        SpawnPreviews.end());
}

// Covers only the two preview roots, not their children.
bool DorvelEditor::IsPreviewObject(const GameObject* object) const
{
    return object != nullptr && (object == mPreviewObject || object == mPreviewBackground);
}

// Builds the model and its backdrop in two steps, each skipped when its object already exists. A
// call that stops after the first step can therefore be followed by another that adds only the
// backdrop.
void DorvelEditor::CrateArchetypeObjects()
{
    if (mCurrentArchetype == ArchetypeRegistry.end() || mCurrentArchetype->second == nullptr)
        return;
    Transform2D* camera = FirstCameraTransform();
    if (camera == nullptr)
    {
        Log::Line("ERROR: in function CrateArchetypeObjects of file DorvelEditor, no trans of camera");
        return;
    }
    if (mPreviewObject == nullptr)
    {
        GameObject* model = mCurrentArchetype->second->Instantiate(camera->mWorldTransform.mPosition.x,
                                                                   camera->mWorldTransform.mPosition.y);
        if (model == nullptr)
            return;
        model->mName = "Model object";
        // Out of the level's tree: it is never saved, updated or refreshed away.
        if (model->mParent != nullptr)
        {
            // The parent's list and the object's parent pointer have to change together. From here
            // on no parent owns the model, so DeleteArchetypePreview has to delete it.
            auto& siblings = model->mParent->mChildList;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), model), siblings.end());
            model->mParent = nullptr;
        }
        mPreviewObject = model;
        SelectOnly(model);
        if (SpriteComponent* sprite = model->GetComponent<SpriteComponent>())
            sprite->SetZ(-5.0f);
    }
    if (mPreviewBackground == nullptr)
    {
        const Transform2D* model = mPreviewObject->GetComponent<Transform2D>();
        if (model == nullptr)
        {
            Log::Line("ERROR: in function CrateArchetypeObjects of file DorvelEditor, no trans of obj[1]");
            return;
        }
        GameObject* background = Manager::CreateObject("archBG", nullptr);
        Transform2D* transform = background->GetOrAddComponent<Transform2D>();
        transform->SetWorldPos(model->mWorldTransform.mPosition);
        transform->SetWorldScale(glm::vec3(model->mWorldTransform.mScale.x * 2.0f, model->mWorldTransform.mScale.y * 2.0f, 1.0f));
        SpriteComponent* sprite = background->GetOrAddComponent<SpriteComponent>();
        sprite->mColor.a = 0.8f;
        const SpriteComponent* modelSprite = mPreviewObject->GetComponent<SpriteComponent>();
        // The backdrop's z is 0.1 more than the model's: a model at -5 gives -4.9, which is also
        // the result when the model has no sprite.
        sprite->SetZ((modelSprite != nullptr ? modelSprite->GetZ() : -5.0f) + 0.1f);
        mPreviewBackground = background;
    }
}

void DorvelEditor::UpdateArchetypePreview()
{
    if (mShowArchetypePreview && mPreviewBackground != nullptr && mPreviewObject != nullptr)
    {
        // Repeated on each update, so another selection does not last while the preview is shown
        // and the tools keep acting on the model.
        SelectOnly(mPreviewObject);
        const Transform2D* camera = FirstCameraTransform();
        Transform2D* model = mPreviewObject->GetComponent<Transform2D>();
        Transform2D* background = mPreviewBackground->GetComponent<Transform2D>();
        if (camera != nullptr && model != nullptr && background != nullptr)
        {
            model->SetWorldPos(camera->mWorldTransform.mPosition);
            background->SetWorldPos(camera->mWorldTransform.mPosition);
            // Follows the model's scale, so resizing the model with the Scaling tool resizes the
            // backdrop too: a model of 3 by 2 gets one of 6 by 4.
            background->SetWorldScale(
                glm::vec3(model->mWorldTransform.mScale.x * 2.0f, model->mWorldTransform.mScale.y * 2.0f, 1.0f));
        }
    }
    if (!mShowArchetypeManager)
    {
        mShowArchetypePreview = false;
        DeleteArchetypePreview();
    }
}

void DorvelEditor::DeleteArchetypePreview()
{
    // UpdateArchetypePreview calls this on each update while the manager is closed. Without this
    // return, the clearing below would wipe the user's selection every time.
    if (mPreviewObject == nullptr && mPreviewBackground == nullptr)
        return;
    for (GameObject* object : {mPreviewObject, mPreviewBackground})
    {
        if (object == nullptr)
            continue;
        // The previews are outside the level's tree, so they are deleted directly instead of being
        // marked dead.
        object->DestroyChildren();
        delete object;
    }
    mPreviewObject = nullptr;
    mPreviewBackground = nullptr;
    // The selection may still point at the deleted model, so it is emptied as a whole.
    mSelection.clear();
    mSelected = nullptr;
}

// Returns the name clicked in this frame, or an empty string when the list is closed or nothing
// was clicked, so callers must read empty as no change. Hovering an entry plays its animation in a
// tooltip.
std::string DorvelEditor::AnimationCombo(const char* label, const std::string& current)
{
    std::string chosen;
    if (!ImGui::BeginCombo(label, current.empty() ? label : current.c_str()))
        return chosen;
    for (const auto& [name, sheet] : GraphicSys::mAnimations)
    {
        if (ImGui::Selectable(name.c_str(), name == current))
            chosen = name;
        if (!ImGui::IsItemHovered() || sheet == nullptr || sheet->mFrames.empty())
            continue;
        ImGui::BeginTooltip();
        const auto texture = GraphicSys::mTextures.find(sheet->mSpriteSheet);
        if (texture == GraphicSys::mTextures.end() || texture->second == nullptr || texture->second->mTexture == nullptr)
        {
            ImGui::TextUnformatted("SpriteSheet not loaded on this level!");
            ImGui::EndTooltip();
            continue;
        }
        // The frame counter and its timer are shared by all entries. Moving from an animation at
        // frame 6 to one with three frames would index past the end without this reset.
        if (mPreviewFrame >= sheet->mFrames.size())
            mPreviewFrame = 0;
        const AnimationFrame& frame = *sheet->mFrames[mPreviewFrame];
        // Time counts only while a tooltip is shown. At most one frame is passed per call, and any
        // time beyond the delay is dropped.
        mPreviewFrameTimer += DeltaTime;
        if (mPreviewFrameTimer >= frame.mDelay)
        {
            mPreviewFrameTimer = 0.0f;
            mPreviewFrame = (mPreviewFrame + 1) % sheet->mFrames.size();
        }
        const Texture& image = *texture->second->mTexture;
        // A texture size of zero is raised to 1, because the coordinates below divide by it.
        const float width = static_cast<float>(std::max(image.mWidth, 1));
        const float height = static_cast<float>(std::max(image.mHeight, 1));
        const float aspect = frame.height > 0 ? static_cast<float>(frame.width) / frame.height : 1.0f;
        // An aspect of 1 gives 75 by 75. An aspect of 2 gives 150 by 37.5, and the height is
        // raised to the minimum of 40.
        const ImVec2 size(std::max(75.0f * aspect, 40.0f), std::max(75.0f / std::max(aspect, 1e-3f), 40.0f));
        // Rows are stored bottom-up, so the frame's top edge has the larger v.
        const ImVec2 uv0(frame.x / width, (frame.y + frame.height) / height);
        const ImVec2 uv1((frame.x + frame.width) / width, frame.y / height);
        ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(image.mTextureId)), size, uv0, uv1);
        ImGui::EndTooltip();
    }
    ImGui::EndCombo();
    return chosen;
}

// Copies the object's lock to everything below it, overwriting locks set on single children. The
// object itself is not changed, and null starts from World.
void PropagateLock(GameObject* object)
{
    if (object == nullptr)
        object = World;
    if (object == nullptr)
        return;
    for (GameObject* child : object->mChildList)
    {
        // Set before the recursive call, which hands the child's own flag on to the next level.
        child->mLocked = object->mLocked;
        PropagateLock(child);
    }
}

// Handles the children first and then the root itself, so the root also loses its animation when
// the name matches. Null means the whole World.
void RemoveAnimationFromObjects(const std::string& name, GameObject* root)
{
    if (root == nullptr)
        root = World;
    if (root == nullptr)
        return;
    for (GameObject* child : root->mChildList)
        RemoveAnimationFromObjects(name, child);
    if (const SpriteAnimation* animation = root->GetComponent<SpriteAnimation>(); animation != nullptr && animation->mAnimationName == name)
        root->RemoveComponent<SpriteAnimation>();
}
