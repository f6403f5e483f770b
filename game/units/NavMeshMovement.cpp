/*
 * Wraps the navmesh agent and obstacle found on the same object and polls the agent each frame for
 * arrival. Initialize has to run first: until then both references are empty and the movement
 * calls do nothing. Agent and obstacle are switched separately, so the caller decides the order.
 */
#include "game/units/NavMeshMovement.h"

#include "engine/core/SceneObject.h"

namespace game {

void NavMeshMovement::Initialize() {
    _agent = Object().GetComponent<engine::NavMeshAgent>();
    _obstacle = Object().GetComponent<engine::NavMeshObstacle>();
    if (engine::NavMeshAgent* agent = _agent.Get(); agent != nullptr && agent->IsActiveAndEnabled()) {
        agent->Warp(GetTransform().Position());
    }
}

void NavMeshMovement::OnUpdate() {
    engine::NavMeshAgent* agent = _agent.Get();
    // Arrival is not judged while a path is pending or the agent is stopped, so StopMove also
    // silences the callback.
    if (agent == nullptr || !agent->IsActiveAndEnabled() || agent->IsStopped() || agent->PathPending()) {
        return;
    }
    // The comparison is strict: with a stopping distance of 0.5, 0.4 left counts as arrived and
    // 0.5 does not.
    if (agent->HasDestination() && agent->RemainingDistance() < agent->stoppingDistance && _arrivedCallback) {
        // A copy: the callback may replace itself.
        std::function<void()> callback = _arrivedCallback;
        callback();
    }
}

void NavMeshMovement::StartMoveToPosition(const glm::vec3& position) {
    if (engine::NavMeshAgent* agent = _agent.Get(); agent != nullptr && agent->IsActiveAndEnabled()) {
        agent->SetDestination(position);
        agent->SetStopped(false);
    }
}

// Leaves the stopped flag alone, so a halted agent gets the new destination but stays halted.
void NavMeshMovement::SetTargetPosition(const glm::vec3& position) {
    if (engine::NavMeshAgent* agent = _agent.Get(); agent != nullptr && agent->IsActiveAndEnabled()) {
        agent->SetDestination(position);
    }
}

void NavMeshMovement::StopMove() {
    if (engine::NavMeshAgent* agent = _agent.Get(); agent != nullptr && agent->IsActiveAndEnabled()) {
        agent->SetStopped(true);
    }
}

// Checks for presence alone, since a disabled agent is the very one this has to switch on.
void NavMeshMovement::ActivateAgent() {
    if (engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetEnabled(true);
    }
}

void NavMeshMovement::DeactivateAgent() {
    if (engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetEnabled(false);
    }
}

void NavMeshMovement::ActivateObstacle() {
    if (engine::NavMeshObstacle* obstacle = _obstacle.Get()) {
        obstacle->SetEnabled(true);
    }
}

void NavMeshMovement::DeactivateObstacle() {
    if (engine::NavMeshObstacle* obstacle = _obstacle.Get()) {
        obstacle->SetEnabled(false);
    }
}

void NavMeshMovement::Setup(float speed) {
    if (engine::NavMeshAgent* agent = _agent.Get()) {
        agent->speed = speed;
    }
}

}  // namespace game
