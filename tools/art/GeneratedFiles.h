#pragma once
// Where a generator's files go. In write mode each file is written under the repository
// root (through a temporary file and a rename); in check mode nothing is written and each
// file is compared with the committed one instead, so a test can tell whether the committed
// output is what the generator makes today.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace art
{
class GeneratedFiles
{
public:
    GeneratedFiles(std::filesystem::path root, bool check) : mRoot(std::move(root)), mCheck(check) {}

    // Writes (or checks) one file; relative uses forward slashes from the root.
    void Put(const std::string& relative, const std::string& bytes);

    // Marks a folder (relative, with '/') as the generator's own: every file in it must be one
    // the generator makes, so a renamed or dropped asset does not linger. A file it does not
    // make fails the check, and is pointed out (not deleted) when writing.
    void Own(const std::string& folder) { mOwned.push_back(folder); }

    // The bytes of a file put earlier in this run (in either mode), or null.
    const std::string* Bytes(const std::string& relative) const;

    // Records a fault found while making the files (the run then fails).
    void Problem(const std::string& text) { mProblems.push_back(text); }

    bool Checking() const { return mCheck; }
    // Prints the summary; true when every file was written or matched.
    bool Finish() const;

private:
    std::filesystem::path mRoot;
    bool mCheck;
    int mFiles = 0;
    std::vector<std::string> mProblems;
    std::map<std::string, std::string> mPut;
    std::vector<std::string> mOwned;
};

// Reads command-line arguments of the form [--check] [repository root].
struct ToolArguments
{
    std::filesystem::path root = ".";
    bool check = false;
};
ToolArguments ParseToolArguments(int argc, char** argv);
} // namespace art
