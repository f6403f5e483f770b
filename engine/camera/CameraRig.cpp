/*
 * Keeps a list of camera pointers it does not own and picks the one to show.
 */
#include "engine/camera/CameraRig.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"

namespace engine {

void CameraRig::Add(VirtualCamera& camera) {
    // Adding a camera twice leaves one entry.
    if (std::find(live_.begin(), live_.end(), &camera) == live_.end()) {
        live_.push_back(&camera);
    }
}

void CameraRig::Remove(VirtualCamera& camera) {
    std::erase(live_, &camera);
}

VirtualCamera* CameraRig::Best() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : live_) {
        // A destroyed camera can still be listed, so it is passed over.
        if (camera->IsDestroyed()) {
            continue;
        }
        // At equal priority, activation 7 beats activation 3, whatever their list order.
        if (best == nullptr || camera->Priority() > best->Priority() ||
            (camera->Priority() == best->Priority() &&
             camera->ActivationSequence() > best->ActivationSequence())) {
            best = camera;
        }
    }
    return best;
}

}  // namespace engine
