/*
 * Keeps one process-wide maker of voice devices and supplies a scripted device that needs no
 * microphone. A maker has to be set before a device is asked for. The scripted device replies
 * inside the call itself, so the callback has already run when `call` or `finish` returns.
 */
#include "platform/VoiceDevice.h"

#include "core/assets/FileUtils.h"
#include "core/log/LoggerHelper.h"

namespace kt {

namespace {
// A function-local static is built at first use, so a factory can be set even from another file's
// static initialiser.
VoiceDevice::Factory& factory() {
    static VoiceDevice::Factory f;
    return f;
}
} // namespace

void VoiceDevice::setFactory(Factory f) {
    factory() = std::move(f);
}

std::unique_ptr<VoiceDevice> VoiceDevice::create(const std::string& className, Callback callback) {
    if (!factory()) {
        return nullptr;
    }
    return factory()(className, std::move(callback));
}

void StandInVoiceDevice::call(const std::string& method, const std::vector<std::string>& args) {
    m_calls.push_back(method);
    if (method == "InitSDK") {
        if (args.size() >= 2) {
            m_pcmPath = args[0];
            m_mp3Path = args[1];
        }
        answer("onInit", "");
    } else if (method == "StartSpeaking") {
        m_speaking = true;
        answer("onBeginOfSpeech", "");
    } else if (method == "EndSpeaking") {
        m_speaking = false;
        answer("onEndOfSpeech", "");
    }
}

void StandInVoiceDevice::finish(const std::string& text, const std::vector<uint8_t>& mp3) {
    // The file is written before "onResult" goes out, so a listener can open it at once. An empty
    // path, as before "InitSDK", takes the error answer instead.
    if (m_mp3Path.empty() || !FileUtils::saveFile(m_mp3Path, mp3)) {
        LoggerHelper::Error("voice device: the recording could not be written");
        answer("onError", "write");
        return;
    }
    answer("onResult", text);
}

void StandInVoiceDevice::answer(const std::string& method, const std::string& arg) {
    if (m_callback) {
        m_callback(method, arg);
    }
}

void StandInVoiceDevice::install(std::function<void(StandInVoiceDevice&)> made) {
    VoiceDevice::setFactory([made = std::move(made)](const std::string&, Callback cb) -> std::unique_ptr<VoiceDevice> {
        auto device = std::make_unique<StandInVoiceDevice>(std::move(cb));
        if (made) {
            // Runs before the caller of `create` gets the device.
            made(*device);
        }
        return device;
    });
}

} // namespace kt
