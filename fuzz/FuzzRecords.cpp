// A stored value as the store could hold it, read back as each kind of record and number the game keeps.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/common/DataSaver.h"
#include "game/common/GunData.h"
#include "game/levels/IndicesList.h"
#include "game/levels/RandomSetsData.h"
#include "game/levels/UnlockItemProgressionData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Log* log = [] {
        auto* made = new engine::Log("fuzz");
        made->SetConsole(false);
        return made;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto store = engine::KeyValueStore::OpenInMemory(log);
    game::DataSaver saver(*store, *log);
    store->SetString("value", text);
    store->SetString(game::GunData::TypeName, text);
    store->SetString(game::UnlockItemProgressionData::TypeName, text);

    (void)saver.Get<game::IndicesList>("value");
    (void)saver.Get<game::RandomSetsData>("value");
    (void)saver.Get(game::GunData{});
    (void)saver.GetEncrypted(game::UnlockItemProgressionData{});
    (void)saver.GetIntProperty("value", 1);
    (void)saver.GetIntPropertyEncrypted("value", 1);
    if (const auto decoded = game::DataSaver::Decrypt(text)) {
        // What decodes must encode back to the same letters, whatever their case.
        if (game::DataSaver::Decrypt(game::DataSaver::Encrypt(*decoded)) != decoded) {
            __builtin_trap();
        }
    }
    return 0;
}
