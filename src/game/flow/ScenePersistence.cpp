#include "game/flow/ScenePersistence.h"

#include "engine/scene/World.h"

namespace game {

void ScenePersistence::OnCreate() {
    if (instance) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    instance = this;
    GetWorld().DontDestroyOnLoad(GetGameObject());
}

void ScenePersistence::OnDestroy() {
    // Only the surviving one clears the slot; a rejected copy never held it.
    if (instance == this) instance = nullptr;
}

}  // namespace game
