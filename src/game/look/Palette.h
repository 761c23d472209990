#pragma once

#include <glm/vec4.hpp>

namespace game::Palette {

// The game's colours, in one place so every scene and widget speaks the same pastel language.
// The room and the hole.
constexpr glm::vec4 Floor{0.80f, 0.86f, 0.99f, 1.0f};
constexpr glm::vec4 Backdrop{0.60f, 0.68f, 0.93f, 1.0f};
constexpr glm::vec4 Rim{0.33f, 0.29f, 0.56f, 1.0f};      // the lip of the opening
constexpr glm::vec4 PitWall{0.45f, 0.42f, 0.70f, 1.0f};  // fades to black in the pit fog
constexpr glm::vec4 Arrow{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 GrowthTrack{1.0f, 1.0f, 1.0f, 0.35f};
constexpr glm::vec4 GrowthFill{1.0f, 0.86f, 0.35f, 1.0f};
constexpr glm::vec4 Outline{1.0f, 0.92156863f, 0.015686275f, 1.0f};  // the makeover's building outline

// The rooms of the hole scene: floors, walls and skirting, chosen by name in each layout's file.
constexpr glm::vec4 Oak{0.93f, 0.80f, 0.64f, 1.0f};
constexpr glm::vec4 OakSeam{0.76f, 0.60f, 0.46f, 1.0f};
constexpr glm::vec4 Cream{1.0f, 0.96f, 0.89f, 1.0f};
constexpr glm::vec4 Grout{0.84f, 0.80f, 0.86f, 1.0f};
constexpr glm::vec4 Blush{0.98f, 0.84f, 0.84f, 1.0f};
constexpr glm::vec4 Haze{0.80f, 0.78f, 0.96f, 1.0f};
constexpr glm::vec4 Sage{0.78f, 0.90f, 0.80f, 1.0f};
constexpr glm::vec4 Linen{1.00f, 0.93f, 0.82f, 1.0f};
constexpr glm::vec4 Honey{0.96f, 0.78f, 0.52f, 1.0f};
constexpr glm::vec4 HoneySeam{0.82f, 0.60f, 0.38f, 1.0f};
constexpr glm::vec4 Apricot{1.00f, 0.86f, 0.70f, 1.0f};
constexpr glm::vec4 Terracotta{0.93f, 0.62f, 0.47f, 1.0f};
constexpr glm::vec4 Clay{0.80f, 0.48f, 0.36f, 1.0f};
constexpr glm::vec4 Aqua{0.72f, 0.92f, 0.94f, 1.0f};
constexpr glm::vec4 Seafoam{0.60f, 0.84f, 0.82f, 1.0f};
constexpr glm::vec4 Walnut{0.74f, 0.55f, 0.40f, 1.0f};
constexpr glm::vec4 WalnutSeam{0.56f, 0.39f, 0.28f, 1.0f};
constexpr glm::vec4 Stone{0.86f, 0.85f, 0.82f, 1.0f};
constexpr glm::vec4 Slate{0.62f, 0.66f, 0.74f, 1.0f};
constexpr glm::vec4 Moss{0.62f, 0.80f, 0.52f, 1.0f};
constexpr glm::vec4 Grass{0.55f, 0.80f, 0.45f, 1.0f};
constexpr glm::vec4 Lemon{1.00f, 0.95f, 0.66f, 1.0f};
constexpr glm::vec4 Rose{0.98f, 0.74f, 0.76f, 1.0f};
constexpr glm::vec4 Denim{0.56f, 0.68f, 0.90f, 1.0f};
constexpr glm::vec4 Sand{0.95f, 0.88f, 0.72f, 1.0f};
constexpr glm::vec4 Mocha{0.82f, 0.68f, 0.58f, 1.0f};
constexpr glm::vec4 Plum{0.70f, 0.56f, 0.80f, 1.0f};

// Accents, for things and widgets alike.
constexpr glm::vec4 Coral{1.0f, 0.54f, 0.52f, 1.0f};
constexpr glm::vec4 Peach{1.0f, 0.76f, 0.58f, 1.0f};
constexpr glm::vec4 Butter{1.0f, 0.85f, 0.44f, 1.0f};
constexpr glm::vec4 Mint{0.50f, 0.89f, 0.72f, 1.0f};
constexpr glm::vec4 Sky{0.53f, 0.75f, 1.0f, 1.0f};
constexpr glm::vec4 Lilac{0.79f, 0.67f, 0.98f, 1.0f};
constexpr glm::vec4 Pink{1.0f, 0.69f, 0.82f, 1.0f};

// The HUD.
constexpr glm::vec4 Ink{0.22f, 0.18f, 0.30f, 1.0f};     // the soft dark plum of icons and outlines
constexpr glm::vec4 Pill{1.0f, 0.98f, 0.95f, 0.94f};    // cream panels over the scene
constexpr glm::vec4 Track{0.36f, 0.33f, 0.52f, 0.45f};  // empty part of bars and rings
constexpr glm::vec4 Drop{0.22f, 0.18f, 0.30f, 0.30f};   // the shadow a button casts on what is below
constexpr glm::vec4 White{1.0f};

}  // namespace game::Palette
