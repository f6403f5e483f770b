// Target dummies in a small level: hits, deaths, the coins they pay and the win they make.
#include <gtest/gtest.h>

#include <vector>

#include "game/flow/AddRewardForEnemy.h"
#include "game/flow/IntValueHolder.h"
#include "game/levels/GameResultEventChannel.h"
#include "game/levels/LevelInfo.h"
#include "game/shooting/DamagePoint.h"
#include "game/shooting/Health.h"
#include "game/shooting/TargetDummies.h"
#include "game/shooting/TargetDummy.h"
#include "game/units/EnemyEventChannel.h"
#include "support/WorldFixture.h"

namespace {

// One report from the enemy channel: which unit was hit, for how much and whether on the head.
struct Hit {
    game::Unit* unit;
    float damage;
    bool isHead;
};

// One enemy channel joins the parts: dummies report hits and deaths on it, while the reward
// counter, the manager and the test's own logs listen. A win comes out separately on the results
// channel. Shots go in through a damage point, never straight to the health.
class TargetDummyTest : public testing_support::WorldFixture {
protected:
    TargetDummyTest() {
        auto& systems = scene().CreateObject("Systems");
        // Inactive until prices and channels are assigned, so both components wake with their
        // channels set.
        systems.SetActive(false);
        reward = systems.AddComponent<game::AddRewardForEnemy>();
        reward->enemyReward = 5;
        reward->bossReward = 20;
        reward->enemyEventChannel = &enemies;
        manager = systems.AddComponent<game::TargetDummies>();
        manager->enemyEventChannel = &enemies;
        manager->gameResultEventChannel = &results;
        systems.SetActive(true);

        hits =
            enemies.DamageTaken().Connect([this](game::Unit* unit, game::TakeDamageInfo info, bool isHead) {
                log.push_back({unit, info.Damage, isHead});
            });
        deaths = enemies.Dead().Connect([this](game::Unit* unit) { dead.push_back(unit); });
        completed = results.Completed().Connect([this] { ++completedCount; });
    }

    // A level root with its enemies container.
    game::LevelInfo& Level(const char* name) {
        auto& root = scene().CreateObject(name);
        auto* info = root.AddComponent<game::LevelInfo>();
        auto& container = scene().CreateObject("Enemies", &root.GetTransform());
        // Must be set before Dummy is called, which uses this container as the parent.
        info->EnemiesContainer = &container.GetTransform();
        return *info;
    }
    // A dummy of `hp` with a head point and a body point, standing under the level's enemies.
    game::TargetDummy& Dummy(game::LevelInfo& level, int hp = 3) {
        // Being under this container is what makes the dummy part of the level when the manager
        // loads it.
        auto& object = scene().CreateObject("TargetDummy", level.EnemiesContainer.Get());
        // Health, channel and both points are added while the object is inactive, so the dummy
        // wakes complete.
        object.SetActive(false);
        auto* dummy = object.AddComponent<game::TargetDummy>();
        dummy->health = hp;
        dummy->enemyEventChannel = &enemies;
        auto& head = scene().CreateObject("Head", &object.GetTransform());
        head.AddComponent<game::DamagePoint>()->isHead = true;
        auto& body = scene().CreateObject("Body", &object.GetTransform());
        body.AddComponent<game::DamagePoint>();
        object.SetActive(true);
        return *dummy;
    }
    // The part must be Head or Body, the two children that Dummy creates.
    static game::DamagePoint& Point(game::TargetDummy& dummy, const char* part) {
        return *dummy.Object().GetTransform().Find(part)->Object().GetComponent<game::DamagePoint>();
    }
    static void Shoot(game::TargetDummy& dummy, const char* part) {
        // Each shot carries 1 damage, wherever it lands. Any difference between head and body
        // comes from the point it hits.
        Point(dummy, part).TakeDamage(game::TakeDamageInfo(nullptr, {}, {0, 0, 1}, 1.0f));
    }

    game::EnemyEventChannel enemies;
    game::GameResultEventChannel results;
    game::AddRewardForEnemy* reward = nullptr;
    game::TargetDummies* manager = nullptr;
    std::vector<Hit> log;
    std::vector<game::Unit*> dead;
    int completedCount = 0;
    // Declared after the logs and counter, so the connections are destroyed before the data their
    // handlers write to.
    engine::ScopedConnection hits;
    engine::ScopedConnection deaths;
    engine::ScopedConnection completed;
};

TEST_F(TargetDummyTest, ABodyHitCostsOneAndIsReportedAsAnEnemyHit) {
    game::TargetDummy& dummy = Dummy(Level("Level"));
    ASSERT_NE(dummy.GetHealth(), nullptr);
    EXPECT_EQ(dummy.GetHealth()->MaxValue(), 3);
    EXPECT_EQ(dummy.DamagePoints().size(), 2u);
    Shoot(dummy, "Body");
    EXPECT_FLOAT_EQ(dummy.GetHealth()->Value(), 2.0f);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].unit, &dummy);
    EXPECT_FLOAT_EQ(log[0].damage, 1.0f);
    EXPECT_FALSE(log[0].isHead);
    EXPECT_TRUE(dummy.IsAlive());
    EXPECT_TRUE(dead.empty());
}

