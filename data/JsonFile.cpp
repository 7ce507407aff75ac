#include "data/JsonFile.h"

#include "core/Log.h"
#include "data/FileSystem.h"

#include <memory>

namespace JsonFile
{
    bool Parse(const std::string& text, Json::Value& out, std::string* errors)
    {
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string message;
        Json::Value parsed;
        if (!reader->parse(text.data(), text.data() + text.size(), &parsed, &message))
        {
            if (errors)
                *errors = message;
            return false;
        }
        out = std::move(parsed);
        return true;
    }

    bool Load(const std::string& path, Json::Value& out, const std::string& source, const std::string& function)
    {
        const auto text = FileSystem::ReadText(path);
        if (!text)
        {
            Log::Error(source, function, "could not open " + path);
            return false;
        }
        std::string errors;
        if (!Parse(*text, out, &errors))
        {
            // Keep the parser's report on the same line: one line per problem.
            for (char& c : errors)
                if (c == '\n')
                    c = ' ';
            Log::Error(source, function, "malformed JSON in " + path + ": " + errors);
            return false;
        }
        return true;
    }

    std::string ToText(const Json::Value& value)
    {
        // The library's styled text (comments kept) already ends in a line end.
        return value.toStyledString() + "\n";
    }

    bool Save(const std::string& path, const Json::Value& value, const std::string& source, const std::string& function)
    {
        if (!FileSystem::WriteTextAtomically(path, ToText(value)))
        {
            Log::Error(source, function, "could not write " + path);
            return false;
        }
        return true;
    }
}
