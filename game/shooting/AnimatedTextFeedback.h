#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/ui/AnimatedText.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class AnimatedText;

// Pops a pooled label (the head-shot "x3") on the canvas where a world point shows on screen.
class AnimatedTextFeedback : public engine::Component {
public:
    static constexpr const char* TypeName = "AnimatedTextFeedback";
    // Labels made when the scene starts.
    static constexpr int PreloadedLabels = 3;

    engine::Ref<AnimatedText> text;
    engine::Ref<engine::Transform> container;

    void Reflect(engine::Fields& fields) override;

    AnimatedText* Execute(const glm::vec3& worldPosition);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Camera* MainCamera();

    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
