#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "GlmAssertions.h"
#include "PoolFixture.h"
#include "engine/core/Fields.h"
#include "game/foundation/PoolManager.h"

namespace {

using engine::Ref;
using engine::Transform;
using game::PoolManager;
using game::PoolObject;
using game::test::SameRotation;
using game::test::VecNear;
using pool_test::PoolFixture;
using pool_test::Shot;
using pool_test::Spark;

const glm::quat Identity(1.0f, 0.0f, 0.0f, 0.0f);

class PoolManagerTest : public PoolFixture {};

TEST_F(PoolManagerTest, EmptyPoolMakesACopyNamedLikeTheTemplateAndRecyclesIt) {
    Transform& parent = scene().CreateObject("Parent").GetTransform();
    parent.SetPosition({0, 10, 0});
    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));

    Shot* made = pool->PopOrCreate(*shotTemplate, glm::vec3(1, 2, 3), turn, &parent);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, shotTemplate);
    EXPECT_EQ(made->Group(), "Shot");
    EXPECT_EQ(made->GetTransform().Parent(), &parent);
    EXPECT_TRUE(VecNear(made->Position(), {1, 2, 3}));
    EXPECT_TRUE(SameRotation(made->Rotation(), turn));
    EXPECT_TRUE(made->Object().ActiveInHierarchy());
    EXPECT_FALSE(made->isPushed);

    made->Push();
    EXPECT_FALSE(made->Object().ActiveSelf());
    EXPECT_TRUE(made->isPushed);
    EXPECT_EQ(pool->QueuedCount("Shot"), 1u);

    // The recycled one is placed like a fresh one.
    Shot* again = pool->PopOrCreate(*shotTemplate, glm::vec3(-4, 0, 0), Identity, nullptr);
    EXPECT_EQ(again, made);
    EXPECT_EQ(again->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(VecNear(again->Position(), {-4, 0, 0}));
    EXPECT_TRUE(SameRotation(again->Rotation(), Identity));
    EXPECT_TRUE(again->Object().ActiveInHierarchy());
    EXPECT_FALSE(again->isPushed);
    EXPECT_EQ(pool->QueuedCount("Shot"), 0u);
}

TEST_F(PoolManagerTest, ReturnedObjectsComeBackOldestFirst) {
    Shot* a = PopShot();
    Shot* b = PopShot();
    Shot* c = PopShot();
    b->Push();
    c->Push();
    a->Push();
    EXPECT_EQ(PopShot(), b);
    EXPECT_EQ(PopShot(), c);
    EXPECT_EQ(PopShot(), a);
    Shot* fresh = PopShot();
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    EXPECT_NE(fresh, c);
}

// Hooks and events in order: OnPop activates before Popped; OnPush deactivates before Pushed; one each.
TEST_F(PoolManagerTest, EachPopAndPushRaisesItsEventOnceAfterTheStateChange) {
    Shot* shot = PopShot();
    shot->Push();
    shot->Push();  // already returned: nothing
    ASSERT_EQ(popped.size(), 1u);
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(popped[0].object, shot);
    EXPECT_TRUE(popped[0].active);
    EXPECT_FALSE(popped[0].pushed);
    EXPECT_EQ(pushed[0].object, shot);
    EXPECT_FALSE(pushed[0].active);
    EXPECT_TRUE(pushed[0].pushed);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"pop Shot", "push Shot"}));
    EXPECT_EQ(pool->QueuedCount("Shot"), 1u);

    // Queued once: the second pop has to make a new one.
    EXPECT_EQ(PopShot(), shot);
    EXPECT_NE(PopShot(), shot);
}

