#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Keeps a screen-space bar over a point of its unit (above the head). It places the bar once the camera
// rig has moved the camera for the frame, so the bar does not trail the aim by a frame.
class HealthBarFollower : public engine::Component {
public:
    static constexpr const char* TypeName = "HealthBarFollower";
    // Where a bar goes while its point is behind the camera: far off any screen.
    static constexpr glm::vec2 Parked{-100000.0f, -100000.0f};

    engine::Ref<engine::Transform> target;
    // World-space offset from the target.
    glm::vec3 worldOffset{0.0f};

    void Reflect(engine::Fields& fields) override;

    // Moves the bar's rectangle to the screen point of target + worldOffset.
    void Place();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ScopedConnection _cameraPhase;
};

}  // namespace game
