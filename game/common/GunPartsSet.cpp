/*
 * Describes a part catalogue to reflection, reports an empty one as a content problem and gives
 * bounds-checked access by index.
 */
#include "game/common/GunPartsSet.h"

#include <cassert>
#include <cstddef>

#include "engine/core/Fields.h"
#include "game/common/GunPartData.h"

namespace game {

void GunPartsSet::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, listKey);
    LONGSHOT_FIELD(fields, Type);
    LONGSHOT_FIELD(fields, parts);
}

void GunPartsSet::CheckContent(std::vector<engine::AssetProblem>& outProblems) const {
    if (parts.empty()) {
        outProblems.push_back({"/parts", "the catalogue has no parts: it needs at least part 0"});
    }
}

GunPartData* GunPartsSet::operator[](int index) const {
    // The sign is tested before the cast below, which would turn -1 into a huge index. With
    // asserts compiled out, callers get nullptr.
    const bool inRange = index >= 0 && index < Count();
    assert(inRange && "GunPartsSet index out of range");
    return inRange ? parts[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace game
