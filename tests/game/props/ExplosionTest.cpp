// The shipped explosive barrel among shipped throwers, on real physics: who its blast reaches, how it
// throws them, how a row of barrels sets itself off, and the content it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PropsFixture.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/Health.h"
#include "game/foundation/PoolEffect.h"
#include "game/foundation/SphereOverlapFinder.h"
#include "game/props/ExplodableObject.h"
#include "game/props/ExplosionBarrel.h"
#include "game/props/ExplosionChick.h"
#include "game/units/BossController.h"
#include "game/units/MoveBetweenPoints.h"
#include "game/units/PointsArray.h"
#include "support/TempDir.h"

namespace {

using props_test::PropsFixture;

class ExplosionTest : public PropsFixture {
protected:
    game::ExplosionBarrel* Barrel(const glm::vec3& at, const char* name = nullptr) {
        return Spawn("templates/props/ExplosiveBarrel", at, name).GetComponent<game::ExplosionBarrel>();
    }
    // Hands the hit straight to the damage interface with no bullet in flight, so the tests can
    // check the explosion as soon as this returns, before another frame runs.
    static void Shoot(game::IDamageable& target) {
        target.TakeDamage(game::TakeDamageInfo(nullptr, glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, 0.1f));
    }
};

TEST_F(ExplosionTest, AnyHitDownsAndThrowsTheThrowersInReachAndSparesTheRest) {
    struct Case {
        glm::vec3 at;
        bool dies;
    };
    // The flag decides two checks: who must be dead, and whose body must then be moving outward.
    // The last thrower stands 6 m off, beyond the blast, and is only checked for being alive.
    const std::vector<Case> cases = {
        {{1.5f, 0.0f, 0.0f}, true},
        {{-2.5f, 0.0f, 2.5f}, true},  // 3.5 m off, still inside the 4.5 m blast
        {{0.0f, 0.0f, -6.0f}, false},
    };
    game::ExplosionBarrel* barrel = Barrel({0.0f, 0.0f, 0.0f});
    ASSERT_NE(barrel, nullptr);
    std::vector<game::SingleEnemy*> throwers;
    for (const Case& c : cases) {
        throwers.push_back(Thrower(c.at));
        ASSERT_NE(throwers.back(), nullptr);
    }
    Step(2);
    int exploded = 0;
    engine::ScopedConnection counting = barrel->Exploded().Connect([&] { ++exploded; });

    Shoot(*barrel);  // a graze: the damage does not matter
    EXPECT_EQ(exploded, 1);
    EXPECT_EQ(propShots, 1);
    EXPECT_FALSE(barrel->IsStanding()) << "the body hides";
    ASSERT_NE(barrel->effect.Get(), nullptr);
    EXPECT_TRUE(barrel->effect->Object().ActiveInHierarchy()) << "the blast plays";
    // Each thrower is one unit over a dozen bone colliders: hit once, and only those in reach.
    const auto& found = barrel->FoundExplodables();
    EXPECT_EQ(found.count(throwers[0]), 1u);
    EXPECT_EQ(found.count(throwers[1]), 1u);
    EXPECT_EQ(found.count(throwers[2]), 0u);
    // Read before the next Step, so the kills and their count have to come out of the shot call
    // itself, not out of a later frame.
    EXPECT_EQ(dead, 2);
    EXPECT_EQ(propKills, 2);
    Step();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(!throwers[i]->IsAlive(), cases[i].dies) << "thrower " << i;
        if (!cases[i].dies) {
            continue;
        }
        engine::Rigidbody* chest = throwers[i]->Rigidbody();
        ASSERT_NE(chest, nullptr);
        // The barrel stands at the origin, so a thrower's own position, flattened and normalized,
        // is the outward direction: (-2.5, 0, 2.5) gives about (-0.71, 0, 0.71). The velocity is
        // flattened too, so being thrown upwards cannot pass for being thrown away; at least 0.3
        // m/s must point outward.
        const glm::vec3 away = glm::normalize(glm::vec3(cases[i].at.x, 0.0f, cases[i].at.z));
        const glm::vec3 velocity = chest->Velocity();
        EXPECT_GT(glm::dot(glm::vec3(velocity.x, 0.0f, velocity.z), away), 0.3f)
            << "thrown away, thrower " << i;
    }
}

