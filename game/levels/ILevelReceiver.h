#pragma once

namespace game {

class LevelInfo;

// Takes each level the loader builds: the gameplay controller, which plays it.
class ILevelReceiver {
public:
    virtual ~ILevelReceiver() = default;
    // `levelInfo` is the built level, or null when nothing was built; `level` the player's level counter.
    virtual void Load(LevelInfo* levelInfo, int level) = 0;
};

}  // namespace game
