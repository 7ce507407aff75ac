#pragma once
// Shared by the fuzz targets. Each target feeds libFuzzer's input to one loader, as the
// file the game would read, and where the engine writes that kind of file back, checks
// that what it saves loads again and saves the same text: a file the engine wrote must
// never read back differently or be refused. Loaders log their refusals; the log is
// silenced so the fuzzer runs at full speed.
#include <cstddef>
#include <cstdint>
#include <string>

namespace Fuzz
{
    // Enters a private working folder (made once per run), silences standard output and
    // puts the engine in editor mode, where loading a level wakes no scripts.
    void Start();

    // The input as a string of bytes.
    std::string Bytes(const uint8_t* data, size_t size);

    // Writes bytes to a file under the working folder (folders made as needed) and returns
    // its path, relative to the working folder.
    std::string Write(const std::string& relativePath, const std::string& bytes);

    // The file's bytes, or empty when it cannot be read.
    std::string Read(const std::string& relativePath);

    // Loads the file at from into fresh engine state and saves it to to; false when the
    // loader kept nothing to save.
    using LoadAndSave = bool (*)(const std::string& from, const std::string& to);

    // Writes the input as the file inputPath, loads and saves it, then loads and saves
    // that save: the run stops, with both texts shown, when the second save is refused or
    // differs from the first.
    void RoundTrip(const std::string& inputPath, const uint8_t* data, size_t size, LoadAndSave loadAndSave,
                   const char* what);
}
