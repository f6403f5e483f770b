// The enemies manager over the shipped thrower and boss templates: what it counts, when the level
// completes, which enemies it starts and stops, the weak spots from the second level on, and the coins
// the deaths pay.
#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Container.h"
#include "engine/core/SceneObject.h"
#include "game/GameTypes.h"
#include "game/common/EnemyEventChannel.h"
#include "game/common/GameResultEventChannel.h"
#include "game/flow/AddRewardForEnemy.h"
#include "game/levels/LevelInfo.h"
#include "game/units/BossController.h"
#include "game/units/BossesSpawner.h"
#include "game/units/CurvePath.h"
#include "game/units/EnemiesHolder.h"
#include "game/units/EnemiesManager.h"
#include "game/units/EnemiesSpawner.h"
#include "game/units/RagdollController.h"
#include "game/units/SingleEnemy.h"
#include "game/units/SingleEnemyStateMachine.h"
#include "support/Checked.h"
#include "support/WorldFixture.h"

namespace {

using testing_support::Checked;

// Wires the manager, spawners, holder and reward by hand on one object, then lets each test fill a
// small level. The order is Thrower() for each single enemy, then Load(), then StartGame() where
// enemies should move. Completion is counted rather than flagged, so a level that completes twice
// is noticed.
class EnemiesManagerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes(types);
        game::RegisterGameTypes(types);
        content = &world.Emplace<engine::ContentDatabase>(world, types);
        ASSERT_TRUE(content->Load(LONGSHOT_CONTENT_DIR));
        // Taken from the content and not made here, because the units copied from the shipped
        // templates report on this same asset.
        channel = content->Get<game::EnemyEventChannel>("settings/EnemyEventChannel");
        ASSERT_NE(channel, nullptr);

        engine::SceneObject& playerObject = scene().CreateObject("Player");
        playerObject.GetTransform().SetPosition({0, 5, -18});
        playerObject.AddComponent<game::Health>();
        player = playerObject.AddComponent<game::Player>();

        engine::SceneObject& systems = scene().CreateObject("Enemies");
        // Kept inactive until its fields are set and the manager is injected, so that the
        // components find everything in place when they wake.
        systems.SetActive(false);
        holder = systems.AddComponent<game::EnemiesHolder>();
        pending = systems.AddComponent<game::EnemiesSpawner>();
        bosses = systems.AddComponent<game::BossesSpawner>();
        bosses->target = &playerObject.GetTransform();
        manager = systems.AddComponent<game::EnemiesManager>();
        manager->enemyEventChannel = channel;
        manager->enemies = holder;
        manager->player = player;
        manager->gameResultEventChannel = &results;
        reward = systems.AddComponent<game::AddRewardForEnemy>();
        reward->enemyReward = 5;
        reward->bossReward = 20;
        reward->enemyEventChannel = channel;
        // Both spawners must be bound before Inject, which looks them up in the container.
        container.BindInstanceWithInterfaces<game::BossesSpawner>(bosses);
        container.BindInstanceWithInterfaces<game::EnemiesSpawner>(pending);
        manager->Inject(container);
        systems.SetActive(true);

