/*
 * Sets an unusable file aside under a free name, so that its content survives the caller's next
 * save, and logs one error line whether or not the rename worked.
 */
#include "engine/base/JsonFile.h"

#include "engine/base/Log.h"

namespace engine {

std::filesystem::path JsonFile::CorruptPath(const std::filesystem::path& file) {
    const std::string first = file.string() + ".corrupt";
    std::filesystem::path candidate = first;
    // With save.corrupt and save.corrupt.1 already there, the loop passes both and stops at
    // save.corrupt.2.
    for (int number = 1; Storage::Exists(candidate); ++number)
        candidate = first + "." + std::to_string(number);
    return candidate;
}

void JsonFile::MoveAside(const std::filesystem::path& file, std::string_view reason,
                         std::string_view fallback) {
    const std::filesystem::path corrupt = CorruptPath(file);
    std::error_code error;
    // The error_code overload reports a failed rename instead of throwing.
    std::filesystem::rename(file, corrupt, error);
    if (error) {
        Log::Error("{} cannot be used ({}); moving it aside to {} failed: {}; {}", file.string(), reason,
                   corrupt.string(), error.message(), fallback);
        return;
    }
    Log::Error("{} cannot be used ({}); moved aside to {}, {}", file.string(), reason, corrupt.string(),
               fallback);
}

}  // namespace engine
