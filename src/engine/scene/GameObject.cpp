#include "engine/scene/GameObject.h"

#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, std::uint64_t id)
    : world(&world), name(std::move(name)), id(id), transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &transform; t; t = t->Parent())
        if (!t->GetGameObject().activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    const bool wasActive = ActiveInHierarchy();
    activeSelf = active;
    OnHierarchyActivationMaybeChanged(wasActive);
}

void GameObject::OnHierarchyActivationMaybeChanged(bool wasActiveInHierarchy) {
    const bool isActive = ActiveInHierarchy();
    if (wasActiveInHierarchy == isActive) return;
    std::vector<Component*> affected;
    World::CollectComponents(*this, affected);
    if (isActive && world->batchDepth > 0) {
        // Inside a batch the whole tree is created and enabled together when the batch closes.
        world->pendingCreate.insert(world->pendingCreate.end(), affected.begin(), affected.end());
    } else if (isActive) {
        world->CreateAndEnable(affected);
    } else {
        world->DisableAll(affected);
    }
}

}  // namespace engine
