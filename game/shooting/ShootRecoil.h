#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks where recoil is wired in a scene; it has no behaviour of its own.
class ShootRecoil : public engine::Component {
public:
    static constexpr const char* TypeName = "ShootRecoil";
};

}  // namespace game