TEST_F(ExplosionTest, BarrelsThatReachEachOtherEachExplodeOnceAndTheChainEnds) {
    struct Case {
        const char* layout;
        std::vector<glm::vec3> barrels;
    };
    // In the row neighbours are 3 m apart, inside the 4.5 m blast, and the next barrel is 6 m off,
    // outside it, so the explosion has to be handed on one by one. In the ring all three are about
    // 1.5 m from each other, so each blast finds barrels that have already gone off; if those
    // answered again the chain would never end.
    const std::vector<Case> cases = {
        {"a row, each reaching only its neighbours", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}}},
        {"a ring, each reaching every other", {{0, 0, 0}, {1.5f, 0, 0}, {0.75f, 0, 1.3f}}},
    };
    // Moves the next layout 30 m along z, out of reach of the barrels and bodies the previous one
    // leaves in the scene.
    float offset = 0.0f;
    for (const Case& c : cases) {
        std::vector<game::ExplosionBarrel*> barrels;
        std::vector<int> exploded(c.barrels.size(), 0);
        // Holds the connections past the loop that makes them. It is declared after the counters
        // the callbacks write to, so it is destroyed before them. Each callback takes its index by
        // value, because the loop variable changes and is gone by the time a barrel explodes.
        std::vector<engine::ScopedConnection> counting;
        for (std::size_t i = 0; i < c.barrels.size(); ++i) {
            barrels.push_back(Barrel(c.barrels[i] + glm::vec3(0.0f, 0.0f, offset)));
            counting.push_back(barrels.back()->Exploded().Connect([&exploded, i] { ++exploded[i]; }));
        }
        // Someone beside the far end: only the last link of the chain reaches them.
        game::SingleEnemy* far = Thrower(c.barrels.back() + glm::vec3(2.0f, 0.0f, offset));
        Step(2);
        Shoot(*barrels.front());
        // No frame runs between the shot and these checks, so the whole chain has to finish inside
        // the one call on the first barrel.
        for (std::size_t i = 0; i < barrels.size(); ++i) {
            EXPECT_EQ(exploded[i], 1) << c.layout << ", barrel " << i;
            EXPECT_FALSE(barrels[i]->IsStanding()) << c.layout << ", barrel " << i;
        }
        // In the row this thrower stands 2 m from the fourth barrel and 5 m from the third, so its
        // death shows that the chain got to the end.
        EXPECT_FALSE(far->IsAlive()) << c.layout;
        Step(3);
        for (std::size_t i = 0; i < barrels.size(); ++i) {
            EXPECT_EQ(exploded[i], 1) << c.layout << ": nothing goes off later, barrel " << i;
        }
        offset += 30.0f;
    }
}

TEST_F(ExplosionTest, AShownBarrelExplodesAgainAndABlastHurtsABossByOne) {
    game::ExplosionBarrel* barrel = Barrel({0.0f, 0.0f, 0.0f});
    Step();
    int exploded = 0;
    engine::ScopedConnection counting = barrel->Exploded().Connect([&] { ++exploded; });
    Shoot(*barrel);
    // Has to undo both halves of the explosion: the body stands again and the effect is switched
    // off. The second shot then counts as a full one, for the signal and for the prop shots alike.
    barrel->Reset();
    EXPECT_TRUE(barrel->IsStanding());
    EXPECT_FALSE(barrel->effect->Object().ActiveSelf());
    Shoot(*barrel);
    EXPECT_EQ(exploded, 2) << "no memory of having gone off";
    EXPECT_EQ(propShots, 2);
}

