// The shipped boss on a small test level with a navmesh whose every square metre is the boss area:
// sent on, it hunts the victims nearest first, kicks each into a ragdoll at the player's cost and wins
// when none is left; from the second level on it carries a weak spot that moves when it is hit; a
// finish zone on its way sends it on to the player.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/GameTypes.h"
#include "game/common/Health.h"
#include "game/units/BossController.h"
#include "game/units/BossLevelData.h"
#include "game/units/BossesSpawner.h"
#include "game/units/Finish.h"
#include "game/units/NavMeshMovement.h"
#include "game/units/Player.h"
#include "game/units/RagdollController.h"
#include "game/units/Victim.h"
#include "game/units/VictimRandomNavMeshWandering.h"
#include "game/units/VictimsHolder.h"
#include "support/Checked.h"
#include "support/WorldFixture.h"

namespace {

using testing_support::Checked;

// The helpers build on each other: BuildLevel makes the level and the player, AddVictims needs
// both, and SpawnBoss needs the player as its target. Each is called inside
// ASSERT_NO_FATAL_FAILURE, because a failed ASSERT in a helper returns from that helper alone and
// the test would go on with null pointers.
class BossSceneTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        // Both sets of types are registered before loading, so the content can name engine and
        // game components.
        engine::RegisterEngineTypes(types);
        game::RegisterGameTypes(types);
        content = &world.Emplace<engine::ContentDatabase>(world, types);
        ASSERT_TRUE(content->Load(LONGSHOT_CONTENT_DIR));
        content->CheckAll();
        // The streamed message is evaluated only when the assertion fails, so Errors()[0] is not
        // read while the list is empty.
        ASSERT_TRUE(content->Ok()) << content->Errors()[0].ToString();
    }

    // A 40 x 40 ground, all of it boss area; the player watches from beyond its edge.
    void BuildLevel() {
        level = &scene().CreateObject("BossSceneLevel");
        engine::SceneObject& ground = scene().CreateObject("Ground", &level->GetTransform());
        // A box 1 thick centred at -0.5 puts the walking surface at y = 0.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>()->size = {40, 1, 40};
        engine::SceneObject& arena = scene().CreateObject("BossArea", &level->GetTransform());
        auto* area = arena.AddComponent<engine::NavAreaVolume>();
        area->size = {40, 6, 40};
        area->area = "Boss";
        auto* surface = level->AddComponent<engine::NavMeshSurface>();
        // The surface reaches 2 beyond the ground on each side, so the ground's edges fall inside
        // the built volume.
        surface->size = {44, 10, 44};
        surface->levelKey = "tests/BossScene";
        // The navmesh has to exist as soon as the surface is added, without a step. Checking it
        // here keeps a failed build from showing up later as a boss that does not walk.
        ASSERT_TRUE(world.Get<engine::NavigationService>().HasNavMesh());

        engine::SceneObject& playerObject = scene().CreateObject("Player");
        // The ground ends at z = -20, so the player stands 10 beyond its edge.
        playerObject.GetTransform().SetPosition({0, 2, -30});
        playerObject.AddComponent<game::Health>();
        player = playerObject.AddComponent<game::Player>();
    }

    // Victims from the shipped template, held where they are placed so the order of the hunt is known.
    void AddVictims(const std::vector<glm::vec3>& places) {
        engine::SceneObject* victimTemplate = content->Template("templates/characters/Victim");
        ASSERT_NE(victimTemplate, nullptr);
        engine::SceneObject& holderObject = scene().CreateObject("Victims", &level->GetTransform());
        for (const glm::vec3& place : places) {
            engine::SceneObject& copy = world.Instantiate(*victimTemplate, place, glm::quat(1, 0, 0, 0),
                                                          &holderObject.GetTransform());
            victims.push_back(copy.GetComponent<game::Victim>());
        }
        // The holder counts its victims once, when it is created, so it is added after the copies
        // are in place.
        holder = holderObject.AddComponent<game::VictimsHolder>();
        Step();
        // One health for each victim means the last kick brings the player to exactly 0.
        player->SetHealth(holder->VictimCount());
        holder->Activate(player);
        for (game::Victim* victim : victims) {
            // Activate has just sent the victims running. The arrival callback is removed before
            // the stop, so nothing picks a new point for a victim that has been halted.
            Checked(Checked(victim->Wandering()).Movement()).SetArrivedCallback(nullptr);
            Checked(Checked(victim->Wandering()).Movement()).StopMove();
        }
    }

    // Spawns one boss through the real spawner, with 10 health and an optional path to the player.
    // The level number decides whether the boss carries a weak spot: level 1 has none, level 2 has
    // one.
    void SpawnBoss(int levelNumber, game::APath* pathToPlayer = nullptr) {
        engine::SceneObject& spawnerObject = scene().CreateObject("Bosses", &level->GetTransform());
        auto* spawner = spawnerObject.AddComponent<game::BossesSpawner>();
        spawner->container = &spawnerObject.GetTransform();
        spawner->target = &player->GetTransform();
        game::BossLevelData data;
        data.health = 10;
        data.bossTemplate = content->Template("templates/characters/Boss");
        data.PathToPlayer = pathToPlayer;
        spawner->Load(std::span<const game::BossLevelData>(&data, 1), levelNumber);
        // One data entry has to give one boss, and the next line relies on it by reading index 0.
        ASSERT_EQ(spawner->bossEnemies.size(), 1u);
        boss = spawner->bossEnemies[0].Get();
        Step();
    }

    const std::string& StateName() { return Checked(boss->GetStateMachine()).StateName(); }
    // Collects the text of the captured log records at warning level or above. Returning the texts
    // and not a count lets a failed comparison print what was logged.
    std::vector<std::string> Complaints() {
        std::vector<std::string> found;
        for (const auto& record : world.GetLog().Captured()) {
            if (record.level >= engine::LogLevel::Warning) {
                found.push_back(record.text);
            }
        }
        return found;
    }

    engine::TypeRegistry types;
    engine::ContentDatabase* content = nullptr;
    engine::SceneObject* level = nullptr;
    game::Player* player = nullptr;
    game::VictimsHolder* holder = nullptr;
    std::vector<game::Victim*> victims;
    game::BossController* boss = nullptr;
};