TEST_F(TargetDummyTest, AHeadShotKillsAtOnceAndTheBodyTakesNoMoreHits) {
    game::TargetDummy& dummy = Dummy(Level("Level"));
    int barHidden = 0;
    auto hide = dummy.GetHealth()->Hide().Connect([&] { ++barHidden; });
    const glm::quat standing = dummy.GetTransform().Rotation();
    Shoot(dummy, "Head");
    EXPECT_FALSE(dummy.IsAlive());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].isHead);
    // The report carries the dummy's full health of 3, not the 1 the shot came with.
    EXPECT_FLOAT_EQ(log[0].damage, 3.0f);
    EXPECT_EQ(dead, std::vector<game::Unit*>{&dummy});
    EXPECT_EQ(barHidden, 1);
    // Without a ragdoll it tips over.
    EXPECT_LT(std::abs(glm::dot(dummy.GetTransform().Rotation() * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0))),
              0.1f);
    // The check above takes the absolute value, so it accepts a fall to any side. This one
    // confirms that the dummy really moved.
    EXPECT_NE(dummy.GetTransform().Rotation(), standing);

    Shoot(dummy, "Body");
    Shoot(dummy, "Head");
    EXPECT_EQ(log.size(), 1u) << "a dead dummy reports no hits";
    EXPECT_EQ(dead.size(), 1u) << "and dies once";
    // Later hits do not push a dead dummy's health below zero, although Health alone would allow
    // it.
    EXPECT_FLOAT_EQ(dummy.GetHealth()->Value(), 0.0f);
}

TEST_F(TargetDummyTest, ResetStandsItUpAtFullHealth) {
    game::TargetDummy& dummy = Dummy(Level("Level"));
    const glm::quat standing = dummy.GetTransform().Rotation();
    Shoot(dummy, "Head");
    dummy.Reset();
    EXPECT_TRUE(dummy.IsAlive());
    EXPECT_TRUE(dummy.GetHealth()->IsFull());
    EXPECT_EQ(dummy.GetTransform().Rotation(), standing);
    Shoot(dummy, "Body");
    // The log keeps the head shot from before the reset, so the new body hit is the second entry.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TargetDummyTest, EveryDeadDummyPaysTheEnemyReward) {
    game::LevelInfo& level = Level("Level");
    game::TargetDummy& first = Dummy(level);
    game::TargetDummy& second = Dummy(level);
    Shoot(first, "Head");
    Shoot(second, "Head");
    // Two dummies at 5 each.
    EXPECT_EQ(reward->TotalLevelReward(), 10);
    // Only the unit kinds have a price: any other unit is worth nothing.
    EXPECT_EQ(game::KilledUnitKindOf(&first), game::KilledUnitKind::SingleEnemy);
    // Null is accepted and falls into the kind without a price.
    EXPECT_EQ(game::KilledUnitKindOf(nullptr), game::KilledUnitKind::Other);
}

TEST_F(TargetDummyTest, TheRewardListensOnlyWhileEnabled) {
    game::TargetDummy& dummy = Dummy(Level("Level"));
    reward->SetEnabled(false);
    Shoot(dummy, "Head");
    // A death while the counter is off is lost and not paid later: the total after the second kill
    // is 5, not 10.
    EXPECT_EQ(reward->TotalLevelReward(), 0);
    reward->SetEnabled(true);
    // The dummy has to stand up first, since a dead one does not die again.
    dummy.Reset();
    Shoot(dummy, "Head");
    EXPECT_EQ(reward->TotalLevelReward(), 5);
}

