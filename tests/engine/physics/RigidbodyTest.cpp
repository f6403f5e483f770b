/*
 * Builds small scenes, steps the physics world and compares where bodies end up with figures
 * worked out by hand from mass, time and gravity. The fixture's helpers create a collider with its
 * object and then attach a body to it, so each test tunes body fields before its first step. Where
 * a test pushes a body or casts a ray before any step has run, it calls SyncTransforms first, so
 * that physics has the objects at the places just given to them. Gravity is set to zero wherever
 * an exact velocity is expected.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/Joint.h"

namespace {

class RigidbodyTest : public testing_support::PhysicsFixture {};

TEST_F(RigidbodyTest, ComesToRestOnTheGround) {
    Ground();
    auto& box = Box("Crate", {0, 3, 0}, {1, 1, 1});
    // The crate starts tilted so that it has to land on an edge or corner and tumble onto a face.
    // A unit cube lying flat has its centre half a metre up, which is the height expected below.
    box.GetTransform().SetEulerAngles({20, 30, 10});
    auto& body = Body(box);
    StepSeconds(5.0);
    EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_LT(glm::length(body.Velocity()), 0.05f);
    // Resting flat: its up axis is one of the cube's axes.
    const glm::vec3 up = box.GetTransform().Up();
    // Whichever face ends up underneath, one component of the up vector is then 1 or -1, so the
    // largest absolute one is tested. A cube left leaning by 10 degrees would give about 0.985 and
    // fail.
    const float flat = std::max({std::abs(up.x), std::abs(up.y), std::abs(up.z)});
    EXPECT_NEAR(flat, 1.0f, 0.01f);
}

TEST_F(RigidbodyTest, ExplosionFallsOffWithDistanceAndSparesBodiesOutside) {
    world.Get<engine::Physics>().SetGravity({0, 0, 0});
    engine::Rigidbody* bodies[3] = {};
    const float distances[3] = {1.0f, 3.0f, 6.0f};
    for (int i = 0; i < 3; ++i) {
        // Each ball has its own blast centre at the same z, so it lies exactly distances[i] from
        // it along x. The rows are 3 m apart in z, which keeps the balls from touching one
        // another.
        bodies[i] = &Body(Sphere("Ball", {distances[i], 0, static_cast<float>(i) * 3.0f}, 0.25f));
    }
    physics().SyncTransforms();
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 from(0, 0, static_cast<float>(i) * 3.0f);
        // The distance counts to the ball's centre and not to its surface: at 1 m the push is 10 *
        // (1 - 1/5) = 8, while measuring to the near side at 0.75 m would give 8.5. The zero
        // upwards modifier keeps the push along x.
        bodies[i]->AddExplosionForce(10.0f, from, 5.0f, 0.0f, engine::ForceMode::Impulse);
    }
    Step();
    // Impulse 10 on mass 1 scaled by 1 - d / r: 8 at 1 m, 4 at 3 m, nothing beyond 5 m.
    EXPECT_NEAR(bodies[0]->Velocity().x, 8.0f, 1e-3f);
    EXPECT_NEAR(bodies[1]->Velocity().x, 4.0f, 1e-3f);
    EXPECT_EQ(bodies[2]->Velocity(), glm::vec3(0.0f));
}

TEST_F(RigidbodyTest, ExplosionUpwardsModifierLifts) {
    world.Get<engine::Physics>().SetGravity({0, 0, 0});
    auto& body = Body(Sphere("Ball", {2, 0, 0}, 0.25f));
    physics().SyncTransforms();
    // The modifier of 2 lowers the blast only for the direction of the push. The strength still
    // comes from the real distance: 10 * (1 - 2/4) = 5, whereas the lowered point, 2.83 m away,
    // would give about 2.9.
    body.AddExplosionForce(10.0f, {0, 0, 0}, 4.0f, 2.0f, engine::ForceMode::VelocityChange);
    Step();
    // Pushed from 2 m below the blast: along (2, 2, 0), at half strength (2 m of 4).
    const glm::vec3 v = body.Velocity();
    EXPECT_NEAR(v.x, v.y, 1e-3f);
    EXPECT_NEAR(glm::length(v), 5.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ForceModesScaleWithMassAsDocumented) {
    world.Get<engine::Physics>().SetGravity({0, 0, 0});
    struct Case {
        engine::ForceMode mode;
        float expected;  // velocity after one 0.02 s step, 4 kg body, push of 10
    };
    // The expected speeds are 0.05, 0.2, 2.5 and 10, far enough apart that a mode handled as
    // another one fails. Only the first two depend on the step length, which is why the step below
    // is given as 0.02 s.
    const Case cases[] = {{engine::ForceMode::Force, 10.0f / 4.0f * 0.02f},
                          {engine::ForceMode::Acceleration, 10.0f * 0.02f},
                          {engine::ForceMode::Impulse, 10.0f / 4.0f},
                          {engine::ForceMode::VelocityChange, 10.0f}};
    std::vector<engine::Rigidbody*> bodies;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The balls are 2 m apart in z and are pushed along x, so no contact disturbs their
        // speeds.
        auto& body = Body(Sphere("Ball", {0, 0, static_cast<float>(i) * 2.0f}, 0.25f));
        body.mass = 4.0f;
        bodies.push_back(&body);
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        bodies[i]->AddForce({10, 0, 0}, cases[i].mode);
    }
    Step(1, 0.02f);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_NEAR(bodies[i]->Velocity().x, cases[i].expected, 1e-3f) << static_cast<int>(cases[i].mode);
    }
}

TEST_F(RigidbodyTest, KinematicFollowsItsTransformAndPushes) {
    Ground();
    auto& paddle = Box("Paddle", {0, 0.5f, 0}, {1, 1, 1});
    auto& kinematic = Body(paddle, true);
    // The ball's near side is at x = 0.7 and the paddle's face at 0.5, so they start 0.2 m apart
    // and the first steps pass without contact.
    auto& ball = Sphere("Ball", {1.2f, 0.5f, 0}, 0.5f);
    auto& body = Body(ball);
    body.useGravity = false;
    Step(2);
    for (int i = 0; i < 20; ++i) {
        // Twenty moves of 0.05 m carry the paddle 1 m, with a step after each so that physics sees
        // a steady motion and not one jump. Its face ends at x = 1.5, so a ball of radius 0.5 that
        // was pushed ahead must be beyond x = 2.
        paddle.GetTransform().Translate({0.05f, 0, 0});
        Step();
    }
    // The kinematic body went exactly where its transform went, and the ball was shoved away.
    EXPECT_NEAR(paddle.GetTransform().Position().x, 1.0f, 1e-4f);
    engine::RaycastHit hit;
    // The ray straight down at x = 1 shows that the collider moved along with the transform, and
    // that the hit names the kinematic body as its owner.
    ASSERT_TRUE(physics().Raycast(engine::Ray{{1.0f, 5, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.collider, &paddle);
    EXPECT_EQ(hit.rigidbody, &kinematic);
    EXPECT_GT(ball.GetTransform().Position().x, 2.0f);
    EXPECT_GT(body.Velocity().x, 0.5f);
}

TEST_F(RigidbodyTest, ChildCollidersBelongToTheBody) {
    Ground();
    engine::SceneObject& cart = scene().CreateObject("Cart");
    cart.GetTransform().SetPosition({0, 3, 0});
    auto* body = cart.AddComponent<engine::Rigidbody>();
    // The wheels get colliders but no body of their own, so they have to attach to the one on
    // their parent. Two of them, 1 m to either side, also keep the cart from tipping over.
    for (float x : {-1.0f, 1.0f}) {
        engine::SceneObject& wheel = scene().CreateObject("Wheel", &cart.GetTransform());
        wheel.GetTransform().SetLocalPosition({x, 0, 0});
        wheel.AddComponent<engine::SphereCollider>()->radius = 0.5f;
    }
    physics().SyncTransforms();
    engine::RaycastHit hit;
    ASSERT_TRUE(physics().Raycast(engine::Ray{{1, 10, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.collider->Object().Name(), "Wheel");
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_EQ(hit.collider->AttachedRigidbody(), body);
    StepSeconds(3.0);
    // Both wheels rest on the ground together; the children ride along with the body's transform.
    EXPECT_NEAR(cart.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(cart.GetTransform().Position().x, 0.0f, 0.03f);
}

TEST_F(RigidbodyTest, ShorterFixedStepIsHonouredAtRunTime) {
    auto& body = Body(Sphere("Ball", {0, 10, 0}, 0.25f));
    // This step gives the ball some downward speed, so the comparison starts from a moving body
    // and needs the v0 term.
    Step(1, 0.02f);  // one ordinary step
    const float start = body.GetTransform().Position().y;
    const float v0 = body.Velocity().y;
    const double t0 = world.GetTime().FixedTime();
    world.GetTime().SetFixedDeltaTime(0.001f);
    StepSeconds(0.1, 0.01f);
    // The time is read from the fixed clock and not taken to be 0.1 s, because the number of fixed
    // steps run may differ by one. The assertion after it makes sure that enough of them ran for
    // the comparison to mean something.
    const float elapsed = static_cast<float>(world.GetTime().FixedTime() - t0);
    ASSERT_GT(elapsed, 0.099f);
    // Many 1 ms steps follow the exact fall closely; 20 ms steps over the same time would fall 0.01 m more.
    const float fallen = start - body.GetTransform().Position().y;
    // Stepping overshoots the exact fall by about g * step * time / 2: 0.0005 m for 1 ms steps,
    // inside the tolerance, against 0.01 m for 20 ms steps, well outside it.
    EXPECT_NEAR(fallen, -v0 * elapsed + 0.5f * 9.81f * elapsed * elapsed, 0.001f);
}

TEST_F(RigidbodyTest, FrozenAxesAndDisabledGravity) {
    auto& a = Body(Sphere("A", {0, 5, 0}, 0.25f));
    a.constraints = engine::FreezePositionY;
    auto& b = Body(Sphere("B", {3, 5, 0}, 0.25f));
    b.useGravity = false;
    // The third ball is the control: free fall for 0.5 s covers about 1.2 m, so it must drop below
    // 4 while the other two stay at 5.
    auto& c = Body(Sphere("C", {6, 5, 0}, 0.25f));
    StepSeconds(0.5);
    EXPECT_NEAR(a.GetTransform().Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(b.GetTransform().Position().y, 5.0f, 1e-4f);
    EXPECT_LT(c.GetTransform().Position().y, 4.0f);
}

TEST_F(RigidbodyTest, BodyWithoutColliderWarnsAndStillFalls) {
    engine::SceneObject& object = scene().CreateObject("Ghost");
    object.GetTransform().SetPosition({0, 5, 0});
    object.AddComponent<engine::Rigidbody>();
    StepSeconds(0.5);
    EXPECT_TRUE(world.GetLog().HasCaptured("has no collider"));
    EXPECT_LT(object.GetTransform().Position().y, 4.0f);
}

// The counterpart of the test above: a trigger counts as a collider here, so the warning must stay
// away.
TEST_F(RigidbodyTest, BodyCarryingOnlyATriggerIsNoMistake) {
    engine::SceneObject& object = scene().CreateObject("Sensor");
    auto* zone = object.AddComponent<engine::SphereCollider>();
    zone->isTrigger = true;
    auto* body = object.AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    Step(3);
    EXPECT_FALSE(world.GetLog().HasCaptured("has no collider"));
}

TEST_F(RigidbodyTest, JointsHoldBodiesTogether) {
    auto& anchor = Box("Anchor", {0, 5, 0}, {0.2f, 0.2f, 0.2f});
    auto& anchorBody = Body(anchor, true);
    auto& bob = Box("Bob", {0, 4, 0}, {0.2f, 0.2f, 0.2f});
    auto& bobBody = Body(bob);
    auto* hinge = bob.Object().AddComponent<engine::HingeJoint>();
    hinge->connectedBody = &anchorBody;
    // The anchor is in the bob's own space: 1 m above its centre at y = 4 is the anchor body's
    // centre at y = 5. The z axis limits the swing to the xy plane.
    hinge->anchor = {0, 1, 0};
    hinge->axis = {0, 0, 1};
    auto& weld = Box("Weld", {3, 5, 0}, {0.2f, 0.2f, 0.2f});
    Body(weld);
    // With no connected body set, the fixed joint holds the box to the world, so it must not fall
    // although gravity acts on it.
    weld.Object().AddComponent<engine::FixedJoint>();
    // Start the pendulum swinging sideways.
    physics().SyncTransforms();
    // A push of 2 m/s lifts the bob by about v * v / (2 * 9.81) = 0.2 m, so it swings well short
    // of the horizontal.
    bobBody.SetVelocity({2, 0, 0});
    StepSeconds(2.0);
    // The bob stays on its 1 m rope about the anchor, in the hinge's plane; the weld hangs in the air.
    const glm::vec3 p = bob.GetTransform().Position();
    EXPECT_NEAR(glm::length(p - glm::vec3(0, 5, 0)), 1.0f, 0.03f);
    EXPECT_NEAR(p.z, 0.0f, 0.01f);
    EXPECT_NEAR(weld.GetTransform().Position().y, 5.0f, 0.02f);
    EXPECT_TRUE(hinge->IsBuilt());
}

TEST_F(RigidbodyTest, JointWithoutBodyWarns) {
    auto& rock = Box("Rock", {0, 0, 0}, {1, 1, 1});
    rock.Object().AddComponent<engine::CharacterJoint>();
    Step(1, 0.02f);
    EXPECT_TRUE(world.GetLog().HasCaptured("has no Rigidbody"));
}

}  // namespace
