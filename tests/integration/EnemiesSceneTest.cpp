// The level's opponents in the real content: every catalogue level places throwers, a boss and victims
// where play can reach them; the developer's kill-all wins with the coins of every enemy and the boss,
// completing once; losing every victim loses the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ContentDatabase.h"
#include "engine/input/Input.h"
#include "engine/nav/NavigationService.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameTypes.h"
#include "game/common/DataSaver.h"
#include "game/common/GameResultEventChannel.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/IntValueHolder.h"
#include "game/flow/VictoryPanel.h"
#include "game/levels/LevelInfo.h"
#include "game/shooting/DamagePoint.h"
#include "game/ui/HealthBar.h"
#include "game/units/APath.h"
#include "game/units/BossController.h"
#include "game/units/BossStateMachine.h"
#include "game/units/BossesSpawner.h"
#include "game/units/EnemiesManager.h"
#include "game/units/IEnemiesManager.h"
#include "game/units/IVictimsHolder.h"
#include "game/units/Player.h"
#include "game/units/RagdollController.h"
#include "game/units/SingleEnemy.h"
#include "game/units/Victim.h"
#include "game/units/VictimsHolder.h"
#include "support/Checked.h"
#include "tests/integration/RealContentFixture.h"

namespace {

using testing_support::Checked;

using game::GameStateName;

// Loads the real gameplay scene and keeps the objects the tests drive and watch. The pointers stay
// null until LoadGameplay runs. Loading is left to each test because some save a level number
// first, which has to be stored before the scene is loaded.
class EnemiesSceneTest : public testing_support::RealContentFixture {
protected:
    // The tap has to land on the start button. Tests assert the Gameplay state right after it, so
    // a button that has moved shows up there.
    static constexpr glm::vec2 StartButtonCentre{540.0f, 420.0f};

    EnemiesSceneTest() : RealContentFixture("longshot-enemies") {}

    // A failed ASSERT leaves only this function, not the test that called it;
    // ASSERT_NO_FATAL_FAILURE around the call stops the test as well. The closing Step runs a
    // frame before the test looks at the scene.
    void LoadGameplay() {
        ASSERT_NO_FATAL_FAILURE(LoadContentScene("scenes/Gameplay"));
        manager = scene().FindComponent<game::GameStatesManager>();
        enemies = scene().FindComponent<game::EnemiesManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(enemies, nullptr);
        results = content->Get<game::GameResultEventChannel>("settings/GameResultEventChannel");
        ASSERT_NE(results, nullptr);
        Step();
    }
    // Press and release go into separate frames, so the interface sees the finger down in one and
    // up in the next. Both use touch 0 and the same position, which makes them one tap.
    void Tap(glm::vec2 position) {
        auto& events = world.Get<engine::Input>().Events();
        events.PushTouchDown(0, position);
        Step();
        events.PushTouchUp(0, position);
        Step();
    }
    // Searches below the LevelInfo object only, so components elsewhere in the scene are not
    // counted. Without a LevelInfo the list comes back empty.
    template <class T>
    std::vector<T*> InLevel() {
        std::vector<T*> found;
        if (game::LevelInfo* level = scene().FindComponent<game::LevelInfo>()) {
            level->Object().GetComponentsInChildren(found, true);
        }
        return found;
    }
    GameStateName Top() const { return Checked(manager->TopState()).Name(); }
    void PlayUndefended(int number);
    // Called last in a test, so it covers loading as well as play. The offending text is printed
    // with the failure.
    void ExpectNoWarnings() {
        for (const auto& record : world.GetLog().Captured()) {
            EXPECT_LT(record.level, engine::LogLevel::Warning) << record.text;
        }
    }

    // The path runs from the boss's root to its torso mesh. It serves for the template and for the
    // bosses built from it.
    static constexpr const char* TorsoPath = "Body/Hips/Spine/Chest/Mesh";

