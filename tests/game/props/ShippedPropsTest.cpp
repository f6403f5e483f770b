// The props as the levels ship them: where the explosive ones stand against the throwers, and the
// ones that travel actually travel their routes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PropsFixture.h"
#include "game/props/ExplosionBarrel.h"
#include "game/props/InteractiveObject.h"
#include "game/props/PlaneInteractive.h"
#include "game/units/APath.h"

namespace {

using props_test::PropsFixture;

class ShippedPropsTest : public PropsFixture {};

// Reads the level templates as authored, without spawning them, and measures centre to centre. A
// thrower counts when it stands strictly inside the radius of the barrel's own finder.
TEST_F(ShippedPropsTest, EveryLocationHasABarrelAmongAGroupOfThrowers) {
    struct Case {
        const char* level;
    };
    const std::vector<Case> cases = {
        {"levels/Village/Level2"}, {"levels/Winter/Level2"}, {"levels/Tumbleweed/Level2"}};
    for (const Case& c : cases) {
        engine::SceneObject* level = content->Template(c.level);
        ASSERT_NE(level, nullptr) << c.level;
        std::vector<game::ExplosionBarrel*> barrels;
        level->GetComponentsInChildren(barrels, true);
        std::vector<game::SingleEnemy*> throwers;
        level->GetComponentsInChildren(throwers, true);
        // Without this, a level with no barrels would skip the loop below and pass.
        ASSERT_FALSE(barrels.empty()) << c.level;
        for (const game::ExplosionBarrel* barrel : barrels) {
            ASSERT_NE(barrel->finder, nullptr);
            int inReach = 0;
            for (const game::SingleEnemy* thrower : throwers) {
                inReach += glm::distance(thrower->GetTransform().Position(),
                                         barrel->GetTransform().Position()) < barrel->finder->Radius()
                               ? 1
                               : 0;
            }
            // The bound applies to each barrel separately, so one well placed barrel cannot make
            // up for another that stands alone.
            EXPECT_GE(inReach, 2) << c.level << ": " << barrel->Object().Name();
        }
    }
}

// Each prop goes through three stages: it rides for two seconds, takes one hit, then must lose
// height. The first prop stays in the world while the second is tested.
TEST_F(ShippedPropsTest, ThePlaneAndThePowderCartRideTheirRoutesUntilShot) {
    struct Case {
        const char* templateId;
        glm::vec3 start;
    };
    const std::vector<Case> cases = {{"templates/props/Plane", {-28.0f, 24.0f, 80.0f}},
                                     {"templates/props/PowderCart", {-4.0f, 0.0f, 31.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        engine::SceneObject& prop = Spawn(c.templateId, c.start);
        const game::APath* route = prop.GetComponentInChildren<game::APath>();
        ASSERT_NE(route, nullptr);
        Step();
        StepSeconds(2.0);
        const glm::vec3 at = prop.GetTransform().Position();
        // Both checks are needed: a prop parked on its route would pass the second, and one
        // drifting freely would pass the first.
        EXPECT_GT(glm::distance(at, c.start), 1.0f) << "it moves";
        EXPECT_LT(glm::distance(at, route->GetClosestPointOnPath(at)), 0.1f) << "along its route";
        auto* shootable = prop.GetComponent<game::IDamageable>();
        ASSERT_NE(shootable, nullptr);
        // The hit goes through the damage interface, so the same lines serve both props.
        shootable->TakeDamage(game::TakeDamageInfo(nullptr, at, {0.0f, 0.0f, 1.0f}, 1.0f));
        Step();
        // The reference height is taken one step after the hit, so the half second below measures
        // the fall alone and not the ride before it.
        const glm::vec3 shotAt = prop.GetTransform().Position();
        StepSeconds(0.5);
        EXPECT_LT(prop.GetTransform().Position().y, shotAt.y) << "off the route, it comes down";
    }
}

}  // namespace
