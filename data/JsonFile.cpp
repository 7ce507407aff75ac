#include "data/JsonFile.h"

#include "core/Log.h"
#include "data/FileSystem.h"

#include <cmath>
#include <memory>

namespace
{
    // Infinities and NaN have no JSON form: the library writes them as numbers that its own
    // reader refuses, so one of them would make the whole file unreadable.
    bool HoldsNonFinite(const Json::Value& value)
    {
        if (value.type() == Json::realValue)
            return !std::isfinite(value.asDouble());
        if (value.isArray() || value.isObject())
            for (const Json::Value& member : value)
                if (HoldsNonFinite(member))
                    return true;
        return false;
    }

    void NullNonFinite(Json::Value& value)
    {
        if (value.type() == Json::realValue && !std::isfinite(value.asDouble()))
            value = Json::Value();
        else if (value.isArray() || value.isObject())
            for (Json::Value& member : value)
                NullNonFinite(member);
    }
}

namespace JsonFile
{
    bool Parse(const std::string& text, Json::Value& out, std::string* errors)
    {
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string message;
        Json::Value parsed;
        bool parsedWell = false;
        // The library throws rather than report values nested past its depth limit.
        try
        {
            parsedWell = reader->parse(text.data(), text.data() + text.size(), &parsed, &message);
        }
        catch (const Json::Exception& error)
        {
            message = error.what();
        }
        if (!parsedWell)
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

    std::string WriterText(const Json::Value& value)
    {
        Json::StreamWriterBuilder builder;
        builder["commentStyle"] = "All";
        // Strings go out as the bytes they hold: escaping re-encodes them as UTF-8, which
        // would turn a path in another encoding into a different path.
        builder["emitUTF8"] = true;
        if (!HoldsNonFinite(value))
            return Json::writeString(builder, value);
        Json::Value finite = value;
        NullNonFinite(finite);
        return Json::writeString(builder, finite);
    }

    std::string ToText(const Json::Value& value)
    {
        // The library's styled form: a leading line end before a comment, the text, a line end.
        const std::string leading = value.hasComment(Json::commentBefore) ? "\n" : "";
        return leading + WriterText(value) + "\n\n";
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
