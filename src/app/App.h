#pragma once

#include <memory>
#include <variant>

#include "app/CommandLine.h"
#include "engine/platform/FrameLoop.h"

namespace app {

// Starts the engine with the game's scenes, runs the frame loop until a stop condition and prints the
// one-line JSON summary. Returns the process exit code.
int RunApp(const AppOptions& options);

// The same run as a frame loop that has not run a frame yet, or the exit code when it cannot start (no window,
// nothing to draw with). RunApp hands it to FrameLoop::Run; the summary is printed by its finish.
std::variant<std::unique_ptr<engine::FrameLoop>, ExitCode> StartApp(const AppOptions& options);

}  // namespace app
