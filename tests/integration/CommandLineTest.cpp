/*
 * Checks the command line at two levels. The OptionsTest cases call app::ParseOptions and
 * app::UsageText directly, while the CommandLineTest cases run the game through RunGame and judge
 * it by its exit code, its output and the files in its data folder. Tests that need broken content
 * copy the shipped folder into a TempDir, damage the copy and pass it with --content, so the
 * shipped files stay untouched. Runs that play frames get a temporary data folder, so no progress
 * or lock carries over from one test to another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/DataDirLock.h"
#include "app/Options.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

using Outcome = testing_support::GameOutcome;
using testing_support::RunGame;

TEST(OptionsTest, ParsesEveryFlagAndRejectsBadInput) {
    // The second argument is the content folder to use when no --content is given. Here "c" has to
    // win over "default"; the last check of this test passes no arguments and gets "default" back.
    const auto ok = app::ParseOptions({"--headless", "--content", "c", "--data-dir", "d", "--seed", "42",
                                       "--frames", "10", "--check-content"},
                                      "default");
    ASSERT_TRUE(ok.Ok()) << ok.error;
    EXPECT_TRUE(ok.options.headless);
    EXPECT_TRUE(ok.options.checkContent);
    EXPECT_EQ(ok.options.contentDir, "c");
    EXPECT_EQ(ok.options.dataDir, std::filesystem::path("d"));
    EXPECT_EQ(ok.options.seed, 42u);
    // The number alone cannot show whether --seed was passed, so the parser reports that
    // separately.
    EXPECT_TRUE(ok.options.seedGiven);
    EXPECT_EQ(ok.options.frames, 10);
    EXPECT_EQ(app::ParseOptions({}, "default").options.contentDir, "default");

    // Each row pairs arguments with a piece of the expected message. A word starting with two
    // dashes is not taken as a value, so "--content --headless" lacks one, whereas "-3" is read as
    // a value and refused as a number. "1x" shows that the whole word must be numeric, not just
    // its first digit. An empty value is refused for --data-dir and --font.
    const struct {
        std::vector<std::string> args;
        const char* fragment;
    } bad[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "non-negative integer"},
        {{"--frames", "-3"}, "non-negative integer"},
        {{"--seed", "1x"}, "non-negative integer"},
        {{"--content", "--headless"}, "--content needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--font", ""}, "--font needs a TrueType file"},
    };
    for (const auto& c : bad) {
        const auto result = app::ParseOptions(c.args, "default");
        EXPECT_FALSE(result.Ok()) << c.fragment;
        EXPECT_NE(result.error.find(c.fragment), std::string::npos) << result.error;
    }
}

TEST(OptionsTest, WatchAndInspectAreParsedAndInspectOpensTheDeveloperWindows) {
    const auto parsed = app::ParseOptions({"--watch", "--inspect", "VillageLevel1/Barn"}, "default");
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    EXPECT_TRUE(parsed.options.watch);
    EXPECT_EQ(parsed.options.inspect, "VillageLevel1/Barn");
    // No argument above asks for the developer windows by name: --inspect alone has to switch them
    // on.
    EXPECT_TRUE(parsed.options.devPanels);
    EXPECT_FALSE(app::ParseOptions({"--inspect"}, "default").Ok());
    EXPECT_FALSE(app::ParseOptions({}, "default").options.watch);
}

TEST(OptionsTest, EveryHelpLineFitsAHundredColumns) {
    std::istringstream help(app::UsageText());
    int lines = 0;
    for (std::string line; std::getline(help, line); ++lines) {
        // size() counts bytes, so a character outside ASCII would use up more than one of the
        // hundred.
        EXPECT_LE(line.size(), 100u) << line;
    }
    // With an empty help text the loop would end at once without checking a line, and the test
    // would pass. Asking for at least 21 lines rules that out.
    EXPECT_GT(lines, 20);
}

TEST(CommandLineTest, HeadlessRunLoadsContentRunsFramesAndExitsCleanly) {
    testing_support::TempDir data;
    const Outcome run = RunGame("--headless --frames 30 --seed 7 --data-dir " + data.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("ran 30 frames"), std::string::npos) << run.output;
    // A run of 30 frames is enough to create the store; the test of the locked data folder relies
    // on this file as the sign that a game got that far.
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "progress.db"))
        << "the store is opened in the data dir";
}

TEST(CommandLineTest, StatsArePrintedToTheConsoleHeadlessToo) {
    testing_support::TempDir data;
    const Outcome run = RunGame("--headless --stats --frames 20 --data-dir " + data.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Two kinds of output are expected: a line for a frame during the run and a summary "over the
    // run".
    EXPECT_NE(run.output.find("longshot: stats: frame "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("over the run"), std::string::npos) << run.output;
}

TEST(CommandLineTest, UnknownFlagAndBadValueFailWithAMessage) {
    const Outcome unknown = RunGame("--fly");
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_NE(unknown.output.find("unknown option '--fly'"), std::string::npos) << unknown.output;
    const Outcome bad = RunGame("--headless --frames many");
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.output.find("--frames"), std::string::npos) << bad.output;
    // Asking for help is not an error, so it exits with 0, and the text must reach the same output
    // that RunGame captures.
    const Outcome help = RunGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--check-content"), std::string::npos);
}

TEST(CommandLineTest, CheckContentPassesOnShippedContentAndNamesFileAndPointerOnABrokenCopy) {
    // The untouched content has to pass, or a failure on the damaged copy below would say nothing
    // about the damage.
    const Outcome shipped = RunGame("--check-content");
    EXPECT_EQ(shipped.exitCode, 0) << shipped.output;

    testing_support::TempDir broken;
    std::filesystem::copy(LONGSHOT_CONTENT_DIR, broken.Path(), std::filesystem::copy_options::recursive);
    // The replacement is valid JSON with a wrong value: a string where a position belongs. The
    // report must therefore point into the file, and /objects/0/position is the JSON pointer to
    // the first object's position, counted from 0.
    broken.Write("scenes/Gameplay.json",
                 R"({"scene": "Gameplay", "objects": [{"name": "Systems", "position": "up"}]})");
    const Outcome check = RunGame("--check-content --content " + broken.Path().string());
    EXPECT_NE(check.exitCode, 0);
    EXPECT_NE(check.output.find("scenes/Gameplay.json: /objects/0/position:"), std::string::npos)
        << check.output;

    testing_support::TempDir data;
    const Outcome start = RunGame("--headless --frames 5 --content " + broken.Path().string() +
                                  " --data-dir " + data.Path().string());
    EXPECT_NE(start.exitCode, 0) << "the game refuses to start on broken content";
    EXPECT_NE(start.output.find("not starting"), std::string::npos) << start.output;
}

// A gun catalogue without parts leaves nothing to build and nothing to fall back to: the check names each
// emptied catalogue and the game refuses to start.
TEST(CommandLineTest, AnEmptiedGunCatalogueIsAContentError) {
    testing_support::TempDir broken;
    std::filesystem::copy(LONGSHOT_CONTENT_DIR, broken.Path(), std::filesystem::copy_options::recursive);
    // The rows keep the other fields of a catalogue and empty only its parts. All three files are
    // written before the single check runs, so the check has to report each of them and not stop
    // at the first.
    const struct {
        const char* file;
        const char* json;
    } catalogues[] = {
        {"lobby/Guns.json",
         R"({"asset": "GunPartsSet", "listKey": "UnlockedGuns", "Type": "Gun", "parts": []})"},
        {"lobby/Aims.json",
         R"({"asset": "GunPartsSet", "listKey": "UnlockedAims", "Type": "Aim", "parts": []})"},
        {"lobby/Powers.json",
         R"({"asset": "GunPartsSet", "listKey": "UnlockedPowers", "Type": "Power", "parts": []})"},
    };
    for (const auto& catalogue : catalogues) {
        broken.Write(catalogue.file, catalogue.json);
    }
    const Outcome check = RunGame("--check-content --content " + broken.Path().string());
    EXPECT_NE(check.exitCode, 0);
    for (const auto& catalogue : catalogues) {
        EXPECT_NE(check.output.find(std::string(catalogue.file) + ": /parts: the catalogue has no parts"),
                  std::string::npos)
            << check.output;
    }
}

// What the game cannot use is refused before it starts, with a message naming it.
TEST(CommandLineTest, FlagsNamingWhatCannotBeUsedAreRefused) {
    testing_support::TempDir data;
    // A sparse file: larger than any font, without filling the disk.
    const std::filesystem::path huge = data.Path() / "huge.ttf";
    // resize_file needs an existing file. The temporary stream closes at the end of this
    // statement, so the byte is written before the size changes.
    std::ofstream(huge) << "x";
    // 100u << 20 is 104,857,600 bytes, or 100 MiB.
    std::filesystem::resize_file(huge, 100u << 20);
    // /dev/zero exists and can be opened but never ends, so it has to be refused by its kind, not
    // by reading it through. The last row's scene name is well formed but matches no scene.
    const struct {
        std::string flags;
        const char* fragment;
    } cases[] = {
        {"--font /dev/zero", "is not a regular file"},
        {"--font " + data.Path().string(), "is not a regular file"},
        {"--font " + huge.string(), "too big"},
        {"--until-scene scenes/Nowhere", "--until-scene scenes/Nowhere: there is no such scene"},
    };
    for (const auto& c : cases) {
        const Outcome run =
            RunGame("--headless --frames 5 --data-dir " + (data.Path() / "d").string() + " " + c.flags);
        EXPECT_NE(run.exitCode, 0) << c.flags;
        EXPECT_NE(run.output.find(c.fragment), std::string::npos) << c.flags << ": " << run.output;
    }
}

TEST(CommandLineTest, ASecondGameOnTheSameDataFolderIsRefused) {
    testing_support::TempDir data;
    {
        // The test itself plays the first game by holding the lock. The inner block sets how long:
        // its end destroys the lock, and only then can the last run use the same folder.
        const app::DataDirLock held(data.Path());
        ASSERT_TRUE(held.Held()) << held.Problem();
        const Outcome second = RunGame("--headless --frames 5 --data-dir " + data.Path().string());
        EXPECT_NE(second.exitCode, 0);
        EXPECT_NE(second.output.find("another longshot is already using"), std::string::npos)
            << second.output;
        // An ordinary run creates progress.db, so its absence shows that the refusal came before
        // the store was opened.
        EXPECT_FALSE(std::filesystem::exists(data.Path() / "progress.db")) << "the second game wrote nothing";
    }
    const Outcome alone = RunGame("--headless --frames 5 --data-dir " + data.Path().string());
    EXPECT_EQ(alone.exitCode, 0) << alone.output;
}

TEST(CommandLineTest, CheckContentFindsALevelWithoutShootingCamerasAndAMissingStartScene) {
    testing_support::TempDir broken;
    std::filesystem::copy(LONGSHOT_CONTENT_DIR, broken.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path level = broken.Path() / "levels/Village/Level3.json";
    std::string text;
    {
        std::ifstream in(level);
        // Through the stream buffer: g++ 12 at -O3 warns of a null read inside istreambuf_iterator.
        std::ostringstream read;
        read << in.rdbuf();
        text = read.str();
    }
    // The text must match the level file byte for byte. It includes the trailing comma and space,
    // so that the JSON left after the erase is still valid.
    const std::string cameras =
        R"("shootingCameras": {"defaultCamera": "ShootingCameras/DefaultCamera", "zoomCamera": "ShootingCameras/ZoomCamera"}, )";
    const std::size_t at = text.find(cameras);
    // Stopping here matters: erase with npos as its position would throw std::out_of_range.
    ASSERT_NE(at, std::string::npos) << "the level file no longer reads as this test expects";
    text.erase(at, cameras.size());
    std::ofstream(level) << text;
    // The second fault goes into the same copy, so one check has to report both the level and the
    // missing scene.
    std::filesystem::remove(broken.Path() / "scenes/Loader.json");

    const Outcome check = RunGame("--check-content --content " + broken.Path().string());
    EXPECT_NE(check.exitCode, 0);
    EXPECT_NE(check.output.find("lacks a shooting camera"), std::string::npos) << check.output;
    EXPECT_NE(check.output.find("scenes/Loader.json: /: the game cannot start without this scene"),
              std::string::npos)
        << check.output;
}

// Quitting while a level is in play reports that level as left; quitting from the menu reports no finish.
TEST(CommandLineTest, QuittingMidLevelReportsTheLevelAsLeft) {
    // The expected finishes also give the expected number of starts: one start and one "Leave" for
    // the level, none of either for the menu.
    const struct {
        const char* arguments;
        std::vector<std::string> finishes;
    } cases[] = {
        {"--headless --autoplay 1 --bot idle --seed 5 --frames 300", {"Leave"}},
        {"--headless --seed 5 --frames 30", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        testing_support::TempDir data;
        const std::filesystem::path events = data.Path() / "events.jsonl";
        const Outcome run = RunGame(std::string(c.arguments) + " --data-dir " + data.Path().string() +
                                    " --analytics-out " + events.string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::vector<std::string> finishes;
        int starts = 0;
        // If no events file was written, the loop does not run. That suits the menu row, while the
        // level row then fails with 0 starts instead of 1.
        std::ifstream in(events);
        for (std::string line; std::getline(in, line);) {
            // With exceptions switched off, a malformed line yields a discarded value, which is
            // not an object, so the assertion below prints the line.
            const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            ASSERT_TRUE(event.is_object()) << line;
            if (event.value("event", "") == "level_start") {
                ++starts;
            } else if (event.value("event", "") == "level_finish") {
                finishes.push_back(event["parameters"].value("result", "?"));
            }
        }
        EXPECT_EQ(starts, static_cast<int>(c.finishes.size()));
        EXPECT_EQ(finishes, c.finishes);
    }
}

}  // namespace
