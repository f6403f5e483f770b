#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/sdk/AnalyticsEvent.h"

namespace {

using engine::AnalyticsParameters;

// Events are queued as the JSON object of their parameters. Each case gives the text the queue must hold
// and the parameters that text must read back as (the same, unless said otherwise).
TEST(AnalyticsEventTest, ParametersAreWrittenAsTheirJsonObjectAndReadBackTheSame) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        AnalyticsParameters parameters;
        std::string json;
    } cases[] = {
        {"nothing", {}, "{}"},
        {"each kind, in the given order",
         {{"level_number", 3}, {"time", 1.5f}, {"random", true}, {"name", std::string("Level_3")}},
         R"({"level_number":3,"time":1.5,"random":true,"name":"Level_3"})"},
        {"whole and tiny floats stay floats; a float's shortest digits",
         {{"a", 1.0f}, {"b", -0.0f}, {"c", 0.1f}, {"d", 1e20f}, {"e", 0.0001f}},
         R"({"a":1.0,"b":-0.0,"c":0.1,"d":1e+20,"e":1e-04})"},
        {"extreme ints",
         {{"min", std::numeric_limits<int>::min()}, {"max", 2147483647}},
         R"({"min":-2147483648,"max":2147483647})"},
        {"escapes in keys and values",
         {{"q\"uote", std::string("back\\slash")}, {"ctl", std::string("\b\f\n\r\t\x01\x1f")}},
         R"({"q\"uote":"back\\slash","ctl":"\b\f\n\r\t\u0001\u001f"})"},
        {"UTF-8 kept as it is",
         {{"place", std::string("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xaf")}},
         "{\"place\":\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xaf\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string json = engine::ParametersToJson(c.parameters);
        EXPECT_EQ(json, c.json);
        AnalyticsParameters back;
        ASSERT_TRUE(engine::ParametersFromJson(json, back)) << json;
        EXPECT_EQ(back, c.parameters);
        std::string appended = "kept";
        engine::AppendParametersJson(c.parameters, appended);
        EXPECT_EQ(appended, "kept" + c.json);
    }

    // A key given twice keeps its first place and takes its last value, as a JSON object would.
    EXPECT_EQ(engine::ParametersToJson({{"a", 1}, {"b", 2}, {"a", 3}}), R"({"a":3,"b":2})");
    // What is not a finite number is written null, which no event reads back.
    EXPECT_EQ(engine::ParametersToJson({{"x", nan}, {"y", std::numeric_limits<float>::infinity()}}),
              R"({"x":null,"y":null})");
}

// Text that is not UTF-8 (bad bytes, a cut-short sequence, an overlong form, a surrogate) is written with
// replacement characters, never lost and never thrown on; the rest of the event stays as it was.
TEST(AnalyticsEventTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    const std::string replacement = "\xef\xbf\xbd";
    const char* broken[] = {"\xff not UTF-8", "cut \xe2\x82", "over\xc0\xaf", "sur\xed\xa0\x80"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        const std::string json = engine::ParametersToJson({{"n", 7}, {"text", std::string(text)}});
        const nlohmann::json read = nlohmann::json::parse(json, nullptr, false);
        ASSERT_TRUE(read.is_object()) << json;
        EXPECT_EQ(read["n"], 7);
        EXPECT_NE(read["text"].get<std::string>().find(replacement), std::string::npos) << json;
    }
}

}  // namespace
