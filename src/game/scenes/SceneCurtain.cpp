#include "game/scenes/SceneCurtain.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/SceneTransition.h"

namespace game {
namespace {

constexpr int CurtainSortOrder = 1000;  // above every HUD canvas

}  // namespace

void BuildSceneCurtain(engine::World& world, int sceneToLoad) {
    engine::World::Batch batch(world);
    engine::GameObject& canvasObject = world.CreateObject("Scene transition");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>().sortOrder = CurtainSortOrder;
    canvasObject.AddComponent<engine::CanvasScaler>().mode = engine::ScaleMode::Expand;

    engine::GameObject& curtain = world.CreateObject("Curtain", &canvasObject.GetTransform());
    auto& rect = curtain.AddComponent<engine::RectTransform>();
    rect.Stretch();
    auto& image = curtain.AddComponent<engine::Image>();
    image.color = {0.0f, 0.0f, 0.0f, 1.0f};
    image.raycastTarget = false;

    auto& transition = canvasObject.AddComponent<SceneTransition>();
    transition.sceneToLoad = sceneToLoad;
    transition.blackImage = &rect;
}

}  // namespace game
