#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads the JSON content files authored for the game (item kinds, layouts, rooms, prices): bounded in size,
// and tolerant of the one thing JSON text can hold that a parsed document cannot, a number beyond a double's
// range. nlohmann-json refuses such a number (1e999, or an integer of 400 digits) as a parse error of the
// whole document, and its parser stops there whatever its callback or SAX handler answers; so it is read as
// null instead, which every loader refuses as that member alone, and the rest of the file still loads.
class ContentJson {
public:
    // Far beyond every file the game ships (the largest is well under 100 kB), small enough to parse at once.
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;

    // The file's text; nothing, with an error line naming the file and the reason, when it is missing,
    // unreadable, not a regular file (a FIFO, a device, a directory: refused at once), larger than
    // MaxFileBytes (refused before it is read whole), or named inside root but resolving outside it (a
    // symbolic link out of the content's folder). root is the assets folder in use unless given.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);
    static std::optional<std::string> ReadFile(const std::filesystem::path& file, const std::filesystem::path& root);

    // Why a path named inside root cannot be used as content: it resolves (through symbolic links) to a
    // place outside root. Nothing when it stays inside, or was not named inside root to begin with.
    static std::optional<std::string> Escapes(const std::filesystem::path& path, const std::filesystem::path& root);

    // The parsed document, or a discarded value when the text is not JSON. Never throws. Each number beyond
    // a double's range reads as null, and so does each string value that is not UTF-8 (a key that is not has
    // its bad bytes replaced, so it matches nothing); one warning per document names the first of each and
    // how many there were.
    static nlohmann::json Parse(std::string_view text, std::string_view sourceName);

    // The text with every number beyond a double's range replaced by null, and how many were; JSON that is
    // not valid stays not valid.
    struct Tamed {
        std::string text;
        int replaced = 0;
        std::string first;  // the first number replaced, as written (cut to 40 characters)
    };
    static Tamed TameNumbers(std::string_view text);
    // The text with every string value that is not UTF-8 replaced by null, and the bad bytes of every such
    // key by U+FFFD, and how many strings there were; `first` is the first one's text as far as it is UTF-8.
    static Tamed TameStrings(std::string_view text);
};

}  // namespace engine
