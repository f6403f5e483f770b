// The props that answer a shot or the boss, built as a level builds them, on real physics: the cart
// that tumbles, the plane that dives, the hanging load and its pieces, the car the boss knocks away and
// the road that takes its renderer's shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PropsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/PoolEffect.h"
#include "game/foundation/SphereOverlapFinder.h"
#include "game/props/CarInteractiveObject.h"
#include "game/props/DestructivePart.h"
#include "game/props/ExplodableObject.h"
#include "game/props/FallenInteractiveObject.h"
#include "game/props/FallenObjectPart.h"
#include "game/props/InteractiveObject.h"
#include "game/props/LandingTrigger.h"
#include "game/props/PlaneFalling.h"
#include "game/props/PlaneInteractive.h"
#include "game/props/RoadColliderPicker.h"
#include "game/units/BossController.h"
#include "game/units/PathFollower.h"
#include "support/Checked.h"

namespace {

using testing_support::Checked;

using props_test::PropsFixture;

class InteractiveObjectsTest : public PropsFixture {
protected:
    static game::TakeDamageInfo Hit(glm::vec3 direction = {0.0f, 0.0f, 1.0f}) {
        return game::TakeDamageInfo(nullptr, glm::vec3(0.0f), direction, 1.0f);
    }
    // A kinematic body goes where its transform is put and ignores gravity and forces. The tests
    // below read the clearing of this flag as the moment physics takes a prop over.
    engine::Rigidbody* KinematicBody(engine::SceneObject& object) {
        auto* body = object.AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        return body;
    }
    // The explosion a prop sets off, with the shipped pooled effect and wreck blast.
    game::ExplodableObject* Explosion(engine::SceneObject& owner, int& exploded) {
        // Made a child of the owner, so it travels with the prop and goes off wherever the prop is
        // by then.
        engine::SceneObject& holder = scene().CreateObject("Explosion", &owner.GetTransform());
        auto* explosion = holder.AddComponent<game::ExplodableObject>();
        explosion->damage = 10.0f;
        explosion->force = 6.0f;
        explosion->finder = content->Get<game::SphereOverlapFinder>("settings/props/WreckBlast");
        // Parked 50 m down and inactive until the explosion needs it.
        engine::SceneObject& effect = Spawn("templates/props/Explosion", {0.0f, -50.0f, 0.0f});
        effect.SetActive(false);
        explosion->effect = effect.GetComponent<game::PoolEffect>();
        // The counter is captured by reference, so it has to outlive the last explosion this
        // object can make. The connection itself is kept in the fixture and lasts beyond this
        // helper.
        counting.push_back(explosion->Exploded().Connect([&exploded] { ++exploded; }));
        return explosion;
    }
    // A kinematic box that stands in for the boss: a BossController on a body that moves where it is put.
    engine::SceneObject& BossStandIn(const glm::vec3& at) {
        engine::SceneObject& boss = Box("Boss", at, {1.6f, 3.0f, 1.6f});
        KinematicBody(boss);
        boss.AddComponent<game::BossController>();
        return boss;
    }
    void Walk(engine::SceneObject& object, const glm::vec3& velocity, float seconds) {
        const int frames = static_cast<int>(seconds / FrameTime);
        for (int i = 0; i < frames; ++i) {
            object.GetTransform().SetPosition(object.GetTransform().Position() + velocity * FrameTime);
            Step();
        }
    }
    std::vector<engine::ScopedConnection> counting;
};

TEST_F(InteractiveObjectsTest, AShotCartLeavesItsPathExplodesOnceAndTumbles) {
    engine::SceneObject& cart = Box("Cart", {0.0f, 0.6f, 10.0f}, {1.2f, 1.0f, 2.0f});
    engine::Rigidbody* body = KinematicBody(cart);
    auto* follower = cart.AddComponent<game::PathFollower>();
    engine::SceneObject& cover = scene().CreateObject("Canvas", &cart.GetTransform());
    auto* object = cart.AddComponent<game::InteractiveObject>();
    int exploded = 0;
    object->explodableObject = Explosion(cart, exploded);
    object->rigidbody = body;
    object->pathFollower = follower;
    object->hideObject = &cover;
    object->forcePower = 6.0f;
    // About 2.2 m from the cart along the ground. Nothing hits this thrower directly, so its death
    // can be put down to the cart's explosion.
    game::SingleEnemy* rider = Thrower({2.0f, 0.0f, 11.0f});
    Step(2);

    object->TakeDamage(Hit({1.0f, 0.0f, 0.0f}));
    object->TakeDamage(Hit({1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(exploded, 1) << "the second hit does nothing";
    EXPECT_EQ(propShots, 1);
    EXPECT_FALSE(object->IsActive());
    EXPECT_FALSE(follower->Enabled());
    EXPECT_FALSE(cover.ActiveSelf());
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FALSE(rider->IsAlive());
    // The spin is read after a physics step, once the body that was kinematic until the shot has
    // been simulated as a free one.
    Step();
    EXPECT_GT(glm::length(body->AngularVelocity()), 1.0f) << "it tumbles about the shot";
    // The cart's centre starts at 0.6 m, so the 1 m limit is not about a long drop: it says that a
    // cart tossed upwards has come down again within these frames.
    Step(60);
    EXPECT_LT(cart.GetTransform().Position().y, 1.0f) << "and falls under gravity";
}

// A plane built as the level builds it: a kinematic body with a solid hull for bullets and a trigger
// nose for its impact, a propeller animator, its dive and its explosion.
struct PlaneRig {
    engine::SceneObject* object = nullptr;
    engine::Animator* propeller = nullptr;
    game::PlaneFalling* falling = nullptr;
    game::PlaneInteractive* plane = nullptr;
    // Explosion captures this field by reference, so a rig must not be copied or moved once its
    // explosion is wired.
    int exploded = 0;
};

TEST_F(InteractiveObjectsTest,
       AShotPlaneDivesStopsItsPropellerAfterASecondAndExplodesOnlyOnTheBossOrTheGround) {
    struct Case {
        const char* below;
        bool explodesAboveTheGround;
    };
    // The flag says whether the dive ends before the plane is down to 2 m. The crate case shows
    // that a solid obstacle in the way does not count as an impact; the ground case has nothing in
    // the way at all.
    const std::vector<Case> cases = {{"crate", false}, {"boss", true}, {"ground", false}};
    const int ignoreEnemy = world.Get<engine::Physics>().NameToLayer("InteractiveIgnoreEnemy");
    ASSERT_GE(ignoreEnemy, 0) << "the project's layers hold it";
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.below);
        PlaneRig rig;
        rig.object = &Box("Plane", {x, 8.0f, 0.0f}, {1.0f, 0.6f, 3.0f});
        KinematicBody(*rig.object);
        // Larger than the hull by 0.2 m on each side, so the trigger meets an obstacle before the
        // solid box does. As a child it must also follow the plane to its new layer, which is
        // checked below.
        engine::SceneObject& nose = Box("Nose", {x, 8.0f, 0.0f}, {1.4f, 1.0f, 3.4f}, true);
        nose.GetTransform().SetParent(&rig.object->GetTransform());
        rig.propeller = rig.object->AddComponent<engine::Animator>();
        auto* follower = rig.object->AddComponent<game::PathFollower>();
        rig.falling = rig.object->AddComponent<game::PlaneFalling>();
        // The dive starts out disabled, so finding it enabled after the hit shows that the shot
        // began it.
        rig.falling->SetEnabled(false);
        rig.falling->speed = 0.5f;
        rig.falling->fallAcceleration = 4.0f;
        rig.plane = rig.object->AddComponent<game::PlaneInteractive>();
        rig.plane->pathFollower = follower;
        rig.plane->falling = rig.falling;
        rig.plane->animator = rig.propeller;
        rig.plane->explodableObject = Explosion(*rig.object, rig.exploded);
        if (std::string(c.below) == "crate") {
            Box("Crate", {x, 3.0f, 0.0f}, {3.0f, 0.5f, 3.0f});
        } else if (std::string(c.below) == "boss") {
            BossStandIn({x, 1.5f, 0.0f});
        }
        Step();

        rig.plane->TakeDamage(Hit());
        EXPECT_TRUE(rig.falling->Enabled());
        StepSeconds(0.5);
        EXPECT_LT(rig.object->GetTransform().Position().y, 8.0f) << "it dives";
        EXPECT_TRUE(rig.propeller->Enabled());
        EXPECT_NE(rig.object->Layer(), ignoreEnemy);
        // Together with the half second above this makes 1.05 s, so the two groups of checks stand
        // on either side of the one-second mark at which the propeller stops and the layer
        // changes.
        StepSeconds(0.55);
        EXPECT_FALSE(rig.propeller->Enabled()) << "a second on, the propeller stops";
        EXPECT_EQ(rig.object->Layer(), ignoreEnemy);
        EXPECT_EQ(nose.Layer(), ignoreEnemy);

        // Down to 2 m: past the crate's top (3.25 m), onto the boss's (3 m), still above the ground.
        ASSERT_TRUE(StepUntil(
            [&] { return rig.exploded > 0 || rig.object->GetTransform().Position().y < 2.0f; }, 3.0));
        // The wait ends on whichever comes first, the explosion or the 2 m height, and this tells
        // which it was. With the plane level its nose reaches 0.5 m below the centre, so it meets
        // the boss's 3 m top at a height of about 3.5 m, well before the limit.
        EXPECT_EQ(rig.exploded > 0, c.explodesAboveTheGround);
        ASSERT_TRUE(StepUntil([&] { return rig.exploded > 0; }, 3.0)) << "the ground stops every dive";
        EXPECT_TRUE(rig.plane->WasExploded());
        // The dive must let go of the plane and the body must stop being kinematic, so that
        // physics alone moves the wreck. The extra second then gives it time for further contacts,
        // which must not set it off again.
        EXPECT_FALSE(rig.falling->Enabled());
        EXPECT_FALSE(Checked(rig.object->GetComponent<engine::Rigidbody>()).isKinematic);
        StepSeconds(1.0);
        EXPECT_EQ(rig.exploded, 1) << "it explodes once";
        // The crate, the boss and the wreck stay in the scene, so the next plane is built 25 m to
        // the side.
        x += 25.0f;
    }
    // The counter runs on over the whole loop: one shot for each of the three planes.
    EXPECT_EQ(propShots, 3);
}

// A crate load hanging by a rope: the load's own trigger, two pieces and the rope as children, the shove
// points above it.
class HangingLoadTest : public InteractiveObjectsTest {
protected:
    void Build(const glm::vec3& at) {
        load = &Box("Load", at, {2.4f, 1.4f, 2.4f}, true);
        KinematicBody(*load);
        hanging = load->AddComponent<game::FallenInteractiveObject>();
        hanging->_rigidbody = load->GetComponent<engine::Rigidbody>();
        hanging->force = 1.0f;
        // Two planks 0.9 m wide with centres 1 m apart leave a gap of 0.1 m, so they do not
        // overlap when they become separate bodies.
        for (const float x : {-0.5f, 0.5f}) {
            engine::SceneObject& piece = Box("Plank", at + glm::vec3(x, 0.0f, 0.0f), {0.9f, 1.0f, 2.0f});
            piece.GetTransform().SetParent(&load->GetTransform());
            pieces.push_back(piece.AddComponent<game::FallenObjectPart>());
            hanging->parts.emplace_back(&piece);
        }
        // Centred 3 m above the load and 4 m long, the rope spans from 1 m to 5 m above the load's
        // centre, clear of its top face at 0.7 m.
        rope = &Box("Rope", at + glm::vec3(0.0f, 3.0f, 0.0f), {0.1f, 4.0f, 0.1f});
        rope->GetTransform().SetParent(&load->GetTransform());
        rope->AddComponent<game::DestructivePart>();
        // The force point sits on the load's top face, half of its 1.4 m height, and the direction
        // point 1 m below the centre, so the line from the first to the second runs straight down.
        engine::SceneObject& point = scene().CreateObject("ForcePoint", &load->GetTransform());
        point.GetTransform().SetLocalPosition({0.0f, 0.7f, 0.0f});
        engine::SceneObject& direction = scene().CreateObject("ForceDirection", &load->GetTransform());
        direction.GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
        hanging->addForcePoint = &point.GetTransform();
        hanging->forceDirectionPoint = &direction.GetTransform();
    }

    engine::SceneObject* load = nullptr;
    engine::SceneObject* rope = nullptr;
    game::FallenInteractiveObject* hanging = nullptr;
    std::vector<game::FallenObjectPart*> pieces;
};

TEST_F(HangingLoadTest, ShootingTheRopeDropsTheLoadWhosePiecesHurtEnemiesUntilTheyLand) {
    struct Case {
        const char* layout;
        bool landingZoneAbove;
        bool enemyDies;
    };
    const std::vector<Case> cases = {{"open ground", false, true},
                                     {"a landing zone over the enemy", true, false}};
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // Build appends to this list, so without clearing it the second layout would also check
        // the planks of the first.
        pieces.clear();
        // The count of the dead carries over between layouts too, and the check at the end expects
        // only this layout's thrower in it.
        dead = 0;
        Build({x, 6.0f, 0.0f});
        if (c.landingZoneAbove) {
            // Spans 2.9 m to 3.5 m, between the thrower on the ground and the load, whose
            // underside starts at 5.3 m. The pieces therefore count as landed before they get down
            // to the thrower, and landed pieces do no harm.
            Box("Snowbank", {x, 3.2f, 0.0f}, {6.0f, 0.6f, 6.0f}, true).AddComponent<game::LandingTrigger>();
        }
        game::SingleEnemy* below = Thrower({x, 0.0f, 0.0f});
        Step(2);

        // The hit goes to the rope, not to the load; the load has to learn of it through the
        // rope's part and drop by itself.
        rope->GetComponent<game::DestructivePart>()->TakeDamage(Hit());
        EXPECT_FALSE(rope->ActiveSelf()) << "the rope is gone";
        EXPECT_FALSE(hanging->_rigidbody->isKinematic) << "the load falls";
        ASSERT_TRUE(StepUntil([&] { return hanging->IsBroken(); }, 3.0));
        for (game::FallenObjectPart* piece : pieces) {
            ASSERT_NE(piece->Object().GetComponent<engine::Rigidbody>(), nullptr)
                << "each piece is a body now";
            // Checked as soon as the load is found broken: over open ground the pieces are still
            // falling and can hurt, over the landing zone they have already landed.
            EXPECT_EQ(piece->IsLanded(), c.landingZoneAbove);
        }
        StepSeconds(2.0);
        EXPECT_EQ(!below->IsAlive(), c.enemyDies);
        EXPECT_EQ(dead, c.enemyDies ? 1 : 0);
        x += 20.0f;
    }
}

TEST_F(HangingLoadTest, TheBossWalkingUnderTheLoadBreaksItIntoPiecesFlyingAwayAtTen) {
    // The underside hangs at 2.5 m and the boss's top is at 3 m, so the two overlap by 0.5 m.
    // Their sides meet when the boss's centre reaches x = -2, which is 4 m or 2 s of walking,
    // inside the 4 s limit.
    Build({0.0f, 3.2f, 0.0f});
    engine::SceneObject& boss = BossStandIn({-6.0f, 1.5f, 0.0f});
    Step(2);
    ASSERT_TRUE(StepUntil(
        [&] {
            // The condition does more than ask: each call also walks the boss on by one frame at 2
            // m/s, so it has to be called as the frames run.
            boss.GetTransform().SetPosition(boss.GetTransform().Position() +
                                            glm::vec3(2.0f * FrameTime, 0, 0));
            return hanging->IsBroken();
        },
        4.0));
    const glm::vec3 bossAt = boss.GetTransform().Position();
    // Points from the boss's centre up to the load's. With the boss at x = -2 the offset is (2,
    // 1.7, 0), so the direction is about (0.76, 0.65, 0) and the pieces fly upwards as well as
    // away.
    const glm::vec3 away = glm::normalize(load->GetTransform().Position() - bossAt);
    for (game::FallenObjectPart* piece : pieces) {
        const glm::vec3 velocity = piece->Object().GetComponent<engine::Rigidbody>()->Velocity();
        EXPECT_NEAR(glm::length(velocity), game::FallenInteractiveObject::BossBreakSpeed, 0.5f);
        // A dot product of 0.95 allows about 18 degrees of deviation, enough for the pieces to
        // spread a little.
        EXPECT_GT(glm::dot(glm::normalize(velocity), away), 0.95f);
    }
}

TEST_F(InteractiveObjectsTest, TheBossKnocksACarAwayOnceAndItFallsByItsOwnGravity) {
    engine::SceneObject& carObject = Box("Car", {0.0f, 0.6f, 0.0f}, {2.0f, 1.2f, 4.0f});
    auto* body = carObject.AddComponent<engine::Rigidbody>();
    body->mass = 800.0f;
    auto* car = carObject.AddComponent<game::CarInteractiveObject>();
    car->power = 9.0f;
    car->gravityMultiplier = 1.0f;
    StepSeconds(0.5);
    // The boss's side is at x = -2.2 and the car's at -1, so there is a gap of 1.2 m to walk: 0.8
    // s at 1.5 m/s, inside the 3 s limit. The car has had half a second to settle before that.
    engine::SceneObject& boss = BossStandIn({-3.0f, 1.5f, 0.0f});
    Step();
    ASSERT_TRUE(StepUntil(
        [&] {
            boss.GetTransform().SetPosition(boss.GetTransform().Position() +
                                            glm::vec3(1.5f * FrameTime, 0, 0));
            return car->IsUsed();
        },
        3.0));
    Step();
    // The boss walks at 1.5 m/s, so a car moving at more than 4 m/s was flung and not merely
    // pushed along. The same 4 m/s is the ceiling for the second touch below.
    EXPECT_GT(body->Velocity().x, 4.0f) << "flung away from the boss";
    StepSeconds(3.0);
    // Touched again at a walk, it only gets the push of a walking body.
    const float x = carObject.GetTransform().Position().x;
    // The boss is set 3 m behind the car again, at the car's present z, because the first blow may
    // have carried it sideways as well.
    boss.GetTransform().SetPosition({x - 3.0f, 1.5f, carObject.GetTransform().Position().z});
    Step();
    // Keeps the highest speed of the whole walk, since a second blow could have faded by the last
    // frame.
    float fastest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        boss.GetTransform().SetPosition(boss.GetTransform().Position() + glm::vec3(1.5f * FrameTime, 0, 0));
        Step();
        fastest = std::max(fastest, glm::length(body->Velocity()));
    }
    EXPECT_LT(fastest, 4.0f);

