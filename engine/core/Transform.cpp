/*
 * Keeps local position, rotation and scale as the source values and derives the world matrix and
 * rotation from them on demand. Setters mark the subtree dirty, and the next world read recomputes
 * what it needs up the parent chain. World setters convert into the parent's space and go through
 * the local ones. Reparenting and root order go through the scene object, because they also affect
 * the scene's root list and active state.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace engine {

// A transform lives inside its object, so the object's lifetime stands for both.
const Trackable* LifeOf(const Transform* transform) {
    return transform == nullptr ? nullptr : &transform->Object();
}

// Rightmost applies first: roll about Z, then pitch about X, then yaw about Y. ToEuler relies on
// this order.
glm::quat Transform::Euler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& rotation) {
    // Inverse of qy * qx * qz, from the rotation matrix; angles in [0, 360).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the value just past 1, where asin would return NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: fold the roll into the pan.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // Brings angles into range: -90 becomes 270. Values within a hair of 360 become 0, so a
        // tiny negative angle does not read as nearly a full turn.
        degrees[i] = std::fmod(degrees[i] + 360.0f, 360.0f);
        if (degrees[i] >= 359.9999f) {
            degrees[i] = 0.0f;
        }
    }
    return degrees;
}

void Transform::Invalidate() {
    hasChanged_ = true;
    if (dirty_) {
        // Children of a dirty transform are dirty already.
        return;
    }
    // The early return above relies on a clean transform having clean ancestors. LocalToWorld
    // keeps that true by refreshing the parent before it clears its own flag.
    dirty_ = true;
    for (Transform* child : children_) {
        child->Invalidate();
    }
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    localRotation_ = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    Invalidate();
}

glm::vec3 Transform::LocalEulerAngles() const {
    return ToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(Euler(degrees));
}

void Transform::SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    localPosition_ = position;
    localRotation_ = glm::normalize(rotation);
    Invalidate();
}

const glm::mat4& Transform::LocalToWorld() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        localToWorld_ = parent_ != nullptr ? parent_->LocalToWorld() * local : local;
        // The parent's cached rotation can be read directly, since the line above has just
        // refreshed it. Normalizing stops rounding errors from building up down the chain.
        worldRotation_ =
            parent_ != nullptr ? glm::normalize(parent_->worldRotation_ * localRotation_) : localRotation_;
        dirty_ = false;
    }
    return localToWorld_;
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorld()[3]);
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    // Called for its side effect: it refreshes worldRotation_ if dirty.
    LocalToWorld();
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
    // Removes the parent's turn: with the parent at yaw 90 and a wanted yaw of 120, the local yaw
    // becomes 30.
    SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const {
    return ToEuler(Rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(Euler(degrees));
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Multiplies scales per axis up the chain and ignores rotation, so it is approximate when a
// rotated child sits under an unevenly scaled parent.
glm::vec3 Transform::LossyScale() const {
    return parent_ != nullptr ? parent_->LossyScale() * localScale_ : localScale_;
}

void Transform::SetForward(const glm::vec3& forward) {
    if (glm::dot(forward, forward) < 1e-12f) {
        return;
    }
    LookAt(Position() + forward);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorld() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocal() * glm::vec4(point, 1.0f));
}

// Undoes rotation alone, so the length is kept; TransformVector also applies scale.
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    // A w of 0 leaves out the translation.
    return glm::vec3(LocalToWorld() * glm::vec4(vector, 0.0f));
}

void Transform::Rotate(const glm::vec3& degrees) {
    // Multiplying on the right turns about the transform's own axes.
    SetLocalRotation(localRotation_ * Euler(degrees));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 forward = target - Position();
    // A target at the transform's own position gives no direction, and normalizing it would yield
    // NaN, so the rotation stays.
    if (glm::dot(forward, forward) < 1e-12f) {
        return;
    }
    forward = glm::normalize(forward);
    glm::vec3 up = worldUp;
    // When looking along the up vector the cross product below would be close to zero, so another
    // axis stands in. Looking straight up, forward is (0, 1, 0) and up becomes (0, 0, 1).
    if (std::abs(glm::dot(forward, glm::normalize(up))) > 0.9999f) {
        up = std::abs(forward.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
    }
    // Columns: right, up, forward (+X, +Y, +Z).
    const glm::vec3 right = glm::normalize(glm::cross(up, forward));
    const glm::vec3 trueUp = glm::cross(forward, right);
    SetRotation(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

void Transform::DetachFromParent() {
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses a parent inside its own subtree, which would form a cycle and make every walk up the
    // chain endless.
    if (parent == parent_ || parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        return;
    }
    // The world pose must be read before the parent changes, as afterwards it would come from the
    // new one.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    object_->ChangeParent(parent);
    if (worldPositionStays) {
        const glm::vec3 parentScale = parent_ != nullptr ? parent_->LossyScale() : glm::vec3(1.0f);
        // Divides by the size of the parent's scale and puts its sign back: world scale 4 under a
        // parent of -2 gives -2. The small floor avoids division by zero.
        localScale_ = scale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
        SetPosition(position);
        SetRotation(rotation);
    }
    Invalidate();
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

// Counts a transform as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

int Transform::SiblingIndex() const {
    if (parent_ == nullptr) {
        return object_->RootIndex();
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

// Like the root version, the index applies after removal: in A, B, C, moving A to 1 gives B, A, C.
// Out of range means last.
void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        object_->SetRootIndex(index);
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    if (index < 0 || index > static_cast<int>(siblings.size())) {
        index = static_cast<int>(siblings.size());
    }
    siblings.insert(siblings.begin() + index, this);
}

// Walks one name per level, skipping empty and "." parts, so "A//B" equals "A/B" and an empty path
// returns this transform. The first child with a matching name is taken, with no return to a later
// one of the same name if the rest is missing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty() || name == ".") {
            continue;
        }
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->Object().Name() == name) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
