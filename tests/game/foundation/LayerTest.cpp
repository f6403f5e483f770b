/*
 * Checks how Layer turns a list of layer names into indices and bit masks. The first tests pass
 * lists straight to FromNames; the world tests fetch the shared instance through ClassWide, with
 * and without a loaded ContentDatabase.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/foundation/Layer.h"
#include "support/WorldFixture.h"

namespace {

using game::Layer;

TEST(LayerTest, IndicesArePositionsInTheLayerList) {
    const Layer layer = Layer::FromNames({"Default", "Water", "Enemy", "Player", "Projectile"});
    EXPECT_EQ(layer.Default, 0);
    EXPECT_EQ(layer.Enemy, 2);
    EXPECT_EQ(layer.Player, 3);
    EXPECT_EQ(layer.Projectile, 4);
    EXPECT_EQ(layer.DefaultMask, 1);
    EXPECT_EQ(layer.EnemyMask, 1 << 2);
    EXPECT_EQ(layer.PlayerMask, 1 << 3);
}

TEST(LayerTest, MissingLayersHitNothing) {
    const Layer layer = Layer::FromNames({"Default", "Water"});
    // A missing name gets index -1 but mask 0, so the mask selects no layer and -1 is not used as
    // a shift count.
    EXPECT_EQ(layer.Player, -1);
    EXPECT_EQ(layer.Enemy, -1);
    EXPECT_EQ(layer.Projectile, -1);
    EXPECT_EQ(layer.PlayerMask, 0);
    EXPECT_EQ(layer.EnemyMask, 0);
    EXPECT_EQ(layer.DefaultMask, 1);
}

TEST(LayerTest, RepeatedNamesCountOnceAndWideIndicesGetNoMask) {
    // Forty names run past the 32 bits of a mask: index 31 still gets the top bit, while 35 keeps
    // its index and gets mask 0. Of the two "Enemy" entries the first, 5, wins over 9.
    std::vector<std::string> names(40, "Unused");
    names[5] = "Enemy";
    names[9] = "Enemy";
    names[31] = "Player";
    names[35] = "Default";
    const Layer layer = Layer::FromNames(names);
    EXPECT_EQ(layer.Enemy, 5);
    EXPECT_EQ(layer.EnemyMask, 1 << 5);
    EXPECT_EQ(layer.Player, 31);
    // Compared as unsigned because bit 31 is the sign bit of an int.
    EXPECT_EQ(static_cast<unsigned>(layer.PlayerMask), 1u << 31);
    EXPECT_EQ(layer.Default, 35);
    EXPECT_EQ(layer.DefaultMask, 0);
}

class LayerWorldTest : public testing_support::WorldFixture {};

TEST_F(LayerWorldTest, WithoutContentOnlyTheDefaultLayerExists) {
    const Layer& layer = world.ClassWide<Layer>();
    EXPECT_EQ(layer.Default, 0);
    EXPECT_EQ(layer.DefaultMask, 1);
    EXPECT_EQ(layer.Enemy, -1);
}

TEST_F(LayerWorldTest, ReadsTheShippedLayerListOnceOnFirstUse) {
    engine::TypeRegistry types;
    engine::RegisterEngineTypes(types);
    game::RegisterGameTypes(types);
    // The content must be loaded before the first ClassWide<Layer> call below, as the list is read
    // on first use.
    auto& content = world.Emplace<engine::ContentDatabase>(world, types);
    ASSERT_TRUE(content.Load(LONGSHOT_CONTENT_DIR));
    const auto& names = content.Settings().layers;
    // A name not in the list gives names.size() here but -1 in Layer, so a layer missing from the
    // content fails the comparison.
    auto indexOf = [&](const std::string& name) {
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    };

    const Layer& layer = world.ClassWide<Layer>();
    EXPECT_EQ(layer.Default, indexOf("Default"));
    EXPECT_EQ(layer.Player, indexOf("Player"));
    EXPECT_EQ(layer.Enemy, indexOf("Enemy"));
    EXPECT_EQ(layer.Projectile, indexOf("Projectile"));
    EXPECT_GT(layer.Enemy, 0);
    EXPECT_EQ(layer.EnemyMask, 1 << layer.Enemy);
    EXPECT_EQ(&world.ClassWide<Layer>(), &layer);
}

}  // namespace
