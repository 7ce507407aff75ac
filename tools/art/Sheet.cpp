/*
 * Collects equal cells and packs them row by row into one image, then writes that image with a
 * JSON description of its rectangles and one JSON file for each animation. A frame's grid place is
 * fixed when it is added, while an animation holds only frame names until Write looks them up.
 * Write is const and sends its files and its problems to the GeneratedFiles it is given.
 */
#include "tools/art/Sheet.h"

#include "data/JsonFile.h"
#include "graphics/SpriteSheet.h"

#include <algorithm>

namespace art
{
std::string AssetKey(const std::string& path)
{
    std::string key = path;
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
}

SheetBuilder::SheetBuilder(std::string imagePath, int cellWidth, int cellHeight, int columns)
    : mImagePath(std::move(imagePath)), mCellWidth(cellWidth), mCellHeight(cellHeight), mColumns(columns)
{
}

// The place follows from the order of adding: with 4 columns, the frame at index 6 goes to column
// 6 % 4 = 2, row 6 / 4 = 1. mFrames and mCells must grow together, since Write pairs them by
// index.
void SheetBuilder::AddFrame(const std::string& name, const Canvas& cell)
{
    const int index = int(mFrames.size());
    mFrames.push_back({name, index % mColumns, index / mColumns});
    mCells.push_back(cell);
}

void SheetBuilder::AddAnimation(const std::string& name, const std::vector<std::string>& frames, float delay)
{
    mAnimations.push_back({name, frames, delay});
}

// With duplicate names the first one added wins. The pointer refers into mFrames, so it must not
// be kept across an AddFrame.
const SheetBuilder::Frame* SheetBuilder::FindFrame(const std::string& name) const
{
    for (const Frame& frame : mFrames)
        if (frame.name == name)
            return &frame;
    return nullptr;
}

// Rounds up, so a partly filled last row counts: 9 frames in 4 columns give (9 + 3) / 4 = 3.
int SheetBuilder::Rows() const
{
    return (int(mFrames.size()) + mColumns - 1) / mColumns;
}

void SheetBuilder::Write(GeneratedFiles& out) const
{
    const int width = mColumns * mCellWidth, height = Rows() * mCellHeight;
    Canvas image(width, height);
    for (size_t i = 0; i < mFrames.size(); ++i)
        image.Draw(mCells[i], mFrames[i].column * mCellWidth, mFrames[i].row * mCellHeight);
    out.Put(mImagePath, image.EncodePng());

    // Rectangles count their y from the image's bottom edge, as the engine keeps its rows.
    auto rectOf = [&](const Frame& frame)
    { return std::vector<int>{frame.column * mCellWidth, height - (frame.row + 1) * mCellHeight, mCellWidth, mCellHeight}; };

    Json::Value description(Json::objectValue);
    description["MipMap"] = false;
    for (const Frame& frame : mFrames)
    {
        Json::Value uv(Json::arrayValue);
        for (int v : rectOf(frame))
            uv.append(v);
        description["UVs"].append(uv);
        description["names"].append(frame.name);
    }
    // For "Assets/Sprites/X/Y.png" this gives "Assets/Sprites/X/" and the stem "Y". Without a
    // slash, npos + 1 wraps to 0 and the directory is empty.
    const std::string directory = mImagePath.substr(0, mImagePath.rfind('/') + 1);
    const std::string stem = mImagePath.substr(directory.size(), mImagePath.rfind('.') - directory.size());
    const std::string descriptionText = JsonFile::ToText(description);
    Json::Value reread;
    // Returning here leaves out the animations too, but the image has already been put.
    if (!JsonFile::Parse(descriptionText, reread) || reread["UVs"].size() != reread["names"].size())
    {
        out.Problem("description of " + mImagePath + " does not read back");
        return;
    }
    out.Put(directory + "meta_" + stem + ".json", descriptionText);

    for (const Animation& animation : mAnimations)
    {
        SpriteSheet sheet;
        sheet.mSpriteSheet = AssetKey(mImagePath);
        for (const std::string& name : animation.frames)
        {
            const Frame* frame = FindFrame(name);
            if (frame == nullptr)
            {
                out.Problem("animation " + animation.name + " names a frame the sheet lacks: " + name);
                continue;
            }
            // In a sheet of two rows of 64 pixel cells, row 0 gets y = 128 - 64 = 64 and row 1
            // gets y = 0.
            const std::vector<int> rect = rectOf(*frame);
            sheet.AddFrame(animation.delay, rect[0], rect[1], rect[2], rect[3]);
        }
        const std::string text = JsonFile::ToText(sheet.ToJson(animation.name));
        // Read back the way the engine loads an animation file, and written again it must
        // come out the same.
        Json::Value root;
        SpriteSheet loaded;
        if (JsonFile::Parse(text, root))
            loaded.FromJson(root);
        if (root["mName"].asString() != animation.name || JsonFile::ToText(loaded.ToJson(animation.name)) != text)
            out.Problem("animation " + animation.name + " does not read back");
        out.Put("Assets/Animations/" + animation.name + ".json", text);
    }
}
} // namespace art
