#include "app/HotReload.h"

#include <ostream>

#include "engine/assets/ContentDatabase.h"

namespace app {

HotReload::HotReload(engine::ContentDatabase& content, std::ostream& out, std::ostream& err)
    : content_(content), out_(out), err_(err), watcher_(content.Root(), ".json") {}

void HotReload::AfterFrame(float realDelta) {
    sinceLastPoll_ += realDelta;
    if (sinceLastPoll_ >= PollSeconds) {
        Poll();
    }
}

void HotReload::Poll() {
    sinceLastPoll_ = 0.0f;
    for (const std::string& file : watcher_.Poll()) {
        engine::ContentErrors errors;
        if (content_.ReloadFile(file, errors)) {
            failing_.erase(file);
            out_ << "longshot: reloaded " << file << "\n";
            continue;
        }
        for (const engine::ContentError& error : errors) {
            err_ << "longshot: " << error.ToString() << "\n";
        }
        err_ << "longshot: " << file << " has errors; the game keeps the version it has\n";
        failing_[file] = std::move(errors);
    }
}

}  // namespace app