    // Falling: the multiplier scales gravity.
    struct Case {
        float multiplier;
    };
    for (const Case c : {Case{1.0f}, Case{3.0f}}) {
        // The multiplier also sets the place, x = 50 and x = 70, so the two cars cannot meet. From
        // 40 m up they are still in free fall when the second is over.
        engine::SceneObject& dropped = Box("Dropped", {40.0f + 10.0f * c.multiplier, 40.0f, 0.0f}, {2, 1, 4});
        dropped.AddComponent<engine::Rigidbody>();
        dropped.AddComponent<game::CarInteractiveObject>()->gravityMultiplier = c.multiplier;
        Step();
        const float start = dropped.GetTransform().Position().y;
        StepSeconds(1.0);
        const float g = std::abs(world.Get<engine::Physics>().Gravity().y);
        // A fall of one second covers half of g times the multiplier. The tolerance allows 0.3 g
        // to 0.7 g for a multiplier of 1 and 0.9 g to 2.1 g for 3; the ranges do not overlap, so a
        // multiplier that is ignored fails the second case.
        EXPECT_NEAR(start - dropped.GetTransform().Position().y, 0.5f * g * c.multiplier,
                    0.2f * g * c.multiplier)
            << "multiplier " << c.multiplier;
    }
}

TEST_F(InteractiveObjectsTest, ARoadColliderTakesTheShapeItsRendererDraws) {
    engine::SceneObject& road = scene().CreateObject("Road");
    // Kept inactive while the parts are added and switched on once the renderer has its mesh, so
    // the picker does not start on a half-built road.
    road.SetActive(false);
    road.GetTransform().SetPosition({0.0f, 2.0f, 30.0f});
    road.AddComponent<engine::MeshRenderer>()->mesh = engine::PrimitiveType::Plane;
    auto* collider = road.AddComponent<engine::MeshCollider>();
    road.AddComponent<game::RoadColliderPicker>();
    road.SetActive(true);
    Step();
    // The test gives the collider no mesh of its own, so these triangles can only have come from
    // the renderer's.
    EXPECT_EQ(collider->TriangleCount(),
              static_cast<int>(engine::MakePrimitive(engine::PrimitiveType::Plane).TriangleCount()));
    // The ray comes down 3 m off the road's centre in both x and z, so a hit shows that the
    // collider has the plane's extent, and the height of 2 m that it follows the road's transform.
    engine::RaycastHit hit;
    ASSERT_TRUE(
        world.Get<engine::Physics>().Raycast(engine::Ray{{3.0f, 10.0f, 33.0f}, {0.0f, -1.0f, 0.0f}}, hit));
    EXPECT_EQ(hit.Object(), &road);
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
}

}  // namespace
