#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A screen position for something that points at it (the tutorial hand).
class SnapPoint : public engine::Component {
public:
    // Screen pixels, origin bottom-left.
    virtual glm::vec3 Position() const = 0;
};

// The screen position of a UI element (its own rectangle when none is set).
class SnapPointUI : public SnapPoint {
public:
    static constexpr const char* TypeName = "SnapPointUI";

    engine::Ref<engine::RectTransform> point;

    void Reflect(engine::Fields& fields) override;
    glm::vec3 Position() const override;
};

// Where a world point lands on the screen; z is its depth (negative behind the camera).
class SnapPointWorldToUI : public SnapPoint {
public:
    static constexpr const char* TypeName = "SnapPointWorldToUI";

    engine::Ref<engine::Transform> worldPoint;
    // The main camera when empty.
    engine::Ref<engine::Camera> camera;

    void Reflect(engine::Fields& fields) override;
    glm::vec3 Position() const override;
};

}  // namespace game
