// The victims on the shipped content: a small yard with a navmesh and a holder of three victims.
// Activated, they run from random point to random point; kicked one by one, they take the player's
// three health and the level is lost, once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationService.h"
#include "game/common/GameResultEventChannel.h"
#include "game/common/PlayerEventsChannel.h"
#include "game/units/Player.h"
#include "game/units/RagdollController.h"
#include "game/units/Victim.h"
#include "game/units/VictimRandomNavMeshWandering.h"
#include "game/units/VictimsHolder.h"
#include "support/Checked.h"
#include "tests/integration/RealContentFixture.h"

namespace {

using testing_support::Checked;

using game::Victim;
using game::VictimsHolder;

// Checks victims both in a small test yard and in the shipped levels, always by activating their
// holder with a player and stepping the world. The yard fixture gives the player as much health as
// there are victims, so the last kick is the one that loses the level, and it counts the Lost
// events itself. Wandering is observed from outside: a changed target point counts as a new pick,
// and positions are sampled after each step. The parameterised test repeats that sampling per
// level and compares the points with the bounds of the holder's navmesh surface.
class VictimsSceneTest : public testing_support::RealContentFixture {
protected:
    VictimsSceneTest() : RealContentFixture("longshot-victims-scene") {}

    void SetUp() override {
        ASSERT_TRUE(content->Ok()) << (content->Errors().empty() ? "" : content->Errors()[0].ToString());

        results = content->Get<game::GameResultEventChannel>("settings/GameResultEventChannel");
        ASSERT_NE(results, nullptr);
        // Paired with the Unsubscribe in TearDown, which has to name the same object and method.
        results->Lost().Subscribe(this, &VictimsSceneTest::OnLost);
        auto& playerObject = scene().CreateObject("Player");
        player = playerObject.AddComponent<game::Player>();
        player->gameResultEventChannel = results;
        player->eventsChannel = content->Get<game::PlayerEventsChannel>("settings/PlayerEventsChannel");

        engine::SceneObject* yard = content->Template("levels/tests/VictimsYard");
        ASSERT_NE(yard, nullptr);
        world.Instantiate(*yard);
        Step();
        holder = VictimsHolder::Instance(world);
        ASSERT_NE(holder, nullptr);
        // The tests below use arrays and loops of exactly three.
        ASSERT_EQ(holder->VictimCount(), 3);
        ASSERT_TRUE(world.Get<engine::NavigationService>().HasNavMesh());
        // What the gameplay controller does when play starts.
        player->SetHealth(holder->VictimCount());
        holder->Activate(player);
    }
    void TearDown() override {
        // TearDown also runs after SetUp has failed, possibly before the channel was found.
        if (results != nullptr) {
            results->Lost().Unsubscribe(this, &VictimsSceneTest::OnLost);
        }
    }
    void OnLost() { ++lostCount; }

    // The index must be within 0 to 2. Checked stops the program if the victim behind the handle
    // is gone.
    Victim& VictimAt(int index) { return Checked(holder->Victims()[static_cast<std::size_t>(index)].Get()); }
    float Health() const { return Checked(player->GetHealth()).Value(); }

