#include "platform/StoreSdk.h"

#include <mutex>

namespace kt {

namespace {
struct State {
    std::mutex mu;
    StoreSdks::OneStoreFactory factory;
    std::weak_ptr<OneStoreAdapter> last;
};
State& state() {
    static State s;
    return s;
}
} // namespace

std::shared_ptr<OneStoreAdapter> StoreSdks::makeOneStoreAdapter(const std::string& objName) {
    std::lock_guard lock(state().mu);
    std::shared_ptr<OneStoreAdapter> made =
        state().factory ? state().factory(objName) : std::make_shared<RecordingOneStoreAdapter>(objName);
    state().last = made;
    return made;
}

void StoreSdks::setOneStoreFactory(OneStoreFactory factory) {
    std::lock_guard lock(state().mu);
    state().factory = std::move(factory);
}

RecordingOneStoreAdapter* StoreSdks::recordingOneStore() {
    std::lock_guard lock(state().mu);
    return dynamic_cast<RecordingOneStoreAdapter*>(state().last.lock().get());
}

void StoreSdks::resetForTests() {
    std::lock_guard lock(state().mu);
    state().factory = nullptr;
    state().last.reset();
}

} // namespace kt
