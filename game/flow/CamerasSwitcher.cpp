/*
 * Shows one camera at a time by switching scene objects on and off; the last choice is remembered
 * so that the next switch can turn it off.
 */
#include "game/flow/CamerasSwitcher.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "game/flow/CamerasHolder.h"

namespace game {

void CamerasSwitcher::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, deactivateAllOnStart);
}

void CamerasSwitcher::Inject(engine::Container& container) {
    _holder = container.Resolve<CamerasHolder>();
}

void CamerasSwitcher::Initialize() {
    // Belongs before the first Switch, because this pass would also turn off a camera already
    // chosen while CurrentCamera still returned it.
    if (!deactivateAllOnStart || _holder == nullptr) {
        return;
    }
    for (int i = 0; i < _holder->Count(); ++i) {
        if (VirtualCamera* camera = _holder->Item(i)) {
            camera->Object().SetActive(false);
        }
    }
}

void CamerasSwitcher::Switch(CameraName name) {
    // The old camera goes off before the new one comes on, so switching to the name already
    // showing leaves it active.
    if (VirtualCamera* current = _currentCamera.Get()) {
        current->Object().SetActive(false);
    }
    _currentCamera = _holder != nullptr ? _holder->Item(name) : nullptr;
    if (VirtualCamera* next = _currentCamera.Get()) {
        next->Object().SetActive(true);
    }
}

}  // namespace game
