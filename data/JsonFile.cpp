#include "data/JsonFile.h"

#include "core/Log.h"
#include "data/FileSystem.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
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

    size_t SkipString(const std::string& text, size_t at)
    {
        for (++at; at < text.size() && text[at] != '"'; ++at)
            if (text[at] == '\\')
                ++at;
        return at + 1;
    }

    size_t SkipComment(const std::string& text, size_t at)
    {
        if (text.compare(at, 2, "//") == 0)
        {
            const size_t end = text.find('\n', at);
            return end == std::string::npos ? text.size() : end;
        }
        const size_t end = text.find("*/", at + 2);
        return end == std::string::npos ? text.size() : end + 2;
    }

    // The library refuses a number beyond a double's range, and with it the whole file. Such
    // numbers become the largest double of their sign (and tiny ones 0), so that only their
    // own key reads as missing, as a number beyond a float's range does. Answers whether
    // anything was replaced.
    bool TameOutOfRangeNumbers(std::string& text)
    {
        bool replaced = false;
        size_t at = 0;
        while (at < text.size())
        {
            const char c = text[at];
            if (c == '"')
                at = SkipString(text, at);
            else if (c == '/' && at + 1 < text.size() && (text[at + 1] == '/' || text[at + 1] == '*'))
                at = SkipComment(text, at);
            else if (c == '-' || (c >= '0' && c <= '9'))
            {
                size_t end = at + 1;
                while (end < text.size() && text[end] != '\0' && std::strchr("0123456789.eE+-", text[end]))
                    ++end;
                const std::string token = text.substr(at, end - at);
                errno = 0;
                const double value = std::strtod(token.c_str(), nullptr);
                if (errno == ERANGE)
                {
                    const bool huge = std::fabs(value) > 1.0;
                    const std::string tame = !huge ? "0" : value < 0 ? "-1.7976931348623157e308" : "1.7976931348623157e308";
                    text.replace(at, end - at, tame);
                    end = at + tame.size();
                    replaced = true;
                }
                at = end;
            }
            else
                ++at;
        }
        return replaced;
    }

    bool ParseText(Json::CharReader& reader, const std::string& text, Json::Value& parsed, std::string& message)
    {
        // The library throws rather than report values nested past its depth limit.
        try
        {
            return reader.parse(text.data(), text.data() + text.size(), &parsed, &message);
        }
        catch (const Json::Exception& error)
        {
            message = error.what();
            return false;
        }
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
        bool parsedWell = ParseText(*reader, text, parsed, message);
        if (!parsedWell)
        {
            std::string tamed = text;
            if (TameOutOfRangeNumbers(tamed))
            {
                std::string second;
                parsed = Json::Value();
                parsedWell = ParseText(*reader, tamed, parsed, second);
            }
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

    TextWriter::TextWriter()
    {
        Json::StreamWriterBuilder builder;
        builder["commentStyle"] = "All";
        // Strings go out as the bytes they hold: escaping re-encodes them as UTF-8, which
        // would turn a path in another encoding into a different path.
        builder["emitUTF8"] = true;
        mWriter.reset(builder.newStreamWriter());
    }

    TextWriter::~TextWriter() = default;

    std::string_view TextWriter::Text(const Json::Value& value)
    {
        mStream.str(std::string());
        mStream.clear();
        if (!HoldsNonFinite(value))
            mWriter->write(value, &mStream);
        else
        {
            Json::Value finite = value;
            NullNonFinite(finite);
            mWriter->write(finite, &mStream);
        }
        return mStream.view();
    }

    std::string WriterText(const Json::Value& value)
    {
        TextWriter writer;
        return std::string(writer.Text(value));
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