    game::GameResultEventChannel* results = nullptr;
    game::Player* player = nullptr;
    VictimsHolder* holder = nullptr;
    int lostCount = 0;
};

TEST_F(VictimsSceneTest, TheVictimsRunToRandomPointsAndKeepPickingNewOnes) {
    std::array<glm::vec3, 3> start{};
    std::array<glm::vec3, 3> lastPick{};
    std::array<int, 3> picks{};
    for (int i = 0; i < 3; ++i) {
        start[i] = VictimAt(i).GetTransform().Position();
        // Seeded with the current target, so a point chosen during activation is not counted as a
        // new pick.
        lastPick[i] = Checked(VictimAt(i).Wandering()).Position();
    }
    float farthest[3] = {0, 0, 0};
    // 1500 steps, which is 25 seconds at sixty steps a second.
    for (int frame = 0; frame < 60 * 25; ++frame) {
        Step();
        for (int i = 0; i < 3; ++i) {
            const glm::vec3 pick = Checked(VictimAt(i).Wandering()).Position();
            if (pick != lastPick[i]) {
                ++picks[i];
                lastPick[i] = pick;
            }
            // The maximum is kept rather than the last distance, as a victim may well run back to
            // where it started.
            farthest[i] =
                std::max(farthest[i], glm::distance(VictimAt(i).GetTransform().Position(), start[i]));
        }
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Victim& victim = VictimAt(i);
        EXPECT_GE(picks[i], 2) << "a new point after each arrival";
        EXPECT_GT(farthest[i], 2.0f) << "it ran";
        EXPECT_TRUE(victim.IsAlive());
        EXPECT_TRUE(victim.helpPlate->ActiveSelf()) << "the help sign is up";
        EXPECT_FALSE(Checked(victim.Object().GetComponent<engine::NavMeshAgent>()).IsStopped());
        EXPECT_TRUE(Checked(Checked(victim.SelectedAppearance()).GetComponent<engine::Animator>())
                        .GetCurrentAnimatorStateInfo(0)
                        .IsName("Running"));
    }
    // Wandering alone costs the player nothing.
    EXPECT_EQ(Health(), 3.0f);
}

TEST_F(VictimsSceneTest, KickingAllThreeTakesThePlayersHealthAndLosesTheLevelOnce) {
    StepSeconds(2.0);
    for (int kicked = 0; kicked < 3; ++kicked) {
        // The search point is the same in each pass, so the loop relies on FindClosest passing
        // over victims already kicked.
        Victim* target = holder->FindClosest({0, 0, -20});
        ASSERT_NE(target, nullptr);
        const glm::vec3 from{0, 0, -20};
        // The vector points from the kicker to the victim, the way the body should fly. It is not
        // normalised.
        target->TakeDamage(target->GetTransform().Position() - from);
        // Gives 2, 1 and 0 for the three passes, read before any further step, so the loss of
        // health must be immediate.
        EXPECT_EQ(Health(), 2.0f - kicked);
        StepSeconds(0.5);
    }
    EXPECT_EQ(holder->FindClosest({0, 0, 0}), nullptr);
    EXPECT_EQ(lostCount, 1);
    // Reached by index, since FindClosest has no living victim left to return.
    VictimAt(0).TakeDamage({1, 0, 0});
    StepSeconds(1.0);
    EXPECT_EQ(lostCount, 1) << "a kick on a dead victim changes nothing";
    // Still 0 and not -1 after the fourth kick.
    EXPECT_EQ(Health(), 0.0f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Victim& victim = VictimAt(i);
        EXPECT_TRUE(Checked(victim.Ragdoll()).IsActive());
        EXPECT_FALSE(victim.helpPlate->ActiveSelf());
        // Thrown away from the kick and fallen onto the yard's ground, not through it.
        const glm::vec3 chest = Checked(Checked(victim.Ragdoll()).Chest()).GetTransform().Position();
        EXPECT_GT(chest.y, -0.2f);
        EXPECT_LT(chest.y, 1.0f);
    }
}

// Every shipped level: its victims run only inside the box their holder declares, as the navmesh reads
// that box (in the holder's space). A pick snapped to the navmesh or a path around a corner may cross
// the box's edge by a step, no more.
class ShippedLevelVictimsTest : public testing_support::RealContentFixture,
                                public testing::WithParamInterface<const char*> {
protected:
    ShippedLevelVictimsTest() : RealContentFixture("longshot-level-victims") {}
};

// Runs once per level named below. Picks and positions are both tested, since a valid target does
// not prove that the path to it stays inside.
TEST_P(ShippedLevelVictimsTest, TheVictimsStayInsideTheBoxTheirHolderDeclares) {
    ASSERT_TRUE(content->Ok()) << (content->Errors().empty() ? "" : content->Errors()[0].ToString());
    engine::SceneObject* level = content->Template(GetParam());
    ASSERT_NE(level, nullptr);
    world.Instantiate(*level);
    auto& playerObject = scene().CreateObject("Player");
    auto* player = playerObject.AddComponent<game::Player>();
    Step();
    VictimsHolder* holder = VictimsHolder::Instance(world);
    ASSERT_NE(holder, nullptr);
    // Without victims the loops below would check nothing and the containment checks would pass.
    ASSERT_GT(holder->VictimCount(), 0);
    ASSERT_NE(holder->_navMesh.Get(), nullptr);
    const engine::NavBounds box = holder->_navMesh->WorldBounds();
    player->SetHealth(holder->VictimCount());
    holder->Activate(player);

    constexpr float Slack = 0.75f;
    // Height is ignored, and the slack widens the box on all four sides: x from -10 to 10 accepts
    // points between -10.75 and 10.75.
    auto inside = [&](const glm::vec3& point) {
        return point.x > box.min.x - Slack && point.x < box.max.x + Slack && point.z > box.min.z - Slack &&
               point.z < box.max.z + Slack;
    };
    int picks = 0;
    std::vector<glm::vec3> lastPick;
    for (const auto& victim : holder->Victims()) {
        // Each victim must wander on the holder's own surface, or the box taken from that surface
        // would say nothing about it.
        EXPECT_EQ(Checked(victim->Wandering()).surface.Get(), holder->_navMesh.Get());
        lastPick.push_back(victim->Wandering()->Position());
    }
    // 1200 steps, or 20 seconds at sixty a second.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Step();
        for (std::size_t i = 0; i < holder->Victims().size(); ++i) {
            const Victim& victim = Checked(holder->Victims()[i].Get());
            const glm::vec3 pick = Checked(victim.Wandering()).Position();
            if (pick != lastPick[i]) {
                ++picks;
                lastPick[i] = pick;
                EXPECT_TRUE(inside(pick)) << "victim " << i << " picked " << pick.x << ", " << pick.z;
            }
            const glm::vec3 at = victim.GetTransform().Position();
            // Fatal, unlike the check on the pick: a victim that has left the box would otherwise
            // report the same failure again on the frames that follow.
            ASSERT_TRUE(inside(at)) << "victim " << i << " ran to " << at.x << ", " << at.z << " at frame "
                                    << frame << "; box x " << box.min.x << ".." << box.max.x << ", z "
                                    << box.min.z << ".." << box.max.z;
        }
    }
    // The sum over all victims, not a minimum for each: with three victims, three picks by a
    // single one are enough.
    EXPECT_GE(picks, holder->VictimCount()) << "the victims ran from point to point";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ShippedLevelVictimsTest,
    testing::Values("levels/Village/Level1", "levels/Village/Level2", "levels/Village/Level3",
                    "levels/Village/Level4", "levels/Village/Level5", "levels/Tumbleweed/Level1",
                    "levels/Tumbleweed/Level2", "levels/Tumbleweed/Level3", "levels/Tumbleweed/Level4",
                    "levels/Tumbleweed/Level5", "levels/Winter/Level1", "levels/Winter/Level2",
                    "levels/Winter/Level3", "levels/Winter/Level4", "levels/Winter/Level5"),
    [](const testing::TestParamInfo<const char*>& param) {
        // Test names may hold no slashes and must be unique in the suite. The first folder is cut
        // off and the other slash removed, so "levels/Village/Level1" becomes "VillageLevel1". The
        // middle part has to stay, because Level1 exists in three folders.
        std::string name = param.param;
        name = name.substr(name.find('/') + 1);
        name.erase(std::remove(name.begin(), name.end(), '/'), name.end());
        return name;
    });

}  // namespace