TEST_F(BossSceneTest, TheBossKicksTheNearestVictimFirstAndWinsWhenNoneIsLeft) {
    ASSERT_NO_FATAL_FAILURE(BuildLevel());
    // From the origin the first victim is about 13.4 away and the second 7. The nearer one is
    // listed last, so a boss that simply followed the list order would fail.
    ASSERT_NO_FATAL_FAILURE(AddVictims({{-12, 0, 6}, {7, 0, 0}}));
    ASSERT_NO_FATAL_FAILURE(SpawnBoss(1));
    ASSERT_EQ(Checked(player->GetHealth()).Value(), 2.0f);
    EXPECT_EQ(boss->CurrentExtraDamagePoint(), nullptr);
    EXPECT_EQ(StateName(), "Idle");

    boss->MoveToPlayer();
    Step(2);
    EXPECT_EQ(StateName(), "HuntVictims");
    ASSERT_TRUE(StepUntil([&] { return !victims[1]->IsAlive(); }, 15.0))
        << "the nearer victim is never kicked";
    // Checked right after the first kick, this shows that one kick does not reach both victims.
    EXPECT_TRUE(victims[0]->IsAlive());
    EXPECT_FLOAT_EQ(Checked(player->GetHealth()).Value(), 1.0f);
    EXPECT_TRUE(Checked(victims[1]->Ragdoll()).IsActive());
    // The boss walked there over the navmesh.
    EXPECT_LT(glm::distance(boss->GetTransform().Position(), glm::vec3(7, 0, 0)), 4.0f);

    ASSERT_TRUE(StepUntil([&] { return !victims[0]->IsAlive(); }, 20.0))
        << "the second victim is never kicked";
    EXPECT_FLOAT_EQ(Checked(player->GetHealth()).Value(), 0.0f);
    EXPECT_TRUE(Checked(victims[0]->Ragdoll()).IsActive());
    ASSERT_TRUE(StepUntil([&] { return StateName() == "Victory"; }, 2.0));
    EXPECT_TRUE(boss->IsAlive());
    // The whole hunt, from loading to victory, must pass without a single warning.
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(BossSceneTest, FromTheSecondLevelTheWeakSpotMovesWhenHit) {
    ASSERT_NO_FATAL_FAILURE(BuildLevel());
    ASSERT_NO_FATAL_FAILURE(AddVictims({{15, 0, 15}}));
    ASSERT_NO_FATAL_FAILURE(SpawnBoss(2));
    game::DamagePoint* spot = boss->CurrentExtraDamagePoint();
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->damageMultiplier, 2);
    // With a dozen points to pick from, four picks in a row that stay put have a chance of 1 in 12
    // to the fourth power, or 1 in 20,736.
    bool moved = false;
    // Each pick is uniform over a dozen and more points: four hits that all stay put are a near miracle.
    for (int hit = 0; hit < 4 && !moved; ++hit) {
        // The Ref turns false once its object is destroyed, so it can be tested after the hit
        // where a plain pointer could not.
        engine::Ref<engine::SceneObject> marker = boss->CurrentExtraDamagePointVisual();
        game::DamagePoint* before = &Checked(boss->CurrentExtraDamagePoint());
        before->TakeDamage(game::TakeDamageInfo(nullptr, before->GetTransform().Position(), {0, 0, 1}, 1.0f));
        EXPECT_FALSE(marker);
        ASSERT_NE(boss->CurrentExtraDamagePoint(), nullptr);
        moved = boss->CurrentExtraDamagePoint() != before;
        if (moved) {
            // This is checked only after a move, since a point that was picked again keeps its
            // double damage.
            EXPECT_EQ(before->damageMultiplier, 1);
        }
        Step();
    }
    EXPECT_TRUE(moved);
    // The boss has 10 health, and the loop's four hits at most must not use it up.
    EXPECT_TRUE(boss->IsAlive());
}

