/*
 * Turns a RoomLayout into the 3D objects of the makeover scene. Build places the camera, the
 * light, the static pieces and the hole, then makes one object per furniture target, with its
 * pieces, the template of its flying item and its sparkles. It returns each target paired with its
 * furniture component, from which the interface makes its buttons, and the camera's framing, which
 * the caller still has to complete. Pieces of every sort go through BuildPiece, so position, turn
 * and look are applied in one way.
 */
#include "game/scenes/MakeoverRoomBuilder.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/World.h"
#include "game/content/GameContent.h"
#include "game/hole/ItemFactory.h"
#include "game/makeover/MakeoverHole.h"
#include "game/makeover/MultipleFurniture.h"
#include "game/makeover/PitClose.h"
#include "game/makeover/RoomBox.h"
#include "game/makeover/RoomFraming.h"
#include "game/makeover/SingleFurniture.h"
#include "game/look/Palette.h"

namespace game {
namespace {

using engine::GameObject;
using engine::World;

constexpr glm::vec4 HoleDark{0.13f, 0.11f, 0.20f, 1.0f};
constexpr float SparklesHeight = 0.6f;  // world units above the target's pivot

glm::quat TurnAboutY(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)); }

// Fills in only the framing's box. The canvas and the stage's bottom come from the interface,
// which is built later.
RoomFraming& BuildCamera(World& world, const RoomLayout& room) {
    const RoomView& view = room.view;
    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.GetTransform().SetLocalPosition(view.cameraPosition);
    // The view direction must have a length and must not be vertical: a camera placed exactly at
    // its look-at point, or straight above it, gives no usable rotation.
    cameraObject.GetTransform().SetLocalRotation(
        glm::quatLookAtLH(glm::normalize(view.lookAt - view.cameraPosition), glm::vec3(0.0f, 1.0f, 0.0f)));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = view.fieldOfView;
    camera.clearColor = Palette::Backdrop;
    auto& framing = cameraObject.AddComponent<RoomFraming>();
    framing.box = RoomBox::Of(room);
    return framing;
}

void BuildLight(World& world, const RoomLayout& room) {
    auto& lighting = world.CreateObject("Light").AddComponent<engine::SceneLighting>();
    lighting.settings.lightDirection = room.lightDirection;
    // A room is lit from its window: warmer and a little stronger than the hole scene's open floor.
    lighting.settings.lightIntensity = 0.5f;
    lighting.settings.skyAmbient = {0.66f, 0.64f, 0.68f};
}

// Position and turn are relative to the parent, so the pieces of a target move and turn with its
// placement.
GameObject& BuildPiece(World& world, const char* name, const RoomPiece& piece, engine::Transform* parent) {
    GameObject& object = world.CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(piece.position);
    object.GetTransform().SetLocalRotation(TurnAboutY(piece.rotationDegrees));
    ItemFactory::AddLook(object, piece.parts);
    return object;
}

// The opening in the floor: a dark disc inside a rim, both a hair above the planks; it closes when the room is
// complete.
void BuildHole(World& world, const RoomLayout& room) {
    GameObject& hole = world.CreateObject("Makeover hole");
    hole.GetTransform().SetLocalPosition(room.holePosition);
    hole.GetTransform().SetLocalScale(glm::vec3(room.holeScale));
    auto& look = hole.AddComponent<engine::MeshRenderer>();
    look.AddPart(engine::Primitives::Cylinder(), Palette::Rim, {0.0f, 0.004f, 0.0f},
                 {MakeoverHole::RimDiameter, 0.008f, MakeoverHole::RimDiameter});
    // As thick as the rim but centred 0.004 higher, so its top lies just above the rim's and the
    // two surfaces do not flicker. Both offsets are scaled with the hole.
    look.AddPart(engine::Primitives::Cylinder(), HoleDark, {0.0f, 0.008f, 0.0f}, {2.0f, 0.008f, 2.0f});
    hole.AddComponent<MakeoverHole>();
    hole.AddComponent<PitClose>();
}

// Measures a kind from its pivot, taken to be at the middle of its base: width and depth count
// twice the farthest reach, height only once. A part centred at (0.2, 0.5, 0) with size (0.6, 1,
// 0.4) reaches (0.5, 1, 0.2), which gives 1, 1 and 0.4, so the extent is 1. A kind without parts
// gives 0.
float LargestExtent(const ItemKind& kind) {
    float extent = 0.0f;
    for (const ItemPart& part : kind.parts) {
        const glm::vec3 far = glm::abs(part.center) + part.size * 0.5f;
        extent = std::max({extent, 2.0f * far.x, far.y, 2.0f * far.z});
    }
    return extent;
}

