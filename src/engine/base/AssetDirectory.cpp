/*
 * Returns the content folder's path, fixed by SINKHOLE_ASSET_DIR at compile time.
 */
#include "engine/base/AssetDirectory.h"

namespace engine {

std::filesystem::path AssetDirectory() {
    return SINKHOLE_ASSET_DIR;
}

}  // namespace engine
