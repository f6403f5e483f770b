#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"

namespace game {

// Walks a character over the navmesh with the agent on its object, and stands it as an obstacle
// when it stops. The arrival callback fires every frame the agent is within its stopping distance,
// so it must stop or disable the agent or give it a new destination.
class NavMeshMovement : public engine::Component {
public:
    static constexpr const char* TypeName = "NavMeshMovement";

    // Finds the agent and the obstacle and puts the agent on the navmesh where the object stands.
    void Initialize();
    void StartMoveToPosition(const glm::vec3& position);
    void SetTargetPosition(const glm::vec3& position);
    void SetArrivedCallback(std::function<void()> callback) { _arrivedCallback = std::move(callback); }
    void StopMove();
    void ActivateAgent();
    void DeactivateAgent();
    void ActivateObstacle();
    void DeactivateObstacle();
    void Setup(float speed);

    engine::NavMeshAgent* Agent() const { return _agent.Get(); }
    engine::NavMeshObstacle* Obstacle() const { return _obstacle.Get(); }

protected:
    void OnUpdate() override;

private:
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::NavMeshObstacle> _obstacle;
    std::function<void()> _arrivedCallback;
};

}  // namespace game
