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
//
// Every manager binds dozens of handlers, so each binding is one small class (call, identity and
// the message-class check together) behind one shared control block type: the code each handler
// adds to its manager is a few functions, not a std::function and two shared_ptr types per message.
class NetMsgHandler {
public:
    using Fn = std::function<void(const qz_net::base_message&)>;

    NetMsgHandler() = default;
    // A free-standing handler with an identity of its own.
    explicit NetMsgHandler(Fn fn);

    // Binds `obj->method`; the method takes the concrete message class (or the base). A message of
    // another class under that id is logged and not passed on.
    template <class Obj, class Msg> static NetMsgHandler bind(Obj* obj, void (Obj::*method)(const Msg&)) {
        return NetMsgHandler(new BoundMethod<Obj, Msg>(obj, method));
    }

    // `fn` takes the concrete message class; a message of another class is logged and not passed on.
    template <class Msg, class F> static NetMsgHandler typed(F fn) {
        return NetMsgHandler(new TypedFn<Msg, F>(std::move(fn)));
    }

    void operator()(const qz_net::base_message& msg) const {
        if (m_target) {
            m_target->call(msg);
        }
    }
    explicit operator bool() const { return m_target && m_target->callable(); }
    bool sameAs(const NetMsgHandler& other) const;

private:
    struct Target {
        virtual ~Target() = default;
        virtual void call(const qz_net::base_message& msg) const = 0;
        virtual bool callable() const { return true; }
        // Beyond being the same object: only bound methods compare by what they bind.
        virtual bool equals(const Target& /*other*/) const { return false; }
    };
    struct FnTarget;
    // Owner and method compared as what they are, never as bytes.
    template <class Obj, class Msg> struct BoundMethod final : Target {
        BoundMethod(Obj* o, void (Obj::*m)(const Msg&)) : obj(o), method(m) {}
        void call(const qz_net::base_message& msg) const override {
            if (const Msg* m = as<Msg>(msg)) {
                (obj->*method)(*m);
            }
        }
        bool equals(const Target& other) const override {
            const auto* b = dynamic_cast<const BoundMethod*>(&other);
            return b != nullptr && b->obj == obj && b->method == method;
        }
        Obj* obj;
        void (Obj::*method)(const Msg&);
    };
    template <class Msg, class F> struct TypedFn final : Target {
        explicit TypedFn(F f) : fn(std::move(f)) {}
        void call(const qz_net::base_message& msg) const override {
            if (const Msg* m = as<Msg>(msg)) {
                fn(*m);
            }
        }
        // Called through a const target, as a std::function would be.
        mutable F fn;
    };

    template <class Msg> static const Msg* as(const qz_net::base_message& msg) {
        if constexpr (std::is_same_v<Msg, qz_net::base_message>) {
            return &msg;
        } else {
            const auto* m = dynamic_cast<const Msg*>(&msg);
            if (m == nullptr) {
                reportOtherClass(msg);
            }
            return m;
        }
    }
    static void reportOtherClass(const qz_net::base_message& msg);

    // Takes ownership. Converted to the base first, so that every handler shares one control block type.
    explicit NetMsgHandler(const Target* target) : m_target(target) {}

    // Shared, so that copies cost no allocation and a free-standing handler is known by it.
    std::shared_ptr<const Target> m_target;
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
        return connect(Msg::MSG_ID, NetMsgHandler::typed<Msg>(std::move(fn)), anchorOf(owner));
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
