#include "net/NetSettings.h"

#include "net/NetBuildSettings.h"

#include <mutex>

namespace kt {

namespace {

struct Values {
    std::mutex mu;
    std::string commandKey = KT_NET_COMMAND_KEY;
    std::string signSalt = KT_NET_SIGN_SALT;
    std::string loginSignSalt = KT_NET_LOGIN_SIGN_SALT;
    std::string gateHost = KT_NET_GATE_HOST;
#ifdef NDEBUG
    bool debugBuild = false;
#else
    bool debugBuild = true;
#endif
};

Values& values() {
    static Values v;
    return v;
}

} // namespace

std::string NetSettings::commandKey() {
    std::lock_guard lock(values().mu);
    return values().commandKey;
}
void NetSettings::setCommandKey(std::string key) {
    std::lock_guard lock(values().mu);
    values().commandKey = std::move(key);
}
std::string NetSettings::signSalt() {
    std::lock_guard lock(values().mu);
    return values().signSalt;
}
void NetSettings::setSignSalt(std::string salt) {
    std::lock_guard lock(values().mu);
    values().signSalt = std::move(salt);
}
std::string NetSettings::loginSignSalt() {
    std::lock_guard lock(values().mu);
    return values().loginSignSalt;
}
void NetSettings::setLoginSignSalt(std::string salt) {
    std::lock_guard lock(values().mu);
    values().loginSignSalt = std::move(salt);
}
std::string NetSettings::defaultGateHost() {
    std::lock_guard lock(values().mu);
    return values().gateHost;
}
void NetSettings::setDefaultGateHost(std::string host) {
    std::lock_guard lock(values().mu);
    values().gateHost = std::move(host);
}
bool NetSettings::isDebugBuild() {
    std::lock_guard lock(values().mu);
    return values().debugBuild;
}
void NetSettings::setDebugBuild(bool debug) {
    std::lock_guard lock(values().mu);
    values().debugBuild = debug;
}
void NetSettings::reset() {
    std::lock_guard lock(values().mu);
    values().commandKey = KT_NET_COMMAND_KEY;
    values().signSalt = KT_NET_SIGN_SALT;
    values().loginSignSalt = KT_NET_LOGIN_SIGN_SALT;
    values().gateHost = KT_NET_GATE_HOST;
#ifdef NDEBUG
    values().debugBuild = false;
#else
    values().debugBuild = true;
#endif
}

} // namespace kt
