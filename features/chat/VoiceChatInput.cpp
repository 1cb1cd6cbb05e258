/*
 * Carries one voice message from the held button to the sent chat line. start() and stop() pass
 * commands to the platform device, whose answers come back through one callback and are dispatched
 * by method name. An accepted result loads the MP3 from disk, posts its bytes to the voice server
 * and, once the answer holds a usable address, sends a chat message with it. The channel, the
 * recognised text and the validity flag are members shared by these steps. stop() has to run
 * before the result arrives, because it raises the flag that onResult() requires and consumes.
 */
#include "features/chat/VoiceChatInput.h"

#include "core/assets/FileUtils.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "core/web/WWWLoader.h"
#include "engine/Files.h"
#include "engine/Time.h"
#include "features/chat/ChatManager.h"
#include "features/chat/ChatUtils.h"
#include "features/login/login/LoginData.h"
#include "ui/fly/FlyWordManager.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string_view>

namespace kt {

namespace {

constexpr const char* kUrlSetting = "CONFIG_OF_CHAT_VOICE_URL";

std::string savePath(std::string_view file) {
    return FileUtils::getSaveFilePath() + std::string(file);
}

// The separator before "server=": the configured address may end in "?" or "&", carry a query
// already, or carry none.
std::string_view querySeparator(std::string_view base) {
    // The ending is tested first: "v?" gives "v?server=3", where the later test alone would give
    // "v?&server=3". "v?k=1" gives "v?k=1&server=3", and "v" gives "v?server=3".
    if (base.ends_with('?') || base.ends_with('&')) {
        return "";
    }
    return base.find('?') == std::string_view::npos ? "?" : "&";
}

} // namespace

void VoiceChatInput::_Awake() {
    KetravoBehaviour::_Awake();
    m_instance = engine::Ref<VoiceChatInput>(this);
    engine::Ref<VoiceChatInput> self(this);
    // The callback goes through a Ref and tests it on each answer, so an answer that finds it
    // empty is dropped.
    m_flytedSdk = VoiceDevice::create(std::string(ChatDefine::FLYTEK_SDK_CLASS),
                                      [self](const std::string& method, const std::string& arg) {
                                          if (VoiceChatInput* v = self.get()) {
                                              v->onDeviceAnswer(method, arg);
                                          }
                                      });
    // Without a device the component stays usable: Instance() is already set, and start() and
    // stop() return at their own null checks.
    if (!m_flytedSdk) {
        LoggerHelper::Info("voice input: no voice device on this platform");
        return;
    }
    // onResult() builds the same MP3 path again to read the recording back, so both places must
    // keep using the same constant.
    m_flytedSdk->call(std::string(ChatDefine::VOICE_CHAT_INITSDK),
                      {savePath(ChatDefine::VOICE_CHAT_PCM_FILE), savePath(ChatDefine::VOICE_CHAT_MP3_FILE)});
}

void VoiceChatInput::_OnDestroy() {
    m_flytedSdk.reset();
    KetravoBehaviour::_OnDestroy();
}

// Names must match exactly. An unknown one is logged and changes no state.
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
    // A recording of exactly the minimum counts as valid. The flag is set before the device is
    // told to end, so a result delivered during that call already finds it.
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
    // Kept in a member because the message is built only after the load and the upload have both
    // finished, in onUploaded().
    m_chatContent = text;
    WWWLoader* loader = WWWLoader::Instance();
    if (!loader) {
        LoggerHelper::Error("voice input: no web loader; the recording is dropped");
        return;
    }
    // The prefix lets the web loader read a local file. The same string is the key for dispose()
    // below, so the two must not differ.
    const std::string file = std::string(AppConfig::ASSET_FILE_HEAD) + savePath(ChatDefine::VOICE_CHAT_MP3_FILE);
    engine::Ref<VoiceChatInput> self(this);
    loader->load(
        file,
        [self, file](const std::shared_ptr<engine::WWW>& www) {
            // The bytes are taken before dispose(), so the upload no longer depends on the
            // finished request. The loader is looked up again because it may be gone by the time
            // this runs.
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

// An empty result means "do not send", and post() treats it so: it comes back when no address is
// configured or the server id yields no number. With base "v?k=1", server 3 and role 42 the result
// is "v?k=1&server=3&roleid=42".
std::string VoiceChatInput::uploadUrl() {
    const std::string base = ConfigFileParser::Instance().getValue("SETTING", kUrlSetting);
    const std::optional<uint32_t> server = serverNumber(LoginData::Instance().serverID);
    if (base.empty() || !server) {
        return {};
    }
    return base + std::string(querySeparator(base)) + "server=" + std::to_string(*server) +
           "&roleid=" + std::to_string(selfRoleId());
}

void VoiceChatInput::post(std::vector<uint8_t> bytes) {
    // The limit is inclusive: 2097152 bytes are sent, one more is refused. An empty recording is
    // refused here too, before an address is built.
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
            const std::optional<std::string> address = readUploadAnswer(www->text());
            if (WWWLoader* l = WWWLoader::Instance()) {
                l->dispose(url);
            }
            // readUploadAnswer() has already logged the refusal.
            if (!address) {
                return;
            }
            LoggerHelper::Debug("postData success " + engine::redactUrl(*address));
            if (VoiceChatInput* v = self.get()) {
                v->onUploaded(*address);
            }
        },
        [url](const std::string& error) {
            // The query names the server and the role: logged without it.
            LoggerHelper::ErrorF("postData {} error:{}", engine::redactUrl(url), error);
        },
        WAIT_SECONDS, std::nullopt);
}

std::optional<std::string> VoiceChatInput::readUploadAnswer(std::string_view body) {
    const std::string_view ws = " \t\r\n";
    // A body of white space alone gives an empty address, without computing a length from npos.
    // For " ab\n" the first kept index is 1 and the last is 2, so 2 - 1 + 1 = 2 characters remain.
    const size_t first = body.find_first_not_of(ws);
    const std::string address(first == std::string_view::npos
                                  ? std::string_view()
                                  : body.substr(first, body.find_last_not_of(ws) - first + 1));
    if (!isAcceptedVoiceUrl(address)) {
        LoggerHelper::ErrorF("voice input: the voice server answered no address of its own ({} bytes); nothing is sent",
                             body.size());
        return std::nullopt;
    }
    return address;
}

void VoiceChatInput::onUploaded(const std::string& address) {
    ChatVo vo;
    vo.content = m_chatContent;
    vo.isVoice = 1;
    vo.type = m_currChannel;
    vo.voiceUrl = address;
    // The recipient is read when the upload has finished, not when recording began. Without one
    // the player gets a tip and no chat message goes out, although the recording is already on the
    // server.
    if (m_currChannel == ChatChannelType::PRIVATE) {
        const std::string& to = Global::use<ChatManager>().data().rolename;
        if (to.empty()) {
            Global::use<FlyWordManager>().showSystemTips(ChatUtils::lan("Chat_0010"));
            return;
        }
        vo.rolename = to;
    }
    Global::use<ChatManager>().send_chat_c2s(vo);
}

} // namespace kt
