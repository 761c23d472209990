#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    auto parsed = app::ParseCommandLine(argc, argv);
    if (const auto* exit = std::get_if<app::ExitCode>(&parsed)) return exit->code;
    return app::RunApp(std::get<app::AppOptions>(parsed));
}
