// The bot through the real gameplay scene, headless: it plays each catalogue level from the stored
// progress with the finger alone and wins it within two minutes of game time; idling, it loses every
// level, and the level counter stays where it was.
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/bot/Bot.h"
#include "app/bot/GameView.h"
#include "app/bot/PlayRecorder.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/VictoryPanel.h"
#include "game/levels/LevelsManager.h"
#include "game/shooting/DamagePointVisual.h"
#include "game/ui/Button.h"
#include "game/units/BossesSpawner.h"
#include "game/units/EnemiesHolder.h"
#include "game/units/EnemiesManager.h"
#include "support/Checked.h"
#include "tests/integration/RealContentFixture.h"

namespace {

using testing_support::Checked;

// Runs the shipped gameplay scene with a bot or a scripted finger as the player, while a recorder
// notes how each level ends.
class BotPlayTest : public testing_support::RealContentFixture {
protected:
    BotPlayTest() : RealContentFixture("longshot-bot-play") {}

    // Plays from the stored level `level` until one level is recorded or `seconds` of game time pass.
    const app::LevelRecord* PlayOne(int level, app::BotMode mode, double seconds) {
        // The level is stored before the scene loads, because the scene takes its starting level
        // from the store.
        world.Find<game::DataSaver>()->SaveProperty(game::LevelsManager::LevelKey, level);
        LoadContentScene("scenes/Gameplay");
        view = std::make_unique<app::GameView>(world);
        recorder = std::make_unique<app::PlayRecorder>(*view);
        bot = std::make_unique<app::Bot>(*view, mode);
        const double end = world.GetTime().GameTime() + seconds;
        while (recorder->Levels().empty() && world.GetTime().GameTime() < end) {
            // The order within a frame matters: the bot places its input, the step consumes it,
            // and the recorder then reads the outcome.
            bot->BeforeFrame();
            Step();
            recorder->AfterFrame();
        }
        // Null means that the time ran out. Otherwise the pointer leads into the recorder's own
        // list, so it is good only while this recorder lives.
        return recorder->Levels().empty() ? nullptr : &recorder->Levels().front();
    }

