/*
 * Assembles the playable hole level in code: two overloads choose where a level's items come from
 * and hand over to a third, which does the building. Helper functions create the floor, hole,
 * camera rig, HUD and rule components one after another, and hand back references or small structs
 * of pointers to what later steps need. The last overload then links parts that could not know
 * each other when they were made, such as the cut floor and the hole's transform. Creation order
 * matters twice: starts run in that order, and HUD siblings are pressed front last. Sizes are for
 * a hole at scale 1, since the hole's parts are its children and grow with it.
 */
#include "game/scenes/HoleScene.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameContent.h"
#include "game/core/MyDataValues.h"
#include "game/core/SaveLoadSystem.h"
#include "game/flow/SceneOrder.h"
#include "game/hole/CutFloor.h"
#include "game/hole/CutFloorLook.h"
#include "game/hole/HoleArrow.h"
#include "game/hole/HoleCameraFollow.h"
#include "game/hole/HoleCameraView.h"
#include "game/hole/HoleFill.h"
#include "game/hole/HoleIgnoreCollisions.h"
#include "game/hole/HoleMovement.h"
#include "game/hole/HoleSize.h"
#include "game/hole/ItemFactory.h"
#include "game/hole/LayoutSystem.h"
#include "game/hole/RoomLook.h"
#include "game/hole/MoneySystem.h"
#include "game/hole/PointsSystem.h"
#include "game/hole/SizeUpgrade.h"
#include "game/hole/SpeedUpgrade.h"
#include "game/hole/SwallowPulse.h"
#include "game/hole/TimerSystem.h"
#include "game/hole/TimerUpgrade.h"
#include "game/hole/TutorialSystem.h"
#include "game/hud/joystick/FloatingJoystick.h"
#include "game/hud/joystick/JoystickClearance.h"
#include "game/hud/joystick/JoystickLook.h"
#include "game/hud/levelend/ContinueUI.h"
#include "game/look/Palette.h"
#include "game/scenes/ChapterCardBuilder.h"
#include "game/scenes/FeedbackBuilder.h"
#include "game/scenes/FloatingTextsBuilder.h"
#include "game/scenes/LevelEndHud.h"
#include "game/scenes/ProgressBarBuilder.h"
#include "game/scenes/RoomBuilder.h"
#include "game/scenes/SceneCurtain.h"
#include "game/scenes/SettingsHudBuilder.h"
#include "game/scenes/TimerDisplayBuilder.h"
#include "game/scenes/TutorialsBuilder.h"
#include "game/scenes/UpgradeButtonsBuilder.h"

namespace game {
namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::World;
namespace Primitives = engine::Primitives;

// The floor outline encloses the play area plus the largest hole the level can grow.
constexpr float FloorHalfWidth = HoleMovement::BoundaryX + 8.0f;  // world units
constexpr float FloorBack = RoomBounds::Back - 5.0f;              // world z, behind the camera's nearest place
constexpr float FloorFront = HoleMovement::BoundaryUp + 8.0f;     // world z
constexpr float SolidFloorThickness = 4.0f;  // thick, so nothing tunnels through it in a long step
// Shared by the cut in the floor and the rim mesh, so the rim's inner corners fall on the corners
// of the opening. Different counts would leave slivers between the two.
constexpr int HoleOutlinePoints = 64;
constexpr float HoleRadius = 1.0f;      // at scale 1
constexpr float RimWidth = 0.1f;        // the ring drawn round the opening, outside it
constexpr float TriggerRadius = 1.1f;   // a little wider than the opening, so items switch floors early
constexpr float TriggerTop = 2.5f;      // world units above the floor
constexpr float TriggerBottom = -6.0f;  // below the solid floor, so a falling item stays inside
constexpr float PitDepth = 6.0f;
constexpr int PitWallSegments = 20;
// The canvas is scaled by the inverse, so a diameter of 2.7 becomes 270 canvas units and comes out
// as 2.7 world units again.
constexpr float GrowthRingUnitsPerWorldUnit = 100.0f;   // the ring's canvas is laid out in hundredths
constexpr float GrowthRingDiameter = 2.7f;              // world units at hole scale 1, just outside the rim
constexpr float GrowthRingThickness = 0.13f;            // world units

// Points run counterclockwise from (radius, 0), and the first is not repeated at the end, so a
// user of the outline must join last to first itself. Four points at radius 1 give (1, 0), (0, 1),
// (-1, 0), (0, -1). Zero points give an empty outline, as the loop that divides by the count never
// runs.
std::vector<glm::vec2> Circle(int points, float radius) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < points; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(points);
        outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return outline;
}

