// The game's sounds through the real gameplay scene: each thing that happens on the first level plays
// its clip, as the audio's history records it, and the loops follow the game's state and location.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/Health.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/VictoryPanel.h"
#include "game/levels/LevelInfo.h"
#include "game/shooting/DamagePoint.h"
#include "game/ui/Button.h"
#include "game/units/BossController.h"
#include "game/units/BossesSpawner.h"
#include "game/units/EnemiesManager.h"
#include "game/units/Player.h"
#include "game/units/SingleEnemy.h"
#include "support/Checked.h"
#include "tests/integration/RealContentFixture.h"

namespace {

using testing_support::Checked;

using game::GameStateName;

// Each test starts from StartPlaying, which fills `manager` and `throwers`; until it has run they
// are null and empty. It ends in Gameplay with the finger still down on the zoom button, so the
// lift that fires the shot is left to the test.
class GameSoundsSceneTest : public testing_support::RealContentFixture {
protected:
    // The same two points as in GameplayFlowFixture, repeated because this class derives from
    // RealContentFixture directly. If the buttons move on the canvas, both copies must follow.
    static constexpr glm::vec2 ZoomButton{540.0f, 330.0f};
    static constexpr glm::vec2 MainButton{540.0f, 420.0f};

    GameSoundsSceneTest() : RealContentFixture("longshot-game-sounds") {}

    // A failed ASSERT returns from this function only, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void StartPlaying() {
        ASSERT_NO_FATAL_FAILURE(LoadContentScene("scenes/Gameplay"));
        Step();
        manager = scene().FindComponent<game::GameStatesManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(
            StepUntil([&] { return Checked(manager->TopState()).Name() == GameStateName::Menu; }, 3.0));
        Step(2);
        EXPECT_EQ(audio().CurrentMusic(), "musicMenu");
        EXPECT_EQ(audio().CurrentAmbience(), "ambienceVillage") << "the first level is in the village";
        finger = ZoomButton;
        // Only the press is sent. The position is kept in `finger` so that the later lift happens
        // at the same point.
        events().PushTouchDown(0, finger);
        Step(3);
        ASSERT_EQ(manager->TopState()->Name(), GameStateName::Gameplay);
        Step(2);
        EXPECT_EQ(audio().CurrentMusic(), "musicPlay");
        EXPECT_EQ(audio().CurrentAmbience(), "ambienceVillage") << "the air carries on under play";
        // Collected from the level's own object, so the list holds just this level's units. Two
        // are required because the cues index throwers[0] and throwers[1].
        Checked(scene().FindComponent<game::LevelInfo>()).Object().GetComponentsInChildren(throwers);
        ASSERT_GE(throwers.size(), 2u);
    }

    engine::Audio& audio() { return world.Get<engine::Audio>(); }
    bool Played(const std::string& clip) {
        // The history reaches back to the last ClearHistory, so the answer means "since the last
        // clear", not "ever".
        const auto& history = audio().History();
        return std::any_of(history.begin(), history.end(),
                           [&](const auto& play) { return play.clip == clip; });
    }
    float VolumeOf(const std::string& clip) {
        for (const auto& play : audio().History()) {
            if (play.clip == clip) {
                return play.volume;
            }
        }
        // A clip that never played reads as 0, which would pass an upper bound on volume. The cue
        // loop therefore skips its volume checks when a clip was not heard.
        return 0.0f;
    }
    // Damage goes in through the first damage point whose `isHead` matches, and the search stops
    // there, so one call is one hit.
    void Strike(game::SingleEnemy& thrower, bool head, float damage) {
        std::vector<game::DamagePoint*> points;
        thrower.Object().GetComponentsInChildren(points);
        for (game::DamagePoint* point : points) {
            if (point->isHead == head) {
                auto* body = point->Object().GetComponent<engine::Rigidbody>();
                point->TakeDamage(
                    game::TakeDamageInfo(body, point->GetTransform().Position(), {0, 0, 1}, damage));
                return;
            }
        }
        ADD_FAILURE() << "no such damage point";
    }

    game::GameStatesManager* manager = nullptr;
    std::vector<game::SingleEnemy*> throwers;
};

