#include "engine/base/JsonFile.h"

#include "engine/base/Log.h"
#include "engine/base/Storage.h"

namespace engine {

std::filesystem::path JsonFile::CorruptPath(const std::filesystem::path& file) {
    return file.string() + ".corrupt";
}

JsonFile::Result JsonFile::ReadObject(const std::filesystem::path& file, std::string_view fallback) {
    if (!Storage::Exists(file)) return {};
    const auto text = Storage::ReadWholeFile(file);
    if (!text) {
        MoveAside(file, "unreadable", fallback);
        return {Status::Unusable, nullptr};
    }
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        MoveAside(file, "not JSON", fallback);
        return {Status::Unusable, nullptr};
    }
    if (!parsed.is_object()) {
        MoveAside(file, "not a JSON object", fallback);
        return {Status::Unusable, nullptr};
    }
    return {Status::Loaded, std::move(parsed)};
}

void JsonFile::MoveAside(const std::filesystem::path& file, std::string_view reason,
                         std::string_view fallback) {
    const std::filesystem::path corrupt = CorruptPath(file);
    std::error_code error;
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
