// The shipped character bodies (thrower, boss, two victims): bones the ragdoll and the hits rely on,
// controllers whose triggers reach their states, the throw's release event, and ragdolls that fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/shooting/DamagePoint.h"
#include "game/units/RagdollController.h"
#include "support/Checked.h"
#include "tests/integration/RealContentFixture.h"

namespace {

using testing_support::Checked;

using engine::AnimatorParameterType;

// The twelve bones as paths from the body's root, each parent listed before its children. Hips is
// the root of the skeleton and the one bone without a joint.
const char* const Bones[] = {"Hips",
                             "Hips/Spine",
                             "Hips/Spine/Chest",
                             "Hips/Spine/Chest/Head",
                             "Hips/Spine/Chest/UpperArmL",
                             "Hips/Spine/Chest/UpperArmL/LowerArmL",
                             "Hips/Spine/Chest/UpperArmR",
                             "Hips/Spine/Chest/UpperArmR/LowerArmR",
                             "Hips/UpperLegL",
                             "Hips/UpperLegL/LowerLegL",
                             "Hips/UpperLegR",
                             "Hips/UpperLegR/LowerLegR"};

// What one shipped body is expected to have. The enemy flag asks for a damage point on each bone
// and the full set of animator parameters; the boss flag adds the Kick trigger and the rule for
// weak spots.
struct BodyCase {
    const char* id;
    const char* controller;
    bool enemy;
    bool boss;
    // The total over the whole body: 12 is one for each bone, and the boss's 17 means five more
    // besides those.
    size_t damagePoints;
    std::vector<const char*> points;  // named empties the unit logic looks up
};

const BodyCase Bodies[] = {
    {"templates/characters/ThrowerBody",
     "anim/characters/ThrowerBody",
     true,
     false,
     12,
     {"Hips/Spine/Chest/UpperArmR/LowerArmR/ShootPoint", "Hips/Spine/Chest/CenterPoint"}},
    {"templates/characters/BossBody",
     "anim/characters/BossBody",
     true,
     true,
     17,
     {"Hips/Spine/Chest/CenterPoint", "Hips/Spine/Chest/Head/FinalLook"}},
    {"templates/characters/VictimBodyA", "anim/characters/VictimBody", false, false, 0, {}},
    {"templates/characters/VictimBodyB", "anim/characters/VictimBody", false, false, 0, {}},
};

// Triggers and the state each one leads to (same names); Die and Victory hold, the rest return.
const char* const ReturningTriggers[] = {"Throw", "Attack", "TakeDamage"};

// Hears clip events on the body root and notes how high the right hand was at each.
class EventLog : public engine::Component, public engine::AnimationEventReceiver {
public:
    std::vector<std::string> heard;
    // Filled in step with heard, so the same index belongs to the same event.
    std::vector<float> handAboveNeck;
    void OnAnimationEvent(std::string_view function, const engine::AnimationEvent&) override {
        heard.emplace_back(function);
        const engine::Transform& root = GetTransform();
        const engine::Transform& forearm = *root.Find("Hips/Spine/Chest/UpperArmR/LowerArmR");
        const auto* capsule = &Checked(forearm.Object().GetComponent<engine::CapsuleCollider>());
        // The capsule runs along the forearm from the elbow, which is the bone's origin, so its
        // centre is half-way down. Twice that offset is the far end: a centre at -0.12 puts the
        // hand at -0.24, before the transform to world space.
        const glm::vec3 hand = forearm.TransformPoint(capsule->center * 2.0f);
        handAboveNeck.push_back(hand.y - root.Find("Hips/Spine/Chest/Head")->Position().y);
    }
};

class CharacterBodiesTest : public testing_support::RealContentFixture {
protected:
    CharacterBodiesTest() : RealContentFixture("longshot-character-bodies") {}

