// Blood of a body hit: drops thrown on along the bullet fall, and each that reaches a surface it may mark
// leaves a splat lying on that surface; the pools stay at their size however many hits come.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpatterSet.h"
#include "game/shooting/BloodSpatter.h"
#include "support/WorldFixture.h"

namespace {

class BloodSpatterTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        // Ground with its top at y = 0, and a wall whose face towards the shooter is the plane z = 2.
        Block("Ground", {0, -0.5f, 0}, {40, 1, 40});
        Block("Wall", {0, 2, 2.5f}, {10, 4, 1});
        // Sized before it first comes on, as content would size it.
        engine::SceneObject& object = scene().CreateObject("Blood");
        object.SetActive(false);
        spatter = object.AddComponent<engine::SpatterSet>();
        spatter->maxDrops = 40;
        spatter->maxSplats = 24;
        blood = object.AddComponent<game::BloodSpatter>();
        blood->spatter = spatter;
        blood->landOn = engine::LayerMask::Of({"Default"});
        object.SetActive(true);
        Step();
        world.Get<engine::Physics>().SyncTransforms();
    }

    engine::SceneObject& Block(const std::string& name, const glm::vec3& at, const glm::vec3& size) {
        engine::SceneObject& object = scene().CreateObject(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>()->size = size;
        return object;
    }

    // Steps until the drops are all gone, for at most `seconds`.
    void UntilDropsSettle(double seconds = 3.0) {
        StepUntil([&] { return spatter->LiveDrops() == 0; }, seconds);
    }

    engine::SpatterSet* spatter = nullptr;
    game::BloodSpatter* blood = nullptr;
};

