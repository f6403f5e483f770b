/*
 * Gives store tests a path in a temporary folder, a quiet log that records what the store reports,
 * and helpers to inspect the files left behind. Repeated calls to Open() use the same path and
 * log, so a test can close a store and look at what persisted.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "support/TempDir.h"

namespace store_test {

namespace fs = std::filesystem;
using engine::KeyValueStore;

inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The files the store moved aside in `dir`.
inline std::vector<fs::path> MovedAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // Matches the store's file name followed by ".corrupt-", so the live file itself is not
        // counted.
        if (entry.path().filename().string().starts_with(std::string(engine::StoreFileName) + ".corrupt-")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// A store's file in a fresh folder, and what the store logs.
class KeyValueStoreTest : public ::testing::Test {
protected:
    KeyValueStoreTest() {
        log.SetCapture(true);
        log.SetConsole(false);
    }

    std::unique_ptr<KeyValueStore> Open() { return KeyValueStore::Open(file, log); }
    bool LoggedError() const {
        for (const auto& record : log.Captured()) {
            if (record.level == engine::LogLevel::Error) {
                return true;
            }
        }
        return false;
    }

    engine::Log log{"store-test"};
    testing_support::TempDir dir{"store-test"};
    // Must stay below dir, whose path it uses while being initialised. The "saves" folder is not
    // created here.
    fs::path file = dir.Path() / "saves" / engine::StoreFileName;
};

}  // namespace store_test
