/*
 * Carries a change of an object's own active flag through the cached flags of its subtree, then
 * hands the subtree's components to the World to enable or disable. The flags are refreshed first,
 * so the World already finds the new state.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, std::uint64_t id)
    : world(&world), name(std::move(name)), id(id), transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool active = parentActive && activeSelf;
    // Descendants derive their flags from this one, so when it is unchanged theirs still hold and
    // the walk can stop.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (Transform* child : transform.Children()) child->GetGameObject().RefreshActiveInHierarchy(active);
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    const bool wasActive = ActiveInHierarchy();
    activeSelf = active;
    const Transform* parent = transform.Parent();
    // Under an inactive parent the cached flag stays false, so the call below sees no change and
    // touches no component.
    RefreshActiveInHierarchy(!parent || parent->GetGameObject().activeInHierarchy);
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
