#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks a trigger volume where falling props and their pieces come to rest: pieces that touch it stop
// hurting, and a falling object does not break on it.
class LandingTrigger : public engine::Component {
public:
    static constexpr const char* TypeName = "LandingTrigger";
};

}  // namespace game
