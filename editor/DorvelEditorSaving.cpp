// Saving: everything the level uses on demand and before each fresh run, and timed backups
// of the level's objects. A write that fails leaves its old file whole and is reported in
// the console and the log; the save goes on with the other files.
#include "editor/DorvelEditor.h"

#include "core/EngineGlobals.h"
#include "data/Archetype.h"
#include "data/Factory.h"
#include "data/ResourceManager.h"
#include "data/Settings.h"
#include "editor/EditorConsole.h"
#include "editor/LevelSaving.h"

bool DorvelEditor::SaveEverything()
{
    // The world of a suspended run is not the level's: it is never written over the file.
    if (mRunPaused)
        return false;
    Notify("Saving Everything...");
    std::string failed;
    const auto note = [&failed](bool written, const std::string& what) {
        if (!written)
            failed += (failed.empty() ? "" : ", ") + what;
    };

    ResourceManager* resources = ResourceManager::Instance();
    if (CurrentLevel < resources->mLvlObjectsPaths.size())
    {
        const std::string& objects = resources->mLvlObjectsPaths[CurrentLevel].mFullPath;
        note(Factory::SaveObjects(objects.c_str()), objects);
    }
    for (const auto& [name, archetype] : ArchetypeRegistry)
        if (archetype != nullptr)
            note(archetype->ToJson(), "archetype " + name);
    for (const SlotWindow& entry : mWindows)
        entry.window->Save();
    if (CurrentLevel < resources->mLvlAssetsPaths.size())
    {
        const std::string& assets = resources->mLvlAssetsPaths[CurrentLevel].mFullPath;
        note(resources->SaveLvlAssets(assets), assets);
    }

    if (!failed.empty())
    {
        Notify("[error] Save failed, the old files are kept: " + failed);
        return false;
    }
    mSaveIconTimer = mSaveIconTime;
    return true;
}

void DorvelEditor::UpdateAutoSave()
{
    if (mRunPaused)
        return;
    mAutoSaveTimer += DeltaTime;
    if (mAutoSaveTimer < Settings::Instance()->AutoSaveTime)
        return;
    Notify("Saving Everything...");
    for (const auto& [name, archetype] : ArchetypeRegistry)
        if (archetype != nullptr && !archetype->ToJson())
            Notify("[error] Autosave could not write the archetype " + name);
    if (!LevelSaving::WriteBackup())
        Notify("[error] Autosave could not write the backup of the level");
    mAutoSaveTimer = 0.0f;
}
