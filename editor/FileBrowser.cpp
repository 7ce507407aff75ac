/*
 * Lists asset folders and lets the user walk through them until a file is picked. Open chooses the
 * starting folder and stores the extension filter; Show then reads that folder again in every
 * frame, draws it and returns a pick once. Paths are handled as text with '/' separators, and one
 * prefix test on that text keeps both listing and navigation under Root.
 */
#include "editor/FileBrowser.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace
{
    std::string Lower(std::string text)
    {
        // The lambda takes an unsigned char because tolower is undefined for negative char values.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }

    bool InsideRoot(const std::string& folder)
    {
        const std::string root = FileBrowser::Root;
        // The added slash keeps out sibling names: "Assets/Sprites" passes, "AssetsOld" does not.
        return folder == root || folder.rfind(root + "/", 0) == 0;
    }
}

std::vector<FileBrowser::Entry> FileBrowser::List(const std::string& folder, const std::vector<std::string>& extensions)
{
    std::vector<Entry> folders;
    std::vector<Entry> files;
    // The prefix test alone would accept "Assets/../Other", so a path containing ".." anywhere
    // gives an empty list.
    if (!InsideRoot(folder) || folder.find("..") != std::string::npos)
        return folders;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields an empty range instead of an
    // exception.
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
    {
        const std::string name = item.path().filename().string();
        const std::string path = folder + "/" + name;
        if (item.is_directory(error))
            folders.push_back({path, true});
        else if (item.is_regular_file(error))
        {
            // Lowering the extension lets "Boat.PNG" match the filter ".png".
            const std::string extension = Lower(item.path().extension().string());
            if (extensions.empty() || std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
                files.push_back({path, false});
        }
    }
    const auto byPath = [](const Entry& a, const Entry& b) { return a.path < b.path; };
    std::sort(folders.begin(), folders.end(), byPath);
    std::sort(files.begin(), files.end(), byPath);
    folders.insert(folders.end(), files.begin(), files.end());
    return folders;
}

std::string FileBrowser::Parent(const std::string& folder)
{
    if (folder == Root || !InsideRoot(folder))
        return Root;
    // A path that gets here lies below Root, so it holds a slash: "Assets/Sprites/Boat.png"
    // becomes "Assets/Sprites".
    return folder.substr(0, folder.rfind('/'));
}

std::optional<std::string> FileBrowser::CutAtAssets(const std::string& path)
{
    const std::size_t at = path.find(Root);
    if (at == std::string::npos)
        return std::nullopt;
    // The cut comes before the separators are changed: "C:\Game\Assets\Boat.png" gives
    // "Assets\Boat.png", then "Assets/Boat.png".
    std::string cut = path.substr(at);
    std::replace(cut.begin(), cut.end(), '\\', '/');
    return cut;
}

void FileBrowser::Open(const std::vector<std::string>& extensions, const std::string& near)
{
    mOpen = true;
    mExtensions = extensions;
    // The field's folder, or the folder of the file it names.
    std::error_code error;
    std::string folder = near;
    // Trailing slashes go first, because List adds its own slash before each name.
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    // Only one level is climbed; if the result is still no folder inside Root, the next step falls
    // back to Root.
    if (!std::filesystem::is_directory(folder, error))
        folder = Parent(folder);
    mFolder = InsideRoot(folder) && std::filesystem::is_directory(folder, error) ? folder : Root;
}

std::optional<std::string> FileBrowser::Show()
{
    if (!mOpen)
        return std::nullopt;
    std::optional<std::string> picked;
    ImGui::BeginChild("##fileBrowser", ImVec2(420, 220), true);
    ImGui::Text("%s", mFolder.c_str());
    ImGui::Separator();
    // Selectables inside a menu would close it; the picker lives inside the import menu.
    const ImGuiSelectableFlags flags = ImGuiSelectableFlags_DontClosePopups;
    // A click changes only this copy, so mFolder stays the same for the whole pass and the new
    // folder shows in the next frame.
    std::string next = mFolder;
    if (mFolder != Root && ImGui::Selectable("..", false, flags))
        next = Parent(mFolder);
    for (const Entry& entry : List(mFolder, mExtensions))
    {
        const std::string name = entry.path.substr(entry.path.rfind('/') + 1);
        const std::string label = entry.folder ? "[" + name + "]" : name;
        if (ImGui::Selectable(label.c_str(), false, flags))
        {
            if (entry.folder)
                next = entry.path;
            else
                picked = entry.path;
        }
    }
    ImGui::EndChild();
    // The part after "##" is not displayed and only makes the button's ID distinct.
    if (ImGui::Button("Cancel##browser"))
        mOpen = false;
    mFolder = next;
    if (picked)
        mOpen = false;
    return picked;
}
