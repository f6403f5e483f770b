#pragma once

#include <string>
#include <vector>

#include "app/inspector/PendingEdit.h"

namespace engine {
class ContentDatabase;
}

namespace app {

enum class SaveOutcome { Saved, ChangedOnDisk, Failed };

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Failed;
    // What happened, one line a file.
    std::string message;
    // The files written, or (ChangedOnDisk) the files that changed since they were loaded.
    std::vector<std::string> files;
};

// Writes edits into their content files, changing only the bytes of each edited value, and has the
// content take the new version. `toTemplates` writes an edit's template target where it has one.
// A file that changed on disk since it was loaded is not touched (ChangedOnDisk, nothing written at
// all) unless `overwrite`.
SaveResult SaveEdits(engine::ContentDatabase& content, const std::vector<PendingEdit>& edits,
                     bool toTemplates, bool overwrite);

}  // namespace app
