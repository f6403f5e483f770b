#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/BezierPath.h"
#include "game/foundation/IActivatable.h"
#include "game/units/FreezeAxes.h"

namespace game {

// Rides a bezier-path asset directly (moving props, decorations), with an offset along the path's
// normal and the path's own rule for what happens at its end.
class CurvePathFollower : public engine::Component, public IActivatable {
public:
    static constexpr const char* TypeName = "CurvePathFollower";

    // Designer.
    bool isActive = false;
    FreezeAxes freezeRotation;
    // Per axis: how far to shift along that axis of the path normal (component-wise, not a scale).
    glm::vec3 normalOffset{0.0f};
    // Where on the path to start, 0 to 1 of its length.
    float normalizedPosition = 0.0f;
    engine::BezierPath* path = nullptr;
    engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Loop;
    float speed = 1.0f;  // units per second
    float distanceTravelled = 0.0f;

    void Reflect(engine::Fields& fields) override;

    void Activate() override { isActive = true; }
    void Deactivate() override { isActive = false; }
    bool IsActive() const { return isActive; }
    void SetDistance(float distance) { distanceTravelled = distance; }
    // One step as if active, then inactive: puts a parked prop where its ride would begin.
    void Prewarm();

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Step();
    void OnPathChanged();

    engine::ScopedConnection _pathChanged;
};

}  // namespace game
