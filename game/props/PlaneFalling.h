#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// A shot plane's dive: enabled when it is hit, it turns towards the boss (or the ground under where it
// was hit) and keeps flying along its heading while it drops ever faster.
class PlaneFalling : public engine::Component {
public:
    static constexpr const char* TypeName = "PlaneFalling";

    // Designer. `gravity` is kept for designers; the dive uses fallAcceleration.
    float gravity = 9.81f;
    float fallAcceleration = 9.81f;
    float rotationSpeed = 90.0f;  // degrees per second
    float speed = 10.0f;          // units per second along the heading
    engine::Ref<engine::Transform> target;

    void Reflect(engine::Fields& fields) override;

    float FallingSpeed() const { return _fallingSpeed; }
    glm::vec3 FallingPosition() const { return _fallingPosition; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    glm::vec3 _fallingPosition{0.0f};
    float _fallingSpeed = 0.0f;
};

}  // namespace game