// A flat ring at the given height, built from unit directions scaled to both radii. Inner and
// outer corners alternate in the point list, so direction i owns points 2i (inner) and 2i + 1
// (outer).
std::shared_ptr<engine::Mesh> RingMesh(float inner, float outer, float height) {
    std::vector<glm::vec2> points;
    std::vector<std::uint32_t> indices;
    const auto segments = static_cast<std::uint32_t>(HoleOutlinePoints);
    for (const glm::vec2& direction : Circle(HoleOutlinePoints, 1.0f)) {
        points.push_back(direction * inner);
        points.push_back(direction * outer);
    }
    for (std::uint32_t i = 0; i < segments; ++i) {
        // The modulo closes the ring: for the last segment, i = 63, a and b are 126 and 127 while
        // c and d wrap to 0 and 1. Without it the indices would run past the 128 points.
        const std::uint32_t a = 2 * i, b = 2 * i + 1, c = 2 * ((i + 1) % segments), d = c + 1;
        indices.insert(indices.end(), {a, b, d, a, d, c});
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetFloorTriangles(points, indices, height);
    return mesh;
}

// What BuildHoleScene needs for linking the floor to the hole. The pointers are borrowed from
// objects created in the world, so the struct is just a handover and owns nothing.
struct Floor {
    engine::Collider* solid;
    engine::MeshCollider* cut;
    CutFloor* cutFloor;
    GameObject* look;
};

// Makes the two floors that items switch between near the hole, plus an object for the visible
// one. The hole does not exist yet, so the cut floor's hole transform and the look's mesh are
// filled in later by BuildHoleScene.
Floor BuildFloor(World& world) {
    GameObject& solid = world.CreateObject("Solid floor");
    // The box is centred half its thickness below zero, so its top face lies exactly at y = 0:
    // centre -2, half height 2.
    auto& solidCollider = solid.AddComponent<engine::BoxCollider>(
        glm::vec3(2 * FloorHalfWidth, SolidFloorThickness, FloorFront - FloorBack),
        glm::vec3(0.0f, -SolidFloorThickness / 2, (FloorFront + FloorBack) / 2));

    GameObject& cut = world.CreateObject("Cut floor");
    // The outlines are 2D. A quarter turn about x lays their plane on the floor, with local y
    // pointing along world +z, which is why the outline below can be written as x and z.
    cut.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    auto& cutCollider = cut.AddComponent<engine::MeshCollider>();
    auto& cutFloor = cut.AddComponent<CutFloor>();
    cutFloor.floorOutline = {{-FloorHalfWidth, FloorBack},
                             {FloorHalfWidth, FloorBack},
                             {FloorHalfWidth, FloorFront},
                             {-FloorHalfWidth, FloorFront}};
    // Given at scale 1 and around the origin; the hole's transform, set in BuildHoleScene,
    // supplies the rest.
    cutFloor.holeOutline = Circle(HoleOutlinePoints, HoleRadius);
    cutFloor.collider = &cutCollider;

    GameObject& look = world.CreateObject("Floor look");
    return {&solidCollider, &cutCollider, &cutFloor, &look};
}

// The pit is a ring of upright boxes closed by a disc, parented to the hole so it moves and grows
// with it.
void BuildPit(World& world, engine::Transform& hole) {
    GameObject& pit = world.CreateObject("Pit", &hole);
    auto& walls = pit.AddComponent<MeshRenderer>();
    // A twentieth of the circle, widened by a tenth so that neighbouring boxes overlap and no gap
    // shows between them: about 0.33 becomes 0.36.
    const float segment = glm::two_pi<float>() * (HoleRadius + 0.05f) / PitWallSegments * 1.1f;
    for (int i = 0; i < PitWallSegments; ++i) {
        const float angle = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / PitWallSegments;
        // Half the depth plus 0.03 puts the top of the walls just under the floor. At radius 1.08
        // with a thickness of 0.1, their inner faces stand at 1.03, slightly outside the opening,
        // so they don't narrow it.
        const glm::vec3 offset{(HoleRadius + 0.08f) * std::cos(angle), -0.03f - PitDepth / 2,
                               (HoleRadius + 0.08f) * std::sin(angle)};
        // The angle is negated because a positive turn about y carries x towards -z, while the
        // offsets run from x towards +z. This way the box's thin side faces the centre.
        const glm::quat turn = glm::angleAxis(-angle, glm::vec3(0, 1, 0));
        walls.AddPart(Primitives::Box(), Palette::PitWall, offset, {0.1f, PitDepth, segment}, turn);
    }
    // Radius 1.2 reaches past the walls' outer faces at 1.13, so the bottom leaves no gap at the
    // edge.
    walls.AddPart(Primitives::Cylinder(), Palette::PitWall, {0.0f, -PitDepth, 0.0f}, {2.4f, 0.1f, 2.4f});
}

void BuildArrow(World& world, engine::Transform& hole, GameObject*& arrowOut) {
    // The mount turns the arrow's plane onto the floor: its local z is the vertical, its local y world +z.
    GameObject& mount = world.CreateObject("Arrow mount", &hole);
    // The tilt sits on the mount, which leaves the arrow's own rotation free. It also turns local
    // -z upwards, so the parts' z of -0.03 lifts them above the floor.
    mount.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    GameObject& arrow = world.CreateObject("Arrow", &mount.GetTransform());
    auto& look = arrow.AddComponent<MeshRenderer>();
    // The shaft reaches from 1.325 to 1.775 and the cone starts at 1.75, so the two overlap a
    // little. Both lie outside the rim, which ends at 1.1.
    look.AddPart(Primitives::Box(), Palette::Arrow, {0.0f, 1.55f, -0.03f}, {0.22f, 0.45f, 0.04f});
    look.AddPart(Primitives::Cone(), Palette::Arrow, {0.0f, 2.0f, -0.03f}, {0.62f, 0.5f, 0.05f});
    arrow.SetActive(false);
    arrowOut = &arrow;
}

// The growth bar as a ring lying on the floor around the hole, filling clockwise from the far side. A child
// of the hole, so it grows with it; a world-space canvas, so it is drawn where the hole is.
engine::ParticleSystem& BuildPuff(World& world, engine::Transform& hole) {
    GameObject& object = world.CreateObject("Swallow puff", &hole);
    // Above the growth ring at 0.02 and the rim at 0.012; the small steps in height keep flat
    // shapes from fighting over the same depth.
    object.GetTransform().SetLocalPosition({0.0f, 0.05f, 0.0f});
    auto& puff = object.AddComponent<engine::ParticleSystem>();
    puff.settings.burstCount = 10;
    puff.settings.speed = 2.6f;
    puff.settings.spreadAngle = 65.0f;
    puff.settings.gravity = 3.0f;
    puff.settings.lifetime = 0.45f;
    puff.settings.size = 0.16f;
    puff.settings.shape = engine::ParticleShape::Quad;
    puff.settings.colors = {Palette::White, Palette::Cream, Palette::Lilac};
    return puff;
}

engine::Image& BuildGrowthRing(World& world, engine::Transform& hole) {
    GameObject& canvasObject = world.CreateObject("Growth ring", &hole);
    canvasObject.GetTransform().SetLocalPosition({0.0f, 0.02f, 0.0f});
    canvasObject.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    canvasObject.GetTransform().SetLocalScale(glm::vec3(1.0f / GrowthRingUnitsPerWorldUnit));
    canvasObject.AddComponent<engine::RectTransform>().SetSize(
        glm::vec2(GrowthRingDiameter * GrowthRingUnitsPerWorldUnit));
    canvasObject.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;

    // Track and fill share one shape and stretch over the same canvas, so they coincide exactly.
    // The track is added first so that the fill is drawn over it. Neither takes touches.
    auto addRing = [&](const char* name, glm::vec4 color) -> engine::Image& {
        GameObject& ring = world.CreateObject(name, &canvasObject.GetTransform());
        ring.AddComponent<engine::RectTransform>().Stretch();
        auto& image = ring.AddComponent<engine::Image>();
        image.shape = engine::ImageShape::Ring;
        image.ringThickness = GrowthRingThickness * GrowthRingUnitsPerWorldUnit;
        image.color = color;
        image.raycastTarget = false;
        return image;
    };
    addRing("Growth track", Palette::GrowthTrack);
    engine::Image& fill = addRing("Growth fill", Palette::GrowthFill);
    fill.fill = engine::ImageFill::Radial360;
    // Starts empty. BuildRules hands this image to HoleFill as its fillImage.
    fill.fillAmount = 0.0f;
    return fill;
}

struct Hole {
    GameObject* object;
    GameObject* arrow;
    GameObject* trigger;
    engine::Image* growthRing;
};

// Puts together the parts that travel with the hole and links those the swallow pulse uses.
// HoleSize and the movement components are added later, because they need the camera rig, the room
// or an earlier start by the save system.
Hole BuildHole(World& world) {
    GameObject& hole = world.CreateObject("Hole");
    GameObject& rim = world.CreateObject("Rim", &hole.GetTransform());
    auto& pulse = hole.AddComponent<SwallowPulse>();
    pulse.rim = &rim;
    rim.AddComponent<MeshRenderer>().AddPart(RingMesh(HoleRadius, HoleRadius + RimWidth, 0.012f), Palette::Rim);
    BuildPit(world, hole.GetTransform());

    GameObject& trigger = world.CreateObject("Hole trigger", &hole.GetTransform());
    engine::ColliderPart volume;
    volume.shape = engine::PrimitiveShape::Cylinder;
    // The cylinder spans from -6 to 2.5, so its centre is at -1.75 and its height is 8.5. The size
    // takes diameters, hence the doubled radius.
    volume.center = {0.0f, (TriggerTop + TriggerBottom) / 2, 0.0f};
    volume.size = {2 * TriggerRadius, TriggerTop - TriggerBottom, 2 * TriggerRadius};
    trigger.AddComponent<engine::TriggerVolume>(volume);

    GameObject* arrow = nullptr;
    BuildArrow(world, hole.GetTransform(), arrow);
    engine::Image& growthRing = BuildGrowthRing(world, hole.GetTransform());
    // The fill's parent is the canvas holding both track and fill, so the pulse gets the whole
    // ring and not just its filled part.
    pulse.ring = growthRing.GetTransform().Parent() ? &growthRing.GetTransform().Parent()->GetGameObject() : nullptr;
    pulse.puff = &BuildPuff(world, hole.GetTransform());
    UpgradeButtonsBuilder::BuildParticles(world, hole.GetTransform());
    return {&hole, arrow, &trigger, &growthRing};
}

// The rig is the object that following and hole size act through, while the camera hangs below it
// at a fixed starting offset and pitch. Keeping them apart lets HoleCameraView work on the camera
// without disturbing the rig.
GameObject& BuildCameraRig(World& world) {
    GameObject& rig = world.CreateObject("Hole camera rig");
    GameObject& cameraObject = world.CreateObject("Main Camera", &rig.GetTransform());
    cameraObject.GetTransform().SetLocalPosition(HoleCameraView::Offset);
    cameraObject.GetTransform().SetLocalRotation(
        glm::angleAxis(glm::radians(HoleCameraView::ReferencePitchDegrees), glm::vec3(1, 0, 0)));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = HoleCameraView::ReferenceFieldOfView;
    camera.clearColor = Palette::Backdrop;
    cameraObject.AddComponent<HoleCameraView>(camera);
    world.CreateObject("Light").AddComponent<engine::SceneLighting>();
    return rig;
}

GameObject& BuildHud(World& world) {
    GameObject& canvasObject = world.CreateObject("HUD");
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<engine::CanvasScaler>().mode = engine::ScaleMode::Expand;
    canvasObject.AddComponent<engine::RectTransform>();
    // Sibling order is press order, front last: the joystick's touch area covers the screen, the upgrade buttons
    // sit over it, and the level-end banners and reset button over both; each tutorial lies where it must.
    auto& joystick = JoystickLook::Add<FloatingJoystick>(world, canvasObject.GetTransform());
    joystick.GetGameObject().AddComponent<JoystickClearance>(joystick);
    TutorialsBuilder::BuildShopOverlay(world, canvasObject.GetTransform());
    UpgradeButtonsBuilder::Build(world, canvasObject.GetTransform());
    ProgressBarBuilder::Build(world, canvasObject.GetTransform());
    ChapterCardBuilder::Build(world, canvasObject.GetTransform());
    TutorialsBuilder::BuildJoystickHint(world, canvasObject.GetTransform());
    // Takes the joystick because it adds JoystickVisibility to it and reads its background and
    // handle images, so the joystick has to be built first.
    BuildLevelEndHud(world, canvasObject.GetTransform(), joystick);
    SettingsHudBuilder::Build(world, canvasObject.GetTransform());
    TutorialsBuilder::BuildWalkThrough(world, canvasObject.GetTransform());
    TutorialsBuilder::BuildCollectPopUp(world, canvasObject.GetTransform());
    return canvasObject;
}

// The default level source, reading the game's content. A level without a layout gives an empty
// LevelItems instead of failing; otherwise the item template is paired with the time from the
// layout's tuning.
LevelItems ChapterLevel(int savedLevel) {
    const GameContent& content = GameContent::Get();
    const auto layout = content.LayoutFor(savedLevel);
    if (!layout) return {};
    return {ItemFactory::LayoutTemplate(*layout, content.items), layout->tuning.seconds};
}

// SaveLoadSystem must stay the first component here, since starts run in creation order and later
// ones read the loaded progress. Take care when inserting a component above it.
void BuildRules(World& world, GameObject& cameraRig, const Hole& hole, LayoutSystem::LevelSource levels) {
    const GameContent& content = GameContent::Get();
    GameObject& rules = world.CreateObject("Level rules");
    rules.AddComponent<SaveLoadSystem>();
    rules.AddComponent<LayoutSystem>(std::move(levels));
    rules.AddComponent<PointsSystem>();
    rules.AddComponent<MoneySystem>();
    rules.AddComponent<TimerSystem>();
    rules.AddComponent<TutorialSystem>();
    rules.AddComponent<HoleFill>().fillImage = hole.growthRing;
    // Without price data, the upgrades get default-constructed lists, so the scene can still be
    // built.
    const UpgradePriceLists prices = content.prices.value_or(UpgradePriceLists{});
    rules.AddComponent<TimerUpgrade>(prices.timer);
    rules.AddComponent<SizeUpgrade>(prices.size);
    rules.AddComponent<SpeedUpgrade>(prices.speed);
    // Added here and not in BuildHole, which runs earlier: there it would start before
    // SaveLoadSystem and read progress that isn't loaded yet.
    hole.object->AddComponent<HoleSize>(cameraRig);
}

}  // namespace

