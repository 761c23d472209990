#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class World;
void RegisterComponentWithWorld(World& world, Component& component);

// A named node of the scene: one Transform, an active flag and the components it owns.
// Objects are created and owned by the World (CreateObject); destroy them through World::Destroy.
class GameObject {
public:
    GameObject(World& world, std::string name, std::uint64_t id);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::uint64_t Id() const { return id; }
    World& GetWorld() const { return *world; }
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    bool ActiveSelf() const { return activeSelf; }
    // Kept up to date by SetActive and reparenting, so the per-frame checks of every component read one flag.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Deactivating disables every enabled component below; activating enables them again.
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyPending; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Searches this object and its descendants, depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;
    friend class Transform;

    void OnHierarchyActivationMaybeChanged(bool wasActiveInHierarchy);
    // Re-derives the cached flag of this object and its descendants below a parent that is (or is not) active.
    void RefreshActiveInHierarchy(bool parentActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

    World* world;
    std::string name;
    std::uint64_t id;
    Transform transform;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyPending = false;
    std::vector<std::unique_ptr<Component>> components;
};

// Here rather than in Component.cpp: every component's frame and physics step ask it, and it reads the owner.
inline bool Component::IsActiveAndEnabled() const {
    return enabled && created && !destroyed && !owner->IsDestroyed() && owner->ActiveInHierarchy();
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    result.owner = this;
    components.push_back(std::move(component));
    RegisterComponentWithWorld(*world, result);
    return result;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components)
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components)
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    return found;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& component : components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            found.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (const Transform* child : transform.Children()) {
        child->GetGameObject().CollectInChildren(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform; t; t = t->Parent())
        if (T* found = t->GetGameObject().GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine
