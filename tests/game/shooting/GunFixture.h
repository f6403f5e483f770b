/*
 * Sets up a world without gravity in which pooled bullets can be launched at boxes and their hits
 * read back. The constructor builds the bullet among the world's templates, and PopBullet takes
 * copies of it from the pool in the scene. Launch supplies the data for a shot, while HitRecorder
 * and HasLoggedError show what came of it.
 */
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/foundation/PoolManager.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/IDamageable.h"
#include "support/WorldFixture.h"

namespace gun_test {

// A target that remembers every hit it took.
class HitRecorder : public engine::Component, public game::IDamageable {
public:
    int Multiplier() const override { return 1; }
    // Appends instead of overwriting, so a second hit from the same bullet is visible and the
    // order is kept.
    void TakeDamage(game::TakeDamageInfo info) override { hits.push_back(info); }
    std::vector<game::TakeDamageInfo> hits;
};

// A world with physics, a pool registry and a bullet template like the shipped one: a dynamic sphere
// without gravity, a trail child and a flight-effect child.
class GunFixture : public testing_support::WorldFixture {
protected:
    GunFixture() {
        // The bullet body already ignores gravity; this keeps any other dynamic body from falling
        // as well.
        world.Get<engine::Physics>().SetGravity(glm::vec3(0.0f));
        pool = scene().CreateObject("Pool").AddComponent<game::PoolManager>();
        engine::SceneObject& root = world.Templates().CreateObject("Bullet");
        bulletTemplate = root.AddComponent<game::Bullet>();
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        // The sphere is only 0.1 across. At 100 units a second and 50 steps a second it would move
        // 2 units per step, enough to jump over a thin box between steps.
        body->continuousCollision = true;
        root.AddComponent<engine::SphereCollider>()->radius = 0.05f;
        engine::SceneObject& trail = world.Templates().CreateObject("Trail");
        trail.GetTransform().SetParent(&root.GetTransform(), false);
        trail.SetActive(false);
        bulletTemplate->trail = trail.AddComponent<engine::TrailRenderer>();
        engine::SceneObject& sparks = world.Templates().CreateObject("Sparks");
        sparks.GetTransform().SetParent(&root.GetTransform(), false);
        auto* system = sparks.AddComponent<engine::ParticleSystem>();
        // Dense enough for short flights: 0.05 seconds at this rate is about ten particles.
        system->rateOverTime = 200.0f;
        bulletTemplate->effects.emplace_back(system);
        bulletTemplate->timeToDestroy = 1.0f;
    }

    game::Bullet* PopBullet(const glm::vec3& position) {
        // glm takes w first, so this is the identity rotation, and the copy gets no parent.
        return pool->PopOrCreate(*bulletTemplate, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
    }
    // Velocity holds both direction and speed: {0, 0, 20} means 20 units a second along +Z.
    static game::BulletLaunchInfo Launch(const glm::vec3& velocity, float damage = 1.0f) {
        return game::BulletLaunchInfo(damage, 0.0f, 0.0f, velocity, game::HitInfo{});
    }
    // The box belongs to its scene object; the returned reference lets a test reach that object,
    // for instance to add a HitRecorder.
    engine::BoxCollider& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
        engine::SceneObject& object = scene().CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto* box = object.AddComponent<engine::BoxCollider>();
        box->size = size;
        return *box;
    }
    bool HasLoggedError() {
        for (const auto& entry : world.GetLog().Captured()) {
            if (entry.level == engine::LogLevel::Error) {
                return true;
            }
        }
        return false;
    }

    game::PoolManager* pool = nullptr;
    game::Bullet* bulletTemplate = nullptr;
};

}  // namespace gun_test
