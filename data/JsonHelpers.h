#pragma once
// Moving single values between the engine's own types and one slot of a JSON tree, so that
// the same kind of value has the same JSON shape in every file.
//
// Writes take the value first and the slot second; reads take the destination first. The
// readers never throw and never change the tree: a slot of the wrong kind (a string where a
// number is read, an array where an object is expected) reads like an absent one, which is
// what keeps a hand-edited or damaged data file from bringing the program down. Use
// JsonMember to reach a member; it is safe on any value, objects or not.
#include <json/json.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>

struct Color;

// The member of an object, or a null value when the value is no object or lacks the key.
const Json::Value& JsonMember(const Json::Value& object, const char* key);

// True for a real whose magnitude no float can hold. The float readers log such a number
// once and read it as missing, so that it never becomes an infinity in memory or a file.
bool JsonBeyondFloatRange(const Json::Value& slot);

// --- Writing -------------------------------------------------------------------------------
// A scalar write replaces whatever the slot held. A non-finite number is written as null,
// which reads back as absent: no file ever holds a number its reader refuses. An object-shaped write assigns its keys
// one by one: a slot that is not an object becomes one, keys it held besides them stay.

void JsonWrite(bool value, Json::Value& slot);
void JsonWrite(float value, Json::Value& slot);
void JsonWrite(int32_t value, Json::Value& slot);
void JsonWrite(uint32_t value, Json::Value& slot);
// Stored as a signed integer holding the byte's value 0..255.
void JsonWrite(uint8_t value, Json::Value& slot);
void JsonWrite(const std::string& value, Json::Value& slot);
void JsonWrite(const char* value, Json::Value& slot);
void JsonWrite(const glm::vec2& value, Json::Value& slot);
void JsonWrite(const glm::vec3& value, Json::Value& slot);
void JsonWrite(const Color& value, Json::Value& slot);
// The shape of an animation frame: {"x", "y", "z" = width, "w" = height} as integers, then
// "delay" as a real. The frame type's own JsonWrite forwards here.
void JsonWriteFrame(int32_t x, int32_t y, int32_t width, int32_t height, float delay, Json::Value& slot);

// --- Reading -------------------------------------------------------------------------------
// JsonRead: a null or wrongly typed slot reads as zero (0, 0.0, false, ""), as an absent key
// does. It returns false only for a slot of the wrong kind, so a caller may log it.
// Numbers and booleans convert into one another; a number or boolean read as a string
// becomes its text; a real read as an integer must fit the integer's range.

bool JsonRead(bool& out, const Json::Value& slot);
bool JsonRead(float& out, const Json::Value& slot);
bool JsonRead(double& out, const Json::Value& slot);
bool JsonRead(int32_t& out, const Json::Value& slot);
bool JsonRead(uint32_t& out, const Json::Value& slot);
// Read as an unsigned number and kept as its low 8 bits (300 reads as 44).
bool JsonRead(uint8_t& out, const Json::Value& slot);
bool JsonRead(std::string& out, const Json::Value& slot);
// {"x", "y"} / {"x", "y", "z"} / {"r", "g", "b", "a"}; each absent member reads as 0.
bool JsonRead(glm::vec2& out, const Json::Value& slot);
bool JsonRead(glm::vec3& out, const Json::Value& slot);
bool JsonRead(Color& out, const Json::Value& slot);

// JsonTryRead: like JsonRead, but out keeps its value unless the slot holds a value of a
// fitting kind; returns whether it read. For callers with defaults of their own.
bool JsonTryRead(bool& out, const Json::Value& slot);
bool JsonTryRead(float& out, const Json::Value& slot);
bool JsonTryRead(double& out, const Json::Value& slot);
bool JsonTryRead(int32_t& out, const Json::Value& slot);
bool JsonTryRead(uint32_t& out, const Json::Value& slot);
bool JsonTryRead(uint8_t& out, const Json::Value& slot);
bool JsonTryRead(std::string& out, const Json::Value& slot);
