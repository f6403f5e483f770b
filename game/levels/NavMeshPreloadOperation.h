#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "game/foundation/WaitOperation.h"
#include "game/levels/LevelsSettings.h"

namespace game {

// A start-up task: bakes the navmesh of every catalogue level ahead of play, so building a level on menu
// entry finds its mesh in the navigation cache (which outlives the scene switch). The bakes run on worker
// threads in catalogue order, the first levels first; a level built before its bake is done waits for
// that bake instead of starting another. It is finished once every bake has joined the cache. It leaves
// no mesh current; the level that is built makes its own current.
class NavMeshPreloadOperation : public WaitOperation {
public:
    static constexpr const char* TypeName = "NavMeshPreloadOperation";

    LevelsSettings* settings = nullptr;

    void Reflect(engine::Fields& fields) override;
    void Activate() override;

    // Levels baked by this task (levels already cached, or without a surface, are not).
    int BakedLevels() const { return _bakedLevels; }

private:
    engine::Routine WaitForBakes();

    std::vector<std::string> _baking;
    int _bakedLevels = 0;
    bool _started = false;
};

}  // namespace game
