#include "editor/ChangesUpdateArhcetype.h"

#include "core/GameObject.h"
#include "core/Manager.h"
#include "data/Archetype.h"
#include "editor/DorvelEditor.h"

namespace Changes
{
    namespace
    {
        bool Registered(const Archetype* archetype)
        {
            for (const auto& entry : ArchetypeRegistry)
                if (entry.second == archetype)
                    return true;
            return false;
        }
    }

    UpdateArhcetype::UpdateArhcetype(Archetype& archetype, const GameObject& object) : mArchetype(&archetype)
    {
        mId = object.mId;
        mSnapshot = archetype.mJson;
    }

    void UpdateArhcetype::Undo()
    {
        Archetype* archetype = mArchetype;
        GameObject* object = Manager::FindObjectById(mId);
        if (!Registered(archetype) || object == nullptr)
            return;
        Json::Value before = archetype->mJson;
        Json::Value ownRecord;
        object->ToJson(ownRecord);
        archetype->SetJson(mSnapshot);
        mSnapshot = before;

        // The carrier was rebuilt from the archetype with the others; its own record goes
        // back in whole, in place of what the rebuild gave it.
        object->DestroyChildren();
        object->DeleteComponents();
        object->mTag.ClearTags();
        object->FromJson(ownRecord, true);
        // Rebuilding instances deletes their children at once, which may have been selected.
        if (DorvelEditor* editor = DorvelEditor::Existing())
            editor->ForgetVanishedObjects();
    }

    void UpdateArhcetype::Redo()
    {
        Undo();
    }
}
