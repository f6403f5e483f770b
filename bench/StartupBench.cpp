// Cold start of the real game, headless: a new process loads and checks the content, bakes the UI
// atlases, opens the stores, runs the loader scene (the catalogue's navmesh bakes start on worker threads,
// the gameplay scene is built in the background; headless the loader's minimum display time is not waited
// out) and the gameplay scene's first menu frame (its level's navmesh in place), then exits.
// With direct:1 the gameplay scene is started itself, as the game did before it had a loader.
// LONGSHOT_BENCH_CONTENT=DIR runs the game on another content folder (a bigger catalogue, say).
#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string ContentOption() {
    const char* content = std::getenv("LONGSHOT_BENCH_CONTENT");
    return content != nullptr && *content != '\0' ? std::string(" --content ") + content : std::string();
}

void BM_ColdStart(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "longshot-bench-startup";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const std::string start = state.range(0) != 0 ? " --scene scenes/Gameplay" : "";
    // --until-scene ends the run once the gameplay scene has run its first frame: the menu is up.
    const std::string command = std::string(LONGSHOT_BINARY) + " --headless" + start + ContentOption() +
                                " --until-scene scenes/Gameplay --frames 2000 --seed 1 --data-dir " +
                                data.string() + " > /dev/null 2>&1";
    for (auto _ : state) {
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not start and exit cleanly");
            break;
        }
    }
    std::filesystem::remove_all(data);
}
// Argument 0: through the loader (the game's start); 1: the gameplay scene directly.
BENCHMARK(BM_ColdStart)
    ->ArgName("direct")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace
