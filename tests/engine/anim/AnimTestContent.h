/*
 * Gives animation tests their content and a small character to play it on. A test writes JSON
 * files into the temporary folder, calls Load to read them into a new database, then calls
 * MakeCharacter to build a bone chain whose animator runs a controller from that database.
 * ErrorText and HasError read the errors of that same database, and the journal behaviour shows
 * which state hooks ran and in what order.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/core/SceneObject.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace anim_test {

// Writes what it hears into a shared journal: "Enter Idle", "Update Idle", "Exit Idle".
class JournalBehaviour : public engine::StateMachineBehaviour {
public:
    static constexpr const char* TypeName = "JournalBehaviour";
    std::string label;
    // Not reflected, so content can set the label but the test has to set this pointer in code;
    // while it is null, the hooks record nothing.
    std::vector<std::string>* journal = nullptr;
    void Reflect(engine::Fields& fields) override { LONGSHOT_FIELD(fields, label); }
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { Note("Enter"); }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) override { Note("Update"); }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override { Note("Exit"); }

private:
    void Note(const char* what) {
        if (journal != nullptr)
            journal->push_back(std::string(what) + " " + label);
    }
};

// A clip holding one bone at a fixed local position (loop, one second).
inline std::string HoldClip(const std::string& bone, float y, float length = 1.0f, bool loop = true) {
    // std::to_string writes six decimals, so 0.5 becomes "0.500000" and anything below half a
    // millionth becomes zero.
    const std::string at = "[0, " + std::to_string(y) + ", 0]";
    return R"({"asset": "AnimationClip", "length": )" + std::to_string(length) + R"(, "loop": )" +
           (loop ? "true" : "false") + R"(, "curves": [{"path": ")" + bone +
           R"(", "position": [{"time": 0, "value": )" + at + R"(}]}]})";
}

// Content in a temporary folder, read by a fresh database of the world.
class AnimContentFixture : public testing_support::WorldFixture {
protected:
    AnimContentFixture() {
        engine::RegisterAnimTypes(types);
        engine::RegisterStateBehaviour<JournalBehaviour>(types);
    }

    bool Load() {
        content = std::make_unique<engine::ContentDatabase>(world, types);
        return content->Load(dir.Path());
    }
    std::string ErrorText() const {
        std::string text;
        for (const auto& error : content->Errors())
            text += error.ToString() + "\n";
        return text;
    }
    // File and pointer must match exactly, while the message need only contain the fragment.
    bool HasError(const std::string& file, const std::string& pointer, const std::string& fragment) const {
        for (const auto& error : content->Errors()) {
            if (error.file == file && error.pointer == pointer &&
                error.message.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // A character: root "Character" with the bone chain Hips/Spine, animated by `controller`.
    engine::Animator& MakeCharacter(const std::string& controller) {
        engine::SceneObject& root = scene().CreateObject("Character");
        engine::SceneObject& hips = scene().CreateObject("Hips", &root.GetTransform());
        scene().CreateObject("Spine", &hips.GetTransform());
        auto* animator = root.AddComponent<engine::Animator>();
        // Needs an earlier Load, since content is null until then.
        animator->SetController(content->Get<engine::AnimatorController>(controller));
        return *animator;
    }
    // The path starts below the animator's object, as in "Hips/Spine". It must exist, because the
    // result of Find is dereferenced unchecked.
    static engine::Transform& Bone(engine::Animator& animator, const char* path) {
        return *animator.GetTransform().Find(path);
    }

    // Members are destroyed in reverse order, so the database goes before the registry and the
    // folder it was given.
    engine::TypeRegistry types;
    testing_support::TempDir dir{"longshot-anim"};
    std::unique_ptr<engine::ContentDatabase> content;
};

}  // namespace anim_test
