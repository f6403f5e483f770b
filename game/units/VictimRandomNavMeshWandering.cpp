#include "game/units/VictimRandomNavMeshWandering.h"

#include <optional>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationService.h"
#include "game/units/NavMeshMovement.h"

namespace game {

void VictimRandomNavMeshWandering::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, surface);
}

void VictimRandomNavMeshWandering::OnCreate() {
    if (!surface) {
        surface = GetScene().FindComponent<engine::NavMeshSurface>();
    }
    _movement = Object().GetComponent<NavMeshMovement>();
    if (NavMeshMovement* movement = _movement.Get()) {
        movement->Initialize();
        movement->StopMove();
    }
}

glm::vec3 VictimRandomNavMeshWandering::RandomPointInSurface() {
    const engine::NavMeshSurface& box = *surface;
    engine::Random& random = GetWorld().GetRandom();
    const float rx = random.Range(-box.size.x * 0.5f, box.size.x * 0.5f);
    const float rz = random.Range(-box.size.z * 0.5f, box.size.z * 0.5f);
    // The box is in the surface object's space, as the navmesh reads it: a pick lands in the box the
    // level declares, moved, turned and scaled with its object.
    return box.GetTransform().TransformPoint(box.center + glm::vec3(rx, 0.0f, rz));
}

void VictimRandomNavMeshWandering::RefreshTargetPosition() {
    StopRoutine(_retry);
    NavMeshMovement* movement = _movement.Get();
    if (movement == nullptr) {
        return;
    }
    std::optional<engine::NavHit> hit;
    if (surface) {
        hit = GetWorld().Get<engine::NavigationService>().SamplePosition(RandomPointInSurface(),
                                                                         SampleDistance);
    }
    if (!hit) {
        // Nowhere to go from this pick: stand still and pick again a little later.
        movement->StopMove();
        _retry = StartRoutine(RetryLater());
        return;
    }
    position = hit->position;
    movement->StartMoveToPosition(position);
    movement->SetArrivedCallback([this] { RefreshTargetPosition(); });
}

engine::Routine VictimRandomNavMeshWandering::RetryLater() {
    co_await engine::WaitSeconds{NoPointRetryDelay};
    _retry = {};  // this routine ends here; the next pick must not stop it from inside
    // A victim kicked meanwhile has no agent any more and stays where it fell.
    NavMeshMovement* movement = _movement.Get();
    engine::NavMeshAgent* agent = movement != nullptr ? movement->Agent() : nullptr;
    if (agent != nullptr && agent->IsActiveAndEnabled()) {
        RefreshTargetPosition();
    }
}

}  // namespace game
