/*
 * Turns what is typed or picked in the import menu into calls to ResourceManager. Show runs once a
 * frame inside the File menu and draws three submenus; the first two fill path fields, check them
 * with the static functions and import only when no refusal text comes back. The third needs no
 * fields and offers the entries of mAllAssets that the current level lacks. One file picker serves
 * the path fields, with mBrowsing telling which field it works for. Closing the import menu resets
 * the whole form.
 */
#include "editor/AssetImportWindow.h"

#include "data/ResourceManager.h"
#include "platform/WindowManager.h"

#include <SDL.h>
#include <imgui.h>

#include <cstring>

namespace
{
    const char* const CategoryNames[] = {"Audio", "OtherAssets", "Archetype", "Animations", "Textures", "Spine"};
    // The collision table and level settings come with a level; they are not imported.
    const AssetCategory Offered[] = {AssetCategory::Audio, AssetCategory::Archetype, AssetCategory::Animations,
                                     AssetCategory::Textures, AssetCategory::Spine};

    bool Has(const std::string& text, const char* part)
    {
        return text.find(part) != std::string::npos;
    }

    void CopyInto(char* field, const std::string& text)
    {
        // The field must hold PathSize bytes. strncpy writes no terminator when the text fills its
        // limit, so the last byte is set by hand: a text of 200 characters is cut to 127.
        std::strncpy(field, text.c_str(), AssetImportWindow::PathSize - 1);
        field[AssetImportWindow::PathSize - 1] = '\0';
    }
}

std::string AssetImportWindow::AssetRefusal(AssetCategory category, const std::string& path, const std::string& meta)
{
    // The meta rules come first, then the extensions, each looked for anywhere in the path.
    if (category == AssetCategory::Spine && meta.empty())
        return "Spine must have meta (.json)";
    if (category == AssetCategory::Archetype && !meta.empty())
        return "Archetype must NOT have meta";
    if (category == AssetCategory::Animations && !meta.empty())
        return "Animation must NOT have meta";
    if (category == AssetCategory::Textures && !Has(path, ".png"))
        return "Texture asset must be a .png";
    if (category == AssetCategory::Archetype && !Has(path, ".json"))
        return "Archetype asset must be a .json";
    if (category == AssetCategory::Audio && !Has(path, ".wav"))
        return "Audio asset must be a .wav";
    if (category == AssetCategory::Spine && !Has(path, ".atlas"))
        return "Spine asset must be a .atlas";
    return {};
}

bool AssetImportWindow::OffersAdd(int category, const std::string& path)
{
    // The range test comes before GetAssetFolder, so NoCategory, which equals AssetCategoryCount,
    // never reaches the folder lookup.
    return category >= 0 && category < AssetCategoryCount && !path.empty() && path != GetAssetFolder(category);
}

std::string AssetImportWindow::SpriteSheetRefusal(const std::string& imagePath, int framesX, int framesY)
{
    if (!Has(imagePath, ".png"))
        return "Image must be a .png";
    // The grid description stores each count in a byte; a larger count would cut a wrong grid.
    if (framesX > 255 || framesY > 255)
        return "framesX and framesY must be below 256";
    return {};
}

bool AssetImportWindow::MakesSpriteSheet(int framesX, int framesY)
{
    // Both counts must be positive on their own, since two negative ones also have a product above
    // 1. A grid of 4 by 1 passes; 1 by 1 is a single frame and does not.
    return framesX > 0 && framesY > 0 && framesX * framesY > 1 && framesX < 256 && framesY < 256;
}

std::vector<std::string> AssetImportWindow::Extensions(int category)
{
    switch (static_cast<AssetCategory>(category))
    {
    case AssetCategory::Audio: return {".wav"};
    case AssetCategory::Archetype:
    case AssetCategory::Animations: return {".json"};
    case AssetCategory::Textures: return {".png"};
    case AssetCategory::Spine: return {".atlas"};
    // Reached for categories that are not imported and for NoCategory, which gives the picker an
    // empty list.
    default: return {};
    }
}

void AssetImportWindow::Warn(const std::string& text)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "WARNING", text.c_str(), WindowManager::Instance()->GetWindow());
}

void AssetImportWindow::Reset()
{
    mCategory = NoCategory;
    mAssetPath[0] = mMetaPath[0] = mImagePath[0] = '\0';
    mFramesX = mFramesY = 0;
    mBrowser.Close();
}

void AssetImportWindow::Show()
{
    if (!ImGui::BeginMenu("Import Asset"))
    {
        // Runs in each frame in which the submenu is closed, so no half-filled form or open picker
        // is left for the next time.
        Reset();
        return;
    }
    ShowAnyAsset();
    ShowSpriteSheet();
    ShowFromOtherLevel();
    ImGui::EndMenu();
}

void AssetImportWindow::BrowseButton(const char* label, Field field, char* text, const std::vector<std::string>& extensions)
{
    ImGui::SameLine();
    if (ImGui::Button(label))
    {
        mBrowsing = field;
        mBrowser.Open(extensions, text);
    }
    // Only the field whose button was pressed last shows the shared picker, so a pick lands in
    // that field alone.
    if (mBrowsing != field)
        return;
    if (const std::optional<std::string> picked = mBrowser.Show())
    {
        // The pick is stored as cut by CutAtAssets. When that gives nothing, the user is warned
        // and the field keeps its old text.
        if (const std::optional<std::string> inAssets = FileBrowser::CutAtAssets(*picked))
            CopyInto(text, *inAssets);
        else
            Warn("the asset must be in the Asset folder");
    }
}

