#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

// A small world-space plate that rides along with a character's head and turns to the camera.
class HelpPlate : public engine::Component {
public:
    static constexpr const char* TypeName = "HelpPlate";

    engine::Ref<engine::Transform> head;

    void Reflect(engine::Fields& fields) override;

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    engine::Ref<engine::Transform> _target;
    glm::vec3 _offset{0.0f};
};

}  // namespace game
