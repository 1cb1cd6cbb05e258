#pragma once
// Test support: the network stack's singletons and settings outlive a test. After a test has
// stopped whatever talks to the network manager (its peer, its scripted transport), this drops
// the manager, the pump and the dispatcher, and resets the hooks, the settings, the gates and the
// configuration, so that the next test starts from the state the game start finds.
#include "core/Global.h"
#include "core/Services.h"
#include "core/config/ConfigFileParser.h"
#include "net/MessagePump.h"
#include "net/NetHooks.h"
#include "net/NetMsgDispatch.h"
#include "net/NetSettings.h"
#include "net/NetWorkManager.h"
#include "net/ServerGateMgr.h"

namespace kt::testing {

// Stops the manager's queues first: call before stopping a peer whose answers may still arrive.
inline void quiesceNet() {
    if (Global::get<NetWorkManager>()) {
        Global::get<NetWorkManager>()->clear();
    }
}

inline void resetNetStack() {
    Global::slot<NetWorkManager>().reset();
    NetWorkManager::dropInstance();
    QZNetLib::MessagePump::dropInstance();
    QZNetLib::NetMsgDispatch::dropInstance();
    Services<NetHooks>::reset();
    NetSettings::reset();
    ServerGateMgr::Instance().reset();
    ConfigFileParser::Instance().clear();
}

} // namespace kt::testing
