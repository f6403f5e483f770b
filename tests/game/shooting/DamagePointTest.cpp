/*
 * Checks how a damage point scales a hit and reports its multiplier, and how its visual changes
 * colour while it is aimed at. The first fixture builds bare points; the tests listen to
 * DamageTaken and compare the forwarded info with what went into TakeDamage. The second fixture
 * works against the clock: OnAim paints the renderer and restarts a timer that paints it back, so
 * those tests step the world between aims and read the drawn colour.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/shooting/DamagePoint.h"
#include "game/shooting/DamagePointVisual.h"
#include "support/WorldFixture.h"

namespace {

class DamagePointTest : public testing_support::WorldFixture {
protected:
    game::DamagePoint& Point(bool isHead, int multiplier) {
        auto& object = scene().CreateObject("Part");
        auto* point = object.AddComponent<game::DamagePoint>();
        point->isHead = isHead;
        point->damageMultiplier = multiplier;
        return *point;
    }
};

struct PointCase {
    bool isHead;
    int damageMultiplier;
    float dealt;  // of a bullet's damage 1
    int reported;
};

TEST_F(DamagePointTest, ScalesByTheRawMultiplierAndReportsItCapped) {
    const PointCase cases[] = {
        {true, 5, 3.0f, 3},   // a head is x3 whatever the multiplier says
        {true, 1, 3.0f, 3},   //
        {false, 5, 5.0f, 2},  // the body deals the raw value, reports at most 2
        {false, 2, 2.0f, 2},  // the boss's extra damage point
        {false, 1, 1.0f, 1},  //
        {false, 0, 0.0f, 1},  // reported as at least 1
    };
    for (const PointCase& c : cases) {
        game::DamagePoint& point = Point(c.isHead, c.damageMultiplier);
        game::TakeDamageInfo received;
        // Starts as the opposite of the expected value, so the check below passes only if the
        // listener really wrote it.
        bool receivedHead = !c.isHead;
        int hits = 0;
        auto connection = point.DamageTaken().Connect([&](game::TakeDamageInfo info, bool isHead) {
            received = info;
            receivedHead = isHead;
            ++hits;
        });
        point.TakeDamage(game::TakeDamageInfo(nullptr, {1, 2, 3}, {0, 0, 1}, 1.0f));
        // Names the table row in a failure message, since all rows share the same checks.
        SCOPED_TRACE(::testing::Message() << "head " << c.isHead << " multiplier " << c.damageMultiplier);
        EXPECT_EQ(hits, 1);
        EXPECT_FLOAT_EQ(received.Damage, c.dealt);
        // The point writes itself into the info it passes on, so a listener can tell which part
        // was struck.
        EXPECT_EQ(received.DamagePoint, &point);
        EXPECT_EQ(received.HitPosition, glm::vec3(1, 2, 3));
        EXPECT_EQ(receivedHead, c.isHead);
        EXPECT_EQ(point.Multiplier(), c.reported);
        EXPECT_EQ(point.GetDamageMultiplierVisual(), c.reported);
    }
}

TEST_F(DamagePointTest, SetMultiplierChangesTheNextHit) {
    game::DamagePoint& point = Point(false, 1);
    float dealt = 0.0f;
    auto connection =
        point.DamageTaken().Connect([&](game::TakeDamageInfo info, bool) { dealt = info.Damage; });
    // The multiplier is read when a hit arrives, so a change made after listeners connected still
    // counts: 1 x 2 = 2.
    point.SetMultiplier(2);
    point.TakeDamage(game::TakeDamageInfo(nullptr, {}, {0, 0, 1}, 1.0f));
    EXPECT_FLOAT_EQ(dealt, 2.0f);
    EXPECT_EQ(point.Multiplier(), 2);
    EXPECT_TRUE(point.AllowForCreateExtraDamagePoint);
}

class DamagePointVisualTest : public testing_support::WorldFixture {
protected:
    DamagePointVisualTest() {
        auto& sphere = scene().CreateObject("ExtraDamageSphere");
        renderer = sphere.AddComponent<engine::MeshRenderer>();
        renderer->mesh = engine::PrimitiveType::Sphere;
        visual = sphere.AddComponent<game::DamagePointVisual>();
        visual->Initialize();
        Step();
    }
    engine::Color Colour() const { return renderer->DrawColor(); }

    engine::MeshRenderer* renderer = nullptr;
    game::DamagePointVisual* visual = nullptr;
};

TEST_F(DamagePointVisualTest, StaysGreenWhileAimedAndTurnsRedHalfASecondAfterTheLastAim) {
    visual->OnAim();
    EXPECT_EQ(Colour(), game::DamagePointVisual::AimedColor());
    // A marker colour shows whether the second aim paints again: it must not.
    const engine::Color marker{0.1f, 0.2f, 0.3f, 1.0f};
    // GetMaterial gives the renderer's own material, the one the visual paints, so any repaint
    // would overwrite the marker.
    renderer->GetMaterial().color = marker;
    StepSeconds(0.3);
    visual->OnAim();
    EXPECT_EQ(Colour(), marker);
    // 0.3 s after the first aim plus 0.4 s: the first timer would have fired, the second must not yet.
    StepSeconds(0.4);
    EXPECT_EQ(Colour(), marker);
    EXPECT_TRUE(visual->IsRevertPending());
    // Now 0.4 + 0.15 = 0.55 s after the second aim, just past the half second.
    StepSeconds(0.15);
    EXPECT_EQ(Colour(), game::DamagePointVisual::IdleColor());
    EXPECT_FALSE(visual->IsRevertPending());
    // Aimed again after the revert: green once more.
    visual->OnAim();
    EXPECT_EQ(Colour(), game::DamagePointVisual::AimedColor());
}

TEST_F(DamagePointVisualTest, PaintsItsOwnMaterialCopyOnly) {
    engine::Material shared;
    shared.color = engine::Color::White();
    // From here the renderer starts out on a material that other objects could use too; painting
    // that one directly would recolour them all.
    renderer->SetSharedMaterial(&shared);
    visual->OnAim();
    EXPECT_EQ(Colour(), game::DamagePointVisual::AimedColor());
    EXPECT_EQ(shared.color, engine::Color::White());
}

TEST_F(DamagePointVisualTest, DestroyingItCancelsThePendingRevert) {
    visual->OnAim();
    visual->Destroy();
    // The destruction gets a step to take effect before the colour is sampled. The renderer is a
    // separate component and can still be read.
    Step();
    const engine::Color before = Colour();
    // Twice the half-second delay, so a timer that had survived would have repainted by now.
    StepSeconds(1.0);
    EXPECT_EQ(Colour(), before);
}

}  // namespace
