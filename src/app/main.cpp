#include "app/App.h"
#include "app/CommandLine.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build of the game itself (not only its tests) should exit cleanly: SDL keeps the GL driver
// loaded for the process on purpose, and those allocations are not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2\nleak:libEGL\nleak:libgallium\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

int main(int argc, char** argv) {
    auto parsed = app::ParseCommandLine(argc, argv);
    if (const auto* exit = std::get_if<app::ExitCode>(&parsed)) return exit->code;
    return app::RunApp(std::get<app::AppOptions>(parsed));
}
