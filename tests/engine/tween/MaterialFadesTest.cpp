/*
 * Fades the material of one of two renderers that share it, and checks that the change stays with
 * that renderer and that a fade ends when its renderer is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/MaterialFades.h"
#include "engine/tween/Tweens.h"
#include "support/WorldFixture.h"

namespace {

class MaterialFadesTest : public testing_support::WorldFixture {
protected:
    MaterialFadesTest() {
        shared.color = {0.2f, 0.4f, 0.6f, 1.0f};
        first = scene().CreateObject("First").AddComponent<engine::MeshRenderer>();
        second = scene().CreateObject("Second").AddComponent<engine::MeshRenderer>();
        // Both renderers start on the same material, so a fade that wrote to it directly would
        // show on the second one too.
        first->SetSharedMaterial(&shared);
        second->SetSharedMaterial(&shared);
    }
    engine::Tweens& tweens() { return world.Get<engine::Tweens>(); }

    engine::Material shared;
    engine::MeshRenderer* first = nullptr;
    engine::MeshRenderer* second = nullptr;
};

TEST_F(MaterialFadesTest, FadesTheRenderersOwnCopyOnly) {
    engine::FadeMaterial(tweens(), *first, 0.0f, 0.5f);
    // Runs alongside the alpha fade on the same renderer. Both results are read from one material
    // below, so the second fade must not replace the copy the first one works on.
    engine::ColorMaterial(tweens(), *first, "_RimColor", engine::Color::Red(), 0.5f);
    StepSeconds(0.25);
    EXPECT_NEAR(first->SharedMaterial()->color.a, 0.5f, 0.05f);
    // 0.55 seconds in all, past the end at 0.5, so the final values are compared exactly.
    StepSeconds(0.3);
    EXPECT_EQ(first->SharedMaterial()->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.0f}));
    EXPECT_EQ(first->SharedMaterial()->GetColor("_RimColor", engine::Color::Black()), engine::Color::Red());
    EXPECT_EQ(second->SharedMaterial(), &shared) << "the other renderer still draws the shared asset";
    EXPECT_FLOAT_EQ(shared.color.a, 1.0f);
}

TEST_F(MaterialFadesTest, AFadeDiesWithItsRenderer) {
    bool completed = false;
    engine::Tween fade =
        engine::FadeMaterial(tweens(), *first, 0.0f, 1.0f).OnComplete([&completed] { completed = true; });
    Step(3);
    first->Object().Destroy();
    Step();
    EXPECT_FALSE(fade.IsActive());
    // Longer than the whole one-second fade, so a fade that had survived would have completed by
    // now.
    StepSeconds(1.5);
    EXPECT_FALSE(completed);
}

}  // namespace
