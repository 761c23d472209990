/*
 * Builds the gallery world in code: camera and light, a floor with a hole over a box-shaped pit, a
 * set of primitive shapes, a table, and the objects that move. The floor mesh is computed here,
 * while the other solids are scaled primitives. The hole's centre and radius are shared by the
 * floor, the pit and the sinking item, so these stay aligned when the constants change. The moving
 * parts are created before the GalleryShowcase component, which is handed references to them and
 * drives them from then on. The HUD is added last.
 */
#include "dev/GalleryScene.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "dev/GalleryShowcase.h"
#include "dev/GalleryWidgets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/World.h"
#include "game/look/Palette.h"

namespace dev {
namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::World;
namespace Palette = game::Palette;
namespace Primitives = engine::Primitives;

constexpr glm::vec2 FloorMin{-7.0f, -7.0f};  // world x and z
constexpr glm::vec2 FloorMax{7.0f, 24.0f};   // world x and z
// Must lie inside the floor rectangle by more than HoleRadius, or rim points would fall outside
// the floor's edge.
constexpr glm::vec2 HoleCentre{0.0f, 1.6f};  // world x and z
constexpr float HoleRadius = 0.95f;          // world units
constexpr int HoleSides = 28;
// Deeper than the showcase's drop: the item's centre sinks 4 units, from 0.32 to -3.68, and starts
// again before it touches the bottom.
constexpr float PitDepth = 6.0f;  // world units below the floor

// Where the ray from the centre in a direction leaves the rectangle.
glm::vec2 RectangleExit(glm::vec2 centre, glm::vec2 direction) {
    // Takes the nearest edge the ray meets on either axis. From (0, 1.6) towards (0.6, 0.8), the x
    // edge is 7 / 0.6 = 11.67 away and the z edge 22.4 / 0.8 = 28, so the ray leaves at x = 7. The
    // centre must be inside the rectangle and the direction must not be zero.
    float distance = 1e9f;
    for (int axis = 0; axis < 2; ++axis) {
        // An axis the ray barely moves along is skipped, which avoids dividing by almost zero.
        if (direction[axis] > 1e-6f)
            distance = std::min(distance, (FloorMax[axis] - centre[axis]) / direction[axis]);
        if (direction[axis] < -1e-6f)
            distance = std::min(distance, (FloorMin[axis] - centre[axis]) / direction[axis]);
    }
    return centre + direction * distance;
}

// The floor rectangle with a round opening: each rim point joined to the point straight out from it on the
// rectangle, with the rectangle's corners among them, gives a fan of quads without T-junctions.
std::shared_ptr<engine::Mesh> BuildFloorWithOpening() {
    std::vector<float> angles;
    for (int i = 0; i < HoleSides; ++i)
        angles.push_back(glm::two_pi<float>() * static_cast<float>(i) / HoleSides);
    for (glm::vec2 corner :
         {FloorMin, FloorMax, glm::vec2(FloorMin.x, FloorMax.y), glm::vec2(FloorMax.x, FloorMin.y)}) {
        const float angle = std::atan2(corner.y - HoleCentre.y, corner.x - HoleCentre.x);
        // atan2 gives -pi to pi, while the rim angles run from 0 to two pi. The corner at (-7, -7)
        // comes out near -129 degrees and becomes 231, so that it sorts into its place on the
        // circle.
        angles.push_back(angle < 0.0f ? angle + glm::two_pi<float>() : angle);
    }
    // Neighbours in this list become neighbouring quads, so without the sort the quads would
    // overlap and cross the opening.
    std::sort(angles.begin(), angles.end());

    std::vector<glm::vec2> points;
    std::vector<std::uint32_t> indices;
    for (float angle : angles) {
        const glm::vec2 direction{std::cos(angle), std::sin(angle)};
        // Points are stored in pairs, rim point at 2i and edge point at 2i + 1, and the index loop
        // relies on that order.
        points.push_back(HoleCentre + direction * HoleRadius);
        points.push_back(RectangleExit(HoleCentre, direction));
    }
    const auto count = static_cast<std::uint32_t>(angles.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t inner = 2 * i, outer = 2 * i + 1;
        // The modulo closes the ring: with 28 rim angles and 4 corners, the last quad (i = 31)
        // joins points 62 and 63 back to 0 and 1.
        const std::uint32_t nextInner = 2 * ((i + 1) % count), nextOuter = nextInner + 1;
        indices.insert(indices.end(), {inner, outer, nextOuter, inner, nextOuter, nextInner});
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetFloorTriangles(points, indices);
    return mesh;
}

GameObject& AddShape(World& world, const char* name, std::shared_ptr<const engine::Mesh> mesh,
                     glm::vec4 color, glm::vec3 position, glm::vec3 scale,
                     glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
    GameObject& object = world.CreateObject(name);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalEulerAngles(eulerDegrees);
    // The scale goes to the mesh part and not to the transform, which carries only position and
    // rotation.
    object.AddComponent<MeshRenderer>().AddPart(std::move(mesh), color, glm::vec3(0.0f), scale);
    return object;
}

void AddFloorAndPit(World& world) {
    GameObject& floor = world.CreateObject("Floor");
    floor.AddComponent<MeshRenderer>().AddPart(BuildFloorWithOpening(), Palette::Floor);

    GameObject& pit = world.CreateObject("Pit");
    pit.GetTransform().SetLocalPosition({HoleCentre.x, 0.0f, HoleCentre.y});
    auto& walls = pit.AddComponent<MeshRenderer>();
    // The pit is square, with inner faces 1.0 from the centre against a rim radius of 0.95, so the
    // floor hides its corners and the tops of its walls.
    const float half = HoleRadius + 0.05f;
    const float wall = 0.1f;
    const float depth = PitDepth;
    const float top = -0.02f;  // just under the floor, so the walls' tops never fight with it
    // Inward-facing walls: each box sits just outside the opening, under the floor's rim.
    const float middle = top - depth / 2;
    walls.AddPart(Primitives::Box(), Palette::PitWall, {half + wall / 2, middle, 0}, {wall, depth, 2 * half});
    walls.AddPart(Primitives::Box(), Palette::PitWall, {-half - wall / 2, middle, 0},
                  {wall, depth, 2 * half});
    walls.AddPart(Primitives::Box(), Palette::PitWall, {0, middle, half + wall / 2}, {2 * half, depth, wall});
    walls.AddPart(Primitives::Box(), Palette::PitWall, {0, middle, -half - wall / 2},
                  {2 * half, depth, wall});
    // The bottom is centred at -6 and 0.1 thick, so its upper face is at -5.95. The walls reach
    // down to -6.02 and overlap it, leaving no gap at the seam.
    walls.AddPart(Primitives::Box(), Palette::PitWall, {0, -depth, 0}, {2 * half, wall, 2 * half});
}

// One item built from several primitives, outlined as a whole.
void AddOutlinedTable(World& world) {
    GameObject& table = world.CreateObject("Table");
    table.GetTransform().SetLocalPosition({1.45f, 0.0f, 4.6f});
    table.GetTransform().SetLocalEulerAngles({0.0f, -18.0f, 0.0f});
    auto& parts = table.AddComponent<MeshRenderer>();
    parts.AddPart(Primitives::Box(), Palette::Butter, {0.0f, 0.9f, 0.0f}, {1.8f, 0.16f, 1.1f});
    for (float x : {-0.75f, 0.75f})
        for (float z : {-0.4f, 0.4f})
            parts.AddPart(Primitives::Cylinder(), Palette::Coral, {x, 0.41f, z}, {0.14f, 0.82f, 0.14f});
    auto& outline = table.AddComponent<engine::Outline>();
    outline.color = Palette::Outline;
    outline.width = 5.0f;
}

void AddShapes(World& world) {
    AddShape(world, "Sphere", Primitives::Sphere(), Palette::Sky, {-1.55f, 0.55f, 0.2f}, glm::vec3(1.1f));
    AddShape(world, "Cylinder", Primitives::Cylinder(), Palette::Mint, {1.65f, 0.6f, 0.4f},
             {0.9f, 1.2f, 0.9f});
    AddShape(world, "Cone", Primitives::Cone(), Palette::Lilac, {-1.9f, 0.75f, 4.2f}, {1.1f, 1.5f, 1.1f});
    // Stands in front of the table's legs: the outline still runs around the hidden part.
    AddShape(world, "Crate", Primitives::Box(), Palette::Peach, {1.05f, 0.45f, 3.4f}, glm::vec3(0.9f),
             {0.0f, 25.0f, 0.0f});
    AddShape(world, "Stack low", Primitives::Box(), Palette::Pink, {-0.3f, 0.35f, 6.6f}, glm::vec3(0.7f),
             {0.0f, 10.0f, 0.0f});
    // Rests on the lower box: that one's top is at 0.35 + 0.35 = 0.7, and this one's underside at
    // 0.95 - 0.25 = 0.7.
    AddShape(world, "Stack high", Primitives::Box(), Palette::Mint, {-0.25f, 0.95f, 6.6f}, glm::vec3(0.5f),
             {0.0f, 35.0f, 0.0f});
    AddShape(world, "Ball", Primitives::Sphere(), Palette::Butter, {-2.4f, 0.3f, 1.9f}, glm::vec3(0.6f));
    AddShape(world, "Puck", Primitives::Cylinder(), Palette::Coral, {2.3f, 0.12f, 2.0f}, {0.8f, 0.24f, 0.8f});
    // Raised by 0.01 so that the flat disc does not share the floor's plane and flicker against
    // it.
    AddShape(world, "Mat", Primitives::Disc(), Palette::Lilac, {-0.2f, 0.01f, -0.9f}, {1.2f, 1.0f, 1.2f});
}

void AddCameraAndLight(World& world) {
    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0.0f, 8.6f, -5.6f});
    // Height and tilt belong together: 8.6 / tan(50 degrees) is about 7.2, so the middle of the
    // view meets the floor near z = 1.6, the hole's centre.
    cameraObject.GetTransform().SetLocalEulerAngles({50.0f, 0.0f, 0.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = 52.0f;
    camera.clearColor = Palette::Backdrop;
    world.CreateObject("Light").AddComponent<engine::SceneLighting>();
}

}  // namespace

void BuildGalleryScene(World& world) {
    // Holds back the components' create calls until the whole scene is assembled.
    World::Batch batch(world);
    AddCameraAndLight(world);
    AddFloorAndPit(world);
    AddShapes(world);
    AddOutlinedTable(world);

    // The showcase takes this position as the start of every drop. The 0.6 cube's half diagonal is
    // about 0.52, so it clears the 0.95 radius opening however it tumbles.
    GameObject& sinker = AddShape(world, "Sinking item", Primitives::Box(), Palette::Coral,
                                  {HoleCentre.x, 0.32f, HoleCentre.y}, glm::vec3(0.6f));
    GameObject& confetti = world.CreateObject("Confetti");
    confetti.GetTransform().SetLocalPosition({0.2f, 0.3f, 3.2f});
    auto& burst = confetti.AddComponent<engine::ParticleSystem>();
    burst.settings.burstCount = 40;
    burst.settings.speed = 5.5f;
    burst.settings.spreadAngle = 28.0f;
    burst.settings.size = 0.16f;
    // Shorter than the showcase's 1.8 second interval, so one burst has faded before the next
    // begins.
    burst.settings.lifetime = 1.5f;
    burst.settings.colors = {Palette::Coral, Palette::Butter, Palette::Mint,
                             Palette::Sky,   Palette::Lilac,  Palette::Pink};
    world.CreateObject("Showcase").AddComponent<GalleryShowcase>(burst, sinker.GetTransform());
    BuildGalleryHud(world);
}

}  // namespace dev
