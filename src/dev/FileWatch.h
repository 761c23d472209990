#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/scene/Component.h"

namespace dev {

// Watches one file from the frame loop: every PollSeconds of unscaled time it asks for the file's modification
// time and size (one stat, never a wait) and calls back when either changed, or when the file came or went.
class FileWatch : public engine::Component {
public:
    static constexpr float PollSeconds = 0.5f;

    FileWatch(std::filesystem::path file, std::function<void()> changed)
        : file(std::move(file)), changed(std::move(changed)) {}

protected:
    void OnStart() override;
    void Update(float seconds) override;

private:
    struct Stamp {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::optional<Stamp> Read() const;

    std::filesystem::path file;
    std::function<void()> changed;
    std::optional<Stamp> seen;
    float sincePoll = 0.0f;
};

}  // namespace dev
