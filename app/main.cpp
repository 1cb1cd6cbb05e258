/*
 * Turns the command line into an exit status; an option error wins over help, and help over
 * version.
 */
#include "app/AppMain.h"

#include <cstdio>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    kt::app::Options options = kt::app::parseOptions(args);
    if (!options.error.empty()) {
        // The usage goes to stderr here, but to stdout when asked for.
        std::fprintf(stderr, "ketravo: %s\n\n%s", options.error.c_str(), kt::app::usage().c_str());
        return kt::app::EXIT_USAGE;
    }
    if (options.help) {
        std::fputs(kt::app::usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(kt::app::versionText().c_str());
        return 0;
    }
    return kt::app::run(options);
}
