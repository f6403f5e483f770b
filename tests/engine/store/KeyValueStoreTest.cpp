/*
 * Checks the key-value store against real files: that values and their kinds last across a reopen,
 * and what happens when the file is garbage, damaged, read-only or on a full disk. The usual
 * pattern is to write through one store, close it by leaving a scope or calling reset(), then open
 * the same path again and read back. A corrupt file is moved aside and replaced by a fresh one,
 * while a sound file that cannot be written stays put and the session goes on in memory. The
 * captured log counts as a result too, so some tests clear it between openings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "support/FullDisk.h"
#include "support/ReadOnlyFile.h"
#include "support/TempDir.h"
#include "tests/engine/store/StoreFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;

using store_test::KeyValueStoreTest;
using store_test::MovedAside;
using store_test::ReadFile;

TEST_F(KeyValueStoreTest, ValuesAndTheirKindsSurviveAReopen) {
    // The explicit length keeps the NUL: built from the literal alone, the string would be just
    // "a", and a store that cuts values at a NUL would go unnoticed.
    const std::string withNul("a\0b", 3);
    const std::string large(100000, 'x');
    {
        auto store = Open();
        // A store in memory would carry nothing over to the second Open(), so the test stops here
        // rather than fail on every value below.
        ASSERT_FALSE(store->InMemory());
        // The same digits go in as text and as an integer, so a store that converts between the
        // two kinds on reading is caught.
        store->SetString("text", "150");
        store->SetInt("number", 150);
        store->SetInt("min", std::numeric_limits<std::int64_t>::min());
        store->SetString("empty", "");
        store->SetString("nul", withNul);
        store->SetString("large", large);
        store->SetString("utf8", "Prüfung €");
        store->SetString("replaced", "old");
        store->SetString("replaced", "new");
        store->SetString("kind-change", "was text");
        store->SetInt("kind-change", 3);
    }
    auto store = Open();
    EXPECT_EQ(store->GetString("text"), "150");
    EXPECT_EQ(store->GetInt("text"), std::nullopt) << "text must not read back as an integer";
    EXPECT_EQ(store->GetInt("number"), 150);
    EXPECT_EQ(store->GetString("number"), std::nullopt) << "an integer must not read back as text";
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<std::int64_t>::min());
    // An empty value is not a missing one: it reads back as "", while a key that was never written
    // gives nullopt.
    EXPECT_EQ(store->GetString("empty"), "");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_EQ(store->GetString("large"), large);
    EXPECT_EQ(store->GetString("utf8"), "Prüfung €");
    EXPECT_EQ(store->GetString("replaced"), "new");
    EXPECT_EQ(store->GetInt("kind-change"), 3);
    EXPECT_EQ(store->GetString("kind-change"), std::nullopt);
    EXPECT_FALSE(store->HasKey("never written"));
    EXPECT_EQ(store->GetString("never written"), std::nullopt);
    EXPECT_TRUE(store->CheckIntegrity());
    EXPECT_FALSE(LoggedError());
}

TEST_F(KeyValueStoreTest, DeletesSurviveAReopen) {
    {
        auto store = Open();
        store->SetString("a", "1");
        store->SetInt("b", 2);
        store->SetString("c", "3");
        store->DeleteKey("a");
        // Deleting a key that does not exist must be quiet as well as harmless: the log is not
        // cleared in this test, so the last check covers this call.
        store->DeleteKey("not there");
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b"), 2);
        EXPECT_EQ(store->GetString("c"), "3");
        // The write that follows goes through the same connection, so the reopen shows both that
        // the old keys stay gone and that the store is still usable after being emptied.
        store->DeleteAll();
        store->SetString("after", "kept");
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetString("after"), "kept");
    EXPECT_FALSE(LoggedError());
}

// Keys are bound, never spliced into SQL: quotes, wildcards and statements are just characters.
TEST_F(KeyValueStoreTest, KeysAreStoredLiterally) {
    const std::vector<std::string> keys = {
        "'",
        "\"",
        "''",
        "a' OR '1'='1",
        "x'); DROP TABLE entries; --",
        "%",
        "_",
        "*",
        "?1",
        "\\",
        "",
        " ",
        "LevelKey",
        "levelkey",
        "Ключ",
        std::string("nul\0key", 7),
    };
    {
        auto store = Open();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The index in the value exposes keys that are folded together: if "LevelKey" (12) and
            // "levelkey" (13) shared an entry, key 12 would read back as "value 13".
            store->SetString(keys[i], "value " + std::to_string(i));
        }
    }
    auto store = Open();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store->GetString(keys[i]), "value " + std::to_string(i)) << "key #" << i;
    }
    // Wildcards match only themselves.
    store->DeleteKey("%");
    EXPECT_FALSE(store->HasKey("%"));
    EXPECT_TRUE(store->HasKey("_"));
    EXPECT_FALSE(store->HasKey("LEVELKEY")) << "keys are case-sensitive";
    EXPECT_FALSE(store->HasKey("nul")) << "a key is not cut at a NUL";
    EXPECT_TRUE(store->CheckIntegrity());
    EXPECT_FALSE(LoggedError());
}

TEST_F(KeyValueStoreTest, AFileThatIsNotADatabaseIsMovedAsideAndTheStoreStartsEmpty) {
    // The store has not been opened yet, so the "saves" folder does not exist, and an ofstream
    // does not create folders.
    fs::create_directories(file.parent_path());
    const std::string garbage = std::string(5000, '\x7f') + "not a database at all";
    // The stream is a temporary, closed at the end of the statement, so all the bytes are in the
    // file before the store opens it.
    std::ofstream(file, std::ios::binary) << garbage;

    auto store = Open();
    ASSERT_FALSE(store->InMemory()) << "a fresh file should replace the broken one";
    EXPECT_TRUE(LoggedError());
    EXPECT_TRUE(log.HasCaptured("moved it to"));
    EXPECT_FALSE(store->HasKey("anything"));

    const auto aside = MovedAside(file.parent_path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), garbage) << "the broken file is kept, untouched, for inspection";

    store->SetInt("LevelKey", 4);
    // The store is closed before the next Open(); assigning directly would open the second
    // connection while the first was still alive.
    store.reset();
    // Moving the file aside logged an error, which would otherwise make the last check fail.
    log.ClearCaptured();
    store = Open();
    EXPECT_EQ(store->GetInt("LevelKey"), 4);
    EXPECT_FALSE(LoggedError());
}

TEST_F(KeyValueStoreTest, ADamagedDatabaseIsMovedAside) {
    {
        auto store = Open();
        for (int i = 0; i < 400; ++i) {
            store->SetString("key " + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
        }
    }
    // Closing the last connection folds the WAL into the file; now scribble over its second page.
    const std::string intact = ReadFile(file);
    // Makes sure that bytes 4096 to 8191, overwritten below, lie inside the file with more data
    // after them. The 400 values of 200 bytes come to 80,000 bytes, so a short file would mean
    // that they had not reached it.
    ASSERT_GT(intact.size(), 3u * 4096u);
    {
        // Opening for input as well as output keeps the contents; output alone would truncate the
        // file.
        std::fstream damage(file, std::ios::binary | std::ios::in | std::ios::out);
        // The first 4096 bytes, with the SQLite header, stay intact, so the file still looks like
        // a database and the damage has to be found further in.
        damage.seekp(4096);
        damage << std::string(4096, '\xA5');
    }

    auto store = Open();
    EXPECT_FALSE(store->InMemory());
    EXPECT_TRUE(log.HasCaptured("moved it to"));
    EXPECT_FALSE(store->HasKey("key 1"));
    EXPECT_EQ(MovedAside(file.parent_path()).size(), 1u);
    store->SetString("fresh", "yes");
    EXPECT_EQ(store->GetString("fresh"), "yes");
    EXPECT_TRUE(store->CheckIntegrity());
}

// A header whose write version is above 2 makes SQLite open the file read-only, as a read-only file would.
TEST_F(KeyValueStoreTest, AFileItsHeaderMakesReadOnlyIsKeptWhenSoundAndMovedAsideWhenBroken) {
    // The temporary store closes at the end of the statement, so the header is patched with no
    // connection open.
    Open()->SetInt("LevelKey", 7);
    {
        std::fstream header(file, std::ios::binary | std::ios::in | std::ios::out);
        // Byte 18 of a SQLite header is the write version. The read version in byte 19 is left as
        // it was, so the contents can still be read.
        header.seekp(18);
        header.put('\x03');
    }
    {
        auto store = Open();
        EXPECT_TRUE(store->InMemory());
        EXPECT_EQ(store->UnwritableFile(), file);
        EXPECT_EQ(store->GetInt("LevelKey"), 7) << "a sound file is played on from a copy";
        store->SetInt("LevelKey", 8);
        EXPECT_EQ(store->GetInt("LevelKey"), 8)
            << "the copy takes writes though the file's header forbids them";
        EXPECT_TRUE(MovedAside(file.parent_path()).empty());
    }

    // The same header on a broken file (a fuzzer's find): it is corrupt, not merely unwritable, and a
    // copy of it would refuse every write.
    fs::copy_file(
        fs::path(LONGSHOT_TEST_DATA_DIR).parent_path() / "fuzz/FuzzStoreFile/read-only-header-and-broken",
        file, fs::copy_options::overwrite_existing);
    auto store = Open();
    // Unlike the sound file above, this one was replaced, so the store is back on disk and takes
    // writes there.
    EXPECT_FALSE(store->InMemory());
    EXPECT_FALSE(MovedAside(file.parent_path()).empty());
    store->SetInt("LevelKey", 2);
    EXPECT_EQ(store->GetInt("LevelKey"), 2);
    EXPECT_TRUE(store->CheckIntegrity());
}

TEST_F(KeyValueStoreTest, AFullDiskKeepsTheFileAndItsProgressIsUsedAgainOnceThereIsRoom) {
    Open()->SetInt("LevelKey", 7);
    const std::string before = ReadFile(file);
    {
        // Declared before the store and so destroyed after it: the store is still facing a full
        // disk when it closes.
        const testing_support::FullDisk full;
        auto store = Open();
        EXPECT_TRUE(store->InMemory());
        EXPECT_EQ(store->UnwritableFile(), file);
        EXPECT_TRUE(log.HasCaptured("cannot be written"));
        EXPECT_EQ(store->GetInt("LevelKey"), 7) << "the session plays on from the stored progress";
        store->SetInt("LevelKey", 8);
        EXPECT_EQ(store->GetInt("LevelKey"), 8);
    }
    EXPECT_TRUE(MovedAside(file.parent_path()).empty()) << "a full disk is not corruption";
    // Compared byte for byte, so neither the failed opening nor the session's writes may have
    // touched the file.
    EXPECT_EQ(ReadFile(file), before);

    log.ClearCaptured();
    auto store = Open();
    EXPECT_FALSE(store->InMemory());
    EXPECT_FALSE(LoggedError());
    // The 8 written in the earlier session lived on its copy, and that store closed before the
    // disk had room, so the file still says 7.
    EXPECT_EQ(store->GetInt("LevelKey"), 7);
    store->SetInt("LevelKey", 9);
    store.reset();
    EXPECT_EQ(Open()->GetInt("LevelKey"), 9);
}

TEST_F(KeyValueStoreTest, ADiskThatFillsDuringPlayKeepsTheSessionAndItIsWrittenBackOnceThereIsRoom) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser's file system has no file-size limit";
#endif
    auto store = Open();
    // With no interval to wait out, a write may try the file again at once, and the test needs no
    // sleeping.
    store->SetRetryInterval(std::chrono::seconds(0));
    store->SetInt("LevelKey", 7);
    store->SetString("GunData", "{}");
    {
        const testing_support::FullDisk full;
        store->SetInt("LevelKey", 8);
        EXPECT_TRUE(store->InMemory()) << "the write that found the disk full moved the store onto a copy";
        EXPECT_EQ(store->UnwritableFile(), file);
        EXPECT_TRUE(log.HasCaptured("cannot be written any more"));
        EXPECT_EQ(store->GetInt("LevelKey"), 8);
        EXPECT_EQ(store->GetString("GunData"), "{}") << "the copy holds what the file held";
        store->DeleteKey("GunData");
        store->SetInt("GamesCount", 2);
        EXPECT_TRUE(store->InMemory()) << "tried again, the file still cannot be written";
    }
    // There is room again, but the first store has had no write since, so its session is still on
    // the copy. The second connection closes at the end of the statement, before the write back.
    EXPECT_EQ(Open()->GetInt("LevelKey"), 7) << "the file kept its sound progress meanwhile";

    // This write finds the file writable and takes the whole session with it: the 8, the deletion
    // of GunData and the new count, not just its own key.
    store->SetInt("GamesCount", 3);
    EXPECT_FALSE(store->InMemory());
    EXPECT_EQ(store->Path(), file);
    EXPECT_TRUE(store->UnwritableFile().empty());
    EXPECT_TRUE(log.HasCaptured("can be written again"));
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("LevelKey"), 8) << "the session's progress made on the copy is in the file";
    EXPECT_EQ(reopened->GetInt("GamesCount"), 3);
    EXPECT_FALSE(reopened->HasKey("GunData")) << "a delete on the copy is written back too";
    EXPECT_TRUE(reopened->CheckIntegrity());
    EXPECT_TRUE(MovedAside(file.parent_path()).empty());
}

// The store opened while the file could not be written plays on from a copy, and a write after the retry
// interval, once the file can be written, puts the whole session back into it.
class UnwritableAtTheStartTest : public KeyValueStoreTest {
protected:
    // Expects LevelKey to be stored as 7 and the fault to be in force already. Fault needs only a
    // Release() that ends it, which lets a full disk and a read-only file share these steps.
    template <class Fault>
    void ExpectTheSessionWrittenBackOnceTheFaultIsGone(Fault& fault) {
        auto store = Open();
        ASSERT_TRUE(store->InMemory());
        ASSERT_EQ(store->UnwritableFile(), file);
        EXPECT_EQ(store->GetInt("LevelKey"), 7);
        store->SetRetryInterval(std::chrono::seconds(0));
        store->SetInt("LevelKey", 8);
        EXPECT_TRUE(store->InMemory());
        // Taken while the fault holds, to show later that a write made after its release, but
        // within the retry interval, leaves the file alone.
        const std::string kept = ReadFile(file);

        fault.Release();
        store->SetRetryInterval(std::chrono::hours(1));
        store->SetInt("LevelKey", 9);
        EXPECT_TRUE(store->InMemory()) << "no new attempt before the retry interval has passed";
        EXPECT_EQ(ReadFile(file), kept);

        // Writing a different key shows that the 9 held back on the copy is carried over along
        // with it.
        store->SetRetryInterval(std::chrono::seconds(0));
        store->SetInt("WalletKey", 40);
        EXPECT_FALSE(store->InMemory());
        store.reset();
        auto reopened = Open();
        EXPECT_FALSE(reopened->InMemory());
        EXPECT_EQ(reopened->GetInt("LevelKey"), 9);
        EXPECT_EQ(reopened->GetInt("WalletKey"), 40);
        EXPECT_TRUE(MovedAside(file.parent_path()).empty());
    }
};

TEST_F(UnwritableAtTheStartTest, AFullDisk) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser's file system has no file-size limit";
#endif
    Open()->SetInt("LevelKey", 7);
    // Gives FullDisk the Release() the shared steps call. std::in_place constructs the fault at
    // once, where a plain {} would leave the optional empty. It comes after the 7 is stored, since
    // that write needs room.
    struct ScopedFullDisk {
        std::optional<testing_support::FullDisk> full{std::in_place};
        void Release() { full.reset(); }
    } fault;
    ExpectTheSessionWrittenBackOnceTheFaultIsGone(fault);
}

TEST_F(UnwritableAtTheStartTest, AReadOnlyFile) {
    Open()->SetInt("LevelKey", 7);
    testing_support::ReadOnlyFile fault(file);
    // If the process can write the file regardless of its mode, the store would open normally and
    // the shared steps would fail at their first assertion, so the test is skipped.
    if (!fault.Held()) {
        GTEST_SKIP() << "this process can write " << file
                     << " whatever its mode (root without the immutable flag)";
    }
    ExpectTheSessionWrittenBackOnceTheFaultIsGone(fault);
}

TEST_F(KeyValueStoreTest, AnUnusableLocationFallsBackToMemory) {
    // A plain file where the folder should be: the folder can never be made.
    const fs::path blocker = dir.Write("blocker", "x");
    auto store = KeyValueStore::Open(blocker / "longshot" / engine::StoreFileName, log);
    EXPECT_TRUE(store->InMemory());
    EXPECT_TRUE(LoggedError());
    EXPECT_TRUE(log.HasCaptured("will not be kept"));
    store->SetInt("LevelKey", 2);
    store->SetString("GunData", "{}");
    EXPECT_EQ(store->GetInt("LevelKey"), 2);
    EXPECT_EQ(store->GetString("GunData"), "{}");
    EXPECT_EQ(ReadFile(blocker), "x");
}

TEST_F(KeyValueStoreTest, AFolderInThePlaceOfTheFileIsLeftAlone) {
    // The folder has something in it, so the later check also notices if the store emptied or
    // recreated it.
    fs::create_directories(file / "inside");
    auto store = Open();
    EXPECT_TRUE(store->InMemory());
    EXPECT_TRUE(LoggedError());
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    EXPECT_TRUE(MovedAside(file.parent_path()).empty());
}

TEST_F(KeyValueStoreTest, TwoConnectionsSeeEachWriteAtOnce) {
    // Both connections are open before the first write, so a reader that loaded its values once on
    // opening would miss all three changes.
    auto writer = Open();
    auto reader = Open();
    writer->SetString("k", "1");
    EXPECT_EQ(reader->GetString("k"), "1");
    writer->SetInt("k", 2);
    EXPECT_EQ(reader->GetInt("k"), 2);
    writer->DeleteKey("k");
    EXPECT_FALSE(reader->HasKey("k"));
    EXPECT_FALSE(LoggedError());
}

}  // namespace
