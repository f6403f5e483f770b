/*
 * Builds one scene file in two phases, both driven by Step: root objects first, then the fields of
 * the components the builder has queued. Reader and builder are shared by both phases, so the JSON
 * position entered here prefixes error pointers and the roots registered here are known when
 * references resolve. A scene that isn't found makes the build complete at once, with Ok false.
 */
#include "engine/assets/SceneBuild.h"

#include <algorithm>

#include "engine/assets/ObjectBuilder.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// The share of the progress that building the objects takes; reading the fields takes the rest.
constexpr float ObjectsShare = 0.7f;

}  // namespace

SceneBuild::SceneBuild(ContentDatabase& content, std::string_view id, Scene& scene)
    : content_(content), scene_(scene), file_(content.SceneFile(id)) {
    // Taken before the early return, so the one resume in ReleaseLifecycle has a match for a
    // missing scene too.
    scene_.SuspendLifecycle();
    if (file_ == nullptr) {
        content_.AddError(ContentError{std::string(id) + ".json", "", "no such scene"});
        complete_ = true;
        return;
    }
    reader_ = std::make_unique<ContentFieldReader>(content_, *file_);
    builder_ = std::make_unique<ObjectBuilder>(content_, *reader_, scene_);
    // Without an "objects" array rootCount_ stays 0, and Step goes straight to the fields.
    if (auto objects = file_->json.find("objects"); objects != file_->json.end() && objects->is_array()) {
        objects_ = &*objects;
        rootCount_ = objects_->size();
    }
}

SceneBuild::~SceneBuild() {
    ReleaseLifecycle();
}

void SceneBuild::ReleaseLifecycle() {
    // Clearing the flag makes a second call do nothing, so an explicit release followed by the
    // destructor resumes once.
    if (holdsLifecycle_) {
        holdsLifecycle_ = false;
        scene_.ResumeLifecycle();
    }
}

bool SceneBuild::Ok() const {
    return file_ != nullptr && reader_ != nullptr && reader_->ErrorCount() == 0;
}

bool SceneBuild::Step(std::size_t units) {
    if (complete_) {
        return true;
    }
    // With zero units no root would be built and a caller looping until true would never finish.
    units = std::max<std::size_t>(units, 1);
    if (nextRoot_ < rootCount_) {
        reader_->Enter("objects");
        for (; units > 0 && nextRoot_ < rootCount_; --units, ++nextRoot_) {
            reader_->Enter(nextRoot_);
            if (SceneObject* root = builder_->Build((*objects_)[nextRoot_], nullptr)) {
                reader_->AddSceneRoot(root);
            }
            reader_->Leave();
        }
        reader_->Leave();
        // With 3 roots left, 5 units leave 2 for fields, while 3 units build the last root and
        // still return false; fields then begin on the next call.
        if (units == 0) {
            return false;
        }
    }
    complete_ = builder_->ReadFields(units);
    return complete_;
}

float SceneBuild::Fraction() const {
    if (complete_) {
        return 1.0f;
    }
    if (nextRoot_ < rootCount_) {
        return ObjectsShare * static_cast<float>(nextRoot_) / static_cast<float>(rootCount_);
    }
    const std::size_t total = builder_->FieldsTotal();
    const float read =
        total == 0 ? 1.0f : static_cast<float>(total - builder_->FieldsPending()) / static_cast<float>(total);
    // With 10 components and 4 pending, read is 0.6 and the result 0.7 + 0.3 * 0.6 = 0.88. The cap
    // keeps 1 for a build that is marked complete.
    return std::min(ObjectsShare + (1.0f - ObjectsShare) * read, 0.999f);
}

}  // namespace engine