TEST_F(BossSceneTest, AFinishZoneOnTheWaySendsTheHuntingBossToThePlayer) {
    ASSERT_NO_FATAL_FAILURE(BuildLevel());
    ASSERT_NO_FATAL_FAILURE(AddVictims({{12, 0, 0}}));
    ASSERT_NO_FATAL_FAILURE(SpawnBoss(1));
    engine::SceneObject& zone = scene().CreateObject("Finish", &level->GetTransform());
    zone.SetLayer(world.Get<engine::Physics>().NameToLayer("InteractiveIgnoreEnemy"));
    // The zone spans x from 4.5 to 5.5 and z from -4 to 4, which puts it across the straight way
    // from the origin to the victim at x = 12.
    zone.GetTransform().SetPosition({5, 1, 0});
    auto* box = zone.AddComponent<engine::BoxCollider>();
    box->size = {1, 2, 8};
    box->isTrigger = true;
    zone.AddComponent<game::Finish>();

    boss->MoveToPlayer();
    ASSERT_TRUE(StepUntil([&] { return StateName() == "Come"; }, 10.0)) << "still " << StateName();
    EXPECT_TRUE(victims[0]->IsAlive());
    EXPECT_TRUE(Checked(boss->GetMoveToTargetPosition()).IsActive());
    // It was stopped by the zone, not before it.
    EXPECT_GT(boss->GetTransform().Position().x, 3.5f);
    EXPECT_LT(boss->GetTransform().Position().x, 6.0f);
}

}  // namespace
