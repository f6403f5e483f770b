/*
 * Sorts the draw items in place, then walks them once, growing the last batch while mesh, material
 * and transparency match. Batches refer to items by index, so the sorted list must keep its order
 * while they are in use.
 */
#include "engine/render/Batching.h"

#include <algorithm>
#include <functional>

namespace engine {

void BuildBatches(std::vector<DrawItem>& items, bool batching, std::vector<DrawBatch>& outBatches) {
    outBatches.clear();
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.transparent != b.transparent) {
            return !a.transparent;
        }
        // Distance alone decides here, so see-through items share a batch only if they end up as
        // neighbours.
        if (a.transparent) {
            return a.distance > b.distance;
        }
        if (a.material != b.material) {
            // std::less gives a consistent order even for unrelated pointers.
            return std::less<const Material*>()(a.material, b.material);
        }
        return std::less<const MeshData*>()(a.mesh, b.mesh);
    });
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (batching && !outBatches.empty()) {
            DrawBatch& last = outBatches.back();
            if (last.mesh == item.mesh && last.material == item.material &&
                last.transparent == item.transparent) {
                ++last.count;
                continue;
            }
        }
        outBatches.push_back(DrawBatch{item.mesh, item.material, item.transparent, i, 1});
    }
}

}  // namespace engine
