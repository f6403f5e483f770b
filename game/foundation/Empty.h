#pragma once

#include "engine/core/Component.h"

namespace game {

// A component with no behaviour: a host for routines started by code that is not a component itself.
class Empty : public engine::Component {};

}  // namespace game
