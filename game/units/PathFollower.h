#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/units/APath.h"
#include "game/units/FreezeAxes.h"

namespace game {

// Rides a path at a constant speed, every frame, and stops just short of its end. A path whose object
// was destroyed reads as absent and the follower stands still.
class PathFollower : public engine::Component {
public:
    static constexpr const char* TypeName = "PathFollower";
    // Where a run ends, short of the end: a looping path's full length is its start again.
    static constexpr float EndMargin = 0.01f;

    // Designer.
    float speed = 1.0f;  // units per second
    bool isActive = false;
    FreezeAxes freezeRotation;

    void Reflect(engine::Fields& fields) override;

    APath* Path() const { return _path.Get(); }
    void SetPath(APath* path) { _path.Reset(path); }
    void LoadPath(APath* path) { SetPath(path); }
    // Starts riding from the point of the path nearest to `p`.
    void MoveFromClosestPathPoint(const glm::vec3& p);
    // Called once, when the current run reaches the end; a run that has already ended does not call it.
    void SetFinishedCallback(std::function<void()> cb) { _finishedCallback = std::move(cb); }
    void Deactivate() { isActive = false; }
    float DistanceTravelled() const { return _distanceTravelled; }

protected:
    void OnUpdate() override;

private:
    engine::Ref<APath> _path;
    float _distanceTravelled = 0.0f;
    std::function<void()> _finishedCallback;
};

}  // namespace game
