#include "app/App.h"

#include <chrono>
#include <csignal>
#include <memory>
#include <ostream>
#include <random>
#include <system_error>

#include "app/ContentFolder.h"
#include "app/DataDirLock.h"
#include "app/FrameStats.h"
#include "app/GameContentCheck.h"
#include "app/GameContentCheckLevels.h"
#include "app/HotReload.h"
#include "app/NavMeshDump.h"
#include "app/PhysicsDebugView.h"
#include "app/SceneWatch.h"
#include "app/WindowLoop.h"
#include "app/bot/AutoPlay.h"
#include "engine/EngineSystems.h"
#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/Audio.h"
#include "engine/core/Container.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/sdk/SdkSetup.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "game/common/DataSaver.h"
#include "game/flow/BuildDebugLogConfigurator.h"

namespace app {
namespace {

// The game starts on the loader, which brings in the gameplay scene; --scene starts any scene directly.
constexpr const char* StartScene = "scenes/Loader";
constexpr float HeadlessFrameTime = 1.0f / 60.0f;

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

// The largest font file the UI reads; real TrueType fonts are a few megabytes.
constexpr std::uintmax_t MaxFontBytes = 64u << 20;

// Why the --font file cannot be used, before anything reads it; empty when it can be tried.
std::string FontFileProblem(const std::filesystem::path& font) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(font, error)) {
        return "the font " + font.string() + " cannot be used (it is not a regular file)";
    }
    const std::uintmax_t size = std::filesystem::file_size(font, error);
    if (error || size > MaxFontBytes) {
        return "the font " + font.string() + " cannot be used (" + std::to_string(size) +
               " bytes is too big for a font)";
    }
    return "";
}

void PrintErrors(const engine::ContentDatabase& content, std::ostream& err) {
    for (const auto& error : content.Errors()) {
        err << error.ToString() << "\n";
    }
}

}  // namespace

