// Costs of the physics platform in a level-sized scene: 30 animated humanoids of 12 kinematic parts each,
// and 20 crowd agents walking between the buildings. `allocs` is heap allocations per iteration.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Gives the allocations made since `before` as an average per iteration, so read `before` after
// the warm-up and call this as soon as the loop ends.
void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    const std::uint64_t allocations = longshot_bench::AllocationCount() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

constexpr int HumanoidCount = 30;
constexpr int AgentCount = 20;
constexpr int EnemyLayer = 6;

// `at` is relative to `parent`; without a parent it is a position in the scene. The body is
// kinematic, so it follows its transform instead of being pushed by forces. The caller adds the
// collider.
engine::SceneObject& Part(engine::Scene& scene, const char* name, engine::Transform* parent,
                          const glm::vec3& at) {
    engine::SceneObject& object = scene.CreateObject(name, parent);
    object.SetLayer(EnemyLayer);
    object.GetTransform().SetLocalPosition(at);
    object.AddComponent<engine::Rigidbody>()->isKinematic = true;
    return object;
}

void Capsule(engine::SceneObject& object, float radius, float height) {
    auto* capsule = object.AddComponent<engine::CapsuleCollider>();
    capsule->radius = radius;
    capsule->height = height;
}

void Box(engine::SceneObject& object, const glm::vec3& size) {
    object.AddComponent<engine::BoxCollider>()->size = size;
}

// Hips, spine, chest, head, two upper and lower arms, two upper and lower legs: 12 bodies.
engine::SceneObject& Humanoid(engine::Scene& scene, const glm::vec3& at) {
    // The hips are the root of the figure, 1 m above `at`, and the other parts hang below them, so
    // the returned object is enough to move the whole body. The offsets add up along the chain:
    // the head's centre is at 1 + 0.2 + 0.25 + 0.3 = 1.75 m.
    engine::SceneObject& hips = Part(scene, "Hips", nullptr, at + glm::vec3(0, 1, 0));
    Box(hips, {0.35f, 0.2f, 0.2f});
    engine::SceneObject& spine = Part(scene, "Spine", &hips.GetTransform(), {0, 0.2f, 0});
    Box(spine, {0.3f, 0.2f, 0.18f});
    engine::SceneObject& chest = Part(scene, "Chest", &spine.GetTransform(), {0, 0.25f, 0});
    Box(chest, {0.4f, 0.3f, 0.2f});
    engine::SceneObject& head = Part(scene, "Head", &chest.GetTransform(), {0, 0.3f, 0});
    head.AddComponent<engine::SphereCollider>()->radius = 0.12f;
    // Each pass builds one side, an arm on the chest and a leg on the hips. Two passes of four
    // parts plus the four above make the 12 bodies.
    for (float side : {-1.0f, 1.0f}) {
        engine::SceneObject& upperArm =
            Part(scene, "UpperArm", &chest.GetTransform(), {side * 0.3f, 0.1f, 0});
        Capsule(upperArm, 0.05f, 0.3f);
        engine::SceneObject& lowerArm = Part(scene, "LowerArm", &upperArm.GetTransform(), {0, -0.3f, 0});
        Capsule(lowerArm, 0.045f, 0.28f);
        engine::SceneObject& upperLeg =
            Part(scene, "UpperLeg", &hips.GetTransform(), {side * 0.1f, -0.25f, 0});
        Capsule(upperLeg, 0.07f, 0.42f);
        engine::SceneObject& lowerLeg = Part(scene, "LowerLeg", &upperLeg.GetTransform(), {0, -0.42f, 0});
        Capsule(lowerLeg, 0.06f, 0.4f);
    }
    return hips;
}

// A 100 x 100 m ground with some buildings and the humanoids spread over it.
struct Level {
    Level() {
        world.GetLog().SetConsole(false);
        engine::Scene& scene = world.ActiveScene();
        engine::SceneObject& ground = scene.CreateObject("Ground", &root.GetTransform());
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>()->size = {100, 1, 100};
        for (int i = 0; i < 20; ++i) {
            engine::SceneObject& building = scene.CreateObject("Building", &root.GetTransform());
            building.GetTransform().SetPosition(
                {-40.0f + static_cast<float>(i % 5) * 20.0f, 4, -40.0f + static_cast<float>(i / 5) * 20.0f});
            building.AddComponent<engine::BoxCollider>()->size = {6, 8, 6};
        }
        for (int i = 0; i < HumanoidCount; ++i) {
            const glm::vec3 at(-25.0f + static_cast<float>(i % 6) * 10.0f, 0,
                               -20.0f + static_cast<float>(i / 6) * 10.0f + 5.0f);
            hips.push_back(&Humanoid(scene, at));
        }
        physics->SyncTransforms();
        nav->BuildLevel("bench", root);
        for (int i = 0; i < AgentCount; ++i) {
            engine::SceneObject& walker = scene.CreateObject("Walker");
            walker.GetTransform().SetPosition({-45.0f + static_cast<float>(i) * 4.5f, 0, -48.0f});
            agents.push_back(walker.AddComponent<engine::NavMeshAgent>());
            agents.back()->speed = 3.5f;
        }
        nav->Crowd().Update(0.02f);
        for (size_t i = 0; i < agents.size(); ++i) {
            Retarget(i);
        }
    }

