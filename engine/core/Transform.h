#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object, relative to its parent. The world uses +Z forward,
// +Y up and +X right; Euler angles are degrees applied Z, then X, then Y (roll, tilt, pan).
// World matrices are cached and recomputed only after the transform or an ancestor changed.
class Transform {
public:
    explicit Transform(SceneObject& object) : object_(&object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return *object_; }

    // Local pose.
    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    void SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    // World pose.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    void SetForward(const glm::vec3& forward);

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const { return Rotation() * direction; }
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    glm::vec3 TransformVector(const glm::vec3& vector) const;

    void Translate(const glm::vec3& offset) { SetPosition(Position() + offset); }
    // Turns about the local axes by Euler degrees.
    void Rotate(const glm::vec3& degrees);
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    // Keeps the world pose by default, like moving a thing from one container into another.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // A child by name, or a descendant by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

    // Set whenever the world pose changes; consumers (physics) clear it after syncing.
    bool HasChanged() const { return hasChanged_; }
    void SetHasChanged(bool changed) { hasChanged_ = changed; }

    static glm::quat Euler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& rotation);

private:
    friend class SceneObject;
    friend class Scene;
    void Invalidate();
    void DetachFromParent();

    SceneObject* object_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 localToWorld_{1.0f};
    // Cached with the matrix: a deep bone's world rotation is asked for many times a frame.
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool dirty_ = true;
    bool hasChanged_ = true;
};

}  // namespace engine
