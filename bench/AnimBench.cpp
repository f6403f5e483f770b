// Animator cost: 50 characters of 11 bones, each playing a looping walk with an idle cross-fade now and then.
// `allocs` is heap allocations per iteration (one animator update of every character).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "AllocationCounter.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

namespace fs = std::filesystem;

// Parents stand before their children, because the benchmark builds the skeleton in this order and
// looks each parent up among the objects already created. The same paths name the curves in the
// clips, so both sides stay in step.
const char* const Bones[] = {"Hips",
                             "Hips/Spine",
                             "Hips/Spine/Chest",
                             "Hips/Spine/Chest/Head",
                             "Hips/Spine/Chest/ArmL",
                             "Hips/Spine/Chest/ArmL/HandL",
                             "Hips/Spine/Chest/ArmR",
                             "Hips/Spine/Chest/ArmR/HandR",
                             "Hips/LegL",
                             "Hips/LegL/FootL",
                             "Hips/LegR"};

// A clip moving and turning every bone through five keys.
std::string Clip(float length, float swing) {
    std::string curves;
    for (const char* bone : Bones) {
        std::string position;
        std::string rotation;
        for (int k = 0; k <= 4; ++k) {
            // Five evenly spaced keys from 0 to the full length: a length of 2 gives 0, 0.5, 1,
            // 1.5 and 2.
            const float t = length * static_cast<float>(k) / 4.0f;
            // Even keys swing one way and odd keys the other. The first and last keys (0 and 4)
            // are both even, so their values match and the loop closes without a jump. With swing
            // 0.3 the height alternates between 0.03 and -0.03.
            const float wave = (k % 2 == 0 ? 1.0f : -1.0f) * swing;
            position += std::string(k ? ", " : "") + "{\"time\": " + std::to_string(t) + ", \"value\": [0, " +
                        std::to_string(0.1f * wave) + ", 0.2]}";
            rotation += std::string(k ? ", " : "") + "{\"time\": " + std::to_string(t) + ", \"value\": [" +
                        std::to_string(20.0f * wave) + ", 0, 0]}";
        }
        curves += std::string(curves.empty() ? "" : ", ") + "{\"path\": \"" + bone + "\", \"position\": [" +
                  position + "], \"rotation\": [" + rotation + "]}";
    }
    return R"({"asset": "AnimationClip", "loop": true, "length": )" + std::to_string(length) +
           R"(, "curves": [)" + curves + R"(], "events": [{"time": 0.1, "function": "Step"}]})";
}

// Owns a temporary content folder with two clips and a controller: the files are written on
// construction and removed on destruction.
class Content {
public:
    // The process id in the name keeps runs at the same time out of each other's folder.
    Content() : root_(fs::temp_directory_path() / ("longshot-animbench-" + std::to_string(::getpid()))) {
        fs::create_directories(root_ / "anim");
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before anything loads it.
        std::ofstream(root_ / "anim/Walk.json") << Clip(1.0f, 1.0f);
        std::ofstream(root_ / "anim/Idle.json") << Clip(2.0f, 0.3f);
        // Two states that lead to each other on the one Bool: Walk leaves when Moving is false,
        // Idle when it is true, so flipping that parameter is all it takes to start a cross-fade.
        std::ofstream(root_ / "anim/Hero.json") << R"({"asset": "AnimatorController",
            "parameters": [{"name": "Moving", "type": "Bool", "default": true}, {"name": "Pace", "type": "Float", "default": 1}],
            "layers": [{"states": [
                {"name": "Walk", "clip": "anim/Walk", "speedParameter": "Pace",
                 "transitions": [{"to": "Idle", "conditions": [{"parameter": "Moving", "mode": "IfNot"}], "duration": 0.25}]},
                {"name": "Idle", "clip": "anim/Idle",
                 "transitions": [{"to": "Walk", "conditions": [{"parameter": "Moving", "mode": "If"}], "duration": 0.25}]}]}]})";
    }
    ~Content() {
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing out of the
        // destructor.
        fs::remove_all(root_, ignored);
    }
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

// Builds the characters, warms them up, then times one Advance of all 50 per iteration. Loading
// and setup stay outside both the timing and the allocation count.
void BM_Animate50Characters(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the world and content made from its
    // files.
    Content files;
    engine::World world;
    world.GetLog().SetConsole(false);
    world.Emplace<engine::AnimationSystem>(world);
    engine::TypeRegistry types;
    engine::RegisterAnimTypes(types);
    engine::ContentDatabase content(world, types);
    if (!content.Load(files.Root())) {
        state.SkipWithError("the benchmark's content did not load");
        return;
    }
    auto* controller = content.Get<engine::AnimatorController>("anim/Hero");
    std::vector<engine::Animator*> animators;
    for (int c = 0; c < 50; ++c) {
        engine::SceneObject& root = world.ActiveScene().CreateObject("Character");
        for (const char* path : Bones) {
            const std::string text(path);
            // Splits a path at its last slash: "Hips/Spine/Chest" gives the parent "Hips/Spine"
            // and the name "Chest". "Hips" has no slash, so it hangs directly under the
            // character's root.
            const auto slash = text.rfind('/');
            engine::Transform* parent = slash == std::string::npos
                                            ? &root.GetTransform()
                                            : root.GetTransform().Find(text.substr(0, slash));
            world.ActiveScene().CreateObject(text.substr(slash == std::string::npos ? 0 : slash + 1), parent);
        }
        auto* animator = root.AddComponent<engine::Animator>();
        animator->SetController(controller);
        // Start offsets run from 0 to 0.98 in steps of 0.02, so the characters are not all at the
        // same point of the walk.
        animator->Play("Walk", 0, static_cast<float>(c) / 50.0f);
        animators.push_back(animator);
    }
    // Hashed once here, so the measured loop does no string hashing.
    const int moving = engine::StringToHash("Moving");
    // Warm up: every character has blended both ways once.
    for (int frame = 0; frame < 120; ++frame) {
        for (engine::Animator* animator : animators) {
            // Over 120 frames the flag goes on, off, on, off, 30 frames each. It ends off, so the
            // first measured frame, which sets it on, begins with a change.
            animator->SetBool(moving, (frame / 30) % 2 == 0);
            animator->Advance(1.0f / 60.0f);
        }
    }
    std::int64_t frame = 0;
    // Read after the warm-up, so the difference taken later holds only what the measured loop
    // allocated.
    const std::uint64_t before = longshot_bench::AllocationCount();
    for (auto _ : state) {
        // Every character switches between walking and idling every half second, so blends are always
        // running.
        const bool walk = (frame++ / 30) % 2 == 0;
        for (engine::Animator* animator : animators) {
            animator->SetBool(moving, walk);
            animator->Advance(1.0f / 60.0f);
        }
        // Uses a resulting pose so that the compiler cannot discard the work as unused.
        benchmark::DoNotOptimize(animators.front()->GetTransform().Find("Hips")->LocalPosition());
    }
    const std::uint64_t allocations = longshot_bench::AllocationCount() - before;
    // Averaged over iterations, not characters: one allocation per character per update would show
    // as 50.
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Animate50Characters)->Unit(benchmark::kMicrosecond);

}  // namespace
