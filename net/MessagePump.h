#pragma once
// The one queue between the channels and the main thread. Packet readers of both channels hand
// every packet body to `receive` on their own thread, where it is inflated and decoded; the pump
// job drains the queue on the main thread and passes each message on to be dispatched.
#include "protocol/base_message.h"

#include "core/BaseManager.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

namespace QZNetLib {

enum class ReceiveResult {
    Queued,    // decoded and queued
    Dropped,   // logged with its id and dropped (unknown id, failed decode or inflate)
    Malformed, // too short to hold the flag and the id: the byte stream it came from cannot be trusted
};

class MessagePump : public kt::BaseManager<MessagePump> {
public:
    // Any thread. Decodes one packet body (flag, id and fields) and queues the message; no handler
    // runs here.
    ReceiveResult receive(std::span<const uint8_t> body);

    // Main thread. Passes every queued message, oldest first, to NetWorkManager.ReceiveMsg (through
    // the registry); messages queued meanwhile are passed on in the same pass.
    void proMsg();
    // The same, to `consumer`.
    void proMsg(const std::function<void(const qz_net::MessagePtr&)>& consumer);

    // Read without the lock.
    size_t count() const { return m_count.load(std::memory_order_relaxed); }

private:
    std::mutex m_msgLocker;
    std::deque<qz_net::MessagePtr> msgQueue;
    std::atomic<size_t> m_count{0};
};

} // namespace QZNetLib