    // The recorder and the bot both refer to the view. Members are destroyed in reverse order, so
    // the view has to stay declared first to outlive them.
    std::unique_ptr<app::GameView> view;
    std::unique_ptr<app::PlayRecorder> recorder;
    std::unique_ptr<app::Bot> bot;
};

// The test parameter is the number of the level to play.
class BotWinsEveryLevel : public BotPlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(BotWinsEveryLevel, WithinTwoMinutesOfGameTime) {
    const int level = GetParam();
    // The limit of 200 s lies above the 120 s asked for below, so a slow win fails with its real
    // time and not merely as a level that never ended.
    const app::LevelRecord* record = PlayOne(level, app::BotMode::Play, 200.0);
    // The catalogue's size is known only once the scene is loaded, which is why the skip comes
    // after the play.
    const int total = view->Levels() != nullptr ? view->Levels()->TotalLevels() : 0;
    ASSERT_GT(total, 0);
    if (level > total) {
        GTEST_SKIP() << "the catalogue has " << total << " levels";
    }
    ASSERT_NE(record, nullptr) << "level " << level << " never ended";
    EXPECT_EQ(record->number, level);
    EXPECT_EQ(record->result, "win") << "level " << level << " after " << record->seconds << " s, "
                                     << record->shots << " shots, " << record->hits << " hits";
    EXPECT_LE(record->seconds, 120.0);
    EXPECT_GE(record->hits, 1);
    EXPECT_LE(record->hits, record->shots);
    EXPECT_GT(record->coins, 0);
    EXPECT_GT(record->healthLeft, 0.0);
}

// The end of the range is exclusive, so levels 1 to 30 are run. Numbers past the end of the
// catalogue are skipped by the test itself.
INSTANTIATE_TEST_SUITE_P(Catalogue, BotWinsEveryLevel, ::testing::Range(1, 31));

// No level wins itself: left alone, the throwers and the bosses bring the player down.
class BotIdleLosesEveryLevel : public BotPlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(BotIdleLosesEveryLevel, WithoutAShotFired) {
    const int level = GetParam();
    const app::LevelRecord* record = PlayOne(level, app::BotMode::Idle, 200.0);
    const int total = view->Levels() != nullptr ? view->Levels()->TotalLevels() : 0;
    if (level > total) {
        GTEST_SKIP() << "the catalogue has " << total << " levels";
    }
    ASSERT_NE(record, nullptr) << "level " << level << " never ended";
    EXPECT_EQ(record->result, "lose") << "level " << level;
    EXPECT_EQ(record->shots, 0);
    // The comparison is exact: a last hit stronger than the health left must not record a negative
    // value.
    EXPECT_EQ(record->healthLeft, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BotIdleLosesEveryLevel, ::testing::Range(1, 31));

TEST_F(BotPlayTest, APersonsPressDragAndLiftIsRecordedAsAShotAndTheLevelAsTheyEndIt) {
    world.Find<game::DataSaver>()->SaveProperty(game::LevelsManager::LevelKey, 2);
    ASSERT_NO_FATAL_FAILURE(LoadContentScene("scenes/Gameplay"));
    view = std::make_unique<app::GameView>(world);
    recorder = std::make_unique<app::PlayRecorder>(*view);
    // The recorder learns of a frame only through AfterFrame, so each step is paired with one.
    auto tick = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            recorder->AfterFrame();
        }
    };
    tick(2);
    view->Refresh();
    game::Button* zoom = view->ZoomButton();
    ASSERT_NE(zoom, nullptr);
    finger = zoom->Object().GetComponent<engine::RectTransform>()->ScreenRect().Center();
    events().PushTouchDown(0, finger);
    tick(3);
    ASSERT_TRUE(recorder->Playing());
    for (int i = 0; i < 10; ++i) {
        // Ten moves of (6, 4), one per frame, add up to a drag of (60, 40) that the game sees as
        // motion and not as a single jump.
        finger += glm::vec2(6.0f, 4.0f);
        events().PushTouchMove(0, finger);
        tick(1);
    }
    events().PushTouchUp(0, finger);
    // The extra frames give the shot time to leave and be recorded after the finger lifts.
    tick(30);
    EXPECT_EQ(recorder->Current().shots, 1);
    EXPECT_EQ(recorder->Current().level, 2);
    EXPECT_EQ(recorder->Current().number, 2);

    // Every opponent falls (the developer's kill-all): the win is recorded once the NEXT button is up.
    ASSERT_NE(view->Enemies(), nullptr);
    game::EnemiesManager& enemies = Checked(view->Enemies());
    const game::EnemiesHolder& throwers = Checked(enemies.enemies.Get(), "the throwers' holder");
    // The opponents are counted before the kill-all, while the holders still list them.
    const int opponents = static_cast<int>(throwers.enemies.size()) + Checked(enemies.Bosses()).Count();
    enemies.KillAll();
    ASSERT_TRUE(StepUntil(
        [&] {
            // StepUntil advances the world but knows nothing of the recorder, so the condition
            // feeds it before looking at its list.
            recorder->AfterFrame();
            return !recorder->Levels().empty();
        },
        30.0));
    const app::LevelRecord& record = recorder->Levels().front();
    EXPECT_EQ(record.result, "win");
    // The kill-all must not be counted as shots, so the one fired by the finger is still the
    // total.
    EXPECT_EQ(record.shots, 1);
    EXPECT_EQ(record.kills, opponents) << "the last one too, though the level ends with it";
    EXPECT_GT(record.coins, 0);
    // Level 2 was played, so the win moves the stored counter on to 3.
    EXPECT_EQ(recorder->Report()["store"]["LevelKey"], 3);

    // The command line's help names every field the report holds, each level's and the report's own.
    const std::string usage = app::UsageText();
    const std::size_t from = usage.find("--report");
    // Cuts out the help for this one option, up to the next line that starts an option. If it is
    // the last one, find returns npos and substr stops at the end of the text. If the option is
    // missing altogether, substr throws and the test fails.
    const std::string help = usage.substr(from, usage.find("\n  --", from) - from);
    const nlohmann::ordered_json report = recorder->Report();
    const auto named = [&](const std::string& spelled) { return help.find(spelled) != std::string::npos; };
    std::vector<std::string> unnamed;
    for (const auto& [key, value] : report["levels"][0].items()) {
        // The leading space and the closing comma or semicolon keep a name from being found inside
        // a longer one: " level," does not match " levels,".
        if (!named(" " + key + ",") && !named(" " + key + ";")) {
            unnamed.push_back(key);
        }
    }
    for (const auto& [key, value] : report.items()) {
        // The list of levels is left out here because its fields were checked one by one above.
        // The report's own fields have to appear in parentheses.
        if (key != "levels" && !named("(" + key + ")")) {
            unnamed.push_back(key);
        }
    }
    // Gathering the names first makes a failure show all the undocumented fields at once, together
    // with the help text.
    EXPECT_EQ(unnamed, std::vector<std::string>{}) << help;
}