    game::GameStatesManager* manager = nullptr;
    game::EnemiesManager* enemies = nullptr;
    game::GameResultEventChannel* results = nullptr;
};

TEST_F(EnemiesSceneTest, KillAllWinsOnceWithTheCoinsOfEveryEnemyAndTheBoss) {
    LoadGameplay();
    ASSERT_EQ(Top(), GameStateName::Menu);
    EXPECT_EQ(container->TryResolve<game::IEnemiesManager>(), enemies);
    const std::vector<game::SingleEnemy*> throwers = InLevel<game::SingleEnemy>();
    // The count is asserted because the reward checked at the end, 30 coins, depends on it.
    ASSERT_EQ(throwers.size(), 2u) << "the first level's throwers";
    ASSERT_NE(enemies->Bosses(), nullptr);
    ASSERT_EQ(enemies->Bosses()->Count(), 1) << "the level built its boss";
    EXPECT_EQ(enemies->Boss(), enemies->Bosses()->FirstBoss());
    int completed = 0;
    // Counting the calls, rather than noting that one came, is what lets the test prove that the
    // level completes only once. The connection lasts until the test ends.
    engine::ScopedConnection counting = results->Completed().Connect([&] { ++completed; });

    Tap(StartButtonCentre);
    ASSERT_EQ(Top(), GameStateName::Gameplay);
    auto* player = scene().FindComponent<game::Player>();
    ASSERT_NE(player, nullptr);
    const std::vector<game::Victim*> victims = InLevel<game::Victim>();
    EXPECT_FLOAT_EQ(player->GetHealth()->Value(), static_cast<float>(victims.size()))
        << "the player's health is the victim count";

    // One body shot first: the bar comes up, the enemy lives.
    game::SingleEnemy* first = throwers[0];
    // The hit enters at the chest's damage point and not at the enemy itself, so the way from a
    // body part to the enemy and its health bar is tested too.
    game::DamagePoint* chest = first->Object()
                                   .GetTransform()
                                   .Find("Body/Hips/Spine/Chest")
                                   ->Object()
                                   .GetComponent<game::DamagePoint>();
    ASSERT_NE(chest, nullptr);
    chest->TakeDamage(game::TakeDamageInfo(nullptr, chest->GetTransform().Position(), {0, 0, 1}, 1.0f));
    EXPECT_TRUE(first->IsAlive());
    auto* firstBar = first->Object().GetComponentInChildren<game::HealthBar>(true);
    ASSERT_NE(firstBar, nullptr);
    EXPECT_TRUE(firstBar->Object().ActiveSelf());
    Step();

    // The single enemies first: the boss still stands, the level goes on.
    for (game::SingleEnemy* thrower : throwers) {
        thrower->Kill();
    }
    // The boss is not counted by HasEnemies: with both throwers dead it returns false while
    // IsLastBoss returns true, and the level must not complete yet.
    EXPECT_FALSE(enemies->HasEnemies());
    EXPECT_TRUE(enemies->IsLastBoss());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Top(), GameStateName::Gameplay);

    // Only the boss is still alive here. The completion and the Victory state are checked without
    // a Step in between, so both have to follow within this call.
    enemies->KillAll();
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(Top(), GameStateName::Victory);
    for (game::SingleEnemy* thrower : throwers) {
        EXPECT_FALSE(thrower->IsAlive());
        ASSERT_NE(thrower->Ragdoll(), nullptr);
        EXPECT_TRUE(Checked(thrower->Ragdoll()).IsActive()) << "it falls as a ragdoll";
    }
    game::BossController* boss = enemies->Bosses()->FirstBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->IsAlive());

    auto* victoryPanel = scene().Find("Canvas/VictoryPanel")->GetComponent<game::VictoryPanel>();
    ASSERT_NE(victoryPanel, nullptr);
    // The state changes at once, but the panel appears later, so the test steps the game until it
    // is shown, for at most 15 seconds.
    ASSERT_TRUE(StepUntil([&] { return victoryPanel->Object().ActiveInHierarchy(); }, 15.0));
    EXPECT_EQ(victoryPanel->coinsRewardText->text, "+30") << "two throwers at 5 and the boss at 20";
    // The reward must also reach the wallet: 2 × 5 + 20 = 30, starting from nothing.
    EXPECT_EQ(Checked(scene().Find("Wallet")->GetComponent<game::IntValueHolder>()).Value(), 30);
    // Checked again after the wait, so a second completion during the victory sequence would be
    // caught.
    EXPECT_EQ(completed, 1);
    ExpectNoWarnings();
}

