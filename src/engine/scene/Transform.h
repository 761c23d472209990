#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of one object relative to its parent, and the ordered list of its children.
// Every write sets the changed flag, whether or not the value differs: systems that rebuild derived data
// (the floor cut, physics bodies) poll and clear it.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *owner; }

    Transform* Parent() const { return parent; }
    // Reparents at the end of the new parent's child list. With worldPositionStays the world pose is kept.
    void SetParent(Transform* newParent, bool worldPositionStays = false);
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* Child(int index) const { return children.at(static_cast<size_t>(index)); }
    int SiblingIndex() const;
    void SetAsLastSibling();
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& ancestor) const;

    glm::vec3 LocalPosition() const { return localPosition; }
    glm::quat LocalRotation() const { return localRotation; }
    glm::vec3 LocalScale() const { return localScale; }
    glm::vec3 LocalEulerAngles() const;  // degrees
    void SetLocalPosition(glm::vec3 value);
    void SetLocalRotation(glm::quat value);
    void SetLocalEulerAngles(glm::vec3 degrees);
    void SetLocalScale(glm::vec3 value);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(glm::vec3 world);
    void SetRotation(glm::quat world);

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;

    glm::vec3 Right() const { return TransformDirection({1, 0, 0}); }
    glm::vec3 Up() const { return TransformDirection({0, 1, 0}); }
    glm::vec3 Forward() const { return TransformDirection({0, 0, 1}); }

    // Moves by delta, given in the object's own axes (Self: rotated, not scaled) or the world's.
    void Translate(glm::vec3 delta, Space space = Space::Self);

    bool HasChanged() const { return changed; }
    void SetHasChanged(bool value) { changed = value; }

    // A stamp that grows with every write to this Transform or to any of its ancestors: an unchanged stamp
    // means the world pose has not been written since. Reading it walks up the parents, without the matrix
    // products the world pose costs, so a system holding thousands of objects can skip the ones nobody moved.
    std::uint64_t PoseStamp() const;
    // Grows with every reparenting anywhere: caches of a parent's components stay valid while it holds.
    static std::uint64_t HierarchyVersion() { return hierarchyVersion; }

private:
    void DetachFromParent();
    void MarkWritten();

    GameObject* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    bool changed = true;
    std::uint64_t written = 0;          // the stamp of the last write
    static inline std::uint64_t lastStamp = 0;  // main thread only, like every Transform
    static inline std::uint64_t hierarchyVersion = 0;
};

}  // namespace engine
