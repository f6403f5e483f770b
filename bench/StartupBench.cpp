// Cold start of the real game, headless: a new process loads and checks the content, bakes the UI
// atlases, opens the stores, loads the gameplay scene and runs its first frame, then exits.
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
    const std::string command = std::string(LONGSHOT_BINARY) + " --headless --frames 1 --seed 1 --data-dir " +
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
BENCHMARK(BM_ColdStart)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
