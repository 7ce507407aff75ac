#include "tools/art/GeneratedFiles.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace art
{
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
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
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
    for (const std::string& problem : mProblems)
        std::printf("%s\n", problem.c_str());
    std::printf("%d files %s, %zu problems\n", mFiles, mCheck ? "checked" : "written", mProblems.size());
    return mProblems.empty();
}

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
