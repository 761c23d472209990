/*
 * Keeps OnEnable and OnDisable calls paired as the enabled flag changes; before creation,
 * SetEnabled only stores the flag.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Transform& Component::GetTransform() const { return owner->GetTransform(); }

World& Component::GetWorld() const { return owner->GetWorld(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (!created) return;
    if (value && !enabledCalled && owner->ActiveInHierarchy() && !owner->IsDestroyed()) {
        // Set before the hook runs, so that SetEnabled(false) called inside OnEnable still reaches
        // Disable.
        enabledCalled = true;
        GetWorld().Unpark(*this);
        OnEnable();
    } else if (!value && enabledCalled) {
        enabledCalled = false;
        Disable();
    }
}

void Component::Disable() {
    OnDisable();
    subscriptions.Clear();
}

}  // namespace engine
