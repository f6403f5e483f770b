#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/units/NavMeshMovement.h"

namespace game {

// Runs a victim to random points of its navigation surface's box, a new one each time it arrives.
// A pick whose surroundings (20 units) hold no navmesh point keeps the victim where it is and tries
// again after `NoPointRetryDelay` seconds, so a bad box costs a query now and then, not every frame.
class VictimRandomNavMeshWandering : public engine::Component {
public:
    static constexpr const char* TypeName = "VictimRandomNavMeshWandering";
    // After the agent it warps on creation has joined the crowd.
    static constexpr int ExecutionOrder = 10;
    static constexpr float SampleDistance = 20.0f;
    static constexpr float NoPointRetryDelay = 0.5f;

    // The scene's first surface at creation; the victims holder puts the level's own in its place.
    engine::Ref<engine::NavMeshSurface> surface;

    void Reflect(engine::Fields& fields) override;

    // Picks a destination and runs there; arriving picks the next one.
    void RefreshTargetPosition();

    // The last destination picked.
    const glm::vec3& Position() const { return position; }
    // True while a failed pick waits to try again.
    bool IsWaitingForRetry() const { return _retry.IsRunning(); }
    NavMeshMovement* Movement() const { return _movement.Get(); }

protected:
    void OnCreate() override;

private:
    // The point around which the pick is sampled.
    glm::vec3 RandomPointInSurface();
    engine::Routine RetryLater();

    engine::Ref<NavMeshMovement> _movement;
    glm::vec3 position{0.0f};
    engine::RoutineHandle _retry;
};

}  // namespace game
