/*
 * Checks which trigger and contact callbacks reach components, how often and with what data, also
 * when a handler destroys or disables a collider in the middle of a delivery. Each test places
 * shapes with the fixture, adds a recording component, steps the world and compares the record
 * with the geometry. Records add up over a whole test and are not reset, so a count read late
 * includes the earlier phases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsFixture.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/physics/Collision.h"

namespace {

// Counts what physics tells its object.
class Listener : public engine::Component {
public:
    int enters = 0;
    int exits = 0;
    // Copied out of the callback to be read after the step. The pointers inside still refer to
    // live components, so read them while those exist.
    std::vector<engine::Collision> collisions;
    engine::Collider* lastOther = nullptr;
    // Covers trigger enters and contacts alike. The event is recorded before the destroy, so it
    // counts either way.
    bool destroyOtherOnEnter = false;

    void OnTriggerEnter(engine::Collider& other) override {
        ++enters;
        lastOther = &other;
        if (destroyOtherOnEnter) {
            other.Object().Destroy();
        }
    }
    void OnTriggerExit(engine::Collider& other) override {
        ++exits;
        lastOther = &other;
    }
    void OnCollisionEnter(const engine::Collision& collision) override {
        collisions.push_back(collision);
        if (destroyOtherOnEnter) {
            collision.collider->Object().Destroy();
        }
    }
};

class PhysicsEvents : public testing_support::PhysicsFixture {};

// Switches its own collider off when it touches something: the trigger it sits in hears the exit at once,
// from inside the contact's delivery.
class SwitchOffOnContact : public engine::Component {
public:
    // Must be set before the first contact, since the handler uses it unchecked.
    engine::Collider* own = nullptr;
    void OnCollisionEnter(const engine::Collision&) override { own->SetEnabled(false); }
};

TEST_F(PhysicsEvents, TriggerEnterAndExitOncePerPair) {
    auto& zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone.isTrigger = true;
    auto* zoneListener = zone.Object().AddComponent<Listener>();
    // A kinematic ball made of a parent body and a child collider walks through the zone.
    engine::SceneObject& mover = scene().CreateObject("Mover");
    // 100 moves of 0.1 take it from x = -5 to 5. The zone ends at x = -1 and 1 and the ball's
    // radius is 0.5, so they overlap between about -1.5 and 1.5: some 30 steps inside, with a
    // clear start and end outside.
    mover.GetTransform().SetPosition({-5, 0, 0});
    auto* moverListener = mover.AddComponent<Listener>();
    mover.AddComponent<engine::Rigidbody>()->isKinematic = true;
    engine::SceneObject& part = scene().CreateObject("Part", &mover.GetTransform());
    // It has no Rigidbody of its own and belongs to the parent's, which is why both objects'
    // listeners are checked below.
    part.AddComponent<engine::SphereCollider>()->radius = 0.5f;
    for (int i = 0; i < 100; ++i) {
        mover.GetTransform().Translate({0.1f, 0, 0});
        Step();
    }
    EXPECT_EQ(zoneListener->enters, 1);
    EXPECT_EQ(zoneListener->exits, 1);
    EXPECT_EQ(zoneListener->lastOther, part.GetComponent<engine::SphereCollider>());
    // The body's object hears about its child collider's trigger too.
    EXPECT_EQ(moverListener->enters, 1);
    EXPECT_EQ(moverListener->exits, 1);
}

TEST_F(PhysicsEvents, TriggerExitWhenTheOtherIsDisabledOrDestroyed) {
    auto& zone = Box("Zone", {0, 0, 0}, {4, 4, 4});
    zone.isTrigger = true;
    auto* listener = zone.Object().AddComponent<Listener>();
    auto& ball = Sphere("Ball", {0, 0, 0}, 0.5f);
    Body(ball, true);
    Step(2);
    ASSERT_EQ(listener->enters, 1);
    ball.SetEnabled(false);
    // No step in between: disabling has to deliver the exit before SetEnabled returns. The new
    // enter after enabling does need steps.
    EXPECT_EQ(listener->exits, 1);
    ball.SetEnabled(true);
    Step(2);
    EXPECT_EQ(listener->enters, 2);
    ball.Object().Destroy();
    Step(2);
    EXPECT_EQ(listener->exits, 2);
    EXPECT_EQ(listener->enters, 2);
}

TEST_F(PhysicsEvents, StaticColliderInAStaticTriggerIsNoEvent) {
    auto& zone = Box("Zone", {0, 0, 0}, {4, 4, 4});
    zone.isTrigger = true;
    auto* listener = zone.Object().AddComponent<Listener>();
    // No Body, so neither side can move, and the full overlap must stay silent.
    Sphere("Rock", {0, 0, 0}, 0.5f);
    Step(5);
    EXPECT_EQ(listener->enters, 0);
}

TEST_F(PhysicsEvents, ContactReportsItsFirstPointOnce) {
    auto& ground = Ground();
    auto* groundListener = ground.Object().AddComponent<Listener>();
    auto& ball = Sphere("Ball", {1, 2, 3}, 0.5f);
    auto& body = Body(ball);
    auto* ballListener = ball.Object().AddComponent<Listener>();
    // The fall takes about 0.55 s. The ball then rests on the floor for the remaining time, which
    // must not add a second enter.
    StepSeconds(2.0);
    ASSERT_EQ(ballListener->collisions.size(), 1u);
    const engine::Collision& hit = ballListener->collisions[0];
    EXPECT_EQ(hit.collider, &ground);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.thisCollider, &ball);
    EXPECT_NEAR(hit.contact.point.x, 1.0f, 0.02f);
    EXPECT_NEAR(hit.contact.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(hit.contact.point.z, 3.0f, 0.02f);
    // The normal points from the other collider towards the one being told: up for the ball here,
    // down for the ground below.
    EXPECT_NEAR(hit.contact.normal.y, 1.0f, 1e-3f);
    // It fell about 1.5 m: some 5 m/s downwards at the touch.
    EXPECT_LT(hit.relativeVelocity.y, -4.0f);
    ASSERT_EQ(groundListener->collisions.size(), 1u);
    EXPECT_EQ(groundListener->collisions[0].collider, &ball);
    EXPECT_EQ(groundListener->collisions[0].rigidbody, &body);
    EXPECT_NEAR(groundListener->collisions[0].contact.normal.y, -1.0f, 1e-3f);
}

TEST_F(PhysicsEvents, HandlersMayDestroyWhatTheyTouch) {
    auto& ground = Ground();
    ground.Object().AddComponent<Listener>()->destroyOtherOnEnter = true;
    auto& zone = Box("Zone", {5, 1, 0}, {2, 2, 2});
    zone.isTrigger = true;
    zone.Object().AddComponent<Listener>()->destroyOtherOnEnter = true;
    for (int i = 0; i < 5; ++i) {
        // The balls start 0.05 deep in the floor and the passers inside the zone, so many pairs
        // are due in the same few steps while handlers are destroying their members.
        Body(Sphere("Ball", {static_cast<float>(i) * 0.2f, 0.45f, 0}, 0.5f));
        Body(Sphere("Passer", {5, 1, static_cast<float>(i) * 0.1f}, 0.3f), true);
    }
    Step(3);
    EXPECT_EQ(scene().Find("Ball"), nullptr);
    EXPECT_EQ(scene().Find("Passer"), nullptr);
    Step(3);
}

TEST_F(PhysicsEvents, AHandlerThatStartsANestedDeliveryLeavesTheRestOfItsObjectServed) {
    Ground();
    auto& zone = Box("Zone", {0, 0.5f, 0}, {4, 2, 4});
    zone.isTrigger = true;
    auto* zoneListener = zone.Object().AddComponent<Listener>();
    auto& ball = Sphere("Ball", {0, 0.6f, 0}, 0.5f);
    Body(ball);
    // Added before the Listener, so it handles the contact first. The ball starts inside the zone,
    // 0.1 above the floor, so the zone has seen it enter before the contact switches it off.
    ball.Object().AddComponent<SwitchOffOnContact>()->own = &ball;
    auto* after = ball.Object().AddComponent<Listener>();
    StepSeconds(1.0);
    EXPECT_EQ(zoneListener->exits, 1) << "the exit came from inside the contact's delivery";
    EXPECT_EQ(after->collisions.size(), 1u) << "the components after the handler still heard the contact";
}

TEST_F(PhysicsEvents, IgnoredLayerPairsNeitherTouchNorReport) {
    engine::ProjectSettings settings;
    settings.layers = {"Default", "Player", "Ragdoll"};
    settings.ignoredCollisions = {{"Ragdoll", "Player"}};
    physics().ApplySettings(settings);
    // Layers are numbered by their place in the list, so Ragdoll is 2 and Player 1.
    EXPECT_TRUE(physics().GetIgnoreLayerCollision(2, 1));
    EXPECT_FALSE(physics().GetIgnoreLayerCollision(2, 0));
    // Bits 1 and 2: 2 + 4 = 6. An unknown name adds no bit and is logged.
    EXPECT_EQ(physics().GetMask({"Player", "Ragdoll"}), 6);
    EXPECT_EQ(physics().GetMask({"Nobody"}), 0);
    EXPECT_TRUE(world.GetLog().HasCaptured("Nobody"));

    Box("PlayerFloor", {0, -0.5f, 0}, {10, 1, 10}, 1);
    Box("DefaultFloor", {0, -5.5f, 0}, {10, 1, 10}, 0);
    auto& limb = Sphere("Limb", {0, 1, 0}, 0.5f, 2);
    Body(limb);
    auto* listener = limb.Object().AddComponent<Listener>();
    StepSeconds(3.0);
    // One contact in all: the limb went through PlayerFloor, top at y = 0, without a report and
    // came to rest on DefaultFloor, top at -5, with its centre at -4.5.
    ASSERT_EQ(listener->collisions.size(), 1u);
    EXPECT_EQ(listener->collisions[0].collider->Object().Name(), "DefaultFloor");
    EXPECT_NEAR(limb.GetTransform().Position().y, -4.5f, 0.05f);
}

}  // namespace
