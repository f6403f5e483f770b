#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

struct RenderStats {
    // Every draw call, the UI's included.
    int drawCalls = 0;
    int uiDrawCalls = 0;
    std::int64_t triangles = 0;
    int cameras = 0;
    // CPU time of the last render, milliseconds.
    double renderMs = 0.0;
};

// Draws the world's cameras with OpenGL at the end of every frame (FramePhase::Render): render-texture
// cameras first, then the screen cameras by depth into an offscreen picture that the post effects
// (vignette) copy to the output. The UI's draw list goes over the scene picture before the post effects,
// and the world's debug lines over each screen camera's view. Needs a current GL 3.3 context; headless there
// is no renderer at all and the render components simply keep their state.
class Renderer {
public:
    // Nothing (with `outError`) if the shaders do not build on this driver.
    static std::unique_ptr<Renderer> Create(World& world, std::string& outError);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Off: one draw call per object (for comparison).
    void SetBatching(bool batching);
    bool Batching() const;
    // On: draws into a picture of the screen's size instead of the window (benchmarks, tests).
    void SetOffscreenOutput(bool offscreen);
    // The screen's cameras draw with this many samples a pixel (1: no multisampling), at most what the
    // driver offers. 4 by default, 1 on a software rasteriser (Mesa's llvmpipe, SwiftShader).
    void SetMultisampling(int samples);
    int Multisampling() const;
    // The directional light's shadows on the screen's cameras (the render-texture cameras draw without).
    // On by default.
    void SetShadows(bool shadows);
    bool Shadows() const;

    void Render();
    const RenderStats& LastStats() const;
    // The last finished picture as RGBA rows, top row first.
    bool ReadPixels(std::vector<std::uint8_t>& outRgba, glm::ivec2& outSize) const;
    // Waits until the GPU has finished everything queued (for timing).
    void Finish() const;

private:
    struct Impl;
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
