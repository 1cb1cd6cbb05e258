#include "features/chat/VoiceChatInput.h"

#include "core/assets/FileUtils.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/web/WWWLoader.h"
#include "engine/Files.h"
#include "engine/Time.h"
#include "features/chat/ChatManager.h"
#include "features/chat/ChatUtils.h"
#include "features/login/LoginData.h"
#include "ui/fly/FlyWordManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kt {

namespace {

constexpr const char* kUrlSetting = "CONFIG_OF_CHAT_VOICE_URL";

std::string savePath(std::string_view file) {
    return FileUtils::getSaveFilePath() + std::string(file);
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// "scheme://authority/...": the scheme and the authority (host and port) in lower case; empty
// when the text has no such form or the authority carries a user part.
std::pair<std::string, std::string> schemeAndHost(const std::string& url) {
    const size_t sep = url.find("://");
    if (sep == std::string::npos || sep == 0) {
        return {};
    }
    const size_t start = sep + 3;
    const size_t end = url.find_first_of("/?#", start);
    std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (host.empty() || host.find('@') != std::string::npos || host.find('\\') != std::string::npos) {
        return {};
    }
    return {lower(url.substr(0, sep)), lower(host)};
}

} // namespace

bool isAcceptedVoiceUrl(const std::string& url) {
    const auto [scheme, host] = schemeAndHost(url);
    if (scheme != "https" || host.empty()) {
        return false;
    }
    const auto [cfgScheme, cfgHost] = schemeAndHost(ConfigFileParser::Instance().getValue("SETTING", kUrlSetting));
    return !cfgHost.empty() && host == cfgHost;
}

void VoiceChatInput::_Awake() {
    KetravoBehaviour::_Awake();
    m_instance = engine::Ref<VoiceChatInput>(this);
    engine::Ref<VoiceChatInput> self(this);
    m_flytedSdk = VoiceDevice::create(std::string(ChatDefine::FLYTEK_SDK_CLASS),
                                      [self](const std::string& method, const std::string& arg) {
                                          if (VoiceChatInput* v = self.get()) {
                                              v->onDeviceAnswer(method, arg);
                                          }
                                      });
    if (!m_flytedSdk) {
        LoggerHelper::Info("voice input: no voice device on this platform");
        return;
    }
    m_flytedSdk->call(std::string(ChatDefine::VOICE_CHAT_INITSDK),
                      {savePath(ChatDefine::VOICE_CHAT_PCM_FILE), savePath(ChatDefine::VOICE_CHAT_MP3_FILE)});
}

void VoiceChatInput::_OnDestroy() {
    m_flytedSdk.reset();
    KetravoBehaviour::_OnDestroy();
}

void VoiceChatInput::onDeviceAnswer(const std::string& method, const std::string& arg) {
    if (method == "onInit") {
        onInit(arg);
    } else if (method == "onVolumeChanged") {
        onVolumeChanged(arg);
    } else if (method == "onBeginOfSpeech") {
        onBeginOfSpeech(arg);
    } else if (method == "onEndOfSpeech") {
        onEndOfSpeech(arg);
    } else if (method == "onResult") {
        onResult(arg);
    } else if (method == "onError") {
        onError(arg);
    } else {
        LoggerHelper::WarningF("voice input: unknown answer '{}'", method);
    }
}

void VoiceChatInput::start(ChatChannelType type) {
    if (!m_flytedSdk) {
        return;
    }
    m_currChannel = type;
    m_startTime = static_cast<float>(engine::Time::time());
    m_flytedSdk->call(std::string(ChatDefine::VOICE_CHAT_START_SPEAK), {});
}

void VoiceChatInput::stop() {
    if (!m_flytedSdk) {
        return;
    }
    m_isValid = static_cast<float>(engine::Time::time()) - m_startTime >= ChatDefine::VOICE_CHAT_MIN_TIME;
    m_flytedSdk->call(std::string(ChatDefine::VOICE_CHAT_END_SPEAK), {});
}

void VoiceChatInput::onInit(const std::string&) {
    m_inited = true;
}

void VoiceChatInput::onVolumeChanged(const std::string& arg) {
    int value = 0;
    const char* end = arg.data() + arg.size();
    if (std::from_chars(arg.data(), end, value).ec != std::errc()) {
        LoggerHelper::DebugF("voice input: volume '{}' is not a number", arg);
    }
}

void VoiceChatInput::onBeginOfSpeech(const std::string&) {
    m_isTalking = true;
}

void VoiceChatInput::onEndOfSpeech(const std::string&) {
    m_isTalking = false;
}

void VoiceChatInput::onError(const std::string&) {}

void VoiceChatInput::onResult(const std::string& text) {
    // A second result of the same recording finds the flag down and is ignored.
    const bool valid = m_isValid;
    m_isValid = false;
    if (!valid) {
        return;
    }
    m_chatContent = text;
    WWWLoader* loader = WWWLoader::Instance();
    if (!loader) {
        LoggerHelper::Error("voice input: no web loader; the recording is dropped");
        return;
    }
    const std::string file = std::string(AppConfig::ASSET_FILE_HEAD) + savePath(ChatDefine::VOICE_CHAT_MP3_FILE);
    engine::Ref<VoiceChatInput> self(this);
    loader->load(
        file,
        [self, file](const std::shared_ptr<engine::WWW>& www) {
            std::vector<uint8_t> bytes = www->bytes();
            if (WWWLoader* l = WWWLoader::Instance()) {
                l->dispose(file);
            }
            if (VoiceChatInput* v = self.get()) {
                v->post(std::move(bytes));
            }
        },
        [](const std::string&) { LoggerHelper::Warning("voice input: the recording could not be read"); },
        WAIT_SECONDS);
}

std::string VoiceChatInput::uploadUrl() {
    const std::string base = ConfigFileParser::Instance().getValue("SETTING", kUrlSetting);
    const std::optional<uint32_t> server = serverNumber(LoginData::Instance().serverID);
    if (base.empty() || !server) {
        return {};
    }
    return base + "server=" + std::to_string(*server) + "&roleid=" + std::to_string(selfRoleId());
}

void VoiceChatInput::post(std::vector<uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > MAX_VOICE_BYTES) {
        LoggerHelper::ErrorF("voice input: a recording of {} bytes is not sent", bytes.size());
        return;
    }
    WWWLoader* loader = WWWLoader::Instance();
    if (!loader) {
        LoggerHelper::Error("voice input: no web loader; the recording is dropped");
        return;
    }
    const std::string url = uploadUrl();
    if (url.empty()) {
        LoggerHelper::Error("voice input: no voice address or no server id; the recording is not sent");
        return;
    }
    engine::Ref<VoiceChatInput> self(this);
    loader->post(
        url, std::move(bytes),
        [self, url](const std::shared_ptr<engine::WWW>& www) {
            const std::string address = www->text();
            if (WWWLoader* l = WWWLoader::Instance()) {
                l->dispose(url);
            }
            LoggerHelper::Debug("postData success " + engine::redactUrl(address));
            if (VoiceChatInput* v = self.get()) {
                v->onUploaded(address);
            }
        },
        [url](const std::string& error) {
            // The query names the server and the role: logged without it.
            LoggerHelper::ErrorF("postData {} error:{}", engine::redactUrl(url), error);
        },
        WAIT_SECONDS, std::nullopt);
}

void VoiceChatInput::onUploaded(const std::string& address) {
    ChatVo vo;
    vo.content = m_chatContent;
    vo.isVoice = 1;
    vo.type = m_currChannel;
    vo.voiceUrl = address;
    if (m_currChannel == ChatChannelType::PRIVATE) {
        const std::string& to = chatManager().data().rolename;
        if (to.empty()) {
            flyWordManager().showSystemTips(ChatUtils::lan("Chat_0010"));
            return;
        }
        vo.rolename = to;
    }
    chatManager().send_chat_c2s(vo);
}

} // namespace kt
