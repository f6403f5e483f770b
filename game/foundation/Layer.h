#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
class ProjectSettings;
}  // namespace engine

namespace game {

// The physics layers the game code refers to. Layer names and their order are content, so the indices
// are looked up from the loaded layer list. Code reads them through world.ClassWide<Layer>(), which looks
// them up once, on first use, after the content has been loaded.
struct Layer {
    // Class-wide: it lives on the World as a static member would (World::ClassWide).
    static constexpr bool IsClassWide = true;
    static constexpr const char* DefaultName = "Default";
    static constexpr const char* PlayerName = "Player";
    static constexpr const char* EnemyName = "Enemy";
    static constexpr const char* ProjectileName = "Projectile";

    // -1 when the layer list has no such name.
    int Default = -1;
    int Player = -1;
    int Enemy = -1;
    int Projectile = -1;

    // 1 << index; 0 (hits nothing) when the name is missing or its index does not fit a mask.
    int DefaultMask = 0;
    int PlayerMask = 0;
    int EnemyMask = 0;

    Layer() = default;
    // From the world's loaded content; the engine's default layer list when no content is loaded.
    explicit Layer(engine::World& world);

    // A layer's index is its position in `names`; on a repeated name the first one counts.
    static Layer FromNames(const std::vector<std::string>& names);
    static Layer FromSettings(const engine::ProjectSettings& settings);
};

}  // namespace game
