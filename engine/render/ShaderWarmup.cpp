/*
 * Checks a requested collection name against a fixed list, passes it to the warmer callback if one
 * is set, and adds the number of programs that callback reports to a running total.
 */
#include "engine/render/ShaderWarmup.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

const std::vector<std::string>& ShaderWarmup::CollectionNames() {
    static const std::vector<std::string> names{"World", "Post", "Ui", "Debug"};
    return names;
}

int ShaderWarmup::WarmUp(std::string_view collection) {
    const auto& names = CollectionNames();
    if (std::find(names.begin(), names.end(), collection) == names.end()) {
        world_.GetLog().Warning("There is no shader collection named '{}'", collection);
        return -1;
    }
    if (!warmer_) {
        world_.GetLog().Debug("Shader warm-up of '{}' skipped: no renderer (headless)", collection);
        return 0;
    }
    // A negative answer counts as 0, so the total cannot shrink and -1 stays reserved for an
    // unknown name.
    const int programs = std::max(warmer_(collection), 0);
    warmed_ += programs;
    world_.GetLog().Debug("Shader warm-up of '{}': {} program(s) ready", collection, programs);
    return programs;
}

}  // namespace engine
