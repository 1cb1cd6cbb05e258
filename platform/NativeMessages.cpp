/*
 * Holds messages in one process-wide queue until their frame comes, then hands them to the named
 * object's receivers. send makes sure the per-frame hook is connected before it queues; the hook
 * takes out what is due and passes it to deliver, which can also be called directly.
 */
#include "platform/NativeMessages.h"

#include "core/Guarded.h"
#include "core/log/LoggerHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <vector>

namespace kt {

namespace {

struct Message {
    uint64_t dueFrame;
    std::string objectName;
    std::string method;
    std::string payload;
};

struct Queue {
    std::vector<Message> messages;
    engine::Connection hook;
};

Queue& queue() {
    static Queue q;
    return q;
}

void deliverDue() {
    const uint64_t frame = engine::Engine::instance().frameCount();
    std::vector<Message> due;
    auto& ms = queue().messages;
    // Later messages stay in front and due ones go behind, both in sending order: at frame 10,
    // dues 11, 10, 9 split into 11 and 10, 9. The due ones leave the queue before any is
    // delivered, because a receiver may call send and change the vector.
    auto split = std::stable_partition(ms.begin(), ms.end(), [frame](const Message& m) { return m.dueFrame > frame; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(ms.end()));
    ms.erase(split, ms.end());
    for (const Message& m : due) {
        NativeMessages::deliver(m.objectName, m.method, m.payload);
    }
}

// The delivery runs in the input phase of every frame; an engine reset cuts it, and the messages
// queued before the reset go with it.
void ensureHook() {
    Queue& q = queue();
    if (q.hook.connected()) {
        return;
    }
    q.messages.clear();
    q.hook = engine::Engine::instance().onFrame(engine::FramePhase::Input, deliverDue);
}

} // namespace

void NativeMessages::send(std::string objectName, std::string method, std::string payload, int afterFrames) {
    // Must come before the push: connecting a new hook empties the queue.
    ensureHook();
    // Zero or a negative count becomes 1, so at frame 100 the earliest due frame is 101.
    const uint64_t due = engine::Engine::instance().frameCount() + static_cast<uint64_t>(std::max(1, afterFrames));
    queue().messages.push_back(Message{due, std::move(objectName), std::move(method), std::move(payload)});
}

bool NativeMessages::deliver(const std::string& objectName, const std::string& method, const std::string& payload) {
    engine::GameObject* go = engine::GameObject::Find(objectName);
    if (!go) {
        LoggerHelper::WarningF("native message {} to {}: no such object", method, objectName);
        return false;
    }
    std::vector<engine::Ref<engine::Component>> receivers;
    for (const auto& c : go->components()) {
        if (dynamic_cast<NativeReceiver*>(c.get())) {
            receivers.emplace_back(c.get());
        }
    }
    bool taken = false;
    for (auto& r : receivers) {
        // A receiver may destroy the others (or itself) while it runs.
        auto* receiver = dynamic_cast<NativeReceiver*>(r.get());
        if (!receiver) {
            continue;
        }
        // The call stands left of the || so that it runs even when an earlier receiver took the
        // message. If it throws, taken keeps its former value.
        guardedCall("native message", [&] { taken = receiver->onNativeMessage(method, payload) || taken; });
    }
    if (!taken) {
        LoggerHelper::WarningF("native message {} to {}: no receiver has that method", method, objectName);
    }
    return taken;
}

size_t NativeMessages::pending() {
    // Messages left behind by a cut hook count as none, since the next send discards them.
    return queue().hook.connected() ? queue().messages.size() : 0;
}

void NativeMessages::clear() {
    queue().messages.clear();
}

} // namespace kt
