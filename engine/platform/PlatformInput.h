#pragma once

#include "engine/platform/PlatformEvents.h"

namespace engine {

class InputEvents;

// Hands the window's raw pointer and key events to the input queue, oldest first, and empties `from`.
// Mouse events the platform synthesised from a touch are dropped (the touch itself is forwarded), so a
// finger never counts twice; keys the game does not read and key repeats are dropped as well.
void ForwardToInput(PlatformEvents& from, InputEvents& to);

}  // namespace engine