TEST_F(BloodSpatterTest, DropsFlyOnAlongTheShotFallAndSplatFlatOnWhatTheyHit) {
    struct Case {
        const char* name;
        glm::vec3 origin;
        glm::vec3 direction;
        // The struck surface: its normal and where it lies along that normal.
        glm::vec3 normal;
        float plane;
    };
    const Case cases[] = {
        // A body struck a metre in front of the wall, the bullet flying on towards it.
        {"wall", {0, 2.5f, 1.0f}, {0, 0, 1}, {0, 0, -1}, -2.0f},
        // Shot from behind the wall's line and away from it: nothing but the ground in reach.
        {"ground", {0, 1.2f, -3.0f}, {0, 0, -1}, {0, 1, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spatter->Clear();
        blood->Burst(c.origin, c.direction, false);
        ASSERT_EQ(spatter->LiveDrops(), blood->bodyDrops);
        for (const engine::SpatterSet::Drop& drop : spatter->Drops()) {
            if (drop.live) {
                EXPECT_GT(glm::dot(glm::normalize(drop.velocity), c.direction),
                          std::cos(glm::radians(blood->spreadAngle)) - 1e-4f)
                    << "within the spread around the bullet's flight";
            }
        }
        Step(3);
        EXPECT_EQ(spatter->LiveSplats(), 0) << "no drop has reached a surface yet";
        UntilDropsSettle();
        EXPECT_EQ(spatter->LiveDrops(), 0);
        EXPECT_EQ(spatter->LiveSplats(), blood->bodyDrops) << "every drop landed somewhere it may mark";
        for (const engine::SpatterSet::Splat& splat : spatter->Splats()) {
            if (!splat.live) {
                continue;
            }
            EXPECT_NEAR(glm::dot(splat.normal, c.normal), 1.0f, 1e-3f) << "lying on the struck surface";
            EXPECT_NEAR(glm::dot(splat.position, c.normal), c.plane, 0.02f) << "on it, not in the air";
            EXPECT_LT(splat.color.r, blood->color.colorMax.r) << "darker than the drops";
        }
    }
}

TEST_F(BloodSpatterTest, AHeadShotThrowsMoreAndBiggerAndSplatsFadeOut) {
    blood->Burst({0, 1.6f, -3}, {0, 0, -1}, false);
    float bodySize = 0.0f;
    for (const auto& drop : spatter->Drops()) {
        bodySize = drop.live ? std::max(bodySize, drop.size) : bodySize;
    }
    spatter->Clear();
    blood->Burst({0, 1.6f, -3}, {0, 0, -1}, true);
    EXPECT_EQ(spatter->LiveDrops(), blood->headDrops);
    EXPECT_GT(blood->headDrops, blood->bodyDrops);
    float headSize = 0.0f;
    for (const auto& drop : spatter->Drops()) {
        headSize = drop.live ? std::max(headSize, drop.size) : headSize;
    }
    EXPECT_GT(headSize, bodySize);

    UntilDropsSettle();
    ASSERT_GT(spatter->LiveSplats(), 0);
    const engine::SpatterSet::Splat* first = nullptr;
    for (const auto& splat : spatter->Splats()) {
        first = splat.live && first == nullptr ? &splat : first;
    }
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(spatter->SplatOpacity(*first), 1.0f);
    StepSeconds(spatter->splatLifetime - spatter->splatFade * 0.5f - first->age);
    EXPECT_GT(spatter->SplatOpacity(*first), 0.2f);
    EXPECT_LT(spatter->SplatOpacity(*first), 0.8f) << "half way through its fade";
    StepSeconds(spatter->splatFade);
    EXPECT_EQ(spatter->LiveSplats(), 0) << "gone after their lifetime";
}

TEST_F(BloodSpatterTest, ADropOnAMovingBodyOrOnNothingLeavesNoSplat) {
    // A free crate under the burst: it could roll away from its splat.
    engine::SceneObject& crate = Block("Crate", {0, 0.5f, -6}, {6, 1, 6});
    crate.AddComponent<engine::Rigidbody>()->mass = 1000.0f;
    world.Get<engine::Physics>().SyncTransforms();
    blood->Burst({0, 1.4f, -6}, {0, -1, 0}, false);
    UntilDropsSettle();
    EXPECT_EQ(spatter->LiveDrops(), 0);
    EXPECT_EQ(spatter->LiveSplats(), 0);

    // Off the edge of the ground: the drops fall for their lifetime and are gone.
    blood->Burst({0, 1, 60}, {0, 0, 1}, false);
    Step(10);
    EXPECT_EQ(spatter->LiveDrops(), blood->bodyDrops);
    StepSeconds(blood->dropLifetime);
    EXPECT_EQ(spatter->LiveDrops(), 0);
    EXPECT_EQ(spatter->LiveSplats(), 0);
}

TEST_F(BloodSpatterTest, ManyHitsKeepThePoolsAtTheirSize) {
    const std::size_t drops = spatter->Drops().size();
    const std::size_t splats = spatter->Splats().size();
    ASSERT_EQ(drops, 40u);
    ASSERT_EQ(splats, 24u);
    const auto* dropStorage = spatter->Drops().data();
    const auto* splatStorage = spatter->Splats().data();
    for (int hit = 0; hit < 60; ++hit) {
        blood->Burst({0.1f * static_cast<float>(hit % 20), 1.5f, 1.0f}, {0, 0, 1}, hit % 3 == 0);
        EXPECT_LE(spatter->LiveDrops(), 40);
        Step(4);
    }
    UntilDropsSettle();
    EXPECT_EQ(spatter->LiveSplats(), 24) << "the newest splats replaced the oldest";
    EXPECT_EQ(spatter->Drops().size(), drops);
    EXPECT_EQ(spatter->Splats().size(), splats);
    EXPECT_EQ(spatter->Drops().data(), dropStorage) << "never reallocated";
    EXPECT_EQ(spatter->Splats().data(), splatStorage);
    // The survivors are the last hits' splats: every one younger than the oldest hit's could be.
    for (const auto& splat : spatter->Splats()) {
        EXPECT_LT(splat.age, 60 * 4 * FrameTime * 0.5f);
    }
}

}  // namespace
