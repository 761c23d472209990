#pragma once

#include "app/CommandLine.h"

namespace app {

// Starts the engine with the game's scenes, runs the frame loop until a stop condition and prints the
// one-line JSON summary. Returns the process exit code.
int RunApp(const AppOptions& options);

}  // namespace app