TEST_F(PoolManagerTest, QueuedObjectDestroyedMeanwhileIsDroppedAndReplaced) {
    Shot* doomed = PopShot();
    Shot* survivor = PopShot();
    doomed->Push();
    survivor->Push();
    Ref<Shot> doomedRef(doomed);
    doomed->Object().Destroy();

    Shot* replacement = PopShot();
    ASSERT_NE(replacement, nullptr);
    EXPECT_FALSE(doomedRef);
    EXPECT_NE(replacement, doomed);
    EXPECT_NE(replacement, survivor);  // no second entry is tried
    EXPECT_TRUE(replacement->Object().ActiveInHierarchy());
    EXPECT_EQ(pool->QueuedCount("Shot"), 1u);

    // Also once the memory is gone.
    Step();
    replacement->Push();
    survivor->Object().Destroy();
    Step();
    Shot* fresh = PopShot();  // the dead survivor was at the head
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, replacement);
    EXPECT_EQ(PopShot(), replacement);
}

TEST_F(PoolManagerTest, ReturnedObjectGoesUnderTheFreeContainerWhenItAsksTo) {
    struct Case {
        const char* name;
        bool moveToContainer;
        bool designerContainer;
    };
    const Case cases[] = {
        {"moves under the designer's container", true, true},
        {"moves under the registry itself", true, false},
        {"stays where it was", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& free = scene().CreateObject("Free").GetTransform();
        pool->freeContainer = c.designerContainer ? &free : nullptr;
        Transform& holder = scene().CreateObject("Holder").GetTransform();
        holder.SetPosition({3, 0, 0});
        Shot& prefab = MakeTemplate<Shot>(std::string("Stay") + c.name);
        prefab.moveToContainerOnHide = c.moveToContainer;

        Shot* shot = pool->PopOrCreate(prefab, glm::vec3(5, 1, 0), Identity, &holder);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->MoveToContainerOnHide(), c.moveToContainer);  // copied from the template
        shot->Push();
        Transform* expected = !c.moveToContainer    ? &holder
                              : c.designerContainer ? &free
                                                    : &pool->GetTransform();
        EXPECT_EQ(shot->GetTransform().Parent(), expected);
        EXPECT_EQ(&pool->FreeContainer(), c.designerContainer ? &free : &pool->GetTransform());
        EXPECT_TRUE(VecNear(shot->Position(), {5, 1, 0}));  // world pose kept
    }
}

