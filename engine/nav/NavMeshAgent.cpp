#include "engine/nav/NavMeshAgent.h"

#include "engine/core/World.h"
#include "engine/nav/NavigationService.h"

namespace engine {

void NavMeshAgent::Reflect(Fields& fields) {
    fields("speed", speed, {0.0, 1000.0})("angularSpeed", angularSpeed, {0.0, 100000.0})(
        "acceleration", acceleration, {0.0, 100000.0})("stoppingDistance", stoppingDistance, {0.0, 1000.0})(
        "radius", radius, {0.01, 100.0})("height", height, {0.01, 100.0})("areaMask", areaMask)(
        "updateRotation", updateRotation);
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
    if (NavigationService* service = GetWorld().Find<NavigationService>()) {
        service->Crowd().Unregister(*this);
    }
}

}  // namespace engine