int Run(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.help) {
        out << UsageText();
        return 0;
    }
    if (options.font) {
        if (const std::string problem = FontFileProblem(*options.font); !problem.empty()) {
            err << "longshot: " << problem << "; pass a TrueType file or leave --font out\n";
            return 1;
        }
    }
    const std::filesystem::path dataDir = options.dataDir.value_or(engine::DefaultDataDir());
    // Held until the world (and its store) is gone; tools that never open the store need no lock.
    std::unique_ptr<DataDirLock> lock;
    if (!options.checkContent && !options.dumpNavMesh) {
        lock = std::make_unique<DataDirLock>(dataDir);
        if (lock->HeldElsewhere()) {
            err << "longshot: " << lock->Problem() << "; close it first, or pass another --data-dir\n";
            return 1;
        }
        if (!lock->Held()) {
            err << "longshot: warning: " << lock->Problem() << "; playing on without the lock\n";
        }
    }
    const std::uint64_t seed = options.seedGiven ? options.seed : std::random_device{}();
    engine::World world(engine::WorldOptions{seed, "longshot"});
    game::BuildDebugLogConfigurator::Configure(world.GetLog());

    engine::TypeRegistry types;
    engine::RegisterEngineTypes(types);
    game::RegisterGameTypes(types);
    // A mistyped or parent folder would otherwise load as empty content and fail on a missing scene.
    if (const std::string problem = ContentFolderProblem(options.contentDir); !problem.empty()) {
        err << "longshot: " << problem << "\n";
        return 1;
    }
    auto& content = world.Emplace<engine::ContentDatabase>(world, types);
    content.Load(options.contentDir);
    // Every template and scene is built once up front, so bad content stops the game before it starts
    // rather than halfway through a level.
    content.CheckAll();
    // The start scenes matter to a game that starts from the loader, and to the check.
    CheckGameContent(content, StartScene,
                     options.checkContent || (!options.dumpNavMesh && !options.scene.has_value()));
    // The level checker bakes every navmesh up front: worth it for the check, not for every start.
    if (options.checkContent) {
        engine::BuildEngineSystems(world);
        CheckLevels(world, content);
    }

    if (options.checkContent) {
        PrintErrors(content, err);
        if (!content.Ok()) {
            err << content.Errors().size() << " content error(s) in " << options.contentDir.string() << "\n";
            return 1;
        }
        out << "content OK: " << options.contentDir.string() << "\n";
        return 0;
    }
    if (!content.Ok()) {
        PrintErrors(content, err);
        err << "longshot: the content has errors; not starting (see --check-content)\n";
        return 1;
    }
    if (options.untilScene && !content.HasScene(*options.untilScene)) {
        err << "longshot: --until-scene " << *options.untilScene << ": there is no such scene in "
            << options.contentDir.string() << "\n";
        return 2;
    }

    // The engine's systems, in frame order, before the first of them is needed.
    engine::BuildEngineSystems(world, engine::EngineSystemsOptions{.debugLines = options.debugPhysics});

    if (options.dumpNavMesh) {
        return DumpNavMesh(world, content, *options.dumpNavMesh, out, err);
    }

    // The UI's atlases are baked now rather than on the first frame that shows a text.
    auto& ui = world.Get<engine::UiSystem>();
    if (options.font) {
        ui.SetFontPath(*options.font);
    }
    ui.Prepare();
    if (options.font && !ui.Font().Ok()) {
        err << "longshot: the font " << options.font->string()
            << " cannot be used (see the log above); pass a TrueType file or leave --font out\n";
        return 1;
    }

    auto& store = world.Adopt(engine::KeyValueStore::Open(dataDir / engine::StoreFileName, world.GetLog()));
    world.Emplace<game::DataSaver>(store, world.GetLog());
    engine::SdkOptions sdk = options.sdk;
    // Nobody can press an advert's close control without a window; in the window the bot presses it.
    sdk.adsAutoClose = sdk.adsAutoClose || options.headless;
    engine::InstallSdk(world, &content, sdk, dataDir, options.headless);

    // Declared after the world and destroyed before it: the renderer first, then the window with its GL.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    if (!options.headless && !OpenWindow(world, window, renderer, err)) {
        return 1;
    }
    // Headless runs stay silent: the mixer still runs, so tests and the bot can ask what plays.
    if (window) {
        world.Get<engine::Audio>().OpenDevice();
    }
    std::unique_ptr<PhysicsDebugView> physicsView;
    if (options.debugPhysics) {
        physicsView = std::make_unique<PhysicsDebugView>(world);
    }

    const std::string sceneId = options.scene.value_or(StartScene);
    auto& container = world.Emplace<engine::Container>(world.GetLog());
    world.ReplaceActiveScene(sceneId);
    if (!engine::LoadScene(world, content, sceneId, container)) {
        PrintErrors(content, err);
        err << "longshot: could not load " << sceneId << "\n";
        return 1;
    }
    world.GetLog().Info("started with seed {}", seed);
    AutoPlay autoplay(world, options);
    if (window) {
        return RunWindowLoop(world, *window, *renderer, autoplay, options, out, err);
    }

    const int frames = options.frames.value_or(-1);
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    SceneWatch watch(options.untilScene);
    std::unique_ptr<HotReload> hotReload;
    if (options.watch) {
        hotReload = std::make_unique<HotReload>(content, out, err);
    }
    FrameStats stats(FrameStats::Clock::now());
    const engine::Screen& screen = world.Get<engine::Screen>();
    for (int frame = 0;
         (frames < 0 || frame < frames) && stopRequested == 0 && !autoplay.Done() && !screen.CloseRequested();
         ++frame) {
        const FrameStats::Clock::time_point start = FrameStats::Clock::now();
        autoplay.BeforeFrame();
        world.Frame(HeadlessFrameTime);
        autoplay.AfterFrame();
        if (hotReload) {
            hotReload->AfterFrame(HeadlessFrameTime);
        }
        if (!watch.AfterFrame(world, out, err)) {
            return 1;
        }
        if (watch.Reached()) {
            break;
        }
        if (options.stats) {
            const FrameStats::Clock::time_point end = FrameStats::Clock::now();
            if (const auto line =
                    stats.AddFrame(std::chrono::duration<double>(end - start).count(), end, nullptr)) {
                out << "longshot: stats: " << *line << std::endl;
            }
        }
    }
    if (options.stats) {
        out << "longshot: stats: " << stats.Summary(nullptr) << " over the run\n";
    }
    out << "longshot: ran " << world.GetTime().FrameCount() << " frames\n";
    return autoplay.Finish(out, err) ? 0 : 1;
}

}  // namespace app
