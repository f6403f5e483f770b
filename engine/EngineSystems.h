#pragma once

namespace engine {

class World;

struct EngineSystemsOptions {
    // The developer line list (--debug-physics draws into it); other runs go without one.
    bool debugLines = false;
};

// Builds the engine systems every run has, up front and in frame order, each hooked into a FramePhase of
// its own: the screen and the render state, input, the UI, physics, navigation, timers, tweens, animators,
// the camera rig, audio and scene loading. Call it once, before the first frame. What only some runs have
// is made where those runs start it: the renderer with the window, the SDK stand-ins by InstallSdk, the
// store and the content database by the app.
void BuildEngineSystems(World& world, const EngineSystemsOptions& options = {});

}  // namespace engine
