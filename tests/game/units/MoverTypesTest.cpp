/*
 * Checks that mover components can be read from JSON content, with their values, enum names,
 * object references and assets, and that bad values are reported. The fixture registers the types
 * and writes the path asset; a test then writes its template and calls Load, which must come
 * before any look at the content. The good template is instantiated and the copy is compared with
 * the JSON, while the bad ones need only leave the database with errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/core/SceneObject.h"
#include "game/units/CompleteEffect.h"
#include "game/units/CurvePath.h"
#include "game/units/CurvePathFollower.h"
#include "game/units/MoveBetweenPoints.h"
#include "game/units/MoveFollower.h"
#include "game/units/MoveInDirection.h"
#include "game/units/MoveToTargetPosition.h"
#include "game/units/MoverTypes.h"
#include "game/units/PathFollower.h"
#include "game/units/PointsPathFollower.h"
#include "game/units/RotationReset.h"
#include "game/units/ShowWithAnimation.h"
#include "game/units/WanderBetweenPoints.h"
#include "support/Checked.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace {

using testing_support::Checked;

// Every mover in one template, with its designer fields as content gives them.
constexpr const char* MoverTemplate = R"({"template": {"name": "Movers",
  "components": [
    {"type": "CurvePath", "path": "paths/Line"},
    {"type": "PathFollower", "speed": 3, "isActive": true, "freezeRotation": {"x": true, "z": true}, "path": "."},
    {"type": "CurvePathFollower", "isActive": true, "normalOffset": [0, 1, 0], "normalizedPosition": 0.5,
     "path": "paths/Line", "endOfPathInstruction": "Reverse", "speed": 2},
    {"type": "MoveToTargetPosition", "speed": 4, "targetPosition": [1, 2, 3]},
    {"type": "WanderBetweenPoints", "moveSpeed": 1.5},
    {"type": "PointsArray", "points": ["Points/A", "Points/B"]},
    {"type": "PointsPathFollower", "autoActivate": false, "speed": 2, "pointsArray": "."},
    {"type": "MoveBetweenPoints", "autoStart": false, "moveSpeed": 3, "rotationSpeed": 90,
     "ease": "Linear", "pointsArray": "."},
    {"type": "MoveFollower", "isActive": true, "target": "Points/A", "updateType": "Late",
     "freezeAxis": {"y": true}, "hasBounds": true, "bounds": {"min": -1, "max": 1}},
    {"type": "MoveInDirection", "speed": 2, "direction": [0, 1, 0]},
    {"type": "RotationReset"},
    {"type": "ShowWithAnimation", "animator": null},
    {"type": "CompleteEffect", "offsetY": 0.5}],
  "children": [{"name": "Points", "children": [{"name": "A", "position": [1, 0, 0]},
                                               {"name": "B", "position": [2, 0, 0]}]}]}})";

// Saved as paths/Line.json and referred to as "paths/Line", without the extension.
constexpr const char* LinePath = R"({"asset": "BezierPath", "points": [[0, 0, 0], [5, 0, 0], [10, 0, 0]]})";

// Holds one content database at a time over a temporary directory, so a test can rewrite a file
// and load again.
class MoverTypesTest : public testing_support::WorldFixture {
protected:
    MoverTypesTest() {
        // Registration has to precede Load, as components in the templates are found by their type
        // names.
        engine::RegisterEngineTypes(types);
        game::RegisterMoverTypes(types);
        types.Register<game::CurvePath>();  // a units path type registered with the widgets
        dir.Write("paths/Line.json", LinePath);
    }
    // Each call builds a new database, so errors from an earlier load do not carry over. Pointers
    // taken from the previous database should not be used afterwards.
    bool Load() {
        content = std::make_unique<engine::ContentDatabase>(world, types);
        return content->Load(dir.Path());
    }
    // Needs an earlier Load, since content is null until then. Gives one line for each error and
    // an empty string when there are none.
    std::string ErrorText() const {
        std::string text;
        for (const auto& error : content->Errors()) {
            text += error.ToString() + "\n";
        }
        return text;
    }

    // The registry and directory are declared before the database, so they are destroyed after it.
    engine::TypeRegistry types;
    testing_support::TempDir dir{"longshot-movers"};
    std::unique_ptr<engine::ContentDatabase> content;
};

TEST_F(MoverTypesTest, EveryMoverReadsItsDesignerFieldsFromContent) {
    dir.Write("templates/Movers.json", MoverTemplate);
    ASSERT_TRUE(Load()) << ErrorText();
    engine::SceneObject* original = content->Template("templates/Movers");
    ASSERT_NE(original, nullptr) << ErrorText();
    // The checks run on an instantiated copy, which tests both the reading of the fields and the
    // carrying over of references from the template to the copy.
    engine::SceneObject& movers = world.Instantiate(*original);

    auto* path = movers.GetComponent<game::CurvePath>();
    auto* follower = movers.GetComponent<game::PathFollower>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->speed, 3.0f);
    // The JSON names just x and z, so y shows that an axis left out stays false.
    EXPECT_TRUE(follower->freezeRotation.x && !follower->freezeRotation.y && follower->freezeRotation.z);
    // The path "." means the component's own object; in the copy it has to lead to the copy's
    // CurvePath and not to the template's.
    EXPECT_EQ(follower->Path(), path) << "the copy rides its own path";

    auto* curve = &Checked(movers.GetComponent<game::CurvePathFollower>());
    EXPECT_EQ(curve->endOfPathInstruction, engine::EndOfPathInstruction::Reverse);
    // Compares pointers, so the component must hold the very asset the database returns for that
    // name.
    EXPECT_EQ(curve->path, content->Get<engine::BezierPath>("paths/Line"));

    auto* points = &Checked(movers.GetComponent<game::PointsArray>());
    // An ASSERT, because the next line indexes the second point.
    ASSERT_EQ(points->Count(), 2);
    // "Points/B" has to resolve below the copy, so the pointer is compared with the copy's own
    // child.
    EXPECT_EQ((*points)[1], movers.GetTransform().Find("Points/B"));
    EXPECT_EQ(Checked(movers.GetComponent<game::MoveBetweenPoints>()).pointsArray.Get(), points);
    EXPECT_EQ(Checked(movers.GetComponent<game::MoveBetweenPoints>()).ease, engine::Ease::Linear);

    auto* follow = &Checked(movers.GetComponent<game::MoveFollower>());
    EXPECT_EQ(follow->updateType, game::MoveFollower::UpdateType::Late);
    // The template gives y alone, so x checks the default of an axis that was not named.
    EXPECT_TRUE(follow->freezeAxis.y && !follow->freezeAxis.x);
    EXPECT_EQ(follow->bounds.max, 1.0f);

    EXPECT_EQ(movers.GetComponent<game::MoveToTargetPosition>()->targetPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(movers.GetComponent<game::WanderBetweenPoints>()->moveSpeed, 1.5f);
    EXPECT_EQ(Checked(movers.GetComponent<game::PointsPathFollower>()).pointsArray.Get(), points);
    EXPECT_EQ(movers.GetComponent<game::MoveInDirection>()->direction, glm::vec3(0, 1, 0));
    // The template gives RotationReset no fields and ShowWithAnimation a null animator, so for
    // these two it is enough that they exist.
    EXPECT_NE(movers.GetComponent<game::RotationReset>(), nullptr);
    EXPECT_NE(movers.GetComponent<game::ShowWithAnimation>(), nullptr);
    EXPECT_EQ(movers.GetComponent<game::CompleteEffect>()->offsetY, 0.5f);
}

TEST_F(MoverTypesTest, BadValuesAreContentErrors) {
    // One case for each kind of bad value: an unknown enum name, a normalized position of 1.5, a
    // negative speed and a path to an object that does not exist.
    const char* cases[] = {
        R"({"type": "MoveFollower", "updateType": "Sideways"})",
        R"({"type": "CurvePathFollower", "normalizedPosition": 1.5})",
        R"({"type": "PathFollower", "speed": -1})",
        R"({"type": "PointsArray", "points": ["Nowhere"]})",
    };
    for (const char* component : cases) {
        // The same file is overwritten on each pass, so a load sees one bad component and a
        // failure can be traced to it.
        dir.Write("templates/Bad.json",
                  std::string(R"({"template": {"name": "Bad", "components": [)") + component + "]}}");
        // The result of Load is not used: the verdict is read after CheckAll, so an error counts
        // whichever of the two steps reports it.
        Load();
        content->CheckAll();
        EXPECT_FALSE(content->Ok()) << component;
    }
}

}  // namespace
