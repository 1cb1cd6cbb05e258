#include "core/sound/SoundManager.h"
#include "core/Guarded.h"

#include "core/Global.h"
#include "core/SchedulerManager.h"
#include "core/assets/AssetManager.h"
#include "core/assets/FileUtils.h"
#include "core/assets/PathManager.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "engine/Console.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <curl/curl.h>
#include <memory>
#include <netinet/in.h>
#include <optional>

namespace kt {

namespace {

constexpr float kVoiceWaitSeconds = 10.0f;
// A voice message is a few seconds of speech; a larger answer is not decoded or kept.
constexpr size_t kMaxVoiceBytes = 2 * 1024 * 1024;
constexpr int32_t kNoScene = 0;
constexpr int32_t kLoginScene = 10000;

using Sound = Services<SoundServices>;

std::string lowerAscii(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

struct UrlParts {
    std::string scheme; // lower case
    std::string host;   // lower case
    std::string port;   // the scheme's default when none is written
};

// The scheme, host and port of an absolute URL, read by libcurl's URL parser (the same one that
// fetches it); none when it does not parse or carries a user part, which could make one host
// look like another.
std::optional<UrlParts> urlParts(const std::string& url) {
    if (url.empty() || url.find('\\') != std::string::npos) {
        return std::nullopt;
    }
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> h(curl_url(), &curl_url_cleanup);
    if (!h || curl_url_set(h.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    auto part = [&h](CURLUPart what, unsigned int flags) -> std::optional<std::string> {
        char* text = nullptr;
        if (curl_url_get(h.get(), what, &text, flags) != CURLUE_OK || !text) {
            return std::nullopt;
        }
        std::string out(text);
        curl_free(text);
        return out;
    };
    if (part(CURLUPART_USER, 0) || part(CURLUPART_PASSWORD, 0)) {
        return std::nullopt;
    }
    auto scheme = part(CURLUPART_SCHEME, 0);
    auto host = part(CURLUPART_HOST, 0);
    auto port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || host->empty() || !port) {
        return std::nullopt;
    }
    return UrlParts{lowerAscii(*scheme), lowerAscii(*host), *port};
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
    const auto got = urlParts(url);
    if (!got || !(got->scheme == "https" || (got->scheme == "http" && loopbackVoiceHost(got->host)))) {
        return false;
    }
    const auto server = urlParts(
        ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_CHAT_VOICE_URL));
    return server && got->host == server->host && got->port == server->port;
}

bool SoundManager::bgSoundOpen() {
    return Sound::call("sound setting", &SoundServices::bgSoundOpen);
}

bool SoundManager::effectSoundOpen() {
    return Sound::call("sound setting", &SoundServices::effectSoundOpen);
}

SoundManager::SoundManager() {
    p_soundmgr = this;
}

SoundManager::~SoundManager() {
    endLifetime();
    if (p_soundmgr == this) {
        p_soundmgr = nullptr;
    }
    m_updateJob.stop();
}

void SoundManager::init() {
    engine::GameObject* root = engine::GameObject::Find("UIRoot");
    auto source = [root](const char* name) -> engine::Ref<engine::AudioSource> {
        engine::GameObject* go = root ? root->findChild(std::string("Audio/") + name) : nullptr;
        engine::AudioSource* src = go ? go->GetComponent<engine::AudioSource>() : nullptr;
        if (!src) {
            LoggerHelper::Error(std::string("sound: no audio source at UIRoot/Audio/") + name);
        }
        return engine::Ref<engine::AudioSource>(src);
    };
    m_sceneSource = source(SCENE_SOUND_SOURCE_NAME);
    m_effectSource = source(EFFECT_SOUND_SOURCE_NAME);
    m_chatSource = source(CHAT_SOUND_SOURCE_NAME);
    const std::vector<std::string> nativePreload; // nothing is preloaded natively
    for (const std::string& p : nativePreload) {
        AudioCenter::load(p);
    }
    // The chat flag must be cleared once a voice message ends, or music stays off for good.
    if (!m_updateJob.start([this](int32_t elapsed, int32_t now) { onUpdate(elapsed, now); }, UPDATE_INTERVAL_MS, true,
                           "sound update")) {
        LoggerHelper::Warning("sound: no scheduler; music will not come back after a voice message");
    }
}

// Music.

void SoundManager::playSceneSound(const std::string& name, bool isLoop) {
    if (!bgSoundOpen() || m_isChatPlaying) {
        return;
    }
    m_soundScene = name;
    m_soundSceneLoop = isLoop;
    cacheAndPlay(
        name, PathManager::getSceneSound(name), isLoop,
        [this](engine::AudioClip* clip, bool loop, const std::string& n) { playBySceneSource(clip, loop, n); });
}

void SoundManager::playSceneSound() {
    std::optional<std::string> name = getCurSceneSound();
    if (!name || name->empty() || *name == m_soundScene) {
        return;
    }
    playSceneSound(*name, true);
}

std::optional<std::string> SoundManager::getCurSceneSound() const {
    int32_t id = kNoScene;
    guardedCall("sound: scene id", [&] { id = Sound::callOr("sound: scene id", &SoundServices::sceneId, kNoScene); });
    if (id == kNoScene || id == kLoginScene) {
        return std::nullopt;
    }
    std::optional<std::string> music;
    guardedCall("sound: scene music",
                [&] { music = Sound::call("sound: scene music", &SoundServices::mapMusic, std::to_string(id)); });
    return music;
}

void SoundManager::stopSceneSound() {
    m_soundScene.clear();
    if (m_sceneSource) {
        m_sceneSource->Stop();
    }
}

void SoundManager::pauseSceneSound() {
    if (m_sceneSource) {
        m_sceneSource->Pause();
    }
}

void SoundManager::resumeSceneSound() {
    if (bgSoundOpen() && !m_isChatPlaying && m_sceneSource) {
        m_sceneSource->UnPause();
    }
}

// Effects.

void SoundManager::playUIEffectSound(const std::string& sound, bool isLoop, engine::AudioSource* source) {
    if (!effectSoundOpen()) {
        return;
    }
    const std::string path = PathManager::getUIEffectSound(sound);
    if (source) {
        playObjectSound(source, path, isLoop);
        return;
    }
    cacheAndPlay(sound, path, isLoop, [this](engine::AudioClip* clip, bool loop, const std::string& n) {
        playByEffectSource(clip, loop, n);
    });
}

void SoundManager::playGuideSound(const std::string& sound, bool isLoop, engine::AudioSource* source) {
    if (!effectSoundOpen()) {
        return;
    }
    const std::string path = PathManager::getGuideSound(sound);
    if (source) {
        playObjectSound(source, path, isLoop);
        return;
    }
    cacheAndPlay(sound, path, isLoop, [this](engine::AudioClip* clip, bool loop, const std::string& n) {
        playByEffectSource(clip, loop, n);
    });
}

void SoundManager::playSkillSound(engine::AudioSource* source, const std::string& sound, bool isLoop) {
    if (!effectSoundOpen()) {
        return;
    }
    playObjectSound(source, PathManager::getSkillSound(sound), isLoop);
}

void SoundManager::preloadSkillSound(const std::string& sound) {
    cacheSoundUnity(sound, PathManager::getSkillSound(sound), nullptr);
}

void SoundManager::preLoadSound(const std::string& name, const std::string& path) {
    cacheSoundUnity(name, path, nullptr);
}

// Loading and playing.

void SoundManager::cacheAndPlay(const std::string& name, const std::string& path, bool isLoop, PlayAction play) {
    if (const AssetObject* cached = m_audioClipDict.find(name)) {
        play(dynamic_cast<engine::AudioClip*>(cached->get()), isLoop, name);
        return;
    }
    cacheSoundUnity(name, path, [play, isLoop, name](engine::AudioClip* clip) { play(clip, isLoop, name); });
}

void SoundManager::cacheSoundUnity(const std::string& name, const std::string& path, CacheDone done) {
    AssetManager* assets = AssetManager::Instance();
    if (!assets) {
        LoggerHelper::Error("sound: no asset manager to load " + path);
        return;
    }
    assets->getResource(
        path,
        [this, self = engine::weakSelf(this), name, done](const AssetObject& obj) {
            if (!self) {
                // The manager went (a restart): nothing holds the object any more.
                if (obj && AssetManager::Instance()) {
                    AssetManager::Instance()->release(obj.get());
                }
                return;
            }
            if (!obj) {
                LoggerHelper::Warning("sound: nothing loaded for " + name);
                if (done) {
                    done(nullptr);
                }
                return;
            }
            if (const AssetObject* cached = m_audioClipDict.find(name)) {
                // Another load of the same name finished first: keep that one.
                AssetManager::Instance()->release(obj.get());
                if (done) {
                    done(dynamic_cast<engine::AudioClip*>(cached->get()));
                }
                return;
            }
            // A loaded object that is not a clip is kept (so it is released at the scene change)
            // but plays nothing.
            m_audioClipDict.put(name, obj);
            if (done) {
                done(dynamic_cast<engine::AudioClip*>(obj.get()));
            }
        },
        nullptr, false);
}

void SoundManager::playObjectSound(engine::AudioSource* source, const std::string& path, bool isLoop) {
    engine::Ref<engine::AudioSource> ref(source);
    cacheAndPlay(path, path, isLoop, [this, ref](engine::AudioClip* clip, bool loop, const std::string&) {
        if (ref) {
            playBySource(ref.get(), clip, loop, false);
        }
    });
}

void SoundManager::playBySceneSource(engine::AudioClip* clip, bool isLoop, const std::string& name) {
    // A clip that arrives after the music was changed or stopped is not played.
    if (name == m_soundScene && m_sceneSource) {
        playBySource(m_sceneSource.get(), clip, isLoop, true);
    }
}

void SoundManager::playByEffectSource(engine::AudioClip* clip, bool isLoop, const std::string& /*name*/) {
    if (m_effectSource) {
        playBySource(m_effectSource.get(), clip, isLoop, false);
    }
}

void SoundManager::playByChatSource(engine::AudioClip* clip) {
    if (m_chatSource) {
        playBySource(m_chatSource.get(), clip, false, false);
    }
}

void SoundManager::playBySource(engine::AudioSource* source, engine::AudioClip* clip, bool isLoop, bool isScene) {
    if (!source || !source->isActiveAndEnabled()) {
        return;
    }
    source->setClip(clip);
    source->setLoop(isLoop);
    source->setVolume(isScene ? m_sceneVolume : m_effectVolume);
    source->Play();
}

// Voice messages.

std::string SoundManager::getChatVoiceFilePath(const std::string& url) {
    // Named by a hash of the address: the address comes from other players and must not pick
    // the file's name or folder.
    return FileUtils::getSaveFilePath() + "voicetemp/" + UtilsGame::MD5Encrypt(url);
}

void SoundManager::playChatVoice(const std::string& url, std::function<void()> onDone) {
    if (url == m_voiceChat) {
        return;
    }
    if (!isAcceptedVoiceUrl(url)) {
        LoggerHelper::Error("voice message refused, not an address of the voice server: " + engine::redactUrl(url));
        return;
    }
    m_voiceChat = url;
    const std::string path = getChatVoiceFilePath(url);
    const bool saved = std::find(m_recordSounds.begin(), m_recordSounds.end(), path) != m_recordSounds.end();
    std::string source = url;
    if (saved) {
        source = std::string(AppConfig::ASSET_FILE_HEAD) + path;
    } else if (static_cast<int32_t>(m_recordSounds.size()) >= MAX_SAVE_VOICE_FILE_NUM) {
        FileUtils::delFile(m_recordSounds.front());
        m_recordSounds.erase(m_recordSounds.begin());
    }
    WWWLoader* loader = WWWLoader::Instance();
    if (!loader) {
        LoggerHelper::Error("voice message: no web loader");
        m_voiceChat.clear();
        return;
    }
    loader->load(
        source,
        [this, self = engine::weakSelf(this), url, path, saved, onDone](const std::shared_ptr<engine::WWW>& www) {
            if (!self) {
                if (WWWLoader::Instance()) {
                    WWWLoader::Instance()->dispose(www->url());
                }
                return;
            }
            onVoiceLoaded(url, path, !saved, www, onDone);
        },
        engine::whileAlive(this,
                           [this, url](const std::string& error) {
                               LoggerHelper::Warning("voice message could not be fetched: " + error);
                               // Forget it, so asking for the same message again tries again.
                               if (m_voiceChat == url) {
                                   m_voiceChat.clear();
                               }
                           }),
        kVoiceWaitSeconds);
}

void SoundManager::onVoiceLoaded(const std::string& url, const std::string& path, bool fromWeb,
                                 const std::shared_ptr<engine::WWW>& www, const std::function<void()>& onDone) {
    WWWLoader* loader = WWWLoader::Instance();
    if (url != m_voiceChat) {
        // The player asked for another message meanwhile.
        if (loader) {
            loader->dispose(www->url());
        }
        return;
    }
    if (www->bytes().size() > kMaxVoiceBytes) {
        LoggerHelper::WarningF("voice message of {} bytes refused", www->bytes().size());
        if (loader) {
            loader->dispose(www->url());
        }
        m_voiceChat.clear();
        return;
    }
    if (fromWeb) {
        if (FileUtils::saveFile(path, www->bytes())) {
            m_recordSounds.push_back(path);
        }
    }
    engine::AssetRef<engine::AudioClip> clip = www->audioClip();
    m_isChatPlaying = true;
    playByChatSource(clip.get());
    // The interrupted music is remembered and comes back when the message ends.
    if (!m_soundScene.empty() && m_soundSceneLoop) {
        m_musicBeforeVoice = m_soundScene;
    }
    stopSceneSound();
    if (loader) {
        loader->dispose(www->url());
    }
    if (onDone) {
        onDone();
    }
}

void SoundManager::onUpdate(int32_t /*elapsed*/, int32_t /*now*/) {
    if (m_isChatPlaying && (!m_chatSource || !m_chatSource->isPlaying())) {
        m_isChatPlaying = false;
        if (m_soundScene.empty()) {
            // The message interrupted the music: the scene's own music comes back, or else the
            // looping music that was playing (the login screen's has no scene row).
            std::string remembered = std::move(m_musicBeforeVoice);
            m_musicBeforeVoice.clear();
            std::optional<std::string> current = getCurSceneSound();
            if (current && !current->empty()) {
                playSceneSound(*current, true);
            } else if (!remembered.empty()) {
                playSceneSound(remembered, true);
            }
            return;
        }
    }
    // Looping music that fell silent (and is not paused) plays again; music that was meant to
    // play once is left alone, and nothing plays while its new clip is still loading.
    if (m_isChatPlaying || m_soundScene.empty() || !m_soundSceneLoop || !m_sceneSource || !bgSoundOpen() ||
        m_sceneSource->isPlaying() || m_sceneSource->isPaused()) {
        return;
    }
    const AssetObject* cached = m_audioClipDict.find(m_soundScene);
    if (cached && cached->get() == m_sceneSource->clip() && m_sceneSource->clip()) {
        m_sceneSource->Play();
    }
}

// Scene changes.

void SoundManager::onSceneClear() {
    try {
        if (m_effectSource) {
            m_effectSource->Stop();
            m_effectSource->setClip(nullptr);
        }
        const engine::AudioClip* playing =
            m_sceneSource && m_sceneSource->isPlaying() ? m_sceneSource->clip() : nullptr;
        std::vector<std::string> gone;
        AssetManager* assets = AssetManager::Instance();
        m_audioClipDict.forEach([&](const std::string& name, const AssetObject& obj) {
            if (playing && obj.get() == playing) {
                return;
            }
            if (assets && obj) {
                assets->release(obj.get());
            }
            gone.push_back(name);
        });
        for (const std::string& name : gone) {
            m_audioClipDict.erase(name);
        }
        const std::vector<int32_t> nativeIds; // nothing is cached natively
        for (int32_t id : nativeIds) {
            AudioCenter::unload(id);
        }
    } catch (const std::exception& e) {
        engine::Console::error(std::string("onSceneClear with Exception:") + e.what());
    }
}

} // namespace kt
