/*
 * Stores each object's pose relative to its parent and derives world values on demand by walking
 * up the parents, without caching them. World-space setters convert into the parent's space and
 * end in the local setters, which record the write through MarkWritten. Parent pointers and child
 * lists mirror each other, so they have to change together.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

void Transform::DetachFromParent() {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // A cycle would make the walks up the parents endless, so a descendant is refused as the new
    // parent.
    if (newParent == this || (newParent && newParent->IsChildOf(*this))) return;
    // The world matrix and the active state both depend on the old parent, so they are taken
    // before detaching.
    const glm::mat4 world = LocalToWorld();
    const bool wasActive = owner->ActiveInHierarchy();
    DetachFromParent();
    parent = newParent;
    ++hierarchyVersion;
    if (parent) parent->children.push_back(this);
    if (worldPositionStays) {
        const glm::mat4 local = parent ? parent->WorldToLocal() * world : world;
        glm::vec3 scale, translation, skew;
        glm::vec4 perspective;
        glm::quat rotation;
        glm::decompose(local, scale, rotation, translation, skew, perspective);
        localPosition = translation;
        localRotation = rotation;
        localScale = scale;
    }
    MarkWritten();
    owner->RefreshActiveInHierarchy(!parent || parent->GetGameObject().ActiveInHierarchy());
    owner->OnHierarchyActivationMaybeChanged(wasActive);
}

int Transform::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent) return;
    SetSiblingIndex(parent->ChildCount() - 1);
}

// The index counts positions after this Transform has been taken out: in [A, B, C], moving A to 1
// gives [B, A, C] and moving it to 2 gives [B, C, A].
void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &ancestor) return true;
    return false;
}

glm::vec3 Transform::LocalEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation)); }

void Transform::SetLocalPosition(glm::vec3 value) {
    localPosition = value;
    MarkWritten();
}

void Transform::SetLocalRotation(glm::quat value) {
    localRotation = value;
    MarkWritten();
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(glm::quat(glm::radians(degrees))); }

void Transform::SetLocalScale(glm::vec3 value) {
    localScale = value;
    MarkWritten();
}

void Transform::MarkWritten() {
    changed = true;
    written = ++lastStamp;
}

// All Transforms draw from one counter, so stamps compare across a chain: a child written at 5
// under a parent written at 7 reports 7. Reparenting takes a fresh stamp, so the result grows even
// under a parent with older ones.
std::uint64_t Transform::PoseStamp() const {
    std::uint64_t stamp = written;
    for (const Transform* t = parent; t; t = t->parent) stamp = std::max(stamp, t->written);
    return stamp;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

glm::quat Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

glm::vec3 Transform::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

void Transform::SetPosition(glm::vec3 world) {
    SetLocalPosition(parent ? glm::vec3(parent->WorldToLocal() * glm::vec4(world, 1.0f)) : world);
}

// World rotation is parent * local, so the parent's part is divided out on the left: yaw 90 under
// a parent at yaw 30 is stored as 60.
void Transform::SetRotation(glm::quat world) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
}

// Scale applies first, then rotation, then translation: with scale 2, 90 degrees about Z and
// position (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and finally (5, 2, 0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::LocalToWorld() const {
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 local) const { return Rotation() * local; }

void Transform::Translate(glm::vec3 delta, Space space) {
    if (space == Space::Self) {
        SetPosition(Position() + Rotation() * delta);
    } else {
        SetPosition(Position() + delta);
    }
}

}  // namespace engine
