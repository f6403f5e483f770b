/*
 * Checks which analytics events the game's tracking calls produce, with what parameters, and when
 * they leave the queue. The fixture wires a services object through the container around a fake
 * levels manager, whose fields the tests set before a tracking call. Events pass from
 * AnalyticsManager into the world's AnalyticsSink, where with no exporter set they stay queued and
 * can be read back. Parameters are read by position, so their order is part of what is tested. The
 * last test installs an exporter to see when queued events are handed over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/sdk/AnalyticsExporter.h"
#include "engine/sdk/AnalyticsSink.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/EventsAnalyticsProvider.h"
#include "game/services/LevelProgressionHolder.h"
#include "game/services/ServicesInstaller.h"

namespace {

using services_test::KeysOf;
using services_test::QueuedEvents;

// Which alternative of the value variant each key holds: 0 int, 1 float, 2 bool, 3 string.
std::vector<std::size_t> TypesOf(const engine::AnalyticsParameters& parameters) {
    std::vector<std::size_t> types;
    for (const auto& [key, value] : parameters) {
        // The index tells an int from a float even where the numbers would compare equal, so a
        // changed parameter type shows up.
        types.push_back(value.index());
    }
    return types;
}

class AnalyticsTest : public testing_support::WorldFixture {
protected:
    // Order matters here: the bindings are registered first, then objects and scene components are
    // injected, and initialisation comes last, once the dependencies are in place.
    AnalyticsTest() {
        world.Emplace<engine::AnalyticsSink>(world);
        auto& object = scene().CreateObject("Services");
        object.AddComponent<game::EventsAnalyticsProvider>();
        analytics = object.AddComponent<game::AnalyticsManager>();
        auto* installer = object.AddComponent<game::ServicesInstaller>();
        installer->analyticsManager = analytics;
        container.BindInstance<game::ILevelsManager>(&levels);
        installer->InstallBindings(container);
        container.InjectConstructed();
        container.InjectScene(scene());
        container.InitializeAll();
    }

    // Declared before the container, which holds a pointer to it, so it is destroyed after the
    // container.
    services_test::FakeLevels levels;
    engine::Container container{world.GetLog()};
    game::AnalyticsManager* analytics = nullptr;
};

// These must follow the order of the variant's alternatives, or the expected type lists below
// would describe the wrong types.
constexpr std::size_t Int = 0, Float = 1, Bool = 2, String = 3;

// The start event has eight parameters; the finish event repeats their keys and appends four, at
// positions 8 to 11. Level and level number differ on purpose, to show which of the two a
// parameter comes from.
TEST_F(AnalyticsTest, LevelEventsCarryTheirParametersInOrderWithTheirTypes) {
    levels.level = 13;
    levels.levelNumber = 3;
    levels.randomLevel = true;
    analytics->TrackStartLevelProgression();
    // The time between the two calls becomes the "time" parameter of the finish event.
    StepSeconds(1.5);
    analytics->TrackFinishLevelProgression(game::LevelResult::Lose, 0.25f);

    const auto events = QueuedEvents(world);
    ASSERT_EQ(events.size(), 2u);
    const std::vector<std::string> startKeys = {"level_number", "level_name",   "level_count", "level_diff",
                                                "level_loop",   "level_random", "level_type",  "game_mode"};
    EXPECT_EQ(events[0].name, "level_start");
    EXPECT_EQ(KeysOf(events[0].parameters), startKeys);
    EXPECT_EQ(TypesOf(events[0].parameters),
              (std::vector<std::size_t>{Int, String, Int, String, Int, Bool, String, String}));

    const auto& start = events[0].parameters;
    EXPECT_EQ(std::get<int>(start[0].second), 3);
    // The name is built from the level number 3 and not from the level 13.
    EXPECT_EQ(std::get<std::string>(start[1].second), "Level_3");
    // The start itself is counted before it is reported, so the first game gives 1.
    EXPECT_EQ(std::get<int>(start[2].second), 1);
    EXPECT_EQ(std::get<std::string>(start[3].second), "Hard");
    EXPECT_EQ(std::get<int>(start[4].second), 1);
    EXPECT_EQ(std::get<bool>(start[5].second), true);
    EXPECT_EQ(std::get<std::string>(start[6].second), "Boss");
    EXPECT_EQ(std::get<std::string>(start[7].second), "Classic");

    std::vector<std::string> finishKeys = startKeys;
    finishKeys.insert(finishKeys.end(), {"result", "time", "progress", "continue"});
    EXPECT_EQ(events[1].name, "level_finish");
    EXPECT_EQ(KeysOf(events[1].parameters), finishKeys);
    EXPECT_EQ(TypesOf(events[1].parameters),
              (std::vector<std::size_t>{Int, String, Int, String, Int, Bool, String, String, String, Float,
                                        Float, Int}));
    const auto& finish = events[1].parameters;
    EXPECT_EQ(std::get<std::string>(finish[8].second), "Lose");
    // Time advances in whole frames, hence the tolerance; the progress below is passed through
    // unchanged and is compared as a float without one.
    EXPECT_NEAR(std::get<float>(finish[9].second), 1.5f, 0.05f);
    EXPECT_FLOAT_EQ(std::get<float>(finish[10].second), 0.25f);
    EXPECT_EQ(std::get<int>(finish[11].second), 0);
}

// Both calls share one parameter layout and differ in event name. The connection flag is checked
// for its type alone, since its value is not asserted.
TEST_F(AnalyticsTest, AdEventsCarryTypePlacementResultAndConnection) {
    analytics->TrackAdsStarted(game::AdData(game::AdType::INTERSTITIAL, "UNKNOWN", "START"));
    analytics->TrackAdsWatch(game::AdData(game::AdType::REWARDED, "shop", "REWARDED"));
    const auto events = QueuedEvents(world);
    ASSERT_EQ(events.size(), 2u);
    for (const auto& event : events) {
        EXPECT_EQ(KeysOf(event.parameters),
                  (std::vector<std::string>{"ad_type", "placement", "result", "connection"}));
        EXPECT_EQ(TypesOf(event.parameters), (std::vector<std::size_t>{String, String, String, Bool}));
    }
    EXPECT_EQ(events[0].name, "video_ads_started");
    EXPECT_EQ(std::get<std::string>(events[0].parameters[0].second), "INTERSTITIAL");
    EXPECT_EQ(events[1].name, "video_ads_watch");
    EXPECT_EQ(std::get<std::string>(events[1].parameters[0].second), "REWARDED");
    EXPECT_EQ(std::get<std::string>(events[1].parameters[1].second), "shop");
}

// Position 2 is "level_count". A start raises the stored total and reports the new value: 41
// becomes 42, the finish repeats 42, and the next start gives 43. The total is written back to the
// levels manager, which the last check confirms.
TEST_F(AnalyticsTest, EachAttemptCountsOneMoreGamePlayed) {
    levels.totalGamesPlayed = 41;
    analytics->TrackStartLevelProgression();
    analytics->TrackFinishLevelProgression(game::LevelResult::Lose, 0.5f);
    analytics->TrackStartLevelProgression();
    const auto events = QueuedEvents(world);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(std::get<int>(events[0].parameters[2].second), 42);
    EXPECT_EQ(std::get<int>(events[1].parameters[2].second), 42) << "finishing is not a new game";
    EXPECT_EQ(std::get<int>(events[2].parameters[2].second), 43);
    EXPECT_EQ(levels.totalGamesPlayed, 43);
}

TEST_F(AnalyticsTest, TheLoopCountRisesWhenTheCatalogueIsPassed) {
    struct Case {
        int level;
        int totalLevels;
        int loop;
    };
    // The expected loop is (level - 1) / totalLevels in whole numbers: level 10 of 10 gives 9 / 10
    // = 0, level 11 gives 1, and level 21 gives 20 / 10 = 2. With an empty catalogue the result is
    // 0 and no division by zero may happen.
    const Case cases[] = {{1, 10, 0}, {10, 10, 0}, {11, 10, 1}, {20, 10, 1}, {21, 10, 2}, {5, 0, 0}};
    auto* holder = container.Resolve<game::LevelProgressionHolder>();
    ASSERT_NE(holder, nullptr);
    for (const Case& c : cases) {
        levels.level = c.level;
        levels.totalLevels = c.totalLevels;
        // StartGame refills the progression data from the current fields of the levels manager, so
        // one holder can serve all cases.
        holder->StartGame();
        EXPECT_EQ(holder->StartLevelProgressionData.LevelLoop, c.loop) << "level " << c.level;
    }
}

// No start is tracked first, so the finish has no start time to count from and reports the two
// seconds since the world began. Difficulty (3) and type (6) become empty strings but keep their
// places, so the later positions do not shift.
TEST_F(AnalyticsTest, AFinishWithoutALevelHasEmptyLabelsAndTheTimeSinceStartUp) {
    levels.hasLevel = false;
    StepSeconds(2.0);
    analytics->TrackFinishLevelProgression(game::LevelResult::Leave, 0.0f);
    const auto events = QueuedEvents(world);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::get<std::string>(events[0].parameters[3].second), "");
    EXPECT_EQ(std::get<std::string>(events[0].parameters[6].second), "");
    EXPECT_EQ(std::get<std::string>(events[0].parameters[8].second), "Leave");
    EXPECT_NEAR(std::get<float>(events[0].parameters[9].second), 2.0f, 0.05f);
}

// Holds what the sink hands over, by event name.
class RecordingExporter : public engine::AnalyticsExporter {
public:
    // The sink takes ownership of the exporter, so the names go to a vector that the test can
    // still read.
    explicit RecordingExporter(std::vector<std::string>& names) : _names(names) {}
    bool Export(const std::vector<engine::QueuedEvent>& events, std::int64_t& outDeliveredThrough,
                std::string& /*outProblem*/) override {
        for (const engine::QueuedEvent& event : events) {
            _names.push_back(event.name);
        }
        // Reporting the last id marks the whole batch as delivered, which lets the sink drop it
        // from the queue. The batch must hold at least one event.
        outDeliveredThrough = events.back().id;
        return true;
    }
    std::string Describe() const override { return "a recording"; }

