// The run modes: editing, playing and a suspended run.
//
//   state      EditorMode  mRunPaused   entered by
//   editing    set         clear        a level load in edit mode, Stop, a restart from editing
//   playing    clear       clear        Play from editing (saves first), Play from suspended
//   suspended  set         set          Pause while playing
//
// Pause acts only while a run is playing: a suspended run is never saved (its world is not
// the level's), so a pause taken while editing would block every save.
#include "editor/DorvelEditor.h"

#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/Settings.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"

#include <SDL.h>

#include <string>

std::vector<GameObject*> SpawnPreviews;

namespace
{
    const char* const SpawnArchetypes[] = {"Rock", "Rock_1", "Rock_2", "Rock_3", "Kamikaze",
                                           "Grunt", "Bomber", "Bomb", "Archer"};

    // Pooled objects this close to the view stay in the level when a run is suspended.
    constexpr float KeepPooledFrom = -25.0f;
    constexpr float KeepPooledTo = 145.0f;
    // Spawn records count x from the right edge of the view.
    constexpr float SpawnOffsetX = 145.0f;

    bool IsStored(const GameObject& object)
    {
        return object.mTag.HasTag("Store") && !object.mTag.HasTag("DontSerialize");
    }

    template <class Visit>
    void ChildrenFirst(GameObject* root, Visit visit)
    {
        // A copy: a visit may kill objects, but never takes them out of the list.
        const std::vector<GameObject*> children = root->mChildList;
        for (GameObject* child : children)
        {
            ChildrenFirst(child, visit);
            visit(*child);
        }
    }

    // The stored objects below the root (World when null), children before their parent.
    template <class Visit>
    void ForEachStored(GameObject* root, Visit visit)
    {
        if (root == nullptr)
            root = World;
        if (root == nullptr)
            return;
        ChildrenFirst(root, [&visit](GameObject& object) {
            if (IsStored(object))
                visit(object);
        });
    }

    void CreateSpawnPreview(const GameHooks::SpawnRecord& record)
    {
        if (record.kind < 0 || record.kind >= static_cast<int>(std::size(SpawnArchetypes)))
        {
            Log::Line("WARNING: spawn record of unknown kind " + std::to_string(record.kind) + ", no preview");
            return;
        }
        Archetype* archetype = FindArchetype(SpawnArchetypes[record.kind]);
        GameObject* preview = archetype != nullptr ? archetype->Instantiate(0.0f, 0.0f) : nullptr;
        if (preview == nullptr)
        {
            Log::Line(std::string("WARNING: the archetype ") + SpawnArchetypes[record.kind] +
                      " is not loaded, no spawn preview");
            return;
        }
        if (SpineAnimation* skeleton = preview->GetComponent<SpineAnimation>())
            skeleton->mVisible = true;
        else if (SpriteComponent* sprite = preview->GetComponent<SpriteComponent>())
            sprite->mVisible = true;
        if (BoxCollider* box = preview->GetComponent<BoxCollider>())
            box->mActive = true;
        else if (CircleCollider* circle = preview->GetComponent<CircleCollider>())
            circle->mActive = true;
        if (Transform2D* transform = preview->GetComponent<Transform2D>())
        {
            transform->mLocalTransform.mPosition = glm::vec3(record.x + SpawnOffsetX, record.y, 0.0f);
            transform->mLocalTransform.mScale = glm::vec3(record.scaleX, record.scaleY, 1.0f);
            transform->mLocalTransform.mOrientation = record.rotation;
        }
        SpawnPreviews.push_back(preview);
    }
}

void StoreSpawnObjects(GameObject* root)
{
    ForEachStored(root, [](GameObject& object) { GameHooks::StoreObject(&object); });
}

void RemoveStoredObjects(GameObject* root)
{
    ForEachStored(root, [](GameObject& object) { object.mAlive = false; });
}

void EditorPlay()
{
    DorvelEditor* editor = DorvelEditor::Instance();
    if (GameObject* marker = Manager::FindObject("DEBUG"))
        marker->mAlive = false;
    if (!EditorMode)
        return;
    EditorMode = false;
    if (!editor->mRunPaused && World != nullptr)
    {
        editor->SaveEverything();
        StartScripts(World);
        GameHooks::CallInitButtons(World);
    }
    for (GameObject* preview : SpawnPreviews)
        preview->mAlive = false;
    SpawnPreviews.clear();
    StoreSpawnObjects(World);
    RemoveStoredObjects(World);
    Settings::Instance()->Debug = false;
    editor->mRunPaused = false;
    editor->SelectOnly(nullptr);
    if (editor->mPreviewBackground != nullptr)
    {
        editor->DeleteArchetypePreview();
        editor->mShowArchetypePreview = false;
    }
    SDL_ShowCursor(SDL_DISABLE);
}

void EditorPause()
{
    DorvelEditor* editor = DorvelEditor::Instance();
    if (EditorMode)
        return;
    for (int index = 0; index < GameHooks::SpawnPoolCount; ++index)
    {
        std::vector<GameObject*>* pool = GameHooks::SpawnPool(index);
        if (pool == nullptr)
            continue;
        for (GameObject* pooled : *pool)
        {
            const Transform2D* transform = pooled != nullptr ? pooled->GetComponent<Transform2D>() : nullptr;
            if (transform == nullptr)
                continue;
            const float x = transform->mLocalTransform.mPosition.x;
            if (x > KeepPooledFrom && x < KeepPooledTo)
            {
                pooled->mTag.RemoveTag("DontSerialize");
                pooled->mTag.AddTag("Store");
            }
            else
            {
                pooled->mAlive = false;
            }
        }
        pool->clear();
    }
    for (const GameHooks::SpawnRecord& record : GameHooks::PendingSpawns())
        CreateSpawnPreview(record);
    editor->mRunPaused = true;
    EditorMode = true;
    SDL_ShowCursor(SDL_ENABLE);
}

void EditorStop()
{
    DorvelEditor::Instance()->mRunPaused = false;
    EditorMode = true;
    RestartLevel = true;
    SDL_ShowCursor(SDL_ENABLE);
    Paused = false;
}

void EditorRestart()
{
    DorvelEditor::Instance()->mRunPaused = false;
    RestartLevel = true;
    Paused = false;
}
