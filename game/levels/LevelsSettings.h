#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "game/levels/LevelsEndSelection.h"

namespace game {

class LevelInfo;
class LevelsSet;

// The level catalogue: locations in play order, and how levels are chosen once it has been played
// through.
class LevelsSettings : public engine::Asset {
public:
    static constexpr const char* TypeName = "LevelsSettings";

    game::LevelsEndSelection LevelsEndSelection = game::LevelsEndSelection::Loop;
    // RandomLocation never draws this many leading sets (the tutorial locations).
    int skipSets = 0;
    std::vector<LevelsSet*> sets;

    void Reflect(engine::Fields& fields) override;

    int SetCount() const { return static_cast<int>(sets.size()); }
    // The set at `index`, or nothing outside the catalogue.
    LevelsSet* Set(int index) const;
    // Levels in the set at `index`; 0 outside the catalogue.
    int LevelCount(int index) const;
    // Levels in every set before `index`.
    int LevelsBefore(int index) const;
    int TotalLevels() const;

    // What keeps the catalogue from being played: no locations, a missing location, a location without
    // levels or with a missing template. Empty when it is sound.
    std::vector<std::string> Problems() const;
};

}  // namespace game

namespace engine {

// A reference to a catalogue is also a check of it: a location without levels would only show up as an
// empty level in play, so it is reported where the catalogue is named, once every asset has been read.
template <>
struct FieldTraits<game::LevelsSettings*> {
    static std::string Name() { return "asset LevelsSettings"; }
    static void Copy(game::LevelsSettings*& d, game::LevelsSettings* const& s, const CloneContext&) { d = s; }
    static void Read(const nlohmann::json& j, game::LevelsSettings*& v, FieldReader& r, const FieldLimits&);
    static nlohmann::json Write(game::LevelsSettings* const& v) {
        return v == nullptr ? nlohmann::json() : nlohmann::json(v->Id());
    }
};

}  // namespace engine
