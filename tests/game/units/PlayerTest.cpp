/*
 * Checks how the player turns hits into lost health and channel events. The fixture builds a
 * player with health, wires both channels to it and counts the damage and loss events. Tests set
 * the health first, then deal damage and compare the counters.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/common/GameResultEventChannel.h"
#include "game/common/PlayerEventsChannel.h"
#include "game/units/Player.h"
#include "support/Checked.h"
#include "support/WorldFixture.h"

namespace {

using testing_support::Checked;

class PlayerTest : public testing_support::WorldFixture {
protected:
    PlayerTest() {
        engine::SceneObject& object = scene().CreateObject("Player");
        // Health goes on first, so it is already there when Player is added.
        object.AddComponent<game::Health>();
        player = object.AddComponent<game::Player>();
        player->eventsChannel = &events;
        player->gameResultEventChannel = &results;
        events.DamageTaken().Subscribe(this, &PlayerTest::OnDamage);
        results.Lost().Subscribe(this, &PlayerTest::OnLost);
    }
    void OnDamage() { ++damaged; }
    void OnLost() { ++lost; }

    game::PlayerEventsChannel events;
    game::GameResultEventChannel results;
    game::Player* player = nullptr;
    int damaged = 0;
    int lost = 0;
};

TEST_F(PlayerTest, TheHitThatEmptiesHealthLosesOnceAndLaterHitsAreIgnored) {
    player->SetHealth(2);
    player->TakeDamage(1);
    EXPECT_EQ(damaged, 1);
    EXPECT_EQ(lost, 0);
    // Two killing hits in one frame: the second finds the player dead.
    player->TakeDamage(1);
    // Health is already 0 here, so damaged stays at 2 and lost at 1.
    player->TakeDamage(1);
    EXPECT_EQ(damaged, 2);
    EXPECT_EQ(lost, 1);
    EXPECT_FLOAT_EQ(Checked(player->GetHealth()).Value(), 0.0f);

    // Reset brings back the 2 given to SetHealth, not the 0 left by the hits.
    player->Reset();
    EXPECT_FLOAT_EQ(Checked(player->GetHealth()).Value(), 2.0f);
}

TEST_F(PlayerTest, NoVictimsMeansHitsAreIgnoredAndTheLevelCannotBeLost) {
    // With health 0 the player counts as dead from the start, so neither counter moves.
    player->SetHealth(0);
    player->TakeDamage(1);
    EXPECT_EQ(damaged, 0);
    EXPECT_EQ(lost, 0);
}

TEST_F(PlayerTest, ImmortalPlayerHearsEveryHitButNeverLoses) {
    player->SetHealth(1);
    player->ActivateImmortality();
    // The hit of 5 exceeds the health of 1; it is still announced, but health stays at 1.
    player->TakeDamage(5);
    EXPECT_EQ(damaged, 1);
    EXPECT_EQ(lost, 0);
    EXPECT_FLOAT_EQ(Checked(player->GetHealth()).Value(), 1.0f);
    player->DeactivateImmortality();
    // The same health of 1 is now emptied, which shows that immortality alone held off the loss.
    player->TakeDamage(1);
    EXPECT_EQ(lost, 1);
}

TEST_F(PlayerTest, CenterPointFallsBackToThePlayer) {
    EXPECT_EQ(&player->CenterPoint(), &player->GetTransform());
    engine::SceneObject& center = scene().CreateObject("Center", &player->GetTransform());
    player->centerPoint = &center.GetTransform();
    EXPECT_EQ(&player->CenterPoint(), &center.GetTransform());
}

}  // namespace
