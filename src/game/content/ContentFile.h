#pragma once

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// How every content loader opens and checks its file, so that all of them bound, parse and refuse alike: the
// text is read bounded (engine::ContentJson::MaxFileBytes) and parsed with out-of-range numbers read as null;
// what each member of the document must be stays with its loader.
class ContentFile {
public:
    // How a loader names its file when it is not there: "<what> <file> does not exist<consequence>".
    struct Missing {
        std::string_view what;
        std::string_view consequence;
    };

    // A member the document's top object must hold: any value, or a list.
    struct Member {
        const char* name;
        bool list = true;
    };

    // The file's text; none, with the read's own "cannot read" line, when it is missing, unreadable or too
    // large.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // The same, but a file that is not there logs the loader's own line instead.
    static std::optional<std::string> Read(const std::filesystem::path& file, Missing missing);

    // The document when the text is a JSON object holding every member; else none, with the error line
    // "<sourceName>: expected <expectation>".
    static std::optional<nlohmann::json> ParseObject(std::string_view text, std::string_view sourceName,
                                                     std::initializer_list<Member> members,
                                                     std::string_view expectation);
};

}  // namespace game
