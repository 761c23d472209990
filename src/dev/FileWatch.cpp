/*
 * Polls a file's stamp from the frame loop and calls back when it differs from the last one seen;
 * a failed read counts as no file.
 */
#include "dev/FileWatch.h"

#include <system_error>

#include "engine/scene/World.h"

namespace dev {

void FileWatch::OnStart() {
    // The baseline: the state found at start is not reported as a change.
    seen = Read();
}

void FileWatch::Update(float) {
    sincePoll += GetWorld().UnscaledDeltaTime();
    if (sincePoll < PollSeconds) return;
    sincePoll = 0.0f;
    const auto now = Read();
    if (now == seen) return;
    // Stored before the callback, so one change is reported once.
    seen = now;
    changed();
}

std::optional<FileWatch::Stamp> FileWatch::Read() const {
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    return Stamp{modified, size};
}

}  // namespace dev
