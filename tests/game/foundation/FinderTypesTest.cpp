/*
 * Checks that finder settings written as JSON arrive in the finder objects, and that bad settings
 * are reported with file and field. The fixture registers the engine and finder types and writes a
 * project file with four layers. Each test then writes its finder files, calls Load() and looks at
 * the typed assets or the collected errors. Layer names are checked as the bit masks the physics
 * world makes of them.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/physics/Physics.h"
#include "game/foundation/BoxCastFinder.h"
#include "game/foundation/BoxOverlapFinder.h"
#include "game/foundation/FinderTypes.h"
#include "game/foundation/InRadiusFinder.h"
#include "game/foundation/InViewFinder.h"
#include "game/foundation/RaycastFinder.h"
#include "game/foundation/SphereCastFinder.h"
#include "game/foundation/SphereOverlapFinder.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace {

class FinderContentTest : public testing_support::WorldFixture {
protected:
    // The types are registered here, before any test calls Load(), because the database needs them
    // to turn an asset name such as "RaycastFinder" into an object.
    FinderContentTest() {
        engine::RegisterEngineTypes(types);
        game::RegisterFinderTypes(types);
        // A layer's position in this list is its bit number: Default 0, Player 1, Enemy 2 and
        // Ragdoll 3. Changing the order changes the masks the tests expect.
        dir.Write("ProjectSettings.json",
                  R"({"asset": "ProjectSettings", "layers": ["Default", "Player", "Enemy", "Ragdoll"]})");
    }
    // Call this after the test has written its files, since the directory is read here. The
    // database belongs to the world, and the returned reference is valid only as long as the world
    // keeps it.
    engine::ContentDatabase& Load() {
        auto& content = world.Emplace<engine::ContentDatabase>(world, types);
        content.Load(dir.Path());
        return content;
    }
    engine::TypeRegistry types;
    testing_support::TempDir dir;
};

TEST_F(FinderContentTest, EveryFinderReadsItsSettingsFromContent) {
    dir.Write("finders/Aim.json", R"({"asset": "SphereCastFinder", "distance": 250, "radius": 0.2,
        "layerMask": ["Enemy", "Ragdoll"], "triggerInteraction": "Ignore", "pickPlace": "Parent"})");
    // A mask can be the single word "Everything" instead of a list of layer names.
    dir.Write("finders/Pick.json", R"({"asset": "RaycastFinder", "layerMask": "Everything",
        "pickPlace": "AttachedRigidbody"})");
    dir.Write(
        "finders/Sweep.json",
        R"({"asset": "BoxCastFinder", "halfExtents": [1, 2, 3], "rotation": [0, 45, 0], "layerMask": []})");
    // This finder keeps its mask, trigger rule and pick place in a nested settings object, while
    // the cast finders have them at the top level.
    dir.Write("finders/Blast.json", R"({"asset": "SphereOverlapFinder", "radius": 4,
        "settings": {"layerMask": ["Enemy"], "triggerInteraction": "Collide", "pickPlace": "Children"}})");
    dir.Write("finders/Volume.json", R"({"asset": "BoxOverlapFinder", "halfExtents": [1, 1, 1]})");
    dir.Write("finders/Near.json", R"({"asset": "InRadiusFinder", "radius": 3, "layerMask": ["Player"]})");
    dir.Write("finders/Eyes.json", R"({"asset": "InViewFinder", "radius": 20, "angle": 60})");
    engine::ContentDatabase& content = Load();
    // Every load error becomes its own failure, so one run shows all the files that did not read.
    for (const auto& error : content.Errors()) {
        ADD_FAILURE() << error.ToString();
    }
    engine::Physics& physics = world.Get<engine::Physics>();

    const auto* aim = content.Get<game::SphereCastFinder>("finders/Aim");
    ASSERT_NE(aim, nullptr);
    EXPECT_FLOAT_EQ(aim->distance, 250);
    // Enemy is bit 2 and Ragdoll bit 3, so the mask is 4 | 8 = 12.
    EXPECT_EQ(physics.MaskOf(aim->layerMask), (1 << 2) | (1 << 3));
    EXPECT_EQ(aim->triggerInteraction, engine::QueryTriggerInteraction::Ignore);
    EXPECT_EQ(aim->pickPlace, game::PickPlace::Parent);
    EXPECT_EQ(physics.MaskOf(content.Get<game::RaycastFinder>("finders/Pick")->layerMask), engine::AllLayers);
    // An empty list is a real choice of no layers and gives 0; it does not fall back to a default
    // mask.
    EXPECT_EQ(physics.MaskOf(content.Get<game::BoxCastFinder>("finders/Sweep")->layerMask), 0);
    const auto* blast = content.Get<game::SphereOverlapFinder>("finders/Blast");
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(physics.MaskOf(blast->settings.layerMask), 1 << 2);
    EXPECT_EQ(blast->settings.pickPlace, game::PickPlace::Children);
    EXPECT_NE(content.Get<game::BoxOverlapFinder>("finders/Volume"), nullptr);
    EXPECT_EQ(physics.MaskOf(content.Get<game::InRadiusFinder>("finders/Near")->layerMask), 1 << 1);
    EXPECT_FLOAT_EQ(content.Get<game::InViewFinder>("finders/Eyes")->angle, 60);
}

TEST_F(FinderContentTest, BadSettingsAreErrorsNamingTheFileAndField) {
    // Three settings are wrong in one file and each must be reported, so reading may not stop at
    // the first error. "Enemy" is valid, which is why the layer error points at index 1.
    dir.Write("finders/Bad.json", R"({"asset": "RaycastFinder", "layerMask": ["Enemy", "Enemies"],
        "pickPlace": "Grandparent", "distance": -1})");
    // A lone layer name is refused even though the layer exists; a single layer has to be written
    // as a list of one.
    dir.Write("finders/Worse.json",
              R"({"asset": "SphereOverlapFinder", "settings": {"layerMask": "Enemy"}})");
    engine::ContentDatabase& content = Load();
    std::string all;
    for (const auto& error : content.Errors()) {
        all += error.ToString() + "\n";
    }
    // The text is the file, then the path to the field, then the reason. Streaming all the errors
    // shows what was reported when a search fails.
    EXPECT_NE(all.find("finders/Bad.json: /layerMask/1: unknown layer 'Enemies'"), std::string::npos) << all;
    EXPECT_NE(all.find("finders/Bad.json: /pickPlace"), std::string::npos) << all;
    EXPECT_NE(all.find("finders/Bad.json: /distance"), std::string::npos) << all;
    EXPECT_NE(all.find("finders/Worse.json: /settings/layerMask"), std::string::npos) << all;
}

}  // namespace
