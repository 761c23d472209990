#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SurfacePattern.h"
#include "game/content/WallDecor.h"

namespace game {

// How a level's room looks: the floor's colour and pattern (with up to four rugs), the walls and the skirting.
// A layout file may give it as its "room" object, every colour a name from the game's palette:
//   "room": {"floor": "planks", "floorColor": "Oak", "lineColor": "OakSeam", "cellSize": 1.2,
//            "wallColor": "Haze", "skirtingColor": "Cream",
//            "rugs": [{"center": [0, 8], "size": [6, 4], "color": "Pink"}]}
// and "decor", the windows, pictures and shelves on its walls (WallDecor). Any member left out keeps the
// default room's value; the default room's walls are bare.
struct RoomStyle {
    engine::SurfacePattern floorPattern;
    glm::vec4 floorColor{1.0f};
    glm::vec4 wallColor{1.0f};
    glm::vec4 skirtingColor{1.0f};
    // The floor beyond the walls: the scene's backdrop, so the room stands in it.
    glm::vec4 outsideColor{1.0f};
    std::vector<WallDecor> decor;

    static RoomStyle Default();
    // The room of a layout's "room" object. A pattern or colour name that is not known, or a member of the wrong
    // type, logs the layout and the name, and the whole room falls back to the default one.
    static RoomStyle Parse(const nlohmann::json& node, const std::string& layoutName);

    // A colour of the palette file in use by its name (see NamedPalette), or none.
    static std::optional<glm::vec4> PaletteColor(std::string_view name);
};

}  // namespace game
