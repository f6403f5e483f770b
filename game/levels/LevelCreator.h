#pragma once

#include "engine/core/Ref.h"
#include "game/levels/LevelInfo.h"

namespace game {

// Owns the one live copy of a level template in the gameplay scene.
class LevelCreator {
public:
    // The live copy, or nothing.
    LevelInfo* Level() const { return _level.Get(); }

    // The previous copy goes first (even when there is nothing to copy), then `info` is copied into the
    // active scene. Returns the copy.
    LevelInfo* Create(LevelInfo* info);
    // Removes the live copy, if any.
    void Destroy();

private:
    engine::Ref<LevelInfo> _level;
};

}  // namespace game
