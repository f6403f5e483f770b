/*
 * Runs the game with command-line flags and judges each run by its exit code, its printed output
 * and the files it leaves behind. The navmesh dump is tried on the shipped content and on small
 * made-up content, and a bad font must stop the game from starting. Two parts are called directly
 * instead: the option parser, and the reader that turns an OBJ dump into debug lines. Runs keep
 * their data in a temporary directory, so they don't touch a player's progress.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/Options.h"
#include "app/PhysicsDebugView.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

using Outcome = testing_support::GameOutcome;
using testing_support::RunGame;

TEST(NavMeshDumpTest, WritesTheFirstLevelsNavMeshAsObjWithFacesOnItsOwnVertices) {
    testing_support::TempDir dir;
    const std::filesystem::path obj = dir.Path() / "yard.obj";
    const Outcome run = RunGame("--dump-navmesh " + obj.string() + " --data-dir " + dir.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The first level template in path order.
    EXPECT_NE(run.output.find("levels/Cinder/Level1"), std::string::npos) << run.output;

    std::ifstream file(obj);
    ASSERT_TRUE(file) << "no file at " << obj;
    int vertices = 0;
    int faces = 0;
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "v") {
            float x = 0, y = 0, z = 0;
            EXPECT_TRUE(fields >> x >> y >> z) << line;
            ++vertices;
        } else if (kind == "f") {
            int corners = 0;
            // The loop ends at the first field that isn't a number or at the end of the line, so
            // "f 1 2 3" gives 3 corners. Each index is compared with the vertices read so far,
            // which means a face placed before its vertices fails even if they come later.
            for (long index = 0; fields >> index; ++corners) {
                EXPECT_GE(index, 1) << line;
                EXPECT_LE(index, vertices) << line << " (faces follow the vertices they name)";
            }
            EXPECT_EQ(corners, 3) << line;
            ++faces;
        }
    }
    // Asks for more than a single triangle, which would have 3 vertices and 1 face.
    EXPECT_GT(vertices, 3);
    EXPECT_GT(faces, 1);
    EXPECT_NE(run.output.find(std::to_string(vertices) + " vertices"), std::string::npos) << run.output;
}

TEST(NavMeshDumpTest, NoLevelOrNothingToBakeFailsWithAMessageAndWritesNothing) {
    // Content with its project settings and no level at all (the shipped catalogue names its levels, so a
    // copy without them would not load).
    testing_support::TempDir content;
    std::filesystem::copy_file(std::filesystem::path(LONGSHOT_CONTENT_DIR) / "ProjectSettings.json",
                               content.Path() / "ProjectSettings.json");
    testing_support::TempDir dir;
    const std::filesystem::path obj = dir.Path() / "none.obj";
    const std::string common = " --data-dir " + dir.Path().string() + " --content " + content.Path().string();

    // This run has to come before Bare.json is written below, because both runs share the content
    // directory and this one needs it without levels.
    const Outcome noLevel = RunGame("--dump-navmesh " + obj.string() + common);
    EXPECT_EQ(noLevel.exitCode, 1) << noLevel.output;
    EXPECT_NE(noLevel.output.find("no level template"), std::string::npos) << noLevel.output;
    EXPECT_FALSE(std::filesystem::exists(obj));

    // A level with nothing to walk on.
    content.Write("levels/Bare.json", R"({"template": {"name": "Bare"}})");
    const Outcome bare = RunGame("--dump-navmesh " + obj.string() + common);
    EXPECT_EQ(bare.exitCode, 1) << bare.output;
    EXPECT_NE(bare.output.find("levels/Bare could not be baked"), std::string::npos) << bare.output;
    // The path is the same as in the first run, which was checked to leave nothing there, so a
    // file found now could only come from this one.
    EXPECT_FALSE(std::filesystem::exists(obj));
}

TEST(PresentationFlagsTest, AFontThatDoesNotLoadIsNamedAndTheGameDoesNotStart) {
    testing_support::TempDir dir;
    const std::filesystem::path notAFont = dir.Write("broken.ttf", "this is not a TrueType file");
    const std::string common = " --headless --frames 1 --data-dir " + dir.Path().string();
    // One path exists but holds no font, the other doesn't exist at all; both must end in the same
    // message with the path in it. The single frame in the shared flags lets a run that starts
    // after all end by itself.
    for (const std::string& font : {notAFont.string(), (dir.Path() / "missing.ttf").string()}) {
        const Outcome run = RunGame("--font " + font + common);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("the font " + font + " cannot be used"), std::string::npos) << run.output;
    }
    const auto parsed =
        app::ParseOptions({"--font", "f.ttf", "--dump-navmesh", "n.obj", "--debug-physics"}, "c");
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    EXPECT_EQ(parsed.options.font, std::filesystem::path("f.ttf"));
    EXPECT_EQ(parsed.options.dumpNavMesh, std::filesystem::path("n.obj"));
    EXPECT_TRUE(parsed.options.debugPhysics);
    // As the last argument, --font has no value after it, which must be an error and not an empty
    // path.
    EXPECT_FALSE(app::ParseOptions({"--font"}, "c").Ok());
}

// The third face names vertex 9 of 4 and is dropped whole, so its edge 1-2 adds nothing. In the
// last face only the number before the slash counts, and -1 counts back from the newest vertex, so
// its corners are 2, 3 and 4.
TEST(NavMeshDumpTest, ObjEdgesListsEachSharedEdgeOnceAndSkipsFacesOnMissingVertices) {
    std::istringstream obj(
        "# two triangles sharing the edge 1-3\n"
        "v 0 0 0\nv 1 0 0\nv 1 0 1\nv 0 0 1\n"
        "g walkable\n"
        "f 1 2 3\nf 1 3 4\n"
        "f 1 2 9\n"
        "f 2/5 3//1 -1\n");
    const std::vector<engine::DebugLine> lines = app::ObjEdges(obj, engine::Color::Red());
    // 5 distinct edges of the quad's two triangles, plus 2-4 from the last face (2-3 and 3-4 are known).
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].from, glm::vec3(0, 0, 0));
    EXPECT_EQ(lines[0].to, glm::vec3(1, 0, 0));
    // The new edge is the one that closes the last face, so it runs from its last corner, vertex
    // 4, back to its first, vertex 2.
    EXPECT_EQ(lines[5].from, glm::vec3(0, 0, 1));
    EXPECT_EQ(lines[5].to, glm::vec3(1, 0, 0));
    EXPECT_EQ(lines[5].color, engine::Color::Red());
}

}  // namespace
