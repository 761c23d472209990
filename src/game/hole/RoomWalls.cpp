#include "game/hole/RoomWalls.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/hole/RoomLook.h"
#include "game/hole/WallDecorLook.h"
#include "game/look/Palette.h"

namespace game::RoomWalls {
namespace {

constexpr float FrameDepth = 0.10f;   // world units it stands proud of the wall
constexpr float SillDepth = 0.32f;    // world units
constexpr float WindowSillOverhang = 0.3f;  // world units the sill reaches past the glass on each side
constexpr float PaneDepth = 0.04f;    // world units
constexpr float HillShare = 0.38f;    // of a pane's height, the hills seen through it
constexpr float BeyondWallHeight = DoorSize.y + 1.5f;  // world units: the lintel hides the rest
constexpr float BeyondDarkening = 0.86f;               // the room beyond gets less light than this one
constexpr float PictureRailHeight = 6.2f;              // world units
constexpr float SideWindowsFrom = -20.0f;              // world z: nearer than this the camera never looks

glm::vec4 Lifted(glm::vec4 color, float lift) {
    return {glm::min(glm::vec3(color) * lift, glm::vec3(1.0f)), 1.0f};
}

glm::vec4 Mixed(glm::vec4 a, glm::vec4 b, float t) { return {glm::mix(glm::vec3(a), glm::vec3(b), t), 1.0f}; }

class WallBuilder {
public:
    WallBuilder(const Room& room, engine::MeshRenderer& out)
        : room(room), bounds(room.bounds), door(DoorX(room)), out(out) {
        wall = Lifted(room.style.wallColor, FacingAwayLift);
        trim = room.style.skirtingColor;
        panel = Mixed(wall, trim, 0.45f);
    }

    void Build() {
        out.Parts().clear();
        const float outer = bounds.halfWidth + Thickness;
        // The side walls run from behind the camera's nearest place to the far wall's outer face.
        Box({-outer, -Footing, bounds.back}, {-bounds.halfWidth, Height, bounds.front + Thickness}, wall);
        Box({bounds.halfWidth, -Footing, bounds.back}, {outer, Height, bounds.front + Thickness}, wall);
        BuildFarWall(outer);
        BuildFoot();
        BuildWindows();
        BuildPictureRail();
        BuildRoomBeyond();
    }

private:
    void Box(glm::vec3 min, glm::vec3 max, glm::vec4 color) {
        out.AddPart(engine::Primitives::Box(), color, (min + max) * 0.5f, max - min);
    }

    void BuildFarWall(float outer) {
        const float front = bounds.front, back = bounds.front + Thickness;
        Box({-outer, -Footing, front}, {door - DoorSize.x * 0.5f, Height, back}, wall);
        Box({door + DoorSize.x * 0.5f, -Footing, front}, {outer, Height, back}, wall);
        Box({door - DoorSize.x * 0.5f, DoorSize.y, front}, {door + DoorSize.x * 0.5f, Height, back}, wall);
        // The door's frame.
        const float left = door - DoorSize.x * 0.5f, right = door + DoorSize.x * 0.5f;
        Box({left - WindowFrameWidth, 0.0f, front - FrameDepth}, {left, DoorSize.y + WindowFrameWidth, front}, trim);
        Box({right, 0.0f, front - FrameDepth}, {right + WindowFrameWidth, DoorSize.y + WindowFrameWidth, front}, trim);
        Box({left, DoorSize.y, front - FrameDepth}, {right, DoorSize.y + WindowFrameWidth, front}, trim);
    }

    // Along the inner foot of each wall: a panelled dado, the rail over it and the skirting board, the far
    // wall's broken by the doorway.
    void BuildFoot() {
        const float x = bounds.halfWidth, front = bounds.front;
        const auto run = [&](float depth, float top, glm::vec4 color, float bottom) {
            Box({-x, bottom, bounds.back}, {-x + depth, top, front}, color);
            Box({x - depth, bottom, bounds.back}, {x, top, front}, color);
            Box({-x, bottom, front - depth}, {door - DoorSize.x * 0.5f - WindowFrameWidth, top, front}, color);
            Box({door + DoorSize.x * 0.5f + WindowFrameWidth, bottom, front - depth}, {x, top, front}, color);
        };
        run(0.03f, DadoHeight, panel, -Footing);
        run(0.08f, DadoHeight + RailHeight, trim, DadoHeight);
        run(SkirtingDepth, SkirtingHeight, trim, -Footing);
    }