void AssetImportWindow::ShowAnyAsset()
{
    if (!ImGui::BeginMenu("Any Asset"))
        return;
    // Guards the CategoryNames lookup. It is read before the combo, so after a first choice the
    // folder is filled in on the next frame.
    const bool chosen = mCategory >= 0 && mCategory < AssetCategoryCount;
    if (ImGui::BeginCombo("Asset type", chosen ? CategoryNames[mCategory] : "Chose type"))
    {
        for (AssetCategory category : Offered)
        {
            const int index = static_cast<int>(category);
            if (ImGui::Selectable(CategoryNames[index], index == mCategory))
                mCategory = index;
        }
        ImGui::EndCombo();
    }
    // A path typed or picked for an earlier category stays; only an empty one is filled.
    if (chosen && mAssetPath[0] == '\0')
        CopyInto(mAssetPath, GetAssetFolder(mCategory));
    ImGui::InputText("Asset path", mAssetPath, PathSize);
    BrowseButton("Browse", Field::Asset, mAssetPath, Extensions(mCategory));
    ImGui::InputText("Meta path", mMetaPath, PathSize);
    // The trailing space makes this label differ from the first "Browse". ImGui derives a button's
    // identity from its label, and two equal ones in the same menu would clash.
    BrowseButton("Browse ", Field::Meta, mMetaPath, {".json"});
    // The button is drawn only while OffersAdd holds, so it is absent as long as the path is just
    // the category's folder.
    if (OffersAdd(mCategory, mAssetPath) && ImGui::Button("Add Asset"))
    {
        const auto category = static_cast<AssetCategory>(mCategory);
        const std::string refusal = AssetRefusal(category, mAssetPath, mMetaPath);
        if (!refusal.empty())
            Warn(refusal);
        else
        {
            ResourceManager::Instance()->ImportAssetInLevel(mAssetPath, mMetaPath, category);
            // The category stays chosen, so the next frame puts its folder back into the empty
            // path, ready for another asset of the same kind.
            mAssetPath[0] = mMetaPath[0] = '\0';
        }
    }
    ImGui::EndMenu();
}

void AssetImportWindow::ShowSpriteSheet()
{
    if (!ImGui::BeginMenu("Spritesheet"))
        return;
    if (mImagePath[0] == '\0')
        CopyInto(mImagePath, "Assets/Sprites");
    ImGui::InputText("image path", mImagePath, PathSize);
    BrowseButton("Browse  ", Field::Image, mImagePath, {".png"});
    ImGui::InputInt("framesX", &mFramesX, 1, 100);
    ImGui::InputInt("framesY", &mFramesY, 1, 100);
    if (ImGui::Button("Add SpriteSheet"))
    {
        const std::string refusal = SpriteSheetRefusal(mImagePath, mFramesX, mFramesY);
        // Counts that are too large are warned about; a count of 0 or less, or a single frame,
        // passes the refusal and then fails MakesSpriteSheet, so nothing happens and the fields
        // stay.
        if (!refusal.empty())
            Warn(refusal);
        else if (MakesSpriteSheet(mFramesX, mFramesY))
        {
            // The casts lose nothing, because both counts are between 1 and 255 here; 300 would
            // have turned into 44.
            ResourceManager::Instance()->EasyLoadSpriteSheet(mImagePath, static_cast<uint8_t>(mFramesX),
                                                             static_cast<uint8_t>(mFramesY));
            mImagePath[0] = '\0';
            mFramesX = mFramesY = 0;
        }
    }
    ImGui::EndMenu();
}

void AssetImportWindow::ShowFromOtherLevel()
{
    if (!ImGui::BeginMenu("Asset from another level"))
        return;
    ImGui::Text("other level must have been previously loaded");
    if (ImGui::BeginCombo("Asset", "Chose Asset"))
    {
        ResourceManager& resources = *ResourceManager::Instance();
        // Holds a copy of the chosen path and meta, so the import does not depend on references
        // into the map.
        AssetEntry picked;
        int pickedCategory = NoCategory;
        for (int category = 0; category < AssetCategoryCount; ++category)
        {
            for (const auto& [path, meta] : resources.mAllAssets[category])
            {
                if (resources.mCurrentAssets[category].count(path) != 0)
                    continue;
                // The category is part of the row's identity, so the same path listed under two
                // categories gives two separate rows.
                ImGui::PushID(category);
                if (ImGui::Selectable(path.c_str(), false))
                {
                    picked = {path, meta};
                    pickedCategory = category;
                }
                ImGui::PopID();
            }
        }
        ImGui::EndCombo();
        // Imported after the walk: the import records the asset in the maps being walked.
        if (pickedCategory != NoCategory)
            resources.ImportAssetInLevel(picked, static_cast<AssetCategory>(pickedCategory));
    }
    ImGui::EndMenu();
}
