/*
 * Supplies a service table in which just the gate check is filled, through ServerGateMgr.
 */
#include "net/GameStartServices.h"

#include "net/ServerGateMgr.h"

namespace kt {

GameStartServices GameStartServices::standIns() {
    GameStartServices s;
    s.checkServerGates = [](std::function<void()> done) { ServerGateMgr::Instance().init(done); };
    return s;
}

} // namespace kt
