/*
 * Takes packet bodies from the reading threads, decodes them there and queues the messages for a
 * consumer that drains the queue in order. The mutex guards only the queue: decoding happens
 * before it is taken and handlers run after it is released, so neither side waits for the other's
 * slow work.
 */
#include "net/MessagePump.h"

#include "net/NetWorkManager.h"
#include "protocol/PacketDecoder.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"

#include <stdexcept>

namespace QZNetLib {

namespace {

// Each reading thread keeps its own inflate state and buffer.
PacketDecoder& threadDecoder() {
    thread_local PacketDecoder decoder;
    return decoder;
}

} // namespace

ReceiveResult MessagePump::receive(std::span<const uint8_t> body) {
    if (body.size() < 3) {
        kt::LoggerHelper::ErrorF("packet body of {} byte(s) cannot hold the flag and the id", body.size());
        return ReceiveResult::Malformed;
    }
    PacketDecoder& decoder = threadDecoder();
    kt::Expected<qz_net::MessagePtr> msg = decoder.decode(body);
    if (!msg) {
        kt::LoggerHelper::Except(std::runtime_error(msg.error().message),
                                 fmt::format(" msgID={}", decoder.lastMsgId()));
        return ReceiveResult::Dropped;
    }
    {
        std::lock_guard lock(m_msgLocker);
        msgQueue.push_back(std::move(*msg));
        // Stored while the lock is held, so it follows the queue's changes in order; a reader of
        // count() may still see a slightly old value.
        m_count.store(msgQueue.size(), std::memory_order_relaxed);
    }
    return ReceiveResult::Queued;
}

void MessagePump::proMsg() {
    proMsg([](const qz_net::MessagePtr& msg) {
        // Looked up again for each message, because a handler may take the manager away in the
        // middle of a pass; the messages left are then consumed without being delivered.
        if (kt::Global::get<kt::NetWorkManager>()) {
            kt::Global::get<kt::NetWorkManager>()->ReceiveMsg(msg);
        }
    });
}

void MessagePump::proMsg(const std::function<void(const qz_net::MessagePtr&)>& consumer) {
    std::deque<qz_net::MessagePtr> batch;
    for (;;) {
        {
            std::lock_guard lock(m_msgLocker);
            if (msgQueue.empty()) {
                return;
            }
            // Swapping takes the whole queue in one short step. The outer loop then looks again,
            // and the pass ends only when the queue is found empty.
            batch.swap(msgQueue);
            m_count.store(0, std::memory_order_relaxed);
        }
        // Handlers run outside the lock, so the receive thread goes on queuing meanwhile.
        while (!batch.empty()) {
            qz_net::MessagePtr msg = std::move(batch.front());
            batch.pop_front();
            // An exception costs only the message it came from. Were it to leave this method, the
            // rest of the local batch would be lost with it.
            try {
                consumer(msg);
            } catch (const std::exception& e) {
                kt::LoggerHelper::Except(e, fmt::format("dispatch of {} ({}) failed", msg->messageName(), msg->msgid));
            } catch (...) {
                kt::LoggerHelper::Except(std::current_exception(),
                                         fmt::format("dispatch of {} ({}) failed", msg->messageName(), msg->msgid));
            }
        }
    }
}

} // namespace QZNetLib
