#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace engine {
class World;
}  // namespace engine

namespace app {

// What the host loops do between frames about scene loading: the background load's next step, a line
// when a loaded scene takes over, and --until-scene's stop once that scene has run a frame.
class SceneWatch {
public:
    explicit SceneWatch(std::optional<std::string> untilScene) : untilScene_(std::move(untilScene)) {}

    // False (with the reason on `err`) when a background load failed: the game cannot go on.
    bool AfterFrame(engine::World& world, std::ostream& out, std::ostream& err);
    // The --until-scene scene has run a whole frame.
    bool Reached() const { return reached_; }

private:
    std::optional<std::string> untilScene_;
    bool reached_ = false;
};

}  // namespace app
