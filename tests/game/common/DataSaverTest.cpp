/*
 * Saves records and single values through DataSaver, then checks both the raw text in the
 * key-value store and what reads back. A record goes from its Reflect fields to compact JSON and,
 * in the encrypted form, on to hex text; reading runs the same steps backwards. Most tests share
 * an in-memory store and a capturing log, so they can plant damaged text under a key and see
 * whether an error was logged. The coding tests call Encrypt and Decrypt alone, and the last test
 * uses a real file to see that writes outlive the connection.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldMacro.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/common/DataSaver.h"
#include "game/levels/IndicesList.h"
#include "game/levels/RandomSetsData.h"
#include "support/TempDir.h"

namespace {

using game::DataSaver;
using game::IndicesList;
using game::RandomSetsData;

// The stored shapes of two records that other parts of the game own.
struct GunData {
    // The key used when Save, Get or Clear is called without one, so changing this text would
    // orphan records already stored.
    static constexpr const char* TypeName = "GunData";
    int GunId = 0;
    int AimId = 0;
    int PowerId = 0;
    template <class Fields>
    void Reflect(Fields& fields) {
        // The order of these lines is the order of the fields in the stored JSON.
        LONGSHOT_FIELD(fields, GunId);
        LONGSHOT_FIELD(fields, AimId);
        LONGSHOT_FIELD(fields, PowerId);
    }
    // Lets the tests compare whole records with EXPECT_EQ.
    bool operator==(const GunData&) const = default;
};

struct UnlockItemProgressionData {
    static constexpr const char* TypeName = "UnlockItemProgressionData";
    int ItemsUnlocked = 0;
    int Step = 0;
    template <class Fields>
    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, ItemsUnlocked);
        LONGSHOT_FIELD(fields, Step);
    }
    bool operator==(const UnlockItemProgressionData&) const = default;
};

RandomSetsData MakeRandomSetsData(int set, int level, std::vector<int> available) {
    RandomSetsData data;
    data.CurrentSetIndex = set;
    data.CurrentLevelIndex = level;
    data.AvailableSets = IndicesList(std::move(available));
    return data;
}

// Gives each test a new empty store, a saver on top of it and a log whose records can be
// inspected.
class DataSaverTest : public ::testing::Test {
protected:
    DataSaverTest() {
        // Without capture LoggedError would have nothing to look through.
        log.SetCapture(true);
        log.SetConsole(false);
    }
    // Reads the raw text past the saver, so a test sees the stored form and not the decoded one.
    // An absent key gives nullopt.
    std::optional<std::string> Stored(const std::string& key) const { return store->GetString(key); }
    // Looks at everything captured since the last ClearCaptured, so loops that expect an error
    // clear the log on each round.
    bool LoggedError() const {
        for (const auto& record : log.Captured()) {
            if (record.level == engine::LogLevel::Error) {
                return true;
            }
        }
        return false;
    }

    // The order of these three fields matters: the store is opened with the log's address, and the
    // saver is built from both. Fields are initialised from top to bottom and destroyed in
    // reverse.
    engine::Log log{"saver-test"};
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory(&log);
    DataSaver saver{*store, log};
};

TEST_F(DataSaverTest, RecordsAreStoredAsCompactJsonInFieldOrder) {
    saver.Save(GunData{0, 1, 0});
    saver.Save(UnlockItemProgressionData{1, 2});
    // With an explicit key the type name plays no part, so one type can be stored under several
    // keys, as IndicesList is below.
    saver.Save("RandomSetDataKey", MakeRandomSetsData(3, 0, {2, 4}));
    saver.Save("LevelsLoopKey", IndicesList({0, 2}));
    saver.Save("empty list", IndicesList());

    // GunId comes before AimId: the order is that of Reflect, not alphabetical.
    EXPECT_EQ(Stored("GunData"), R"({"GunId":0,"AimId":1,"PowerId":0})");
    EXPECT_EQ(Stored("UnlockItemProgressionData"), R"({"ItemsUnlocked":1,"Step":2})");
    EXPECT_EQ(Stored("RandomSetDataKey"),
              R"({"CurrentSetIndex":3,"CurrentLevelIndex":0,"AvailableSets":{"_indices":[2,4]}})");
    EXPECT_EQ(Stored("LevelsLoopKey"), R"({"_indices":[0,2]})");
    // An empty list is still a record with text of its own, unlike a cleared one, which is stored
    // as "".
    EXPECT_EQ(Stored("empty list"), R"({"_indices":[]})");
}

TEST_F(DataSaverTest, SavedRecordsReadBackFieldByField) {
    const RandomSetsData data = MakeRandomSetsData(3, 5, {2, 4, 9});
    saver.Save("RandomSetDataKey", data);
    const auto read = saver.Get<RandomSetsData>("RandomSetDataKey");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->CurrentSetIndex, 3);
    EXPECT_EQ(read->CurrentLevelIndex, 5);
    EXPECT_EQ(read->AvailableSets._indices, (std::vector<int>{2, 4, 9}));

    saver.Save(GunData{2, 1, 3});
    // The argument has two roles: its type gives the key, and its value is the result if nothing
    // usable is stored.
    EXPECT_EQ(saver.Get(GunData{}), (GunData{2, 1, 3}));
    // The form with a key has no default to fall back on, so it returns an optional.
    EXPECT_EQ(saver.Get<GunData>("GunData"), (GunData{2, 1, 3}));
    EXPECT_FALSE(LoggedError());
}

TEST_F(DataSaverTest, AbsentOrEmptyRecordsGiveTheDefaultOrNothing) {
    EXPECT_EQ(saver.Get(GunData{4, 5, 6}), (GunData{4, 5, 6}));
    EXPECT_EQ(saver.Get<IndicesList>("LevelsLoopKey"), std::nullopt);
    EXPECT_EQ(saver.GetEncrypted(UnlockItemProgressionData{3, 0}), (UnlockItemProgressionData{3, 0}));

    // Empty text under an existing key has to read like a missing key, because that is what Clear
    // leaves behind.
    store->SetString("LevelsLoopKey", "");
    EXPECT_EQ(saver.Get<IndicesList>("LevelsLoopKey"), std::nullopt);
    EXPECT_FALSE(LoggedError()) << "absent and empty are normal, not errors";
}

TEST_F(DataSaverTest, ClearMakesTheRecordReadAsAbsent) {
    saver.Save(GunData{1, 1, 1});
    saver.Clear<GunData>();
    // The key stays in the store; only its text goes.
    EXPECT_EQ(Stored("GunData"), "") << "Clear stores the empty text";
    EXPECT_EQ(saver.Get(GunData{7, 8, 9}), (GunData{7, 8, 9}));
    EXPECT_EQ(saver.Get<GunData>("GunData"), std::nullopt);

    saver.SaveEncrypted(UnlockItemProgressionData{2, 1});
    // Clear has no separate encrypted form: both forms share the key, and GetEncrypted also takes
    // empty text as absent.
    saver.Clear<UnlockItemProgressionData>();
    EXPECT_EQ(saver.GetEncrypted(UnlockItemProgressionData{5, 0}), (UnlockItemProgressionData{5, 0}));
    EXPECT_FALSE(LoggedError());
}

TEST_F(DataSaverTest, EncryptedRecordsAreHexOfTheirJson) {
    saver.SaveEncrypted(UnlockItemProgressionData{1, 2});
    EXPECT_EQ(Stored("UnlockItemProgressionData"),
              "7B224974656D73556E6C6F636B6564223A312C2253746570223A327D");
    EXPECT_EQ(saver.GetEncrypted(UnlockItemProgressionData{}), (UnlockItemProgressionData{1, 2}));
}

TEST_F(DataSaverTest, IntProperties) {
    EXPECT_EQ(saver.GetIntProperty("LevelKey", 1), 1);
    saver.SaveProperty("LevelKey", 7);
    // Stored as decimal text, not as the store's own integer type; SetNativeInt is the call for
    // that.
    EXPECT_EQ(Stored("LevelKey"), "7");
    EXPECT_EQ(saver.GetIntProperty("LevelKey", 1), 7);

    saver.SaveProperty("TotalGamesCountKey", -42);
    EXPECT_EQ(saver.GetIntProperty("TotalGamesCountKey", 0), -42);

    saver.SavePropertyEncrypted("coins", 150);
    // The digits are encoded as characters, not the number: '1', '5', '0' are the bytes 31, 35,
    // 30.
    EXPECT_EQ(Stored("coins"), "313530");
    EXPECT_EQ(saver.GetIntPropertyEncrypted("coins", 0), 150);
    EXPECT_EQ(saver.GetIntPropertyEncrypted("no coins yet", 25), 25);

    saver.SaveProperty("name", std::string("Prüfung"));
    EXPECT_EQ(Stored("name"), "Prüfung");
    saver.SavePropertyEncrypted("secret", "€");
    // One character but three UTF-8 bytes, hence six hex digits.
    EXPECT_EQ(Stored("secret"), "E282AC");
    EXPECT_FALSE(LoggedError());
}

// The whole text must be a decimal int: a minus sign and leading zeros are accepted, while spaces,
// a plus sign, trailing characters and values outside INT_MIN to INT_MAX give the default. The
// default is 9, which no accepted case equals, so a fallback can't be mistaken for a parsed value.
TEST_F(DataSaverTest, IntPropertyTextThatDoesNotParseGivesTheDefault) {
    struct Case {
        const char* stored;
        int expected;
    };
    const Case cases[] = {
        {"", 9},
        {"0", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", 9},
        {"-2147483649", 9},
        {"99999999999999999999", 9},
        {"abc", 9},
        {"7a", 9},
        {" 7", 9},
        {"7 ", 9},
        {"+7", 9},
        {"1.5", 9},
        {"0x10", 9},
        {"-", 9},
        {R"({"_indices":[0]})", 9},
    };
    for (const Case& c : cases) {
        store->SetString("LevelKey", c.stored);
        EXPECT_EQ(saver.GetIntProperty("LevelKey", 9), c.expected) << "stored \"" << c.stored << '"';
        // The same table runs through the encrypted path, so both readers must agree on what
        // counts as an integer.
        store->SetString("LevelKey", DataSaver::Encrypt(c.stored));
        EXPECT_EQ(saver.GetIntPropertyEncrypted("LevelKey", 9), c.expected)
            << "encrypted \"" << c.stored << '"';
    }
    // A native integer is not decimal text.
    store->SetInt("LevelKey", 5);
    EXPECT_EQ(saver.GetIntProperty("LevelKey", 9), 9);
}

TEST_F(DataSaverTest, EncryptedIntThatDoesNotDecodeGivesTheDefault) {
    // These fail at different steps: "31353" has an odd length, "3G3530" has a digit that isn't
    // hex, and "FF" isn't UTF-8. "C0B1" is an overlong form of '1', so a lax decoder would read it
    // as 1 instead of giving 11.
    for (const char* stored : {"31353", "3G3530", "zz", "-1", "31 35", "FF", "C0B1"}) {
        store->SetString("coins", stored);
        EXPECT_EQ(saver.GetIntPropertyEncrypted("coins", 11), 11) << "stored \"" << stored << '"';
    }
    // The bytes 2d, 34, 32 are the characters of "-42".
    store->SetString("coins", "2d3432");
    EXPECT_EQ(saver.GetIntPropertyEncrypted("coins", 11), -42) << "lower-case hex is accepted";
}

// Native entries are typed: the integer can't be read as text, and text can't be read as the
// integer, even when it is "1".
TEST_F(DataSaverTest, NativeIntegerEntry) {
    EXPECT_EQ(saver.GetNativeInt("CompleteShopPurchaseTutorial", 0), 0);
    saver.SetNativeInt("CompleteShopPurchaseTutorial", 1);
    EXPECT_EQ(saver.GetNativeInt("CompleteShopPurchaseTutorial", 0), 1);
    EXPECT_EQ(store->GetInt("CompleteShopPurchaseTutorial"), 1);
    EXPECT_EQ(store->GetString("CompleteShopPurchaseTutorial"), std::nullopt)
        << "stored as an integer, not text";

    store->SetString("CompleteShopPurchaseTutorial", "1");
    EXPECT_EQ(saver.GetNativeInt("CompleteShopPurchaseTutorial", 0), 0) << "text is not the native entry";
    // 2^40 doesn't fit in an int, and the read gives 0.
    store->SetInt("CompleteShopPurchaseTutorial", 1LL << 40);
    EXPECT_EQ(saver.GetNativeInt("CompleteShopPurchaseTutorial", 0), 0);
}

// A damaged entry must not stop the game: it reads as the default and the log names the key.
TEST_F(DataSaverTest, UnreadableRecordsGiveTheDefaultAndAnError) {
    // Broken JSON comes first, then valid JSON that isn't an object, then objects whose GunId is
    // text, a fraction, too big for an int, null or a boolean.
    const char* texts[] = {
        "{not json",
        R"({"GunId":1)",
        "[1,2]",
        "150",
        "null",
        R"("GunData")",
        R"({"GunId":"one"})",
        R"({"GunId":1.5})",
        R"({"GunId":99999999999})",
        R"({"GunId":null})",
        R"({"GunId":true})",
    };
    for (const char* text : texts) {
        // Cleared on each round, so that an error left by the previous text can't satisfy the
        // check below.
        log.ClearCaptured();
        store->SetString("GunData", text);
        EXPECT_EQ(saver.Get(GunData{7, 7, 7}), (GunData{7, 7, 7})) << text;
        EXPECT_EQ(saver.Get<GunData>("GunData"), std::nullopt) << text;
        EXPECT_TRUE(LoggedError() && log.HasCaptured("'GunData'")) << "no error naming the key for " << text;
    }

    log.ClearCaptured();
    // One bad element rejects the whole list; the valid 0 before it isn't returned.
    store->SetString("LevelsLoopKey", R"({"_indices":[0,"two"]})");
    EXPECT_EQ(saver.Get<IndicesList>("LevelsLoopKey"), std::nullopt);
    EXPECT_TRUE(log.HasCaptured("'LevelsLoopKey'"));

    // One failure for each step of the encrypted read: not hex, an odd number of digits, and good
    // hex that holds broken JSON.
    for (const std::string& stored : {std::string("zz"), std::string("7B2"), DataSaver::Encrypt("{broken")}) {
        log.ClearCaptured();
        store->SetString("UnlockItemProgressionData", stored);
        EXPECT_EQ(saver.GetEncrypted(UnlockItemProgressionData{3, 0}), (UnlockItemProgressionData{3, 0}))
            << stored;
        EXPECT_TRUE(log.HasCaptured("'UnlockItemProgressionData'")) << stored;
    }
}

TEST_F(DataSaverTest, MissingFieldsKeepTheRecordsOwnDefaultsAndUnknownOnesAreIgnored) {
    store->SetString("GunData", R"({"AimId":2})");
    // The argument {7, 7, 7} counts only when no record can be read. Here one exists, so GunId and
    // PowerId take the 0 from GunData's own initialisers and not the 7.
    EXPECT_EQ(saver.Get(GunData{7, 7, 7}), (GunData{0, 2, 0}));
    // Fields are matched by name, so their order in the text doesn't matter when reading.
    store->SetString("GunData", R"({"PowerId":3,"Extra":[1],"GunId":1,"AimId":2})");
    EXPECT_EQ(saver.Get(GunData{}), (GunData{1, 2, 3}));
    store->SetString("RandomSetDataKey", "{}");
    const auto data = saver.Get<RandomSetsData>("RandomSetDataKey");
    ASSERT_TRUE(data.has_value());
    // -1 is the initial value in RandomSetsData itself, which an empty object leaves untouched.
    EXPECT_EQ(data->CurrentSetIndex, -1);
    EXPECT_FALSE(LoggedError());
}

TEST(DataSaverCodingTest, Encrypt) {
    EXPECT_EQ(DataSaver::Encrypt(""), "");
    EXPECT_EQ(DataSaver::Encrypt("150"), "313530");
    EXPECT_EQ(DataSaver::Encrypt(R"({"a":1})"), "7B2261223A317D");
    EXPECT_EQ(DataSaver::Encrypt("€"), "E282AC");
    // The length is passed because the text holds a zero byte, which would otherwise end it.
    // Encrypt takes any bytes, even FF, which Decrypt refuses.
    EXPECT_EQ(DataSaver::Encrypt(std::string("\0\xff", 2)), "00FF");
}

// Decrypt returns text only for a non-empty, even number of hex digits whose bytes are valid
// UTF-8. Everything else gives nullopt, never a partial result: "41E2" is refused although its
// first byte is a plain 'A'.
TEST(DataSaverCodingTest, Decrypt) {
    struct Case {
        const char* hex;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"313530", "150"},
        {"31353", std::nullopt},  // odd length
        {"3", std::nullopt},
        {"3G", std::nullopt},  // not hex
        {"zz", std::nullopt},
        {"-1", std::nullopt},  // a sign is not a digit
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"0x31", std::nullopt},
        {"7b7D", "{}"},  // either case
        {"e282ac", "€"},
        {"E282AC", "€"},
        {"F09F9880", "\U0001F600"},  // four-byte character
        {"00", std::string(1, '\0')},
        {"FF", std::nullopt},        // not UTF-8
        {"80", std::nullopt},        // lone continuation byte
        {"C0AF", std::nullopt},      // overlong
        {"E282", std::nullopt},      // cut short
        {"EDA080", std::nullopt},    // surrogate
        {"F4908080", std::nullopt},  // beyond U+10FFFF
        {"41E2", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataSaver::Decrypt(c.hex), c.text) << '"' << c.hex << '"';
    }
}

TEST(DataSaverCodingTest, DecryptReversesEncrypt) {
    // Empty text is not in this list because it doesn't survive the trip: Encrypt gives "" and
    // Decrypt answers that with nullopt.
    for (const std::string& text : {std::string("150"), std::string(R"({"ItemsUnlocked":1,"Step":2})"),
                                    std::string("Prüfung € \U0001F600"), std::string("a\0b", 3)}) {
        EXPECT_EQ(DataSaver::Decrypt(DataSaver::Encrypt(text)), text);
    }
}

// What DataSaver writes is on disk when the call returns: another connection sees it, and so does the
// next run.
TEST(DataSaverFileTest, WritesAreDurableAtOnce) {
    testing_support::TempDir dir("saver-test");
    engine::Log log("saver-test");
    log.SetConsole(false);
    const auto file = dir.Path() / engine::StoreFileName;
    {
        auto store = engine::KeyValueStore::Open(file, log);
        // A second connection to the same file, open at the same time, so the read below can't be
        // served from the first one's memory.
        auto other = engine::KeyValueStore::Open(file, log);
        DataSaver saver(*store, log);
        DataSaver observer(*other, log);
        saver.SaveProperty("LevelKey", 12);
        EXPECT_EQ(observer.GetIntProperty("LevelKey", 1), 12);
        saver.Save("LevelsLoopKey", IndicesList({3, 1}));
        saver.SaveEncrypted(UnlockItemProgressionData{2, 3});
        saver.SavePropertyEncrypted("coins", 990);
        saver.SetNativeInt("CompleteShopPurchaseTutorial", 1);
        saver.Save(GunData{1, 2, 0});
        // Saved and then cleared, so the next run must see the later of two writes to one key. The
        // end of the block closes both connections before the file is opened again.
        saver.Clear<GunData>();
    }
    auto store = engine::KeyValueStore::Open(file, log);
    DataSaver saver(*store, log);
    EXPECT_EQ(saver.GetIntProperty("LevelKey", 1), 12);
    // With value_or a failed read shows up as an empty list in the comparison instead of an access
    // to an empty optional.
    EXPECT_EQ(saver.Get<IndicesList>("LevelsLoopKey").value_or(IndicesList())._indices,
              (std::vector<int>{3, 1}));
    EXPECT_EQ(saver.GetEncrypted(UnlockItemProgressionData{}), (UnlockItemProgressionData{2, 3}));
    EXPECT_EQ(saver.GetIntPropertyEncrypted("coins", 0), 990);
    EXPECT_EQ(saver.GetNativeInt("CompleteShopPurchaseTutorial", 0), 1);
    EXPECT_EQ(saver.Get<GunData>("GunData"), std::nullopt);
}

}  // namespace
