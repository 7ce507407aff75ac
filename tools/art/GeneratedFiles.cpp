/*
 * Takes each finished image as bytes and either writes it to disk or compares it with the file
 * already there. Put also keeps the bytes by relative path, so a later drawing step can read them
 * back through Bytes and Finish can tell made files from leftovers in owned folders. Faults gather
 * in one list instead of stopping the run. Finish turns that list into the result, so it has to
 * come after the last Put.
 */
#include "tools/art/GeneratedFiles.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace art
{
// The pointer aims into the map: later puts of other paths leave it valid, while a second Put of
// the same path changes the text behind it.
const std::string* GeneratedFiles::Bytes(const std::string& relative) const
{
    const auto found = mPut.find(relative);
    return found == mPut.end() ? nullptr : &found->second;
}

void GeneratedFiles::Put(const std::string& relative, const std::string& bytes)
{
    ++mFiles;
    mPut[relative] = bytes;
    const std::filesystem::path path = mRoot / relative;
    if (mCheck)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
        {
            mProblems.push_back("missing: " + relative);
            return;
        }
        const std::string committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (committed != bytes)
            mProblems.push_back("differs: " + relative);
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // Writing beside the target and renaming afterwards keeps a failed write from leaving a
    // half-written image under the real name.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, which Windows needs.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out)
        {
            mProblems.push_back("cannot write: " + relative);
            return;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error)
        mProblems.push_back("cannot write: " + relative);
}

bool GeneratedFiles::Finish() const
{
    // Leftovers go into a copy, so calling this twice does not report them twice.
    std::vector<std::string> problems = mProblems;
    for (const std::string& folder : mOwned)
    {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(mRoot / folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        {
            if (!it->is_regular_file())
                continue;
            // Put's keys use forward slashes, hence generic_string on every platform.
            const std::string relative = std::filesystem::relative(it->path(), mRoot).generic_string();
            if (mPut.count(relative) != 0)
                continue;
            if (mCheck)
                problems.push_back("not made by this generator: " + relative);
            else
                std::printf("note: %s is not made by this generator (delete it if it is stale)\n", relative.c_str());
        }
    }
    for (const std::string& problem : problems)
        std::printf("%s\n", problem.c_str());
    std::printf("%d files %s, %zu problems\n", mFiles, mCheck ? "checked" : "written", problems.size());
    return problems.empty();
}

// The last argument other than --check becomes the root.
ToolArguments ParseToolArguments(int argc, char** argv)
{
    ToolArguments arguments;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument == "--check")
            arguments.check = true;
        else
            arguments.root = argument;
    }
    return arguments;
}
} // namespace art
