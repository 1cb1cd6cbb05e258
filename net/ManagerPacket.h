#pragma once
// What every feature's packet holds the same way: the manager its answers are handed to, and its
// message subscriptions, which end when the packet goes. The packet's constructor still lists its
// subscriptions itself, one a line (m_subs += d->on(m_mgr, &M::recv_..._s2c)), so that a message's
// handler is found by searching for its name.
#include "engine/Signal.h"

namespace kt {

template <class Manager> class ManagerPacket {
protected:
    // The manager's class, as the registrations name its handlers: &M::recv_..._s2c.
    using M = Manager;

    explicit ManagerPacket(Manager* mgr) : m_mgr(mgr) {}

    Manager* m_mgr;
    engine::Connections m_subs;
};

} // namespace kt
