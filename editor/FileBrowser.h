#pragma once
// The import window's file picker, drawn with the GUI inside the menu that opened it: the
// folders under "Assets" (never above it) and the files of one folder whose extension is
// one of the category's. A pick is a path relative to the game folder with '/' separators
// ("Assets/Sprites/Boat.png"), the form asset lists store.
#include <optional>
#include <string>
#include <vector>

class FileBrowser
{
public:
    static constexpr const char* Root = "Assets";

    struct Entry
    {
        std::string path;   // relative to the game folder, '/' separators
        bool folder = false;
    };

    // The folders, then the files with one of the extensions (lower case, dot included; an
    // empty list lets every file through), each group in name order. Nothing for a folder
    // outside Root or one that cannot be read.
    static std::vector<Entry> List(const std::string& folder, const std::vector<std::string>& extensions);
    // The folder above, or the folder itself when it is Root.
    static std::string Parent(const std::string& folder);
    // The path from its first "Assets" on, with '/' separators; none without one.
    static std::optional<std::string> CutAtAssets(const std::string& path);

    // Opens in the folder `near` names, or the folder of the file it names (Root when
    // neither lies inside Root).
    void Open(const std::vector<std::string>& extensions, const std::string& near = Root);
    void Close() { mOpen = false; }
    bool IsOpen() const { return mOpen; }
    // Draws the picker while open; the picked path in the frame of the pick (the picker then
    // closes), otherwise none.
    std::optional<std::string> Show();

private:
    bool mOpen = false;
    std::string mFolder = Root;
    std::vector<std::string> mExtensions;
};
