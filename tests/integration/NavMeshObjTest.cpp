// The navmesh dump of --dump-navmesh and the physics debug view: the current navmesh as OBJ.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/NavMeshDump.h"
#include "engine/nav/NavFixture.h"

namespace {

class NavMeshObjTest : public nav_test::NavFixture {};

// Follows the dump through the navmesh's life: the writer returns false before the bake, writes
// the baked mesh, and returns false again once it is unloaded.
TEST_F(NavMeshObjTest, TheObjDumpHasFacesThatIndexItsVertices) {
    std::ostringstream none;
    EXPECT_FALSE(app::WriteNavMeshObj(nav(), none)) << "no navmesh yet";

    AddBox("Block", glm::vec3(5.0f, 1.0f, 5.0f), glm::vec3(4.0f, 2.0f, 4.0f));
    AddArea("Boss", glm::vec3(-10.0f, 0.0f, -10.0f), glm::vec3(6.0f, 4.0f, 6.0f));
    ASSERT_TRUE(Build());
    std::ostringstream out;
    ASSERT_TRUE(app::WriteNavMeshObj(nav(), out));
    // Searching backwards from position 0 can only match at the start, so this requires the header
    // to be the very first line.
    EXPECT_EQ(out.str().rfind("# navmesh of level level\n", 0), 0u) << "named after the current level";

    std::istringstream in(out.str());
    std::string line;
    int vertices = 0;
    int faces = 0;
    std::vector<std::string> groups;
    std::vector<int> indices;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "v") {
            float x = 0;
            float y = 0;
            float z = 0;
            ASSERT_TRUE(static_cast<bool>(words >> x >> y >> z)) << line;
            EXPECT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(z));
            ++vertices;
        } else if (kind == "f") {
            int a = 0;
            int b = 0;
            int c = 0;
            ASSERT_TRUE(static_cast<bool>(words >> a >> b >> c)) << line;
            indices.insert(indices.end(), {a, b, c});
            ++faces;
        } else if (kind == "g") {
            std::string name;
            words >> name;
            groups.push_back(name);
        } else {
            // Besides v, f and g records, only blank lines and comments are accepted, so a new
            // kind of record in the dump fails here until the test learns it.
            EXPECT_TRUE(kind.empty() || kind[0] == '#') << line;
        }
    }
    EXPECT_GT(vertices, 0);
    EXPECT_GT(faces, 0);
    // OBJ counts vertices from 1. The range is checked after the whole dump is read, so the order
    // of vertices and faces doesn't matter here.
    for (int index : indices) {
        EXPECT_GE(index, 1);
        EXPECT_LE(index, vertices);
    }
    // Both the names and their order are fixed: the walkable ground comes first, then the area
    // added above as Boss.
    EXPECT_EQ(groups, (std::vector<std::string>{"Walkable", "Boss"}));

    nav().Meshes().Unload();
    std::ostringstream unloaded;
    EXPECT_FALSE(app::WriteNavMeshObj(nav(), unloaded)) << "the unloaded tile is not dumped";
}

}  // namespace
