/*
 * Turns records into JSON text and back with WriteRecordJson and ReadRecordJson, without a store
 * in between. The records list their fields through Reflect, and that list sets the order of the
 * text and the names looked up when reading. A read returns false and fills in a problem text when
 * it fails, and the record passed in then keeps its old contents. The float tests ask for the
 * shortest text that still gives back the same bits.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/FieldMacro.h"
#include "game/common/RecordJson.h"

namespace {

// A record used as a list element, so that nested records are covered too.
struct Inner {
    int Value = 0;
    template <class Fields>
    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, Value);
    }
};

// Every kind of field a stored record may have, declared out of alphabetical order.
struct Mixed {
    bool SoundOn = false;
    std::string Name;
    std::int64_t Big = 0;
    std::vector<Inner> Items;
    int Attempts = 0;
    template <class Fields>
    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, SoundOn);
        LONGSHOT_FIELD(fields, Name);
        LONGSHOT_FIELD(fields, Big);
        LONGSHOT_FIELD(fields, Items);
        LONGSHOT_FIELD(fields, Attempts);
    }
};

TEST(RecordJsonTest, EveryFieldKindRoundTripsInDeclarationOrder) {
    Mixed record;
    record.SoundOn = true;
    record.Name = "say \"hi\" €";
    // This is -(2^53 + 1), which a double can't hold: a detour through one would give back
    // -9007199254740992.
    record.Big = -9007199254740993;
    record.Items = {Inner{1}, Inner{-2}};
    record.Attempts = 3;
    const std::string json = game::WriteRecordJson(record);
    EXPECT_EQ(
        json,
        R"({"SoundOn":true,"Name":"say \"hi\" €","Big":-9007199254740993,"Items":[{"Value":1},{"Value":-2}],"Attempts":3})");

    Mixed read;
    std::string problem;
    ASSERT_TRUE(game::ReadRecordJson(json, read, problem)) << problem;
    EXPECT_EQ(read.SoundOn, true);
    EXPECT_EQ(read.Name, record.Name);
    EXPECT_EQ(read.Big, record.Big);
    ASSERT_EQ(read.Items.size(), 2u);
    EXPECT_EQ(read.Items[1].Value, -2);
    EXPECT_EQ(read.Attempts, 3);
}

TEST(RecordJsonTest, TextThatIsNotUtf8IsWrittenWithoutThrowing) {
    Mixed record;
    // The byte FF can't occur in UTF-8. Writing replaces it with U+FFFD, the bytes EF BF BD, so
    // the text stays readable but the original byte is lost.
    record.Name = "bad \xff byte";
    std::string json;
    ASSERT_NO_THROW(json = game::WriteRecordJson(record));
    Mixed read;
    std::string problem;
    EXPECT_TRUE(game::ReadRecordJson(json, read, problem)) << problem;
    EXPECT_EQ(read.Name, "bad \xEF\xBF\xBD byte");
}

TEST(RecordJsonTest, AFailedReadLeavesTheRecordAsItWasAndSaysWhy) {
    struct Case {
        const char* json;
        const char* problem;
    };
    // In the fourth case Attempts is valid and Name isn't, yet Attempts must stay 42: a read takes
    // over all fields or none. A fault inside a list element is reported under the outer field,
    // "Items". -2147483649 is one below the smallest int.
    const Case cases[] = {
        {"{\"Attempts\":", "not valid JSON"},
        {"", "not valid JSON"},
        {"[]", "not a JSON object"},
        {R"({"Attempts":2,"Name":5})", "\"Name\""},
        {R"({"Items":[{"Value":"x"}]})", "\"Items\""},
        {R"({"Attempts":-2147483649})", "\"Attempts\""},
        {R"({"SoundOn":1})", "\"SoundOn\""},
    };
    for (const Case& c : cases) {
        Mixed record;
        record.Attempts = 42;
        std::string problem;
        EXPECT_FALSE(game::ReadRecordJson(c.json, record, problem)) << c.json;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.json << " -> " << problem;
        EXPECT_EQ(record.Attempts, 42) << c.json;
    }
}

// Has a float, a double and a list of floats beside an integer, so that the kinds of number can be
// told apart.
struct Timed {
    int Attempts = 0;
    float CompleteTime = 0.0f;
    double Total = 0.0;
    std::vector<float> Laps;
    template <class Fields>
    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, Attempts);
        LONGSHOT_FIELD(fields, CompleteTime);
        LONGSHOT_FIELD(fields, Total);
        LONGSHOT_FIELD(fields, Laps);
    }
};

TEST(RecordJsonTest, FloatsAreWrittenAsTheirShortestRoundTripText) {
    struct Case {
        float value;
        const char* text;
    };
    // 0.1f widened to double would print as 0.10000000149011612, so floats must be formatted as
    // floats. Whole numbers keep their ".0". 1e-45 is the smallest positive float and
    // 3.4028235e+38 the largest.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1.0"},
        {0.0f, "0.0"},
        {-2.5f, "-2.5"},
        {12.34f, "12.34"},
        {1e-45f, "1e-45"},
        {3.4028235e38f, "3.4028235e+38"},
        {16777216.0f, "16777216.0"},
    };
    for (const Case& c : cases) {
        Timed record;
        record.CompleteTime = c.value;
        EXPECT_EQ(game::WriteRecordJson(record),
                  std::string(R"({"Attempts":0,"CompleteTime":)") + c.text + R"(,"Total":0.0,"Laps":[]})")
            << c.value;
    }
    Timed record;
    record.Total = 0.1;
    record.Laps = {0.3f, 2.0f};
    EXPECT_EQ(game::WriteRecordJson(record),
              R"({"Attempts":0,"CompleteTime":0.0,"Total":0.1,"Laps":[0.3,2.0]})");
}

TEST(RecordJsonTest, FloatsReadBackBitForBit) {
    // Limits and special values come first, as random bits would hardly ever hit them.
    std::vector<float> values = {std::numeric_limits<float>::max(),
                                 -std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::min(),
                                 -0.0f,
                                 1.0f / 3.0f};
    // A fixed seed, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    while (values.size() < 20000) {
        // Random bit patterns reach all exponents, including the tiny denormal values, which
        // evenly spread numbers would miss.
        const float value = std::bit_cast<float>(bits(random));
        // NaN and infinity have no JSON number form and can't make the round trip.
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    for (const float value : values) {
        Timed record;
        record.CompleteTime = value;
        Timed read;
        std::string problem;
        ASSERT_TRUE(game::ReadRecordJson(game::WriteRecordJson(record), read, problem)) << problem;
        // Compares bits because == treats -0.0 and 0.0 as equal and would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read.CompleteTime), std::bit_cast<std::uint32_t>(value))
            << game::WriteRecordJson(record);
    }
}

TEST(RecordJsonTest, FloatFieldsReadIntegersAndRefuseWhatDoesNotFit) {
    Timed read;
    std::string problem;
    ASSERT_TRUE(game::ReadRecordJson(R"({"CompleteTime":3,"Total":-7,"Laps":[1,2.5]})", read, problem))
        << problem;
    EXPECT_EQ(read.CompleteTime, 3.0f);
    EXPECT_EQ(read.Total, -7.0);
    EXPECT_EQ(read.Laps, (std::vector<float>{1.0f, 2.5f}));

    EXPECT_FALSE(game::ReadRecordJson(R"({"CompleteTime":1e300})", read, problem));
    EXPECT_NE(problem.find("\"CompleteTime\""), std::string::npos) << problem;
    // Just past the largest float, 3.4028235e38, so the nearest float is infinity; the read must
    // refuse it and not store that.
    EXPECT_FALSE(game::ReadRecordJson(R"({"CompleteTime":-3.4028236e38})", read, problem))
        << "rounds to -inf";
    EXPECT_NE(problem.find("\"CompleteTime\""), std::string::npos) << problem;
    EXPECT_FALSE(game::ReadRecordJson(R"({"CompleteTime":"1.5"})", read, problem));
    EXPECT_FALSE(game::ReadRecordJson(R"({"CompleteTime":true})", read, problem));
    // A float field never reads into an integer one.
    EXPECT_FALSE(game::ReadRecordJson(R"({"Attempts":1.5})", read, problem));
    // The same record went through all the failed reads above and still holds the 3 from the first
    // one.
    EXPECT_EQ(read.CompleteTime, 3.0f) << "failed reads leave the record alone";

    // A value with no JSON form is written as null, which does not read back as a number.
    Timed broken;
    // Writing NaN succeeds and yields null, so the loss only shows when the text is read: the read
    // fails.
    broken.CompleteTime = std::numeric_limits<float>::quiet_NaN();
    const std::string json = game::WriteRecordJson(broken);
    EXPECT_NE(json.find(R"("CompleteTime":null)"), std::string::npos) << json;
    EXPECT_FALSE(game::ReadRecordJson(json, read, problem));
}

}  // namespace
