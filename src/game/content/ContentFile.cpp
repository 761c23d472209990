/*
 * Fetches the text of a content file and checks the outline of its JSON, giving back an empty
 * optional when either step fails. A loader calls Read first and passes the text on to
 * ParseObject, which looks no deeper than the top object and the members it was asked for.
 */
#include "game/content/ContentFile.h"

#include <algorithm>

#include "engine/base/ContentJson.h"
#include "engine/base/Log.h"
#include "engine/base/Storage.h"

namespace game {

std::optional<std::string> ContentFile::Read(const std::filesystem::path& file) {
    return engine::ContentJson::ReadFile(file);
}

std::optional<std::string> ContentFile::Read(const std::filesystem::path& file, Missing missing) {
    if (!engine::Storage::Exists(file)) {
        engine::Log::Error("{} {} does not exist{}", missing.what, file.string(), missing.consequence);
        return std::nullopt;
    }
    return Read(file);
}

std::optional<nlohmann::json> ContentFile::ParseObject(std::string_view text, std::string_view sourceName,
                                                       std::initializer_list<Member> members,
                                                       std::string_view expectation) {
    nlohmann::json root = engine::ContentJson::Parse(text, sourceName);
    // Searches root by reference and runs last in the condition below, once root is known to be an
    // object.
    const auto holds = [&root](const Member& member) {
        const auto found = root.find(member.name);
        return found != root.end() && (!member.list || found->is_array());
    };
    if (root.is_discarded() || !root.is_object() || !std::all_of(members.begin(), members.end(), holds)) {
        engine::Log::Error("{}: expected {}", sourceName, expectation);
        return std::nullopt;
    }
    return root;
}

}  // namespace game
