#pragma once
// The ketravo executable's command line and main loop.
#include <optional>
#include <string>
#include <vector>

namespace kt::app {

struct Options {
    bool help = false;
    bool version = false;
    bool checkContent = false;     // parse every table and prefab now, report, and exit
    std::string dataDir;           // empty: the user's data folder
    std::string contentDir;        // empty: found at run time (see findContentDir)
    std::optional<double> seconds; // run this long, then stop cleanly
    bool goHome = false;           // leave a field the road waits in by its home button
    std::string error;             // a bad command line
};

Options parseOptions(const std::vector<std::string>& args);
std::string usage();
std::string versionText();

// The content folder when none is given: the packaged content beside the executable
// ("<folder of ketravo>/content"), else the source tree's content/ of a development build. The
// first of them that exists; the packaged one when neither does (so that is the one reported).
std::string findContentDir();

// Exit codes: 0 a clean run; 1 the run could not start or went wrong (a message on stderr says
// what: content missing or unreadable, the data folder in use by another client, a table phase
// that failed or a table file that did not parse at its first use, bad content under
// --check-content, no log file, settings that could not be stored); 2 a bad command line.
inline constexpr int EXIT_FAULT = 1;
inline constexpr int EXIT_USAGE = 2;

// Runs the client on the real clock until the time is up, a stop signal arrives or the
// application asks to quit, or checks the content when asked to. Returns the process exit code.
int run(const Options& options);
// Asks a running loop to stop (what SIGINT and SIGTERM do).
void requestStop();

} // namespace kt::app