TEST_F(PoolManagerTest, ShortFormsPlaceAtTheOriginOrUnderTheDesignersContainer) {
    Transform& parent = scene().CreateObject("Parent").GetTransform();
    parent.SetPosition({0, 0, 7});
    Shot* atOrigin = pool->PopOrCreate(*shotTemplate, &parent);
    EXPECT_EQ(atOrigin->GetTransform().Parent(), &parent);
    EXPECT_TRUE(VecNear(atOrigin->Position(), {0, 0, 0}));  // a world pose, like the long form

    // Without a designer container the object has no parent...
    Shot* loose = pool->PopOrCreate(*shotTemplate, glm::vec3(1, 1, 1), Identity);
    EXPECT_EQ(loose->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(VecNear(loose->Position(), {1, 1, 1}));
    // ...and with one it goes there, also when recycled.
    Transform& free = scene().CreateObject("Free").GetTransform();
    pool->freeContainer = &free;
    loose->Push();
    Shot* recycled = pool->PopOrCreate(*shotTemplate, glm::vec3(2, 2, 2), Identity);
    EXPECT_EQ(recycled, loose);
    EXPECT_EQ(recycled->GetTransform().Parent(), &free);
    EXPECT_TRUE(VecNear(recycled->Position(), {2, 2, 2}));
}

// The queue holds a Shot; asking it for a Spark is a content error, not a crash, and loses nothing.
TEST_F(PoolManagerTest, PopOfTheWrongTypeIsAnErrorAndLeavesTheQueueAlone) {
    Shot* shot = PopShot();
    shot->Push();
    Spark& sparkNamedLikeShot = MakeTemplate<Spark>("Shot");

    EXPECT_EQ(pool->Pop<Spark>("Shot"), nullptr);
    EXPECT_TRUE(world.GetLog().HasCaptured("Pool 'Shot' holds a Shot where a Spark was asked for"));
    EXPECT_EQ(pool->QueuedCount("Shot"), 1u);

    Spark* spark = pool->PopOrCreate(sparkNamedLikeShot, nullptr);
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(spark->Object().ActiveInHierarchy());
    EXPECT_EQ(PopShot(), shot);
}

TEST_F(PoolManagerTest, PopNeitherActivatesNorUnmarksAndMissingGroupsGiveNothing) {
    EXPECT_EQ(pool->Pop<PoolObject>("Nobody"), nullptr);
    Shot* shot = PopShot();
    shot->Push();
    popped.clear();
    PoolObject* taken = pool->Pop<PoolObject>("Shot");
    EXPECT_EQ(taken, shot);
    EXPECT_TRUE(taken->isPushed);
    EXPECT_FALSE(taken->Object().ActiveSelf());
    EXPECT_TRUE(popped.empty());
    EXPECT_EQ(pool->Pop<Shot>("Shot"), nullptr);  // queue now empty
}

TEST_F(PoolManagerTest, LoadMakesAndQueuesInstancesUnderTheParent) {
    Shot& prefab = MakeTemplate<Shot>("Kept");
    prefab.moveToContainerOnHide = false;
    Transform& parent = scene().CreateObject("Parent").GetTransform();
    pool->Load(prefab, 3, &parent);
    EXPECT_EQ(pool->QueuedCount("Kept"), 3u);
    EXPECT_EQ(parent.ChildCount(), 3);
    for (Transform* child : parent.Children()) {
        EXPECT_FALSE(child->Object().ActiveSelf());
        EXPECT_TRUE(VecNear(child->LocalPosition(), {0, 0, 0}));
    }
    EXPECT_EQ(pushed.size(), 3u);
}

TEST_F(PoolManagerTest, ClearArrayClearListAndHideObjectReturnWhatStillExists) {
    std::vector<Ref<Shot>> array{PopShot(), PopShot(), nullptr};
    Shot* first = array[0].Get();
    array[1]->Object().Destroy();
    pool->ClearArray(&array);
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].object, first);
    EXPECT_TRUE(first->isPushed);
    EXPECT_EQ(array[0].Raw(), nullptr);
    pool->ClearArray<Shot>(nullptr);

    std::vector<Ref<Shot>> list{PopShot(), PopShot()};
    pool->ClearList(&list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(pushed.size(), 3u);

    Shot* hidden = PopShot();
    Shot* kept = PopShot();
    std::vector<Ref<Shot>> outstanding{hidden, kept};
    pool->HideObject(hidden, &outstanding);
    EXPECT_TRUE(hidden->isPushed);
    ASSERT_EQ(outstanding.size(), 1u);
    EXPECT_EQ(outstanding[0].Get(), kept);
    pool->HideObject(kept, static_cast<std::vector<Ref<Shot>>*>(nullptr));  // no list: nothing
    EXPECT_FALSE(kept->isPushed);
}

// A routine of an object that was returned never fires on its next issue.
class Fuse : public PoolObject {
public:
    void OnPop() override {
        PoolObject::OnPop();
        StartRoutine(Burn());
    }
    engine::Routine Burn() {
        co_await engine::WaitSeconds{0.5};
        GetWorld().ClassWide<pool_test::HookJournal>().entries.push_back("burnt");
    }
};

TEST_F(PoolManagerTest, ReturningEndsTheObjectsRoutines) {
    Fuse& prefab = MakeTemplate<Fuse>("Fuse");
    Fuse* fuse = pool->PopOrCreate(prefab, nullptr);
    StepSeconds(0.25);
    fuse->Push();
    EXPECT_EQ(pool->PopOrCreate(prefab, nullptr), fuse);  // a fresh half-second wait starts here
    StepSeconds(0.35);
    EXPECT_TRUE(Journal().empty());
    StepSeconds(0.2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"burnt"}));
}

