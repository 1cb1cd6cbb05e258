#pragma once
// Calls the handlers that feature code registered for a message's id, on the main thread only.
#include "protocol/base_message.h"

#include "core/BaseManager.h"
#include "core/log/LoggerHelper.h"
#include "engine/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace QZNetLib {

// One registered handler: a callable taking the received message, plus an identity so that the
// same handler can later be removed. A handler bound to a manager's method is equal to every other
// binding of that method on that object; any other handler equals only its own copies.
class NetMsgHandler {
public:
    using Fn = std::function<void(const qz_net::base_message&)>;

    NetMsgHandler() = default;
    // A free-standing handler with an identity of its own.
    explicit NetMsgHandler(Fn fn) : m_fn(std::make_shared<const Fn>(std::move(fn))) {}

    // Binds `obj->method`; the method takes the concrete message class (or the base). A message of
    // another class under that id is logged and not passed on.
    template <class Obj, class Msg> static NetMsgHandler bind(Obj* obj, void (Obj::*method)(const Msg&)) {
        NetMsgHandler h(typed<Msg>([obj, method](const Msg& m) { (obj->*method)(m); }));
        h.m_identity = std::make_shared<const BoundMethod<Obj, Msg>>(obj, method);
        return h;
    }

    // `fn` takes the concrete message class; a message of another class is logged and not passed on.
    template <class Msg, class F> static Fn typed(F fn) {
        return [fn = std::move(fn)](const qz_net::base_message& m) {
            if (const auto* msg = dynamic_cast<const Msg*>(&m)) {
                fn(*msg);
            } else {
                kt::LoggerHelper::ErrorF("message {} ({}) reached a handler of another message class", m.messageName(),
                                         m.msgid);
            }
        };
    }

    void operator()(const qz_net::base_message& msg) const {
        if (m_fn && *m_fn) {
            (*m_fn)(msg);
        }
    }
    explicit operator bool() const { return m_fn && *m_fn; }
    bool sameAs(const NetMsgHandler& other) const;

private:
    struct Identity {
        virtual ~Identity() = default;
        virtual bool equals(const Identity& other) const = 0;
    };
    // Owner and method compared as what they are, never as bytes.
    template <class Obj, class Msg> struct BoundMethod final : Identity {
        BoundMethod(Obj* o, void (Obj::*m)(const Msg&)) : obj(o), method(m) {}
        bool equals(const Identity& other) const override {
            const auto* b = dynamic_cast<const BoundMethod*>(&other);
            return b != nullptr && b->obj == obj && b->method == method;
        }
        Obj* obj;
        void (Obj::*method)(const Msg&);
    };

    // Shared, so that copies cost no allocation and a free-standing handler is known by it.
    std::shared_ptr<const Fn> m_fn;
    // Set for a bound method; without it a handler equals only its copies.
    std::shared_ptr<const Identity> m_identity;
};

class NetMsgDispatch : public kt::BaseManager<NetMsgDispatch> {
public:
    // Handlers of one id run in the order they were added; the same handler added twice runs twice.
    void AddHandler(uint32_t msgId, NetMsgHandler handler);
    // Removes the last registration equal to `handler`; an id left without handlers counts as none.
    void RemoveHandler(uint32_t msgId, const NetMsgHandler& handler);
    // Calls every handler of the message's id; false when the id has none. A handler that throws is
    // logged at EXCEPT and the next one still runs. A handler added during the call first runs for
    // the next message; one removed by RemoveHandler during it still runs in it (the call works on
    // the handlers it began with), while one whose connection is cut or whose owner goes does not.
    bool DispatchEvnet(const qz_net::base_message& msg);
    void clear() {
        Events.clear();
        m_pendingCuts.clear();
    }

    size_t handlerCount(uint32_t msgId) const;

    // `owner->method` as the handler of the message class's id, held by the connection (and bound
    // to the owner's lifetime when the owner is anchored). RemoveHandler with the same binding also
    // removes it.
    template <class Msg, class Owner> kt::engine::Connection on(Owner* owner, void (Owner::*method)(const Msg&)) {
        return connect(Msg::MSG_ID, NetMsgHandler::bind(owner, method), anchorOf(owner));
    }
    // `fn(const Msg&)` as the handler of the message class's id, held by the connection.
    template <class Msg, class Owner, class F>
    requires std::is_invocable_v<F&, const Msg&> kt::engine::Connection on(Owner* owner, F fn) {
        return connect(Msg::MSG_ID, NetMsgHandler(NetMsgHandler::typed<Msg>(std::move(fn))), anchorOf(owner));
    }

private:
    struct Handlers {
        kt::engine::Signal<const qz_net::base_message&> signal{"message handler"};
        // The identity of each registration by its slot, in registration order.
        std::vector<std::pair<uint64_t, NetMsgHandler>> entries;
    };

    template <class Owner> static const kt::engine::Anchored* anchorOf(Owner* owner) {
        if constexpr (std::is_base_of_v<kt::engine::Anchored, Owner>) {
            return owner;
        } else {
            return nullptr;
        }
    }
    kt::engine::Connection connect(uint32_t msgId, NetMsgHandler handler, const kt::engine::Anchored* owner);

    std::unordered_map<uint32_t, Handlers> Events;
    int m_depth = 0;
    // Removals asked for during a dispatch, applied when it ends.
    std::vector<std::pair<uint32_t, uint64_t>> m_pendingCuts;
};

} // namespace QZNetLib
