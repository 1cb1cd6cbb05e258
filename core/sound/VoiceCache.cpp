#include "core/sound/VoiceCache.h"

#include "core/assets/FileUtils.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "engine/Files.h"
#include "engine/Text.h"
#include "engine/WebRequest.h"

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <optional>

namespace kt {

namespace {

constexpr float kVoiceWaitSeconds = 10.0f;
// A voice message is a few seconds of speech; a larger answer is not decoded or kept.
constexpr size_t kMaxVoiceBytes = 2 * 1024 * 1024;

struct VoiceHost {
    std::string scheme;
    std::string host;
    uint16_t port = 0;
};

// The scheme, host and port of a voice address. Refused: a spelling that a URL reader may take
// for another host than the one written (a user part, a backslash, a percent sign in the
// authority, a space or a control character), a port that is no number up to 65535, no host.
std::optional<VoiceHost> voiceHost(const std::string& url) {
    const bool odd = std::any_of(url.begin(), url.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c <= 0x20 || c == 0x7f || c == '\\';
    });
    const auto parts = odd ? std::nullopt : engine::text::parseUrl(url);
    if (!parts || parts->hasUser || parts->host.empty() || parts->authority.find('%') != std::string::npos) {
        return std::nullopt;
    }
    const auto port = engine::text::urlPort(*parts);
    if (!port) {
        return std::nullopt;
    }
    return VoiceHost{parts->scheme, parts->host, *port};
}

bool loopbackVoiceHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") {
        return true;
    }
    in_addr v4{};
    return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

} // namespace

bool isAcceptedVoiceUrl(const std::string& url) {
    const auto got = voiceHost(url);
    if (!got || !(got->scheme == "https" || (got->scheme == "http" && loopbackVoiceHost(got->host)))) {
        return false;
    }
    const auto server = voiceHost(
        ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_CHAT_VOICE_URL));
    return server && got->host == server->host && got->port == server->port;
}

std::string VoiceCache::filePath(const std::string& url) {
    // Named by a hash of the address: the address comes from other players and must not pick
    // the file's name or folder.
    return FileUtils::getSaveFilePath() + "voicetemp/" + UtilsGame::MD5Encrypt(url);
}

VoiceCache::Fetch VoiceCache::fetch(const std::string& url, Wanted wanted, Ready ready, Failed failed) {
    if (!isAcceptedVoiceUrl(url)) {
        LoggerHelper::Error("voice message refused, not an address of the voice server: " + engine::redactUrl(url));
        return Fetch::Refused;
    }
    const std::string path = filePath(url);
    const bool saved = std::find(m_saved.begin(), m_saved.end(), path) != m_saved.end();
    std::string source = url;
    if (saved) {
        source = std::string(AppConfig::ASSET_FILE_HEAD) + path;
    } else if (static_cast<int32_t>(m_saved.size()) >= MAX_SAVE_VOICE_FILE_NUM) {
        FileUtils::delFile(m_saved.front());
        m_saved.erase(m_saved.begin());
    }
    WWWLoader* loader = WWWLoader::Instance();
    if (!loader) {
        LoggerHelper::Error("voice message: no web loader");
        return Fetch::NoLoader;
    }
    loader->load(
        source,
        [this, self = engine::weakSelf(this), path, saved, wanted = std::move(wanted), ready = std::move(ready),
         failed](const std::shared_ptr<engine::WWW>& www) {
            if (!self) {
                if (WWWLoader::Instance()) {
                    WWWLoader::Instance()->dispose(www->url());
                }
                return;
            }
            onLoaded(path, !saved, www, wanted, ready, failed);
        },
        engine::whileAlive(this,
                           [failed](const std::string& error) {
                               LoggerHelper::Warning("voice message could not be fetched: " + error);
                               failed();
                           }),
        kVoiceWaitSeconds);
    return Fetch::Started;
}

void VoiceCache::onLoaded(const std::string& path, bool fromWeb, const std::shared_ptr<engine::WWW>& www,
                          const Wanted& wanted, const Ready& ready, const Failed& failed) {
    WWWLoader* loader = WWWLoader::Instance();
    auto dispose = [&] {
        if (loader) {
            loader->dispose(www->url());
        }
    };
    if (!wanted()) {
        dispose();
        return;
    }
    if (www->bytes().size() > kMaxVoiceBytes) {
        LoggerHelper::WarningF("voice message of {} bytes refused", www->bytes().size());
        dispose();
        failed();
        return;
    }
    if (fromWeb && FileUtils::saveFile(path, www->bytes())) {
        m_saved.push_back(path);
    }
    const engine::AssetRef<engine::AudioClip> clip = www->audioClip();
    dispose();
    ready(clip);
}

} // namespace kt
