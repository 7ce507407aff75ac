#pragma once
// Reading and writing whole JSON files. A file that is missing or not well-formed gives
// one log line naming the caller, and the caller skips the operation.
#include <json/json.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace JsonFile
{
    // Parses the file into out. On failure logs "ERROR: in file <source> in function
    // <function>: ..." with the path and the parser's message, and returns false.
    bool Load(const std::string& path, Json::Value& out, const std::string& source, const std::string& function);

    // Parses text; false (and no log) when it is not well-formed.
    bool Parse(const std::string& text, Json::Value& out, std::string* errors = nullptr);

    // The library's stream writer text (tab indents, comments kept, no final line end),
    // with every string written as the bytes it holds and every non-finite number as null.
    std::string WriterText(const Json::Value& value);

    // WriterText for many values in a row: the library's writer is set up once, and the
    // text of each value stays valid until the next call.
    class TextWriter
    {
    public:
        TextWriter();
        ~TextWriter();
        TextWriter(const TextWriter&) = delete;
        TextWriter& operator=(const TextWriter&) = delete;

        std::string_view Text(const Json::Value& value);

    private:
        std::unique_ptr<Json::StreamWriter> mWriter;
        std::ostringstream mStream;
    };

    // The engine's written form: the library's styled text (comments kept, ending in a
    // line end) followed by one more line end, with WriterText's strings and numbers.
    std::string ToText(const Json::Value& value);

    // Writes ToText(value) through a temporary file and a rename. Logs and returns false
    // on failure, leaving any old file whole.
    bool Save(const std::string& path, const Json::Value& value, const std::string& source, const std::string& function);
}
