#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The folder the game's content is read from: the built-in one (fixed when the game is built; /assets in the
// browser) unless a run names another. Every content path is made here, so the loaders never need to know
// which folder is in use, and a check that a file really lies inside it has one root to hold it against.
// Main thread only.
class AssetsFolder {
public:
    static std::filesystem::path BuiltIn();
    // The folder in use: the last one given to Use, else the built-in one.
    static const std::filesystem::path& Root();
    // A content file by its path inside the folder in use ("items.json", "levels/layout_0.json").
    static std::filesystem::path File(const std::filesystem::path& inside) { return Root() / inside; }

    // Why the game cannot play the folder ("it does not exist", "it holds no items.json"), or nothing.
    static std::optional<std::string> Problem(const std::filesystem::path& folder);
    static void Use(const std::filesystem::path& folder);
};

}  // namespace engine
