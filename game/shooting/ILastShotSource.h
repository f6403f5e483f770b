#pragma once

#include "engine/core/Event.h"

namespace game {

// The shooting side's signal that the shot killing the last boss has been fired (the bullet-camera
// replay starts). The shoot controller answers for it in the container.
class ILastShotSource {
public:
    virtual ~ILastShotSource() = default;
    virtual engine::Event<>& LastShot() = 0;
};

}  // namespace game
