#pragma once

#include "engine/core/Event.h"

namespace engine {
class World;
}  // namespace engine

namespace app {

// Counts what props did in a level: the bullets that reached one and the characters their blasts and
// falling pieces killed.
class PropTally {
public:
    explicit PropTally(engine::World& world);

    void Reset();
    int Shots() const { return shots_; }
    int Kills() const { return kills_; }

private:
    int shots_ = 0;
    int kills_ = 0;
    engine::ScopedConnection shot_;
    engine::ScopedConnection killed_;
};

}  // namespace app
