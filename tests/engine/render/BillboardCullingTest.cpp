// Effects and trails are drawn by a camera only when their object's layer is in its culling mask, as
// meshes are: the X-ray camera, which draws the skeleton layer alone, must not show the bullet's trail or
// the blood, and the main camera must not show effects put on the skeleton layer.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Billboards.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TrailRenderer.h"
#include "support/WorldFixture.h"

namespace {

using engine::BillboardVertex;

constexpr int EffectLayer = 9;
constexpr int SkeletonLayer = 11;

class BillboardCullingTest : public testing_support::WorldFixture {
protected:
    engine::Camera& MakeCamera(std::uint32_t cullingMask) {
        engine::Camera* camera = scene().CreateObject("Eye").AddComponent<engine::Camera>();
        camera->cullingMask = cullingMask;
        return *camera;
    }
    // Five live particles in front of the camera.
    engine::ParticleSystem& MakeBurst(int layer, bool glowing) {
        engine::SceneObject& object = scene().CreateObject("Burst");
        object.SetLayer(layer);
        object.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
        auto* system = object.AddComponent<engine::ParticleSystem>();
        system->rateOverTime = 0.0f;
        system->bursts = {{0.0f, 5}};
        system->startLifetime = 10.0f;
        system->additive = glowing;
        system->Play();
        system->Simulate(0.01f);
        return *system;
    }
    // A streak of two recorded points ending at its object, across the view.
    engine::TrailRenderer& MakeTrail(int layer) {
        engine::SceneObject& object = scene().CreateObject("Trail");
        object.SetLayer(layer);
        object.GetTransform().SetPosition({1.0f, 0.0f, 5.0f});
        auto* trail = object.AddComponent<engine::TrailRenderer>();
        trail->time = 100.0f;
        trail->Record({-1.0f, 0.0f, 5.0f}, trail->Now());
        trail->Record({0.0f, 0.0f, 5.0f}, trail->Now());
        return *trail;
    }
    void Collect(const engine::Camera& camera) {
        engine::CollectBillboards(camera, world.Get<engine::RenderWorld>(), blended, additive);
    }

    std::vector<BillboardVertex> blended;
    std::vector<BillboardVertex> additive;
};

TEST_F(BillboardCullingTest, ACameraDrawsOnlyTheEffectsAndTrailsOnItsLayers) {
    MakeBurst(EffectLayer, false);
    MakeBurst(EffectLayer, true);
    MakeTrail(EffectLayer);
    struct Case {
        const char* what;
        std::uint32_t mask;
        bool drawn;
    };
    const Case cases[] = {
        {"everything", 0xFFFFFFFFu, true},
        {"all but the skeleton layer (the main camera)", ~(1u << SkeletonLayer), true},
        {"the skeleton layer alone (the X-ray camera)", 1u << SkeletonLayer, false},
        {"nothing", 0u, false},
        {"the effect layer alone", 1u << EffectLayer, true},
    };
    engine::Camera& camera = MakeCamera(0u);
    for (const Case& c : cases) {
        camera.cullingMask = c.mask;
        blended.push_back({});  // stale output must not survive a collect
        Collect(camera);
        // Six vertices a quad: five particles and the trail's two segments, or nothing.
        EXPECT_EQ(blended.size(), c.drawn ? (5u + 2u) * 6u : 0u) << c.what;
        EXPECT_EQ(additive.size(), c.drawn ? 5u * 6u : 0u) << c.what;
    }
}

TEST_F(BillboardCullingTest, TwoCamerasSplitTheEffectsByLayer) {
    engine::ParticleSystem& onSkeleton = MakeBurst(SkeletonLayer, false);
    engine::TrailRenderer& trail = MakeTrail(EffectLayer);
    const engine::Camera& main = MakeCamera(~(1u << SkeletonLayer));
    const engine::Camera& xRay = MakeCamera(1u << SkeletonLayer);

    Collect(xRay);
    EXPECT_EQ(blended.size(), 5u * 6u)
        << "the X-ray camera sees the particles on its layer and not the trail";

    Collect(main);
    EXPECT_EQ(blended.size(), 2u * 6u)
        << "the main camera sees the trail's two segments and not the particles";

    // A disabled effect is drawn by nobody, whatever its layer.
    trail.SetEnabled(false);
    Collect(main);
    EXPECT_TRUE(blended.empty());
    onSkeleton.SetEnabled(false);
    Collect(xRay);
    EXPECT_TRUE(blended.empty());
}

TEST_F(BillboardCullingTest, CameraDrawsLayerFollowsTheMaskBitAndDrawsLayersOutsideItsRange) {
    engine::Camera* camera = &MakeCamera((1u << 0) | (1u << 31));
    EXPECT_TRUE(engine::CameraDrawsLayer(*camera, 0));
    EXPECT_TRUE(engine::CameraDrawsLayer(*camera, 31));
    EXPECT_FALSE(engine::CameraDrawsLayer(*camera, 1));
    EXPECT_FALSE(engine::CameraDrawsLayer(*camera, 30));
    EXPECT_TRUE(engine::CameraDrawsLayer(*camera, -1)) << "no layer: nothing to cull by";
    EXPECT_TRUE(engine::CameraDrawsLayer(*camera, 32));
}

}  // namespace
