#include "net/NetMsgDispatch.h"

#include <atomic>
#include <exception>

namespace QZNetLib {

namespace {
std::atomic<uint64_t> g_nextHandlerId{1};
}

NetMsgHandler::NetMsgHandler(Fn fn)
    : m_fn(std::make_shared<const Fn>(std::move(fn))), m_uniqueId(g_nextHandlerId.fetch_add(1)) {}

bool NetMsgHandler::sameAs(const NetMsgHandler& other) const {
    if (m_uniqueId != 0 || other.m_uniqueId != 0) {
        return m_uniqueId == other.m_uniqueId;
    }
    return m_owner == other.m_owner && m_methodType && other.m_methodType && *m_methodType == *other.m_methodType &&
           m_method == other.m_method;
}

void NetMsgDispatch::AddHandler(uint32_t msgId, NetMsgHandler handler) {
    if (!handler) {
        kt::LoggerHelper::ErrorF("an empty handler for message id {} was not added", msgId);
        return;
    }
    Events[msgId].push_back(std::move(handler));
}

void NetMsgDispatch::RemoveHandler(uint32_t msgId, const NetMsgHandler& handler) {
    auto it = Events.find(msgId);
    if (it == Events.end()) {
        return;
    }
    auto& list = it->second;
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i].sameAs(handler)) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

bool NetMsgDispatch::DispatchEvnet(const qz_net::base_message& msg) {
    auto it = Events.find(msg.msgid);
    if (it == Events.end() || it->second.empty()) {
        return false;
    }
    // A handler may add or remove handlers of this id; the ones registered when the message
    // arrived are the ones that run.
    std::vector<NetMsgHandler> handlers = it->second;
    for (const NetMsgHandler& h : handlers) {
        try {
            h(msg);
        } catch (const std::exception& e) {
            kt::LoggerHelper::Except(e, fmt::format("handler of {} ({}) failed", msg.messageName(), msg.msgid));
        } catch (...) {
            kt::LoggerHelper::Except(std::current_exception(),
                                     fmt::format("handler of {} ({}) failed", msg.messageName(), msg.msgid));
        }
    }
    return true;
}

size_t NetMsgDispatch::handlerCount(uint32_t msgId) const {
    auto it = Events.find(msgId);
    return it == Events.end() ? 0 : it->second.size();
}

} // namespace QZNetLib
