#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

// Walks its object straight to a point at a constant speed, facing the way it goes, every frame while
// active; calls back once on arrival.
class MoveToTargetPosition : public engine::Component {
public:
    static constexpr const char* TypeName = "MoveToTargetPosition";

    // Designer.
    float speed = 1.0f;  // units per second
    glm::vec3 targetPosition{0.0f};

    void Reflect(engine::Fields& fields) override;

    void SetTargetPosition(const glm::vec3& position);
    // Called once, on the next arrival.
    void SetFinishedCallback(std::function<void()> callback) { _finishedCallback = std::move(callback); }
    // A new walk: IsFinished reads false until it arrives.
    void Activate();
    void Deactivate() { _isActive = false; }
    bool IsActive() const { return _isActive; }
    // A target has been set.
    bool IsLoaded() const { return _isLoaded; }
    bool IsFinished() const { return _isFinished; }

protected:
    void OnUpdate() override;

private:
    bool _isActive = false;
    bool _isLoaded = false;
    bool _isFinished = false;
    std::function<void()> _finishedCallback;
};

}  // namespace game