private:
    std::vector<std::string>& _names;
};

// A level in play exports nothing: its events (and the ads' meanwhile) wait in the queue until the result is
// shown, or go at once when the level is left. Outside a level events go out as they come.
TEST_F(AnalyticsTest, ALevelsEventsWaitInTheQueueUntilItsResultIsShownOrItIsLeft) {
    std::vector<std::string> exported;
    auto& sink = world.Get<engine::AnalyticsSink>();
    sink.SetExporter(std::make_unique<RecordingExporter>(exported));
    const game::AdData loaded(game::AdType::INTERSTITIAL, "UNKNOWN", "SUCCESS");

    analytics->TrackAdsAvailable(loaded);
    EXPECT_EQ(exported, (std::vector<std::string>{"video_ads_available"})) << "outside a level";
    analytics->TrackStartLevelProgression();
    EXPECT_EQ(exported.size(), 2u) << "the start goes out before play begins";
    analytics->TrackAdsAvailable(loaded);
    analytics->TrackFinishLevelProgression(game::LevelResult::Win, 1.0f);
    EXPECT_EQ(exported.size(), 2u) << "play frames export nothing";
    EXPECT_EQ(sink.Queue().Count(), 2u) << "but the events are queued";
    // Stands for the moment the result is shown: the two held events follow the two already sent,
    // in the order they were tracked.
    analytics->ExportHeldEvents();
    EXPECT_EQ(exported, (std::vector<std::string>{"video_ads_available", "level_start", "video_ads_available",
                                                  "level_finish"}));
    EXPECT_EQ(sink.Queue().Count(), 0u);

    analytics->TrackStartLevelProgression();
    analytics->TrackFinishLevelProgression(game::LevelResult::Lose, 0.5f);
    analytics->TrackStartLevelProgression();  // a restart before the card: the lost level goes first
    // Four were out before; the first start makes five, and the restart releases the held finish
    // ahead of its own start, making seven.
    EXPECT_EQ(exported.size(), 7u);
    EXPECT_EQ(exported[5], "level_finish");
    EXPECT_EQ(exported[6], "level_start");
    // Unlike Win and Lose, Leave has no result to wait for, so the event is not held.
    analytics->TrackFinishLevelProgression(game::LevelResult::Leave, 0.0f);
    EXPECT_EQ(exported.size(), 8u) << "a level left is reported at once";
    analytics->TrackAdsAvailable(loaded);
    EXPECT_EQ(exported.size(), 9u) << "and after it events go out as they come";
}

}  // namespace
