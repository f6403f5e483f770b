// One content file of any kind, loaded and checked with every engine and game type registered.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzScratch.h"
#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/GameTypes.h"

// Writes the input as the only file it puts in a scratch content folder, then loads and checks
// that folder in a new world; no result is examined, so a run fails only by crashing or by an
// exception that escapes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::TypeRegistry* types = [] {
        auto* registry = new engine::TypeRegistry();
        engine::RegisterEngineTypes(*registry);
        game::RegisterGameTypes(*registry);
        return registry;
    }();
    // Folder and type registry are made once per process and reused, while the file is overwritten
    // on each run.
    static const std::filesystem::path folder = fuzz::ScratchFolder("content");
    std::filesystem::create_directories(folder / "fuzz");
    std::ofstream(folder / "fuzz" / "Input.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::World world(engine::WorldOptions{1, "fuzz"});
    world.GetLog().SetConsole(false);
    engine::ContentDatabase content(world, *types);
    content.Load(folder);
    content.CheckAll();
    return 0;
}
