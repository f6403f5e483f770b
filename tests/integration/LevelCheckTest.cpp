// The level checker through --check-content: a copy of the shipped content with each rule broken once, in
// a level of its own, fails the check with an error naming that level and the object at fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream buffer;  // through rdbuf: g++ 12 misreads the stream iterators as a null read
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    // Content files carry comments.
    return json::parse(text, nullptr, true, true);
}

void WriteJson(const std::filesystem::path& file, const json& value) {
    std::ofstream(file, std::ios::trunc) << value.dump(2);
}

// The child named `name` of a template object (or the template itself).
json& Child(json& object, const std::string& name) {
    for (json& child : object["children"]) {
        if (child.value("name", "") == name) {
            return child;
        }
    }
    ADD_FAILURE() << "no child named " << name;
    static json none;
    return none;
}

class LevelCheckTest : public ::testing::Test {
protected:
    LevelCheckTest() {
        std::filesystem::copy(LONGSHOT_CONTENT_DIR, broken.Path(), std::filesystem::copy_options::recursive);
    }

    // Edits a level template of the copy in place.
    template <class Edit>
    void EditLevel(const std::string& id, Edit edit) {
        const std::filesystem::path file = broken.Path() / (id + ".json");
        json level = ReadJson(file);
        edit(level["template"]);
        WriteJson(file, level);
    }

    template <class Edit>
    void EditAsset(const std::string& id, Edit edit) {
        const std::filesystem::path file = broken.Path() / (id + ".json");
        json asset = ReadJson(file);
        edit(asset);
        WriteJson(file, asset);
    }

    testing_support::TempDir broken;
};

TEST_F(LevelCheckTest, EachBrokenRuleIsNamedWithItsLevelAndObject) {
    // A thrower far out to the side: the rig cannot pan to it.
    EditLevel("levels/Marsh/Level1", [](json& level) {
        Child(Child(level, "Enemies"), "Thrower1")["position"] = {-60, 0, 10};
    });
    // A thrower beyond the walkable ground.
    EditLevel("levels/Marsh/Level2", [](json& level) {
        Child(Child(level, "Enemies"), "Thrower1")["position"] = {0, 0, 300};
    });
    // A thrower fenced into a pen: it stands on the mesh but can never walk out to throw.
    EditLevel("levels/Marsh/Level3", [](json& level) {
        const glm::vec3 at(-6.0f, 0.0f, 22.0f);
        Child(Child(level, "Enemies"), "Thrower1")["position"] = {at.x, at.y, at.z};
        const struct {
            float x, z, sx, sz;
        } walls[] = {{0, 5, 11, 1}, {0, -5, 11, 1}, {5, 0, 1, 11}, {-5, 0, 1, 11}};
        int n = 0;
        for (const auto& w : walls) {
            level["children"].push_back(
                {{"name", "Pen" + std::to_string(++n)},
                 {"position", {at.x + w.x, 1.5, at.z + w.z}},
                 {"scale", {w.sx, 3, w.sz}},
                 {"components",
                  {{{"type", "MeshRenderer"}, {"mesh", "Box"}, {"material", "materials/MarshStilt"}},
                   {{"type", "BoxCollider"}}}}});
        }
    });
    // A boss whose wandering path lies far past the walkable ground.
    EditAsset("levels/Marsh/paths/Level4Wander", [](json& path) {
        path["points"] = {{-8, 0, 300}, {0, 0, 306}, {8, 0, 302}};
    });
    // The bosses' area shrunk to a corner away from the boss's wandering path.
    EditLevel("levels/Marsh/Level5", [](json& level) {
        json& area = Child(level, "BossArea")["components"][0];
        area["size"] = {10, 12, 10};
        area["center"] = {0, 2, 10};
    });
    // The victims moved off the walkable ground.
    EditLevel("levels/Marsh/Level6", [](json& level) { Child(level, "Victims")["position"] = {0, 0, 300}; });
    // A final camera under the ground cannot see its boss.
    EditAsset("levels/Marsh/tracks/Level7", [](json& track) { track["finalCameraOffset"] = {0, -30, 0}; });
    // A rig that cannot tilt down to where the near throwers stop.
    EditLevel("levels/Cinder/Level3", [](json& level) {
        for (json& camera : Child(level, "ShootingCameras")["children"]) {
            camera["components"][0]["pov"]["vertical"]["maxValue"] = 5;
        }
    });
    // The second level of a location copied from the first under its own name.
    {
        json first = ReadJson(broken.Path() / "levels/Cinder/Level1.json");
        first["template"]["name"] = "CinderLevel2";
        for (json& component : first["template"]["components"]) {
            if (component["type"] == "NavMeshSurface") {
                component["levelKey"] = "levels/Cinder/Level2";
            }
        }
        WriteJson(broken.Path() / "levels/Cinder/Level2.json", first);
    }

    const testing_support::GameOutcome check =
        testing_support::RunGame("--check-content --content " + broken.Path().string());
    EXPECT_NE(check.exitCode, 0);
    const char* expected[] = {
        "level 'MarshLevel1' (Marsh 1): thrower 'Enemies/Thrower1' where it stands at (-60.0, ",
        "level 'MarshLevel2' (Marsh 2): thrower 'Enemies/Thrower1' stands at (0.0, 0.0, 300.0), off the "
        "navmesh",
        "level 'MarshLevel3' (Marsh 3): thrower 'Enemies/Thrower1' cannot walk from (-6.0, 0.0, 22.0) to "
        "where it "
        "stops",
        "level 'MarshLevel4' (Marsh 4): boss 1's wandering path 'BossWander' runs off the navmesh at (",
        "level 'MarshLevel5' (Marsh 5): boss 1's wandering path 'BossWander' leaves the bosses' area at (",
        "level 'MarshLevel6' (Marsh 6): the victims' box 'Victims' lies mostly off the navmesh",
        "level 'MarshLevel6' (Marsh 6): victim 'Victims/Victim1' stands at (",
        "the track cannot frame boss 1 of level 'MarshLevel7' (Marsh 7): 'Ground' hides the boss from the "
        "final camera",
        "level 'CinderLevel3' (Cinder 3): thrower 'Enemies/Thrower1' where it stops at (",
        "outside the rig's tilt (-15 to 5)",
        "level 'CinderLevel2' (Cinder 2): laid out exactly as level 'CinderLevel1' (Cinder 1)",
    };
    for (const char* fault : expected) {
        EXPECT_NE(check.output.find(fault), std::string::npos) << fault << "\n" << check.output;
    }
    EXPECT_NE(check.output.find("outside the rig's pan (-35 to 35)"), std::string::npos) << check.output;
    // Nothing of the levels left alone is blamed.
    for (const char* untouched :
         {"'VillageLevel1'", "'WinterLevel1'", "'TumbleweedLevel1'", "'CinderLevel8'"}) {
        EXPECT_EQ(check.output.find(untouched), std::string::npos) << untouched << "\n" << check.output;
    }
}

}  // namespace
