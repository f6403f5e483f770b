/*
 * Checks how a wrong content folder is explained, first by calling app::ContentFolderProblem on
 * small made-up trees and then by running the game. The function returns an empty text for a
 * usable folder and otherwise a message that quotes the folder and gives the reason. When the
 * folder's "content" child is the real one, the message also suggests the path to pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ContentFolder.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

bool Has(const std::string& text, const std::string& fragment) {
    return text.find(fragment) != std::string::npos;
}

// The folder in quotes, appended in steps: GCC 12 sees a false overlap in "'" + a temporary at -O2.
std::string Quoted(const std::filesystem::path& folder) {
    std::string text = "'";
    text += folder.string();
    text += "'";
    return text;
}

TEST(ContentFolderTest, NamesTheFolderTriedAndForAParentSuggestsTheContentInside) {
    testing_support::TempDir root;
    // ProjectSettings.json marks a content folder, even with an empty object inside. The "empty"
    // folder holds another file, so it exists but lacks the marker.
    root.Write("game/content/ProjectSettings.json", "{}");
    root.Write("empty/readme.txt", "");
    root.Write("file.json", "{}");
    const std::filesystem::path game = root.Path() / "game";
    const std::filesystem::path content = game / "content";

    EXPECT_EQ(app::ContentFolderProblem(content), "");

    const struct {
        std::filesystem::path folder;
        const char* says;
        bool suggests;
    } cases[] = {
        {root.Path() / "missing", "does not exist", false},
        {root.Path() / "file.json", "is not a folder", false},
        {root.Path() / "empty", "has no ProjectSettings.json", false},
        {game, "has no ProjectSettings.json", true},
    };
    for (const auto& c : cases) {
        const std::string problem = app::ContentFolderProblem(c.folder);
        EXPECT_TRUE(Has(problem, Quoted(c.folder))) << problem;
        EXPECT_TRUE(Has(problem, c.says)) << problem;
        // The comparison works both ways: a suggestion must appear for the parent folder and must
        // not appear in the other three rows.
        EXPECT_EQ(Has(problem, "did you mean --content " + content.string() + "?"), c.suggests) << problem;
    }
}

TEST(ContentFolderTest, ARelativeFolderIsAlsoNamedWhereItIs) {
    const std::string problem = app::ContentFolderProblem("no-such-content-folder");
    EXPECT_TRUE(Has(problem, "'no-such-content-folder' (" +
                                 (std::filesystem::current_path() / "no-such-content-folder").string() + ")"))
        << problem;
}

TEST(ContentFolderTest, TheGameRefusesAParentFolderAndSaysWhichToPass) {
    // The repository's root holds the shipped content one level down.
    const std::filesystem::path content = std::filesystem::path(LONGSHOT_CONTENT_DIR).lexically_normal();
    // The path is normalized first so that parent_path drops a real folder name, and the expected
    // suggestion is built from the same parent.
    const std::filesystem::path parent = content.parent_path();
    // Playing and checking must both refuse the folder, with the same message and exit code 1.
    for (const char* mode : {"--headless --frames 1", "--check-content"}) {
        const auto run = testing_support::RunGame(std::string(mode) + " --content " + parent.string());
        EXPECT_EQ(run.exitCode, 1) << mode << "\n" << run.output;
        EXPECT_TRUE(Has(run.output, Quoted(parent) + " is not a content folder")) << run.output;
        EXPECT_TRUE(Has(run.output, "did you mean --content " + (parent / "content").string() + "?"))
            << run.output;
    }
}

}  // namespace
