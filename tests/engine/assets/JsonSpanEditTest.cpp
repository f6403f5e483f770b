/*
 * Checks edits made to JSON text in place, where a value is found by its pointer and replaced
 * without writing the rest of the file anew. Most tests work on one small commented document and
 * compare bytes, not just parsed values, because comments and spacing must survive. FindJsonValue
 * gives the span of a value, SetJsonValue replaces it or adds a missing key, and FormatJsonValue
 * makes the text to put in. The last test runs all three on a level from the game's content
 * folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/JsonSpanEdit.h"
#include "engine/core/JsonRead.h"

namespace engine {
namespace {

// Has comments before the root, after a value and between array elements, and an empty object, so
// the search has to step over each of these.
constexpr std::string_view Commented = R"(// A level, as designers write it.
{
  "template": {
    "name": "Yard", /* the root */
    "components": [
      {"type": "LevelInfo", "speed": 2.5},
      // the walkable ground
      {"type": "NavMeshSurface", "size": [30, 12, 64]}
    ],
    "empty": {}
  }
}
)";

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; on failure the
// test goes on with whatever was read.
nlohmann::json Parse(std::string_view text) {
    nlohmann::json json;
    JsonReadError error;
    EXPECT_TRUE(ReadJson(text, json, error)) << error.message;
    return json;
}

TEST(JsonSpanEditTest, FindsValuesThroughCommentsObjectsAndArrays) {
    struct Case {
        std::string_view pointer;
        std::string_view bytes;
    };
    const Case cases[] = {
        {"/template/name", R"("Yard")"},
        {"/template/components/0/speed", "2.5"},
        {"/template/components/1/size", "[30, 12, 64]"},
        {"/template/components/1/size/2", "64"},
        {"/template/empty", "{}"},
    };
    for (const Case& c : cases) {
        JsonSpan span;
        std::string error;
        ASSERT_TRUE(FindJsonValue(Commented, c.pointer, span, error)) << c.pointer << ": " << error;
        // The end lies one past the last byte, so end - begin is the length. A string's span
        // includes its quotes.
        EXPECT_EQ(Commented.substr(span.begin, span.end - span.begin), c.bytes) << c.pointer;
    }
}

TEST(JsonSpanEditTest, ReplacingAValueLeavesEveryOtherByteAlone) {
    std::string text(Commented);
    std::string error;
    ASSERT_TRUE(SetJsonValue(text, "/template/components/1/size", "[31, 12, 64]", error)) << error;
    const std::size_t at = Commented.find("[30, 12, 64]");
    EXPECT_EQ(text.substr(0, at), Commented.substr(0, at));
    // Old and new value are both 12 bytes long, so the text after them starts at the same place in
    // both.
    EXPECT_EQ(text.substr(at + 12), Commented.substr(at + 12));
    EXPECT_EQ(Parse(text)["template"]["components"][1]["size"], nlohmann::json::array({31, 12, 64}));
}

TEST(JsonSpanEditTest, AMissingLastKeyIsAddedToItsObject) {
    std::string text(Commented);
    std::string error;
    // The first object already has members and needs a comma before the new key, the second is
    // empty and must not get one; parsing the result shows both came out right.
    ASSERT_TRUE(SetJsonValue(text, "/template/components/0/health", "10", error)) << error;
    ASSERT_TRUE(SetJsonValue(text, "/template/empty/on", "true", error)) << error;
    const nlohmann::json json = Parse(text);
    EXPECT_EQ(json["template"]["components"][0]["health"], 10);
    EXPECT_EQ(json["template"]["components"][0]["speed"], 2.5);
    EXPECT_EQ(json["template"]["empty"]["on"], true);
    EXPECT_NE(text.find("// the walkable ground"), std::string::npos);
    EXPECT_NE(text.find("/* the root */"), std::string::npos);
}

TEST(JsonSpanEditTest, RefusesPointersThatLeadNowhereAndBrokenTexts) {
    struct Case {
        std::string_view text;
        std::string_view pointer;
    };
    // The array has two elements, so index 7 is past its end. A missing key is added only when it
    // is the last step, so "/template/missing/speed" is refused. In the broken texts the value
    // asked for can be read before the damage, which means the rest of the text has to be checked
    // too.
    const Case cases[] = {
        {Commented, "/template/components/7/speed"},
        {Commented, "/template/missing/speed"},
        {Commented, "/template/components/x"},
        {Commented, "template"},
        {Commented, ""},
        {R"({"a": [1, 2)", "/a/0"},
        {R"({"a": 1 /* open)", "/a"},
        {R"({"a": 1} trailing)", "/a"},
    };
    for (const Case& c : cases) {
        std::string text(c.text);
        std::string error;
        EXPECT_FALSE(SetJsonValue(text, c.pointer, "0", error)) << c.pointer;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(text, c.text) << "a refused edit changes nothing";
    }
}

TEST(JsonSpanEditTest, FormatsValuesOnOneLineWithShortFloats) {
    // As a double, 0.1f is about 0.10000000149; the formatter must give the shortest text that
    // still means the same float.
    EXPECT_EQ(FormatJsonValue(nlohmann::json(static_cast<double>(0.1f))), "0.1");
    EXPECT_EQ(FormatJsonValue(nlohmann::json::array({1.5f, 0, -2})), "[1.5, 0, -2]");
    EXPECT_EQ(FormatJsonValue(nlohmann::json{{"a", "x"}}), R"({"a": "x"})");
    EXPECT_EQ(FormatJsonValue(nlohmann::json(nullptr)), "null");
}

TEST(JsonSpanEditTest, AShippedLevelRoundTripsWithItsCommentsIntact) {
    // Opened as binary so that line endings stay as they are in the file and the byte comparisons
    // hold.
    std::ifstream in(std::string(LONGSHOT_CONTENT_DIR) + "/levels/Village/Level1.json", std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string original = buffer.str();
    const nlohmann::json before = Parse(original);

    std::string text = original;
    std::string error;
    const std::string pointer = "/template/children/2/position";
    JsonSpan span;
    ASSERT_TRUE(FindJsonValue(text, pointer, span, error)) << error;
    ASSERT_TRUE(
        SetJsonValue(text, pointer, FormatJsonValue(nlohmann::json::array({-12.5f, 2.5f, 10})), error));
    // Byte-identical outside the edited value.
    const std::size_t newLength = text.size() - (original.size() - (span.end - span.begin));
    EXPECT_EQ(text.substr(0, span.begin), original.substr(0, span.begin));
    EXPECT_EQ(text.substr(span.begin + newLength), original.substr(span.end));
    nlohmann::json after = Parse(text);
    EXPECT_EQ(after["template"]["children"][2]["position"], nlohmann::json::array({-12.5, 2.5, 10}));
    // With the one edited value put back, the two documents must be equal, so nothing else changed
    // in meaning.
    after["template"]["children"][2]["position"] = before["template"]["children"][2]["position"];
    EXPECT_EQ(after, before);
    // Writing the old value back gives the file back.
    ASSERT_TRUE(SetJsonValue(text, pointer, original.substr(span.begin, span.end - span.begin), error));
    EXPECT_EQ(text, original);
}

}  // namespace
}  // namespace engine
