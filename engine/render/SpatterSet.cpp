/*
 * Keeps flying drops and surface splats in two fixed-size pools and lists the component in
 * RenderWorld while it is enabled. New entries pass through SlotFrom, which searches from a cursor
 * left by the last write. OnUpdate ages splats only; drops change through the references their
 * owner gets from AddDrop or Drops. Dead entries stay in the vectors, so every reader has to test
 * `live`. OnCreate must run before the first add, because slot search divides by the pool size.
 */
#include "engine/render/SpatterSet.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

// The slot for a newcomer: the first free one from `next` on, or `next` itself (the oldest written) when
// every slot is taken.
template <class T>
std::size_t SlotFrom(const std::vector<T>& items, std::size_t next) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The search wraps: with 4 slots and `next` at 2 it visits 2, 3, 0, 1.
        const std::size_t slot = (next + i) % items.size();
        if (!items[slot].live) {
            return slot;
        }
    }
    return next % items.size();
}

}  // namespace

void SpatterSet::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, maxDrops, {1, 100000});
    LONGSHOT_FIELD(fields, maxSplats, {1, 100000});
    LONGSHOT_FIELD(fields, splatLifetime, {0.01, 1e6});
    LONGSHOT_FIELD(fields, splatFade, {0, 1e6});
    LONGSHOT_FIELD(fields, splatLift, {0, 1});
}

void SpatterSet::OnCreate() {
    // At least one slot is made even if the limit was set to 0 or less in code, which keeps the
    // modulo in SlotFrom and AddDrop defined. A later change of maxDrops or maxSplats does not
    // resize the pools.
    drops_.assign(static_cast<std::size_t>(std::max(1, maxDrops)), Drop{});
    splats_.assign(static_cast<std::size_t>(std::max(1, maxSplats)), Splat{});
}

void SpatterSet::OnEnable() {
    RenderWorld::Add(GetWorld().Get<RenderWorld>().spatters, this);
}

void SpatterSet::OnDisable() {
    RenderWorld::Remove(GetWorld().Get<RenderWorld>().spatters, this);
}

void SpatterSet::OnUpdate() {
    const float dt = GetWorld().GetTime().DeltaTime();
    for (Splat& splat : splats_) {
        if (splat.live) {
            splat.age += dt;
            // The comparison is strict, so a splat whose age reaches splatLifetime dies in that
            // same update and its slot is free for the next AddSplat.
            splat.live = splat.age < splatLifetime;
        }
    }
}

// The returned reference points into the pool, and a later AddDrop may overwrite that slot with
// another drop.
SpatterSet::Drop& SpatterSet::AddDrop(const glm::vec3& position, const glm::vec3& velocity, float size,
                                      const Color& color) {
    const std::size_t slot = SlotFrom(drops_, nextDrop_);
    nextDrop_ = (slot + 1) % drops_.size();
    Drop& drop = drops_[slot];
    drop = Drop{position, velocity, color, size, 0.0f, true};
    return drop;
}

void SpatterSet::AddSplat(const glm::vec3& position, const glm::vec3& normal, float radius, float angle,
                          const Color& color, std::uint32_t shape) {
    const std::size_t slot = SlotFrom(splats_, nextSplat_);
    nextSplat_ = (slot + 1) % splats_.size();
    splats_[slot] = Splat{position, normal, color, radius, angle, 0.0f, shape, true};
}

// Only the flags are reset; the cursors stay where they are, and the next add finds its first slot
// free.
void SpatterSet::Clear() {
    for (Drop& drop : drops_) {
        drop.live = false;
    }
    for (Splat& splat : splats_) {
        splat.live = false;
    }
}

int SpatterSet::LiveDrops() const {
    return static_cast<int>(
        std::count_if(drops_.begin(), drops_.end(), [](const Drop& d) { return d.live; }));
}

int SpatterSet::LiveSplats() const {
    return static_cast<int>(
        std::count_if(splats_.begin(), splats_.end(), [](const Splat& s) { return s.live; }));
}

float SpatterSet::SplatOpacity(const Splat& splat) const {
    if (!splat.live) {
        return 0.0f;
    }
    const float left = splatLifetime - splat.age;
    // Testing for a zero fade first keeps the division below from dividing by zero. With a
    // lifetime of 8 and a fade of 2, age 5 leaves 3 seconds and gives 1, while age 7 leaves 1
    // second and gives 0.5.
    if (splatFade <= 0.0f || left >= splatFade) {
        return 1.0f;
    }
    // A fade longer than the lifetime starts below 1: fade 10 with lifetime 8 begins at 0.8.
    return std::clamp(left / splatFade, 0.0f, 1.0f);
}

}  // namespace engine
