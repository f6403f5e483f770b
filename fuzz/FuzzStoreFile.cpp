// Any bytes where the progress file should be: the store opens (moving a broken file aside), reads and
// writes without crashing.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "FuzzScratch.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the log is made on the first input and reused for all later ones.
    static engine::Log* log = [] {
        auto* made = new engine::Log("fuzz");
        made->SetConsole(false);
        return made;
    }();
    static const std::filesystem::path folder = fuzz::ScratchFolder("store");
    // Emptied before each input, so nothing an earlier input left, such as a broken file moved
    // aside, can affect this one.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
    const std::filesystem::path file = folder / engine::StoreFileName;
    // The unnamed stream is closed at the end of this statement, so the bytes have left its buffer
    // before Open reads the file.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    auto store = engine::KeyValueStore::Open(file, *log);
    (void)store->GetInt("LevelKey");
    (void)store->GetString("GunData");
    // Whatever the file held, the opened store must take a write and give it back.
    store->SetInt("LevelKey", 2);
    if (store->GetInt("LevelKey") != 2) {
        __builtin_trap();
    }
    return 0;
}