TEST_F(GameSoundsSceneTest, EachEventOfALevelPlaysItsClip) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    game::EnemiesManager* enemies = scene().FindComponent<game::EnemiesManager>();
    ASSERT_NE(enemies, nullptr);
    // The rocks must not end the level before the win.
    game::Player* player = scene().FindComponent<game::Player>();
    ASSERT_NE(player, nullptr);
    player->GetHealth()->Setup(100);
    // `happen` runs once, then every clip in `clips` must turn up in the history before `within`
    // seconds have passed, in whatever order.
    struct Cue {
        const char* event;
        std::function<void()> happen;
        std::vector<std::string> clips;
        double within;
    };
    // The cues share one running level, so their order matters. The lift comes first because the
    // finger is already down; thrower 0 is hit before it is killed; the rock needs a thrower still
    // standing; the win kills everyone and so comes last.
    const std::vector<Cue> cues = {
        {"the shot, and the bolt worked after it",
         [&] { events().PushTouchUp(0, finger); },
         {"shot", "reload"},
         3.0},
        {"a body hit", [&] { Strike(*throwers[0], false, 0.1f); }, {"hit"}, 0.5},
        {"a head shot", [&] { Strike(*throwers[1], true, 0.1f); }, {"headshot"}, 0.5},
        {"a kill, worth coins", [&] { throwers[0]->Kill(); }, {"kill", "coin"}, 0.5},
        {"a rock thrown and landing on the player", [] {}, {"rockThrow", "rockImpact"}, 30.0},
        {"the win",
         [&] {
             for (game::SingleEnemy* thrower : throwers) {
                 thrower->Kill();
             }
             // Frames are stepped after the kills so that the level can react and bring on a boss
             // before the loop asks for one.
             Step(2);
             while (game::BossController* boss = enemies->Bosses()->FirstBoss()) {
                 // A dead boss may still be the first in the list; without this break the loop
                 // would keep killing it and never end.
                 if (!boss->IsAlive()) {
                     break;
                 }
                 boss->Kill();
                 Step(2);
             }
         },
         {"victory"},
         5.0},
    };
    for (const Cue& cue : cues) {
        SCOPED_TRACE(cue.event);
        // Cleared before the event, so a clip left over from an earlier cue cannot satisfy this
        // one.
        audio().ClearHistory();
        cue.happen();
        const bool heard = StepUntil(
            [&] {
                return std::all_of(cue.clips.begin(), cue.clips.end(),
                                   [&](const auto& c) { return Played(c); });
            },
            cue.within);
        // StepUntil says only that something was missing; this names each clip that was.
        for (const std::string& clip : cue.clips) {
            EXPECT_TRUE(Played(clip)) << clip;
        }
        if (!heard) {
            continue;
        }
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test. Only the first cue passes it; "a head shot" does not.
        if (std::string(cue.event).rfind("the shot", 0) == 0) {
            // The loudest thing in the game.
            EXPECT_FLOAT_EQ(VolumeOf("shot"), 1.0f);
        } else {
            for (const std::string& clip : cue.clips) {
                EXPECT_LT(VolumeOf(clip), 0.8f) << clip << " stays under the shot";
            }
        }
    }
    EXPECT_EQ(manager->TopState()->Name(), GameStateName::Victory);
    EXPECT_EQ(audio().CurrentMusic(), "") << "the sting has the stage";

    // The cards' button clicks under the finger.
    auto* victory = scene().Find("Canvas/VictoryPanel")->GetComponent<game::VictoryPanel>();
    ASSERT_TRUE(StepUntil(
        [&] {
            return victory->nextLevelButton->state == game::Button::State::Idle &&
                   victory->nextLevelButton->Object().ActiveInHierarchy();
        },
        20.0));
    audio().ClearHistory();
    events().PushTouchDown(0, MainButton);
    // The click is expected after the press alone, before the finger lifts.
    Step();
    EXPECT_TRUE(Played("click"));
    events().PushTouchUp(0, MainButton);
    // NEXT leads to the lobby after the first win, which shares the menu's loop.
    ASSERT_TRUE(StepUntil(
        [&] {
            const GameStateName top = manager->TopState()->Name();
            return top == GameStateName::Menu || top == GameStateName::Lobby;
        },
        5.0));
    Step(2);
    EXPECT_EQ(audio().CurrentMusic(), "musicMenu") << "back to the menu's loop";
}

TEST_F(GameSoundsSceneTest, ALostLevelPlaysTheDefeatSting) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    // The finger held since StartPlaying is lifted before the history is cleared, so the shot is
    // not part of what is checked.
    events().PushTouchUp(0, finger);
    game::Player* player = scene().FindComponent<game::Player>();
    ASSERT_NE(player, nullptr);
    player->GetHealth()->Setup(1);
    audio().ClearHistory();
    // The test never hurts the player itself. The defeat has to come from the level's own
    // throwers, hence the long limit.
    ASSERT_TRUE(
        StepUntil([&] { return Checked(manager->TopState()).Name() == GameStateName::GameOver; }, 60.0));
    EXPECT_TRUE(StepUntil([&] { return Played("defeat"); }, 1.0));
    EXPECT_EQ(audio().CurrentMusic(), "");
}

}  // namespace
