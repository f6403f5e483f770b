/*
 * Checks how animator content is validated and how an animator built from it behaves. Broken
 * controllers and clips must fail to load, with an error naming the file, the JSON pointer and the
 * reason. A clip that does not fit a template's skeleton passes loading and is reported by
 * CheckAll, while the same mismatch on a character built in code brings a warning and the state
 * still plays. The last test follows an animator from a template into a copy.
 */
#include <gtest/gtest.h>

#include <string>

#include "AnimTestContent.h"
#include "engine/anim/Animator.h"

namespace {

class AnimatorContentTest : public anim_test::AnimContentFixture {
protected:
    AnimatorContentTest() {
        dir.Write("anim/Idle.json", anim_test::HoldClip("Hips", 0.0f));
        // Neither the fixture's character nor the Dog template has a Hips/Tail bone, so this clip
        // serves as the mismatch.
        dir.Write("anim/Tail.json", anim_test::HoldClip("Hips/Tail", 0.0f));
    }
    // A controller with one state around the given state body, layer extras and parameters.
    static std::string Controller(const std::string& state, const std::string& layerExtra = "") {
        // The two texts are spliced in as they are. The layer text stands before the states list,
        // so it must end with a comma unless it is empty; the state text closes its object, so it
        // must not.
        return R"({"asset": "AnimatorController",
            "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Run", "type": "Bool"}],
            "layers": [{"name": "Base Layer", )" +
               layerExtra + R"("states": [{"name": "Idle", )" + state + "}]}]}";
    }
};

TEST_F(AnimatorContentTest, MistakesAreReportedWithFileAndPointer) {
    // The pointer and file must match exactly; the fragment is a part of the message, so the rest
    // of the wording may change without touching the table.
    struct Case {
        const char* file;
        std::string text;
        const char* pointer;
        const char* fragment;
    };
    // A pointer names the innermost faulty spot. With keys at 0.5 and then 0.2, it is the second
    // key's time, index 1, that is reported, and a misspelt field is reported under its misspelt
    // name.
    const Case cases[] = {
        {"anim/C.json", Controller(R"("clip": "anim/Nope")"), "/layers/0/states/0/clip",
         "no asset 'anim/Nope'"},
        {"anim/C.json",
         Controller(R"("transitions": [{"to": "Idle", "conditions": [{"parameter": "Nope"}]}])"),
         "/layers/0/states/0/transitions/0/conditions/0/parameter", "no parameter 'Nope'"},
        {"anim/C.json",
         Controller(R"("transitions": [{"to": "Nowhere", "conditions": [{"parameter": "Go"}]}])"),
         "/layers/0/states/0/transitions/0/to", "no state 'Nowhere'"},
        {"anim/C.json",
         Controller(R"("clip": "anim/Idle")",
                    R"("anyStateTransitions": [{"to": "Gone", "hasExitTime": true}], )"),
         "/layers/0/anyStateTransitions/0/to", "no state 'Gone'"},
        {"anim/C.json", Controller(R"("behaviours": [{"type": "Nope"}])"),
         "/layers/0/states/0/behaviours/0/type", "unknown state behaviour 'Nope'"},
        {"anim/C.json", Controller(R"("behaviours": ["AnimationClip"])"), "/layers/0/states/0/behaviours/0",
         "'AnimationClip' is not a state behaviour"},
        {"anim/C.json", Controller(R"("behaviours": [{"type": "JournalBehaviour", "lable": "x"}])"),
         "/layers/0/states/0/behaviours/0/lable", "unknown field 'lable'"},
        {"anim/C.json",
         Controller(
             R"("transitions": [{"to": "Idle", "conditions": [{"parameter": "Run", "mode": "Greater"}]}])"),
         "/layers/0/states/0/transitions/0/conditions/0/mode", "does not apply to the Bool parameter 'Run'"},
        {"anim/C.json", Controller(R"("transitions": [{"to": "Idle"}])"), "/layers/0/states/0/transitions/0",
         "needs a condition or an exit time"},
        {"anim/C.json", Controller(R"("speedParameter": "Run")"), "/layers/0/states/0/speedParameter",
         "must be a Float"},
        {"anim/C.json", Controller(R"("clip": "anim/Idle")", R"("defaultState": "Start", )"),
         "/layers/0/defaultState", "no state 'Start'"},
        {"anim/C.json",
         R"({"asset": "AnimatorController", "parameters": [{"name": "Go", "type": "Tigger"}]})",
         "/parameters/0/type", "unknown AnimatorParameterType 'Tigger'"},
        {"anim/K.json", R"({"asset": "AnimationClip", "length": 1, "curves": [{"path": "Hips", "position": [
            {"time": 0.5, "value": [0, 0, 0]}, {"time": 0.2, "value": [0, 1, 0]}]}]})",
         "/curves/0/position/1/time", "increasing time order"},
        {"anim/K.json",
         R"({"asset": "AnimationClip", "length": 1, "events": [{"time": 2, "function": "Shoot"}]})",
         "/events/0/time", "past the clip's length"},
    };
    for (const Case& c : cases) {
        // Each case gets its own copy of the valid clips plus one broken file, along with its own
        // world and database, so errors from one row cannot satisfy another.
        testing_support::TempDir broken("longshot-anim-bad");
        std::filesystem::copy(dir.Path(), broken.Path(), std::filesystem::copy_options::recursive);
        broken.Write(c.file, c.text);
        engine::World local;
        local.GetLog().SetConsole(false);
        engine::ContentDatabase database(local, types);
        // Loading must report failure as well as list the error, since callers may look at the
        // result alone.
        EXPECT_FALSE(database.Load(broken.Path())) << c.pointer;
        bool found = false;
        std::string all;
        for (const auto& error : database.Errors()) {
            all += error.ToString() + "\n";
            // One matching error is enough; others may stand beside it. The full list is gathered
            // for the failure message.
            found = found || (error.file == c.file && error.pointer == c.pointer &&
                              error.message.find(c.fragment) != std::string::npos);
        }
        EXPECT_TRUE(found) << c.pointer << " gave:\n" << all;
    }
}

