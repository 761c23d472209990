#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace game {

// A thing hung on a wall of the hole scene's room: a window, a picture or a shelf. Where it hangs is given
// along its wall, so it follows the wall wherever the layout's items put it: on the far wall from its left end
// (0) to its right end (1), on a side wall from level with the hole's start (0) to the far corner (1).
struct WallDecor {
    enum class Kind { Window, Picture, Shelf };
    enum class Wall { Far, Left, Right };

    static constexpr float MaxWidth = 8.0f;   // world units
    static constexpr float MaxHeight = 6.0f;  // world units, also the highest a centre may hang

    Kind kind = Kind::Picture;
    Wall wall = Wall::Far;
    float along = 0.5f;
    float height = 1.5f;  // world units from the floor to the centre
    glm::vec2 size{1.0f};  // width along the wall, height (a shelf: its length and depth)
    glm::vec4 frameColor{1.0f};
    glm::vec4 color{1.0f};  // the window's glass, the picture's canvas, the things on the shelf

    // The "decor" list of a layout's room object:
    //   "decor": [{"kind": "window", "wall": "far", "at": 0.3, "height": 1.7, "size": [2.6, 1.5],
    //              "frame": "White", "color": "Sky"}]
    // colours named from the palette. An entry that cannot be used is reported with the layout's name and
    // skipped; the rest of the room stands.
    static std::vector<WallDecor> ParseList(const nlohmann::json& node, const std::string& layoutName);
};

}  // namespace game
