/*
 * Checks how draw items are sorted and cut into batches. BuildBatches reorders the item list in
 * place and describes each batch as a first index and a count into it, so batches are valid only
 * together with the list as it was left. Opaque items may be regrouped freely by mesh and
 * material, while transparent ones have to keep their order by depth.
 */
#include <gtest/gtest.h>

#include "engine/render/Batching.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace {

using engine::DrawBatch;
using engine::DrawItem;

class BatchingTest : public ::testing::Test {
protected:
    engine::MeshData box;
    engine::MeshData sphere;
    engine::Material red;
    engine::Material blue;

    // An item keeps pointers to the mesh and material, and grouping goes by those addresses. The
    // fixture's empty meshes are therefore enough to tell items apart.
    DrawItem Item(const engine::MeshData& mesh, const engine::Material* material, float distance = 0.0f,
                  bool transparent = false) {
        DrawItem item;
        item.mesh = &mesh;
        item.material = material;
        item.distance = distance;
        item.transparent = transparent;
        return item;
    }
};

TEST_F(BatchingTest, GroupsByMeshAndMaterialWhateverTheOrder) {
    // A null material is a key like any other. The seven items make four groups: box with red 2,
    // sphere with red 2, box with blue 1 and box with none 2.
    std::vector<DrawItem> items = {Item(box, &red),    Item(sphere, &red), Item(box, &blue),  Item(box, &red),
                                   Item(box, nullptr), Item(sphere, &red), Item(box, nullptr)};
    std::vector<DrawBatch> batches;
    engine::BuildBatches(items, true, batches);
    ASSERT_EQ(batches.size(), 4u);
    std::size_t covered = 0;
    for (const DrawBatch& batch : batches) {
        EXPECT_EQ(batch.first, covered) << "batches cover the items in order without gaps";
        covered += batch.count;
        for (std::size_t i = batch.first; i < batch.first + batch.count; ++i) {
            EXPECT_EQ(items[i].mesh, batch.mesh);
            EXPECT_EQ(items[i].material, batch.material);
        }
        // No two batches share a key.
        for (const DrawBatch& other : batches) {
            if (&other != &batch) {
                EXPECT_FALSE(other.mesh == batch.mesh && other.material == batch.material);
            }
        }
    }
    EXPECT_EQ(covered, items.size());
}

TEST_F(BatchingTest, BatchingOffDrawsEachItemAlone) {
    std::vector<DrawItem> items = {Item(box, &red), Item(box, &red), Item(box, &red)};
    std::vector<DrawBatch> batches;
    engine::BuildBatches(items, false, batches);
    ASSERT_EQ(batches.size(), 3u);
    for (const DrawBatch& batch : batches) {
        EXPECT_EQ(batch.count, 1u);
    }
    // The output still holds three batches from the call before. Getting one shows that the list
    // is replaced and not appended to.
    engine::BuildBatches(items, true, batches);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].count, 3u);
}

TEST_F(BatchingTest, SeeThroughItemsComeLastFarthestFirstAndOnlyNeighboursMerge) {
    std::vector<DrawItem> items = {Item(box, &red, 5, true), Item(box, &blue, 1), Item(box, &red, 50, true),
                                   Item(box, &red, 20, true), Item(sphere, &red, 10, true)};
    std::vector<DrawBatch> batches;
    engine::BuildBatches(items, true, batches);
    ASSERT_FALSE(items[0].transparent);
    // Item 0 is the only opaque one, so the first pair compared is items 1 and 2. The transparent
    // distances run 50, 20, 10, 5.
    for (std::size_t i = 2; i < items.size(); ++i) {
        EXPECT_GE(items[i - 1].distance, items[i].distance) << "back to front";
    }
    // Box 50 and box 20 merge; the sphere at 10 separates them from the box at 5.
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_FALSE(batches[0].transparent);
    EXPECT_EQ(batches[1].count, 2u);
    EXPECT_EQ(batches[2].mesh, &sphere);
    EXPECT_EQ(batches[3].count, 1u);
}

}  // namespace
