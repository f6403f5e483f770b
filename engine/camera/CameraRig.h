#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

// The world's live virtual cameras (enabled, on active objects), kept by the cameras themselves.
class CameraRig {
public:
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    const std::vector<VirtualCamera*>& LiveCameras() const { return live_; }

    // The highest priority live camera; among equals the one activated last. Nothing when none is live.
    VirtualCamera* Best() const;
    // A fresh number for "activated now"; later numbers win priority ties.
    std::uint64_t NextActivation() { return ++activations_; }

    // Raised by every brain once it has placed its camera this frame, for code that knows no brain.
    Event<CameraBrain&>& CameraUpdated() { return cameraUpdated_; }

private:
    friend class CameraBrain;
    Signal<CameraBrain&> cameraUpdated_{"CameraRig.CameraUpdated"};
    std::vector<VirtualCamera*> live_;
    std::uint64_t activations_ = 0;
};

}  // namespace engine
