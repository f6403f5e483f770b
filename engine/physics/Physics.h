#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsQuery.h"

namespace engine {

class World;
class Collider;
class Rigidbody;
class Joint;
class ProjectSettings;
struct LayerMask;
struct PhysicsWorld;
struct BodyState;
struct ColliderState;

// The world's rigid-body simulation (one of the engine systems, see BuildEngineSystems), stepped once per
// fixed step with the current fixed step, so slow motion's short steps are honoured. Contact and trigger
// callbacks are collected during the step and delivered after it, inside the same fixed step.
class Physics {
public:
    explicit Physics(World& world);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    World& GetWorld() const { return *world_; }

    glm::vec3 Gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& gravity);

    // What QueryTriggerInteraction::UseGlobal means (triggers are hit by default).
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // Layers: the collision matrix comes from the project settings; all pairs collide unless ignored.
    int NameToLayer(std::string_view name) const;
    // A mask of the named layers; unknown names add nothing (and are logged).
    int GetMask(std::initializer_list<std::string_view> names) const;
    // The bits of a content mask (AllLayers for "Everything"); unknown names add nothing (and are logged).
    int MaskOf(const LayerMask& mask) const;
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Re-reads the layer names and matrix (done by itself when the content's settings change).
    void ApplySettings(const ProjectSettings& settings);

    // One step of `deltaTime` seconds; the world calls it from its physics phase.
    void Simulate(float deltaTime);
    // Pushes moved transforms and changed colliders and bodies into the simulation now (it happens
    // before every step; queries in between see the state of the last step unless this is called).
    void SyncTransforms();

    // Queries. Bad input (zero or non-finite direction, negative or NaN distance) hits nothing.
    bool Raycast(const Ray& ray, RaycastHit& outHit, float maxDistance = Unlimited, int layerMask = AllLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& outHit,
                 float maxDistance = Unlimited, int layerMask = AllLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return Raycast(Ray{origin, direction}, outHit, maxDistance, layerMask, triggers);
    }
    // Every collider along the ray, nearest first; returns the count.
    int RaycastAll(const Ray& ray, std::vector<RaycastHit>& outHits, float maxDistance = Unlimited,
                   int layerMask = AllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A sphere swept along the ray; colliders it starts inside of are not reported.
    bool SphereCast(const Ray& ray, float radius, RaycastHit& outHit, float maxDistance = Unlimited,
                    int layerMask = AllLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int SphereCastAll(const Ray& ray, float radius, std::vector<RaycastHit>& outHits,
                      float maxDistance = Unlimited, int layerMask = AllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool BoxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                 RaycastHit& outHit, const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                 float maxDistance = Unlimited, int layerMask = AllLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                   std::vector<RaycastHit>& outHits, const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                   float maxDistance = Unlimited, int layerMask = AllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching the volume, each once; returns the count.
    int OverlapSphere(const glm::vec3& position, float radius, std::vector<Collider*>& outColliders,
                      int layerMask = AllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                   std::vector<Collider*>& outColliders, const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                   int layerMask = AllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Longest reach of an unlimited query, metres.
    static constexpr float Unlimited = 100000.0f;

    // Called by the components themselves.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(Joint& joint);
    void Unregister(Joint& joint);

    // Internal to the physics module.
    PhysicsWorld& Internal() { return *impl_; }
    static BodyState* StateOf(const Rigidbody& body);
    // Brings a body's settings into the simulation now (forces added right after a change need it).
    void Refresh(Rigidbody& body);

private:
    void Prepare();
    void SyncAll();
    void RebuildStructure();
    void RebuildBody(BodyState& body);
    void ClearCompound(BodyState& body);
    void UpdateContinuous(BodyState& body);
    void ForgetCollider(ColliderState& collider);
    void PurgeParked();
    void SweepFastBodies();
    void ApplyBodySettings(BodyState& body);
    void SyncBodyPose(BodyState& body);
    void BuildJoints();
    void WriteBack();
    void CollectContacts();
    void Dispatch();
    void DeliverExitsOf(Collider& collider);
    void CheckSettings();
    const ProjectSettings* CurrentSettings() const;
    int AddLayerBit(std::uint32_t& mask, std::string_view name) const;

    World* world_;
    std::unique_ptr<PhysicsWorld> impl_;
    ScopedConnection stepConnection_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
    const ProjectSettings* appliedSettings_ = nullptr;
};

}  // namespace engine
