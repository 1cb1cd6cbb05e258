#pragma once
// Messages of the native side to the game: the receiving object's name, a method name and one
// text. They are delivered on the main thread at the start of a frame (before the updates), to
// every component of the first object of that name that receives native messages; the ones that
// have a method of that name run it. A message nobody takes is dropped, as the engine drops it.
#include <cstddef>
#include <string>

namespace kt {

class NativeReceiver {
public:
    virtual ~NativeReceiver() = default;
    // Runs the method of that name with the payload; false when this receiver has no such method.
    virtual bool onNativeMessage(const std::string& method, const std::string& payload) = 0;
};

class NativeMessages {
public:
    NativeMessages() = delete;

    // Queued for the start of the frame `afterFrames` frames on (at least the next one).
    static void send(std::string objectName, std::string method, std::string payload, int afterFrames = 1);
    // Delivers at once; false when no receiver took it. A receiver that throws is logged and the
    // others still get the message.
    static bool deliver(const std::string& objectName, const std::string& method, const std::string& payload);
    static size_t pending();
    // Drops every queued message.
    static void clear();
};

} // namespace kt
