/*
 * Requests the scene in sceneToLoad from the component's start hook.
 */
#include "game/flow/ImmediateSceneLoad.h"

#include "engine/scene/World.h"

namespace game {

void ImmediateSceneLoad::OnStart() {
    GetWorld().Scenes().LoadScene(sceneToLoad);
}

}  // namespace game
