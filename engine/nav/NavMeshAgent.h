#pragma once

#include <glm/glm.hpp>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/nav/NavSettings.h"

namespace engine {

// A character that walks the navmesh as a member of the world's crowd. Its motion drives the transform:
// the position follows the crowd, and the facing turns towards the velocity at `angularSpeed`. Disabling
// it takes it out of the crowd; move it only through Warp while it is enabled.
class NavMeshAgent : public Component {
public:
    static constexpr const char* TypeName = "NavMeshAgent";

    // Metres per second, degrees per second, metres per second squared, metres.
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    // Areas the agent may walk (bit per nav area; -1 is all).
    int areaMask = AllNavAreas;
    bool updateRotation = true;

    void Reflect(Fields& fields) override;

    // Asks for a path to the navmesh point nearest `destination`. False, with a warning, when it is off
    // the navmesh: the agent then stops where it is.
    bool SetDestination(const glm::vec3& destination);
    const glm::vec3& Destination() const { return destination_; }
    bool HasDestination() const { return hasDestination_; }
    // Along the path to the destination; 0 without one, infinite while the path is being computed.
    float RemainingDistance() const { return remainingDistance_; }
    bool PathPending() const { return pathPending_; }
    // A stopped agent keeps its destination but brakes; clearing it resumes the walk.
    bool IsStopped() const { return stopped_; }
    void SetStopped(bool stopped);
    // Puts the agent at the navmesh point nearest `position` at once, dropping its path. False (with a
    // warning) when there is no navmesh point near it.
    bool Warp(const glm::vec3& position);
    const glm::vec3& Velocity() const { return velocity_; }
    bool IsOnNavMesh() const { return crowdIndex_ >= 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavCrowd;

    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    glm::vec3 goal_{0.0f};  // the navmesh point it arrived at
    float remainingDistance_ = 0.0f;
    int crowdIndex_ = -1;
    int filterSlot_ = 0;
    bool hasDestination_ = false;
    bool pathPending_ = false;
    bool stopped_ = false;
    bool arrived_ = false;
    bool warnedOffMesh_ = false;
    bool warnedPathFailed_ = false;
};

}  // namespace engine
