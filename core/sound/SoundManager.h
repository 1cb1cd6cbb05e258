#pragma once
// Every sound of the client. Three audio sources under the interface root carry the shared
// channels (background music, interface and tutorial effects, chat voice messages); skill and
// object sounds play on sources their callers hand in. Clips are loaded by resource path through
// the asset manager and cached until the next scene change. Two device settings switch music and
// effects on and off. Voice messages come from the voice cache (VoiceCache.h) and play on the chat
// source.
#include "core/BaseManager.h"
#include "core/OrderedMap.h"
#include "core/ScheduledJob.h"
#include "core/Services.h"
#include "core/assets/AssetType.h"
#include "core/sound/VoiceCache.h"
#include "engine/AudioSource.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

// What a button's click sound reaches: the sound manager, through `p_soundmgr`, which the manager
// sets when it is made (the buttons' click-sound component reads it).
class IBaseSoundManager {
public:
    virtual ~IBaseSoundManager() = default;
    virtual void playUIEffectSound(const std::string& sound, bool isLoop, engine::AudioSource* source) = 0;
    static inline IBaseSoundManager* p_soundmgr = nullptr;
};

// The native sound player: it has no implementation behind it, every call does nothing.
class AudioCenter {
public:
    static int32_t load(const std::string& /*path*/) { return 0; }
    static int32_t play(int32_t /*id*/, bool /*loop*/) { return 0; }
    static int32_t stop(int32_t /*id*/) { return 0; }
    static int32_t unload(int32_t /*id*/) { return 0; }
};

// What the manager reads from the layers above it, installed at set-up as Services<SoundServices>:
// the scene id, the music of a map row, and the two sound settings (the settings feature).
struct SoundServices {
    // Filled by the core wiring.
    Hook<int32_t()> sceneId;
    Hook<std::optional<std::string>(const std::string& mapId)> mapMusic;
    // Filled by settings.
    Hook<bool()> bgSoundOpen;
    Hook<bool()> effectSoundOpen;
};

// Anchored: late load completions watch its lifetime.
class SoundManager : public BaseManager<SoundManager>, public IBaseSoundManager, public engine::Anchored {
public:
    static constexpr const char* SCENE_SOUND_SOURCE_NAME = "SceneSoundSource";
    static constexpr const char* EFFECT_SOUND_SOURCE_NAME = "EffectSoundSource";
    static constexpr const char* CHAT_SOUND_SOURCE_NAME = "ChatSoundSource";
    // How often the chat flag is looked at, so music comes back once a voice message ends.
    static constexpr int32_t UPDATE_INTERVAL_MS = 200;

    SoundManager();
    ~SoundManager() override;

    // Finds the three shared sources under "UIRoot/Audio/" and starts the per-interval check.
    void init();

    // Refused while music is switched off or a voice message plays; otherwise makes `name` the
    // wanted music and plays it from the beginning.
    void playSceneSound(const std::string& name, bool isLoop);
    // The current scene's music, looping, unless there is none or it is already the wanted one.
    void playSceneSound();
    // None for no scene (0), the login scene (10000) and a scene without a map row.
    std::optional<std::string> getCurSceneSound() const;
    void stopSceneSound();
    void pauseSceneSound();
    void resumeSceneSound();

    void playUIEffectSound(const std::string& sound, bool isLoop, engine::AudioSource* source) override;
    void playGuideSound(const std::string& sound, bool isLoop, engine::AudioSource* source);
    void playSkillSound(engine::AudioSource* source, const std::string& sound, bool isLoop);
    void stopSkillSound(const std::string& /*sound*/) {}
    void preloadSkillSound(const std::string& sound);
    void preLoadSound(const std::string& name, const std::string& path);

    // Plays a voice message on the chat source; the same URL twice in a row plays once. Only the
    // voice server's addresses are fetched (isAcceptedVoiceUrl). `onDone` runs once the message
    // started.
    void playChatVoice(const std::string& url, std::function<void()> onDone = {});

    // During a scene switch: stops the effect source and lets go of every cached clip except
    // the music playing now.
    void onSceneClear();
    // Clears the chat flag once the voice message ended and brings the music back; looping music
    // that fell silent plays again.
    void onUpdate(int32_t elapsed, int32_t now);

    // Inspection (tests and tools).
    bool isChatPlaying() const { return m_isChatPlaying; }
    const std::string& wantedMusic() const { return m_soundScene; }
    const VoiceCache& voices() const { return m_voices; }
    bool isCached(const std::string& name) const { return m_audioClipDict.contains(name); }
    size_t cacheSize() const { return m_audioClipDict.size(); }
    engine::AudioSource* sceneSource() const { return m_sceneSource.get(); }
    engine::AudioSource* effectSource() const { return m_effectSource.get(); }
    engine::AudioSource* chatSource() const { return m_chatSource.get(); }

private:
    using PlayAction = std::function<void(engine::AudioClip* clip, bool isLoop, const std::string& name)>;
    using CacheDone = std::function<void(engine::AudioClip* clip)>;

    void cacheAndPlay(const std::string& name, const std::string& path, bool isLoop, PlayAction play);
    void cacheSoundUnity(const std::string& name, const std::string& path, CacheDone done);
    void playObjectSound(engine::AudioSource* source, const std::string& path, bool isLoop);
    void playBySceneSource(engine::AudioClip* clip, bool isLoop, const std::string& name);
    void playByEffectSource(engine::AudioClip* clip, bool isLoop, const std::string& name);
    void playByChatSource(engine::AudioClip* clip);
    void playBySource(engine::AudioSource* source, engine::AudioClip* clip, bool isLoop, bool isScene);
    void onVoiceReady(engine::AudioClip* clip, const std::function<void()>& onDone);
    static bool bgSoundOpen();
    static bool effectSoundOpen();

    engine::Ref<engine::AudioSource> m_sceneSource;
    engine::Ref<engine::AudioSource> m_effectSource;
    engine::Ref<engine::AudioSource> m_chatSource;
    OrderedMap<std::string, AssetObject> m_audioClipDict;
    std::string m_soundScene;
    bool m_soundSceneLoop = true;
    bool m_isChatPlaying = false;
    // The voice message asked for last, while it is fetched and after it started.
    std::string m_voiceChat;
    VoiceCache m_voices;
    float m_sceneVolume = 1.0f;
    float m_effectVolume = 1.0f;
    ScheduledJob m_updateJob;
    // The looping music a voice message interrupted, played again when the message ends.
    std::string m_musicBeforeVoice;
};

} // namespace kt
