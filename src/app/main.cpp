/*
 * Parses the command line, answers help, version and errors itself, and otherwise creates the
 * application, applies the data directory and screen mode, runs it and returns its result.
 */
#include <cstdio>

#include "app/CCGameApp.h"
#include "app/CommandLine.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"

int main(int argc, char** argv) {
    const CommandLine cmd = CommandLine::parse(argc, argv);
    switch (cmd.action) {
        case CommandLine::Action::Help:
            std::fputs(CommandLine::usage().c_str(), stdout);
            return 0;
        case CommandLine::Action::Version:
            std::puts("Brinkhold : The Veldra v1.0");
            return 0;
        case CommandLine::Action::Error:
            std::fprintf(stderr, "brinkhold: %s\n\n%s", cmd.error.c_str(), CommandLine::usage().c_str());
            // Bad usage prints the error and the usage, then exits with 2.
            return 2;
        case CommandLine::Action::Run:
            break;
    }
    if (!cmd.dataDir.empty()) platform::setDataDir(cmd.dataDir);

    GLApplication* app = createApplication();
    // Without an application only a message box is shown, and the exit code is -1.
    if (!app) {
        platform::messageBox("Create Window Error", "Error", platform::BoxIcon::Warning);
        return -1;
    }
    app->setScreenOverride(cmd.screenMode);
    const int result = app->run();
    delete app;
    return result;
}
