#pragma once

#include <array>
#include <glm/glm.hpp>

namespace engine {

enum class PatternKind {
    None,    // the material's colour alone
    Planks,  // boards running along z, each its own shade, with dark seams
    Tiles,   // square tiles with grout lines and a faint two-tone checker
    Checks,  // a checkerboard of the material's colour and the pattern's colour
};

// A rectangle of colour lying on a patterned surface, with a lighter border band.
struct SurfaceRug {
    glm::vec2 center{0.0f};    // world x and z
    glm::vec2 halfSize{0.0f};  // world units along x and z
    glm::vec4 color{1.0f};

    bool operator==(const SurfaceRug&) const = default;
};

// A pattern drawn from world x and z in the floor's fragment shader, so it follows whatever mesh the surface has: a floor
// cut again every step keeps its pattern, and the opening cuts through it exactly. Costs no draw call per tile.
struct SurfacePattern {
    static constexpr int MaxRugs = 4;

    PatternKind kind = PatternKind::None;
    glm::vec4 lineColor{0.0f, 0.0f, 0.0f, 1.0f};  // seams, grout, or the second colour of the checks
    float cellSize = 1.0f;                        // world units: plank width, tile or check side
    std::array<SurfaceRug, MaxRugs> rugs{};
    int rugCount = 0;  // 0 to MaxRugs
    // Beyond this rectangle of world x and z the surface shows outsideColor unlit, as a backdrop does: the floor
    // past a room's walls then reads as the space around the room. Empty (min above max) for no edge.
    glm::vec2 insideMin{1.0f};
    glm::vec2 insideMax{-1.0f};
    glm::vec4 outsideColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace engine
