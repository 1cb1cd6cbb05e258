/*
 * Plays scene music, effects and voice messages through three audio sources found under UIRoot,
 * and through sources that callers pass in. Clips load asynchronously and are cached in
 * m_audioClipDict, which holds each loaded object until onSceneClear releases it. m_soundScene
 * names the music that is wanted, and a clip arriving late is checked against it. A voice message
 * sets m_isChatPlaying and stops the music; the scheduled onUpdate notices the end of the message,
 * brings music back and restarts a loop that fell silent. init must run first, as it finds the
 * sources and starts that update.
 */
#include "core/sound/SoundManager.h"
#include "core/Guarded.h"

#include "core/Global.h"
#include "core/SchedulerManager.h"
#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "engine/Console.h"
#include "engine/GameObject.h"

#include <optional>

namespace kt {

namespace {

constexpr int32_t kNoScene = 0;
constexpr int32_t kLoginScene = 10000;

using Sound = Services<SoundServices>;

} // namespace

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
    // The pointer is cleared if it still names this object; a manager built later has already put
    // itself there and keeps its place.
    if (p_soundmgr == this) {
        p_soundmgr = nullptr;
    }
    // The job's callback holds a bare this, so it must not run once the members are gone.
    m_updateJob.stop();
}

// A source that is not found is logged and left as an empty reference. The playing methods test
// for that, so a missing object silences its own channel and leaves the others working.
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
    // A refused request is not remembered: m_soundScene keeps its value, and the music that
    // follows a voice message is chosen in onUpdate.
    if (!bgSoundOpen() || m_isChatPlaying) {
        return;
    }
    // The name is set before the load starts because playBySceneSource compares against it. If A
    // is asked for and then B, the clip of A arrives to find B here and is dropped.
    m_soundScene = name;
    m_soundSceneLoop = isLoop;
    cacheAndPlay(
        name, PathManager::getSceneSound(name), isLoop,
        [this](engine::AudioClip* clip, bool loop, const std::string& n) { playBySceneSource(clip, loop, n); });
}

// Starts the current scene's own music. When that music is already the wanted one it returns, so
// it does not begin again from the start.
void SoundManager::playSceneSound() {
    std::optional<std::string> name = getCurSceneSound();
    if (!name || name->empty() || *name == m_soundScene) {
        return;
    }
    playSceneSound(*name, true);
}

