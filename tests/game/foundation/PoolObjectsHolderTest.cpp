#include <vector>

#include "PoolFixture.h"
#include "game/foundation/PoolObjectsHolder.h"

namespace {

using engine::Ref;
using game::PoolObjectsHolder;
using pool_test::PoolFixture;
using pool_test::Shot;

class PoolObjectsHolderTest : public PoolFixture {
protected:
    PoolObjectsHolder& holder = *scene().CreateObject("Holder").AddComponent<PoolObjectsHolder>();
};

TEST_F(PoolObjectsHolderTest, ClearAllReturnsEveryOutstandingObjectAndSkipsDestroyedOnes) {
    Shot* a = PopShot();
    Shot* b = PopShot();
    Shot* c = PopShot();
    Shot* d = PopShot();
    b->Push();  // returned before the sweep: no longer listed
    c->Object().Destroy();
    pushed.clear();

    holder.ClearAll();
    EXPECT_TRUE(a->isPushed);
    EXPECT_TRUE(d->isPushed);
    ASSERT_EQ(pushed.size(), 2u);
    EXPECT_EQ(pushed[0].object, a);
    EXPECT_EQ(pushed[1].object, d);
    // Members returned by the sweep stay listed; a second sweep passes over them.
    EXPECT_EQ(holder.poolObjects.size(), 3u);
    holder.ClearAll();
    EXPECT_EQ(pushed.size(), 2u);
    EXPECT_FALSE(world.GetLog().HasCaptured("could not be returned"));
}

TEST_F(PoolObjectsHolderTest, ListsOnlyWhatWasPoppedWhileEnabledAndListsItOnce) {
    holder.SetEnabled(false);
    Shot* unseen = PopShot();
    holder.SetEnabled(true);
    Shot* seen = PopShot();
    holder.AddObject(seen);  // already listed
    ASSERT_EQ(holder.poolObjects.size(), 1u);
    EXPECT_EQ(holder.poolObjects[0].Get(), seen);

    holder.ClearAll();
    EXPECT_TRUE(seen->isPushed);
    EXPECT_FALSE(unseen->isPushed);

    // A recycled member is not listed twice, and a normal return takes it off the list.
    EXPECT_EQ(PopShot(), seen);
    EXPECT_EQ(holder.poolObjects.size(), 1u);
    seen->Push();
    EXPECT_TRUE(holder.poolObjects.empty());
}

TEST_F(PoolObjectsHolderTest, ObjectsThatCannotBeReturnedAreReported) {
    Shot* shot = PopShot();
    pool->Object().Destroy();  // no registry: returning cannot work
    holder.ClearAll();
    EXPECT_FALSE(shot->isPushed);
    EXPECT_TRUE(world.GetLog().HasCaptured("PoolObjectsHolder 'Holder': 1 objects could not be returned"));
}

}  // namespace
