#pragma once

#include <iosfwd>
#include <memory>

#include "app/Options.h"

namespace engine {
class World;
class Window;
class Renderer;
}  // namespace engine

namespace app {

class AutoPlay;

// Opens the window and its renderer for `world`; false (with the reason on `err`) when there is no display.
bool OpenWindow(engine::World& world, std::unique_ptr<engine::Window>& outWindow,
                std::unique_ptr<engine::Renderer>& outRenderer, std::ostream& err);

// Plays until the window is closed (or --frames / --screenshot say otherwise); returns the exit code.
int RunWindowLoop(engine::World& world, engine::Window& window, engine::Renderer& renderer,
                  AutoPlay& autoplay, const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
