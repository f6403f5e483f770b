// A struck bone's pieces burst apart from the hit point in real time, stay with the body as it falls, and
// go back together when the body goes away.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/shooting/Bone.h"
#include "support/WorldFixture.h"

namespace {

// A head-like bone: the hit point in its middle, one piece above it, one below (hidden until the crash).
class BoneTest : public testing_support::WorldFixture {
protected:
    BoneTest() {
        engine::SceneObject& head = scene().CreateObject("Head");
        head.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
        engine::SceneObject& hitPoint = scene().CreateObject("HitPoint", &head.GetTransform());
        hitPoint.GetTransform().SetLocalPosition({0.0f, 0.2f, 0.0f});
        above = &scene().CreateObject("Skull", &head.GetTransform());
        above->GetTransform().SetLocalPosition({0.0f, 0.3f, 0.0f});
        below = &scene().CreateObject("Jaw", &head.GetTransform());
        below->GetTransform().SetLocalPosition({0.0f, 0.1f, 0.0f});
        below->SetActive(false);
        // Configured before it is created, as the content loader does: creation records the rest pose.
        head.SetActive(false);
        bone = head.AddComponent<game::Bone>();
        bone->targetHitPoint = &hitPoint.GetTransform();
        bone->pieces = {above, below};
        bone->crashDistance = 0.15f;
        bone->crashDuration = 0.6f;
        bone->alongDirection = 0.5f;
        head.SetActive(true);
        Step();
    }

    glm::vec3 Local(const engine::SceneObject* piece) const { return piece->GetTransform().LocalPosition(); }

    game::Bone* bone = nullptr;
    engine::SceneObject* above = nullptr;
    engine::SceneObject* below = nullptr;
};

TEST_F(BoneTest, PiecesBurstApartFromTheHitPointByTheCrashDistanceInRealTime) {
    const glm::vec3 aboveStart = above->GetTransform().Position();
    const glm::vec3 belowStart = below->GetTransform().Position();
    // The hit's deep slow motion must not hold the pieces back.
    world.GetTime().SetTimeScale(0.05f);
    bone->Crash({0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(bone->IsCrashed());
    EXPECT_TRUE(below->ActiveSelf()) << "a hidden piece is shown";
    StepSeconds(0.7);

    const glm::vec3 aboveMove = above->GetTransform().Position() - aboveStart;
    const glm::vec3 belowMove = below->GetTransform().Position() - belowStart;
    EXPECT_NEAR(glm::length(aboveMove), 0.15f, 1e-3f);
    EXPECT_NEAR(glm::length(belowMove), 0.15f, 1e-3f);
    // Both along the bullet, and each away from the hit point: the one above goes up, the one below down.
    EXPECT_GT(aboveMove.z, 0.05f);
    EXPECT_GT(belowMove.z, 0.05f);
    EXPECT_GT(aboveMove.y, 0.05f);
    EXPECT_LT(belowMove.y, -0.05f);

    // A second crash throws nothing further.
    const glm::vec3 settled = above->GetTransform().Position();
    bone->Crash({1.0f, 0.0f, 0.0f});
    StepSeconds(0.7);
    EXPECT_LT(glm::distance(above->GetTransform().Position(), settled), 1e-5f);
}

TEST_F(BoneTest, PiecesStayWithTheFallingBodyWhileTheyFly) {
    bone->Crash({0.0f, 0.0f, 1.0f});
    StepSeconds(0.2);
    // The ragdoll carries the head away mid-throw.
    bone->GetTransform().SetPosition({1.0f, 0.5f, 0.0f});
    StepSeconds(0.6);
    const glm::vec3 offset = above->GetTransform().Position() - bone->TargetHitPoint().Position();
    EXPECT_LT(glm::length(offset), 0.1f + 0.15f + 1e-3f)
        << "still beside the hit point, not where the head was";
    EXPECT_GT(glm::length(Local(above) - glm::vec3(0.0f, 0.3f, 0.0f)), 0.14f) << "and thrown";
}

TEST_F(BoneTest, DisablingTheBodyPutsTheBoneBackTogether) {
    bone->Crash({0.0f, 0.0f, 1.0f});
    StepSeconds(0.3);
    bone->Object().SetActive(false);
    EXPECT_FALSE(bone->IsCrashed());
    EXPECT_EQ(Local(above), glm::vec3(0.0f, 0.3f, 0.0f));
    EXPECT_EQ(Local(below), glm::vec3(0.0f, 0.1f, 0.0f));
    EXPECT_FALSE(below->ActiveSelf()) << "hidden again, as it was";

    // The stopped throw does not drag the pieces off again once the body is back.
    bone->Object().SetActive(true);
    StepSeconds(0.5);
    EXPECT_EQ(Local(above), glm::vec3(0.0f, 0.3f, 0.0f));
}

}  // namespace
