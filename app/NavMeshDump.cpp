/*
 * Bakes the navmesh of one level and writes it as OBJ text. DumpNavMesh drives the rest:
 * FirstLevelId picks the level, the world instantiates its template, the navigation service bakes
 * that object tree, and WriteNavMeshObj turns the current tile into text. The order matters, since
 * the writer reads whatever mesh the service holds as current.
 */
#include "app/NavMeshDump.h"

#include <DetourNavMesh.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationService.h"

namespace app {
namespace {

constexpr std::string_view LevelPrefix = "levels/";

}  // namespace

bool WriteNavMeshObj(const engine::NavigationService& navigation, std::ostream& out) {
    const dtMeshTile* tile = navigation.Meshes().CurrentTile();
    if (tile == nullptr || tile->header == nullptr) {
        return false;
    }
    const dtMeshHeader& header = *tile->header;
    out << "# navmesh of level " << navigation.CurrentKey() << "\n";
    // Every vertex of the tile is written in its own order, used by a ground polygon or not, so
    // that tile index i is OBJ vertex i + 1 for the faces below.
    for (int i = 0; i < header.vertCount; ++i) {
        const float* v = &tile->verts[i * 3];
        out << "v " << v[0] << ' ' << v[1] << ' ' << v[2] << "\n";
    }
    const auto& areas = navigation.Settings().areas;
    for (int area = 0; area < DT_MAX_AREAS; ++area) {
        // The group line waits for the area's first ground polygon, so areas without one leave no
        // empty group. An area number past the end of the settings' list is named by number, such
        // as "area7".
        bool named = false;
        for (int p = 0; p < header.polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getType() != DT_POLYTYPE_GROUND || poly.getArea() != area) {
                continue;
            }
            if (!named) {
                out << "g "
                    << (area < static_cast<int>(areas.size()) ? areas[area] : "area" + std::to_string(area))
                    << "\n";
                named = true;
            }
            // A convex polygon as a fan; OBJ counts vertices from 1.
            for (int k = 2; k < poly.vertCount; ++k) {
                // Corner 0 is shared by all triangles: five corners give (0,1,2), (0,2,3) and
                // (0,3,4).
                out << "f " << poly.verts[0] + 1 << ' ' << poly.verts[k - 1] + 1 << ' ' << poly.verts[k] + 1
                    << "\n";
            }
        }
    }
    return static_cast<bool>(out);
}

std::optional<std::string> FirstLevelId(engine::ContentDatabase& content) {
    const std::filesystem::path folder = content.Root() / LevelPrefix;
    // The error_code overloads keep a missing or unreadable folder from throwing. A walk that
    // fails midway just ends, and the ids found so far are still tried.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return std::nullopt;
    }
    // A content id is the file's path inside the content folder without ".json".
    std::vector<std::string> ids;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".json") {
            std::filesystem::path relative = it->path().lexically_relative(content.Root());
            relative.replace_extension();
            ids.push_back(relative.generic_string());
        }
    }
    // Directory order is unspecified, so sorting makes the choice repeatable. It compares text,
    // not numbers: "levels/10" comes before "levels/2".
    std::sort(ids.begin(), ids.end());
    for (const std::string& id : ids) {
        if (content.Template(id) != nullptr) {
            return id;
        }
    }
    return std::nullopt;
}

int DumpNavMesh(engine::World& world, engine::ContentDatabase& content, const std::filesystem::path& file,
                std::ostream& out, std::ostream& err) {
    const std::optional<std::string> id = FirstLevelId(content);
    if (!id) {
        err << "longshot: no level template under " << (content.Root() / LevelPrefix).string()
            << "; nothing to bake\n";
        return 1;
    }
    engine::SceneObject& root = world.Instantiate(*content.Template(*id));
    auto& navigation = world.Get<engine::NavigationService>();
    if (!navigation.BuildLevel(*id, root)) {
        err << "longshot: the navmesh of " << *id << " could not be baked (see the log above)\n";
        return 1;
    }
    std::ostringstream obj;
    if (!WriteNavMeshObj(navigation, obj)) {
        err << "longshot: the navmesh of " << *id << " is empty\n";
        return 1;
    }
    // Opened only once the OBJ text is complete, because opening empties the file: a failed bake
    // leaves an earlier dump as it was.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << obj.str();
    stream.close();
    // Tested after close, which flushes, so a disk that fills up at the last write is reported
    // too.
    if (!stream) {
        err << "longshot: cannot write " << file.string() << "\n";
        return 1;
    }
    const std::string text = obj.str();
    const auto count = [&](std::string_view prefix) {
        std::size_t n = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            // Counts lines that start with the prefix; the space in "v " and "f " is part of the
            // match.
            n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    };
    out << "longshot: wrote the navmesh of " << *id << " to " << file.string() << " (" << count("v ")
        << " vertices, " << count("f ") << " triangles)\n";
    return 0;
}

}  // namespace app