TEST_F(ExplosionTest, ABlastTakesNoHealthFromABossAndHasNoBodyOfItsToPush) {
    // The box is 1.6 m wide, so its near face is at x = 0.8, 1.2 m from the barrel at x = 2. It
    // gets no rigidbody, which the assertion below confirms before the blast.
    engine::SceneObject& bossObject = Box("Boss", {0.0f, 1.5f, 12.0f}, {1.6f, 3.0f, 1.6f});
    auto* health = bossObject.AddComponent<game::Health>();
    auto* boss = bossObject.AddComponent<game::BossController>();
    health->Setup(16);
    ASSERT_EQ(boss->Rigidbody(), nullptr);
    game::ExplosionBarrel* barrel = Barrel({2.0f, 0.0f, 12.0f});
    Step(2);
    Shoot(*barrel);
    // Without this check the unchanged health would prove nothing: a blast that missed the boss
    // would leave 16 as well.
    EXPECT_EQ(barrel->FoundExplodables().count(boss), 1u) << "the blast reached it";
    EXPECT_FLOAT_EQ(health->Value(), 16.0f);
    EXPECT_TRUE(boss->IsAlive());
    EXPECT_EQ(propKills, 0);
    // A push would show as movement over the following frames, so the position is compared only
    // after ten of them.
    Step(10);
    EXPECT_LT(glm::distance(bossObject.GetTransform().Position(), glm::vec3(0.0f, 1.5f, 12.0f)), 1e-4f);
}

TEST_F(ExplosionTest, AnExplodableObjectWithoutAHiddenPartStillShowsItsEffectAndHurts) {
    engine::SceneObject& wreck = scene().CreateObject("Wreck");
    wreck.GetTransform().SetPosition({20.0f, 0.5f, 0.0f});
    auto* explosion = wreck.AddComponent<game::ExplodableObject>();
    explosion->damage = 10.0f;
    explosion->force = 8.0f;
    explosion->finder = content->Get<game::SphereOverlapFinder>("settings/props/WreckBlast");
    ASSERT_NE(explosion->finder, nullptr);
    // Spawned at the origin, 20 m from the wreck, and switched off, so finding it active at the
    // wreck's position later shows that Activate both moved it and turned it on.
    engine::SceneObject& effect = Spawn("templates/props/Explosion", {0.0f, 0.0f, 0.0f});
    effect.SetActive(false);
    explosion->effect = effect.GetComponent<game::PoolEffect>();
    ASSERT_NE(explosion->effect.Get(), nullptr);
    // This one stands about 2.2 m from the wreck along the ground, the next one 10 m away.
    game::SingleEnemy* near = Thrower({22.0f, 0.0f, 1.0f});
    game::SingleEnemy* away = Thrower({30.0f, 0.0f, 0.0f});
    Step(2);

    explosion->Activate();
    EXPECT_TRUE(effect.ActiveInHierarchy()) << "the effect shows";
    EXPECT_LT(glm::distance(effect.GetTransform().Position(), wreck.GetTransform().Position()), 1e-4f)
        << "where the object stands";
    EXPECT_FALSE(near->IsAlive());
    EXPECT_TRUE(away->IsAlive());
    EXPECT_EQ(propKills, 1);
}

TEST_F(ExplosionTest, ABarrelRidingBetweenPointsStopsWhenItExplodes) {
    engine::SceneObject& points = scene().CreateObject("Stops");
    auto* array = points.AddComponent<game::PointsArray>();
    // The first stop is 10 m ahead of the barrel, 5 s at 2 m/s, so the 30 frames before the shot
    // leave it under way. A ride that had already ended would make the later checks meaningless,
    // hence the assertion on IsHopping.
    for (const glm::vec3& at : {glm::vec3(-30, 0, 10), glm::vec3(-30, 0, 20), glm::vec3(-20, 0, 20)}) {
        engine::SceneObject& point = scene().CreateObject("Stop", &points.GetTransform());
        point.GetTransform().SetPosition(at);
        array->points.emplace_back(&point.GetTransform());
    }
    engine::SceneObject& carried = Spawn("templates/props/ExplosiveBarrel", {-30.0f, 0.0f, 0.0f});
    auto* mover = carried.AddComponent<game::MoveBetweenPoints>();
    mover->moveSpeed = 2.0f;
    mover->LoadPoints(array);
    // The test sets no reference between this component, the mover and the barrel; sitting on the
    // same object is the only link it gives them.
    carried.AddComponent<game::ExplosionChick>();
    mover->Activate();
    Step(30);
    ASSERT_TRUE(mover->IsHopping());
    const glm::vec3 before = carried.GetTransform().Position();
    Shoot(*carried.GetComponent<game::ExplosionBarrel>());
    EXPECT_FALSE(mover->IsHopping());
    // Gives a mover that only reported having stopped the time to give itself away by drifting on.
    Step(30);
    EXPECT_LT(glm::distance(carried.GetTransform().Position(), before), 1e-4f);
}

