/*
 * Counts the bullets that reached props and the kills props caused by listening to the world's
 * prop events, until Reset zeroes both counts.
 */
#include "app/bot/PropTally.h"

#include "engine/core/World.h"
#include "game/props/PropEvents.h"

namespace app {

PropTally::PropTally(engine::World& world) {
    auto& events = world.ClassWide<game::PropEvents>();
    shot_ = events.Shot().Connect([this](engine::Component*) { ++shots_; });
    killed_ = events.Killed().Connect([this](int kills) { kills_ += kills; });
}

void PropTally::Reset() {
    shots_ = 0;
    kills_ = 0;
}

}  // namespace app
