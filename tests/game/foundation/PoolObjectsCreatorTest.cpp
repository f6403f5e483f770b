/*
 * Checks three ways of getting a copy of a component and giving it back: a creator that copies and
 * destroys, one that pops from a pool and returns to it, and a pool manager with a container of
 * its own. The first test compares tags and destroyed flags; the other two follow the pushed
 * state, the parents and the caller's list of live objects. Order matters in the pool creator's
 * test, since an object returned early is the one handed out next.
 */
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "GlmAssertions.h"
#include "PoolFixture.h"
#include "engine/core/Fields.h"
#include "game/foundation/DefaultObjectsCreator.h"
#include "game/foundation/PoolObjectsCreator.h"
#include "game/foundation/PoolObjectsManager.h"

namespace {

using engine::Ref;
using engine::Transform;
using game::test::VecNear;
using pool_test::PoolFixture;
using pool_test::Shot;

// glm::quat takes w first, so this is the rotation that turns nothing.
const glm::quat Identity(1.0f, 0.0f, 0.0f, 0.0f);

// A plain component with a second one of the same type, to check the copy hands back the counterpart.
class Crate : public engine::Component {
public:
    int tag = 0;
    void Reflect(engine::Fields& fields) override { LONGSHOT_FIELD(fields, tag); }
};

class ObjectCreatorsTest : public PoolFixture {
protected:
    Transform& container = scene().CreateObject("Container").GetTransform();
};

TEST_F(ObjectCreatorsTest, DefaultCreatorCopiesAndDestroys) {
    engine::SceneObject& crateTemplate = world.Templates().CreateObject("Crate");
    crateTemplate.AddComponent<Crate>()->tag = 1;
    Crate& second = *crateTemplate.AddComponent<Crate>();
    second.tag = 2;
    container.SetPosition({0, 5, 0});

    game::DefaultObjectsCreator creator;
    Crate* plain = creator.Create(second, &container);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->tag, 2);
    EXPECT_NE(plain, &second);
    EXPECT_EQ(plain->GetTransform().Parent(), &container);
    EXPECT_EQ(plain->Object().Name(), "Crate");
    Crate* placed = creator.Create(second, glm::vec3(1, 2, 3), Identity, &container);
    // The container stands at y = 5, so a position taken as local would come out as (1, 7, 3).
    EXPECT_TRUE(VecNear(placed->GetTransform().Position(), {1, 2, 3}));

    std::vector<Ref<Crate>> list{plain, placed};
    creator.Delete(placed, &list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Get(), plain);
    EXPECT_TRUE(placed->Object().IsDestroyed());
    creator.DeleteAll(&list);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(plain->Object().IsDestroyed());
    // A null list and a null object are both accepted; nullptr carries no type to deduce, hence
    // the explicit Crate.
    creator.DeleteAll<Crate>(nullptr);
    creator.Delete<Crate>(nullptr);
}

TEST_F(ObjectCreatorsTest, PoolCreatorPopsAndReturnsThroughItsOwnContainer) {
    auto& creator = *scene().CreateObject("Creator").AddComponent<game::PoolObjectsCreator>();
    Transform& creatorFree = scene().CreateObject("CreatorFree").GetTransform();
    creator.freeContainer = &creatorFree;
    // Stays under whatever it was parented to when returned, so the creator's reparenting shows.
    Shot& kept = MakeTemplate<Shot>("Kept");
    kept.moveToContainerOnHide = false;

    Shot* a = creator.Create(kept, &container);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetTransform().Parent(), &container);
    creator.Delete(a);  // only the registry's rule applies: it stays put
    EXPECT_TRUE(a->isPushed);
    EXPECT_EQ(a->GetTransform().Parent(), &container);

    Shot* b = creator.Create(kept, glm::vec3(4, 0, 0), Identity, &container);
    EXPECT_EQ(b, a);
    EXPECT_TRUE(VecNear(b->Position(), {4, 0, 0}));
    // The one returned object is out again as b, so this call needs a second one.
    Shot* c = creator.Create(kept, &container);
    std::vector<Ref<Shot>> list{b, c};
    creator.Delete(b, &list);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(b->isPushed);
    // Deleting with a list also moves the object under freeContainer, which the call without a
    // list did not do.
    EXPECT_EQ(b->GetTransform().Parent(), &creatorFree);

    creator.DeleteAll(&list);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(c->isPushed);
    EXPECT_EQ(c->GetTransform().Parent(), &creatorFree);
    // a and b are the same object, so two are queued: that one and c.
    EXPECT_EQ(pool->QueuedCount("Kept"), 2u);
}

class TracerPool : public game::PoolObjectsManager {
public:
    // Keeps the address of parent, so the container must outlive the pool.
    TracerPool(engine::World& world, Transform& parent) : PoolObjectsManager(world) { container = &parent; }
};

TEST_F(ObjectCreatorsTest, PoolObjectsManagerCreatesUnderItsContainerAndHides) {
    TracerPool tracers(world, container);
    Shot* shot = tracers.Create(*shotTemplate, glm::vec3(0, 1, 0), Identity);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetTransform().Parent(), &container);
    std::vector<Ref<Shot>> live{shot};
    tracers.Hide(live, shot);
    EXPECT_TRUE(live.empty());
    EXPECT_TRUE(shot->isPushed);
}

}  // namespace