        engine::SceneObject& root = scene().CreateObject("Level");
        level = root.AddComponent<game::LevelInfo>();
        level->EnemiesContainer = &scene().CreateObject("Enemies", &root.GetTransform()).GetTransform();
        path = scene().CreateObject("Wander", &root.GetTransform()).AddComponent<game::CurvePath>();
        // The connection is declared after the results channel, so it is destroyed first and lets
        // go while the channel still exists.
        completed = results.Completed().Connect([this] { ++completedCount; });
    }

    // Must be called before Load, since that is when the manager goes through the container these
    // copies are placed in. An inactive copy is in the container but is passed over.
    game::SingleEnemy& Thrower(glm::vec3 at, bool active = true) {
        engine::SceneObject* original = content->Template("templates/characters/Thrower");
        engine::SceneObject& copy =
            world.Instantiate(*original, at, glm::quat(1, 0, 0, 0), level->EnemiesContainer.Get());
        copy.SetActive(active);
        return Checked(copy.GetComponent<game::SingleEnemy>());
    }
    // Builds the level as the loader does: the bosses first, then the single enemies.
    void Load(int bossCount, int levelNumber = 1) {
        std::vector<game::BossLevelData> data(static_cast<std::size_t>(bossCount));
        for (game::BossLevelData& entry : data) {
            // A small health for every boss; the tests kill through Kill(), so its exact value
            // does not matter to them.
            entry.health = 4;
            entry.bossTemplate = content->Template("templates/characters/Boss");
            entry.WanderingPath = path;
        }
        bosses->Load(data, levelNumber);
        manager->LoadLevel(level->EnemiesContainer.Get(), static_cast<int>(level->bossLevelData.size()));
        Step();
    }
    // The index follows the order of loading and must be below the count given to Load; the vector
    // access does not check it.
    game::BossController& Boss(int index) {
        return Checked(bosses->bossEnemies[static_cast<std::size_t>(index)].Get());
    }

    engine::TypeRegistry types;
    engine::ContentDatabase* content = nullptr;
    engine::Container container{world.GetLog()};
    game::EnemyEventChannel* channel = nullptr;
    // Owned by the fixture and handed to the manager by address, unlike the enemy channel.
    game::GameResultEventChannel results;
    game::Player* player = nullptr;
    game::EnemiesHolder* holder = nullptr;
    game::EnemiesSpawner* pending = nullptr;
    game::BossesSpawner* bosses = nullptr;
    game::EnemiesManager* manager = nullptr;
    game::AddRewardForEnemy* reward = nullptr;
    game::LevelInfo* level = nullptr;
    game::CurvePath* path = nullptr;
    engine::ScopedConnection completed;
    int completedCount = 0;
};

TEST_F(EnemiesManagerTest, ALevelOfOnlyABossCompletesOnItsDeath) {
    Load(1);
    // The holder counts single enemies only, so a level with just a boss shows 0 here.
    EXPECT_EQ(holder->Count(), 0);
    EXPECT_TRUE(manager->IsLastBoss());
    EXPECT_FALSE(manager->HasEnemies());
    EXPECT_EQ(manager->Boss(), &Boss(0));
    Boss(0).Kill();
    // Completion is reported within the killing call; no Step is needed.
    EXPECT_EQ(completedCount, 1);
    EXPECT_EQ(reward->TotalLevelReward(), 20);
}

TEST_F(EnemiesManagerTest, TheSingleEnemiesDyingFirstLeaveTheBossAsTheLastOneAndPayTheirCoins) {
    game::SingleEnemy& first = Thrower({-4, 0, 20});
    game::SingleEnemy& second = Thrower({4, 0, 24});
    Load(1);
    ASSERT_EQ(holder->Count(), 2);
    EXPECT_TRUE(manager->HasEnemies());
    EXPECT_EQ(first.Target(), &player->GetTransform()) << "each enemy is handed the player";

    first.Kill();
    second.Kill();
    EXPECT_FALSE(manager->HasEnemies());
    EXPECT_TRUE(manager->IsLastBoss());
    EXPECT_EQ(completedCount, 0);
    // Two single enemies at 5 coins make 10, and the boss adds 20 for a total of 30.
    EXPECT_EQ(reward->TotalLevelReward(), 10);

    Boss(0).Kill();
    EXPECT_EQ(completedCount, 1);
    EXPECT_EQ(reward->TotalLevelReward(), 30);
    EXPECT_EQ(game::KilledUnitKindOf(&first), game::KilledUnitKind::SingleEnemy);
    EXPECT_EQ(game::KilledUnitKindOf(&Boss(0)), game::KilledUnitKind::Boss);
    // A null unit is a valid question and falls under Other.
    EXPECT_EQ(game::KilledUnitKindOf(nullptr), game::KilledUnitKind::Other);
}

