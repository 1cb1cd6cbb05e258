#pragma once
// Voice messages: while the voice button is held the device records; on release the device's
// recogniser turns the recording into text and leaves an MP3 of it. The MP3 is uploaded to the
// voice server, and a chat message carrying the text and the recording's address is sent.
// Recordings shorter than the minimum are dropped.
#include "core/KetravoBehaviour.h"
#include "defs/ChatDefine.h"
#include "platform/VoiceDevice.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class VoiceChatInput : public KetravoBehaviour {
public:
    // A recording (or a fetched voice message) larger than this is refused.
    static constexpr size_t MAX_VOICE_BYTES = 2 * 1024 * 1024;
    static constexpr float WAIT_SECONDS = 10.0f;

    static VoiceChatInput* Instance() { return m_instance.get(); }

    void start(ChatChannelType type);
    void stop();
    ChatChannelType currentChannel() const { return m_currChannel; }

    // The device's answers, by method name.
    void onInit(const std::string& arg);
    void onVolumeChanged(const std::string& arg);
    void onBeginOfSpeech(const std::string& arg);
    void onEndOfSpeech(const std::string& arg);
    void onResult(const std::string& text);
    void onError(const std::string& arg);

    // The upload address: the configured voice address with the server id and the role id in its
    // query.
    static std::string uploadUrl();
    void post(std::vector<uint8_t> bytes);
    // The voice server's answer to an upload: the recording's address, white space around it
    // dropped; none (logged) when readers may not fetch it (isAcceptedVoiceUrl), since a chat
    // message carrying it could never be played.
    static std::optional<std::string> readUploadAnswer(std::string_view body);

    bool inited() const { return m_inited; }
    bool isTalking() const { return m_isTalking; }
    bool isValid() const { return m_isValid; }
    const std::string& chatContent() const { return m_chatContent; }
    VoiceDevice* device() const { return m_flytedSdk.get(); }

    void _Awake() override;
    void _OnDestroy() override;

private:
    void onDeviceAnswer(const std::string& method, const std::string& arg);
    void onUploaded(const std::string& address);

    static inline engine::Ref<VoiceChatInput> m_instance;
    float m_startTime = 0.0f;
    bool m_inited = false;
    bool m_isTalking = false;
    bool m_isValid = false;
    ChatChannelType m_currChannel = ChatChannelType::WORLD;
    std::string m_chatContent;
    std::unique_ptr<VoiceDevice> m_flytedSdk;
};

} // namespace kt
