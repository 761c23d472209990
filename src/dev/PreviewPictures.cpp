/*
 * Builds the scene objects of a preview picture, all of them under the root the caller passes in.
 * Layout makes one pass over the placements that stands the items, grows the rectangle from low to
 * high and sums positions by group. Floor, walls and camera are then sized from that rectangle,
 * and the cards take the camera's rotation, so these steps depend on their order. Room takes its
 * view from the room's own data and leaves the fitting to RoomFraming. In a layout, a flat
 * position's y becomes world z.
 */
#include "dev/PreviewPictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <map>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SceneLighting.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/hole/ItemFactory.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"
#include "game/makeover/RoomBox.h"
#include "game/makeover/RoomFraming.h"

namespace dev::PreviewPictures {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::World;
namespace Palette = game::Palette;

// Indexed by the numeric value of a target's size, so the order must match that enum, and a size
// added there needs a name here or the lookup reads past the end.
constexpr const char* SizeNames[] = {"Small", "Medium", "Large", "Huge"};
constexpr glm::vec4 HoleDark{0.13f, 0.11f, 0.20f, 1.0f};
constexpr float HoleRadius = 1.0f;         // world units: the hole at the start of every level
constexpr float Margin = 2.0f;             // world units of floor shown around the items and the hole
constexpr float LayoutLabelHeight = 3.2f;  // world units above the floor: over every item's top
constexpr float RoomLabelHeight = 1.6f;    // world units above a target's pivot
// Cards are laid out in these units and scaled down by this factor: a 60 unit font gives an em of
// 0.6 world units, a 24 unit font 0.24.
constexpr float CardUnitsPerWorldUnit = 100.0f;
// Card units per em: a layout is seen from high above; a room is close, and its targets stand close together.
constexpr float LayoutCardFontSize = 60.0f;
constexpr float RoomCardFontSize = 24.0f;
constexpr float CardCharacterWidth = 0.57f;  // ems a character takes, roughly
constexpr float FloorThickness = 0.1f;       // world units
constexpr float RugThickness = 0.02f;        // world units
constexpr float WallHeight = 0.8f;           // world units: low, so from above they only frame the floor
constexpr float WallThickness = 0.3f;        // world units

glm::quat TurnAboutY(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

// A label card: a world-space canvas turned as the camera is, so it faces it square on.
void AddCard(World& world, Transform& root, const std::string& text, float fontSize, glm::vec3 position,
             glm::quat facing) {
    GameObject& card = world.CreateObject("Label " + text, &root);
    // The width is an estimate from the byte count plus one em of spare room: 10 characters at
    // size 60 give 60 * (5.7 + 1) = 402 by 90 units, which is 4.02 by 0.9 in the world. Characters
    // of several bytes make the card wider than needed.
    const glm::vec2 size{fontSize * (CardCharacterWidth * static_cast<float>(text.size()) + 1.0f),
                         fontSize * 1.5f};
    card.AddComponent<engine::RectTransform>().SetSize(size);
    card.GetTransform().SetLocalPosition(position);
    card.GetTransform().SetLocalRotation(facing);
    card.GetTransform().SetLocalScale(glm::vec3(1.0f / CardUnitsPerWorldUnit));
    // The mode is set after the component is added, so the caller must hold a World::Batch open;
    // otherwise the canvas would wake before it knows it is a world-space one.
    card.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
    engine::RectTransform& face =
        game::Widgets::Rect(world, "Card", card.GetTransform(), glm::vec2(0.5f), size, {});
    game::Widgets::Shape(face, engine::ImageShape::RoundedRectangle, Palette::Ink.WithAlpha(0.8f));
    game::Widgets::Label(face, text, fontSize, Palette::White);
}

// The centre and size go into the mesh part, not the object's transform, which stays as created;
// both are therefore relative to root.
GameObject& AddBox(World& world, Transform& root, const char* name, glm::vec4 color, glm::vec3 centre,
                   glm::vec3 size) {
    GameObject& box = world.CreateObject(name, &root);
    box.AddComponent<engine::MeshRenderer>().AddPart(engine::Primitives::Box(), color, centre, size);
    return box;
}

void AddHole(World& world, Transform& root, glm::vec3 position, float scale) {
    GameObject& hole = world.CreateObject("Hole", &root);
    hole.GetTransform().SetLocalPosition(position);
    hole.GetTransform().SetLocalScale(glm::vec3(scale));
    auto& look = hole.AddComponent<engine::MeshRenderer>();
    // The rim disc is wider than the dark one by 0.1 of the radius all round, which leaves a ring
    // visible. The dark disc sits 0.004 higher so that their top faces do not coincide and
    // flicker.
    look.AddPart(engine::Primitives::Cylinder(), Palette::Rim, {0.0f, 0.004f, 0.0f},
                 {2.2f * HoleRadius, 0.008f, 2.2f * HoleRadius});
    look.AddPart(engine::Primitives::Cylinder(), HoleDark, {0.0f, 0.008f, 0.0f},
                 {2.0f * HoleRadius, 0.008f, 2.0f * HoleRadius});
}

// The piece's position and rotation are relative to root. Room relies on this by passing a
// target's own transform, so the target's parts move and turn with it.
GameObject& AddPiece(World& world, Transform& root, const std::string& name, const game::RoomPiece& piece) {
    GameObject& object = world.CreateObject(name, &root);
    object.GetTransform().SetLocalPosition(piece.position);
    object.GetTransform().SetLocalRotation(TurnAboutY(piece.rotationDegrees));
    game::ItemFactory::AddLook(object, piece.parts);
    return object;
}

// Straight down, high enough that the whole rectangle fits both the screen's height and its width.
glm::quat TopDownCamera(World& world, Transform& root, glm::vec2 low, glm::vec2 high) {
    const glm::vec2 centre = (low + high) * 0.5f;
    const glm::vec2 half = (high - low) * 0.5f;
    GameObject& cameraObject = world.CreateObject("Main Camera", &root);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.clearColor = Palette::Backdrop;
    // A window height of 0 counts as 1, which keeps the division defined.
    const float aspect = static_cast<float>(engine::Screen::Width()) /
                         static_cast<float>(std::max(engine::Screen::Height(), 1));
    const float tangent = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    // At distance d the camera sees d * tangent up and down and d * tangent * aspect to each side,
    // so the larger need wins. With half = (5, 10), a 60 degree view and aspect 0.5625 these are
    // 17.3 and 15.4, giving a height of 20.5. Adding the label height makes the rectangle fit at
    // the level of the cards, which are nearer than the floor.
    const float height = LayoutLabelHeight + std::max(half.y / tangent, half.x / (tangent * aspect));
    // A quarter turn about x points the camera's forward +z at the floor and its up at world +z,
    // so high.y is at the top of the screen.
    const glm::quat down = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    cameraObject.GetTransform().SetLocalPosition({centre.x, height, centre.y});
    cameraObject.GetTransform().SetLocalRotation(down);
    camera.farPlane = height + 50.0f;
    return down;
}

}  // namespace

std::string Layout(World& world, Transform& root, const game::LevelLayout& layout,
                   const game::ItemCatalog& catalog, std::vector<std::string>& labels) {
    // Starting from the hole's own square keeps the hole in frame and the rectangle valid even
    // when no item is placed.
    glm::vec2 low{-HoleRadius}, high{HoleRadius};
    std::map<std::string, std::pair<glm::vec2, int>> groups;  // name: sum of positions, count
    int shown = 0;
    for (const game::ItemPlacement& placement : layout.placements) {
        const game::ItemKind* kind = catalog.Find(placement.kind);
        // A placement of unknown kind is left out altogether: it is not counted, does not widen
        // the frame and does not pull on its group's centre.
        if (!kind) continue;
        const game::ItemKind tuned = game::ItemFactory::Tuned(*kind, layout.tuning);
        GameObject& item = world.CreateObject(kind->id, &root);
        item.GetTransform().SetLocalPosition({placement.position.x, 0.0f, placement.position.y});
        item.GetTransform().SetLocalRotation(TurnAboutY(placement.rotationDegrees));
        game::ItemFactory::AddLook(item, tuned.parts);
        // The radius is taken from the tuned kind, so the frame fits the scaled item, and it is
        // applied in both axes, so the item's rotation does not matter.
        const float reach = tuned.FootprintRadius();
        low = glm::min(low, placement.position - reach);
        high = glm::max(high, placement.position + reach);
        ++shown;
        if (placement.group.empty()) continue;
        // A group's first item creates the entry with a zero sum and count, so each entry has a
        // count of at least 1 and the average below never divides by zero.
        auto& [sum, count] = groups[placement.group];
        sum += placement.position;
        ++count;
    }
    low -= Margin;
    high += Margin;

    const game::RoomStyle& style = layout.room;
    const glm::vec2 centre = (low + high) * 0.5f, size = high - low;
    // Lowered by half its thickness so that its top face lies at y = 0, where the items stand.
    AddBox(world, root, "Floor", style.floorColor, {centre.x, -FloorThickness * 0.5f, centre.y},
           {size.x, FloorThickness, size.y});
    for (int rug = 0; rug < style.floorPattern.rugCount; ++rug) {
        const engine::SurfaceRug& each = style.floorPattern.rugs[static_cast<size_t>(rug)];
        AddBox(world, root, "Rug", each.color, {each.center.x, RugThickness * 0.5f, each.center.y},
               {2.0f * each.halfSize.x, RugThickness, 2.0f * each.halfSize.y});
    }
    // Longer than the floor by one wall thickness at each end, so it closes the corners with the
    // side walls, which are centred on the floor's edges. The near side at low.y gets no wall.
    AddBox(world, root, "Far wall", style.wallColor, {centre.x, WallHeight * 0.5f, high.y},
           {size.x + 2.0f * WallThickness, WallHeight, WallThickness});
    for (const float x : {low.x, high.x})
        AddBox(world, root, "Side wall", style.wallColor, {x, WallHeight * 0.5f, centre.y},
               {WallThickness, WallHeight, size.y});
    AddHole(world, root, glm::vec3(0.0f), 1.0f);
    world.CreateObject("Light", &root).AddComponent<engine::SceneLighting>();
    const glm::quat facing = TopDownCamera(world, root, low, high);
    // The map is ordered by name, so cards and labels come out in the same order on every run,
    // whatever the order of placements. Each card hangs over the mean of its items: (1, 2) and (3,
    // 4) give (2, 3).
    for (const auto& [name, where] : groups) {
        const glm::vec2 middle = where.first / static_cast<float>(where.second);
        AddCard(world, root, name, LayoutCardFontSize, {middle.x, LayoutLabelHeight, middle.y}, facing);
        labels.push_back(name);
    }
    const std::string groupsLine = groups.empty() ? "no group names: rewrite it with scripts/make-content"
                                                  : fmt::format("{} groups", groups.size());
    return fmt::format("{}: {} items, {}", layout.name, shown, groupsLine);
}

std::string Room(World& world, Transform& root, const game::RoomLayout& room, const engine::Canvas& hud,
                 std::vector<std::string>& labels) {
    for (const game::RoomPiece& piece : room.shell) AddPiece(world, root, "Shell", piece);
    for (const game::RoomPiece& piece : room.surroundings) AddPiece(world, root, "Surroundings", piece);
    AddHole(world, root, room.holePosition, room.holeScale);
    auto& lighting = world.CreateObject("Light", &root).AddComponent<engine::SceneLighting>();
    lighting.settings.lightDirection = room.lightDirection;

    GameObject& cameraObject = world.CreateObject("Main Camera", &root);
    cameraObject.GetTransform().SetLocalPosition(room.view.cameraPosition);
    // The camera position and lookAt must differ, and the view must not be exactly vertical, or
    // the direction or its cross product with the up vector degenerates.
    const glm::quat facing = glm::quatLookAtLH(glm::normalize(room.view.lookAt - room.view.cameraPosition),
                                               glm::vec3(0.0f, 1.0f, 0.0f));
    cameraObject.GetTransform().SetLocalRotation(facing);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = room.view.fieldOfView;
    camera.clearColor = Palette::Backdrop;
    auto& framing = cameraObject.AddComponent<game::RoomFraming>();
    framing.box = game::RoomBox::Of(room);
    // Only the address is kept, so the canvas must outlive this camera object.
    framing.canvas = &hud;
    framing.stageBottom = 60.0f;

    for (const game::RoomTarget& target : room.targets) {
        GameObject& object = AddPiece(world, root, target.name, target.placement);
        // The finished look is added for Single targets only, while the loop below adds whatever
        // pieces a target of either sort lists.
        if (target.kind == game::TargetKind::Single)
            AddPiece(world, object.GetTransform(), "Finished", target.finished);
        for (const game::RoomPiece& piece : target.pieces)
            AddPiece(world, object.GetTransform(), "Piece", piece);
        const std::string label = fmt::format("{}: level {}, {}", target.name, target.level,
                                              SizeNames[static_cast<size_t>(target.size)]);
        // The card is parented to root and not to the target, so the target's rotation cannot turn
        // it away from the camera.
        AddCard(world, root, label, RoomCardFontSize,
                target.placement.position + glm::vec3(0.0f, RoomLabelHeight, 0.0f), facing);
        labels.push_back(label);
    }
    return fmt::format("makeover room: {} targets", room.targets.size());
}

}  // namespace dev::PreviewPictures
