#pragma once

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace game {

// The level's enemies as the game flow drives them.
class IEnemiesManager {
public:
    virtual ~IEnemiesManager() = default;
    // Takes the enemies placed under `enemiesContainer` (may be null) of a level with `bossCount` bosses.
    virtual void LoadLevel(engine::Transform* enemiesContainer, int bossCount) = 0;
    virtual void StartGame() = 0;
    virtual void Stop() = 0;
    virtual void Reset() = 0;
    // Developer action: every living enemy and boss dies the way a shot would kill it.
    virtual void KillAll() = 0;
    // The boss the lose camera shows, or null.
    virtual engine::Component* Boss() const = 0;
};

}  // namespace game
