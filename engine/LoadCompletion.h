#pragma once
// When an asynchronous asset load hands over its result. The real run completes every load on a
// frame after the one that asked for it; tests pick another rule to reach the cases that timing
// decides (a load that answers inside the call, one that comes late, one that never comes, one
// that fails).
#include <cstdint>

namespace kt::engine {

class LoadCompletion {
public:
    enum class Kind {
        // Inside the call that asks (only tests choose this: real loads never answer within it).
        AtOnce,
        // In the first loader pass of a later frame: the real-run rule.
        NextFrame,
        // In the first loader pass once `frames` frames have passed since the request.
        AfterFrames,
        // Never: the request stays pending.
        Never,
        // On the next frame, with no object for any name.
        Failed,
    };
    struct Policy {
        Kind kind = Kind::NextFrame;
        int32_t frames = 1;
    };

    static Policy current();
    static void set(Policy policy);
    static void set(Kind kind, int32_t frames = 1) { set(Policy{kind, frames}); }
    // Back to the real-run rule (engine reset).
    static void reset();

    // Whether a request made in frame `requestFrame` may complete in frame `now`.
    static bool dueAt(uint64_t requestFrame, uint64_t now);
};

} // namespace kt::engine