    // A missing template is reported with EXPECT, because ASSERT returns without a value and
    // cannot be used in a function that returns a reference.
    engine::SceneObject& Spawn(const BodyCase& body, glm::vec3 at) {
        engine::SceneObject* original = content->Template(body.id);
        EXPECT_NE(original, nullptr) << body.id;
        engine::SceneObject& copy = world.Instantiate(*original, at, glm::quat(1, 0, 0, 0));
        return copy;
    }
    // The state info carries a hash and not a name, so the name is looked up among the states of
    // layer 0. An unmatched hash gives "?", which equals no state's name and still reads well in a
    // failure message.
    static std::string Current(engine::Animator& animator) {
        const engine::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
        for (const engine::AnimatorState& state : animator.Controller()->Layers()[0].states) {
            if (info.shortNameHash == state.shortNameHash) {
                return state.name;
            }
        }
        return "?";
    }
    // Steps until the layer plays `state` with no blend under way.
    bool StepUntilIn(engine::Animator& animator, const std::string& state, double seconds) {
        const double end = world.GetTime().RealTime() + seconds;
        while (world.GetTime().RealTime() < end) {
            // The step comes before the first check, so a trigger set just before the call takes
            // effect and the old state is not accepted as the answer.
            Step();
            // Both conditions are needed, because a state that is still being blended in or out
            // does not count as reached.
            if (!animator.IsInTransition(0) && Current(animator) == state) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(CharacterBodiesTest, EveryBodyHasTheHumanoidBonesItsControllerAndItsPoints) {
    ASSERT_TRUE(content->Ok()) << content->Errors()[0].ToString();
    float x = 0.0f;
    for (const BodyCase& body : Bodies) {
        SCOPED_TRACE(body.id);
        // Bodies are placed 5 apart, the first at x = 5, so they do not touch each other.
        engine::SceneObject& root = Spawn(body, {x += 5.0f, 0, 0});
        auto* animator = root.GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->Controller(), nullptr);
        EXPECT_EQ(animator->Controller()->Id(), body.controller);
        auto* ragdoll = root.GetComponent<game::RagdollController>();
        ASSERT_NE(ragdoll, nullptr);
        EXPECT_EQ(ragdoll->root.Get(), root.GetTransform().Find("Hips"));
        EXPECT_EQ(ragdoll->animator.Get(), animator);
        EXPECT_EQ(ragdoll->Chest(),
                  root.GetTransform().Find("Hips/Spine/Chest")->Object().GetComponent<engine::Rigidbody>());
        EXPECT_EQ(ragdoll->enabledLayerName, "Ragdoll");
        EXPECT_EQ(ragdoll->disabledLayerName, "Enemy");

        // The layer's number is looked up by name, so the test does not depend on the order of the
        // layers.
        const int enemyLayer = world.Get<engine::Physics>().NameToLayer("Enemy");
        for (const char* path : Bones) {
            SCOPED_TRACE(path);
            engine::Transform* bone = root.GetTransform().Find(path);
            ASSERT_NE(bone, nullptr);
            EXPECT_EQ(bone->Object().Layer(), enemyLayer);
            EXPECT_NE(bone->Object().GetComponent<engine::Collider>(), nullptr);
            auto* rb = bone->Object().GetComponent<engine::Rigidbody>();
            ASSERT_NE(rb, nullptr);
            // The bones start out kinematic, so the animation moves them until the ragdoll is
            // switched on.
            EXPECT_TRUE(rb->isKinematic);
            EXPECT_EQ(bone->Object().GetComponent<engine::Joint>() != nullptr,
                      std::string_view(path) != "Hips");
            std::vector<engine::MeshRenderer*> looks;
            bone->Object().GetComponentsInChildren(looks);
            EXPECT_FALSE(looks.empty()) << "every bone shows something";
        }
        std::vector<engine::Joint*> joints;
        root.GetComponentsInChildren(joints);
        // Twelve bones, less the hips, make 11 joints. The total also catches a joint on something
        // that is not one of the listed bones.
        EXPECT_EQ(joints.size(), 11u);
        for (const char* point : body.points) {
            EXPECT_NE(root.GetTransform().Find(point), nullptr) << point;
        }

        std::vector<game::DamagePoint*> points;
        root.GetComponentsInChildren(points, true);
        EXPECT_EQ(points.size(), body.damagePoints);
        if (body.enemy) {
            for (const char* path : Bones) {
                auto* point = root.GetTransform().Find(path)->Object().GetComponent<game::DamagePoint>();
                ASSERT_NE(point, nullptr) << path;
                // The comparison works both ways: the head bone has to be marked as head, and no
                // other bone may be.
                EXPECT_EQ(point->IsHead(), std::string_view(path) == "Hips/Spine/Chest/Head") << path;
            }
            // This count covers the points beyond the twelve bones too, so an extra point marked
            // as head would be caught here.
            EXPECT_EQ(std::count_if(points.begin(), points.end(), [](auto* p) { return p->IsHead(); }), 1);
        }
        for (const game::DamagePoint* point : points) {
            // Every point takes bullets: it sits on a collider of the body's layer.
            EXPECT_NE(point->Object().GetComponent<engine::Collider>(), nullptr) << point->Object().Name();
            EXPECT_EQ(point->Object().Layer(), enemyLayer) << point->Object().Name();
            if (body.boss) {
                // The weak spot may go anywhere but the head. With 17 points and one head, the
                // boss has 16 places to choose from.
                EXPECT_EQ(point->AllowForCreateExtraDamagePoint, !point->IsHead()) << point->Object().Name();
            }
        }
    }
}

TEST_F(CharacterBodiesTest, EnemyTriggersReachTheirStatesAndTheActionsReturnToIdleOrWalk) {
    float x = 0.0f;
    for (const BodyCase& body : Bodies) {
        SCOPED_TRACE(body.id);
        engine::SceneObject& root = Spawn(body, {x += 5.0f, 0, 0});
        auto& animator = *root.GetComponent<engine::Animator>();
        Step();
        ASSERT_EQ(Current(animator), "Idle");
        // Victims have no triggers. Their controller has no parameters at all, so the running
        // state has to exist by name and is entered through CrossFade.
        if (!body.enemy) {
            EXPECT_TRUE(animator.HasState(0, engine::StringToHash("Running")));
            EXPECT_EQ(animator.ParameterCount(), 0);
            animator.CrossFade("Running", 0.1f, 0, 0.3f);
            EXPECT_TRUE(StepUntilIn(animator, "Running", 0.5));
            continue;
        }
        struct Param {
            const char* name;
            AnimatorParameterType type;
        };
        std::vector<Param> params = {
            {"IsMoving", AnimatorParameterType::Bool},      {"Offset", AnimatorParameterType::Float},
            {"TakeDamage", AnimatorParameterType::Trigger}, {"Die", AnimatorParameterType::Trigger},
            {"Throw", AnimatorParameterType::Trigger},      {"Attack", AnimatorParameterType::Trigger},
            {"Victory", AnimatorParameterType::Trigger}};
        if (body.boss) {
            params.push_back({"Kick", AnimatorParameterType::Trigger});
        }
        // Seven parameters for the thrower and eight for the boss. The count catches a parameter
        // the controller declares beyond the list, which the search below would not notice.
        EXPECT_EQ(animator.ParameterCount(), static_cast<int>(params.size()));
        const auto& declared = animator.Controller()->Parameters();
        for (const Param& param : params) {
            auto found =
                std::find_if(declared.begin(), declared.end(),
                             [&](const engine::AnimatorParameter& p) { return p.name == param.name; });
            // ASSERT is used because the next line reads through the iterator.
            ASSERT_NE(found, declared.end()) << param.name;
            EXPECT_EQ(found->type, param.type) << param.name;
        }

        animator.SetBool("IsMoving", true);
        EXPECT_TRUE(StepUntilIn(animator, "Walk", 0.5));
        animator.SetBool("IsMoving", false);
        // Going back to Idle here matters for the loop below, which starts its actions from
        // standing.
        EXPECT_TRUE(StepUntilIn(animator, "Idle", 0.5));

        std::vector<const char*> actions(std::begin(ReturningTriggers), std::end(ReturningTriggers));
        if (body.boss) {
            actions.push_back("Kick");
        }
        // Each trigger has the same name as the state it leads to, so one string serves both to
        // fire it and to check it.
        for (const char* action : actions) {
            SCOPED_TRACE(action);
            animator.SetTrigger(action);
            EXPECT_TRUE(StepUntilIn(animator, action, 0.4));
            // The action has to end by itself within 2.5 s, and each pass relies on the one before
            // it having returned to Idle.
            EXPECT_TRUE(StepUntilIn(animator, "Idle", 2.5)) << "stuck in " << Current(animator);
        }
        // An action started on the move goes back to walking.
        animator.SetBool("IsMoving", true);
        ASSERT_TRUE(StepUntilIn(animator, "Walk", 0.5));
        animator.SetTrigger("Throw");
        EXPECT_TRUE(StepUntilIn(animator, "Throw", 0.4));
        EXPECT_TRUE(StepUntilIn(animator, "Walk", 2.5)) << "stuck in " << Current(animator);

        // The order matters: Die comes last and so has to be reached from a Victory that is still
        // holding. IsMoving is also still set, and it must not pull either state back to Walk.
        for (const char* lasting : {"Victory", "Die"}) {
            SCOPED_TRACE(lasting);
            animator.SetTrigger(lasting);
            EXPECT_TRUE(StepUntilIn(animator, lasting, 0.4));
            // Three seconds is longer than the 2.5 s allowed for an action to return, so a state
            // that did not hold would have left by now.
            StepSeconds(3.0);
            EXPECT_EQ(Current(animator), lasting) << "it holds";
        }
    }
}

TEST_F(CharacterBodiesTest, TheThrowReleasesOnceWithTheHandHigh) {
    float x = 0.0f;
    for (const BodyCase& body : Bodies) {
        if (!body.enemy) {
            continue;
        }
        SCOPED_TRACE(body.id);
        engine::SceneObject& root = Spawn(body, {x += 5.0f, 0, 0});
        // The log sits on the body's root beside the Animator, where the clip events are
        // delivered.
        auto* log = root.AddComponent<EventLog>();
        auto& animator = *root.GetComponent<engine::Animator>();
        StepSeconds(0.5);
        // Half a second of Idle first shows that an event heard later belongs to the throw.
        EXPECT_TRUE(log->heard.empty()) << "idle fires nothing";

        animator.SetTrigger("Throw");
        StepSeconds(1.5);
        // Comparing the whole list checks the name and the count together. It is an ASSERT because
        // the next line reads index 0.
        ASSERT_EQ(log->heard, std::vector<std::string>{"TriggerEvent"});
        EXPECT_GT(log->handAboveNeck[0], 0.0f) << "the rock leaves from high up";
        // The 1.5 s cover the whole throw and the way back, so the event was not merely heard
        // first with more to come.
        EXPECT_EQ(Current(animator), "Idle");
    }
}

TEST_F(CharacterBodiesTest, APushedRagdollFallsAndStaysInOnePiece) {
    engine::SceneObject& ground = scene().CreateObject("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>()->size = {80, 1, 80};
    // Remembers what is needed after the fall. The pointers lead to the constant table above and
    // to objects in the scene, and both last for the whole test.
    struct Fallen {
        const BodyCase* body;
        engine::SceneObject* root;
        float hipsHeight;
    };
    std::vector<Fallen> fallen;
    // Adding 6 before each spawn places the four bodies at x = -6, 0, 6 and 12, far enough apart
    // to fall without landing on each other at the start.
    float x = -12.0f;
    for (const BodyCase& body : Bodies) {
        engine::SceneObject& root = Spawn(body, {x += 6.0f, 0, 0});
        Step();
        auto* ragdoll = root.GetComponent<game::RagdollController>();
        ragdoll->Initialize(true);
        auto& hips = *root.GetTransform().Find("Hips")->Object().GetComponent<engine::Rigidbody>();
        // The height of the hips is taken before the push, while the body still stands. It later
        // serves as the measure of the body's size.
        fallen.push_back({&body, &root, hips.GetTransform().Position().y});
        // A shot from the front: 3 m/s into the hips whatever the body weighs.
        ragdoll->Push(hips, glm::vec3(0, 0, 3.0f) * hips.mass);
        EXPECT_TRUE(ragdoll->IsActive());
    }
    // All the bodies fall during the same two seconds, which is why the checks are in a second
    // loop.
    StepSeconds(2.0);
    for (const Fallen& f : fallen) {
        SCOPED_TRACE(f.body->id);
        const glm::vec3 start = f.root->GetTransform().Position();
        const glm::vec3 hips = f.root->GetTransform().Find("Hips")->Position();
        // Hips that stood at 1.0 have to end below 0.6.
        EXPECT_LT(hips.y, f.hipsHeight * 0.6f) << "the body went down";
        std::vector<engine::Rigidbody*> parts;
        f.root->GetComponentsInChildren(parts);
        // One rigid body for each bone; a lost or added part would make the checks below
        // incomplete.
        ASSERT_EQ(parts.size(), 12u);
        for (const engine::Rigidbody* part : parts) {
            const glm::vec3 at = part->GetTransform().Position();
            const std::string& name = part->Object().Name();
            // A physics solution that blows up shows as NaN or infinity. This stops the test with
            // the part's name before such a position goes into the distances below.
            ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << name;
            EXPECT_FALSE(part->isKinematic) << name;
            // The small margin below the ground's top at y = 0 allows for the slight overlap of
            // resting contacts.
            EXPECT_GT(at.y, -0.1f) << name << " sank into the ground";
            // Height is left out, so this measures how far the part slid or flew along the ground
            // from where the body stood.
            EXPECT_LT(glm::length(glm::vec2(at.x - start.x, at.z - start.z)), 4.0f) << name << " flew off";
            // The limit grows with the body: hips that stood at 1.0 allow 1.3 from the hips to any
            // part. A broken joint would let a part drift beyond that.
            EXPECT_LT(glm::length(at - hips), f.hipsHeight * 1.3f) << name << " came apart from the hips";
        }
    }
}

}  // namespace
