/*
 * Hands an agent's requests to the crowd of its world's navigation service, which decides paths
 * and movement. Enabling signs the agent on with that crowd and disabling signs it off.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/World.h"
#include "engine/nav/NavigationService.h"

namespace engine {

void NavMeshAgent::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, speed, {0.0, 1000.0});
    LONGSHOT_FIELD(fields, angularSpeed, {0.0, 100000.0});
    LONGSHOT_FIELD(fields, acceleration, {0.0, 100000.0});
    LONGSHOT_FIELD(fields, stoppingDistance, {0.0, 1000.0});
    // Radius and height start at 0.01 rather than 0, so their ranges leave out an agent without
    // size.
    LONGSHOT_FIELD(fields, radius, {0.01, 100.0});
    LONGSHOT_FIELD(fields, height, {0.01, 100.0});
    LONGSHOT_FIELD(fields, areaMask);
    LONGSHOT_FIELD(fields, updateRotation);
}

bool NavMeshAgent::SetDestination(const glm::vec3& destination) {
    return GetWorld().Get<NavigationService>().Crowd().SetDestination(*this, destination);
}

void NavMeshAgent::SetStopped(bool stopped) {
    GetWorld().Get<NavigationService>().Crowd().SetStopped(*this, stopped);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    return GetWorld().Get<NavigationService>().Crowd().Warp(*this, position);
}

void NavMeshAgent::OnEnable() {
    GetWorld().Get<NavigationService>().Crowd().Register(*this);
}

void NavMeshAgent::OnDisable() {
    // An agent can be disabled in a world without the service; there is then no crowd to leave.
    if (NavigationService* service = GetWorld().Find<NavigationService>()) {
        service->Crowd().Unregister(*this);
    }
}

}  // namespace engine
