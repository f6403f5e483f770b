#pragma once

namespace engine {
class ContentDatabase;
class World;
}  // namespace engine

namespace app {

// The level checker: for every catalogue level, what would leave it unplayable or make it a copy of
// another. A thrower the rig cannot aim at where it stands or where it stops; a thrower's spawn or
// stopping point, a boss path or the victims' box that the level's navmesh does not reach; a boss's
// wandering path off its hunting area; two levels laid out alike. Each fault is a content error naming
// the level and the object. It bakes every level's navmesh in `world`, so it runs for the check only.
void CheckLevels(engine::World& world, engine::ContentDatabase& content);

}  // namespace app