TEST_F(EnemiesManagerTest, AnEnemyPlacedInactiveTakesNoPart) {
    game::SingleEnemy& standing = Thrower({0, 0, 20});
    game::SingleEnemy& benched = Thrower({6, 0, 20}, false);
    Load(1);
    EXPECT_EQ(holder->Count(), 1);
    manager->StartGame();
    Step(3);
    EXPECT_EQ(Checked(standing.GetStateMachine()).StateName(), "MoveToPlayer");
    // Loading is what hands an enemy its target, so a null target proves that this one was
    // skipped.
    EXPECT_EQ(benched.Target(), nullptr) << "not loaded";
    standing.Kill();
    Boss(0).Kill();
    EXPECT_EQ(completedCount, 1) << "the inactive one is not waited for";
}

TEST_F(EnemiesManagerTest, WithTwoBossesNeitherIsTheLastUntilOneDies) {
    Load(2);
    EXPECT_FALSE(manager->IsLastBoss());
    // The second boss dies first, which shows that the last boss is whichever one is left and not
    // a fixed place in the list.
    Boss(1).Kill();
    EXPECT_TRUE(manager->IsLastBoss());
    EXPECT_EQ(completedCount, 0);
    Boss(0).Kill();
    EXPECT_EQ(completedCount, 1);
}

TEST_F(EnemiesManagerTest, EnemiesStillToComeHoldTheLevelOpen) {
    // One enemy is still announced but never arrives, so the death of the only boss must not
    // complete the level.
    pending->remainToSpawn = 1;
    Load(1);
    Boss(0).Kill();
    EXPECT_EQ(completedCount, 0);
}

TEST_F(EnemiesManagerTest, StopSendsTheLivingBackToIdleAndLeavesTheDeadLying) {
    game::SingleEnemy& living = Thrower({-4, 0, 20});
    game::SingleEnemy& dead = Thrower({4, 0, 20});
    Load(1);
    manager->StartGame();
    // A few frames so that both enemies have left Idle; otherwise finding the living one there
    // after Stop would prove nothing.
    Step(3);
    dead.Kill();
    Step();
    manager->Stop();
    Step(2);
    EXPECT_EQ(Checked(living.GetStateMachine()).StateName(), "Idle");
    // Stop must pass over the dead: sending one back to Idle would take it out of its death while
    // its ragdoll lies on the ground.
    EXPECT_NE(Checked(dead.GetStateMachine()).StateName(), "Idle");
    EXPECT_TRUE(Checked(dead.Ragdoll()).IsActive());
}

TEST_F(EnemiesManagerTest, BossesGetAWeakSpotFromTheSecondLevelOn) {
    const auto weakSpots = [](game::BossController& boss) {
        int count = 0;
        std::vector<game::DamagePoint*> points;
        boss.Object().GetComponentsInChildren(points, true);
        for (game::DamagePoint* point : points) {
            // A multiplier of 2 is taken as the mark of a weak spot. The count of 0 on the first
            // level shows that no point has it by default.
            count += point->damageMultiplier == 2 ? 1 : 0;
        }
        return count;
    };
    Load(1, 1);
    EXPECT_EQ(weakSpots(Boss(0)), 0);
    // Clears the first level's boss, so that the indexes below refer to the two bosses loaded
    // next.
    manager->Reset();
    EXPECT_EQ(bosses->Count(), 0) << "the reset clears the bosses";
    Load(2, 2);
    // Each boss gets a spot of its own, so the count is 1 for both rather than 1 between them.
    EXPECT_EQ(weakSpots(Boss(0)), 1);
    EXPECT_EQ(weakSpots(Boss(1)), 1);
}

TEST_F(EnemiesManagerTest, KillAllKillsEverySingleEnemyAndBossOnce) {
    Thrower({-4, 0, 20});
    Thrower({4, 0, 20});
    Load(2);
    int deaths = 0;
    engine::ScopedConnection counting = channel->Dead().Connect([&](game::Unit*) { ++deaths; });
    manager->KillAll();
    // Two single enemies and two bosses make four deaths, yet the level completes only once.
    EXPECT_EQ(deaths, 4);
    EXPECT_EQ(completedCount, 1);
    // A second call finds only dead units, so the count must not move.
    manager->KillAll();
    EXPECT_EQ(deaths, 4) << "the dead stay dead";
}

}  // namespace
