#include "game/shooting/AnimatedTextFeedback.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/PoolManager.h"
#include "game/ui/AnimatedText.h"

namespace game {

void AnimatedTextFeedback::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, text);
    LONGSHOT_FIELD(fields, container);
}

void AnimatedTextFeedback::OnCreate() {
    _camera = engine::Camera::Main(GetWorld());
}

void AnimatedTextFeedback::OnStart() {
    // The labels of a few hits in quick succession, made with the scene rather than at the first hit.
    PoolManager* pool = PoolManager::Instance(GetWorld());
    if (const AnimatedText* textTemplate = text.Get(); pool != nullptr && textTemplate != nullptr) {
        pool->ReserveAhead(*textTemplate, PreloadedLabels, container.Get());
    }
}

engine::Camera* AnimatedTextFeedback::MainCamera() {
    // The main camera may come with the level, after this component was made.
    if (_camera.Get() == nullptr) {
        _camera = engine::Camera::Main(GetWorld());
    }
    return _camera.Get();
}

AnimatedText* AnimatedTextFeedback::Execute(const glm::vec3& worldPosition) {
    PoolManager* pool = PoolManager::Instance(GetWorld());
    const AnimatedText* textTemplate = text.Get();
    engine::Camera* camera = MainCamera();
    if (pool == nullptr || textTemplate == nullptr || camera == nullptr) {
        return nullptr;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(worldPosition);
    // Popped at the origin and moved afterwards, because the label's own rect and parent canvas,
    // looked up below, decide which units its position is in.
    AnimatedText* label =
        pool->PopOrCreate(*textTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), container.Get());
    if (label == nullptr) {
        return nullptr;
    }
    // A canvas element is placed in canvas units from the bottom-left corner; screen pixels otherwise.
    auto* rect = label->Object().GetComponent<engine::RectTransform>();
    auto* canvas = label->Object().GetComponentInParent<engine::Canvas>();
    if (rect != nullptr && canvas != nullptr) {
        const float scale = canvas->ScaleFactor(glm::vec2(GetWorld().Get<engine::Screen>().Size()));
        // With both anchors on the corner, anchoredPosition is the offset from it. At a scale of
        // 2, screen point (800, 600) becomes (400, 300).
        rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
        rect->anchoredPosition = glm::vec2(screen) / scale;
    } else {
        label->SetPosition(glm::vec3(screen.x, screen.y, 0.0f));
    }
    return label;
}

}  // namespace game
