/*
 * Drives the ragdoll of the shipped humanoid template between its two modes, animated (kinematic
 * bodies, animator running) and physical (dynamic bodies on the "Ragdoll" layer), and reads the
 * results from a live physics world. SetUp loads the content, stands one humanoid on a floor and
 * collects its bodies and colliders, but leaves Initialize to each test, because several tests
 * first change layers, references or the mask that Initialize is to pick up. After that, Activate
 * or a push switches to physics and Deactivate switches back. The tests compare snapshots by index
 * into the shared list of bodies, so its order must not change during a test.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameTypes.h"
#include "game/foundation/GlmAssertions.h"
#include "game/units/RagdollController.h"
#include "support/Checked.h"
#include "support/WorldFixture.h"

namespace {

using testing_support::Checked;

using game::RagdollController;
using game::test::VecNear;

// Hips, spine, chest, head, and an upper and lower arm and leg on each side.
constexpr int PartCount = 12;

// The shipped humanoid body standing on a ground whose top is y = 0.
class RagdollControllerTest : public testing_support::WorldFixture {
protected:
    // A fatal assertion here keeps the test body from running, so the tests use humanoid and
    // ragdoll without checking them for null. Both sets of types are registered before the content
    // is loaded, since the database works from that registry. The last Step is the only frame that
    // runs before the test body; the first test reads the joints without stepping again.
    void SetUp() override {
        engine::RegisterEngineTypes(types);
        game::RegisterGameTypes(types);
        auto& content = world.Emplace<engine::ContentDatabase>(world, types);
        ASSERT_TRUE(content.Load(LONGSHOT_CONTENT_DIR));
        engine::SceneObject* body = content.Template("templates/characters/Humanoid");
        ASSERT_NE(body, nullptr);
        ASSERT_TRUE(content.Ok());
        engine::SceneObject& ground = scene().CreateObject("Ground");
        // The box is 1 high and centred on its object, so a centre at -0.5 puts its top at -0.5 +
        // 0.5 = 0, the height that the sinking check in the fall test relies on.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>()->size = {40, 1, 40};
        humanoid = &world.Instantiate(*body);
        ragdoll = humanoid->GetComponent<RagdollController>();
        ASSERT_NE(ragdoll, nullptr);
        humanoid->GetComponentsInChildren(bodies);
        humanoid->GetComponentsInChildren(colliders);
        Step();
    }

    engine::Physics& physics() { return world.Get<engine::Physics>(); }
    int Layer(const char* name) { return physics().NameToLayer(name); }
    engine::Transform& Bone(const char* path) { return Checked(humanoid->GetTransform().Find(path)); }
    engine::Rigidbody& BodyOf(const char* path) {
        return Checked(Bone(path).Object().GetComponent<engine::Rigidbody>());
    }

    // World centres of mass in the order of bodies, so that element i of two snapshots is the same
    // part and their difference is how far that part moved.
    std::vector<glm::vec3> CentresOfMass() const {
        std::vector<glm::vec3> centres;
        for (const engine::Rigidbody* body : bodies) {
            centres.push_back(body->WorldCenterOfMass());
        }
        return centres;
    }
    // The collider a short downward ray meets just above `point`.
    std::string HitBelow(const glm::vec3& point) {
        engine::RaycastHit hit;
        // The ray starts 0.5 above the point and is 0.6 long, so it ends 0.1 below it: for a point
        // at y = 1.6 it covers 2.1 down to 1.5. A miss gives an empty name, so a check that the
        // result is not "Head" passes both on a miss and on another part.
        if (!physics().Raycast(engine::Ray{point + glm::vec3(0, 0.5f, 0), {0, -1, 0}}, hit, 0.6f)) {
            return "";
        }
        return hit.collider->Object().Name();
    }

    engine::TypeRegistry types;
    engine::SceneObject* humanoid = nullptr;
    RagdollController* ragdoll = nullptr;
    // The humanoid's objects own these components; the vectors only point at them and hold good as
    // long as the humanoid lives.
    std::vector<engine::Rigidbody*> bodies;
    std::vector<engine::Collider*> colliders;
};

// Twelve parts joined in a single tree need 12 - 1 = 11 joints, since the part at the top hangs
// from nothing. A joint without a connected body would pin its part to the world instead, hence
// the check on each one.
TEST_F(RagdollControllerTest, TheTemplateIsTwelveJointedKinematicParts) {
    ragdoll->Initialize(true);
    ASSERT_EQ(bodies.size(), static_cast<size_t>(PartCount));
    ASSERT_EQ(colliders.size(), static_cast<size_t>(PartCount));
    std::vector<engine::Joint*> joints;
    humanoid->GetComponentsInChildren(joints);
    EXPECT_EQ(joints.size(), static_cast<size_t>(PartCount - 1));
    for (const engine::Joint* joint : joints) {
        EXPECT_NE(joint->connectedBody.Get(), nullptr) << joint->Object().Name();
        EXPECT_TRUE(joint->IsBuilt()) << joint->Object().Name();
    }
    for (const engine::Rigidbody* body : bodies) {
        EXPECT_TRUE(body->isKinematic) << body->Object().Name();
    }
    EXPECT_EQ(ragdoll->RigidbodyParts().size(), static_cast<size_t>(PartCount));
    EXPECT_EQ(ragdoll->Chest(), &BodyOf("Hips/Spine/Chest"));
    EXPECT_FALSE(ragdoll->IsActive());
}

TEST_F(RagdollControllerTest, AliveTheBodyFollowsItsBones) {
    ragdoll->Initialize(true);
    engine::Transform& head = Bone("Hips/Spine/Chest/Head");
    // A point fixed in the head's own space, 0.14 up from its origin. Kept in world space it marks
    // where the head used to be, and the same local point taken after the bend marks where it has
    // gone.
    const glm::vec3 before = head.TransformPoint({0, 0.14f, 0});
    ASSERT_EQ(HitBelow(before), "Head");

    // What an animation does to a bone: the neck bends the head forward.
    head.SetLocalEulerAngles({90, 0, 0});
    const glm::vec3 after = head.TransformPoint({0, 0.14f, 0});
    // The ray queries the physics world, not the transforms, so a frame must pass for the collider
    // to take up the new pose of its bone.
    Step();

    EXPECT_TRUE(BodyOf("Hips/Spine/Chest/Head").isKinematic);
    EXPECT_EQ(HitBelow(after), "Head");
    EXPECT_NE(HitBelow(before), "Head");
}

TEST_F(RagdollControllerTest, ActivatedItFallsIntoAHeapOnTheGround) {
    ragdoll->Initialize(true);
    // Taken before Activate, so that the drop of each part is measured from the standing pose.
    const std::vector<glm::vec3> start = CentresOfMass();
    ragdoll->Activate();
    auto* animator = &Checked(humanoid->GetComponent<engine::Animator>());
    EXPECT_FALSE(animator->Enabled());
    EXPECT_TRUE(ragdoll->IsActive());

    StepSeconds(5.0);
    // Still is judged over the last second: a heap of jointed bodies keeps a small jitter, whose speed
    // at any one instant says little (it spikes to 0.1 m/s) while the parts stay put.
    const std::vector<glm::vec3> settled = CentresOfMass();
    StepSeconds(1.0);

    const std::vector<glm::vec3> end = CentresOfMass();
    for (size_t i = 0; i < bodies.size(); ++i) {
        const std::string name = bodies[i]->Object().Name();
        EXPECT_FALSE(bodies[i]->isKinematic) << name;
        EXPECT_EQ(bodies[i]->Object().Layer(), Layer("Ragdoll")) << name;
        // Each part has to end at least 5 cm lower than it stood. The two checks that follow keep
        // its centre between -0.05 and 0.45, which rules out both tunnelling through the floor and
        // a body left propped upright.
        EXPECT_LT(end[i].y, start[i].y - 0.05f) << name;
        EXPECT_GT(end[i].y, -0.05f) << name << " sank into the ground";
        EXPECT_LT(end[i].y, 0.45f) << name << " is not on the ground";
        EXPECT_LT(glm::length(end[i] - settled[i]), 0.03f) << name << " still moves";
        // The joints hold: no part flew off from the rest.
        EXPECT_LT(glm::length(end[i] - end[0]), 1.2f) << name;
    }
}

TEST_F(RagdollControllerTest, DeactivatedItSnapsBackToTheStoredPose) {
    ragdoll->Initialize(true);
    std::vector<engine::Transform*> parts;
    std::vector<glm::vec3> localPositions;
    std::vector<glm::vec3> worldPositions;
    // Records the pose right after Initialize, both local and world, as the reference for what
    // Deactivate has to bring back.
    for (engine::Rigidbody* body : bodies) {
        parts.push_back(&body->GetTransform());
        localPositions.push_back(body->GetTransform().LocalPosition());
        worldPositions.push_back(body->GetTransform().Position());
    }
    ragdoll->PushChest({0, 0, 2});
    StepSeconds(2.0);
    // Proves that the body really fell; without this the pose checks below would also pass for a
    // ragdoll that never moved.
    ASSERT_LT(Bone("Hips/Spine/Chest/Head").Position().y, 1.0f);

    ragdoll->Deactivate();
    auto* animator = &Checked(humanoid->GetComponent<engine::Animator>());
    EXPECT_TRUE(animator->Enabled());
    EXPECT_FALSE(ragdoll->IsActive());
    // No Step comes between Deactivate and this loop, so the pose, the kinematic flags and the
    // layers must all be back by the time the call returns. World positions get the looser
    // tolerance because they pile up the rounding of every parent in the chain.
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string name = parts[i]->Object().Name();
        EXPECT_TRUE(VecNear(parts[i]->LocalPosition(), localPositions[i], 1e-5f)) << name;
        EXPECT_TRUE(VecNear(parts[i]->Position(), worldPositions[i], 1e-4f)) << name;
        EXPECT_TRUE(bodies[i]->isKinematic) << name;
        EXPECT_EQ(parts[i]->Object().Layer(), Layer("Enemy")) << name;
    }
    // It stays put and is found where it stands.
    StepSeconds(1.0);
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(VecNear(parts[i]->Position(), worldPositions[i], 1e-4f)) << parts[i]->Object().Name();
    }
    EXPECT_EQ(HitBelow(Bone("Hips/Spine/Chest/Head").TransformPoint({0, 0.14f, 0})), "Head");
}

TEST_F(RagdollControllerTest, TheFirstPushWins) {
    ragdoll->Initialize(true);
    engine::Rigidbody& chest = BodyOf("Hips/Spine/Chest");
    ragdoll->Push(chest, {0, 0, 7});
    EXPECT_TRUE(ragdoll->IsActive());
    // An impulse: the velocity it gives is the force over the mass.
    EXPECT_TRUE(VecNear(chest.Velocity(), glm::vec3(0, 0, 7.0f / chest.mass), 1e-3f));

    // The ragdoll is already active, so both later pushes must be dropped. Had this one been
    // added, the speed along Z would be 507 over the mass instead of 7 over the mass.
    ragdoll->Push(chest, {0, 0, 500});
    ragdoll->PushChest({0, 500, 0});
    EXPECT_TRUE(VecNear(chest.Velocity(), glm::vec3(0, 0, 7.0f / chest.mass), 1e-3f));
}

TEST_F(RagdollControllerTest, PushChestChangesTheChestVelocityWhateverItsMass) {
    ragdoll->Initialize(true);
    ragdoll->PushChest({0, 1, 3});
    EXPECT_TRUE(ragdoll->IsActive());
    // The argument comes back as the velocity itself, where Push divides by the mass.
    EXPECT_TRUE(VecNear(ragdoll->Chest()->Velocity(), glm::vec3(0, 1, 3), 1e-3f));
    for (const auto& body : ragdoll->RigidbodyParts()) {
        EXPECT_FALSE(body->isKinematic) << body->Object().Name();
    }
}

TEST_F(RagdollControllerTest, InitializeWithoutDeactivatingLeavesTheSceneAsItIsButReportsAnimated) {
    engine::Rigidbody& head = BodyOf("Hips/Spine/Chest/Head");
    // Sets up a mixed scene before Initialize: one dynamic body among kinematic ones and one part
    // on a foreign layer. Initialize(false) must leave both alone and still report animated mode,
    // so that the next push counts as the first and performs the whole switch.
    head.SetIsKinematic(false);
    Bone("Hips/UpperLegL").Object().SetLayer(Layer("Default"));

    ragdoll->Initialize(false);

    EXPECT_FALSE(ragdoll->IsActive());
    EXPECT_FALSE(head.isKinematic);
    EXPECT_TRUE(BodyOf("Hips").isKinematic);
    EXPECT_EQ(Bone("Hips/UpperLegL").Object().Layer(), Layer("Default"));
    // A later push still switches and pushes.
    ragdoll->PushChest({0, 0, 2});
    EXPECT_TRUE(ragdoll->IsActive());
    EXPECT_FALSE(BodyOf("Hips").isKinematic);
    EXPECT_EQ(Bone("Hips/UpperLegL").Object().Layer(), Layer("Ragdoll"));
    EXPECT_GT(glm::length(ragdoll->Chest()->Velocity()), 1.0f);
}

TEST_F(RagdollControllerTest, DeactivateInAnimatedModeDoesNotRestoreThePose) {
    ragdoll->Initialize(true);
    engine::Transform& arm = Bone("Hips/Spine/Chest/UpperArmL");
    // The arm is turned after Initialize, 80 degrees away from the stored pose, so a restore by
    // mistake would show.
    arm.SetLocalEulerAngles({0, 0, -80});
    const glm::quat raised = arm.LocalRotation();

    ragdoll->Deactivate();

    // Compares the quaternions component by component. q and -q are the same turn but would fail
    // here; a rotation that nobody touched keeps its exact components, so that does not matter.
    EXPECT_TRUE(VecNear(
        glm::vec4(arm.LocalRotation().x, arm.LocalRotation().y, arm.LocalRotation().z, arm.LocalRotation().w),
        glm::vec4(raised.x, raised.y, raised.z, raised.w)));
}

TEST_F(RagdollControllerTest, TheMaskKeepsItsCollidersOutAndOnlyItsBodiesIn) {
    // The head sits on an extra layer the mask names.
    Bone("Hips/Spine/Chest/Head").Object().SetLayer(Layer("Effect"));
    // The mask works in opposite directions: a body is picked only if its layer is in the mask,
    // while a collider in the mask is left out of the layer switch. It has to be set before
    // Initialize, which does the picking.
    ragdoll->ignorePickPartsLayers = engine::LayerMask::Of({"Effect"});
    ragdoll->Initialize(true);

    ASSERT_EQ(ragdoll->RigidbodyParts().size(), 1u);
    EXPECT_EQ(ragdoll->RigidbodyParts()[0]->Object().Name(), "Head");
    ragdoll->Activate();
    // Its collider keeps its layer; every other collider moves to the ragdoll layer.
    EXPECT_EQ(Bone("Hips/Spine/Chest/Head").Object().Layer(), Layer("Effect"));
    EXPECT_EQ(Bone("Hips").Object().Layer(), Layer("Ragdoll"));
    // Only the head's body was switched.
    EXPECT_FALSE(BodyOf("Hips/Spine/Chest/Head").isKinematic);
    EXPECT_TRUE(BodyOf("Hips").isKinematic);
}

TEST_F(RagdollControllerTest, AControllerWithoutRootOrChestWarnsAndDoesNothingHarmful) {
    ragdoll->root = nullptr;
    ragdoll->chest = nullptr;
    ragdoll->Initialize(true);
    EXPECT_TRUE(ragdoll->RigidbodyParts().empty());
    // With no chest there is nothing to push, yet the mode still changes. The list of parts is
    // empty too, so no body is switched, which the loop at the end confirms.
    ragdoll->PushChest({0, 0, 5});
    EXPECT_TRUE(ragdoll->IsActive());
    ragdoll->Deactivate();
    EXPECT_FALSE(ragdoll->IsActive());
    EXPECT_TRUE(world.GetLog().HasCaptured("has no root"));
    EXPECT_TRUE(world.GetLog().HasCaptured("has no chest"));
    for (const engine::Rigidbody* body : bodies) {
        EXPECT_TRUE(body->isKinematic);
    }
}

TEST_F(RagdollControllerTest, UnknownLayerNamesAreReportedAndLeaveLayersAlone) {
    ragdoll->enabledLayerName = "NoSuchLayer";
    ragdoll->Initialize(true);
    EXPECT_TRUE(world.GetLog().HasCaptured("no layer named 'NoSuchLayer'"));
    ragdoll->Activate();
    // The failed lookup cancels only the change of layer: the hips stay on "Enemy", while their
    // body still turns dynamic.
    EXPECT_EQ(Bone("Hips").Object().Layer(), Layer("Enemy"));
    EXPECT_FALSE(BodyOf("Hips").isKinematic);
}

}  // namespace
