/*
 * Checks which changes the file watcher reports between polls of a temporary folder, and that a
 * folder which does not exist yields an empty list.
 */
#include <gtest/gtest.h>

#include "engine/platform/FileWatcher.h"
#include "support/TempDir.h"

namespace {

TEST(FileWatcherTest, ReportsChangedNewAndRemovedFilesOfItsExtensionOnce) {
    testing_support::TempDir dir("longshot-watch");
    dir.Write("settings/A.json", "{}");
    dir.Write("levels/B.json", "{}");
    dir.Write("notes.txt", "x");
    engine::FileWatcher watcher(dir.Path(), ".json");
    EXPECT_TRUE(watcher.Poll().empty()) << "what is there at the start is the baseline";

    dir.Write("settings/A.json", R"({"a": 1})");
    dir.Write("levels/C.json", "{}");
    dir.Write("notes.txt", "changed, but not content");
    std::filesystem::remove(dir.Path() / "levels/B.json");
    // The whole list is compared, so the removed file must stand beside the changed and the new
    // one, as paths relative to the watched folder and in sorted order, not in the order of the
    // writes above.
    EXPECT_EQ(watcher.Poll(),
              (std::vector<std::string>{"levels/B.json", "levels/C.json", "settings/A.json"}));
    EXPECT_TRUE(watcher.Poll().empty()) << "each change once";
}

TEST(FileWatcherTest, AMissingFolderWatchesNothing) {
    engine::FileWatcher watcher("/nonexistent/longshot-watch", ".json");
    EXPECT_TRUE(watcher.Poll().empty());
}

}  // namespace
