#pragma once
// Settings of the build that the transport uses. The secrets among them (the command key and the
// signing salt) are never logged; the defaults come from the build's configuration (the signing
// salt can be replaced at start-up).
#include <string>
#include <string_view>

namespace kt {

class NetSettings {
public:
    // The command key of request signs until the session of the authentication reply replaces it
    // (26 lower-case letters).
    static std::string commandKey();
    // The salt of signed web-service parameters (18 printable characters).
    static std::string signSalt();
    static void setSignSalt(std::string salt);
    // The salt of the device and store account login sign (10 characters), shared with the game
    // server; a deployment setting, never logged.
    static std::string loginSignSalt();
    // The host of the built-in gate, used while no gate list has been fetched.
    static std::string defaultGateHost();
    // Developer mode of the package (its configuration's IS_DEBUG, set by the launcher once it
    // has read the packaged file): plain-http endpoints anywhere. Off until then.
    static bool isDebugMode();
    static void setDebugMode(bool debug);
    // Takes developer mode from the configuration read so far: call it once the package's own
    // configuration files are in, before any downloaded content.
    static void adoptPackagedDebugMode();
    // An address the client may send to: https anywhere; plain http to this machine (nothing
    // leaves it) and, in developer mode, to any host.
    static bool acceptableUrl(std::string_view url);
    // Whether the URL's host is a loopback address (127.0.0.0/8, ::1 or localhost).
    static bool isLoopbackUrl(std::string_view url);

    // Restores the defaults (tests).
    static void reset();
};

} // namespace kt
