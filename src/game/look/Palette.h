#pragma once

#include <glm/vec4.hpp>
#include <string_view>

#include "game/look/NamedPalette.h"

namespace game::Palette {

// The game's colours, so every scene and widget speaks the same pastel language. The colours content can name
// live in assets/palette.json alone (see NamedPalette); the code takes the ones it uses from there by name.
// Only the interface's own colours, which no content names, are defined here.

// A colour of the palette file, by name. It reads as a glm::vec4 wherever one is expected, looked up in the
// palette of the assets folder in use at that moment, so it must never initialise a value before main.
struct Named {
    std::string_view name;
    operator glm::vec4() const { return NamedPalette::InUse().Require(name); }
    glm::vec4 WithAlpha(float alpha) const {
        glm::vec4 color = *this;
        color.a = alpha;
        return color;
    }
};

// The named colours the code itself uses. The room and the hole:
inline constexpr Named Floor{"Floor"};
inline constexpr Named Oak{"Oak"};  // with OakSeam, Haze and Cream: the default room
inline constexpr Named OakSeam{"OakSeam"};
inline constexpr Named Cream{"Cream"};
inline constexpr Named Haze{"Haze"};
// Accents, for things and widgets alike.
inline constexpr Named Coral{"Coral"};
inline constexpr Named Peach{"Peach"};
inline constexpr Named Butter{"Butter"};
inline constexpr Named Mint{"Mint"};
inline constexpr Named Sky{"Sky"};
inline constexpr Named Lilac{"Lilac"};
inline constexpr Named Pink{"Pink"};
// The soft dark plum of icons and outlines, and white.
inline constexpr Named Ink{"Ink"};
inline constexpr Named White{"White"};

// The interface's own colours.
constexpr glm::vec4 Backdrop{0.60f, 0.68f, 0.93f, 1.0f};
constexpr glm::vec4 Rim{0.33f, 0.29f, 0.56f, 1.0f};      // the lip of the opening
constexpr glm::vec4 PitWall{0.45f, 0.42f, 0.70f, 1.0f};  // fades to black in the pit fog
constexpr glm::vec4 Grass{0.55f, 0.80f, 0.45f, 1.0f};    // the hills in the room walls' windows
constexpr glm::vec4 Moss{0.62f, 0.80f, 0.52f, 1.0f};     // a nearer hill there
constexpr glm::vec4 Arrow{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 GrowthTrack{1.0f, 1.0f, 1.0f, 0.35f};
constexpr glm::vec4 GrowthFill{1.0f, 0.86f, 0.35f, 1.0f};
constexpr glm::vec4 Outline{1.0f, 0.92156863f, 0.015686275f, 1.0f};  // the makeover's building outline
constexpr glm::vec4 Pill{1.0f, 0.98f, 0.95f, 0.94f};    // cream panels over the scene
constexpr glm::vec4 Track{0.36f, 0.33f, 0.52f, 0.45f};  // empty part of bars and rings
constexpr glm::vec4 Drop{0.22f, 0.18f, 0.30f, 0.30f};   // the shadow a button casts on what is below

}  // namespace game::Palette