    // The window places along the far wall, the doorway's among them left free.
    std::vector<float> WindowPlaces() const {
        std::vector<float> places;
        const float reach = bounds.halfWidth - WindowSize.x * 0.5f - 1.0f;
        const int count = static_cast<int>(std::floor(reach / WindowSpacing));
        for (int i = -count; i <= count; ++i) {
            const float x = static_cast<float>(i) * WindowSpacing;
            if (std::abs(x - door) >= (WindowSize.x + DoorSize.x) * 0.5f + 1.0f) places.push_back(x);
        }
        return places;
    }

    // A wall's inner face: where along it (u), how high (y) and how far out from it into the room (d) map to
    // the world. The walls stand square to the axes, so a box laid out on a face stays one.
    struct Face {
        glm::vec3 origin;  // on the face at u = 0, y = 0
        glm::vec3 along;
        glm::vec3 inward;
    };

    void FaceBox(const Face& face, glm::vec2 u, glm::vec2 y, glm::vec2 d, glm::vec4 color) {
        const glm::vec3 a = face.origin + face.along * u.x + glm::vec3(0.0f, y.x, 0.0f) + face.inward * d.x;
        const glm::vec3 b = face.origin + face.along * u.y + glm::vec3(0.0f, y.y, 0.0f) + face.inward * d.y;
        Box(glm::min(a, b), glm::max(a, b), color);
    }

    void BuildWindow(const Face& face, float u) {
        const float half = WindowSize.x * 0.5f, bottom = WindowSill, top = WindowSill + WindowSize.y;
        const float hillTop = bottom + WindowSize.y * HillShare;
        const glm::vec2 pane{0.0f, PaneDepth}, view{0.0f, PaneDepth * 1.5f}, frame{0.0f, FrameDepth};
        FaceBox(face, {u - half, u + half}, {hillTop, top}, pane, Lifted(Palette::Sky, 1.25f));
        FaceBox(face, {u - half, u + half}, {bottom, hillTop}, view, Lifted(Palette::Grass, 1.2f));
        FaceBox(face, {u - half * 0.6f, u + half * 0.1f}, {hillTop, hillTop + 0.35f}, view, Lifted(Palette::Moss, 1.2f));
        FaceBox(face, {u + half * 0.2f, u + half * 0.75f}, {top - 0.9f, top - 0.6f}, view, Palette::White);
        FaceBox(face, {u - half - WindowFrameWidth, u - half}, {bottom, top}, frame, trim);
        FaceBox(face, {u + half, u + half + WindowFrameWidth}, {bottom, top}, frame, trim);
        FaceBox(face, {u - half - WindowFrameWidth, u + half + WindowFrameWidth}, {top, top + WindowFrameWidth}, frame, trim);
        FaceBox(face, {u - WindowFrameWidth * 0.5f, u + WindowFrameWidth * 0.5f}, {bottom, top}, frame, trim);
        const float bar = bottom + WindowSize.y * 0.55f;
        FaceBox(face, {u - half, u + half}, {bar, bar + WindowFrameWidth}, frame, trim);
        FaceBox(face, {u - half - WindowSillOverhang, u + half + WindowSillOverhang}, {bottom - WindowFrameWidth, bottom},
                {0.0f, SillDepth}, trim);
    }

    // Windows along both side walls too, from the hole's nearest reach to the far wall: a side wall seen whole,
    // as a landscape window or a hole by the wall shows it, is a wall with a view, not a flat slab. A place
    // where the room's own decor hangs is left to it.
    void BuildWindows() {
        const Face far{{0.0f, 0.0f, bounds.front}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}};
        for (float x : WindowPlaces()) BuildWindowUnlessTaken(far, WallDecor::Wall::Far, x);
        const Face left{{-bounds.halfWidth, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}};
        const Face right{{bounds.halfWidth, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {-1.0f, 0.0f, 0.0f}};
        for (float z = bounds.front - WindowSpacing * 0.75f; z >= SideWindowsFrom; z -= WindowSpacing) {
            BuildWindowUnlessTaken(left, WallDecor::Wall::Left, z);
            BuildWindowUnlessTaken(right, WallDecor::Wall::Right, z);
        }
    }

