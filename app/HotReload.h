#pragma once

#include <iosfwd>
#include <map>
#include <string>

#include "engine/assets/ContentError.h"
#include "engine/platform/FileWatcher.h"

namespace engine {
class ContentDatabase;
class World;
}  // namespace engine

namespace app {

// A content file was taken while the game runs: what was made from content before (the cached navmeshes)
// is checked against it when next used.
void ContentTaken(engine::World& world);

// --watch: content files changed on disk are checked and taken while the game runs, new files loaded as
// at the start. A file with errors changes nothing (the game keeps its last good version) and its errors
// stay listed until it loads; so does a change that only a restart can take (a deleted file, a file that
// now holds another kind of content, a template root's components), with the reason.
class HotReload {
public:
    // Files are looked at this often, in real seconds.
    static constexpr float PollSeconds = 0.5f;

    HotReload(engine::ContentDatabase& content, std::ostream& out, std::ostream& err);

    // Between frames: polls once enough real time has passed.
    void AfterFrame(float realDelta);
    // Polls at once (tests, and the frame that ends a wait).
    void Poll();

    // The errors of every file whose last reload failed, file by file.
    const std::map<std::string, engine::ContentErrors>& Failing() const { return failing_; }
    // Files that are sound but wait for a restart, and why.
    const std::map<std::string, engine::ContentErrors>& NeedsRestart() const { return needsRestart_; }

private:
    engine::ContentDatabase& content_;
    std::ostream& out_;
    std::ostream& err_;
    engine::FileWatcher watcher_;
    float sinceLastPoll_ = 0.0f;
    std::map<std::string, engine::ContentErrors> failing_;
    std::map<std::string, engine::ContentErrors> needsRestart_;
};

}  // namespace app
