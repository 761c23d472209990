#include "game/scenes/LoadingScene.h"

#include "engine/scene/World.h"
#include "game/core/MyDataValues.h"
#include "game/flow/ImmediateSceneLoad.h"
#include "game/flow/ScenePersistence.h"

namespace game {

void BuildLoadingScene(engine::World& world) {
    engine::World::Batch batch(world);
    world.CreateObject("Persistent").AddComponent<ScenePersistence>();
    world.CreateObject("Loading").AddComponent<ImmediateSceneLoad>().sceneToLoad =
        world.Scenes().BuildIndexOf(MyDataValues::HoleSceneName);
}

}  // namespace game