    void BuildWindowUnlessTaken(const Face& face, WallDecor::Wall side, float u) {
        const float half = WindowSize.x * 0.5f + WindowSillOverhang;
        const WallDecorLook::WallSpan window{
            side, {u - half, u + half}, {WindowSill - WindowFrameWidth, WindowSill + WindowSize.y + WindowFrameWidth}};
        const auto taken = [&](const WallDecor& decor) { return WallDecorLook::SpanOf(decor, bounds).Overlaps(window); };
        if (std::none_of(room.style.decor.begin(), room.style.decor.end(), taken)) BuildWindow(face, u);
    }

    // A picture rail round the room, the wall above it a shade lighter: the tall walls read as walls of a room.
    void BuildPictureRail() {
        const float x = bounds.halfWidth, front = bounds.front, outer = x + Thickness;
        const glm::vec4 upper = Lifted(Mixed(wall, trim, 0.35f), 1.0f);
        Box({-x, PictureRailHeight, bounds.back}, {-x + 0.02f, Height, front}, upper);
        Box({x - 0.02f, PictureRailHeight, bounds.back}, {x, Height, front}, upper);
        Box({-outer, PictureRailHeight, front - 0.02f}, {outer, Height, front}, upper);
        Box({-x, PictureRailHeight - RailHeight, bounds.back}, {-x + 0.08f, PictureRailHeight, front}, trim);
        Box({x - 0.08f, PictureRailHeight - RailHeight, bounds.back}, {x, PictureRailHeight, front}, trim);
        Box({-x, PictureRailHeight - RailHeight, front - 0.08f}, {x, PictureRailHeight, front}, trim);
    }

    // Through the doorway: the floor of the next room and its walls, a little darker than this one's.
    void BuildRoomBeyond() {
        const float start = bounds.front + Thickness;
        const float end = start + RoomBeyondDepth, half = DoorSize.x * 0.5f + 2.5f;
        const glm::vec4 floor = Lifted(room.style.floorColor, BeyondDarkening);
        const glm::vec4 walls = Lifted(Mixed(room.style.wallColor, trim, 0.3f), FacingAwayLift * BeyondDarkening);
        Box({door - half, -Footing, start}, {door + half, 0.01f, end}, floor);
        Box({door - half, -Footing, end}, {door + half, BeyondWallHeight, end + Thickness}, walls);
        Box({door - half - Thickness, -Footing, start}, {door - half, BeyondWallHeight, end}, walls);
        Box({door + half, -Footing, start}, {door + half + Thickness, BeyondWallHeight, end}, walls);
        Box({door - half, -Footing, end - SkirtingDepth}, {door + half, SkirtingHeight, end}, trim);
    }

    const Room& room;
    const RoomBounds& bounds;
    const float door;  // the doorway's centre on the far wall's x
    engine::MeshRenderer& out;
    glm::vec4 wall{1.0f}, trim{1.0f}, panel{1.0f};
};

}  // namespace

float DoorX(const Room& room) {
    // Off to the left of the middle, so the windows either side stay evenly spaced; where the room's decor takes
    // that place, the nearest free one, half a window spacing at a time.
    const float half = room.bounds.halfWidth;
    const float first = -std::max(1.0f, std::round(half * 0.5f / WindowSpacing)) * WindowSpacing * 0.5f;
    const float reach = half - DoorSize.x * 0.5f - 1.0f, width = DoorSize.x * 0.5f + WindowFrameWidth;
    const float pace = WindowSpacing * 0.5f;
    for (int step = 0; step <= 2 * static_cast<int>(half / pace) + 2; ++step) {
        const float x = first + pace * static_cast<float>(step % 2 ? (step + 1) / 2 : -step / 2);
        if (std::abs(x) > reach) continue;
        const WallDecorLook::WallSpan door{WallDecor::Wall::Far, {x - width, x + width}, {0.0f, DoorSize.y + WindowFrameWidth}};
        const auto taken = [&](const WallDecor& decor) { return WallDecorLook::SpanOf(decor, room.bounds).Overlaps(door); };
        if (std::none_of(room.style.decor.begin(), room.style.decor.end(), taken)) return x;
    }
    return first;
}

void Build(const Room& room, engine::MeshRenderer& out) { WallBuilder(room, out).Build(); }

}  // namespace game::RoomWalls
