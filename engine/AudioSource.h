#pragma once
// A source that plays one clip at a time. Nothing is heard headless, but the playing state is
// real: a started clip plays for its length on the real-time clock (sound does not follow the
// time scale), or until it is stopped; a looping clip plays until stopped.
#include "engine/Asset.h"
#include "engine/Behaviour.h"

#include <cstdint>

namespace kt::engine {

class AudioSource final : public Behaviour {
public:
    AudioClip* clip() const { return m_clip.get(); }
    // The source keeps the clip loaded while it holds it. Changing the clip stops playback.
    void setClip(AudioClip* clip);
    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }
    float volume() const { return m_volume; }
    // Clamped to 0..1.
    void setVolume(float volume);

    // From the beginning of the clip. Refused (with a console warning) while the source is not
    // active and enabled, or has no clip.
    void Play();
    void Stop();
    // Keeps the position; UnPause goes on from there.
    void Pause();
    void UnPause();

    bool isPlaying() const;
    bool isPaused() const { return m_state == State::Paused; }
    // Playback position in seconds (0 while stopped).
    double time() const;
    // How many times Play started the clip (tests read it).
    int32_t playCount() const { return m_playCount; }

    std::string_view typeName() const override { return "AudioSource"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

    // Prefabs may name the type, and blank nodes add it on demand.
    static void registerType();

    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };
    int64_t elapsedMicros() const;

    AssetRef<AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    State m_state = State::Stopped;
    int64_t m_startMicros = 0;  // real clock at the (adjusted) start
    int64_t m_pausedMicros = 0; // position held while paused
    int32_t m_playCount = 0;
};

} // namespace kt::engine
