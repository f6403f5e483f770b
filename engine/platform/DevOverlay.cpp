#include "engine/platform/DevOverlay.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_freetype.h>

namespace engine {
namespace {

// The overlay's shaders take the same version line as the game's.
#ifdef __EMSCRIPTEN__
constexpr const char* GlslVersion = "#version 300 es";
#else
constexpr const char* GlslVersion = "#version 330 core";
#endif

bool IsPointerEvent(Uint32 type) {
    switch (type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return true;
        default:
            return false;
    }
}

bool IsFunctionKey(SDL_Keycode code) {
    return code >= SDLK_F1 && code <= SDLK_F12;
}

}  // namespace

std::unique_ptr<DevOverlay> DevOverlay::Create(Window& window, std::string& outError) {
    std::unique_ptr<DevOverlay> overlay(new DevOverlay(window));
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Window positions are not worth a file in the working directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    // The stb_truetype builder shares its symbols with the UI's font baker, which packs rectangles its
    // own way; FreeType keeps the overlay's font atlas out of that.
    io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    overlay->sdlBackend_ = ImGui_ImplSDL2_InitForOpenGL(window.NativeWindow(), window.NativeContext());
    if (!overlay->sdlBackend_) {
        outError = "the developer overlay cannot read the window's input";
        return nullptr;
    }
    overlay->glBackend_ = ImGui_ImplOpenGL3_Init(GlslVersion);
    if (!overlay->glBackend_) {
        outError = "the developer overlay cannot draw with this OpenGL driver";
        return nullptr;
    }
    window.SetOverlay(overlay.get());
    return overlay;
}

DevOverlay::~DevOverlay() {
    Shutdown();
}

void DevOverlay::Shutdown() {
    window_.SetOverlay(nullptr);
    if (frameOpen_) {
        ImGui::EndFrame();
        frameOpen_ = false;
    }
    if (glBackend_) {
        ImGui_ImplOpenGL3_Shutdown();
        glBackend_ = false;
    }
    if (sdlBackend_) {
        ImGui_ImplSDL2_Shutdown();
        sdlBackend_ = false;
    }
    if (ImGui::GetCurrentContext() != nullptr) {
        ImGui::DestroyContext();
    }
}

bool DevOverlay::ConsumeEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    if (IsPointerEvent(event.type)) {
        // ImGui keeps a press that started over the game with the game, so a drag across a developer
        // window still aims and its release still fires.
        return io.WantCaptureMouse;
    }
    if (event.type == SDL_KEYDOWN) {
        // Function keys stay with the game: the panel toggle works even while a text field is focused.
        return io.WantCaptureKeyboard && !IsFunctionKey(event.key.keysym.sym);
    }
    // A key let go is always passed on, so no key stays held in the game.
    return false;
}

void DevOverlay::BeginFrame() {
    if (frameOpen_) {
        return;
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    frameOpen_ = true;
}

void DevOverlay::EndFrame() {
    if (!frameOpen_) {
        return;
    }
    frameOpen_ = false;
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
