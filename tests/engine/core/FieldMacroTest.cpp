/*
 * Runs the field macro over a small struct and checks what reaches the collector: a key equal to
 * the member's name, the member's own address, and the limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Fields.h"

namespace {

struct Sample {
    float speed = 0.0f;
    std::string label;

    void Reflect(engine::Fields& fields) {
        LONGSHOT_FIELD(fields, speed, {0, 100});
        LONGSHOT_FIELD(fields, label);
    }
};

TEST(FieldMacroTest, KeysTheFieldByItsMemberNameAndPassesItsLimits) {
    Sample sample;
    engine::FieldCollector collector;
    sample.Reflect(collector);

    ASSERT_EQ(collector.entries.size(), 2u);
    EXPECT_EQ(std::string(collector.entries[0].name), "speed");
    EXPECT_EQ(collector.entries[0].value, &sample.speed);
    EXPECT_EQ(collector.entries[0].limits.min, 0.0);
    EXPECT_EQ(collector.entries[0].limits.max, 100.0);
    EXPECT_EQ(std::string(collector.entries[1].name), "label");
    EXPECT_EQ(collector.entries[1].value, &sample.label);
    // A field given no limits gets infinite ends. isinf accepts either sign, so the direction is
    // not checked here.
    EXPECT_TRUE(std::isinf(collector.entries[1].limits.min));
    EXPECT_TRUE(std::isinf(collector.entries[1].limits.max));
}

}  // namespace
