/*
 * Tests the record of failed attempts, which is kept as JSON text under one key of a key-value
 * store. The static functions of AnalyticsManagerOld read that record through a DataSaver, change
 * it and write it back, and SocialEventsManager works on the same record. The fixture keeps the
 * store in memory, so tests can plant raw text and compare exactly what was written.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "game/common/DataSaver.h"
#include "game/services/AnalyticsManagerOld.h"
#include "game/services/AttemptsInfo.h"
#include "game/services/SocialEventsManager.h"
#include "support/SaverContainer.h"
#include "support/WorldFixture.h"

namespace {

using game::AnalyticsManagerOld;
using game::AttemptsInfo;

class AttemptsAnalyticsTest : public testing_support::WorldFixture {
protected:
    AttemptsAnalyticsTest() : store(engine::KeyValueStore::OpenInMemory()) {}

    std::string Stored() const {
        // The marker tells a missing key apart from a stored empty string.
        return store->GetString(AnalyticsManagerOld::AttemptsKey).value_or("<none>");
    }

    // Must stay above the container and the saver pointer: members are initialised in this order,
    // and each of those is built from the one before.
    std::unique_ptr<engine::KeyValueStore> store;
    testing_support::SaverContainer progress{*store, world.GetLog()};
    game::DataSaver* saver = &progress.saver;
};

// Two losses with 3 and 2 goals give 2 attempts and 5 goals, and the times add up to 12.5 + 0.1 =
// 12.6. A store without a record reads as a default one.
TEST_F(AttemptsAnalyticsTest, LossesAddUpUnderAttemptsDataUntilTheLevelIsCompleted) {
    EXPECT_EQ(AnalyticsManagerOld::GetAttemptsInfo(*saver), AttemptsInfo{});
    AnalyticsManagerOld::OnLose(*saver, 3);
    AnalyticsManagerOld::OnLose(*saver, 2);
    AnalyticsManagerOld::SaveCompleteTime(*saver, 12.5f);
    AnalyticsManagerOld::SaveCompleteTime(*saver, 0.1f);
    EXPECT_EQ(Stored(), R"({"Attempts":2,"Goals":5,"CompleteTime":12.6})");
    EXPECT_EQ(AnalyticsManagerOld::GetAttemptsInfo(*saver), (AttemptsInfo{2, 5, 12.6f}));

    // These two take no saver and must leave the record as it is.
    AnalyticsManagerOld::ObstacleFail();
    AnalyticsManagerOld::ObstacleComplete();
    EXPECT_EQ(AnalyticsManagerOld::GetAttemptsInfo(*saver).Attempts, 2);

    AnalyticsManagerOld::LevelComplete(*saver, 4, 10);
    // Completion writes a zeroed record and does not delete the key.
    EXPECT_EQ(Stored(), R"({"Attempts":0,"Goals":0,"CompleteTime":0.0})");
}

TEST_F(AttemptsAnalyticsTest, AnUnreadableRecordStartsAgainFromZero) {
    // Written by an older build: integers only, and the time as a whole number.
    store->SetString(AnalyticsManagerOld::AttemptsKey, R"({"Attempts":4,"Goals":1,"CompleteTime":30})");
    EXPECT_EQ(AnalyticsManagerOld::GetAttemptsInfo(*saver), (AttemptsInfo{4, 1, 30.0f}));

    // Three ways to be unreadable: text cut short, an array where an object belongs, and a field
    // of the wrong type.
    for (const char* broken : {"{\"Attempts\":", "[1,2]", R"({"Attempts":"many"})"}) {
        store->SetString(AnalyticsManagerOld::AttemptsKey, broken);
        EXPECT_EQ(AnalyticsManagerOld::GetAttemptsInfo(*saver), AttemptsInfo{}) << broken;
        // A loss on top of a broken record must not fail either: it counts from zero and replaces
        // the text with a readable record.
        AnalyticsManagerOld::OnLose(*saver, 1);
        EXPECT_EQ(AnalyticsManagerOld::GetAttemptsInfo(*saver), (AttemptsInfo{1, 1, 0.0f})) << broken;
    }
}

TEST_F(AttemptsAnalyticsTest, CountersStopAtTheirLimitsAndBadTimesAreIgnored) {
    AnalyticsManagerOld::SetAttemptsInfo(*saver, AttemptsInfo{INT_MAX, INT_MAX - 1, 1.0f});
    // INT_MAX - 1 plus 5 would overflow a signed int, so both counters must stop at INT_MAX.
    AnalyticsManagerOld::OnLose(*saver, 5);
    EXPECT_EQ(AnalyticsManagerOld::GetAttemptsInfo(*saver), (AttemptsInfo{INT_MAX, INT_MAX, 1.0f}));

    AnalyticsManagerOld::SaveCompleteTime(*saver, std::numeric_limits<float>::quiet_NaN());
    AnalyticsManagerOld::SaveCompleteTime(*saver, std::numeric_limits<float>::infinity());
    EXPECT_EQ(AnalyticsManagerOld::GetAttemptsInfo(*saver).CompleteTime, 1.0f);
    AnalyticsManagerOld::SaveCompleteTime(*saver, std::numeric_limits<float>::max());
    // The sum of two such values is infinity, which JSON cannot express; the time stays at the
    // largest float.
    AnalyticsManagerOld::SaveCompleteTime(*saver, std::numeric_limits<float>::max());
    EXPECT_EQ(AnalyticsManagerOld::GetAttemptsInfo(*saver).CompleteTime, std::numeric_limits<float>::max())
        << "the record must stay readable";
}

TEST_F(AttemptsAnalyticsTest, TheSocialManagerNamesItsEventsAndSharesTheAttemptsCounter) {
    using game::SocialEventType;
    using Social = game::SocialEventsManager;
    const std::pair<SocialEventType, const char*> names[] = {
        {SocialEventType::StartGame, "game_start"},
        {SocialEventType::LevelComplete, "level_achieved"},
        {SocialEventType::BannerShown, "banner_shown"},
        {SocialEventType::InterstitialShown, "ad_shown_interstitial"},
        {SocialEventType::OmcShown, "omc_shown"},
    };
    // Comparing the sizes makes this test fail when an event name is added without being listed
    // here.
    EXPECT_EQ(Social::EventNames().size(), std::size(names));
    for (const auto& [type, name] : names) {
        EXPECT_EQ(Social::EventNameOf(type), name);
    }
    // A value outside the enum gives an empty name and no error.
    EXPECT_EQ(Social::EventNameOf(static_cast<SocialEventType>(9)), "");
    const engine::AnalyticsParameters gender = Social::CharacterSelectedParameters("Female");
    ASSERT_EQ(gender.size(), 1u);
    EXPECT_EQ(gender[0].first, "Gender");
    EXPECT_EQ(std::get<std::string>(gender[0].second), "Female");

    auto* social = scene().CreateObject("Social").AddComponent<Social>();
    social->Inject(progress);
    social->SendEvent(SocialEventType::StartGame);
    social->CharacterSelected("Male");
    social->OnLose(2);
    social->OnLose(1);
    EXPECT_EQ(social->GetAttemptsInfo(), (AttemptsInfo{2, 3, 0.0f}));
    // Two losses through the component read the same through the static functions, since both use
    // one key.
    EXPECT_EQ(AnalyticsManagerOld::GetAttemptsInfo(*saver), social->GetAttemptsInfo());
    social->SetAttemptsInfo(AttemptsInfo{7, 0, 2.5f});
    EXPECT_EQ(Stored(), R"({"Attempts":7,"Goals":0,"CompleteTime":2.5})");
}

}  // namespace