std::optional<std::string> SoundManager::getCurSceneSound() const {
    // Both results start out as nothing, so a guarded call that ends without assigning gives no
    // music rather than a wrong scene.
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

// Clearing the name does more than silence the source: a clip still loading is then dropped on
// arrival, and onUpdate has no loop to restart. Pausing keeps the name, so the music can go on
// later.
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
    // The setting is read when the sound is requested; a clip already loading still plays if the
    // setting is turned off meanwhile.
    if (!effectSoundOpen()) {
        return;
    }
    const std::string path = PathManager::getUIEffectSound(sound);
    // With a source given, the sound plays there and is cached under its path; otherwise it plays
    // on the shared effect source and is cached under its name.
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

// Loads into the cache without playing, whatever the effect setting says. The null callback is
// allowed, since cacheSoundUnity tests it before each call.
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

// Each loaded object is either put in the dictionary, which then holds it until the scene change,
// or released here. Two requests for one name before the first has loaded cause two loads: the
// first result is stored, the second is given back and its callback gets the stored clip.
void SoundManager::cacheSoundUnity(const std::string& name, const std::string& path, CacheDone done) {
    AssetManager* assets = AssetManager::Instance();
    if (!assets) {
        LoggerHelper::Error("sound: no asset manager to load " + path);
        return;
    }
    assets->getResource(
        path,
        [this, self = engine::weakSelf(this), name, done](const AssetObject& obj) {
            // Tested before any member is touched, because the load can outlast the manager.
            if (!self) {
                // The manager went (a restart): nothing holds the object any more.
                if (obj && AssetManager::Instance()) {
                    AssetManager::Instance()->release(obj.get());
                }
                return;
            }
            if (!obj) {
                LoggerHelper::Warning("sound: nothing loaded for " + name);
                // The callback still runs after a failed load, with null for the clip.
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
    // The clip may arrive after the source's object was destroyed, so a reference is held instead
    // of the raw pointer and tested on arrival. A null source loads the clip and plays nothing.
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
        // Voice messages do not loop and use the effect volume; a looping one would keep onUpdate
        // from seeing its end.
        playBySource(m_chatSource.get(), clip, false, false);
    }
}

void SoundManager::playBySource(engine::AudioSource* source, engine::AudioClip* clip, bool isLoop, bool isScene) {
    // A disabled or inactive source is left untouched, clip and volume included.
    if (!source || !source->isActiveAndEnabled()) {
        return;
    }
    source->setClip(clip);
    source->setLoop(isLoop);
    // The volume is taken at the moment of playing.
    source->setVolume(isScene ? m_sceneVolume : m_effectVolume);
    source->Play();
}

// Voice messages.

void SoundManager::playChatVoice(const std::string& url, std::function<void()> onDone) {
    // A request for the url already held in m_voiceChat is ignored, so repeated taps do not fetch
    // it again.
    if (url == m_voiceChat) {
        return;
    }
    const VoiceCache::Fetch fetch = m_voices.fetch(
        url, [this, url] { return url == m_voiceChat; },
        [this, onDone](const engine::AssetRef<engine::AudioClip>& clip) { onVoiceReady(clip.get(), onDone); },
        [this, url] {
            // Forget it, so asking for the same message again tries again.
            if (m_voiceChat == url) {
                m_voiceChat.clear();
            }
        });
    if (fetch == VoiceCache::Fetch::Started) {
        m_voiceChat = url;
    } else if (fetch == VoiceCache::Fetch::NoLoader) {
        m_voiceChat.clear();
    }
}

void SoundManager::onVoiceReady(engine::AudioClip* clip, const std::function<void()>& onDone) {
    // Set first, since this flag holds back playSceneSound, resumeSceneSound and the restart in
    // onUpdate while the message plays.
    m_isChatPlaying = true;
    playByChatSource(clip);
    // The interrupted music is remembered and comes back when the message ends.
    if (!m_soundScene.empty() && m_soundSceneLoop) {
        m_musicBeforeVoice = m_soundScene;
    }
    stopSceneSound();
    if (onDone) {
        onDone();
    }
}

void SoundManager::onUpdate(int32_t /*elapsed*/, int32_t /*now*/) {
    // A chat source that has gone counts as finished, so the flag cannot stay set for want of a
    // source.
    if (m_isChatPlaying && (!m_chatSource || !m_chatSource->isPlaying())) {
        // Cleared before any music is asked for, because playSceneSound returns at once while it
        // is set.
        m_isChatPlaying = false;
        if (m_soundScene.empty()) {
            // The message interrupted the music: the scene's own music comes back, or else the
            // looping music that was playing (the login screen's has no scene row).
            std::string remembered = std::move(m_musicBeforeVoice);
            // A moved-from string has no specified content, so it is emptied explicitly; old music
            // cannot then return after a later message.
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
    // The source must hold the clip of the wanted name. While B is loading after A, the source
    // still has A's clip and B is not cached, so A is not started again. The last test rules out
    // two nulls comparing equal.
    if (cached && cached->get() == m_sceneSource->clip() && m_sceneSource->clip()) {
        m_sceneSource->Play();
    }
}

// Scene changes.

void SoundManager::onSceneClear() {
    try {
        // The effect source lets go of its clip first, since the loop below releases the cached
        // effects.
        if (m_effectSource) {
            m_effectSource->Stop();
            m_effectSource->setClip(nullptr);
        }
        // Music that is sounding survives the change: its clip stays cached and is not released,
        // so it plays on into the next scene.
        const engine::AudioClip* playing =
            m_sceneSource && m_sceneSource->isPlaying() ? m_sceneSource->clip() : nullptr;
        // Names are gathered first and erased afterwards, so the dictionary does not change while
        // forEach walks it.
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
