#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace engine {
class ContentDatabase;
class NavigationService;
class World;
}  // namespace engine

namespace app {

// The world's current navmesh as Wavefront OBJ, one group per area; false when there is none.
bool WriteNavMeshObj(const engine::NavigationService& navigation, std::ostream& out);

// The id of the first level template in the content ("levels/..." in path order), if there is one.
std::optional<std::string> FirstLevelId(engine::ContentDatabase& content);

// Builds that level, bakes its navmesh and writes it as OBJ to `file`; the exit code (1 when there is no
// level, nothing could be baked or the file cannot be written, with the reason on `err`).
int DumpNavMesh(engine::World& world, engine::ContentDatabase& content, const std::filesystem::path& file,
                std::ostream& out, std::ostream& err);

}  // namespace app