TEST_F(EnemiesSceneTest, LosingEveryVictimLosesTheLevel) {
    LoadGameplay();
    Tap(StartButtonCentre);
    ASSERT_EQ(Top(), GameStateName::Gameplay);
    int lost = 0;
    engine::ScopedConnection counting = results->Lost().Connect([&] { ++lost; });
    const std::vector<game::Victim*> victims = InLevel<game::Victim>();
    ASSERT_GE(victims.size(), 2u);
    // The check before each hit shows that the level is not lost while a victim remains. With
    // three victims, the first two hits leave the count at 0 and the third makes it 1. One hit has
    // to be enough for each victim.
    for (game::Victim* victim : victims) {
        EXPECT_EQ(lost, 0);
        victim->TakeDamage({0.0f, 0.0f, 1.0f});
    }
    EXPECT_EQ(lost, 1);
    // Unlike the lost event, which is expected at once, the GameOver state may take up to five
    // seconds.
    ASSERT_TRUE(StepUntil([&] { return Top() == GameStateName::GameOver; }, 5.0));
}

// Nobody shoots: the throwers walk up and throw, the boss hunts the victims down (or, should it reach
// the third level's line in front of the firing position, turns on the player), and the level is lost.
void EnemiesSceneTest::PlayUndefended(int number) {
    // The number must be saved before the load, because the scene picks its level from it.
    world.Find<game::DataSaver>()->SaveProperty("LevelKey", number);
    LoadGameplay();
    Tap(StartButtonCentre);
    ASSERT_EQ(Top(), GameStateName::Gameplay);
    auto* player = scene().FindComponent<game::Player>();
    ASSERT_NE(player, nullptr);
    const std::vector<game::Victim*> victims = InLevel<game::Victim>();
    const std::vector<game::SingleEnemy*> throwers = InLevel<game::SingleEnemy>();
    game::BossController* boss = enemies->Bosses()->FirstBoss();
    ASSERT_NE(boss, nullptr);
    // Taken before the fight as a fixed point for measuring how near the throwers have come by the
    // end.
    const glm::vec3 firing = player->GetTransform().Position();
    int lost = 0;
    bool turnedOnThePlayer = false;
    engine::ScopedConnection counting = results->Lost().Connect([&] { ++lost; });

    ASSERT_TRUE(StepUntil(
        [&] {
            // The state is read on every step, before the loss is tested, and the flag stays set
            // once raised. Looking only at the end could miss an attack that the boss has already
            // left.
            const std::string& state = boss->GetStateMachine()->StateName();
            turnedOnThePlayer = turnedOnThePlayer || state == "Come" || state == "Attack";
            return lost > 0;
        },
        120.0))
        << "the level is lost within two minutes";
    EXPECT_EQ(lost, 1);
    EXPECT_LE(Checked(player->GetHealth()).Value(), 0.0f);
    int kicked = 0;
    for (const game::Victim* victim : victims) {
        kicked += victim->IsAlive() ? 0 : 1;
    }
    // Either outcome will do, since the boss may reach the player before it gets to a victim.
    EXPECT_TRUE(kicked > 0 || turnedOnThePlayer) << "the boss reached a victim or the player";
    for (const game::SingleEnemy* thrower : throwers) {
        // Height is dropped, so this is the distance along the ground. Throwers start at least 30
        // units from the game camera, as the catalogue test checks, so a distance under 22 shows
        // that they came closer.
        glm::vec3 offset = thrower->GetTransform().Position() - firing;
        offset.y = 0.0f;
        EXPECT_LT(glm::length(offset), 22.0f) << thrower->Object().Name() << " walked up to throw";
    }
    ASSERT_TRUE(StepUntil([&] { return Top() == GameStateName::GameOver; }, 5.0));
    ExpectNoWarnings();
}

