/*
 * These tests check how a holder gathers the victims below its object, starts them, and answers
 * which living one is nearest to a point. Holder and victims are put together under an inactive
 * object, and SetActive(true) then wakes them as a group, because the holder takes its count at
 * that moment. The holder's OnStart runs in the Step() that follows, so what it hands to the
 * victims is visible after that step. The current holder is looked up per world.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "support/Checked.h"
#include "tests/game/units/VictimFixture.h"

namespace {

using testing_support::Checked;

using game::Victim;
using game::VictimsHolder;
using victim_test::VictimFixture;

class VictimsHolderTest : public VictimFixture {
protected:
    // An inactive holder object; wake it with holderObject->SetActive(true).
    VictimsHolder& MakeHolder(const char* name = "Victims") {
        // The group is still inactive here, so the surface below is set before the holder wakes.
        holderObject = &Group(name);
        auto* holder = holderObject->AddComponent<VictimsHolder>();
        holder->_navMesh = levelSurface;
        return *holder;
    }

    // Points at the object made by the latest MakeHolder call. A test with two holders has to save
    // the first pointer before making the second.
    engine::SceneObject* holderObject = nullptr;
};

TEST_F(VictimsHolderTest, CountsTheVictimsUnderActiveObjectsOnceAtCreation) {
    VictimsHolder& holder = MakeHolder();
    AddVictim(*holderObject, {-4, 0, 0});
    AddVictim(*holderObject, {4, 0, 0});
    engine::SceneObject& hidden = scene().CreateObject("Hidden", &holderObject->GetTransform());
    // The branch is switched off before the victim is added, so the holder does not see it when it
    // counts.
    hidden.SetActive(false);
    Victim& late = AddVictim(hidden, {0, 0, 4});
    holderObject->SetActive(true);
    Step();
    EXPECT_EQ(holder.VictimCount(), 2);
    hidden.SetActive(true);
    Step();
    EXPECT_EQ(holder.VictimCount(), 2) << "counted once, at creation";
    holder.Activate(player);
    EXPECT_FALSE(Agent(late).HasDestination()) << "a victim the holder does not know is not started";
}

TEST_F(VictimsHolderTest, ActivateEnablesEveryVictimAndSendsItRunning) {
    VictimsHolder& holder = MakeHolder();
    Victim& first = AddVictim(*holderObject, {-4, 0, 0});
    Victim& second = AddVictim(*holderObject, {4, 0, 0});
    // Disabling the component, unlike hiding its object, leaves the victim known to the holder,
    // which has to enable it again in Activate.
    second.SetEnabled(false);
    holderObject->SetActive(true);
    Step();
    EXPECT_EQ(second.SelectedAppearance(), nullptr) << "a disabled victim has not chosen its body yet";
    holder.Activate(player);
    Step();
    for (Victim* victim : {&first, &second}) {
        EXPECT_TRUE(victim->Enabled());
        EXPECT_NE(victim->SelectedAppearance(), nullptr);
        EXPECT_TRUE(Agent(*victim).HasDestination());
        EXPECT_FALSE(Agent(*victim).IsStopped());
    }
}

TEST_F(VictimsHolderTest, FindClosestSkipsTheKickedAndIsEmptyOnceAllAreDead) {
    VictimsHolder& holder = MakeHolder();
    Victim& near = AddVictim(*holderObject, {2, 0, 0}, "Near");
    Victim& far = AddVictim(*holderObject, {8, 0, 0}, "Far");
    holderObject->SetActive(true);
    Step();
    holder.Activate(player);
    const glm::vec3 boss{0, 0, 0};
    EXPECT_EQ(holder.FindClosest(boss), &near);
    near.TakeDamage({1, 0, 0});
    EXPECT_EQ(holder.FindClosest(boss), &far) << "the kicked victim is gone at the next call";
    far.TakeDamage({1, 0, 0});
    EXPECT_EQ(holder.FindClosest(boss), nullptr);
    // The second call checks that an empty answer is stable and that asking again does no harm.
    EXPECT_EQ(holder.FindClosest(boss), nullptr);
    EXPECT_EQ(PlayerHealth(), 1);
}

TEST_F(VictimsHolderTest, OnATieTheEarlierVictimInTheHolderWins) {
    VictimsHolder& holder = MakeHolder();
    Victim& first = AddVictim(*holderObject, {0, 0, 5}, "First");
    Victim& second = AddVictim(*holderObject, {5, 0, 0}, "Second");
    Victim& third = AddVictim(*holderObject, {-5, 0, 0}, "Third");
    holderObject->SetActive(true);
    Step();
    // All three stand exactly 5 from the origin, so the order in which they were added decides.
    EXPECT_EQ(holder.FindClosest({0, 0, 0}), &first);
    first.TakeDamage({1, 0, 0});
    EXPECT_EQ(holder.FindClosest({0, 0, 0}), &second);
    // From x = -1, Third is 4 away and Second is 6 away.
    EXPECT_EQ(holder.FindClosest({-1, 0, 0}), &third) << "nearest still wins over order";
}

TEST_F(VictimsHolderTest, InstanceIsTheHolderCreatedLastInItsWorld) {
    EXPECT_EQ(VictimsHolder::Instance(world), nullptr);
    VictimsHolder& older = MakeHolder("Older");
    engine::SceneObject* olderObject = holderObject;
    VictimsHolder& newer = MakeHolder("Newer");
    engine::SceneObject* newerObject = holderObject;
    olderObject->SetActive(true);
    newerObject->SetActive(true);
    EXPECT_EQ(VictimsHolder::Instance(world), &newer);
    engine::World other;
    other.GetLog().SetConsole(false);
    EXPECT_EQ(VictimsHolder::Instance(other), nullptr) << "kept per world";
    // There is no Step after Destroy, so the holder has to give up its place at once. The result
    // is null even though the older holder is still alive.
    newerObject->Destroy();
    EXPECT_EQ(VictimsHolder::Instance(world), nullptr);
    (void)older;
}

TEST_F(VictimsHolderTest, OnStartGivesTheVictimsTheHoldersSurface) {
    VictimsHolder& holder = MakeHolder();
    auto& boxObject = scene().CreateObject("HolderBox", &level->GetTransform());
    // The box is kept inactive until buildOnEnable is cleared, otherwise enabling it would build a
    // navmesh.
    boxObject.SetActive(false);
    auto* holderBox = boxObject.AddComponent<engine::NavMeshSurface>();
    holderBox->buildOnEnable = false;
    boxObject.SetActive(true);
    holder._navMesh = holderBox;
    Victim& victim = AddVictim(*holderObject, {0, 0, 0});
    holderObject->SetActive(true);
    // Waking has already given the victim a surface of its own choice. The holder's OnStart
    // replaces it in the Step below, so this has to be read before that.
    ASSERT_NE(victim.Wandering(), nullptr);
    EXPECT_EQ(Checked(victim.Wandering()).surface.Get(), levelSurface)
        << "on its own it takes the scene's first";
    Step();
    EXPECT_EQ(Checked(victim.Wandering()).surface.Get(), holderBox);
}

}  // namespace
