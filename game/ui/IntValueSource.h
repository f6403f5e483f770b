#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// A component that holds one integer and tells when it changes (the coin wallet). Counters show any of
// them, so the view does not depend on how the value is stored.
class IntValueSource : public engine::Component {
public:
    virtual int Value() const = 0;
    // Raised with the new value after every change.
    virtual engine::Event<int>& ValueChanged() = 0;
};

}  // namespace game
