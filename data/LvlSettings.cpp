/*
 * Carries the two draw limits between the shared settings object and a JSON file; a load validates
 * the text, updates the stored pair, then copies it over the working pair, while a save starts
 * from the stored pair.
 */
#include "data/LvlSettings.h"

#include "core/Log.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "data/JsonHelpers.h"

LvlSettings* LvlSettings::Instance()
{
    static LvlSettings instance;
    return &instance;
}

void LvlSettings::Loads(const std::string& path)
{
    const auto text = FileSystem::ReadText(path);
    if (!text)
    {
        Log::Error("LvlSettings", "Loads", "can't open file " + path);
        return;
    }
    Json::Value root;
    const Json::Value* stored = nullptr;
    if (JsonFile::Parse(*text, root) && root.isObject())
        stored = &JsonMember(root, "LvlSettings");
    // Null passes on purpose: an object without "LvlSettings", such as {}, is accepted and sets
    // both limits to 0.
    if (!stored || !(stored->isObject() || stored->isNull()))
    {
        Log::Error("LvlSettings", "Loads", "malformed file " + path);
        return;
    }

    // Read into locals, because JsonRead zeroes its destination on a wrongly typed slot, which
    // would wipe the old limit.
    float right = mXDrawLimRigth;
    float left = mXDrawLimLeft;
    const bool rightRead = JsonRead(right, JsonMember(*stored, "mXDrawLimRigth"));
    const bool leftRead = JsonRead(left, JsonMember(*stored, "mXDrawLimLeft"));
    if (!rightRead || !leftRead)
        Log::Error("LvlSettings", "Loads", "a draw limit in " + path + " is not a number, keeping the old one");
    if (rightRead)
        mXDrawLimRigth = right;
    if (leftRead)
        mXDrawLimLeft = left;

    // Runs even when a limit was rejected, so earlier working changes are dropped.
    mWorkingXDrawLimRight = mXDrawLimRigth;
    mWorkingXDrawLimLeft = mXDrawLimLeft;
}

void LvlSettings::Save(const std::string& path) const
{
    Json::Value root;
    JsonWrite(mXDrawLimRigth, root["LvlSettings"]["mXDrawLimRigth"]);
    JsonWrite(mXDrawLimLeft, root["LvlSettings"]["mXDrawLimLeft"]);
    if (!FileSystem::WriteTextAtomically(path, JsonFile::ToText(root)))
        Log::Error("LvlSettings", "Save", "can't open file " + path);
}
