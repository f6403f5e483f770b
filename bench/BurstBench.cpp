// Frame cost of a level under fire: a 10-bullet burst from the shipped rifle once a second into a crowd of
// targets with damage points, with the shipped bullet (trail, sparks), hit effect and muzzle flash.
// `allocs` is heap allocations per frame after warm-up; bullets, effects, routines and tweens are pooled,
// so it should be zero.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/EngineSystems.h"
#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "game/GameTypes.h"
#include "game/foundation/PoolEffect.h"
#include "game/foundation/PoolManager.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/BulletHitFeedback.h"
#include "game/shooting/EffectFeedback.h"
#include "game/shooting/Gun.h"
#include "game/shooting/IDamageable.h"
#include "game/shooting/WeaponSettings.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int ShotsInRow = 10;

// A damage point that only counts what it took.
class CountingTarget : public engine::Component, public game::IDamageable {
public:
    int Multiplier() const override { return 1; }
    void TakeDamage(game::TakeDamageInfo info) override { taken += info.Damage; }
    float taken = 0.0f;
};

// Fires a burst like the sniper controller's burst routine: flash, then one bullet per barrel point
// towards the next target, DelayBetweenShotsInRow apart.
class BurstDriver : public engine::Component {
public:
    game::Gun* gun = nullptr;
    engine::Transform* bulletsContainer = nullptr;
    std::vector<engine::Transform*> targets;
    int bursts = 0;

    void Fire() { StartRoutine(Burst()); }

private:
    engine::Routine Burst() {
        gun->PlayShootSound();
        co_await engine::WaitSeconds{gun->Settings()->ChargeTime};
        gun->ShowShootEffect();
        game::PoolManager* pool = game::PoolManager::Instance(GetWorld());
        for (int i = 0; i < gun->Settings()->ShotsInRow; ++i) {
            gun->Shoot(nullptr);
            engine::Transform& point = gun->GunPoints(i);
            const glm::vec3 aim = targets[next_++ % targets.size()]->Position();
            const glm::vec3 direction = glm::normalize(aim - point.Position());
            game::Bullet* bullet =
                pool->PopOrCreate(*gun->GetBullet(), point.Position(), point.Rotation(), bulletsContainer);
            bullet->GetTransform().SetForward(direction);
            if (engine::TrailRenderer* trail =
                    bullet->Object().GetComponentInChildren<engine::TrailRenderer>(true)) {
                trail->Clear();
            }
            bullet->Launch(game::BulletLaunchInfo(1.0f, 0.0f, 0.0f, direction * 150.0f, game::HitInfo{}));
            co_await engine::WaitSeconds{gun->Settings()->DelayBetweenShotsInRow};
        }
        ++bursts;
    }
    std::size_t next_ = 0;
};

struct Range {
    std::unique_ptr<engine::World> world;
    engine::TypeRegistry types;
    std::unique_ptr<engine::ContentDatabase> content;
    game::WeaponSettings burst;
    BurstDriver* driver = nullptr;
    std::vector<CountingTarget*> crowd;

    bool Build() {
        world = std::make_unique<engine::World>();
        world->GetLog().SetConsole(false);
        engine::RegisterEngineTypes(types);
        game::RegisterGameTypes(types);
        content = std::make_unique<engine::ContentDatabase>(*world, types);
        if (!content->Load(LONGSHOT_CONTENT_DIR)) {
            return false;
        }
        engine::BuildEngineSystems(*world);
        engine::SceneObject* rifle = content->Template("templates/guns/Rifle");
        engine::SceneObject* bullet = content->Template("templates/bullets/Bullet");
        engine::SceneObject* flash = content->Template("templates/effects/MuzzleFlash");
        if (rifle == nullptr || bullet == nullptr || flash == nullptr) {
            return false;
        }
        engine::Scene& scene = world->ActiveScene();
        scene.CreateObject("Pool").AddComponent<game::PoolManager>();

        // The hit feedback a gameplay scene has.
        engine::SceneObject& feedbacks = scene.CreateObject("HitFeedback");
        feedbacks.SetActive(false);
        auto* effects = feedbacks.AddComponent<game::EffectFeedback>();
        feedbacks.AddComponent<game::BulletHitFeedback>()->effectFeedback = effects;
        feedbacks.SetActive(true);

        // The shipped rifle, given a 10-round burst and a barrel point per round.
        game::Gun* gun = world->Instantiate(*rifle).GetComponent<game::Gun>();
        engine::Transform* firstPoint =
            gun != nullptr && !gun->gunPoints.empty() ? gun->gunPoints[0].Get() : nullptr;
        if (firstPoint == nullptr) {
            return false;
        }
        burst.ChargeTime = 0.05f;
        burst.DelayBetweenShots = 1.0f;
        burst.ShotsInRow = ShotsInRow;
        burst.DelayBetweenShotsInRow = 0.03f;
        gun->_settings = &burst;
        engine::Transform& first = *firstPoint;
        for (int i = 1; i < ShotsInRow; ++i) {
            engine::SceneObject& point = scene.CreateObject("BarrelPoint");
            point.GetTransform().SetParent(first.Parent(), false);
            point.GetTransform().SetLocalPosition(first.LocalPosition() + glm::vec3(0.004f * i, 0.0f, 0.0f));
            gun->gunPoints.emplace_back(&point.GetTransform());
        }
        auto* muzzle = world->Instantiate(*flash).GetComponent<game::PoolEffect>();
        if (muzzle == nullptr) {
            return false;
        }
        muzzle->Push();
        gun->LoadBullet(bullet->GetComponent<game::Bullet>(), muzzle);

        // A crowd of 8 x 5 targets 30 units down range, each a kinematic body with a damage point.
        driver = scene.CreateObject("Shooter").AddComponent<BurstDriver>();
        driver->gun = gun;
        driver->bulletsContainer = &scene.CreateObject("Bullets").GetTransform();
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 8; ++column) {
                engine::SceneObject& target = scene.CreateObject("Target");
                target.GetTransform().SetPosition({-3.5f + column, 0.5f + row * 1.1f, 30.0f + (row % 2)});
                target.AddComponent<engine::BoxCollider>()->size = glm::vec3(0.6f, 0.9f, 0.4f);
                target.AddComponent<engine::Rigidbody>()->isKinematic = true;
                crowd.push_back(target.AddComponent<CountingTarget>());
                driver->targets.push_back(&target.GetTransform());
            }
        }
        return true;
    }

    // One frame of play; a burst starts every 60 frames.
    void Frame(std::int64_t frame) {
        if (frame % 60 == 0) {
            driver->Fire();
        }
        world->Frame(FrameTime);
    }
};

void BM_BurstFrame(benchmark::State& state) {
    Range range;
    if (!range.Build()) {
        state.SkipWithError("the shipped gun content did not load");
        return;
    }
    // Warm-up: enough bursts that every pool, routine frame and tween slot has grown to its size.
    std::int64_t frame = 0;
    for (; frame < 600; ++frame) {
        range.Frame(frame);
    }
    const int burstsBefore = range.driver->bursts;
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        range.Frame(frame++);
    }
    const std::uint64_t allocations = longshot_bench::AllocationCount() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["bursts"] = static_cast<double>(range.driver->bursts - burstsBefore);
    float taken = 0.0f;
    for (const CountingTarget* target : range.crowd) {
        taken += target->taken;
    }
    state.counters["hits"] = taken;
}
BENCHMARK(BM_BurstFrame);

}  // namespace
