/*
 * Writes JSON templates to a temporary folder, loads them through the content database and checks
 * the camera components that result. The camera types are registered when the fixture is built,
 * and each test writes its file before calling Load. The good template is instantiated and
 * stepped, which shows that references between its children lead to the copy. The bad one is
 * checked for error messages that point to the faulty value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTypes.h"
#include "engine/camera/DollyPath.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace {

class CameraContentTest : public testing_support::WorldFixture {
protected:
    CameraContentTest() { engine::RegisterCameraTypes(types); }
    // Builds a new database on each call, so files have to be written first. ErrorText and the
    // tests use content without a null check and must come after this.
    bool Load() {
        content = std::make_unique<engine::ContentDatabase>(world, types);
        return content->Load(dir.Path());
    }
    std::string ErrorText() const {
        std::string text;
        for (const auto& error : content->Errors()) {
            text += error.ToString() + "\n";
        }
        return text;
    }
    // Declared before content, so the registry is still alive when the database built from it is
    // destroyed.
    engine::TypeRegistry types;
    testing_support::TempDir dir;
    std::unique_ptr<engine::ContentDatabase> content;
};

TEST_F(CameraContentTest, ATemplateRigIsReadAndItsCopyRidesItsOwnPath) {
    // Children refer to each other by name, as in the camera's path \"Track\" and its lookAt
    // \"Target\". The pov block is given although the aim is LookAt, so settings of a stage that
    // is not in use are read too.
    dir.Write("templates/Ride.json", R"({"template": {"name": "Ride", "children": [
        {"name": "Track", "components": [{"type": "DollyPath", "smooth": false,
                                           "waypoints": [[0, 0, 0], [0, 0, 10]]}]},
        {"name": "Target", "position": [5, 0, 5]},
        {"name": "Cam", "components": [
            {"type": "RigVirtualCamera", "priority": 30, "body": "TrackedDolly", "aim": "LookAt",
             "lookAt": "Target", "lens": {"fieldOfView": 35},
             "dolly": {"path": "Track", "pathPosition": 0.5},
             "pov": {"horizontal": {"minValue": -45, "maxValue": 45, "maxSpeed": 90}}},
            {"type": "ImpulseListener", "gain": 2}]},
        {"name": "Shaker", "components": [{"type": "ImpulseSource",
            "signal": {"amplitude": 0.3, "frequency": 20, "duration": 0.25, "decay": 6}}]},
        {"name": "Eye", "components": [{"type": "CameraBrain",
            "defaultBlend": {"style": "Linear", "time": 0.5},
            "customBlends": [{"from": "*", "to": "Cam", "blend": {"style": "Cut", "time": 0}}]}]}
    ]}})");
    ASSERT_TRUE(Load()) << ErrorText();
    engine::SceneObject* ride = content->Template("templates/Ride");
    ASSERT_NE(ride, nullptr);
    engine::SceneObject& copy = world.Instantiate(*ride);
    auto* cam = copy.GetTransform().Find("Cam")->Object().GetComponent<engine::VirtualCamera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->priority, 30);
    EXPECT_FLOAT_EQ(cam->lens.fieldOfView, 35.0f);
    EXPECT_FLOAT_EQ(cam->pov.horizontal.maxValue, 45.0f);
    // Only the range and speed of this axis are in the file. Reading part of a nested object must
    // not reset its other fields.
    EXPECT_TRUE(cam->pov.horizontal.wrap) << "unset fields keep their defaults";
    // References inside the template point inside the copy.
    EXPECT_EQ(cam->dolly.path.Get(),
              copy.GetTransform().Find("Track")->Object().GetComponent<engine::DollyPath>());
    EXPECT_EQ(cam->lookAt.Get(), copy.GetTransform().Find("Target"));
    auto* brain = copy.GetTransform().Find("Eye")->Object().GetComponent<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    // The template has no entry for Other, so the match comes through the wildcard, and the Cut
    // replaces the template's Linear default.
    EXPECT_EQ(brain->BlendBetween("Other", "Cam").style, engine::BlendStyle::Cut);
    EXPECT_FLOAT_EQ(brain->defaultBlend.time, 0.5f);

    // Only the copy is moved. Halfway along its 10-unit track is z = 5, so the brain should end up
    // at (100, 0, 5). A path reference still leading to the template would leave it near x = 0.
    copy.GetTransform().SetPosition({100, 0, 0});
    Step();
    // The template's own camera has the same priority, yet it must not compete with the copy.
    EXPECT_EQ(brain->ActiveCamera(), cam);
    EXPECT_NEAR(glm::distance(brain->GetTransform().Position(), glm::vec3(100, 0, 5)), 0.0f, 1e-4f);
}

TEST_F(CameraContentTest, BadRigValuesAreContentErrorsNamingFileAndPointer) {
    dir.Write("templates/Bad.json", R"({"template": {"name": "Bad", "components": [
        {"type": "RigVirtualCamera", "aim": "Sideways", "dolly": {"pathPosition": 2}},
        {"type": "CameraBrain", "defaultBlend": {"style": "Dissolve"}}]}})");
    // Bad values inside a template do not make Load fail. The messages are examined after
    // CheckAll, which goes through the content.
    ASSERT_TRUE(Load()) << ErrorText();
    content->CheckAll();
    EXPECT_FALSE(content->Ok());
    const std::string errors = ErrorText();
    // A message starts with the file, followed by a JSON pointer to the value, where the number is
    // the component's index in its array.
    EXPECT_NE(errors.find("templates/Bad.json: /template/components/0/aim: unknown AimStage 'Sideways'"),
              std::string::npos)
        << errors;
    // Content rejects a path position of 2, whereas a path asked for a point beyond 1 simply
    // returns its end.
    EXPECT_NE(errors.find("/template/components/0/dolly/pathPosition: value 2"), std::string::npos) << errors;
    EXPECT_NE(errors.find("/template/components/1/defaultBlend/style: unknown BlendStyle 'Dissolve'"),
              std::string::npos)
        << errors;
}

}  // namespace