// The look of one fired item: the kind's own parts under a pivot, shrunk so every kind flies at one size.
engine::Template FlyingItem(const RoomTarget& target) {
    const ItemKind* kind = GameContent::Get().items.Find(target.item);
    // An item unknown to the content gives an empty template; the target is still built.
    if (!kind) return {};
    // A kind 1.2 units across gets a scale of 0.5. The lower bound of 0.01 prevents a division by
    // zero for a kind without parts and limits the scale to 60.
    const float scale = MakeoverRoomBuilder::FlyingItemSize / std::max(LargestExtent(*kind), 0.01f);
    const std::vector<ItemPart> parts = kind->parts;
    const std::string name = "Flying " + target.item;
    // Everything is captured by value, because the template is run later, when this function's
    // locals are gone.
    return [parts, scale, name](World& world, engine::Transform* parent) -> GameObject& {
        GameObject& root = world.CreateObject(name, parent);
        GameObject& look = world.CreateObject("Look", &root.GetTransform());
        look.GetTransform().SetLocalScale(glm::vec3(scale));
        // Lowered by 0.3 units, half the flying size, so that a kind of full height has its middle
        // on the root and turns about it rather than about its base.
        look.GetTransform().SetLocalPosition({0.0f, -0.5f * MakeoverRoomBuilder::FlyingItemSize, 0.0f});
        ItemFactory::AddLook(look, parts);
        return root;
    };
}

// A child of the target, so the sparkles appear wherever it is placed. Only the settings are made
// here; the furniture gets the pointer.
engine::ParticleSystem& BuildSparkles(World& world, engine::Transform& target) {
    GameObject& object = world.CreateObject("Sparkles", &target);
    object.GetTransform().SetLocalPosition({0.0f, SparklesHeight, 0.0f});
    auto& sparkles = object.AddComponent<engine::ParticleSystem>();
    sparkles.settings.burstCount = 40;
    sparkles.settings.speed = 3.2f;
    sparkles.settings.spreadAngle = 70.0f;
    sparkles.settings.gravity = 3.0f;
    sparkles.settings.lifetime = 0.9f;
    sparkles.settings.size = 0.11f;
    sparkles.settings.shape = engine::ParticleShape::Quad;
    sparkles.settings.colors = {Palette::White, Palette::Butter, {1.0f, 0.96f, 0.70f, 1.0f}, Palette::Peach};
    return sparkles;
}

// Picks the component by the target's kind. A single target has two complete looks, finished and
// broken, both created here; every other kind gets its list of pieces, kept in the layout's order.
// All of them are children of the target's object.
FurnitureBase& AddFurniture(World& world, GameObject& object, const RoomTarget& target) {
    engine::Transform* self = &object.GetTransform();
    if (target.kind == TargetKind::Single) {
        auto& single = object.AddComponent<SingleFurniture>();
        single.furniture = &BuildPiece(world, "Finished", target.finished, self);
        single.brokenFurniture = &BuildPiece(world, "Broken", target.broken, self);
        return single;
    }
    auto& multiple = object.AddComponent<MultipleFurniture>();
    for (const RoomPiece& piece : target.pieces) multiple.furnitures.push_back(&BuildPiece(world, "Piece", piece, self));
    return multiple;
}

}  // namespace

MakeoverRoomBuilder::BuiltRoom MakeoverRoomBuilder::Build(World& world, const RoomLayout& room) {
    RoomFraming& framing = BuildCamera(world, room);
    BuildLight(world, room);
    // Stays at the origin without a turn, so the positions of shell and surroundings are world
    // positions.
    GameObject& shell = world.CreateObject("Room");
    for (const RoomPiece& piece : room.shell) BuildPiece(world, "Shell", piece, &shell.GetTransform());
    for (const RoomPiece& piece : room.surroundings) BuildPiece(world, "Surroundings", piece, &shell.GetTransform());
    BuildHole(world, room);

    // One parent shared by the flying items of all targets.
    GameObject& pool = world.CreateObject("Item pool");
    std::vector<BuiltTarget> built;
    // Taken by reference on purpose: the result keeps the address of each target, so a copy would
    // leave it dangling. For the same reason the layout must outlive the use of the result.
    for (const RoomTarget& target : room.targets) {
        GameObject& object = world.CreateObject(target.name);
        object.GetTransform().SetLocalPosition(target.placement.position);
        object.GetTransform().SetLocalRotation(TurnAboutY(target.placement.rotationDegrees));
        FurnitureBase& furniture = AddFurniture(world, object, target);
        furniture.item = FlyingItem(target);
        furniture.itemPoolParent = &pool.GetTransform();
        furniture.sparkles = &BuildSparkles(world, object.GetTransform());
        built.push_back({&target, &furniture});
    }
    return {std::move(built), &framing};
}

}  // namespace game
