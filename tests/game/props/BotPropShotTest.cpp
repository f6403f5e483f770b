// The bot in the real gameplay scene on the levels whose barrels stand among throwers: it takes the
// barrel, as a player would, and its record counts the shot and the kills the blast made.
#include <gtest/gtest.h>

#include <memory>

#include "app/bot/Bot.h"
#include "app/bot/GameView.h"
#include "app/bot/PlayRecorder.h"
#include "game/common/DataSaver.h"
#include "game/levels/LevelsManager.h"
#include "tests/integration/RealContentFixture.h"

namespace {

class BotPropShotTest : public testing_support::RealContentFixture,
                        public ::testing::WithParamInterface<int> {
protected:
    BotPropShotTest() : RealContentFixture("longshot-bot-props") {}
};

TEST_P(BotPropShotTest, TheBotShootsTheBarrelAmongTheThrowersAndItsRecordCountsTheKills) {
    world.Find<game::DataSaver>()->SaveProperty(game::LevelsManager::LevelKey, GetParam());
    ASSERT_NO_FATAL_FAILURE(LoadContentScene("scenes/Gameplay"));
    app::GameView view(world);
    app::PlayRecorder recorder(view);
    app::Bot bot(view, app::BotMode::Play);
    const double end = world.GetTime().GameTime() + 200.0;
    while (recorder.Levels().empty() && world.GetTime().GameTime() < end) {
        bot.BeforeFrame();
        Step();
        recorder.AfterFrame();
    }
    ASSERT_FALSE(recorder.Levels().empty()) << "level " << GetParam() << " never ended";
    const app::LevelRecord& record = recorder.Levels().front();
    EXPECT_EQ(record.result, "win");
    EXPECT_EQ(record.propShots, 1);
    EXPECT_GE(record.propKills, 2);
    const nlohmann::ordered_json report = recorder.Report();
    EXPECT_EQ(report["levels"][0]["propKills"], record.propKills);
}

// The village, the winter outpost and the canyon, each in its second level.
INSTANTIATE_TEST_SUITE_P(LevelsWithBarrels, BotPropShotTest, ::testing::Values(2, 7, 12));

}  // namespace
