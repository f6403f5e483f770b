// Making the game's sounds: the effects on the start path, the loops (every location's ambience and the
// music) on a worker on the desktop but on the start path in the browser, so their cost is part of the
// browser's start-up. `seconds_of_sound` is how much sound the loops hold.
#include <benchmark/benchmark.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SynthesizedClips.h"

namespace {

void BM_SynthesizeEffects(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::SynthesizeEffects(engine::Audio::SampleRate));
    }
}
BENCHMARK(BM_SynthesizeEffects)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_SynthesizeLoops(benchmark::State& state) {
    std::size_t samples = 0;
    for (auto _ : state) {
        const auto loops = engine::SynthesizeLoops(engine::Audio::SampleRate);
        samples = 0;
        for (const auto& clip : loops) {
            samples += clip.samples.size();
        }
        benchmark::DoNotOptimize(loops.data());
    }
    state.counters["seconds_of_sound"] =
        static_cast<double>(samples) / static_cast<double>(engine::Audio::SampleRate);
}
BENCHMARK(BM_SynthesizeLoops)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
