#pragma once

namespace game {

class IPlayer;

// A level's victims; their count is the player's health.
class IVictimsHolder {
public:
    virtual ~IVictimsHolder() = default;
    virtual int VictimCount() const = 0;
    virtual void Activate(IPlayer* player) = 0;
};

}  // namespace game