// A level's boss paces back and forth along its wandering path from the moment the level is shown, and
// the start of play sends it hunting from wherever it got to.
TEST_F(EnemiesSceneTest, TheBossPacesItsPathUntilPlaySendsItHunting) {
    ASSERT_NO_FATAL_FAILURE(LoadGameplay());
    ASSERT_EQ(Top(), GameStateName::Menu);
    game::BossController* boss = enemies->Bosses()->FirstBoss();
    ASSERT_NE(boss, nullptr);
    game::APath* path = boss->WanderingPath();
    ASSERT_NE(path, nullptr);
    const glm::vec3 start = path->GetPointAtDistance(0.0f);
    // Both values are maxima over all frames. Despite its name, nearestToPath holds the largest
    // distance between the boss and its closest point on the path, so a single frame off the path
    // is enough to fail.
    float farthest = 0.0f;
    float nearestToPath = 0.0f;
    // All 360 frames are checked for the Wander state, so a boss that leaves it briefly and
    // returns does not pass.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        Step();
        ASSERT_EQ(Checked(boss->GetStateMachine()).StateName(), "Wander") << "frame " << frame;
        const glm::vec3 at = boss->GetTransform().Position();
        // The boss walks back and forth and may be near its start again at the end, so the
        // greatest distance counts, not the last one. Only x and z are compared, which leaves out
        // height differences between path and boss.
        farthest = std::max(farthest, glm::distance(glm::vec2(at.x, at.z), glm::vec2(start.x, start.z)));
        const glm::vec3 onPath = path->GetClosestPointOnPath(at);
        nearestToPath =
            std::max(nearestToPath, glm::distance(glm::vec2(at.x, at.z), glm::vec2(onPath.x, onPath.z)));
    }
    EXPECT_GT(farthest, 2.0f) << "it walked along the path";
    EXPECT_LT(nearestToPath, 0.3f) << "on the path";

    Tap(StartButtonCentre);
    ASSERT_EQ(Top(), GameStateName::Gameplay);
    ASSERT_TRUE(
        StepUntil([&] { return Checked(boss->GetStateMachine()).StateName() == "HuntVictims"; }, 0.5));
    // Measured from where the hunt begins, not from the start of the path, because the boss may be
    // anywhere along it when play starts.
    const glm::vec3 huntFrom = boss->GetTransform().Position();
    StepSeconds(2.0);
    EXPECT_EQ(Checked(boss->GetStateMachine()).StateName(), "HuntVictims");
    EXPECT_GT(glm::distance(boss->GetTransform().Position(), huntFrom), 1.0f) << "it left the path to hunt";
    ExpectNoWarnings();
}

// The levels with two bosses (by their place in play order): the second wears a torso of its own
// colour, the first keeps the body's.
class TwoBossLevelTest : public EnemiesSceneTest, public testing::WithParamInterface<int> {};

TEST_P(TwoBossLevelTest, TheSecondBossLooksDifferentFromTheFirst) {
    engine::SceneObject* bossTemplate = content->Template("templates/characters/Boss");
    ASSERT_NE(bossTemplate, nullptr);
    engine::Transform* templateTorso = bossTemplate->GetTransform().Find(TorsoPath);
    ASSERT_NE(templateTorso, nullptr);
    // The designed colour is read from the template before the level is loaded, so it can be
    // compared with the first boss now and with the template again afterwards.
    const engine::Color designed =
        Checked(Checked(templateTorso->Object().GetComponent<engine::MeshRenderer>()).SharedMaterial()).color;
    world.Find<game::DataSaver>()->SaveProperty("LevelKey", GetParam());
    ASSERT_NO_FATAL_FAILURE(LoadGameplay());
    // The assertion also guards the index 1 used on the collected colours below.
    ASSERT_EQ(enemies->Bosses()->Count(), 2) << "a two-boss level";
    std::vector<engine::Color> torsos;
    for (const engine::Ref<game::BossController>& boss : enemies->Bosses()->bossEnemies) {
        engine::Transform* torso = boss->GetTransform().Find(TorsoPath);
        ASSERT_NE(torso, nullptr);
        torsos.push_back(
            Checked(Checked(torso->Object().GetComponent<engine::MeshRenderer>()).SharedMaterial()).color);
    }
    EXPECT_EQ(torsos[0], designed);
    EXPECT_NE(torsos[1], torsos[0]);
    // Each boss paints its own copy: the shared material keeps the designed colour for the next level.
    EXPECT_EQ(
        Checked(Checked(templateTorso->Object().GetComponent<engine::MeshRenderer>()).SharedMaterial()).color,
        designed);
    ExpectNoWarnings();
}

// Each number reaches the test through GetParam and is saved as LevelKey, giving three separate
// tests, each with its own fixture and its own load.
INSTANTIATE_TEST_SUITE_P(Levels, TwoBossLevelTest, testing::Values(10, 13, 15));

TEST_F(EnemiesSceneTest, TheUndefendedFirstLevelIsLost) {
    PlayUndefended(1);
}

