/*
 * Names a location's fields to the field system and gives bounds-checked access to its level
 * templates.
 */
#include "game/levels/LevelsSet.h"

#include <cstddef>

#include "engine/core/Fields.h"
#include "engine/ui/VectorSprite.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LocationEnvironmentData.h"

namespace game {

void LevelsSet::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, name);
    LONGSHOT_FIELD(fields, icon);
    LONGSHOT_FIELD(fields, locationEnvironmentData);
    LONGSHOT_FIELD(fields, levels);
    LONGSHOT_FIELD(fields, ambience);
}

LevelInfo* LevelsSet::Level(int index) const {
    // Checked while the index is still signed, since a negative one cast to size_t would become
    // huge.
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return levels[static_cast<std::size_t>(index)].Get();
}

}  // namespace game
