#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Trails a target at an offset in the target's own frame (right and forward, with world up), turning
// towards its rotation. The goal is only recomputed when the target moves, so a target turning in place
// does not drag the follower around.
class TargetFollowerWithNormalOffset : public engine::Component {
public:
    static constexpr const char* TypeName = "TargetFollowerWithNormalOffset";

    // Designer.
    float speed = 5.0f;            // units per second
    float rotationSpeed = 360.0f;  // degrees per second
    glm::vec3 offset{0.0f};
    engine::Ref<engine::Transform> target;

    void Reflect(engine::Fields& fields) override;

    const glm::vec3& MovePosition() const { return _movePosition; }

protected:
    void OnUpdate() override;

private:
    glm::vec3 _targetLastPosition{0.0f};
    glm::vec3 _movePosition{0.0f};
};

}  // namespace game
