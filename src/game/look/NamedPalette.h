#pragma once

#include <filesystem>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// The palette's named colours: the one list of them, read at run time from palette.json in the assets folder,
// so that a new colour needs no build. Content picks its colours from it by name (a layout's room, a rug), and
// the interface takes the few it shares with content from it too:
//   {"colors": {"Oak": [0.93, 0.80, 0.64, 1.0], "OakSeam": [0.76, 0.60, 0.46, 1.0], ...}}
// each an RGBA list of four numbers from 0 to 1. The file is read by the content rules: at most
// ContentJson::MaxFileBytes; a colour that is not four such numbers is reported with its name and skipped, and
// a file that cannot be used at all gives an empty palette, with its line. Nothing throws.
class NamedPalette {
public:
    static NamedPalette Parse(std::string_view text, const std::string& sourceName);
    static NamedPalette LoadFile(const std::filesystem::path& file);
    static std::filesystem::path DefaultPath();
    // The palette of the assets folder in use, read on first use and kept per folder for the process.
    static const NamedPalette& InUse();

    std::optional<glm::vec4> Find(std::string_view name) const;
    // The interface's use of a named colour: the colour, or, when the palette lacks it, a loud magenta that
    // shows the gap on screen, with one error line per name.
    glm::vec4 Require(std::string_view name) const;
    const std::vector<std::pair<std::string, glm::vec4>>& Colors() const { return colors; }

private:
    std::string source;
    std::vector<std::pair<std::string, glm::vec4>> colors;  // in the file's order
    mutable std::vector<std::string> reportedMissing;
};

}  // namespace game
