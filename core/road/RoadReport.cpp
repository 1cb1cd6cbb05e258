/*
 * Keeps one process-wide record of how far the client has come and turns it into a closing line.
 * Writers add milestones, steps, causes and stops; a noted cause is held until a stop quotes it,
 * and the next milestone clears both. One mutex guards the record, and summary works on a copy, so
 * it formats without holding the lock.
 */
#include "core/road/RoadReport.h"

#include "core/log/LoggerHelper.h"
#include "engine/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>

namespace kt {
namespace {

struct Road {
    std::mutex mu;
    RoadReport::State state;
    std::string cause;
    // The milestone the road was at when it stopped: a retry that comes back to it has not gone on.
    std::string stopAt;
};

// A local static is built on first use, once even when several threads arrive together, so a
// report may come at any point of the start.
Road& road() {
    static Road r;
    return r;
}

} // namespace

void RoadReport::reached(const std::string& where, bool waits) {
    Road& r = road();
    std::lock_guard lock(r.mu);
    // A retry that reaches "at the login screen" after stopping there keeps its stop and cause;
    // reaching "in the main city" clears them.
    if (r.state.stop && where == r.stopAt) {
        return;
    }
    r.state.where = where;
    r.state.waits = waits;
    r.state.reachedAfter = engine::Time::realtimeSinceStartup();
    // Marks where the milestone falls among the passed steps, which summary needs to tell them in
    // order.
    r.state.passedBeforeWhere = r.state.passed.size();
    r.state.stop.reset();
    r.cause.clear();
}

void RoadReport::passed(const std::string& what) {
    {
        Road& r = road();
        std::lock_guard lock(r.mu);
        // A step counts once, with the time of its first report. The two vectors grow together, so
        // one index serves both.
        if (std::find(r.state.passed.begin(), r.state.passed.end(), what) != r.state.passed.end()) {
            return;
        }
        r.state.passed.push_back(what);
        r.state.passedAfter.push_back(engine::Time::realtimeSinceStartup());
    }
    // Logged after the lock is released: std::mutex is not recursive, so a log path that came back
    // to this class would block.
    LoggerHelper::InfoF("road: {}", what);
}

void RoadReport::stopped(const std::string& stage, const std::string& what) {
    std::string line;
    {
        Road& r = road();
        std::lock_guard lock(r.mu);
        // Stage "the login", what "channel login failed" and cause "timeout" give "at the login:
        // channel login failed (timeout)". The cause is part of the comparison below, so the same
        // failure with a new cause counts as a new stop.
        line = "at " + stage + ": " + what + (r.cause.empty() ? "" : " (" + r.cause + ")");
        if (r.state.stop == line) {
            return; // the same stop again: a retry loop going round
        }
        r.state.stop = line;
        r.stopAt = r.state.where;
        ++r.state.stops;
    }
    LoggerHelper::WarningF("road stopped {}", line);
}

void RoadReport::noteCause(const std::string& why) {
    Road& r = road();
    std::lock_guard lock(r.mu);
    r.cause = why;
}

RoadReport::State RoadReport::state() {
    Road& r = road();
    std::lock_guard lock(r.mu);
    return r.state;
}

std::string RoadReport::summary(bool* ok) {
    const State s = state();
    // A road that is merely under way is not good: it must stand, unstopped, on a screen that
    // waits.
    const bool good = !s.stop && s.waits;
    if (ok) {
        *ok = good;
    }
    if (s.stop) {
        return "stopped " + *s.stop;
    }
    if (s.waits) {
        std::string on;
        for (const std::string& p : s.passed) {
            on += (on.empty() ? "" : ", ") + p;
        }
        return fmt::format("{} after {:.1f} s{}", s.where, s.reachedAfter, on.empty() ? "" : " (" + on + ")");
    }
    if (s.where.empty() && s.passed.empty()) {
        return "stopped before the launcher started";
    }
    // The last milestone alone would read as the place it stopped: the steps after it are told
    // too, and the time of the stop leads.
    std::string steps;
    const auto step = [&](const std::string& what, double after) {
        steps += fmt::format("{}{} after {:.1f} s", steps.empty() ? "" : ", then ", what, after);
    };
    // With steps A and B and passedBeforeWhere 1, the output is A, the milestone, B.
    for (size_t i = 0; i < s.passed.size(); ++i) {
        if (i == s.passedBeforeWhere && !s.where.empty()) {
            step(s.where, s.reachedAfter);
        }
        step(s.passed[i], i < s.passedAfter.size() ? s.passedAfter[i] : s.reachedAfter);
    }
    // The milestone came after all the steps, so the loop had no index at which to place it.
    if (s.passedBeforeWhere >= s.passed.size() && !s.where.empty()) {
        step(s.where, s.reachedAfter);
    }
    return fmt::format("stopped on the way after {:.1f} s: {}", engine::Time::realtimeSinceStartup(), steps);
}

void RoadReport::reset() {
    Road& r = road();
    std::lock_guard lock(r.mu);
    r.state = State{};
    r.cause.clear();
    r.stopAt.clear();
}

} // namespace kt
