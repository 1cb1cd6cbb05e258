#pragma once
// Settings of the build that the transport uses. The secrets among them (the command key and the
// signing salt) are never logged; the defaults come from the build's configuration and can be
// replaced at start-up.
#include <string>

namespace kt {

class NetSettings {
public:
    // The command key of request signs until the session of the authentication reply replaces it
    // (26 lower-case letters).
    static std::string commandKey();
    static void setCommandKey(std::string key);
    // The salt of signed web-service parameters (18 printable characters).
    static std::string signSalt();
    static void setSignSalt(std::string salt);
    // The salt of the device and store account login sign (10 characters), shared with the game
    // server; a deployment setting, never logged.
    static std::string loginSignSalt();
    static void setLoginSignSalt(std::string salt);
    // The host of the built-in gate, used while no gate list has been fetched.
    static std::string defaultGateHost();
    static void setDefaultGateHost(std::string host);
    // Debug builds may use plain-http gates; other builds accept only https ones.
    static bool isDebugBuild();
    static void setDebugBuild(bool debug);

    // Restores the build's defaults (tests).
    static void reset();
};

} // namespace kt
