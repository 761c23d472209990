#pragma once

#include <filesystem>

namespace engine {

// The folder the game's content is read from: every content file must stay inside it.
std::filesystem::path AssetDirectory();

}  // namespace engine
