/*
 * Drives a Health component through damage, setup, reset and immortality, and checks its value
 * against the events it raises. The fixture builds a unit with a maximum of 4 and records the
 * Changed calls, while Ended and Hide are only counted. A hit raises either Changed or Ended, not
 * both, depending on whether health is left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/common/Health.h"
#include "support/WorldFixture.h"

namespace {

// The arguments of one Changed event, kept so that tests can check them and their order later.
struct ChangedCall {
    float percent;
    bool smooth;
    float multiplier;
};

class HealthTest : public testing_support::WorldFixture {
protected:
    HealthTest() {
        auto& object = scene().CreateObject("Unit");
        object.SetActive(false);  // fields first, then creation, as content does
        health = object.AddComponent<game::Health>();
        // Must be set while the object is inactive: the value is filled from it on creation, so
        // the tests start at 4.
        health->maxValue = 4;
        object.SetActive(true);
        changed = health->Changed().Connect([this](float percent, bool smooth, float multiplier) {
            calls.push_back({percent, smooth, multiplier});
        });
        ended = health->Ended().Connect([this] { ++endedCount; });
        hidden = health->Hide().Connect([this] { ++hideCount; });
    }

    game::Health* health = nullptr;
    std::vector<ChangedCall> calls;
    int endedCount = 0;
    int hideCount = 0;
    // Held as fields so that the subscriptions last for the whole test; the handlers write to the
    // fields above.
    engine::ScopedConnection changed;
    engine::ScopedConnection ended;
    engine::ScopedConnection hidden;
};

TEST_F(HealthTest, StartsFullWithoutAnEvent) {
    EXPECT_FLOAT_EQ(health->Value(), 4.0f);
    EXPECT_TRUE(health->IsFull());
    EXPECT_TRUE(health->IsAlive());
    EXPECT_FLOAT_EQ(health->Percent(), 1.0f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(HealthTest, DamageRaisesASmoothChangeWithTheShownMultiplier) {
    health->TakeDamage(1.0f, 3.0f);
    ASSERT_EQ(calls.size(), 1u);
    // 4 - 1 leaves 3, and 3 / 4 is 0.75.
    EXPECT_FLOAT_EQ(calls[0].percent, 0.75f);
    EXPECT_TRUE(calls[0].smooth);
    EXPECT_FLOAT_EQ(calls[0].multiplier, 3.0f);
    EXPECT_FALSE(health->IsFull());
    EXPECT_EQ(endedCount, 0);
}

TEST_F(HealthTest, DamageToExactlyZeroEndsInsteadOfChanging) {
    health->TakeDamage(3.0f, 0.0f);
    // Drops the Changed event of the first hit, which left 1, so the check below sees only the
    // final hit.
    calls.clear();
    health->TakeDamage(1.0f, 2.0f);
    EXPECT_FLOAT_EQ(health->Value(), 0.0f);
    EXPECT_FALSE(health->IsAlive());
    EXPECT_EQ(endedCount, 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(HealthTest, DamageToADeadHealthGoesBelowZeroAndEndsAgain) {
    health->TakeDamage(6.0f, 0.0f);
    health->TakeDamage(1.0f, 0.0f);
    // 4 - 6 is -2, and another 1 makes -3: the value isn't clamped at zero, and each hit that
    // leaves it at or below zero raises Ended again.
    EXPECT_FLOAT_EQ(health->Value(), -3.0f);
    EXPECT_EQ(endedCount, 2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(HealthTest, SetupAndResetRaiseAnInstantFullBar) {
    health->Setup(10);
    EXPECT_EQ(health->MaxValue(), 10);
    EXPECT_FLOAT_EQ(health->Value(), 10.0f);
    health->TakeDamage(4.0f, 1.0f);
    health->Reset();
    EXPECT_FLOAT_EQ(health->Value(), 10.0f);
    ASSERT_EQ(calls.size(), 3u);
    // Calls 0 and 2 come from Setup and Reset; call 1 is the hit between them, with 6 of 10 left.
    for (size_t i : {0u, 2u}) {
        EXPECT_FLOAT_EQ(calls[i].percent, 1.0f) << i;
        EXPECT_FALSE(calls[i].smooth) << i;
        EXPECT_FLOAT_EQ(calls[i].multiplier, 0.0f) << i;
    }
    EXPECT_FLOAT_EQ(calls[1].percent, 0.6f);
}

TEST_F(HealthTest, AnEmptyHealthSetsUpWithoutDividingByZero) {
    // A level without victims gives the player no health at all.
    health->Setup(0);
    // With a maximum of 0 a plain value / maximum would be 0 / 0, which is NaN. The event is still
    // raised, and must carry a real number.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(std::isnan(calls[0].percent));
    EXPECT_FALSE(health->IsAlive());
    EXPECT_FALSE(std::isnan(health->Percent()));
}

TEST_F(HealthTest, ImmortalHealthIgnoresDamageSilently) {
    health->ActivateImmortality();
    health->TakeDamage(100.0f, 3.0f);
    EXPECT_FLOAT_EQ(health->Value(), 4.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(endedCount, 0);
    health->DeactivateImmortality();
    // Damage counts again from the untouched 4; the 100 taken while immortal isn't made up for.
    health->TakeDamage(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(health->Value(), 3.0f);
}

TEST_F(HealthTest, HideBarOnlyRaisesHide) {
    health->HideBar();
    EXPECT_EQ(hideCount, 1);
    EXPECT_FLOAT_EQ(health->Value(), 4.0f);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
