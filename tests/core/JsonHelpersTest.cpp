/*
 * Checks how engine values are turned into JSON values and back, and that the written text
 * survives a round trip. JsonWrite fills a slot; JsonRead sets its target to zero when the value
 * does not convert, while JsonTryRead leaves the target as it was, and both return false then. The
 * later tests pass whole trees through JsonFile::ToText and JsonFile::Parse. A log sink counts the
 * lines for numbers that do not fit a float.
 */
#include "core/Log.h"
#include "data/JsonFile.h"
#include "data/JsonHelpers.h"
#include "graphics/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

TEST(JsonHelpers, ScalarWritesGiveTheSharedKinds)
{
    Json::Value slot;
    // 200 is above 127, so a detour through a signed 8-bit type would show up as a negative
    // number.
    JsonWrite(uint8_t{200}, slot);
    EXPECT_TRUE(slot.isInt());
    EXPECT_EQ(slot.asInt(), 200);

    JsonWrite(0.5f, slot);
    EXPECT_EQ(slot.type(), Json::realValue);
    JsonWrite(uint32_t{7}, slot);
    EXPECT_EQ(slot.type(), Json::uintValue);
    JsonWrite(int32_t{-7}, slot);
    EXPECT_EQ(slot.type(), Json::intValue);
    JsonWrite(std::string("text"), slot);
    EXPECT_EQ(slot.asString(), "text");
}

TEST(JsonHelpers, AnimationFrameShapeStoresWidthAsZAndHeightAsW)
{
    Json::Value slot;
    // Four different numbers make any swap of members visible.
    JsonWriteFrame(16, 32, 64, 48, 0.1f, slot);
    EXPECT_EQ(slot["x"].asInt(), 16);
    EXPECT_EQ(slot["y"].asInt(), 32);
    EXPECT_EQ(slot["z"].asInt(), 64);
    EXPECT_EQ(slot["w"].asInt(), 48);
    EXPECT_TRUE(slot["z"].isInt());
    EXPECT_EQ(slot["delay"].type(), Json::realValue);
    EXPECT_FLOAT_EQ(slot["delay"].asFloat(), 0.1f);
}

TEST(JsonHelpers, ObjectWritesKeepOtherKeysAndReplaceScalars)
{
    Json::Value slot;
    slot["extra"] = 5;
    JsonWrite(glm::vec3(1, 2, 3), slot);
    EXPECT_EQ(slot["extra"].asInt(), 5);
    EXPECT_FLOAT_EQ(slot["z"].asFloat(), 3.0f);

    // A number cannot take members, so the write has to turn the slot into an object first.
    Json::Value scalar = 4;
    JsonWrite(Color(0.1f, 0.2f, 0.3f, 0.4f), scalar);
    ASSERT_TRUE(scalar.isObject());
    EXPECT_FLOAT_EQ(scalar["a"].asFloat(), 0.4f);
}

TEST(JsonHelpers, VectorAndColourReadsTreatAbsentMembersAsZero)
{
    Json::Value partial;
    partial["x"] = 1;
    partial["y"] = 2;
    // Filled with 9 so that a z left untouched would differ from the expected 0.
    glm::vec3 v(9.0f);
    EXPECT_TRUE(JsonRead(v, partial));
    EXPECT_EQ(v, glm::vec3(1, 2, 0));
    EXPECT_FALSE(partial.isMember("z")); // reading leaves the tree as it was

    Color c;
    // A null value counts as an object with no members: the read succeeds and gives zeros.
    EXPECT_TRUE(JsonRead(c, Json::Value()));
    EXPECT_EQ(c, Color(0, 0, 0, 0));
}

TEST(JsonHelpers, WrongKindsReadAsZeroAndAreReported)
{
    const Json::Value text("abc");
    const Json::Value array(Json::arrayValue);
    // Each target starts with a value other than its zero, so the checks below prove that a failed
    // read overwrites it.
    float f = 3.0f;
    int32_t i = 3;
    bool b = true;
    glm::vec2 v2(1.0f);
    std::string s = "old";
    EXPECT_FALSE(JsonRead(f, text));
    EXPECT_FALSE(JsonRead(i, array));
    EXPECT_FALSE(JsonRead(b, text));
    EXPECT_FALSE(JsonRead(v2, text));
    EXPECT_FALSE(JsonRead(s, array));
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(i, 0);
    EXPECT_FALSE(b);
    EXPECT_EQ(v2, glm::vec2(0.0f));
    EXPECT_EQ(s, "");

    // A member of a non-object is simply absent.
    EXPECT_TRUE(JsonMember(text, "x").isNull());
    EXPECT_TRUE(JsonMember(array, "x").isNull());
}

