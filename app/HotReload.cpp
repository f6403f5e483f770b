/*
 * Polls the content folder for changed .json files while the game runs and hands each one to the
 * content database, printing what came of it. AfterFrame adds up real time and calls Poll once
 * enough has gathered. Poll files the errors of each reload under failing_ or needsRestart_, and a
 * file that was taken also tells the navmesh cache that content has changed.
 */
#include "app/HotReload.h"

#include <algorithm>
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
    // Reset here rather than in AfterFrame, so a direct call to Poll also starts the wait anew.
    sinceLastPoll_ = 0.0f;
    std::vector<std::string> files = watcher_.Poll();
    // New files first: a changed file may name an asset or template that has just been added.
    std::stable_partition(files.begin(), files.end(),
                          [&](const std::string& file) { return content_.FindFile(file) == nullptr; });
    for (const std::string& file : files) {
        engine::ContentErrors errors;
        // Asked before the reload, which may add the file; afterwards a new file could not be told
        // from a known one.
        const bool known = content_.FindFile(file) != nullptr;
        const auto outcome = content_.ReloadFile(file, errors);
        // Dropped from both lists first, so a file that now loads, or goes from broken to needing
        // a restart, leaves no stale entry behind.
        failing_.erase(file);
        needsRestart_.erase(file);
        switch (outcome) {
            case engine::ContentDatabase::ReloadOutcome::Taken:
                ContentTaken(content_.GetWorld());
                if (content_.FindFile(file) != nullptr) {
                    out_ << "longshot: " << (known ? "reloaded " : "loaded new file ") << file << "\n";
                }
                break;
            case engine::ContentDatabase::ReloadOutcome::NeedsRestart:
                for (const engine::ContentError& error : errors) {
                    err_ << "longshot: " << error.ToString() << "\n";
                }
                needsRestart_[file] = std::move(errors);
                break;
            case engine::ContentDatabase::ReloadOutcome::Broken:
                for (const engine::ContentError& error : errors) {
                    err_ << "longshot: " << error.ToString() << "\n";
                }
                err_ << "longshot: " << file << " has errors; the game keeps the version it has\n";
                failing_[file] = std::move(errors);
                break;
        }
    }
}

}  // namespace app
