/*
 * Makes a temporary folder the process's working directory for the object's lifetime, and copies,
 * writes and reads files by paths relative to it.
 */
#include "level/WorkingFolder.h"

#include <fstream>
#include <sstream>

WorkingFolder::WorkingFolder() : mPrevious(std::filesystem::current_path())
{
    std::filesystem::current_path(mFolder.Path());
}

WorkingFolder::~WorkingFolder()
{
    // The error_code overload does not throw, which a destructor must not do. The members are
    // destroyed after this body, so the process leaves mFolder first.
    std::error_code error;
    std::filesystem::current_path(mPrevious, error);
}

void WorkingFolder::CopyFrom(const std::filesystem::path& source, const std::string& into)
{
    const auto target = mFolder.Path() / into;
    std::filesystem::create_directories(target);
    std::filesystem::copy(source, target,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

void WorkingFolder::Write(const std::string& relativePath, const std::string& text)
{
    const auto path = mFolder.Path() / relativePath;
    std::filesystem::create_directories(path.parent_path());
    // The unnamed stream closes at the semicolon, so the text can be read back straight away.
    std::ofstream(path, std::ios::binary) << text;
}

std::string WorkingFolder::Read(const std::string& relativePath) const
{
    std::ifstream in(mFolder.Path() / relativePath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
