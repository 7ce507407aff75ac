/*
 * Names each folder by process id and a running counter, so test programs running side by side
 * don't share one.
 */
#include "support/TempFolder.h"

#include <unistd.h>

TempFolder::TempFolder()
{
    static int counter = 0;
    mPath = std::filesystem::temp_directory_path() /
            ("dorvel_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    // An ended process with the same id may have left files here.
    std::filesystem::remove_all(mPath);
    std::filesystem::create_directories(mPath);
}

TempFolder::~TempFolder()
{
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(mPath, error);
}