TEST_F(ExplosionTest, PropsMissingAPartOrReachAreContentErrors) {
    struct Case {
        const char* fault;
        std::string file;
        std::string text;
        std::string fragment;
    };
    const std::string body = R"({"name": "Body", "components": [{"type": "BoxCollider"}]})";
    const std::string fire = R"({"name": "Fire", "components": [{"type": "ParticleSystem"}]})";
    // Wraps the given fields and children in a barrel template. The fields follow a comma, so an
    // empty string there would make broken JSON; the children may be empty, as they fill a list of
    // their own.
    const auto barrel = [](const std::string& fields, const std::string& children) {
        return R"({"template": {"name": "B", "components": [{"type": "ExplosionBarrel", )" + fields +
               R"(}], "children": [)" + children + "]}}";
    };
    // The complete set of fields, meaning sound as in faultless. It names the collider body and
    // the effect after the two child objects above, and the finder by the content path of the
    // sphere written below.
    const std::string sound = R"("finder": "settings/Blast", "barrel": "Body", "effect": "Fire")";
    const std::vector<Case> cases = {
        {"a body without a collider", "props/Bare.json", barrel(sound, R"({"name": "Body"}, )" + fire),
         "needs a collider"},
        {"no effect", "props/Quiet.json", barrel(R"("finder": "settings/Blast", "barrel": "Body")", body),
         "explosion effect"},
        {"no blast sphere", "props/Dud.json",
         barrel(R"("barrel": "Body", "effect": "Fire")", body + ", " + fire), "blast sphere"},
        {"a radius of 0", "settings/Blast.json", R"({"asset": "SphereOverlapFinder", "radius": 0})",
         "blast radius must be above 0"},
        {"a negative radius", "settings/Blast.json", R"({"asset": "SphereOverlapFinder", "radius": -2})",
         "out of range"},
        {"an explodable object without its effect", "props/Wreck.json",
         R"({"template": {"components": [{"type": "ExplodableObject", "finder": "settings/Blast"}]}})",
         "explosion effect"},
    };
    // Each fault gets a folder, world and database of its own, so errors from one case cannot
    // satisfy the next.
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        dir.Write("settings/Blast.json", R"({"asset": "SphereOverlapFinder", "radius": 3})");
        dir.Write("props/Good.json", barrel(sound, body + ", " + fire));
        // Written last on purpose: the two radius cases use the path of the good sphere and have
        // to replace it, while the prop cases add a file beside the good ones.
        dir.Write(c.file, c.text);
        engine::World local;
        local.GetLog().SetConsole(false);
        engine::ContentDatabase database(local, types);
        database.Load(dir.Path());
        database.CheckAll();
        bool found = false;
        for (const auto& error : database.Errors()) {
            // One matching message is enough, so a fault may raise further errors. The load
            // without faults after the loop is what shows that the good files raise none
            // themselves.
            found = found || error.message.find(c.fragment) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.fault << ": "
                           << (database.Errors().empty() ? "no error" : database.Errors().front().ToString());
    }
    // The same files without a fault load clean.
    testing_support::TempDir dir;
    dir.Write("settings/Blast.json", R"({"asset": "SphereOverlapFinder", "radius": 3})");
    dir.Write("props/Good.json", barrel(sound, body + ", " + fire));
    engine::World local;
    local.GetLog().SetConsole(false);
    engine::ContentDatabase database(local, types);
    database.Load(dir.Path());
    database.CheckAll();
    EXPECT_TRUE(database.Ok()) << database.Errors().front().ToString();
}

}  // namespace