TEST_F(BotPlayTest, IdlingLosesTheFirstLevelAndKeepsTheCounter) {
    const app::LevelRecord* record = PlayOne(1, app::BotMode::Idle, 200.0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->result, "lose");
    EXPECT_EQ(record->shots, 0);
    EXPECT_EQ(record->level, 1);
    // A win would have moved the counter to 2.
    EXPECT_EQ(world.Find<game::DataSaver>()->GetIntProperty(game::LevelsManager::LevelKey, 1), 1);
}

// After a win the finger presses NEXT once: the transition coming up shows the press took, and the
// lobby is entered once.
TEST_F(BotPlayTest, AfterAWinNextIsPressedOnceAndTheLobbyComesOnce) {
    const app::LevelRecord* record = PlayOne(1, app::BotMode::Play, 200.0);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->result, "win");
    game::Button& next =
        Checked(Checked(scene().FindComponent<game::VictoryPanel>(true)).nextLevelButton.Get(), "NEXT");
    game::GameStatesManager& states = Checked(scene().FindComponent<game::GameStatesManager>());
    int presses = 0;
    int lobbies = 0;
    // The scoped connections are declared after the counters they write to, so they are cut before
    // the counters go out of scope.
    engine::ScopedConnection pressed = next.DownHandler().Connect([&] { ++presses; });
    engine::ScopedConnection entered = states.StateEntered().Connect(
        [&](game::GameStateName name) { lobbies += name == game::GameStateName::Lobby ? 1 : 0; });
    // This counts real time where PlayOne counts game time, so the wait ends even if the game's
    // own clock is slowed or stopped.
    const auto play = [&](double seconds, auto until) {
        const double end = world.GetTime().RealTime() + seconds;
        while (!until() && world.GetTime().RealTime() < end) {
            bot->BeforeFrame();
            Step();
        }
    };
    play(30.0, [&] { return lobbies > 0; });
    ASSERT_EQ(lobbies, 1) << "the lobby within 30 s of the victory card";
    // The condition is never true, so this runs the full two seconds. The bot keeps playing, which
    // would bring out a late second press or a second entry into the lobby.
    play(2.0, [] { return false; });
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(lobbies, 1);
}

// The picture mode goes for the boss's weak spot first, so the marker lights under its crosshair (whether
// the level is won then is not its point).
TEST_F(BotPlayTest, TheWeakSpotModeLightsTheBossMarker) {
    bool lit = false;
    // The boss carries a weak spot from the second level on, so level 2 is the first that can show
    // the marker.
    world.Find<game::DataSaver>()->SaveProperty(game::LevelsManager::LevelKey, 2);
    LoadContentScene("scenes/Gameplay");
    view = std::make_unique<app::GameView>(world);
    recorder = std::make_unique<app::PlayRecorder>(*view);
    bot = std::make_unique<app::Bot>(*view, app::BotMode::WeakSpot);
    const double end = world.GetTime().GameTime() + 200.0;
    while (recorder->Levels().empty() && world.GetTime().GameTime() < end) {
        bot->BeforeFrame();
        Step();
        recorder->AfterFrame();
        const auto* marker = scene().FindComponent<game::DamagePointVisual>();
        // The marker's lit look reverts after a while, so it is sampled in each frame and
        // remembered. In frames without a marker the search gives null.
        lit = lit || (marker != nullptr && marker->IsRevertPending());
    }
    ASSERT_FALSE(recorder->Levels().empty());
    EXPECT_TRUE(lit);
    EXPECT_GE(recorder->Levels().front().hits, 1);
}

}  // namespace