TEST_F(TargetDummyTest, TheLevelCompletesExactlyOnceAfterTheLastDeath) {
    game::LevelInfo& level = Level("Level");
    game::TargetDummy& a = Dummy(level);
    game::TargetDummy& b = Dummy(level);
    game::TargetDummy& c = Dummy(level, 2);
    manager->LoadLevel(level);
    EXPECT_EQ(manager->DummyCount(), 3);
    manager->StartGame();
    Shoot(a, "Head");
    // Three body hits use up the default health of 3. The third dummy has a health of 2 and needs
    // two.
    Shoot(b, "Body");
    Shoot(b, "Body");
    Shoot(b, "Body");
    // Two of the three are down, which is not enough.
    EXPECT_EQ(completedCount, 0);
    Shoot(c, "Body");
    EXPECT_EQ(completedCount, 0);
    Shoot(c, "Body");
    EXPECT_EQ(completedCount, 1);
    EXPECT_TRUE(manager->IsCompleted());
    // Nothing more can complete it again.
    Shoot(c, "Head");
    manager->KillAll();
    manager->StartGame();
    EXPECT_EQ(completedCount, 1);
}

TEST_F(TargetDummyTest, KillAllKnocksEveryDummyDownThroughItsDamagePointsAndWins) {
    game::LevelInfo& level = Level("Level");
    // The second dummy has more health than the others, which shows that the kill does not depend
    // on a fixed amount of damage.
    std::vector<game::TargetDummy*> dummies{&Dummy(level), &Dummy(level, 7), &Dummy(level)};
    manager->LoadLevel(level);
    manager->StartGame();
    Shoot(*dummies[0], "Body");
    manager->KillAll();
    for (game::TargetDummy* dummy : dummies) {
        EXPECT_FALSE(dummy->IsAlive());
        EXPECT_FALSE(dummy->GetHealth()->IsAlive());
    }
    EXPECT_EQ(dead.size(), 3u);
    // Each died by a hit on one of its points, reported like a shot.
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(completedCount, 1);
    // Three dummies at 5 each. None is paid as a boss, and the level has none.
    EXPECT_EQ(reward->TotalLevelReward(), 15);
    EXPECT_EQ(manager->Boss(), nullptr);
}

TEST_F(TargetDummyTest, DeathsOutsidePlayWinOnlyWhenPlayStarts) {
    game::LevelInfo& level = Level("Level");
    Dummy(level);
    Dummy(level);
    manager->LoadLevel(level);
    manager->KillAll();  // the developer's kill-all in the menu
    // All are dead, but play has not begun, so the win is held back.
    EXPECT_EQ(completedCount, 0);
    manager->StartGame();
    // StartGame checks for dummies that are already down, so the win comes without another death.
    EXPECT_EQ(completedCount, 1);
    // Stopped play (victory or defeat) completes nothing.
    manager->Reset();
    // No win at this start, because Reset has stood the dummies up again.
    manager->StartGame();
    manager->Stop();
    manager->KillAll();
    // Still the 1 from the first start: the deaths after Stop add nothing.
    EXPECT_EQ(completedCount, 1);
}

TEST_F(TargetDummyTest, ResetStandsTheLevelUpAgainForANewRound) {
    game::LevelInfo& level = Level("Level");
    game::TargetDummy& a = Dummy(level);
    game::TargetDummy& b = Dummy(level);
    manager->LoadLevel(level);
    manager->StartGame();
    manager->KillAll();
    ASSERT_EQ(completedCount, 1);
    manager->Reset();
    EXPECT_TRUE(a.IsAlive() && b.IsAlive());
    // The count of deaths starts over too; otherwise the first death of the new round would
    // already finish it.
    EXPECT_EQ(manager->DeadCount(), 0);
    manager->StartGame();
    Shoot(a, "Head");
    // Still the win of the first round, with one dummy left standing.
    EXPECT_EQ(completedCount, 1);
    Shoot(b, "Head");
    EXPECT_EQ(completedCount, 2);
}

TEST_F(TargetDummyTest, OnlyTheLoadedLevelsDummiesCount) {
    game::LevelInfo& old = Level("OldLevel");
    // This dummy reports on the same enemy channel, so the manager hears its death and has to tell
    // that it belongs to another level.
    game::TargetDummy& leftover = Dummy(old);
    game::LevelInfo& level = Level("Level");
    game::TargetDummy& only = Dummy(level);
    manager->LoadLevel(level);
    EXPECT_EQ(manager->DummyCount(), 1);
    manager->StartGame();
    Shoot(leftover, "Head");
    EXPECT_EQ(completedCount, 0);
    Shoot(only, "Head");
    EXPECT_EQ(completedCount, 1);
}

TEST_F(TargetDummyTest, ALevelWithoutDummiesIsNeverCompletedByItself) {
    game::LevelInfo& level = Level("Empty");
    manager->LoadLevel(level);
    manager->StartGame();
    manager->KillAll();
    // Zero dead out of zero dummies must not pass for all dead, even though StartGame wins at once
    // when every dummy is already down.
    EXPECT_EQ(completedCount, 0);
}

}  // namespace
