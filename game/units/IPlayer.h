#pragma once

namespace game {

// The player's unit as the game flow and the victims see it.
class IPlayer {
public:
    virtual ~IPlayer() = default;
    virtual void SetHealth(int health) = 0;
    virtual void Reset() = 0;
};

}  // namespace game
