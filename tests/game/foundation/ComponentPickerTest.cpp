/*
 * Checks which component ComponentPicker returns for each PickPlace when asked from a collider, a
 * scene object or another component. The objects come from FinderFixture: Torso has no marker
 * while its parent and child do, so a search that looks in the wrong place shows up as the wrong
 * label. LabelOf turns a null result into an empty string, which lets hits and misses share one
 * comparison.
 */
#include <gtest/gtest.h>

#include "FinderFixture.h"
#include "game/foundation/ComponentPicker.h"

namespace {

using game::ComponentPicker;
using game::PickPlace;
using game::test::Marker;

class ComponentPickerTest : public game::test::FinderFixture {};

TEST_F(ComponentPickerTest, PicksByPlaceFromACollider) {
    struct Case {
        const char* collider;
        PickPlace place;
        const char* expected;  // "" for nothing
    };
    // Crate has no parent and no child, so its "crate" rows for Parent and Children show that both
    // searches include the starting object.
    const Case cases[] = {
        {"Torso", PickPlace::Self, ""},
        {"Torso", PickPlace::Parent, "unit"},
        {"Torso", PickPlace::Children, "badge"},
        {"Torso", PickPlace::AttachedRigidbody, "unit"},
        {"Crate", PickPlace::Self, "crate"},
        {"Crate", PickPlace::Parent, "crate"},
        {"Crate", PickPlace::Children, "crate"},
        {"Crate", PickPlace::AttachedRigidbody, ""},  // static: no body
        {"Crate", static_cast<PickPlace>(7), ""},
    };
    for (const Case& c : cases) {
        const engine::Collider& collider =
            std::string(c.collider) == "Torso" ? *torsoCollider : *crateCollider;
        // A stale value the call must overwrite.
        Marker* found = zone->GetComponent<Marker>();
        // The stale value is Zone's marker, so an output left untouched would read "zone" and fail
        // even the rows that expect nothing.
        const bool ok = ComponentPicker::TryGetComponent(collider, c.place, found);
        SCOPED_TRACE(std::string(c.collider) + " place " + std::to_string(static_cast<int>(c.place)));
        EXPECT_EQ(LabelOf(ComponentPicker::GetComponent<Marker>(collider, c.place)), c.expected);
        EXPECT_EQ(ok, std::string(c.expected) != "");
        EXPECT_EQ(LabelOf(found), c.expected);
    }
}

TEST_F(ComponentPickerTest, SceneObjectsAndComponentsKnowNoAttachedBody) {
    EXPECT_EQ(LabelOf(ComponentPicker::GetComponent<Marker>(*torso, PickPlace::Parent)), "unit");
    EXPECT_EQ(LabelOf(ComponentPicker::GetComponent<Marker>(*torso, PickPlace::Children)), "badge");
    EXPECT_EQ(ComponentPicker::GetComponent<Marker>(*torso, PickPlace::AttachedRigidbody), nullptr);
    Marker* out = nullptr;
    EXPECT_FALSE(ComponentPicker::TryGetComponent(*torso, PickPlace::Self, out));
    // From a component: searched from its object.
    const auto* body = unit->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(LabelOf(ComponentPicker::GetComponent<Marker>(*body, PickPlace::Self)), "unit");
    EXPECT_EQ(ComponentPicker::GetComponent<Marker>(*torsoCollider, PickPlace::Self), nullptr);
    // The body is itself a Rigidbody, yet the place still gives null when asked from a component.
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((ComponentPicker::GetComponent<Marker, engine::Rigidbody>(*body, PickPlace::AttachedRigidbody)),
              nullptr);
}

TEST_F(ComponentPickerTest, InactiveObjectsAreSkippedAndTransformsArePicked) {
    // Badge holds the only marker below Torso, so switching it off leaves Children with nothing to
    // find.
    badge->SetActive(false);
    EXPECT_EQ(ComponentPicker::GetComponent<Marker>(*torsoCollider, PickPlace::Children), nullptr);
    EXPECT_EQ(ComponentPicker::GetComponent<engine::Transform>(*torsoCollider, PickPlace::Self),
              &torso->GetTransform());
    // The body sits on Unit, so the answer is Unit's transform and not that of Torso, which holds
    // the collider.
    EXPECT_EQ(ComponentPicker::GetComponent<engine::Transform>(*torsoCollider, PickPlace::AttachedRigidbody),
              &unit->GetTransform());
    EXPECT_EQ(ComponentPicker::GetComponent<engine::Transform>(*crateCollider, PickPlace::AttachedRigidbody),
              nullptr);
}

TEST_F(ComponentPickerTest, CollisionUtilityLooksOnTheBody) {
    EXPECT_EQ(LabelOf(game::CollisionUtility::GetComponentOnRigidbody<Marker>(*torsoCollider)), "unit");
    EXPECT_EQ(game::CollisionUtility::GetComponentOnRigidbody<Marker>(*crateCollider), nullptr);
}

}  // namespace