// Ordinary components that ask the pool while the scene wakes up.
class EarlyAsker : public engine::Component {
public:
    Ref<Shot> prefab;
    Ref<Shot> got;
    std::size_t queuedBefore = 0;
    void Reflect(engine::Fields& fields) override { LONGSHOT_FIELD(fields, prefab); }

protected:
    void OnCreate() override {
        PoolManager* registry = PoolManager::Instance(GetWorld());
        queuedBefore = registry != nullptr ? registry->QueuedCount("Shot") : 0;
        got = registry != nullptr ? registry->PopOrCreate(*prefab, nullptr) : nullptr;
    }
};

// A new scene replaces the old one: its registry takes over, preloads before the scene's ordinary
// components wake, and nothing queued in the old scene comes back.
TEST_F(PoolManagerTest, NextScenesRegistryPreloadsBeforeOthersAndTheOldPoolIsGone) {
    Shot* old = PopShot();
    old->Push();
    Ref<Shot> oldRef(old);
    ASSERT_EQ(PoolManager::Instance(world), pool);

    engine::Scene& level = world.ReplaceActiveScene("Level");
    EXPECT_EQ(PoolManager::Instance(world), nullptr);
    EXPECT_FALSE(oldRef);

    level.SuspendLifecycle();
    auto* asker = level.CreateObject("Asker").AddComponent<EarlyAsker>();
    asker->prefab = shotTemplate;
    engine::SceneObject& registryObject = level.CreateObject("Pool");
    Transform& preload = level.CreateObject("Preload").GetTransform();
    preload.SetPosition({0, -50, 0});
    auto* registry = registryObject.AddComponent<PoolManager>();
    registry->preloadContainer = &preload;
    registry->preloadObjects = {shotTemplate, nullptr};
    level.ResumeLifecycle();

    EXPECT_EQ(PoolManager::Instance(world), registry);
    EXPECT_TRUE(world.GetLog().HasCaptured("preload entry 1 is empty"));
    ASSERT_TRUE(asker->got);
    // The preload was queued before the asker woke, and the asker got that instance: no second one exists.
    EXPECT_EQ(asker->queuedBefore, 1u);
    EXPECT_EQ(registry->QueuedCount("Shot"), 0u);
    std::vector<Shot*> shots;
    level.FindComponents(shots, true);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0], asker->got.Get());
    ASSERT_EQ(popped.size(), 2u);  // the old scene's pop and the asker's
    EXPECT_EQ(popped[1].object, asker->got.Get());
    EXPECT_EQ(pushed.size(), 2u);  // the old push and the preload's
}

// Returning with no registry is a programming error: said in the log, and the object stays out.
TEST_F(PoolManagerTest, ReturningWithoutARegistryLogsAndKeepsTheObjectOut) {
    Shot* shot = PopShot();
    pool->Object().Destroy();
    EXPECT_EQ(PoolManager::Instance(world), nullptr);
    Step();
    pushed.clear();
    shot->Push();
    EXPECT_FALSE(shot->isPushed);
    EXPECT_TRUE(shot->Object().ActiveSelf());
    EXPECT_TRUE(pushed.empty());
    EXPECT_TRUE(world.GetLog().HasCaptured("'Shot' was returned to the pool while no PoolManager exists"));
}

// Pool events belong to their world: a second game running beside this one hears nothing of it.
TEST_F(PoolManagerTest, EventsAndRegistriesAreScopedToTheirWorld) {
    engine::World other;
    other.GetLog().SetConsole(false);
    int heard = 0;
    auto connection = PoolObject::Popped(other).Connect([&](PoolObject*) { ++heard; });
    EXPECT_EQ(PoolManager::Instance(other), nullptr);
    PopShot()->Push();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(popped.size(), 1u);
}

}  // namespace
