/*
 * Builds a small world in which victims can wander, be hit and be counted, without loading a real
 * level. The constructor writes a temporary content folder, loads it, bakes the navmesh and adds a
 * player whose defeat increments a counter. Tests then call SingleVictim, or Group with AddVictim
 * followed by SetActive(true). Everything is assembled under an inactive parent, because
 * references are filled in after each component is added and must be complete when the objects
 * wake.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <sstream>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameTypes.h"
#include "game/common/GameResultEventChannel.h"
#include "game/units/EnemyPainter.h"
#include "game/units/NavMeshMovement.h"
#include "game/units/Player.h"
#include "game/units/RagdollController.h"
#include "game/units/Victim.h"
#include "game/units/VictimRandomNavMeshWandering.h"
#include "game/units/VictimsHolder.h"
#include "support/Checked.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace victim_test {

using testing_support::Checked;

// Read as binary so that the bytes reach the copy unchanged. A file that cannot be opened raises
// no error and yields an empty string.
inline std::string ReadContentFile(const char* relative) {
    std::ifstream in(std::filesystem::path(LONGSHOT_CONTENT_DIR) / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A flat 40 x 40 navmesh level (walkable top at height 0), the project's layers, a victim body
// animator with "Idle" and "Running", and a player with three health. Victims are built inactive and
// woken by the test, the way a level copy wakes.
class VictimFixture : public testing_support::WorldFixture {
protected:
    VictimFixture() {
        engine::RegisterEngineTypes(types);
        game::RegisterGameTypes(types);
        // The real settings files are copied, so layer names such as "Enemy" resolve here just as
        // they do in the game. All files have to be in place before Load reads the folder.
        dir.Write("ProjectSettings.json", ReadContentFile("ProjectSettings.json"));
        dir.Write("NavSettings.json", ReadContentFile("NavSettings.json"));
        dir.Write("anim/VictimBody.json", R"({"asset": "AnimatorController",
            "layers": [{"name": "Base Layer", "defaultState": "Idle",
                        "states": [{"name": "Idle"}, {"name": "Running"}]}]})");
        content = &world.Emplace<engine::ContentDatabase>(world, types);
        content->Load(dir.Path());
        bodyController = content->Get<engine::AnimatorController>("anim/VictimBody");

        level = &scene().CreateObject("Level");
        // Kept inactive until the ground and the surface size are set: the surface bakes when it
        // is enabled, and baking earlier would miss the walkable box.
        level->SetActive(false);
        auto& ground = scene().CreateObject("Ground", &level->GetTransform());
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::NavSource>()->size = {40, 1, 40};
        levelSurface = level->AddComponent<engine::NavMeshSurface>();
        levelSurface->size = {40, 10, 40};
        level->SetActive(true);

        auto& playerObject = scene().CreateObject("Player");
        player = playerObject.AddComponent<game::Player>();
        player->gameResultEventChannel = &resultChannel;
        player->SetHealth(3);
        // The channel calls back through a plain pointer to this fixture, so the destructor has to
        // undo the subscription. Its body runs before the members are destroyed, while
        // resultChannel still exists.
        resultChannel.Lost().Subscribe(this, &VictimFixture::OnLost);
    }
    ~VictimFixture() override { resultChannel.Lost().Unsubscribe(this, &VictimFixture::OnLost); }

    void OnLost() { ++lostCount; }

    engine::Physics& physics() { return world.Get<engine::Physics>(); }
    // The cast drops any fraction, so 2.9 health would read as 2.
    int PlayerHealth() const { return static_cast<int>(Checked(player->GetHealth()).Value()); }

    // An inactive object under the level to build victims in; wake it with SetActive(true).
    engine::SceneObject& Group(const char* name, engine::Transform* parent = nullptr) {
        auto& group = scene().CreateObject(name, parent != nullptr ? parent : &level->GetTransform());
        // Components added below a sleeping group do not wake one by one; the whole group wakes
        // together when the test activates it.
        group.SetActive(false);
        return group;
    }

    // One primitive bone: its box, a heavy kinematic body and a renderer, under an animated body.
    engine::SceneObject& AddBody(engine::SceneObject& victim, const char* name) {
        // The hierarchy is victim, then body, then "Hips". Animator and ragdoll controller sit on
        // the body, while collider, rigidbody and renderer sit on the hips. The victim must still
        // be inactive, since the controller gets its references only after it is added.
        auto& body = scene().CreateObject(name, &victim.GetTransform());
        auto& hips = scene().CreateObject("Hips", &body.GetTransform());
        hips.GetTransform().SetLocalPosition({0, 1, 0});
        hips.SetLayer(physics().NameToLayer("Enemy"));
        hips.AddComponent<engine::BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
        auto* rb = hips.AddComponent<engine::Rigidbody>();
        rb->mass = 4.0f;
        // Starts in the animated mode, in which the body follows its bone until the ragdoll is
        // activated.
        rb->isKinematic = true;
        hips.AddComponent<engine::MeshRenderer>();
        auto* animator = body.AddComponent<engine::Animator>();
        animator->SetController(bodyController);
        auto* ragdoll = body.AddComponent<game::RagdollController>();
        // The single bone serves as both root and chest, so a push on the chest moves the only
        // body there is.
        ragdoll->root = &hips.GetTransform();
        ragdoll->animator = animator;
        ragdoll->chest = rb;
        return body;
    }

    // A victim as the content builds it: agent, movement, wandering, painter, two bodies, a hidden sign.
    game::Victim& AddVictim(engine::SceneObject& parent, const glm::vec3& position,
                            const char* name = "Victim") {
        // The parent should be a sleeping group: helpPlate and appearances are assigned last,
        // after the Victim component has been added. The scene owns the result, and the returned
        // reference is good until the object is destroyed.
        auto& root = scene().CreateObject(name, &parent.GetTransform());
        root.GetTransform().SetPosition(position);
        auto* agent = root.AddComponent<engine::NavMeshAgent>();
        agent->speed = 2.5f;
        agent->stoppingDistance = 0.5f;
        agent->radius = 0.35f;
        root.AddComponent<game::NavMeshMovement>();
        root.AddComponent<game::VictimRandomNavMeshWandering>();
        // All victims share this one material of the fixture, so a test can recognise a painted
        // renderer by comparing it with deadMaterial.
        root.AddComponent<game::EnemyPainter>()->targetMaterial = &deadMaterial;
        auto& plate = scene().CreateObject("HelpPlate", &root.GetTransform());
        plate.SetActive(false);
        engine::SceneObject& bodyA = AddBody(root, "BodyA");
        engine::SceneObject& bodyB = AddBody(root, "BodyB");
        auto* victim = root.AddComponent<game::Victim>();
        victim->helpPlate = &plate;
        victim->appearances = {&bodyA, &bodyB};
        return *victim;
    }

    // A victim on its own under the level, awake.
    game::Victim& SingleVictim(const glm::vec3& position = {0, 0, 0}) {
        // Each call makes a new group, so several lone victims can exist in one test and wake
        // independently.
        engine::SceneObject& group = Group("Alone");
        game::Victim& victim = AddVictim(group, position);
        group.SetActive(true);
        return victim;
    }

    static engine::SceneObject& Plate(const game::Victim& victim) { return Checked(victim.helpPlate.Get()); }
    static engine::NavMeshAgent& Agent(const game::Victim& victim) {
        return Checked(victim.Object().GetComponent<engine::NavMeshAgent>());
    }
    static engine::Rigidbody& Chest(const game::Victim& victim) {
        return Checked(Checked(victim.Ragdoll()).Chest());
    }

    engine::TypeRegistry types;
    testing_support::TempDir dir{"longshot-victims"};
    // The world owns the database, and the other raw pointers below likewise refer to objects held
    // by the database or the scene. The fixture itself owns only the registry, the folder, the
    // material and the channel.
    engine::ContentDatabase* content = nullptr;
    engine::AnimatorController* bodyController = nullptr;
    engine::SceneObject* level = nullptr;
    engine::NavMeshSurface* levelSurface = nullptr;
    engine::Material deadMaterial;
    game::GameResultEventChannel resultChannel;
    game::Player* player = nullptr;
    // Counts every Lost event since construction, so a test can tell a defeat reported once from
    // one reported twice.
    int lostCount = 0;
};

}  // namespace victim_test
