/*
 * Holds one set of hooks, built on first use, and answers for those not installed: the overlay
 * calls do nothing, a text comes back as its key, the uid is empty and the role is 0.
 */
#include "net/NetHooks.h"

namespace kt {

NetHooks& NetHooks::get() {
    static NetHooks hooks;
    return hooks;
}

void NetHooks::reset() {
    get() = NetHooks{};
}

void NetHooks::ShowLoading(LoadingType type) {
    if (get().showLoading) {
        get().showLoading(type);
    }
}

void NetHooks::HideLoading(LoadingType type) {
    if (get().hideLoading) {
        get().hideLoading(type);
    }
}

std::string NetHooks::lanStr(const std::string& key) {
    return get().getLanStr ? get().getLanStr(key) : key;
}

std::string NetHooks::uid() {
    return get().accountUid ? get().accountUid() : std::string();
}

int64_t NetHooks::role() {
    return get().roleId ? get().roleId() : 0;
}

} // namespace kt
