#pragma once
// File > "Import Asset": adds assets to the current level (its asset list, and loaded at
// once) in three ways: one file of a chosen category with an optional description file, a
// PNG cut into a grid of frames, or an asset that an earlier level loaded. Every path field
// has a "Browse" button with our own file picker. Refusals are message boxes captioned
// "WARNING", and the fields keep what was typed so that it can be corrected.
//
// The checks are plain functions of the typed values, so that they can be tested without
// the menu or a message box.
#include "data/AssetCategory.h"
#include "editor/FileBrowser.h"

#include <string>

class AssetImportWindow
{
public:
    // "None chosen" for the category of "Any Asset".
    static constexpr int NoCategory = AssetCategoryCount;
    static constexpr int PathSize = 128;

    // Why "Any Asset" refuses the paths, or "" when they may be imported.
    static std::string AssetRefusal(AssetCategory category, const std::string& path, const std::string& meta);
    // Whether "Add Asset" is offered: a path that is neither empty nor the bare folder.
    static bool OffersAdd(int category, const std::string& path);
    // Why "Add SpriteSheet" refuses, or "" when it makes the sheet or (for a single frame or
    // a count of 0 or less) quietly does nothing.
    static std::string SpriteSheetRefusal(const std::string& imagePath, int framesX, int framesY);
    // Whether "Add SpriteSheet" makes a sheet of these counts (the refusal aside).
    static bool MakesSpriteSheet(int framesX, int framesY);
    // The extensions the picker shows for a category's asset files.
    static std::vector<std::string> Extensions(int category);

    // Shows a refusal in a message box (never from tests).
    static void Warn(const std::string& text);

    // The "Import Asset" submenu, inside the open File menu.
    void Show();
    // Empties every field (the submenu was not open this frame).
    void Reset();

private:
    enum class Field
    {
        Asset,
        Meta,
        Image,
    };

    void ShowAnyAsset();
    void ShowSpriteSheet();
    void ShowFromOtherLevel();
    // The "Browse" button beside a path field and, while it is open, the picker.
    void BrowseButton(const char* label, Field field, char* text, const std::vector<std::string>& extensions);

    int mCategory = NoCategory;
    char mAssetPath[PathSize] = {};
    char mMetaPath[PathSize] = {};
    char mImagePath[PathSize] = {};
    int mFramesX = 0;
    int mFramesY = 0;
    FileBrowser mBrowser;
    Field mBrowsing = Field::Asset;
};
