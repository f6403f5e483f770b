#pragma once

#include "engine/tween/Tween.h"

namespace game {

// The full-screen dimming image behind the result panels.
class IFadeBackground {
public:
    virtual ~IFadeBackground() = default;
    virtual engine::Tween Show() = 0;
};

}  // namespace game
