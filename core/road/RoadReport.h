#pragma once
// Where the client's road stands (update, login, the city), for the run's closing line and its
// exit status. The launcher and the features say what they reach and where they stop; the main
// loop reads it. A new milestone clears an earlier stop, since the road went on after it; coming
// back to the milestone it stopped at (a retry) does not.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kt {

class RoadReport {
public:
    struct State {
        // The last milestone, said for people ("in the main city", "at the login screen").
        std::string where;
        // Whether that milestone is a screen that waits for the player.
        bool waits = false;
        // Seconds of real time from the start to that milestone.
        double reachedAfter = 0.0;
        // The stop the road is at, if any: "at the login: channel login failed (why)".
        std::optional<std::string> stop;
        // Grows with every stop, so that a reader can tell a new stop from one it has seen.
        uint32_t stops = 0;
        // What the road went through on its way, in order ("first battle played"), and the seconds
        // of real time from the start to each.
        std::vector<std::string> passed;
        std::vector<double> passedAfter;
        // How many of `passed` came before the last milestone.
        size_t passedBeforeWhere = 0;
    };

    static void reached(const std::string& where, bool waits = false);
    // Something the road went through that its milestones do not show, told once in the closing
    // line behind where the road stands.
    static void passed(const std::string& what);
    // `stage` is where ("the update", "the login"); `what` what went wrong there. The last cause
    // noted since the previous milestone is added in brackets.
    static void stopped(const std::string& stage, const std::string& what);
    // A lower layer's reason for a failure that a caller may turn into a stop (a refused request).
    static void noteCause(const std::string& why);
    static State state();
    // The closing line, without its "ketravo: " head, and whether the road went well. A road that
    // ends neither at a stop nor on a screen that waits for the player says how long it ran and the
    // steps it took, in order, each with its time.
    static std::string summary(bool* ok = nullptr);
    static void reset();
};

} // namespace kt
