#pragma once
// The device side of voice input: an object of a named device class that records from the
// microphone and recognises speech. It takes method calls by name with text arguments and answers
// through one callback with a method name and one text argument, on the main thread.
//
// The platform set-up installs the factory that makes these objects; without one (a platform with
// no bridge) nothing is made and voice input does nothing. The headless client and the tests use
// the stand-in below.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class VoiceDevice {
public:
    using Callback = std::function<void(const std::string& method, const std::string& arg)>;
    using Factory = std::function<std::unique_ptr<VoiceDevice>(const std::string& className, Callback callback)>;

    virtual ~VoiceDevice() = default;
    virtual void call(const std::string& method, const std::vector<std::string>& args) = 0;

    static void setFactory(Factory factory);
    // None when no factory is installed or it makes no object of that class.
    static std::unique_ptr<VoiceDevice> create(const std::string& className, Callback callback);
};

// A recogniser stand-in: it answers "InitSDK" with "onInit", "StartSpeaking" with
// "onBeginOfSpeech" and "EndSpeaking" with "onEndOfSpeech", and records every call. The recording
// is finished by `finish`, which writes the MP3 file first and then gives the recognised text,
// as the device does.
class StandInVoiceDevice : public VoiceDevice {
public:
    explicit StandInVoiceDevice(Callback callback) : m_callback(std::move(callback)) {}

    void call(const std::string& method, const std::vector<std::string>& args) override;
    // Writes `mp3` to the MP3 path given at set-up, then answers "onResult" with `text`.
    void finish(const std::string& text, const std::vector<uint8_t>& mp3);
    // Any answer of the device (volume changes, errors, a second result).
    void answer(const std::string& method, const std::string& arg);

    const std::vector<std::string>& calls() const { return m_calls; }
    const std::string& pcmPath() const { return m_pcmPath; }
    const std::string& mp3Path() const { return m_mp3Path; }
    bool speaking() const { return m_speaking; }

    // Installs a factory that makes stand-ins and hands each new one to `made` (may be empty).
    static void install(std::function<void(StandInVoiceDevice&)> made = {});

private:
    Callback m_callback;
    std::vector<std::string> m_calls;
    std::string m_pcmPath;
    std::string m_mp3Path;
    bool m_speaking = false;
};

} // namespace kt
