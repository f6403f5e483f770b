#pragma once

namespace game {

// The level's enemies, for the last-shot test (the enemies manager answers for it).
class IShootEnemies {
public:
    virtual ~IShootEnemies() = default;
    // The boss now in play is the level's last.
    virtual bool IsLastBoss() const = 0;
    // An ordinary enemy is still alive.
    virtual bool HasEnemies() const = 0;
};

}  // namespace game
