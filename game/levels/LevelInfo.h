#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/LevelLabels.h"
#include "game/foundation/InterfaceOn.h"
#include "game/shooting/ShootingCameras.h"
#include "game/units/BossLevelData.h"
#include "game/units/IVictimsHolder.h"

namespace game {

class EnvironmentStaticData;

// The root of a level template: where its enemies stand, its bosses, its victims, the two cameras the
// player shoots through, its analytics labels and its own environment overrides.
class LevelInfo : public engine::Component {
public:
    static constexpr const char* TypeName = "LevelInfo";

    engine::Ref<engine::Transform> EnemiesContainer;
    // At least one boss; the first one's data sets up the last-shot camera.
    std::vector<BossLevelData> bossLevelData;
    // The object carrying the level's victims holder.
    engine::Ref<engine::SceneObject> victimsHolder;
    // Rig cameras inside the level, at its firing position: the wide view and the scope view.
    ShootingCameras shootingCameras;
    LevelDifficulty Difficulty = LevelDifficulty::Easy;
    LevelType Type = LevelType::Normal;
    // Applied after the location's environment, in order, so they win.
    std::vector<EnvironmentStaticData*> EnvironmentData;

    void Reflect(engine::Fields& fields) override;

    LevelLabels Labels() const { return LevelLabels{Difficulty, Type}; }
    IVictimsHolder* VictimsHolder() const { return InterfaceOn<IVictimsHolder>(victimsHolder); }
};

}  // namespace game

namespace engine {

template <>
struct EnumNames<game::LevelDifficulty> {
    static constexpr std::pair<game::LevelDifficulty, const char*> values[] = {
        {game::LevelDifficulty::Easy, "Easy"},
        {game::LevelDifficulty::Hard, "Hard"},
    };
};

template <>
struct EnumNames<game::LevelType> {
    static constexpr std::pair<game::LevelType, const char*> values[] = {
        {game::LevelType::Normal, "Normal"},
        {game::LevelType::Bonus, "Bonus"},
        {game::LevelType::Boss, "Boss"},
    };
};

}  // namespace engine
