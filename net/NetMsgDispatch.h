#pragma once
// Calls the handlers that feature code registered for a message's id, on the main thread only.
#include "protocol/base_message.h"

#include "core/BaseManager.h"
#include "core/log/LoggerHelper.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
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
    explicit NetMsgHandler(Fn fn);

    // Binds `obj->method`; the method takes the concrete message class (or the base). A message of
    // another class under that id is logged and not passed on.
    template <class Obj, class Msg> static NetMsgHandler bind(Obj* obj, void (Obj::*method)(const Msg&)) {
        NetMsgHandler h;
        h.m_owner = obj;
        h.m_methodType = &typeid(method);
        static_assert(sizeof(method) <= sizeof(h.m_method), "member pointer wider than expected");
        std::memcpy(h.m_method.data(), &method, sizeof(method));
        h.m_fn = std::make_shared<const Fn>([obj, method](const qz_net::base_message& m) {
            if (const auto* typed = dynamic_cast<const Msg*>(&m)) {
                (obj->*method)(*typed);
            } else {
                kt::LoggerHelper::ErrorF("message {} ({}) reached a handler of another message class", m.messageName(),
                                         m.msgid);
            }
        });
        return h;
    }

    void operator()(const qz_net::base_message& msg) const {
        if (m_fn && *m_fn) {
            (*m_fn)(msg);
        }
    }
    explicit operator bool() const { return m_fn && *m_fn; }
    bool sameAs(const NetMsgHandler& other) const;

private:
    // Shared, so that the copies a dispatch takes cost no allocation.
    std::shared_ptr<const Fn> m_fn;
    const void* m_owner = nullptr;
    const std::type_info* m_methodType = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> m_method{};
    uint64_t m_uniqueId = 0;
};

class NetMsgDispatch : public kt::BaseManager<NetMsgDispatch> {
public:
    // Handlers of one id run in the order they were added; the same handler added twice runs twice.
    void AddHandler(uint32_t msgId, NetMsgHandler handler);
    // Removes the last registration equal to `handler`; an id left without handlers counts as none.
    void RemoveHandler(uint32_t msgId, const NetMsgHandler& handler);
    // Calls every handler of the message's id; false when the id has none. A handler that throws is
    // logged at EXCEPT and the next one still runs.
    bool DispatchEvnet(const qz_net::base_message& msg);
    void clear() { Events.clear(); }

    size_t handlerCount(uint32_t msgId) const;

private:
    std::unordered_map<uint32_t, std::vector<NetMsgHandler>> Events;
};

} // namespace QZNetLib
