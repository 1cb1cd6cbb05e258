#pragma once
// Frame-stepped tasks: a step function that the engine calls again each time the wait it asked
// for is over, until it reports that it is done.
#include <cstdint>
#include <functional>

namespace kt::engine {

struct Yield {
    enum class Kind { Done, NextFrame, Seconds, RealSeconds, Until };
    Kind kind = Kind::Done;
    double seconds = 0.0;
    std::function<bool()> until;

    static Yield done() { return {}; }
    static Yield nextFrame() { return {Kind::NextFrame, 0.0, {}}; }
    // Scaled game time: does not advance while the time scale is 0.
    static Yield waitSeconds(double s) { return {Kind::Seconds, s, {}}; }
    static Yield waitRealSeconds(double s) { return {Kind::RealSeconds, s, {}}; }
    // Checked once per frame, from the next frame on.
    static Yield waitUntil(std::function<bool()> pred) { return {Kind::Until, 0.0, std::move(pred)}; }
};

using RoutineStep = std::function<Yield()>;

// Handle of a started routine; an empty handle (id 0) names none.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(Coroutine a, Coroutine b) { return a.id == b.id; }
};

} // namespace kt::engine
