/*
 * Covers writing records to JSON and reading them back. A record lists its fields in a Reflect
 * template, and both directions walk that list, so one declaration serves the writer and the
 * reader. A failed read returns false, fills in a problem text and leaves the caller's record
 * alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/flow/RecordJson.h"

namespace {

struct Inner {
    int Value = 0;
    // Each call pairs a JSON key with the member it stands for; calls can be chained, and their
    // order is the order of the keys in the output.
    template <class Fields>
    void Reflect(Fields& fields) {
        fields("Value", Value);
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
        fields("SoundOn", SoundOn)("Name", Name)("Big", Big)("Items", Items)("Attempts", Attempts);
    }
};

TEST(RecordJsonTest, EveryFieldKindRoundTripsInDeclarationOrder) {
    Mixed record;
    record.SoundOn = true;
    record.Name = "say \"hi\" €";
    // This is -(2^53 + 1), which a double cannot hold exactly, so a detour through floating point
    // would change the last digit.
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
    // The byte 0xFF never occurs in valid UTF-8. It is written as the replacement character
    // U+FFFD, whose three bytes are EF BF BD, so the text read back differs from the original.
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
    // An error inside a list is reported under the outer field, here "Items". The number
    // -2147483649 is one below the smallest 32-bit int, and 1 is not accepted as a bool.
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
        // Neither the default 0 nor the 2 in the "Name" case, so a read that stored Attempts
        // before failing on a later field would show.
        record.Attempts = 42;
        std::string problem;
        EXPECT_FALSE(game::ReadRecordJson(c.json, record, problem)) << c.json;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.json << " -> " << problem;
        EXPECT_EQ(record.Attempts, 42) << c.json;
    }
}

}  // namespace
