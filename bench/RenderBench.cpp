// Drawing a scene of 5,000 primitives at the UI's reference resolution (1080 × 1920), offscreen in a hidden
// window. Needs a display (run under xvfb-run -a); on Mesa's software rasteriser the times are relative, so
// compare batched with batching off. `allocs` is heap allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/EngineSystems.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpatterSet.h"

namespace {

// Build lays these out 100 to a row, so 5,000 makes 50 rows; a larger count adds rows further from
// the camera.
constexpr int Objects = 5000;
constexpr int MaterialCount = 4;

struct RenderScene {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::Renderer> renderer;
    engine::Material materials[MaterialCount];
    engine::Material sky;
    engine::SceneObject* blood = nullptr;
    std::string error;

    RenderScene() {
        engine::WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        window = engine::Window::Create(options, error);
        if (!window) {
            return;
        }
        world = std::make_unique<engine::World>();
        world->GetLog().SetConsole(false);
        engine::BuildEngineSystems(*world);
        world->Get<engine::Screen>().SetSize({1080, 1920});
        renderer = engine::Renderer::Create(*world, error);
        if (!renderer) {
            return;
        }
        renderer->SetOffscreenOutput(true);
        Build();
    }
    ~RenderScene() {
        // The scene and the renderer go while the window's GL context still exists.
        renderer.reset();
        world.reset();
    }

    void Build() {
        const engine::Color colors[MaterialCount] = {
            engine::Color::FromBytes(217, 69, 43), engine::Color::FromBytes(63, 127, 217),
            engine::Color::FromBytes(122, 154, 90), engine::Color::FromBytes(200, 190, 170)};
        for (int i = 0; i < MaterialCount; ++i) {
            materials[i].color = colors[i];
        }
        sky.shader = engine::ShaderKind::GradientSky;
        sky.SetColor("_TopColor", engine::Color::FromBytes(60, 120, 200));
        sky.SetColor("_HorizonColor", engine::Color::FromBytes(201, 214, 227));
        auto& settings = world->Get<engine::RenderSettings>();
        settings.fog = true;
        settings.fogColor = engine::Color::FromBytes(201, 214, 227);
        settings.fogStartDistance = 20;
        settings.fogEndDistance = 200;
        settings.skybox = &sky;

        engine::Scene& scene = world->ActiveScene();
        engine::SceneObject& camera = scene.CreateObject("Camera");
        camera.GetTransform().SetPosition({0, 25, -20});
        camera.GetTransform().SetEulerAngles({25, 0, 0});
        camera.AddComponent<engine::Camera>()->farClipPlane = 500;
        engine::SceneObject& sun = scene.CreateObject("Sun");
        sun.GetTransform().SetEulerAngles({50, -30, 0});
        sun.AddComponent<engine::DirectionalLight>();

        // A 100 × 50 field of mixed primitives, so both near and far (fogged) ones are drawn.
        for (int i = 0; i < Objects; ++i) {
            engine::SceneObject& object = scene.CreateObject("Prop");
            const int x = i % 100;
            const int z = i / 100;
            object.GetTransform().SetPosition({(x - 50) * 1.5f, 0.5f, z * 3.0f});
            object.GetTransform().SetEulerAngles({0, static_cast<float>(i * 37 % 360), 0});
            auto* prop = object.AddComponent<engine::MeshRenderer>();
            prop->mesh = static_cast<engine::PrimitiveType>(i % 5);  // every primitive but the plane
            prop->material = &materials[(i / 5) % MaterialCount];
        }

        // The play scene's blood pools, full: every drop in the air and every splat on the ground in view.
        blood = &scene.CreateObject("Blood");
        auto* spatter = blood->AddComponent<engine::SpatterSet>();
        spatter->maxDrops = 160;
        spatter->maxSplats = 96;
        spatter->splatLifetime = 1e6f;
        blood->SetActive(false);
        blood->SetActive(true);
        const engine::Color red = engine::Color::FromBytes(150, 14, 16);
        for (int i = 0; i < spatter->maxDrops; ++i) {
            spatter->AddDrop({(i % 20 - 10) * 0.6f, 2.0f + (i / 20) * 0.3f, 6.0f + (i % 7)},
                             {0.5f, -2.0f, 1.0f}, 0.04f, red);
        }
        for (int i = 0; i < spatter->maxSplats; ++i) {
            spatter->AddSplat({(i % 12 - 6) * 1.2f, 0.0f, 4.0f + (i / 12) * 1.1f}, {0, 1, 0}, 0.2f,
                              static_cast<float>(i), red, static_cast<std::uint32_t>(i * 7919));
        }
        blood->SetActive(false);
    }
};

// Built on the first call and kept until the process exits, so both benchmarks draw the same
// scene. A failed set-up is kept too: the second benchmark skips with the same error instead of
// trying again.
RenderScene& Shared() {
    static RenderScene scene;
    return scene;
}

void RenderFrames(benchmark::State& state, bool batching) {
    RenderScene& scene = Shared();
    if (!scene.renderer) {
        state.SkipWithError(("no GL display (run under xvfb-run -a): " + scene.error).c_str());
        return;
    }
    // The renderer is shared and keeps the mode of the previous run, so the mode is set each time,
    // before the warm-up frame, which then runs in the mode being measured.
    scene.renderer->SetBatching(batching);
    // Warm up: buffers grow to their size once.
    scene.world->Frame(1.0f / 60.0f);
    scene.renderer->Finish();
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        scene.world->Frame(1.0f / 60.0f);
        // Finish is inside the timed loop, so its cost is part of each frame's time.
        scene.renderer->Finish();
    }
    const std::uint64_t allocations = longshot_bench::AllocationCount() - before;
    // These figures describe the last frame drawn, not a sum over the run; nothing in the scene is
    // moved between frames.
    const engine::RenderStats& stats = scene.renderer->LastStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_Render5000Batched(benchmark::State& state) {
    RenderFrames(state, true);
}
void BM_Render5000Unbatched(benchmark::State& state) {
    RenderFrames(state, false);
}

// What the directional light's shadow map and multisampling cost a frame: argument 0 the shadows off or
// on, argument 1 the samples a pixel (1: none).
void BM_Render5000Look(benchmark::State& state) {
    RenderScene& scene = Shared();
    if (scene.renderer) {
        scene.renderer->SetShadows(state.range(0) != 0);
        scene.renderer->SetMultisampling(static_cast<int>(state.range(1)));
    }
    RenderFrames(state, true);
    if (scene.renderer) {
        scene.renderer->SetShadows(true);
        scene.renderer->SetMultisampling(4);
    }
}

BENCHMARK(BM_Render5000Batched)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Render5000Look)
    ->ArgNames({"shadows", "samples"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 4})
    ->Args({1, 4})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
// What the blood costs a frame at its pools' full size (160 drops, 96 splats): argument 0 without, 1 with.
// Run twice over, alternating, so that a change of the machine's load shows as a spread.
void BM_Render5000Blood(benchmark::State& state) {
    RenderScene& scene = Shared();
    if (scene.blood != nullptr) {
        scene.blood->SetActive(state.range(0) != 0);
    }
    RenderFrames(state, true);
    if (scene.blood != nullptr) {
        scene.blood->SetActive(false);
    }
}
BENCHMARK(BM_Render5000Blood)
    ->ArgName("blood")
    ->Arg(0)
    ->Arg(1)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_Render5000Unbatched)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
