/*
 * Looks up the engine camera beside this component; Camera() has nothing to return until
 * Initialize has run.
 */
#include "game/flow/VirtualCamera.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace game {

void VirtualCamera::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, name);
}

void VirtualCamera::Initialize() {
    _camera = Object().GetComponent<engine::VirtualCamera>();
}

}  // namespace game
