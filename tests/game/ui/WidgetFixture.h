#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/ui/UiTestSupport.h"
#include "support/TempDir.h"

namespace widget_test {

// A UI world with one animator controller for widgets: states "Up", "Down", "Show", "Hide",
// "UpdateValue" and "Pop" (each its own length, none looping, no transitions) and the bool "IsPressed",
// and a pop-up controller with the one state "Pop".
class WidgetFixture : public ui_test::UiFixture {
protected:
    static constexpr float UpLength = 0.4f;
    static constexpr float DownLength = 0.4f;
    static constexpr float ShowLength = 0.5f;
    static constexpr float HideLength = 0.3f;
    static constexpr float PopLength = 0.5f;

    WidgetFixture() {
        engine::RegisterAnimTypes(types);
        Clip("Up", UpLength);
        Clip("Down", DownLength);
        Clip("Show", ShowLength);
        Clip("Hide", HideLength);
        Clip("UpdateValue", 0.25f);
        Clip("Pop", PopLength);
        dir.Write("anim/Widget.json", R"({"asset": "AnimatorController",
            "parameters": [{"name": "IsPressed", "type": "Bool"}],
            "layers": [{"name": "Base Layer", "defaultState": "Up", "states": [
                {"name": "Up", "clip": "anim/Up"}, {"name": "Down", "clip": "anim/Down"},
                {"name": "Show", "clip": "anim/Show"}, {"name": "Hide", "clip": "anim/Hide"},
                {"name": "UpdateValue", "clip": "anim/UpdateValue"}, {"name": "Pop", "clip": "anim/Pop"}]}]})");
        dir.Write("anim/Popup.json", R"({"asset": "AnimatorController",
            "layers": [{"name": "Base Layer", "defaultState": "Pop", "states": [{"name": "Pop", "clip": "anim/Pop"}]}]})");
        content = std::make_unique<engine::ContentDatabase>(world, types);
        const bool loaded = content->Load(dir.Path());
        EXPECT_TRUE(loaded);
        controller = content->Get<engine::AnimatorController>("anim/Widget");
        popupController = content->Get<engine::AnimatorController>("anim/Popup");
    }

    // An animator of the widget controller, resting in "Up".
    engine::Animator& AddAnimator(engine::SceneObject& object) { return Add(object, controller); }
    // An animator that starts in "Pop" by itself: a state set by Play is not carried into copies.
    engine::Animator& AddPopupAnimator(engine::SceneObject& object) { return Add(object, popupController); }
    static bool Playing(const engine::Animator& animator, const char* state) {
        return animator.GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    static float PlayedFraction(const engine::Animator& animator) {
        return animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    }

    engine::TypeRegistry types;
    testing_support::TempDir dir{"longshot-widgets"};
    std::unique_ptr<engine::ContentDatabase> content;
    engine::AnimatorController* controller = nullptr;
    engine::AnimatorController* popupController = nullptr;

private:
    static engine::Animator& Add(engine::SceneObject& object, engine::AnimatorController* used) {
        auto* animator = object.AddComponent<engine::Animator>();
        animator->SetController(used);
        return *animator;
    }
    void Clip(const std::string& name, float length) {
        dir.Write("anim/" + name + ".json",
                  R"({"asset": "AnimationClip", "loop": false, "curves": [], "length": )" +
                      std::to_string(length) + "}");
    }
};

}  // namespace widget_test
