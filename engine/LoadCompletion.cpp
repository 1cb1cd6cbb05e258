/*
 * Holds one policy for the whole process and answers from it whether a load may complete in a
 * given frame. As dueAt reads the policy on each call, a change also applies to requests made
 * earlier.
 */
#include "engine/LoadCompletion.h"

#include <algorithm>

namespace kt::engine {
namespace {
LoadCompletion::Policy& policy() {
    static LoadCompletion::Policy p;
    return p;
}
} // namespace

LoadCompletion::Policy LoadCompletion::current() {
    return policy();
}

void LoadCompletion::set(Policy p) {
    // A negative count would wrap in dueAt's unsigned sum, and 0 would let AfterFrames answer in
    // the asking frame.
    p.frames = std::max<int32_t>(p.frames, 1);
    policy() = p;
}

void LoadCompletion::reset() {
    policy() = Policy{};
}

bool LoadCompletion::dueAt(uint64_t requestFrame, uint64_t now) {
    const Policy& p = policy();
    switch (p.kind) {
    case Kind::AtOnce:
        return true;
    case Kind::NextFrame:
    case Kind::Failed:
        return now > requestFrame;
    case Kind::AfterFrames:
        // A request from frame 10 with frames = 3 is due from frame 13 on.
        return now >= requestFrame + static_cast<uint64_t>(p.frames);
    case Kind::Never:
        return false;
    }
    return false;
}

} // namespace kt::engine
