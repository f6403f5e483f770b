// Cold start of the real game, headless: a new process loads and checks the content, bakes the UI
// atlases, opens the stores, runs the loader scene (navmesh pre-bake, the gameplay scene built in the
// background, at least the loader's minimum time of game time at 60 frames a second, stepped as fast as
// it goes) and the gameplay scene's first menu frame, then exits. BM_ColdStartDirect starts the gameplay
// scene itself, as the game did before it had a loader.
#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_ColdStart(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "longshot-bench-startup";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const std::string start = state.range(0) != 0 ? " --scene scenes/Gameplay" : "";
    const std::string command = std::string(LONGSHOT_BINARY) + " --headless" + start +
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
