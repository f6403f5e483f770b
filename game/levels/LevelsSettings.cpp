/*
 * Answers questions about the level catalogue and guards references to it. The counts build on one
 * another: TotalLevels goes through LevelsBefore, which uses LevelCount and Set, so a missing set
 * counts as no levels instead of failing. Problems walks the same sets to describe what cannot be
 * played, and the FieldTraits reader runs it on the catalogue an id resolves to, so a faulty one
 * is reported and not bound.
 */
#include "game/levels/LevelsSettings.h"

#include <cstddef>

#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsSet.h"

namespace game {

void LevelsSettings::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, LevelsEndSelection);
    LONGSHOT_FIELD(fields, skipSets, {0, 1e6});
    LONGSHOT_FIELD(fields, sets);
}

LevelsSet* LevelsSettings::Set(int index) const {
    if (index < 0 || index >= SetCount()) {
        return nullptr;
    }
    return sets[static_cast<std::size_t>(index)];
}

int LevelsSettings::LevelCount(int index) const {
    const LevelsSet* set = Set(index);
    return set != nullptr ? set->Count() : 0;
}

int LevelsSettings::LevelsBefore(int index) const {
    int count = 0;
    // An index past the end sums the whole catalogue and a negative one gives 0: with sets of 5, 3
    // and 4 levels, index 2 gives 8 and index 9 gives 12.
    for (int i = 0; i < index && i < SetCount(); ++i) {
        count += LevelCount(i);
    }
    return count;
}

int LevelsSettings::TotalLevels() const {
    return LevelsBefore(SetCount());
}

std::vector<std::string> LevelsSettings::Problems() const {
    std::vector<std::string> problems;
    if (sets.empty()) {
        problems.push_back("the catalogue '" + Id() + "' has no locations");
    }
    for (int i = 0; i < SetCount(); ++i) {
        const LevelsSet* set = Set(i);
        const std::string where = "location " + std::to_string(i) + " of '" + Id() + "'";
        if (set == nullptr) {
            problems.push_back(where + " is missing");
            // The loop goes on after a missing set, so one pass reports the faults of every
            // location.
            continue;
        }
        if (set->levels.empty()) {
            problems.push_back(where + " ('" + set->Id() + "') has no levels");
        }
        for (int level = 0; level < set->Count(); ++level) {
            if (set->Level(level) == nullptr) {
                problems.push_back("level " + std::to_string(level) + " of '" + set->Id() +
                                   "' is not a level template");
            }
        }
    }
    return problems;
}

}  // namespace game

namespace engine {

void FieldTraits<game::LevelsSettings*>::Read(const nlohmann::json& j, game::LevelsSettings*& v,
                                              FieldReader& r, const FieldLimits&) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) {
        r.Error("expected an asset id");
        return;
    }
    const std::string id = j.get<std::string>();
    Asset* asset = r.ResolveAsset(id);
    if (asset == nullptr) {
        r.Error("no asset '" + id + "'");
        return;
    }
    auto* settings = dynamic_cast<game::LevelsSettings*>(asset);
    if (settings == nullptr) {
        r.Error("asset '" + id + "' is not a LevelsSettings");
        return;
    }
    const std::vector<std::string> problems = settings->Problems();
    for (const std::string& problem : problems) {
        r.Error(problem);
    }
    // The pointer changes only for a catalogue without problems; otherwise it keeps its earlier
    // value, as on the error returns above.
    if (problems.empty()) {
        v = settings;
    }
}

}  // namespace engine
