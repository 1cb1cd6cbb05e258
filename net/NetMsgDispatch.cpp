/*
 * Keeps a signal for each message id, next to a list that ties its slots to handler identities.
 * The signal does the calling; the list lets RemoveHandler find a registration by what it binds.
 * Removals asked for during a dispatch wait in m_pendingCuts until the outermost dispatch returns.
 */
#include "net/NetMsgDispatch.h"

#include <algorithm>
#include <exception>

namespace QZNetLib {

// Inherits the base's equals, which answers false, so two handlers made from the same function
// differ and only copies sharing one target match.
struct NetMsgHandler::FnTarget final : Target {
    explicit FnTarget(Fn f) : fn(std::move(f)) {}
    void call(const qz_net::base_message& msg) const override { fn(msg); }
    bool callable() const override { return static_cast<bool>(fn); }
    Fn fn;
};

NetMsgHandler::NetMsgHandler(Fn fn) : m_target(static_cast<const Target*>(new FnTarget(std::move(fn)))) {}

void NetMsgHandler::reportOtherClass(const qz_net::base_message& msg) {
    kt::LoggerHelper::ErrorF("message {} ({}) reached a handler of another message class", msg.messageName(),
                             msg.msgid);
}

bool NetMsgHandler::sameAs(const NetMsgHandler& other) const {
    if (!m_target || !other.m_target) {
        return false;
    }
    return m_target == other.m_target || m_target->equals(*other.m_target);
}

kt::engine::Connection NetMsgDispatch::connect(uint32_t msgId, NetMsgHandler handler,
                                               const kt::engine::Anchored* owner) {
    // Also true for a handler that wraps an empty std::function, which would throw when called.
    if (!handler) {
        kt::LoggerHelper::ErrorF("an empty handler for message id {} was not added", msgId);
        return {};
    }
    Handlers& hs = Events[msgId];
    // Registrations whose connection was cut or whose owner went are forgotten here.
    std::erase_if(hs.entries, [&hs](const auto& e) { return !hs.signal.contains(e.first); });
    // The closure holds one copy of the handler and the entry below the other; both share a
    // target, so the identity found by RemoveHandler is the one that runs. Catching in here keeps
    // an exception from ending the signal's emit.
    auto call = [handler](const qz_net::base_message& msg) {
        try {
            handler(msg);
        } catch (const std::exception& e) {
            kt::LoggerHelper::Except(e, fmt::format("handler of {} ({}) failed", msg.messageName(), msg.msgid));
        } catch (...) {
            kt::LoggerHelper::Except(std::current_exception(),
                                     fmt::format("handler of {} ({}) failed", msg.messageName(), msg.msgid));
        }
    };
    kt::engine::Connection c = owner ? hs.signal.connect(*owner, std::move(call)) : hs.signal.connect(std::move(call));
    hs.entries.emplace_back(c.id(), std::move(handler));
    return c;
}

void NetMsgDispatch::AddHandler(uint32_t msgId, NetMsgHandler handler) {
    // Kept until removed by RemoveHandler or clear.
    connect(msgId, std::move(handler), nullptr).release();
}

void NetMsgDispatch::RemoveHandler(uint32_t msgId, const NetMsgHandler& handler) {
    auto it = Events.find(msgId);
    if (it == Events.end()) {
        return;
    }
    Handlers& hs = it->second;
    // Walks backwards to reach the latest registration first: with 3 entries i takes 2, 1, 0.
    for (size_t i = hs.entries.size(); i-- > 0;) {
        const auto& [slot, registered] = hs.entries[i];
        if (hs.signal.contains(slot) && registered.sameAs(handler)) {
            // Copied because slot refers into the entry that the next line erases.
            const uint64_t cut = slot;
            hs.entries.erase(hs.entries.begin() + static_cast<std::ptrdiff_t>(i));
            // A dispatch under way still calls every handler it began with.
            if (m_depth > 0) {
                // The entry is already gone, so a second RemoveHandler in the same dispatch takes
                // the next equal registration, not this one again.
                m_pendingCuts.emplace_back(msgId, cut);
            } else {
                hs.signal.remove(cut);
            }
            return;
        }
    }
}

bool NetMsgDispatch::DispatchEvnet(const qz_net::base_message& msg) {
    auto it = Events.find(msg.msgid);
    if (it == Events.end() || it->second.signal.empty()) {
        return false;
    }
    // Counts nested dispatches: a handler that dispatches another message raises it to 2, and the
    // cuts wait until it is back at 0.
    ++m_depth;
    // Handlers may register new ids meanwhile; growing the map leaves references to its elements
    // valid.
    it->second.signal.emit(msg);
    if (--m_depth == 0 && !m_pendingCuts.empty()) {
        auto cuts = std::move(m_pendingCuts);
        m_pendingCuts.clear();
        for (const auto& [id, slot] : cuts) {
            if (auto h = Events.find(id); h != Events.end()) {
                h->second.signal.remove(slot);
            }
        }
    }
    return true;
}

size_t NetMsgDispatch::handlerCount(uint32_t msgId) const {
    auto it = Events.find(msgId);
    if (it == Events.end()) {
        return 0;
    }
    const Handlers& hs = it->second;
    return static_cast<size_t>(
        std::count_if(hs.entries.begin(), hs.entries.end(), [&hs](const auto& e) { return hs.signal.contains(e.first); }));
}

} // namespace QZNetLib
