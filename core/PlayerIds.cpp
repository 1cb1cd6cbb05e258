#include "core/PlayerIds.h"

#include <atomic>

namespace kt {
namespace {

// The push socket introduces itself with the role from the thread that connected it.
struct Ids {
    std::atomic<int64_t> role{0};
    std::atomic<int64_t> lord{0};
};

Ids& ids() {
    static Ids held;
    return held;
}

} // namespace

RoleId PlayerIds::role() {
    return RoleId(ids().role.load());
}

bool PlayerIds::isSelf(RoleId role) {
    const RoleId mine = PlayerIds::role();
    return mine.known() && role == mine;
}

void PlayerIds::joined(RoleId role) {
    ids().role.store(role.value());
}

HeroId PlayerIds::lord() {
    return HeroId(ids().lord.load());
}

void PlayerIds::lordIs(HeroId lord) {
    ids().lord.store(lord.value());
}

void PlayerIds::forget() {
    ids().role.store(0);
    ids().lord.store(0);
}

} // namespace kt
