#include "engine/base/AssetsFolder.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path& Chosen() {
    static std::filesystem::path folder = AssetsFolder::BuiltIn();
    return folder;
}

}  // namespace

std::filesystem::path AssetsFolder::BuiltIn() { return SINKHOLE_ASSET_DIR; }

const std::filesystem::path& AssetsFolder::Root() { return Chosen(); }

std::optional<std::string> AssetsFolder::Problem(const std::filesystem::path& folder) {
    std::error_code error;
    const auto status = std::filesystem::status(folder, error);
    if (!std::filesystem::exists(status)) return "it does not exist";
    if (!std::filesystem::is_directory(status)) return "it is not a directory";
    if (::access(folder.c_str(), R_OK | X_OK) != 0)
        return "it cannot be read: " + std::error_code(errno, std::generic_category()).message();
    // Every layout and room names item kinds: a folder without them is the wrong folder, not a bare one.
    if (!std::filesystem::is_regular_file(folder / "items.json", error)) return "it holds no items.json";
    return std::nullopt;
}

void AssetsFolder::Use(const std::filesystem::path& folder) { Chosen() = folder; }

}  // namespace engine
