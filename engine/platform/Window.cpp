/*
 * Opens the game's SDL window with an OpenGL context and turns SDL events into the game's own
 * input queue and screen state. Create builds the parts in order and hands them to a Window, which
 * keeps them all in one Impl. PumpEvents drains SDL's queue, offers each event to the overlay
 * first, then updates the quit and focus flags or queues raw input, and ends by writing size,
 * scale and focus to the Screen. Whoever consumes input has to empty that queue, as pumping only
 * adds to it.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/platform/Screen.h"
#include "engine/render/Gl.h"

namespace engine {

namespace {

// Letters, digits and function keys are mapped by their offset from the first of the range, so Key
// must list A to Z, Num0 to Num9 and F1 to F12 without gaps and in that order. SDLK_c, for
// example, is SDLK_a + 2 and becomes Key::A + 2. Keypad digits have other SDL codes and end up as
// Unknown.
Key GameKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    }
    switch (code) {
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        default:
            return Key::Unknown;
    }
}

}  // namespace

// Owns the window, the context and one start of SDL's video subsystem. Create one only after
// SDL_InitSubSystem has succeeded, because the destructor always undoes that start.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    PlatformEvents events;
    // Borrowed, null when there is none. PumpEvents calls through it, so an overlay must detach
    // itself with SetOverlay(nullptr) before it is destroyed.
    WindowOverlay* overlay = nullptr;
    bool focused = true;
    // A hidden window (a browser tab in the background, a minimised window) is paused as if unfocused.
    bool hidden = false;
    bool quit = false;
    bool fullscreen = false;

    // Tears down in the reverse order of creation: the context before its window, the subsystem
    // last. The null checks let Create return early at any stage and still release just what
    // exists by then.
    ~Impl() {
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // SDL's window coordinates have the origin top-left; the game's screen has it bottom-left, in
    // drawable pixels.
    glm::vec2 ToScreen(int x, int y) const {
        int ww = 1;
        int wh = 1;
        int dw = 1;
        int dh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        // Scales window units to pixels; the lower bound of 1 avoids a division by zero. With a
        // 400x800 window and an 800x1600 drawable, a click at (100, 200) becomes (200, 1600 - 400)
        // = (200, 1200).
        const float sx = static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
        const float sy = static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
        return {static_cast<float>(x) * sx, static_cast<float>(dh) - static_cast<float>(y) * sy};
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, origin top-left, so the
    // window size is not needed. On an 800x1600 drawable (0.25, 0.25) becomes (200, 1200), the
    // same pixel ToScreen gives for a click there.
    glm::vec2 TouchToScreen(float nx, float ny) const {
        int dw = 1;
        int dh = 1;
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        return {nx * static_cast<float>(dw), (1.0f - ny) * static_cast<float>(dh)};
    }
};

std::string NoDisplayAdvice() {
    return "no display to open a window on. Run with --headless to play without a window, or start the game "
           "under a virtual display: xvfb-run -a longshot ...";
}

// On failure this sets outError and returns null. Up to the creation of impl a failure has to quit
// the video subsystem by hand; after that, dropping impl does it, and a second quit would be one
// too many.
std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string& outError) {
    // Without a display variable SDL may still try other video drivers; say plainly what is missing.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        outError = "cannot start video (" + std::string(SDL_GetError()) + "): " + NoDisplayAdvice();
        return nullptr;
    }
    // With no display SDL falls back to its offscreen or dummy driver; that is no window for a player, so
    // only take it when someone asked for it by name.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // The names must match exactly: with SDL_VIDEODRIVER set to dummy the dummy driver is
    // accepted, with it unset or naming another driver the same result is refused.
    if ((driver == "offscreen" || driver == "dummy") && (requested == nullptr || driver != requested)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        outError = NoDisplayAdvice();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
#ifdef __EMSCRIPTEN__
    // WebGL 2 is GLES 3.0; the canvas takes its size from the page (it fills the screen) at the device's
    // pixel ratio, and follows it on resize and orientation changes.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    // SDL reads these attributes when it creates the window and the context, so all of them have
    // to be set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // High-DPI support means the drawable can have more pixels than the window has units, which is
    // why positions and sizes are converted throughout.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (impl->window == nullptr) {
        outError = "cannot create the window (" + std::string(SDL_GetError()) + "): " + NoDisplayAdvice();
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (impl->context == nullptr) {
        outError = "cannot create an OpenGL 3.3 core context (" + std::string(SDL_GetError()) +
                   "). Run with --headless to play without graphics.";
        return nullptr;
    }
    // The swap interval and the version query below both act on the current context, so this has
    // to come first.
    SDL_GL_MakeCurrent(impl->window, impl->context);
#ifndef __EMSCRIPTEN__
    // The browser paces frames itself (one a display refresh).
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // epoxy encodes the version as ten times the major number plus the minor: 32 is below 33 and
    // is reported as 3.2.
    if (epoxy_gl_version() < 33) {
        outError = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version() / 10) +
                   "." + std::to_string(epoxy_gl_version() % 10) +
                   ". Run with --headless to play without graphics.";
        return nullptr;
    }
#endif
    // No focus event has been seen yet, so a shown window is assumed to have focus and a hidden
    // one not.
    impl->focused = !options.hidden;
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here rather than in the class because unique_ptr needs the complete Impl to delete it.
Window::~Window() = default;

// Returns false once a quit or close has arrived, and on every later call too, since nothing
// resets the flag. A quit does not cut the loop short: the rest of the queue is still handled.
bool Window::PumpEvents(Screen& screen) {
    // A focus loss and its return in the same pump (a tab away and back, during which the browser ran no
    // frames) still reads as one unfocused pump, so the loop restarts its clock instead of counting the
    // time away as one long frame.
    bool lostThisPump = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // A fresh event each time round, so touch flags and ids from the previous one cannot carry
        // over.
        PlatformEvent raw;
        // Quit, focus and resize are handled whatever the overlay says; input it took stays with it.
        const bool consumed = impl_->overlay != nullptr && impl_->overlay->ConsumeEvent(event);
        switch (event.type) {
            case SDL_QUIT:
                impl_->quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    impl_->focused = false;
                    lostThisPump = true;
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    impl_->focused = true;
                } else if (event.window.event == SDL_WINDOWEVENT_HIDDEN ||
                           event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    // Kept apart from focus because being shown again does not by itself bring
                    // focus back; Focused needs both flags to be right.
                    impl_->hidden = true;
                    lostThisPump = true;
                } else if (event.window.event == SDL_WINDOWEVENT_SHOWN ||
                           event.window.event == SDL_WINDOWEVENT_RESTORED) {
                    impl_->hidden = false;
                } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    impl_->quit = true;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Comes before the consumed check, so F11 works even when the overlay takes the
                // keyboard. Ignoring repeats stops a held key from flipping the mode over and
                // over. The key press is still queued like any other.
                if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
                    ToggleFullscreen();
                }
                if (consumed) {
                    break;
                }
                raw.kind =
                    event.type == SDL_KEYDOWN ? PlatformEvent::Kind::KeyDown : PlatformEvent::Kind::KeyUp;
                raw.keyCode = event.key.keysym.sym;
                raw.key = GameKey(event.key.keysym.sym);
                raw.repeat = event.key.repeat != 0;
                impl_->events.Push(raw);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (consumed) {
                    break;
                }
                // Touches also arrive as synthetic mouse events; flagged so only the touch counts.
                raw.fromTouch = event.button.which == SDL_TOUCH_MOUSEID;
                raw.kind = event.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::Kind::PointerDown
                                                             : PlatformEvent::Kind::PointerUp;
                // SDL numbers the buttons 1 left, 2 middle, 3 right, just as PlatformEvent
                // expects.
                raw.id = event.button.button;
                raw.position = impl_->ToScreen(event.button.x, event.button.y);
                impl_->events.Push(raw);
                break;
            case SDL_MOUSEMOTION:
                if (consumed) {
                    break;
                }
                raw.fromTouch = event.motion.which == SDL_TOUCH_MOUSEID;
                raw.kind = PlatformEvent::Kind::PointerMove;
                raw.position = impl_->ToScreen(event.motion.x, event.motion.y);
                impl_->events.Push(raw);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                if (consumed) {
                    break;
                }
                raw.kind = event.type == SDL_FINGERDOWN ? PlatformEvent::Kind::PointerDown
                           : event.type == SDL_FINGERUP ? PlatformEvent::Kind::PointerUp
                                                        : PlatformEvent::Kind::PointerMove;
                raw.touch = true;
                // The finger id tells simultaneous touches apart. fromTouch stays false here, so
                // the real touch survives when its synthetic mouse copy is dropped.
                raw.id = static_cast<std::int64_t>(event.tfinger.fingerId);
                raw.position = impl_->TouchToScreen(event.tfinger.x, event.tfinger.y);
                impl_->events.Push(raw);
                break;
            default:
                break;
        }
    }
    // Sizes are read on every pump instead of from resize events, so the Screen is current even
    // when no such event came. Should a size be zero, Screen raises it to 1 and the scale to at
    // least 0.1.
    const glm::ivec2 drawable = DrawableSize();
    const glm::ivec2 window = WindowSize();
    screen.SetSize(drawable);
    screen.SetDpiScale(static_cast<float>(drawable.x) / static_cast<float>(std::max(window.x, 1)));
    screen.SetFocused(Focused() && !lostThisPump);
    return !impl_->quit;
}

// With vsync on, this may block until the display is ready for the next picture.
void Window::SwapBuffers() {
    SDL_GL_SwapWindow(impl_->window);
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{1};
    SDL_GL_GetDrawableSize(impl_->window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::WindowSize() const {
    glm::ivec2 size{1};
    SDL_GetWindowSize(impl_->window, &size.x, &size.y);
    return size;
}

// The state as of the last event. Screen::Focused can be false while this is true, for the one
// pump in which focus was lost and regained.
bool Window::Focused() const {
    return impl_->focused && !impl_->hidden;
}
bool Window::QuitRequested() const {
    return impl_->quit;
}
bool Window::Fullscreen() const {
    return impl_->fullscreen;
}

// The desktop variant keeps the display's resolution and stretches the window over it, so the
// drawable size may change; PumpEvents passes the new size on to the Screen.
void Window::ToggleFullscreen() {
    impl_->fullscreen = !impl_->fullscreen;
    SDL_SetWindowFullscreen(impl_->window, impl_->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(impl_->window, title.c_str());
}

void Window::WaitForEvent(int milliseconds) {
#ifdef __EMSCRIPTEN__
    // The page's main thread must not block; the browser calls the next frame when it is due.
    static_cast<void>(milliseconds);
#else
    // The null pointer leaves the event in SDL's queue for the next PumpEvents. The wait ends
    // early when an event arrives, so input is not held up for the full time.
    SDL_WaitEventTimeout(nullptr, milliseconds);
#endif
}

// The live queue, not a copy: draining or clearing it through this reference is how events get
// consumed.
PlatformEvents& Window::Events() {
    return impl_->events;
}

void Window::SetOverlay(WindowOverlay* overlay) {
    impl_->overlay = overlay;
}

// Still owned by this Window: callers may use the handle while the Window lives, but must not
// destroy it. The same goes for NativeContext.
SDL_Window* Window::NativeWindow() const {
    return impl_->window;
}

void* Window::NativeContext() const {
    return impl_->context;
}

}  // namespace engine