TEST_F(AnimatorContentTest, AClipNamingABoneTheCharacterLacksIsAnErrorOfTheTemplate) {
    dir.Write("anim/Rig.json", Controller(R"("clip": "anim/Tail")"));
    dir.Write("templates/Dog.json", R"({"template": {"name": "Dog",
        "components": [{"type": "Animator", "controller": "anim/Rig"}],
        "children": [{"name": "Hips"}]}})");
    // Loading succeeds because the controller and the clip are each valid by themselves. The
    // mismatch appears when the clip is held against the template's bones, which CheckAll does.
    ASSERT_TRUE(Load()) << ErrorText();
    content->CheckAll();
    EXPECT_TRUE(HasError("templates/Dog.json", "/template/components/0/controller", "animates 'Hips/Tail'"))
        << ErrorText();
    // The error belongs to the template's controller field, but its message also leads to the clip
    // file and the curve that names the bone.
    EXPECT_TRUE(
        HasError("templates/Dog.json", "/template/components/0/controller", "anim/Tail.json /curves/0/path"))
        << ErrorText();
}

TEST_F(AnimatorContentTest, AMissingBoneAtRunTimeIsSkippedWithAWarning) {
    dir.Write("anim/Rig.json", Controller(R"("clip": "anim/Tail")"));
    ASSERT_TRUE(Load()) << ErrorText();
    engine::Animator& animator = MakeCharacter("anim/Rig");
    // The steps run with the bone absent: the state must still be entered, and the log must name
    // the path that was not found.
    Step(3);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(world.GetLog().HasCaptured("Hips/Tail"));
}

TEST_F(AnimatorContentTest, AnAnimatorFromATemplateIsCopiedWithItsController) {
    dir.Write("anim/Rig.json", Controller(R"("clip": "anim/Idle")"));
    // Half speed and keepStateOnDisable are set here so the copy can be checked for both values.
    // Hips starts at y 3 while the Idle clip holds it at 0, so any bone the animation touches is
    // easy to tell from one left alone.
    dir.Write("templates/Dog.json", R"({"template": {"name": "Dog",
        "components": [{"type": "Animator", "controller": "anim/Rig", "speed": 0.5, "keepStateOnDisable": true}],
        "children": [{"name": "Hips", "position": [0, 3, 0]}]}})");
    ASSERT_TRUE(Load()) << ErrorText();
    engine::SceneObject* dog = content->Template("templates/Dog");
    ASSERT_NE(dog, nullptr) << ErrorText();
    // The template object is only the source; the world steps the copy.
    engine::SceneObject& copy = world.Instantiate(*dog);
    auto* animator = copy.GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_FLOAT_EQ(animator->speed, 0.5f);
    EXPECT_TRUE(animator->keepStateOnDisable);
    // One step is enough for the clip to write its pose, taking the copy's Hips from 3 to 0. If
    // the copied animator were still bound to the template's bones, the template's Hips would move
    // instead and both checks below would fail.
    Step();
    EXPECT_FLOAT_EQ(copy.GetTransform().Find("Hips")->LocalPosition().y, 0.0f)
        << "the copy's own bone is animated";
    EXPECT_FLOAT_EQ(dog->GetTransform().Find("Hips")->LocalPosition().y, 3.0f)
        << "the template is left alone";
}

}  // namespace