TEST_F(EnemiesSceneTest, TheUndefendedThirdLevelIsLost) {
    PlayUndefended(3);
}

// Works on the level templates from the content and plays none of them. The gameplay scene is
// loaded for its camera, from whose position the distances to the throwers are measured.
TEST_F(EnemiesSceneTest, EveryCatalogueLevelPlacesItsOpponentsWherePlayReachesThem) {
    LoadGameplay();
    const glm::vec3 firing = scene().Find("Cameras/GameCamera")->GetTransform().Position();
    const char* levels[] = {
        "levels/Village/Level1",    "levels/Village/Level2",    "levels/Village/Level3",
        "levels/Village/Level4",    "levels/Village/Level5",    "levels/Winter/Level1",
        "levels/Winter/Level2",     "levels/Winter/Level3",     "levels/Winter/Level4",
        "levels/Winter/Level5",     "levels/Tumbleweed/Level1", "levels/Tumbleweed/Level2",
        "levels/Tumbleweed/Level3", "levels/Tumbleweed/Level4", "levels/Tumbleweed/Level5"};
    auto& nav = world.Get<engine::NavigationService>();
    for (const char* id : levels) {
        SCOPED_TRACE(id);
        engine::SceneObject* level = content->Template(id);
        ASSERT_NE(level, nullptr);
        auto* info = level->GetComponent<game::LevelInfo>();
        ASSERT_NE(info, nullptr);
        // The navmesh has to be built for this level before the SamplePosition calls below, which
        // ask about its ground.
        ASSERT_TRUE(nav.BuildLevel(id, *level));

        std::vector<game::SingleEnemy*> throwers;
        level->GetComponentsInChildren(throwers, true);
        EXPECT_GE(throwers.size(), 2u);
        for (game::SingleEnemy* thrower : throwers) {
            const glm::vec3 at = thrower->GetTransform().Position();
            EXPECT_GE(glm::distance(at, firing), 30.0f) << thrower->Object().Name();
            EXPECT_GT(at.z, firing.z) << "in front of the firing position";
            // The container must be the direct parent; a thrower nested deeper inside it fails.
            EXPECT_TRUE(info->EnemiesContainer.Get() != nullptr &&
                        thrower->GetTransform().Parent() == info->EnemiesContainer.Get());
            // The thrower may stand up to 0.5 units from the mesh; beyond that no point is found
            // and the result is empty.
            const auto onMesh = nav.SamplePosition(at, 0.5f);
            EXPECT_TRUE(onMesh.has_value()) << thrower->Object().Name() << " stands off the navmesh";
        }

        ASSERT_GE(info->bossLevelData.size(), 1u) << "every level has a boss";
        for (const game::BossLevelData& boss : info->bossLevelData) {
            ASSERT_NE(boss.bossTemplate.Get(), nullptr);
            EXPECT_NE(boss.bossTemplate->GetComponent<game::BossController>(), nullptr);
            ASSERT_NE(boss.WanderingPath.Get(), nullptr);
            // A path of a unit or less would leave the boss no room to pace.
            EXPECT_GT(boss.WanderingPath->Length(), 1.0f);
            EXPECT_TRUE(nav.SamplePosition(boss.WanderingPath->GetPointAtDistance(0.0f), 0.5f).has_value())
                << "the boss appears on the navmesh";
            EXPECT_NE(boss.PathToPlayer.Get(), nullptr);
        }
        // The mask limits the search to ground of the Boss area, so other walkable ground near
        // this point does not count.
        EXPECT_TRUE(nav.SamplePosition(glm::vec3(0, 0, 6), 2.0f, nav.AreaMask("Boss")).has_value())
            << "the boss has ground to hunt on";

        game::IVictimsHolder* holder = info->VictimsHolder();
        ASSERT_NE(holder, nullptr);
        std::vector<game::Victim*> victims;
        level->GetComponentsInChildren(victims, true);
        // Two to five victims also means a player health of two to five at the start, since the
        // health equals the victim count.
        EXPECT_GE(victims.size(), 2u);
        EXPECT_LE(victims.size(), 5u);
        for (game::Victim* victim : victims) {
            EXPECT_TRUE(nav.SamplePosition(victim->GetTransform().Position(), 0.5f).has_value())
                << victim->Object().Name() << " stands off the navmesh";
        }
    }
}

}  // namespace
