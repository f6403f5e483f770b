#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/services/LevelServices.h"
#include "game/shooting/ShootingCameras.h"

namespace game {

class EnvironmentStaticData;

// The root of a level template: where its enemies stand, the two cameras the player shoots through, its
// analytics labels and its own environment overrides. The bosses and victims of a level join it with the
// units subsystem.
class LevelInfo : public engine::Component {
public:
    static constexpr const char* TypeName = "LevelInfo";

    engine::Ref<engine::Transform> EnemiesContainer;
    // Rig cameras inside the level, at its firing position: the wide view and the scope view.
    ShootingCameras shootingCameras;
    LevelDifficult Difficult = LevelDifficult::Easy;
    LevelType Type = LevelType::Normal;
    // Applied after the location's environment, in order, so they win.
    std::vector<EnvironmentStaticData*> EnvironmentData;

    void Reflect(engine::Fields& fields) override;

    LevelLabels Labels() const { return LevelLabels{Difficult, Type}; }
};

}  // namespace game

namespace engine {

template <>
struct EnumNames<game::LevelDifficult> {
    static constexpr std::pair<game::LevelDifficult, const char*> values[] = {
        {game::LevelDifficult::Easy, "Easy"},
        {game::LevelDifficult::Hard, "Hard"},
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
