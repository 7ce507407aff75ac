#pragma once
// The files the editor writes besides the level itself: the timed backups of the level's
// objects and the default files of a new level. Every file goes through a temporary file
// and a rename, so a write that fails never leaves half a file.
#include <ctime>
#include <string>

namespace LevelSaving
{
    // The folder of the backups, made when missing.
    constexpr const char* BackupFolder = "Backup/";
    // A backup beyond this many files in the folder makes the oldest one go.
    constexpr size_t MaxBackups = 30;

    // " hh-mm-ss Mon dd.json" for the local time: " 13-18-06 Dec  5.json".
    std::string BackupFileName(const std::tm& localTime);
    // Deletes the oldest files (by modification time) of the folder until at most keep are
    // left.
    void RotateBackups(const std::string& folder, size_t keep);
    // Writes the live level's objects into the backup folder under the name for now; false
    // when it could not be written.
    bool WriteBackup();

    // Why a name cannot be a new level's ("" when it can): empty, holding '/', '\' or "..",
    // or the name of a level of the level list, or of an object file that exists.
    std::string NewLevelNameProblem(const std::string& name);
    // Registers a level of that name with its default files and switches to it at the end
    // of the frame; false (and a log line saying why) when the name is refused.
    bool CreateNewLevel(const std::string& name);

    // The default files of a new level.
    bool WriteDefaultRenderLayers(const std::string& path);
    bool WriteDefaultLvlSettings(const std::string& path);
    bool WriteDefaultOtherAssets(const std::string& collisionTablePath, const std::string& levelSettingsPath,
                                 const std::string& renderLayersPath, const std::string& path);
    bool WriteDefaultAssetList(const std::string& otherAssetsPath, const std::string& path);
}
