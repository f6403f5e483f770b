/*
 * Places an effect above a target and switches its object on or off.
 */
#include "game/units/CompleteEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

void CompleteEffect::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, offsetY);
}

void CompleteEffect::Show(const engine::Transform& target) {
    // Read once per Show, so the effect doesn't follow a moving target.
    GetTransform().SetPosition(target.Position() + glm::vec3(0.0f, offsetY, 0.0f));
    Object().SetActive(true);
}

void CompleteEffect::Hide() {
    Object().SetActive(false);
}

}  // namespace game
