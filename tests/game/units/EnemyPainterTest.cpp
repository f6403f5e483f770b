/*
 * Checks how an enemy's renderers are painted with the dead material and how a reset restores
 * their colour. The parts start out sharing one skin material, so comparing material pointers
 * shows whether a renderer was repainted, given its own material or left alone. LoadRenderer has
 * to come first, because it gives the painter the renderer whose colour counts as the default.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/units/EnemyPainter.h"
#include "support/WorldFixture.h"

namespace {

using engine::Color;

class EnemyPainterTest : public testing_support::WorldFixture {
protected:
    EnemyPainterTest() {
        skin.color = Color(0.9f, 0.3f, 0.2f, 1.0f);
        dead.color = Color(0.4f, 0.4f, 0.5f, 1.0f);
    }
    engine::MeshRenderer& Part(const char* name, engine::Transform* parent) {
        auto* renderer = scene().CreateObject(name, parent).AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(&skin);
        return *renderer;
    }

    engine::Material skin;
    engine::Material dead;
};

TEST_F(EnemyPainterTest, PaintsEveryPartOfTheBodyAndResetKeepsTheDeadLook) {
    engine::SceneObject& enemy = scene().CreateObject("Enemy");
    engine::SceneObject& body = scene().CreateObject("Body", &enemy.GetTransform());
    engine::MeshRenderer& head = Part("Head", &body.GetTransform());
    // The arm hangs below the head, not directly below the body, so painting has to reach deeper
    // levels of the hierarchy.
    engine::MeshRenderer& arm = Part("Arm", &head.GetTransform());
    auto* painter = enemy.AddComponent<game::EnemyPainter>();
    painter->targetMaterial = &dead;
    // The default colour comes from the head, while the second argument names the root of the
    // parts to paint.
    painter->LoadRenderer(&head, &body.GetTransform());
    EXPECT_EQ(painter->DefaultColor(), skin.color);

    painter->Paint();
    EXPECT_EQ(head.SharedMaterial(), &dead);
    EXPECT_EQ(arm.SharedMaterial(), &dead);

    // Reset brings back the colour, not the material.
    painter->Reset();
    EXPECT_EQ(head.DrawColor(), skin.color);
    EXPECT_NE(head.SharedMaterial(), &skin);
}

TEST_F(EnemyPainterTest, ResetLeavesAnUnchangedColourAlone) {
    engine::SceneObject& enemy = scene().CreateObject("Enemy");
    engine::MeshRenderer& head = Part("Head", &enemy.GetTransform());
    auto* painter = enemy.AddComponent<game::EnemyPainter>();
    // No paint comes between loading and the reset, so the colour already equals the default and
    // the shared material must stay in place.
    painter->LoadRenderer(&head);
    painter->Reset();
    EXPECT_EQ(head.SharedMaterial(), &skin) << "no private copy for nothing";
}

}  // namespace
