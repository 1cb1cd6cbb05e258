/*
 * Supplies the fallback bodies that a channel adapter inherits for whatever it does not override.
 * The operations that answer do so before they return, on the caller's stack, so a caller must
 * have its own state ready before it asks.
 */
#include "platform/PlatformBase.h"

namespace kt {

void PlatformBase::init(Action ActComplete) {
    // The guard matters because calling an empty std::function throws std::bad_function_call.
    if (ActComplete) {
        ActComplete();
    }
}

void PlatformBase::initCb(const std::string& /*result*/) {}
void PlatformBase::uninit() {}
void PlatformBase::login(Action /*loginComplete*/, Action /*loginFaild*/) {}
void PlatformBase::login_cb(const std::string& /*account*/) {}

void PlatformBase::google_login(TextCallback loginComplete) {
    if (loginComplete) {
        loginComplete(std::string());
    }
}

void PlatformBase::fb_login(TextCallback loginComplete) {
    if (loginComplete) {
        loginComplete(std::string());
    }
}

void PlatformBase::fb_login_cb(const std::string& /*account*/) {}
void PlatformBase::logout() {}
void PlatformBase::charge(const std::string& /*goodsid*/, const std::string& /*chargeid*/,
                          std::function<void(bool)> /*callback*/, const Args& /*list*/) {}
void PlatformBase::charge_cb(const std::vector<std::string>& /*list*/) {}
void PlatformBase::charge_faild() {}
void PlatformBase::create_role() {}
void PlatformBase::join_game() {}
void PlatformBase::tutorial_complete() {}

bool PlatformBase::exit() {
    return false;
}

} // namespace kt
