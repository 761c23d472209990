#include "game/hole/WallDecorLook.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/hole/RoomLook.h"

namespace game::WallDecorLook {
namespace {

// A wall's own frame: u runs along it, v up, w out of it into the room; `origin` is the decor's centre on the
// wall's inner face.
struct WallFrame {
    glm::vec3 origin;
    glm::vec3 u;
    glm::vec3 w;

    glm::vec3 Point(float along, float up, float out) const { return origin + u * along + w * out + glm::vec3(0, up, 0); }
    glm::vec3 Size(float along, float up, float out) const { return glm::abs(u) * along + glm::abs(w) * out + glm::vec3(0, up, 0); }
};

WallFrame FrameOf(const WallDecor& decor, const RoomBounds& bounds) {
    // Side walls run from level with the hole's start to the far corner.
    const float sideZ = bounds.front * decor.along;
    switch (decor.wall) {
        case WallDecor::Wall::Left:
            return {{-bounds.halfWidth, decor.height, sideZ}, {0, 0, 1}, {1, 0, 0}};
        case WallDecor::Wall::Right:
            return {{bounds.halfWidth, decor.height, sideZ}, {0, 0, -1}, {-1, 0, 0}};
        case WallDecor::Wall::Far:
            break;
    }
    return {{-bounds.halfWidth + 2.0f * bounds.halfWidth * decor.along, decor.height, bounds.front}, {1, 0, 0}, {0, 0, -1}};
}

class Hanger {
public:
    Hanger(engine::MeshRenderer& out, const WallFrame& frame) : out(out), frame(frame) {}

    // A box centred at (along, up) on the wall, reaching `out` into the room from its face.
    void Box(float along, float up, glm::vec3 size, glm::vec4 color, float out0 = 0.0f) {
        out.AddPart(engine::Primitives::Box(), color, frame.Point(along, up, out0 + size.z * 0.5f),
                    frame.Size(size.x, size.y, size.z));
    }

private:
    engine::MeshRenderer& out;
    const WallFrame& frame;
};

constexpr float SillOverhang = 0.15f;  // world units a window's sill reaches past its frame on each side
constexpr float SillHeight = 0.1f;     // world units
constexpr float ShelfBrackets = 0.33f;  // world units the brackets hang under a shelf's board
constexpr float ShelfThings = 0.5f;     // world units the tallest thing on a shelf stands over its board

void Window(Hanger& hang, const WallDecor& decor) {
    const float w = decor.size.x, h = decor.size.y, bar = 0.08f, inset = 0.1f;
    hang.Box(0, 0, {w, h, FrameDepth}, decor.frameColor);
    hang.Box(0, 0, {w - 2 * inset, h - 2 * inset, 0.01f}, decor.color, FrameDepth);
    hang.Box(0, 0, {bar, h - 2 * inset, 0.02f}, decor.frameColor, FrameDepth);
    hang.Box(0, 0, {w - 2 * inset, bar, 0.02f}, decor.frameColor, FrameDepth);
    hang.Box(0, -h * 0.5f - SillHeight * 0.5f, {w + 2.0f * SillOverhang, SillHeight, 0.24f}, decor.frameColor);
}

void Picture(Hanger& hang, const WallDecor& decor) {
    const float w = decor.size.x, h = decor.size.y, inset = 0.09f;
    hang.Box(0, 0, {w, h, FrameDepth}, decor.frameColor);
    hang.Box(0, 0, {w - 2 * inset, h - 2 * inset, 0.01f}, decor.color, FrameDepth);
}

// A board on two brackets with a row of things standing on it.
void Shelf(Hanger& hang, const WallDecor& decor) {
    const float length = decor.size.x, board = 0.08f, depth = std::min(decor.size.y, ShelfDepth * 2.0f);
    hang.Box(0, 0, {length, board, depth}, decor.frameColor);
    for (float side : {-0.35f, 0.35f}) hang.Box(side * length, -0.18f, {0.06f, 0.3f, depth * 0.6f}, decor.frameColor);
    const int things = std::max(1, static_cast<int>(length / 0.55f));
    for (int i = 0; i < things; ++i) {
        const float along = -length * 0.5f + length * (static_cast<float>(i) + 0.5f) / static_cast<float>(things);
        const float tall = 0.22f + 0.12f * static_cast<float>(i % 3);
        hang.Box(along, board * 0.5f + tall * 0.5f, {0.3f, tall, depth * 0.6f}, i % 2 ? decor.frameColor : decor.color,
                 depth * 0.15f);
    }
}

}  // namespace

WallSpan SpanOf(const WallDecor& decor, const RoomBounds& bounds) {
    const WallFrame frame = FrameOf(decor, bounds);
    const float centre = decor.wall == WallDecor::Wall::Far ? frame.origin.x : frame.origin.z;
    float half = decor.size.x * 0.5f, bottom = decor.height - decor.size.y * 0.5f, top = decor.height + decor.size.y * 0.5f;
    switch (decor.kind) {
        case WallDecor::Kind::Window:
            half += SillOverhang;
            bottom -= SillHeight;
            break;
        case WallDecor::Kind::Shelf:
            bottom = decor.height - ShelfBrackets;
            top = decor.height + ShelfThings;
            break;
        case WallDecor::Kind::Picture: break;
    }
    return {decor.wall, {centre - half, centre + half}, {bottom, top}};
}

void Build(const std::vector<WallDecor>& decor, const RoomBounds& bounds, engine::MeshRenderer& out) {
    out.Parts().clear();
    for (const WallDecor& piece : decor) {
        const WallFrame frame = FrameOf(piece, bounds);
        Hanger hang(out, frame);
        switch (piece.kind) {
            case WallDecor::Kind::Window: Window(hang, piece); break;
            case WallDecor::Kind::Picture: Picture(hang, piece); break;
            case WallDecor::Kind::Shelf: Shelf(hang, piece); break;
        }
    }
}

}  // namespace game::WallDecorLook