TEST(JsonHelpers, ConversionsFollowTheLibrary)
{
    float f = 0;
    EXPECT_TRUE(JsonRead(f, Json::Value(true)));
    EXPECT_FLOAT_EQ(f, 1.0f);
    bool b = false;
    EXPECT_TRUE(JsonRead(b, Json::Value(2)));
    EXPECT_TRUE(b);
    std::string s;
    EXPECT_TRUE(JsonRead(s, Json::Value(12)));
    EXPECT_EQ(s, "12");
    uint8_t byte = 0;
    // Narrowing to 8 bits counts as success: 300 - 256 = 44. Only the 32-bit reads below report a
    // number that does not fit.
    EXPECT_TRUE(JsonRead(byte, Json::Value(300)));
    EXPECT_EQ(byte, 44);
    uint32_t u = 5;
    EXPECT_FALSE(JsonRead(u, Json::Value(-1))); // a negative number does not fit
    EXPECT_EQ(u, 0u);
    int32_t i = 0;
    EXPECT_FALSE(JsonRead(i, Json::Value(1e20))); // neither does a huge real

    // An absent value leaves the 8 in place, which lets a caller keep its default.
    int32_t kept = 8;
    EXPECT_FALSE(JsonTryRead(kept, Json::Value()));
    EXPECT_EQ(kept, 8);
}

TEST(JsonHelpers, NumbersBeyondAFloatReadAsMissingWithOneLineEach)
{
    std::vector<std::string> lines;
    Log::SetSink([&lines](const std::string& line) { lines.push_back(line); });
    // The largest float is about 3.4e38, so these fit a double but not a float. The third is an
    // integer too long for 64 bits, which the parser hands over as a double.
    for (const char* text : {"1e39", "-1e39", "999999999999999999999999999999999999999"})
    {
        SCOPED_TRACE(text);
        Json::Value number;
        ASSERT_TRUE(JsonFile::Parse(text, number));
        // Cleared after parsing, so the two lines counted below come from the two reads, one each.
        lines.clear();
        float kept = 2.5f;
        EXPECT_FALSE(JsonTryRead(kept, number));
        EXPECT_EQ(kept, 2.5f);
        float zeroed = 2.5f;
        EXPECT_FALSE(JsonRead(zeroed, number));
        EXPECT_EQ(zeroed, 0.0f);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].rfind("ERROR: in file JsonHelpers in function JsonRead: the number ", 0), 0u) << lines[0];
    }
    lines.clear();
    float largest = 0.0f;
    // The limit itself still fits, and a double target takes 1e39 without a log line.
    EXPECT_TRUE(JsonRead(largest, Json::Value(double(std::numeric_limits<float>::max()))));
    EXPECT_EQ(largest, std::numeric_limits<float>::max());
    double wide = 0.0;
    EXPECT_TRUE(JsonRead(wide, Json::Value(1e39)));
    EXPECT_EQ(wide, 1e39);
    EXPECT_TRUE(lines.empty());
    Log::SetSink(nullptr);
}

TEST(JsonHelpers, NonFiniteNumbersAreWrittenAsNullAndTheTextReadsBack)
{
    Json::Value slot;
    // JSON has no notation for infinity or NaN, so null takes their place; in a vector this is
    // decided for the single member.
    JsonWrite(std::numeric_limits<float>::infinity(), slot);
    EXPECT_TRUE(slot.isNull());
    JsonWrite(glm::vec2(std::nanf(""), 1.0f), slot);
    EXPECT_TRUE(slot["x"].isNull());

    // A tree filled by hand, past the helpers, still gives a file its reader accepts.
    Json::Value tree;
    // These values bypass JsonWrite, so ToText has to replace them itself, inside lists too, and
    // leave the 0.5 beside them alone.
    tree["delay"] = std::numeric_limits<double>::infinity();
    tree["list"].append(-std::numeric_limits<double>::infinity());
    tree["list"].append(0.5);
    Json::Value back;
    ASSERT_TRUE(JsonFile::Parse(JsonFile::ToText(tree), back));
    EXPECT_TRUE(back["delay"].isNull());
    EXPECT_TRUE(back["list"][0].isNull());
    EXPECT_EQ(back["list"][1].asDouble(), 0.5);
}

TEST(JsonHelpers, StringsKeepTheirBytesThroughTheWrittenText)
{
    // The bytes e9, ff and fe do not form valid UTF-8 here, so a writer that assumed UTF-8 would
    // change them. The string serves as a value and as a key, since both have to survive.
    const std::string notUtf8 = "Assets\\Lev\xe9ls\\\xff\xfe.json";
    const std::string utf8 = "Caf\xc3\xa9";
    Json::Value tree;
    tree["path"] = notUtf8;
    tree[notUtf8] = utf8;
    Json::Value back;
    ASSERT_TRUE(JsonFile::Parse(JsonFile::ToText(tree), back));
    EXPECT_EQ(back["path"].asString(), notUtf8);
    EXPECT_EQ(back[notUtf8].asString(), utf8);
    EXPECT_EQ(JsonFile::ToText(back), JsonFile::ToText(tree));
}

TEST(JsonHelpers, ValuesNestedTooDeepAreMalformedRatherThanFatal)
{
    // The brackets balance, so depth is the only reason to refuse this text. JsonCpp throws when
    // its nesting limit is passed, and Parse has to turn that into false and an error text.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    Json::Value out(7);
    std::string errors;
    EXPECT_FALSE(JsonFile::Parse(deep, out, &errors));
    EXPECT_FALSE(errors.empty());
    // A failed parse must not touch the output value.
    EXPECT_EQ(out, Json::Value(7));
}
