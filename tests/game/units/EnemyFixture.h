/*
 * Builds a complete throwing enemy in code, so that tests can drive it against a navmesh, a player
 * and a projectile pool. The constructor comes first: it registers the types, writes the animation
 * content to a temporary directory, loads it and connects the journal to the enemy channel.
 * SetUpLevel must run next, because MakeEnemy reads the enemies parent, the rock and the player
 * that it sets. Enemies made by one fixture share its settings, channel and journal, so a journal
 * entry does not tell which enemy caused it. The helpers after MakeEnemy reach into a finished
 * enemy by object path to hit a bone or read its state.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/common/EnemyEventChannel.h"
#include "game/common/Health.h"
#include "game/foundation/PoolManager.h"
#include "game/shooting/DamagePoint.h"
#include "game/shooting/Projectile.h"
#include "game/units/AnimationEventTrigger.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/EnemySettings.h"
#include "game/units/EnemyShootingController.h"
#include "game/units/EnemyTypes.h"
#include "game/units/NavMeshMovement.h"
#include "game/units/Player.h"
#include "game/units/RagdollController.h"
#include "game/units/SingleEnemy.h"
#include "game/units/SingleEnemyStateMachine.h"
#include "support/Checked.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace enemy_test {

using testing_support::Checked;

// What the enemy channel heard, in order: "hit", "attack", "dead".
struct ChannelJournal {
    std::vector<std::string> entries;
    // Counts exact matches, so after "hit", "attack", "hit" the count for "hit" is 2, and a word
    // that was not recorded gives 0.
    int Count(const std::string& what) const {
        int n = 0;
        for (const std::string& entry : entries) {
            n += entry == what ? 1 : 0;
        }
        return n;
    }
};

// A thrower built in code on a flat navmesh: the shipped logic graph on the root, a small body (hips,
// chest, head, a hand) whose throw clip releases a quarter second in, a player to throw at and a pool.
class EnemyFixture : public testing_support::WorldFixture {
protected:
    // Must stay equal to the "time" of the event in the Throw clip below; the clip is a separate
    // literal, so changing one does not change the other.
    static constexpr float ReleaseTime = 0.25f;

    // The types are registered before the database loads, since the content names them as text.
    // The files must also be written before Load reads the directory.
    EnemyFixture() {
        engine::RegisterAnimTypes(types);
        game::RegisterEnemyTypes(types);
        dir.Write("anim/characters/ThrowerLogic.json", ReadShipped("anim/characters/ThrowerLogic.json"));
        dir.Write("anim/Throw.json", R"({"asset": "AnimationClip", "length": 0.5, "loop": false,
            "events": [{"time": 0.25, "function": "TriggerEvent"}]})");
        // Throw can be entered from any state and goes back to Idle at exit time 1, the end of its
        // 0.5 s clip. TakeDamage, Die, Attack and Victory are declared without a transition, so
        // setting them does not move the body to another state.
        dir.Write("anim/Body.json", R"({"asset": "AnimatorController",
            "parameters": [{"name": "IsMoving", "type": "Bool"}, {"name": "Offset", "type": "Float"},
                           {"name": "TakeDamage", "type": "Trigger"}, {"name": "Die", "type": "Trigger"},
                           {"name": "Throw", "type": "Trigger"}, {"name": "Attack", "type": "Trigger"},
                           {"name": "Victory", "type": "Trigger"}],
            "layers": [{"defaultState": "Idle",
              "anyStateTransitions": [{"to": "Throw", "conditions": [{"parameter": "Throw"}]}],
              "states": [
                {"name": "Idle", "transitions": [{"to": "Walk", "conditions": [{"parameter": "IsMoving"}]}]},
                {"name": "Walk", "transitions": [{"to": "Idle",
                                                  "conditions": [{"parameter": "IsMoving", "mode": "IfNot"}]}]},
                {"name": "Throw", "clip": "anim/Throw",
                 "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}]})");
        content = std::make_unique<engine::ContentDatabase>(world, types);
        content->Load(dir.Path());
        // EXPECT is used because ASSERT returns from the function, which a constructor does not
        // allow. The message guards against an empty error list before it takes the first entry.
        EXPECT_TRUE(content->Ok()) << (content->Errors().empty() ? "" : content->Errors()[0].ToString());

        settings.MovementSpeed = 4.0f;
        settings.AttackDistance = 6.0f;
        settings.RotationSpeed = 6.0f;
        settings.Health = 3;
        settings.DeathForcePower = 18.0f;

        // The three handlers write to one list, which keeps the order between different kinds of
        // event as well as their number.
        hits = channel.DamageTaken().Connect(
            [this](game::Unit*, game::TakeDamageInfo, bool) { journal.entries.push_back("hit"); });
        attacks =
            channel.StartedAttack().Connect([this](game::Unit*) { journal.entries.push_back("attack"); });
        deaths = channel.Dead().Connect([this](game::Unit*) { journal.entries.push_back("dead"); });
    }

    // Reads relative to the content directory fixed at compile time. A file that cannot be opened
    // gives an empty string here, so the failure has to show up when the content is loaded.
    static std::string ReadShipped(const std::string& relative) {
        std::ifstream file(std::string(LONGSHOT_CONTENT_DIR) + "/" + relative);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // A 60 m square of walkable ground at height 0, the pool and the player at the origin.
    void SetUpLevel() {
        level = &scene().CreateObject("Level");
        auto& ground = scene().CreateObject("Ground", &level->GetTransform());
        // The box is 1 m high and centred at -0.5, which puts its top at -0.5 + 0.5 = 0.
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<engine::NavSource>()->size = {60.0f, 1.0f, 60.0f};
        // A failed ASSERT leaves just this method, with enemies, rock and player still null, so
        // callers should wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(world.Get<engine::NavigationService>().BuildLevel("enemy-test", *level));
        enemies = &scene().CreateObject("Enemies", &level->GetTransform());

        scene().CreateObject("Pool").AddComponent<game::PoolManager>();
        // The rock is created among the world's templates, not in the scene; it is what each
        // enemy's shooting controller is given as its projectile.
        rock = world.Templates().CreateObject("ThrownRock").AddComponent<game::Projectile>();

        auto& playerObject = scene().CreateObject("Player");
        // The player stays inactive until its components and centre point are in place, so that
        // whatever runs on activation finds it finished.
        playerObject.SetActive(false);
        playerObject.AddComponent<game::Health>();
        player = playerObject.AddComponent<game::Player>();
        auto& centre = scene().CreateObject("CenterPoint", &playerObject.GetTransform());
        centre.GetTransform().SetLocalPosition({0.0f, 1.2f, 0.0f});
        player->centerPoint = &centre.GetTransform();
        playerObject.SetActive(true);
        player->SetHealth(100);
    }

    // An enemy at `position` with its +Z turned by `yawDegrees`, loaded with the player (which turns it
    // to face the player) unless `load` is false.
    game::SingleEnemy& MakeEnemy(const glm::vec3& position, bool load = true,
                                 const std::function<void(game::EnemyShootingController&)>& tune = {}) {
        auto& root = scene().CreateObject("Thrower", &enemies->GetTransform());
        // Assembly happens on an inactive root, and the one activation near the end comes after
        // the components, the settings and the channel are set. Activating earlier would start a
        // half-built enemy.
        root.SetActive(false);
        root.GetTransform().SetPosition(position);
        // There are two animators: this one on the root runs the logic graph, and the one on Body
        // plays the throw clip. Code that wants one of them has to ask the right object.
        root.AddComponent<engine::Animator>()->SetController(
            content->Get<engine::AnimatorController>("anim/characters/ThrowerLogic"));
        root.AddComponent<game::SingleEnemyStateMachine>();
        root.AddComponent<game::Health>();
        root.AddComponent<engine::NavMeshAgent>()->stoppingDistance = 0.4f;
        // The obstacle starts disabled beside the agent, so the enemy begins as something that
        // moves on the mesh and not as something that blocks it.
        root.AddComponent<engine::NavMeshObstacle>()->SetEnabled(false);
        root.AddComponent<game::NavMeshMovement>();

        auto& body = scene().CreateObject("Body", &root.GetTransform());
        body.AddComponent<engine::Animator>()->SetController(
            content->Get<engine::AnimatorController>("anim/Body"));
        auto* bodyAnimator = body.AddComponent<game::EnemyAnimator>();
        body.AddComponent<game::AnimationEventTrigger>();
        // Object names and nesting form the paths tests look up, such as "Body/Hips/Chest/Head",
        // so renaming a bone breaks them. Local offsets add up: the chest is at 1.0 + 0.4 = 1.4 m,
        // the head at 1.8 m and the hand at 1.6 m above the body.
        auto& hips = Bone(body, "Hips", {0.0f, 1.0f, 0.0f}, false);
        auto& chest = Bone(hips, "Chest", {0.0f, 0.4f, 0.0f}, false);
        Bone(chest, "Head", {0.0f, 0.4f, 0.0f}, true);
        // The hand is a plain object without collider or DamagePoint, so it can hold a projectile
        // but cannot be passed to Point or Shoot.
        auto& hand = scene().CreateObject("ShootPoint", &chest.GetTransform());
        hand.GetTransform().SetLocalPosition({0.3f, 0.2f, 0.0f});
        // Set up after the bones, because it takes the hips' transform and the rigidbody that Bone
        // put on the chest.
        auto* ragdoll = body.AddComponent<game::RagdollController>();
        ragdoll->root = &hips.GetTransform();
        ragdoll->animator = body.GetComponent<engine::Animator>();
        ragdoll->chest = chest.GetComponent<engine::Rigidbody>();

        auto* shooting = root.AddComponent<game::EnemyShootingController>();
        // With a throw each second, a release 0.25 s in and a flight of 0.5 s, the throw begun at
        // second n lands at n + 0.75. Tests that count landings depend on these numbers.
        shooting->shootingFrequency = 1.0f;
        shooting->duration = 0.5f;
        shooting->projectile = rock;
        shooting->shootPoint = &hand.GetTransform();
        shooting->animator = bodyAnimator;
        // Runs after the defaults above, so a test can override them, and before activation, so
        // the controller starts with the tuned values.
        if (tune) {
            tune(*shooting);
        }
        auto* enemy = root.AddComponent<game::SingleEnemy>();
        // The enemy gets a pointer to the shared settings, so they must outlive its use of them.
        enemy->Settings = &settings;
        enemy->eventChannel = &channel;
        root.SetActive(true);
        // Loading comes after activation and needs the player from SetUpLevel.
        if (load) {
            enemy->Load(*player);
        }
        return *enemy;
    }

    engine::SceneObject& Bone(engine::SceneObject& parent, const char* name, const glm::vec3& at, bool head) {
        auto& bone = scene().CreateObject(name, &parent.GetTransform());
        bone.GetTransform().SetLocalPosition(at);
        // The same flag picks the collider shape and marks the DamagePoint, so a head hit and a
        // body hit can be told apart.
        if (head) {
            bone.AddComponent<engine::SphereCollider>()->radius = 0.12f;
        } else {
            bone.AddComponent<engine::BoxCollider>()->size = {0.3f, 0.3f, 0.2f};
        }
        // A kinematic body is not moved by forces or gravity, so the bone holds its place in the
        // hierarchy.
        bone.AddComponent<engine::Rigidbody>()->isKinematic = true;
        bone.AddComponent<game::DamagePoint>()->isHead = head;
        return bone;
    }

    // The path starts below the enemy's root and must name an object made by Bone.
    static game::DamagePoint& Point(game::SingleEnemy& enemy, const char* path) {
        return Checked(Checked(enemy.GetTransform().Find(path)).Object().GetComponent<game::DamagePoint>());
    }
    // A bullet's hit on a bone, flying along `direction`.
    static void Shoot(game::SingleEnemy& enemy, const char* path, float damage,
                      const glm::vec3& direction = {0.0f, 0.0f, 1.0f}) {
        // The hit goes straight to the bone's DamagePoint, with no projectile or collision
        // involved. The bone's own position serves as the hit point and its rigidbody as the body
        // that was struck.
        engine::Transform& bone = Checked(enemy.GetTransform().Find(path));
        Point(enemy, path)
            .TakeDamage(game::TakeDamageInfo(bone.Object().GetComponent<engine::Rigidbody>(), bone.Position(),
                                             direction, damage));
    }
    // Reads the state machine on the root, so it names a logic state and not the pose the body is
    // playing.
    static std::string LogicState(game::SingleEnemy& enemy) {
        return Checked(enemy.GetStateMachine()).StateName();
    }
    static engine::Animator& BodyAnimator(game::SingleEnemy& enemy) {
        return Checked(Checked(enemy.Animator()).Animator());
    }

    // Starts at 100 once SetUpLevel has run; before that there is no player to ask.
    float PlayerHealth() const { return Checked(player->GetHealth()).Value(); }

    // Members are destroyed in reverse order, so the registry and the directory outlive the
    // database built on them.
    engine::TypeRegistry types;
    testing_support::TempDir dir{"longshot-enemy"};
    std::unique_ptr<engine::ContentDatabase> content;
    game::EnemySettings settings;
    game::EnemyEventChannel channel;
    ChannelJournal journal;
    // Declared after the channel and the journal, so the connections are dropped before either of
    // them goes away.
    engine::ScopedConnection hits;
    engine::ScopedConnection attacks;
    engine::ScopedConnection deaths;
    // These pointers are null until SetUpLevel runs, and they do not own what they point to.
    engine::SceneObject* level = nullptr;
    engine::SceneObject* enemies = nullptr;
    game::Projectile* rock = nullptr;
    game::Player* player = nullptr;
};

}  // namespace enemy_test
