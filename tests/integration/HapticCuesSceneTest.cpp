// Vibration in the real gameplay scene: each moment a player feels asks for its kind, the haptics record
// it with or without a device, and the player's switch silences them.
#include <gtest/gtest.h>

#include "engine/sdk/Haptics.h"
#include "game/common/EnemyEventChannel.h"
#include "game/common/PlayerEventsChannel.h"
#include "game/levels/GameResult.h"
#include "game/services/GameSettings.h"
#include "game/shooting/ShootControllerSniper.h"
#include "tests/integration/GameplayFlowFixture.h"

namespace {

using engine::HapticKind;

class HapticCuesSceneTest : public testing_support::GameplayFlowFixture {
protected:
    HapticCuesSceneTest() : GameplayFlowFixture("longshot-haptic-cues") {}

    int Played(HapticKind kind) { return world.Get<engine::Haptics>().PlayedCount(kind); }
    game::EnemyEventChannel& Enemies() {
        return testing_support::Checked(content->Get<game::EnemyEventChannel>("settings/EnemyEventChannel"));
    }
};

TEST_F(HapticCuesSceneTest, EachMomentOfPlayAsksForItsOwnVibration) {
    ASSERT_NO_FATAL_FAILURE(LoadGameplay());
    // The press on the zoom button that starts play is a button press; its lift fires the first shot.
    events().PushTouchDown(0, ZoomButtonCentre);
    Step();
    EXPECT_EQ(Played(HapticKind::Selection), 1);
    events().PushTouchUp(0, ZoomButtonCentre);
    Step();
    ASSERT_GT(testing_support::Checked(Component<game::ShootControllerSniper>("ShootingRig")).ElapsedTime(),
              0.0f)
        << "the lift fired";
    EXPECT_EQ(Played(HapticKind::MediumImpact), 1);

    testing_support::Checked(content->Get<game::PlayerEventsChannel>("settings/PlayerEventsChannel"))
        .CallDamageTaken();
    EXPECT_EQ(Played(HapticKind::Failure), 1);

    const struct {
        bool isHead;
        int headShots;
    } hits[] = {{false, 0}, {true, 1}};
    for (const auto& hit : hits) {
        Enemies().CallDamageTaken(nullptr, game::TakeDamageInfo{}, hit.isHead);
        EXPECT_EQ(Played(HapticKind::RigidImpact), hit.headShots) << "only a head shot has its own";
    }
    Enemies().CallDead(nullptr);
    EXPECT_EQ(Played(HapticKind::Success), 1);
    EXPECT_EQ(Played(HapticKind::HeavyImpact), 0);

    // The last shot's ride ends in the boss's death: that death is the impact.
    testing_support::Checked(Component<game::GameResult>("Levels")).CallLastShot();
    Enemies().CallDead(nullptr);
    EXPECT_EQ(Played(HapticKind::HeavyImpact), 1);
    EXPECT_EQ(Played(HapticKind::Success), 1);
    EXPECT_EQ(world.Get<engine::Haptics>().History().back(), HapticKind::HeavyImpact);
}

TEST_F(HapticCuesSceneTest, SwitchedOffNothingPlays) {
    ASSERT_NO_FATAL_FAILURE(LoadGameplay());
    testing_support::Checked(Component<game::GameSettings>("Canvas/Settings"))
        .Step(game::PlayerSetting::Haptics);
    Tap(ZoomButtonCentre);
    testing_support::Checked(content->Get<game::PlayerEventsChannel>("settings/PlayerEventsChannel"))
        .CallDamageTaken();
    Enemies().CallDead(nullptr);
    EXPECT_TRUE(world.Get<engine::Haptics>().History().empty());
}

}  // namespace
