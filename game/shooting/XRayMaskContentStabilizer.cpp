/*
 * Undoes the mask's scale and offset on the picture each time the snapper reports a placement. The
 * subscription lasts from enable to disable, and the snapper used for it is kept in _listening so
 * that both ends address the same one.
 */
#include "game/shooting/XRayMaskContentStabilizer.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

void XRayMaskContentStabilizer::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, textureTransform);
    LONGSHOT_FIELD(fields, snap);
}

void XRayMaskContentStabilizer::OnCreate() {
    _rectTransform = Object().GetComponent<engine::RectTransform>();
}

void XRayMaskContentStabilizer::OnEnable() {
    // Remember whom we listen to, so a later change of `snap` cannot leave a stale subscription.
    _listening = snap;
    if (SnapUiToWorldPoint* snapper = _listening.Get()) {
        snapper->Snapped().Subscribe(this, &XRayMaskContentStabilizer::Stabilize);
    }
}

void XRayMaskContentStabilizer::OnDisable() {
    if (SnapUiToWorldPoint* snapper = _listening.Get()) {
        snapper->Snapped().Unsubscribe(this, &XRayMaskContentStabilizer::Stabilize);
    }
    _listening = nullptr;
}

void XRayMaskContentStabilizer::Stabilize() {
    engine::RectTransform* mask = _rectTransform.Get();
    engine::RectTransform* picture = textureTransform.Get();
    if (mask == nullptr || picture == nullptr) {
        return;
    }
    const float s = mask->GetTransform().LocalScale().y;
    // Zero would make the division below infinite, so the picture keeps its last transform.
    if (s <= 0.0f) {
        return;
    }
    const float inverse = 1.0f / s;
    engine::Transform& pictureTransform = picture->GetTransform();
    // With the mask at scale 2 and position (100, 40), the picture gets scale 0.5 and position
    // (-50, -20).
    pictureTransform.SetLocalScale(glm::vec3(inverse, inverse, pictureTransform.LocalScale().z));
    picture->anchoredPosition = -(mask->anchoredPosition * inverse);
}

}  // namespace game
