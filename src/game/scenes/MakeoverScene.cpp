/*
 * Puts the makeover scene together from its room, interface, rules, feedback and curtain. The
 * three overloads lead into one another: the first looks up the room for the current level, the
 * second replaces a null room by the plain one, and the last does the building. There the room
 * comes first, because the interface needs its furniture, and the interface then supplies what the
 * camera's framing lacks.
 */
#include "game/scenes/MakeoverScene.h"

#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "game/content/GameContent.h"
#include "game/core/MakeoverData.h"
#include "game/core/MyDataValues.h"
#include "game/flow/SceneOrder.h"
#include "game/makeover/MakeoverConfettis.h"
#include "game/makeover/MakeoverEntry.h"
#include "game/makeover/RoomFraming.h"
#include "game/makeover/SceneEndSystem.h"
#include "game/scenes/FeedbackBuilder.h"
#include "game/scenes/MakeoverHud.h"
#include "game/scenes/MakeoverRoomBuilder.h"
#include "game/look/Palette.h"
#include "game/scenes/SceneCurtain.h"

namespace game {
namespace {

using engine::GameObject;
using engine::World;

constexpr glm::vec3 ConfettiSource{0.0f, 0.2f, 0.0f};  // world position, the middle of the room's floor

// Slow enough to stay in the camera's view while it falls, and long-lived, so it rains through the banners.
engine::ParticleSystem& Confetti(World& world, const char* name, int count, float speed, float spread) {
    GameObject& object = world.CreateObject(name);
    object.GetTransform().SetLocalPosition(ConfettiSource);
    auto& confetti = object.AddComponent<engine::ParticleSystem>();
    confetti.settings.burstCount = count;
    confetti.settings.speed = speed;
    confetti.settings.speedVariation = 0.5f;
    confetti.settings.spreadAngle = spread;
    confetti.settings.gravity = 3.0f;
    confetti.settings.lifetime = 3.4f;
    confetti.settings.size = 0.16f;
    confetti.settings.spinSpeed = 540.0f;
    confetti.settings.shape = engine::ParticleShape::Quad;
    confetti.settings.colors = {Palette::Coral, Palette::Peach, Palette::Butter, Palette::Mint,
                                Palette::Sky,   Palette::Lilac, Palette::Pink};
    return confetti;
}

// The rules object holds the scene's end and the confetti component. The huge burst has three
// times the pieces of the small one and is faster and wider.
void BuildRules(World& world) {
    GameObject& rules = world.CreateObject("Makeover rules");
    rules.AddComponent<SceneEndSystem>();
    auto& confettis = rules.AddComponent<MakeoverConfettis>();
    confettis.small = &Confetti(world, "Small confetti", 150, 6.5f, 50.0f);
    confettis.huge = &Confetti(world, "Huge confetti", 450, 7.5f, 65.0f);
}

}  // namespace

void BuildMakeoverScene(World& world) {
    // Has to come before LevelNumber is read, as the saved level decides which room is chosen.
    MakeoverEntry::TakeSavedLevelWhenEnteredDirectly();
    BuildMakeoverScene(world, GameContent::Get().RoomFor(MakeoverData::LevelNumber()));
}

void BuildMakeoverScene(World& world, const RoomLayout* room) {
    if (room) {
        BuildMakeoverScene(world, *room);
        return;
    }
    engine::Log::Error("the makeover room could not be loaded: showing a plain room with nothing to build");
    // The plain room stays alive until this call returns, which covers the pointers to its targets
    // that are used while building.
    BuildMakeoverScene(world, RoomLayout::Plain());
}

void BuildMakeoverScene(World& world, const RoomLayout& room) {
    // Serves callers that bring their own room; through the first overload it has already been
    // called.
    MakeoverEntry::TakeSavedLevelWhenEnteredDirectly();
    // Holds back the start of all components until the function ends, so they find the scene
    // complete and the framing fully set.
    World::Batch batch(world);
    const MakeoverRoomBuilder::BuiltRoom built = MakeoverRoomBuilder::Build(world, room);
    RoomFraming& framing = *built.framing;
    // Canvas and stage bottom belong together, since the latter is measured in this canvas's
    // reference units.
    framing.canvas = &MakeoverHud::Build(world, built.targets);
    framing.stageBottom = MakeoverHud::StageBottom;
    BuildRules(world);
    FeedbackBuilder::BuildMakeover(world);
    BuildSceneCurtain(world, SceneOrder::NextSceneIndex(world.Scenes(), MyDataValues::MakeoverSceneName));
}

}  // namespace game
