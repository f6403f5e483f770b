/*
 * Builds a scene with a tagged main camera and a brain on the same object, and adds virtual
 * cameras on request. Tests change the virtual cameras, step the world, and then read the main
 * camera's pose to see what the brain chose.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "support/WorldFixture.h"

namespace testing_support {

// A world with a main camera driven by a brain, and a helper for virtual cameras standing still.
class CameraRigFixture : public WorldFixture {
protected:
    CameraRigFixture() {
        engine::SceneObject& main = scene().CreateObject("Main Camera");
        main.SetTag(engine::Camera::MainCameraTag);
        camera = main.AddComponent<engine::Camera>();
        brain = main.AddComponent<engine::CameraBrain>();
        // With a cut, a single step shows the chosen camera's final pose. Tests of blending set
        // their own style afterwards.
        brain->defaultBlend = {engine::BlendStyle::Cut, 0.0f};
    }

    // The scene keeps the object, and the returned reference is valid only while it exists. Among
    // equal priorities the camera made last wins, so the order of calls matters.
    engine::VirtualCamera& MakeCamera(const std::string& name, int priority, const glm::vec3& position,
                                      float yawDegrees = 0.0f, float fieldOfView = 60.0f) {
        engine::SceneObject& object = scene().CreateObject(name);
        object.GetTransform().SetPositionAndRotation(position,
                                                     engine::Transform::Euler(glm::vec3(0, yawDegrees, 0)));
        auto* virtualCamera = object.AddComponent<engine::VirtualCamera>();
        virtualCamera->priority = priority;
        virtualCamera->lens.fieldOfView = fieldOfView;
        return *virtualCamera;
    }

    glm::vec3 MainPosition() const { return camera->GetTransform().Position(); }
    glm::quat MainRotation() const { return camera->GetTransform().Rotation(); }

    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;
};

// Angle between two rotations, in degrees.
inline float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // The absolute value is needed because q and -q are the same rotation, and the cap because
    // rounding can push the dot product above 1, where acos gives NaN. For a 90 degree turn the
    // dot product is 0.707, acos gives 45 degrees, and doubling restores 90. Near zero, one float
    // step below 1 already reads as about 0.04 degrees, so tolerances should not be tighter than
    // that.
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(d));
}

}  // namespace testing_support