    // Walkers cross the level from one edge to the other and back, weaving between the buildings.
    void Retarget(size_t i) {
        const float z = agents[i]->GetTransform().Position().z < 0.0f ? 45.0f : -45.0f;
        agents[i]->SetDestination({45.0f - static_cast<float>(i) * 4.5f, 0, z});
    }
    void Walk(float dt) {
        nav->Crowd().Update(dt);
        for (size_t i = 0; i < agents.size(); ++i) {
            if (!agents[i]->PathPending() && agents[i]->RemainingDistance() < 1.0f) {
                Retarget(i);
            }
        }
    }

    // Every bone moves a little each frame, as an animation would move it.
    void Animate(float t) {
        // `t` is the running time, not a step. Adding the index shifts each humanoid by one
        // radian, so they do not move in unison.
        for (size_t i = 0; i < hips.size(); ++i) {
            engine::Transform& pelvis = hips[i]->GetTransform();
            const float phase = t + static_cast<float>(i);
            pelvis.SetLocalRotation(engine::Transform::Euler({0, std::sin(phase) * 20.0f, 0}));
            // Only the hips' direct children, the spine and the two upper legs, get a rotation of
            // their own; the arms, head and lower legs are carried along by their parents. That is
            // 4 rotations per humanoid, 120 per call, yet all 360 bodies change pose.
            for (engine::Transform* child : pelvis.Children()) {
                child->SetLocalRotation(engine::Transform::Euler({std::sin(phase * 2.0f) * 30.0f, 0, 0}));
            }
        }
    }

    engine::World world;
    // The two systems this measures, in place before the level's colliders and agents join them.
    engine::Physics* physics = &world.Emplace<engine::Physics>(world);
    engine::NavigationService* nav = &world.Emplace<engine::NavigationService>(world);
    engine::SceneObject& root = world.ActiveScene().CreateObject("Level");
    std::vector<engine::SceneObject*> hips;
    std::vector<engine::NavMeshAgent*> agents;
};

// What the crosshair sweep does: a 0.2 m sphere from the firing position towards the crowd.
void BM_SphereCast(benchmark::State& state) {
    Level level;
    constexpr int Casts = 1000;
    std::vector<engine::Ray> rays;
    for (int i = 0; i < Casts; ++i) {
        // The three cycles of 50, 7 and 40 repeat together only after 1400 steps, so the 1000
        // targets all differ. Their heights run from 1 to 1.9 m, about the upper body of the
        // humanoids.
        const glm::vec3 target(-25.0f + static_cast<float>(i % 50), 1.0f + static_cast<float>(i % 7) * 0.15f,
                               -15.0f + static_cast<float>(i % 40));
        const glm::vec3 origin(0, 8, -60);
        // The origin is at least 45 m from any target in z, so the vector being normalised is
        // never zero. The farthest target is about 88 m away, well within the 200 m cast length.
        rays.push_back(engine::Ray{origin, glm::normalize(target - origin)});
    }
    engine::RaycastHit hit;
    int hits = 0;
    // A first cast outside the count, so that one-time set-up is not charged to the loop. Its
    // result is left out of `hits`.
    level.physics->SphereCast(rays[0], 0.2f, hit, 200.0f);
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        for (const engine::Ray& ray : rays) {
            hits += level.physics->SphereCast(ray, 0.2f, hit, 200.0f) ? 1 : 0;
        }
        // Keeps the compiler from dropping casts whose results would otherwise look unused.
        benchmark::DoNotOptimize(hits);
    }
    // One iteration is the full batch, so `allocs` is per 1000 casts, not per cast.
    ReportAllocations(state, before);
    // Shown with an SI prefix: "8u" is 8 microseconds per cast.
    state.counters["time_per_cast"] =
        benchmark::Counter(static_cast<double>(Casts),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // `hits` adds up over all iterations, so it is divided by the total number of casts: 1200 hits
    // in 2 iterations of 1000 give 0.6.
    state.counters["hit_ratio"] =
        static_cast<double>(hits) / (static_cast<double>(state.iterations()) * Casts);
}
BENCHMARK(BM_SphereCast)->Unit(benchmark::kMicrosecond);

// One fixed step: the animated bones are pushed into the simulation, the world is stepped, contacts are
// gathered, and the crowd moves its 20 agents.
void BM_PhysicsStep(benchmark::State& state) {
    Level level;
    float t = 0.0f;
    // Ten steps, 0.2 simulated seconds, run the same three calls as the loop, so first-step costs
    // fall outside the count.
    for (int i = 0; i < 10; ++i) {
        level.Animate(t += 0.02f);
        level.physics->Simulate(0.02f);
        level.Walk(0.02f);
    }
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        // `t` carries on from the warm-up, so the poses do not jump when timing starts. Animating
        // before Simulate lets each step work on the new poses.
        level.Animate(t += 0.02f);
        level.physics->Simulate(0.02f);
        level.Walk(0.02f);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