void BuildHoleScene(World& world) {
    // Naming the LevelSource type selects the overload that does the building.
    BuildHoleScene(world, LayoutSystem::LevelSource(ChapterLevel));
}

void BuildHoleScene(World& world, std::vector<engine::Template> layouts) {
    BuildHoleScene(world, LayoutSystem::ByAppliedLevel(std::move(layouts)));
}

// Builds the parts first and links them afterwards. The level source is moved into LayoutSystem,
// so it must not be used after BuildRules.
void BuildHoleScene(World& world, LayoutSystem::LevelSource levels) {
    // Lives until the function returns, so it covers the whole build; BuildLevelEndHud opens
    // another one inside it.
    World::Batch batch(world);
    GameObject& cameraRig = BuildCameraRig(world);
    const Floor floor = BuildFloor(world);
    const Hole hole = BuildHole(world);
    GameObject& hud = BuildHud(world);

    // Joins the hole's trigger to both floor colliders, which is possible only now that BuildFloor
    // and BuildHole have run.
    auto& ignore = hole.trigger->AddComponent<HoleIgnoreCollisions>();
    ignore.groundCollider = floor.solid;
    ignore.generatedMeshCollider = floor.cut;
    ignore.cutFloor = floor.cutFloor;

    BuildRules(world, cameraRig, hole, std::move(levels));
    engine::GameObject& timer = TimerDisplayBuilder::Build(world, *hole.object, cameraRig);
    // The timer display is made after the HUD, so the offer learns of it here. The offer is built
    // inactive, so the search has to include inactive objects.
    for (ContinueUI* offer : hud.GetComponentsInChildren<ContinueUI>(true)) offer->coveredDisplay = &timer;
    FeedbackBuilder::BuildHole(world);
    FloatingTextsBuilder::Build(world, *hole.object, cameraRig);

    // Comes before the camera follow and the arrow, which both take a reference to it.
    auto& movement = hole.object->AddComponent<HoleMovement>();
    hole.object->AddComponent<HoleCameraFollow>(movement, cameraRig);
    hole.object->AddComponent<HoleArrow>(movement, *hole.arrow);

    // One mesh, empty at first, is shared by the renderer and CutFloorLook, so the shape set by
    // the look is the shape drawn. Giving them separate meshes would break that link.
    auto mesh = std::make_shared<engine::Mesh>();
    floor.look->AddComponent<MeshRenderer>().AddPart(mesh, Palette::Floor);
    // Set before CutFloorLook is created from this cut floor, so the look never receives one
    // without its hole.
    floor.cutFloor->hole = &hole.object->GetTransform();
    floor.look->AddComponent<CutFloorLook>(*floor.cutFloor, mesh);
    movement.room = &RoomBuilder::Build(world, *floor.look);
    // The outer edge of the rim, 1.1 at scale 1, not the opening's radius of 1.
    movement.rimRadius = HoleRadius + RimWidth;

    // The next scene is looked up from this scene's name, so the order of scenes stays in
    // SceneOrder.
    BuildSceneCurtain(world, SceneOrder::NextSceneIndex(world.Scenes(), MyDataValues::HoleSceneName));
}

}  // namespace game
