#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks the object that holds a level's aim cameras; it has no behaviour of its own.
class AimCamerasHolder : public engine::Component {
public:
    static constexpr const char* TypeName = "AimCamerasHolder";
};

}  // namespace game
