#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/platform/PlatformEvents.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class Screen;

struct WindowOptions {
    std::string title = "Longshot";
    // Portrait, a quarter of the UI's reference resolution.
    int width = 540;
    int height = 960;
    bool resizable = true;
    // Hidden windows still have a GL context: benchmarks and offscreen rendering use them.
    bool hidden = false;
    bool vsync = true;
};

// Sees every window event before the game does (the developer overlay).
class WindowOverlay {
public:
    virtual ~WindowOverlay() = default;
    // True when the overlay took the event's pointer or keyboard input: the game does not get it, so a
    // click on a developer window does not shoot.
    virtual bool ConsumeEvent(const SDL_Event& event) = 0;
};

// The desktop window with its GL 3.3 core context, and the event pump. Quit, resize and focus are handled
// here; pointer and key events are queued raw for the input system. F11 toggles fullscreen.
class Window {
public:
    // Nothing (with `outError` saying why and how to run without a display) when no window can be made.
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string& outError);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every pending event and keeps `screen` (size, focus) current. False once quit was asked for.
    bool PumpEvents(Screen& screen);
    void SwapBuffers();

    // Drawable pixels (larger than the window size on a high-density display).
    glm::ivec2 DrawableSize() const;
    glm::ivec2 WindowSize() const;
    bool Focused() const;
    bool QuitRequested() const;
    bool Fullscreen() const;
    void ToggleFullscreen();
    void SetTitle(const std::string& title);
    // Blocks up to `milliseconds` for the next event (used while the game is paused).
    void WaitForEvent(int milliseconds);

    PlatformEvents& Events();

    // Offered every event first; null for none. The overlay must outlive its registration.
    void SetOverlay(WindowOverlay* overlay);
    // For the developer overlay's backends.
    SDL_Window* NativeWindow() const;
    void* NativeContext() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The text shown when there is no display to open a window on.
std::string NoDisplayAdvice();

}  // namespace engine
