#pragma once

#include <memory>
#include <string>

#include "engine/platform/Window.h"

namespace engine {

// Developer windows drawn over the game with Dear ImGui. It owns the ImGui context and its SDL2 and
// OpenGL3 backends, takes the window's events first (pointer and keyboard input over a developer
// window stay here) and draws after the game's picture, before the swap. Callers only use the plain
// ImGui:: drawing calls between BeginFrame and EndFrame, every frame: ImGui decides what it captures
// from the last frame it saw.
class DevOverlay : public WindowOverlay {
public:
    // Registers with `window`; nothing (with `outError`) when the backends cannot start.
    static std::unique_ptr<DevOverlay> Create(Window& window, std::string& outError);
    ~DevOverlay() override;
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    bool ConsumeEvent(const SDL_Event& event) override;

    void BeginFrame();
    // Draws what was built since BeginFrame over the current picture.
    void EndFrame();

private:
    explicit DevOverlay(Window& window) : window_(window) {}
    void Shutdown();

    Window& window_;
    bool sdlBackend_ = false;
    bool glBackend_ = false;
    bool frameOpen_ = false;
};

}  // namespace engine
