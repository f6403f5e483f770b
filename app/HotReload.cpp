#include "app/HotReload.h"

#include <ostream>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationService.h"

namespace app {

void ContentTaken(engine::World& world) {
    if (auto* navigation = world.Find<engine::NavigationService>()) {
        navigation->Meshes().ContentChanged();
    }
}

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
            ContentTaken(content_.GetWorld());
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
