#include "core/PlayerIds.h"

namespace kt {
namespace {

struct Ids {
    RoleId role;
    HeroId lord;
};

Ids& ids() {
    static Ids held;
    return held;
}

} // namespace

RoleId PlayerIds::role() {
    return ids().role;
}

void PlayerIds::joined(RoleId role) {
    ids().role = role;
}

HeroId PlayerIds::lord() {
    return ids().lord;
}

void PlayerIds::lordIs(HeroId lord) {
    ids().lord = lord;
}

void PlayerIds::forget() {
    ids() = Ids{};
}

} // namespace kt
