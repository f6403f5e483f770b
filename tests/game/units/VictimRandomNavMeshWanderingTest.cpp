#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "support/Checked.h"
#include "tests/game/units/VictimFixture.h"

namespace {

using testing_support::Checked;

using victim_test::VictimFixture;

class VictimRandomNavMeshWanderingTest : public VictimFixture {
protected:
    // A box of its own (baking nothing) for the victim to pick its points in.
    engine::NavMeshSurface& Box(const glm::vec3& position, const glm::vec3& centre, const glm::vec3& size) {
        auto& object = scene().CreateObject("Box");
        object.SetActive(false);
        object.GetTransform().SetPosition(position);
        auto* box = object.AddComponent<engine::NavMeshSurface>();
        box->buildOnEnable = false;
        box->center = centre;
        box->size = size;
        object.SetActive(true);
        return *box;
    }
};

// The box's centre and size are in its object's space, as the navmesh reads them: a tiny box picks its
// own centre, carried by the object's position, turn and scale.
TEST_F(VictimRandomNavMeshWanderingTest, PicksInTheBoxInItsObjectsSpace) {
    struct Case {
        const char* name;
        glm::vec3 position;
        float yaw;
        glm::vec3 scale;
        glm::vec3 centre;
        glm::vec2 expected;  // x, z
    };
    const Case cases[] = {
        {"centred on the object", {8, 0, 0}, 0, {1, 1, 1}, {0, 0, 0}, {8, 0}},
        {"centre off the object", {8, 0, 0}, 0, {1, 1, 1}, {0, 0, 6}, {8, 6}},
        {"turned a quarter", {8, 0, 0}, 90, {1, 1, 1}, {0, 0, 6}, {14, 0}},
        {"scaled", {-4, 0, 2}, 0, {2, 1, 2}, {3, 0, 4}, {2, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::Victim& victim = SingleVictim();
        engine::NavMeshSurface& box = Box(c.position, c.centre, {0.01f, 1, 0.01f});
        box.GetTransform().SetRotation(glm::angleAxis(glm::radians(c.yaw), glm::vec3(0, 1, 0)));
        box.GetTransform().SetLocalScale(c.scale);
        victim.Wandering()->surface = &box;
        Step();
        victim.Activate(player);
        const glm::vec3 picked = victim.Wandering()->Position();
        // On the navmesh (its height is approximate), over the box.
        EXPECT_NEAR(picked.x, c.expected.x, 0.05f);
        EXPECT_NEAR(picked.z, c.expected.y, 0.05f);
        EXPECT_FALSE(Agent(victim).IsStopped());
    }
}

TEST_F(VictimRandomNavMeshWanderingTest, ArrivingPicksTheNextPoint) {
    game::Victim& victim = SingleVictim();
    Checked(victim.Wandering()).surface = &Box({0, 0, 0}, {0, 0, 0}, {16, 1, 16});
    Step();
    victim.Activate(player);
    int picks = 0;
    glm::vec3 last = Checked(victim.Wandering()).Position();
    for (int frame = 0; frame < 60 * 30 && picks < 3; ++frame) {
        Step();
        if (Checked(victim.Wandering()).Position() != last) {
            ++picks;
            last = Checked(victim.Wandering()).Position();
            EXPECT_FALSE(Agent(victim).IsStopped());
        }
    }
    EXPECT_EQ(picks, 3);
}

// Far off the navmesh (more than the 20-unit sample away) the victim stands still and picks again only
// after a delay, not every frame: the box made good again at once is taken up at the retry.
TEST_F(VictimRandomNavMeshWanderingTest, WithNoNavmeshPointNearThePickItStaysAndTriesAgainLater) {
    game::Victim& victim = SingleVictim({2, 0, 2});
    engine::NavMeshSurface& box = Box({200, 0, 0}, {0, 0, 0}, {4, 1, 4});
    Checked(victim.Wandering()).surface = &box;
    Step();
    const glm::vec3 start = victim.GetTransform().Position();
    victim.Activate(player);
    EXPECT_TRUE(Agent(victim).IsStopped());
    EXPECT_TRUE(victim.Wandering()->IsWaitingForRetry());

    box.GetTransform().SetPosition({0, 0, 0});
    StepSeconds(0.4);
    EXPECT_TRUE(Agent(victim).IsStopped()) << "no new pick before the retry delay";
    EXPECT_NEAR(glm::distance(victim.GetTransform().Position(), start), 0.0f, 1e-3f);

    StepSeconds(0.2);
    EXPECT_FALSE(victim.Wandering()->IsWaitingForRetry());
    EXPECT_FALSE(Agent(victim).IsStopped());
    EXPECT_LT(glm::length(Checked(victim.Wandering()).Position()), 3.0f)
        << "a point of the box, now at the origin";
}

TEST_F(VictimRandomNavMeshWanderingTest, AVictimKickedWhileWaitingPicksNoMore) {
    game::Victim& victim = SingleVictim();
    engine::NavMeshSurface& box = Box({200, 0, 0}, {0, 0, 0}, {4, 1, 4});
    Checked(victim.Wandering()).surface = &box;
    Step();
    victim.Activate(player);
    victim.TakeDamage({1, 0, 0});
    box.GetTransform().SetPosition({0, 0, 0});
    StepSeconds(1.0);
    EXPECT_FALSE(victim.Wandering()->IsWaitingForRetry());
    EXPECT_FALSE(Agent(victim).Enabled());
    EXPECT_EQ(Checked(victim.Wandering()).Position(), glm::vec3(0.0f)) << "no pick was made";
}

}  // namespace
