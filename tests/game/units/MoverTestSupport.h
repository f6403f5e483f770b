#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/BezierPath.h"
#include "game/units/CurvePath.h"
#include "support/WorldFixture.h"

namespace mover_test {

inline bool Near(const glm::vec3& a, const glm::vec3& b, float tolerance = 0.02f) {
    return glm::length(a - b) <= tolerance;
}

// Path assets outlive the world that rides them.
struct PathAssets {
    engine::BezierPath asset;
};

// A world with one path asset, straight from (0, 0, 0) to (10, 0, 0) unless a test lays another.
class MoverFixture : public PathAssets, public testing_support::WorldFixture {
protected:
    MoverFixture() { Lay({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}); }

    void Lay(std::vector<glm::vec3> points) {
        asset.SetPoints(std::move(points), false, engine::BezierControlMode::Automatic);
    }
    // A scene object carrying a CurvePath over the asset.
    game::CurvePath* MakePath() {
        auto* path = scene().CreateObject("Path").AddComponent<game::CurvePath>();
        path->path = &asset;
        return path;
    }
    engine::SceneObject& MakeMover(const glm::vec3& position = glm::vec3(0.0f)) {
        engine::SceneObject& object = scene().CreateObject("Mover");
        object.GetTransform().SetPosition(position);
        return object;
    }
};

}  // namespace mover_test
