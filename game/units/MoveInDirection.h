#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

// Drifts its object along a fixed world direction every frame (clouds, debris).
class MoveInDirection : public engine::Component {
public:
    static constexpr const char* TypeName = "MoveInDirection";

    // Designer.
    float speed = 1.0f;  // units per second along `direction`
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    void Reflect(engine::Fields& fields) override;

protected:
    void OnUpdate() override;
};

}  // namespace game
