#include "data/JsonHelpers.h"

#include "core/Log.h"
#include "graphics/Color.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace
{
    const Json::Value& NullValue()
    {
        static const Json::Value null;
        return null;
    }

    // Makes the slot an object without dropping keys it already holds.
    Json::Value& AsObject(Json::Value& slot)
    {
        if (!slot.isObject())
            slot = Json::Value(Json::objectValue);
        return slot;
    }

    bool IsScalarNumber(const Json::Value& slot)
    {
        return slot.isNumeric() || slot.isBool();
    }

    // Reads a float member of an object-shaped slot; absent or wrong-typed members read 0.
    float MemberFloat(const Json::Value& slot, const char* key)
    {
        float value = 0.0f;
        JsonRead(value, JsonMember(slot, key));
        return value;
    }

    // A number or boolean that fits the kind, converted by the library; anything else is
    // left alone. (The kind check also rules out reals outside an integer's range.)
    template <typename T>
    bool TryReadScalar(T& out, const Json::Value& slot, Json::ValueType kind, T (Json::Value::*convert)() const)
    {
        if (!IsScalarNumber(slot) || !slot.isConvertibleTo(kind))
            return false;
        out = (slot.*convert)();
        return true;
    }

    // A number too large for a float would turn into infinity, which no file can store:
    // written back, it would make the whole file unreadable. Such a number reads as missing.
    bool FitsFloat(const Json::Value& slot)
    {
        if (!JsonBeyondFloatRange(slot))
            return true;
        std::ostringstream text;
        text << slot.asDouble();
        Log::Error("JsonHelpers", "JsonRead", "the number " + text.str() + " lies beyond the range of a float and reads as missing");
        return false;
    }

    // Non-finite numbers are stored as null, which reads back as an absent key.
    Json::Value FiniteOrNull(double value)
    {
        return std::isfinite(value) ? Json::Value(value) : Json::Value();
    }

    // Shared rule of every scalar reader: null reads as zero and counts as read; a fitting
    // kind is converted; anything else reads as zero and is reported.
    template <typename T>
    bool ReadOrZero(T& out, const Json::Value& slot)
    {
        out = T{};
        if (slot.isNull())
            return true;
        return JsonTryRead(out, slot);
    }
}

const Json::Value& JsonMember(const Json::Value& object, const char* key)
{
    if (!object.isObject())
        return NullValue();
    const Json::Value* member = object.find(key, key + std::char_traits<char>::length(key));
    return member ? *member : NullValue();
}

bool JsonBeyondFloatRange(const Json::Value& slot)
{
    if (slot.type() != Json::realValue)
        return false;
    const double value = slot.asDouble();
    return !std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max());
}

void JsonWrite(bool value, Json::Value& slot) { slot = Json::Value(value); }
void JsonWrite(float value, Json::Value& slot) { slot = FiniteOrNull(static_cast<double>(value)); }
void JsonWrite(int32_t value, Json::Value& slot) { slot = Json::Value(static_cast<Json::Int>(value)); }
void JsonWrite(uint32_t value, Json::Value& slot) { slot = Json::Value(static_cast<Json::UInt>(value)); }
void JsonWrite(uint8_t value, Json::Value& slot) { slot = Json::Value(static_cast<Json::Int>(value)); }
void JsonWrite(const std::string& value, Json::Value& slot) { slot = Json::Value(value); }
void JsonWrite(const char* value, Json::Value& slot) { slot = Json::Value(value ? value : ""); }

void JsonWrite(const glm::vec2& value, Json::Value& slot)
{
    Json::Value& object = AsObject(slot);
    JsonWrite(value.x, object["x"]);
    JsonWrite(value.y, object["y"]);
}

void JsonWrite(const glm::vec3& value, Json::Value& slot)
{
    Json::Value& object = AsObject(slot);
    JsonWrite(value.x, object["x"]);
    JsonWrite(value.y, object["y"]);
    JsonWrite(value.z, object["z"]);
}

void JsonWrite(const Color& value, Json::Value& slot)
{
    Json::Value& object = AsObject(slot);
    JsonWrite(value.r, object["r"]);
    JsonWrite(value.g, object["g"]);
    JsonWrite(value.b, object["b"]);
    JsonWrite(value.a, object["a"]);
}

void JsonWriteFrame(int32_t x, int32_t y, int32_t width, int32_t height, float delay, Json::Value& slot)
{
    Json::Value& object = AsObject(slot);
    JsonWrite(x, object["x"]);
    JsonWrite(y, object["y"]);
    JsonWrite(width, object["z"]);
    JsonWrite(height, object["w"]);
    JsonWrite(delay, object["delay"]);
}

bool JsonTryRead(bool& out, const Json::Value& slot) { return TryReadScalar(out, slot, Json::booleanValue, &Json::Value::asBool); }
bool JsonTryRead(float& out, const Json::Value& slot)
{
    return FitsFloat(slot) && TryReadScalar(out, slot, Json::realValue, &Json::Value::asFloat);
}

bool JsonTryRead(double& out, const Json::Value& slot)
{
    return (slot.type() != Json::realValue || std::isfinite(slot.asDouble())) &&
           TryReadScalar(out, slot, Json::realValue, &Json::Value::asDouble);
}
bool JsonTryRead(int32_t& out, const Json::Value& slot) { return TryReadScalar(out, slot, Json::intValue, &Json::Value::asInt); }
bool JsonTryRead(uint32_t& out, const Json::Value& slot) { return TryReadScalar(out, slot, Json::uintValue, &Json::Value::asUInt); }

bool JsonTryRead(uint8_t& out, const Json::Value& slot)
{
    uint32_t wide = 0;
    if (!JsonTryRead(wide, slot))
        return false;
    out = static_cast<uint8_t>(wide & 0xFFu);
    return true;
}

bool JsonTryRead(std::string& out, const Json::Value& slot)
{
    if (!slot.isString() && !IsScalarNumber(slot))
        return false;
    out = slot.asString();
    return true;
}

bool JsonRead(bool& out, const Json::Value& slot) { return ReadOrZero(out, slot); }
bool JsonRead(float& out, const Json::Value& slot) { return ReadOrZero(out, slot); }
bool JsonRead(double& out, const Json::Value& slot) { return ReadOrZero(out, slot); }
bool JsonRead(int32_t& out, const Json::Value& slot) { return ReadOrZero(out, slot); }
bool JsonRead(uint32_t& out, const Json::Value& slot) { return ReadOrZero(out, slot); }
bool JsonRead(uint8_t& out, const Json::Value& slot) { return ReadOrZero(out, slot); }
bool JsonRead(std::string& out, const Json::Value& slot) { return ReadOrZero(out, slot); }

bool JsonRead(glm::vec2& out, const Json::Value& slot)
{
    out = glm::vec2(MemberFloat(slot, "x"), MemberFloat(slot, "y"));
    return slot.isNull() || slot.isObject();
}

bool JsonRead(glm::vec3& out, const Json::Value& slot)
{
    out = glm::vec3(MemberFloat(slot, "x"), MemberFloat(slot, "y"), MemberFloat(slot, "z"));
    return slot.isNull() || slot.isObject();
}

bool JsonRead(Color& out, const Json::Value& slot)
{
    out = Color(MemberFloat(slot, "r"), MemberFloat(slot, "g"), MemberFloat(slot, "b"), MemberFloat(slot, "a"));
    return slot.isNull() || slot.isObject();
}
