/*
 * Turns the layer list into indices and masks when a Layer is built; a later change to the list
 * does not reach an existing Layer. The World constructor goes through FromSettings to FromNames,
 * which does the lookups.
 */
#include "game/foundation/Layer.h"

#include <algorithm>
#include <string_view>

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/core/World.h"

namespace game {

namespace {

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// Masks are 32 bits wide; index 31 gives the sign bit, which is still a valid one-layer mask.
int MaskOf(int index) {
    // A missing name arrives as -1; shifting by a negative count, or by 32 or more, would be
    // undefined.
    if (index < 0 || index >= 32) {
        return 0;
    }
    return static_cast<int>(1u << static_cast<unsigned>(index));
}

}  // namespace

Layer::Layer(engine::World& world) {
    if (const auto* content = world.Find<engine::ContentDatabase>()) {
        *this = FromSettings(content->Settings());
    } else {
        *this = FromSettings(engine::ProjectSettings());
    }
}

Layer Layer::FromNames(const std::vector<std::string>& names) {
    // Starts from the default constructor, so the World constructor can call this without
    // recursing.
    Layer layer;
    layer.Default = IndexOf(names, DefaultName);
    layer.Player = IndexOf(names, PlayerName);
    layer.Enemy = IndexOf(names, EnemyName);
    layer.Projectile = IndexOf(names, ProjectileName);
    layer.DefaultMask = MaskOf(layer.Default);
    layer.PlayerMask = MaskOf(layer.Player);
    layer.EnemyMask = MaskOf(layer.Enemy);
    return layer;
}

Layer Layer::FromSettings(const engine::ProjectSettings& settings) {
    return FromNames(settings.layers);
}

}  // namespace game
