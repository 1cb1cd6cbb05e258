#pragma once
// The ketravo executable's command line and main loop.
#include <optional>
#include <string>
#include <vector>

namespace kt::app {

struct Options {
    bool help = false;
    bool version = false;
    std::string dataDir;           // empty: the user's data folder
    std::optional<double> seconds; // run this long, then stop cleanly
    std::string error;             // a bad command line
};

Options parseOptions(const std::vector<std::string>& args);
std::string usage();
std::string versionText();

// Runs the client on the real clock until the time is up, a stop signal arrives or the
// application asks to quit. Returns the process exit code.
int run(const Options& options);
// Asks a running loop to stop (what SIGINT and SIGTERM do).
void requestStop();

} // namespace kt::app
