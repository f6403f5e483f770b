#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/levels/LevelInfo.h"

namespace engine {
class VectorSprite;
}

namespace game {

class LocationEnvironmentData;

// One location of the catalogue: its name and icon, its sky and fog, and its level templates in play
// order ("@levels/City1").
class LevelsSet : public engine::Asset {
public:
    static constexpr const char* TypeName = "LevelsSet";

    std::string name;
    engine::VectorSprite* icon = nullptr;
    LocationEnvironmentData* locationEnvironmentData = nullptr;
    std::vector<engine::Ref<LevelInfo>> levels;
    // The loop of the location's air, played under the menu and its levels.
    std::string ambience;

    void Reflect(engine::Fields& fields) override;

    int Count() const { return static_cast<int>(levels.size()); }
    // The template at `index`, or nothing outside the set (or when its template is gone).
    LevelInfo* Level(int index) const;
};

}  // namespace game
