#include "tools/peer/UnlockedAccount.h"

#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"
#include "tools/peer/VipAnswers.h"

namespace kt::peer {

void unlockEverything(PeerWorld& world, PeerFamilies& families, const std::string& uid) {
    {
        std::lock_guard lock(world.mu);
        PeerRole& role = world.rolesOf(uid).front();
        role.level = 40;
        role.lordProto = 1;
        role.displayId = 3; // the model of lord 1
        role.title = 1;
        role.gold = 50000;
        role.copper = 5000000;
        role.stamina = 200;
    }
    if (auto* vip = families.find<VipAnswers>()) {
        vip->with([](PeerVipWorld& w) { w.level = 3; });
    }
}

} // namespace kt::peer
