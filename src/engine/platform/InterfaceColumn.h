#pragma once

#include <glm/vec2.hpp>

namespace engine {

// Where the interface lies on a drawable surface. The game is laid out for portrait phones and locks portrait
// there; in a landscape window (a desktop, a tablet turned) the 3D scene fills the whole surface while the
// interface keeps a portrait column in its middle, so the HUD and the joystick keep the proportions they were
// made for and the view round them is the game's, not bars.
struct InterfaceColumn {
    static constexpr int PortraitWidth = 9;  // the aspect a landscape surface is fitted to, width : height
    static constexpr int PortraitHeight = 16;

    glm::ivec2 origin{0, 0};  // drawable pixels from the bottom-left corner
    glm::ivec2 size{0, 0};    // drawable pixels

    // A portrait (or square) surface is the column whole; a landscape one gets the widest 9:16 strip in its
    // middle, a pixel wider where that makes both sides the same width (so size + 2 * origin is the whole surface).
    static InterfaceColumn Fit(glm::ivec2 drawable) {
        if (drawable.x <= drawable.y) return {{0, 0}, drawable};
        int width = drawable.y * PortraitWidth / PortraitHeight;
        width += (drawable.x - width) % 2;
        return {{(drawable.x - width) / 2, 0}, {width, drawable.y}};
    }
};

}  // namespace engine
