#include "game/hole/RoomWalls.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/hole/RoomLook.h"
#include "game/look/Palette.h"

namespace game::RoomWalls {
namespace {

constexpr float FrameWidth = 0.16f;   // world units, a window's frame and cross bars
constexpr float FrameDepth = 0.10f;   // world units it stands proud of the wall
constexpr float SillDepth = 0.32f;    // world units
constexpr float PaneDepth = 0.04f;    // world units
constexpr float HillShare = 0.38f;    // of a pane's height, the hills seen through it
constexpr float BeyondWallHeight = DoorSize.y + 1.5f;  // world units: the lintel hides the rest
constexpr float BeyondDarkening = 0.86f;               // the room beyond gets less light than this one

glm::vec4 Lifted(glm::vec4 color, float lift) {
    return {glm::min(glm::vec3(color) * lift, glm::vec3(1.0f)), 1.0f};
}

glm::vec4 Mixed(glm::vec4 a, glm::vec4 b, float t) { return {glm::mix(glm::vec3(a), glm::vec3(b), t), 1.0f}; }

class WallBuilder {
public:
    WallBuilder(const Room& room, engine::MeshRenderer& out) : room(room), bounds(room.bounds), out(out) {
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
        for (float x : WindowPlaces()) BuildWindow(x);
        BuildRoomBeyond();
    }

private:
    void Box(glm::vec3 min, glm::vec3 max, glm::vec4 color) {
        out.AddPart(engine::Primitives::Box(), color, (min + max) * 0.5f, max - min);
    }

    void BuildFarWall(float outer) {
        const float door = DoorX(bounds.halfWidth), front = bounds.front, back = bounds.front + Thickness;
        Box({-outer, -Footing, front}, {door - DoorSize.x * 0.5f, Height, back}, wall);
        Box({door + DoorSize.x * 0.5f, -Footing, front}, {outer, Height, back}, wall);
        Box({door - DoorSize.x * 0.5f, DoorSize.y, front}, {door + DoorSize.x * 0.5f, Height, back}, wall);
        // The door's frame.
        const float left = door - DoorSize.x * 0.5f, right = door + DoorSize.x * 0.5f;
        Box({left - FrameWidth, 0.0f, front - FrameDepth}, {left, DoorSize.y + FrameWidth, front}, trim);
        Box({right, 0.0f, front - FrameDepth}, {right + FrameWidth, DoorSize.y + FrameWidth, front}, trim);
        Box({left, DoorSize.y, front - FrameDepth}, {right, DoorSize.y + FrameWidth, front}, trim);
    }

    // Along the inner foot of each wall: a panelled dado, the rail over it and the skirting board, the far
    // wall's broken by the doorway.
    void BuildFoot() {
        const float x = bounds.halfWidth, front = bounds.front;
        const auto run = [&](float depth, float top, glm::vec4 color, float bottom) {
            Box({-x, bottom, bounds.back}, {-x + depth, top, front}, color);
            Box({x - depth, bottom, bounds.back}, {x, top, front}, color);
            const float door = DoorX(x);
            Box({-x, bottom, front - depth}, {door - DoorSize.x * 0.5f - FrameWidth, top, front}, color);
            Box({door + DoorSize.x * 0.5f + FrameWidth, bottom, front - depth}, {x, top, front}, color);
        };
        run(0.03f, DadoHeight, panel, -Footing);
        run(0.08f, DadoHeight + RailHeight, trim, DadoHeight);
        run(SkirtingDepth, SkirtingHeight, trim, -Footing);
    }

    // The window places along the far wall, the doorway's among them left free.
    std::vector<float> WindowPlaces() const {
        std::vector<float> places;
        const float reach = bounds.halfWidth - WindowSize.x * 0.5f - 1.0f;
        const float door = DoorX(bounds.halfWidth);
        const int count = static_cast<int>(std::floor(reach / WindowSpacing));
        for (int i = -count; i <= count; ++i) {
            const float x = static_cast<float>(i) * WindowSpacing;
            if (std::abs(x - door) >= (WindowSize.x + DoorSize.x) * 0.5f + 1.0f) places.push_back(x);
        }
        return places;
    }

    void BuildWindow(float x) {
        const float front = bounds.front, half = WindowSize.x * 0.5f;
        const float bottom = WindowSill, top = WindowSill + WindowSize.y;
        const float hillTop = bottom + WindowSize.y * HillShare;
        Box({x - half, hillTop, front - PaneDepth}, {x + half, top, front}, Lifted(Palette::Sky, 1.25f));
        Box({x - half, bottom, front - PaneDepth * 1.5f}, {x + half, hillTop, front}, Lifted(Palette::Grass, 1.2f));
        Box({x - half * 0.6f, hillTop, front - PaneDepth * 1.5f}, {x + half * 0.1f, hillTop + 0.35f, front},
            Lifted(Palette::Moss, 1.2f));
        Box({x + half * 0.2f, top - 0.9f, front - PaneDepth * 1.5f}, {x + half * 0.75f, top - 0.6f, front},
            Palette::White);
        const glm::vec4 frame = trim;
        Box({x - half - FrameWidth, bottom, front - FrameDepth}, {x - half, top, front}, frame);
        Box({x + half, bottom, front - FrameDepth}, {x + half + FrameWidth, top, front}, frame);
        Box({x - half - FrameWidth, top, front - FrameDepth}, {x + half + FrameWidth, top + FrameWidth, front}, frame);
        Box({x - FrameWidth * 0.5f, bottom, front - FrameDepth}, {x + FrameWidth * 0.5f, top, front}, frame);
        Box({x - half, bottom + WindowSize.y * 0.55f, front - FrameDepth},
            {x + half, bottom + WindowSize.y * 0.55f + FrameWidth, front}, frame);
        Box({x - half - 0.3f, bottom - FrameWidth, front - SillDepth}, {x + half + 0.3f, bottom, front}, frame);
    }

    // Through the doorway: the floor of the next room and its walls, a little darker than this one's.
    void BuildRoomBeyond() {
        const float door = DoorX(bounds.halfWidth), start = bounds.front + Thickness;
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
    engine::MeshRenderer& out;
    glm::vec4 wall{1.0f}, trim{1.0f}, panel{1.0f};
};

}  // namespace

float DoorX(float halfWidth) {
    // Off to the left, on a window place, so the windows either side stay evenly spaced.
    return -std::max(1.0f, std::round(halfWidth * 0.5f / WindowSpacing)) * WindowSpacing * 0.5f;
}

void Build(const Room& room, engine::MeshRenderer& out) { WallBuilder(room, out).Build(); }

}  // namespace game::RoomWalls
