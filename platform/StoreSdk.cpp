/*
 * Keeps one mutex-guarded, process-wide record of the last adapter made and of the registered
 * receivers, and routes SDK callbacks to those receivers. Both are held weakly, so whoever owns an
 * adapter or receiver decides how long it lives.
 */
#include "platform/StoreSdk.h"

#include <mutex>

namespace kt {

namespace {
struct State {
    std::mutex mu;
    std::weak_ptr<OneStoreAdapter> last;
    std::vector<std::weak_ptr<StoreSdkReceiver>> receivers;
};
State& state() {
    static State s;
    return s;
}
} // namespace

std::shared_ptr<OneStoreAdapter> StoreSdks::makeOneStoreAdapter(const std::string& objName) {
    std::lock_guard lock(state().mu);
    std::shared_ptr<OneStoreAdapter> made = std::make_shared<RecordingOneStoreAdapter>(objName);
    state().last = made;
    return made;
}

RecordingOneStoreAdapter* StoreSdks::recordingOneStore() {
    std::lock_guard lock(state().mu);
    // The raw pointer does not extend the adapter's life; the result is null once its owners have
    // released it.
    return dynamic_cast<RecordingOneStoreAdapter*>(state().last.lock().get());
}

void StoreSdks::addReceiver(std::weak_ptr<StoreSdkReceiver> receiver) {
    std::lock_guard lock(state().mu);
    state().receivers.push_back(std::move(receiver));
}

bool StoreSdks::deliver(const std::string& method, const std::string& payload) {
    // Strong references keep receivers alive through the calls, which run after unlocking because
    // a callback that registers a receiver would otherwise deadlock on the non-recursive mutex.
    std::vector<std::shared_ptr<StoreSdkReceiver>> live;
    {
        std::lock_guard lock(state().mu);
        for (const auto& r : state().receivers) {
            if (auto p = r.lock()) {
                live.push_back(std::move(p));
            }
        }
    }
    // Registration order decides: if the first declines and the second accepts, a third is not
    // asked.
    for (const auto& r : live) {
        if (r->onStoreCallback(method, payload)) {
            return true;
        }
    }
    return false;
}

void StoreSdks::resetForTests() {
    std::lock_guard lock(state().mu);
    state().receivers.clear();
    state().last.reset();
}

} // namespace kt
