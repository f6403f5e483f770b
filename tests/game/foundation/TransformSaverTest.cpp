/*
 * Saves poses of transforms and puts them back, in world space through Save and Load or in parent
 * space through SaveLocal and LoadLocal. The tests move the parent between saving and loading,
 * because that is what tells the two pairs apart.
 */
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "GlmAssertions.h"
#include "engine/core/World.h"
#include "game/foundation/TransformSaver.h"
#include "support/WorldFixture.h"

namespace {

using engine::Transform;
using game::TransformSaver;
using game::test::SameRotation;
using game::test::VecNear;

class TransformSaverTest : public testing_support::WorldFixture {
protected:
    Transform& parent = scene().CreateObject("Parent").GetTransform();
    Transform& a = scene().CreateObject("A", &parent).GetTransform();
    Transform& b = scene().CreateObject("B", &parent).GetTransform();
    TransformSaver saver;
    const glm::quat turn = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
};

TEST_F(TransformSaverTest, LoadPutsBackTheWorldPoseEvenAfterTheParentMoved) {
    parent.SetPosition({10, 0, 0});
    a.SetPositionAndRotation({11, 1, 0}, turn);
    saver.Save(a);
    a.SetPositionAndRotation({0, 0, 0}, glm::quat(1, 0, 0, 0));
    // The saved pose was (1, 1, 0) relative to the parent. Restoring it that way would now give
    // (21, 1, 0), so the expected (11, 1, 0) proves that the world pose was kept.
    parent.SetPosition({20, 0, 0});
    saver.Load(a);
    EXPECT_TRUE(VecNear(a.Position(), {11, 1, 0}));
    EXPECT_TRUE(SameRotation(a.Rotation(), turn));
}

TEST_F(TransformSaverTest, LoadLocalFollowsTheParentAndUnsavedTransformsAreLeftAlone) {
    a.SetLocalPosition({1, 0, 0});
    b.SetLocalPosition({0, 2, 0});
    // A null entry in the list is skipped. Leaving b out means the saver has nothing stored for it
    // when both are loaded.
    const std::vector<Transform*> both{&a, nullptr};
    saver.SaveLocal(both);
    a.SetLocalPosition({5, 5, 5});
    b.SetLocalPosition({6, 6, 6});
    parent.SetPosition({0, 0, 3});
    const std::vector<Transform*> all{&a, &b};
    saver.LoadLocal(all);
    // The local (1, 0, 0) under the parent's new (0, 0, 3) gives (1, 0, 3).
    EXPECT_TRUE(VecNear(a.Position(), {1, 0, 3}));
    EXPECT_TRUE(VecNear(b.LocalPosition(), {6, 6, 6}));
    saver.Load({});  // nothing to load
}

TEST_F(TransformSaverTest, LaterSaveOverwritesAndADestroyedTransformHasNoEntry) {
    a.SetPosition({1, 0, 0});
    saver.Save(a);
    a.SetPosition({2, 0, 0});
    saver.Save(a);
    a.SetPosition({3, 0, 0});
    saver.Load(a);
    EXPECT_TRUE(VecNear(a.Position(), {2, 0, 0}));
    a.Object().Destroy();
    // The lookup runs before the world is stepped, so the entry has to be gone as soon as the
    // object is destroyed.
    EXPECT_EQ(saver.Find(a), nullptr);
}

}  // namespace
