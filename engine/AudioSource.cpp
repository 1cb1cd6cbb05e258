/*
 * Models playback by clock arithmetic alone. Play stamps m_startMicros, and the position is the
 * real clock minus that stamp; Pause freezes the position and UnPause shifts the stamp. Nothing
 * here fires when a clip runs out: m_state stays Playing, and isPlaying compares the elapsed time
 * with the clip's length when asked.
 */
#include "engine/AudioSource.h"

#include "engine/ComponentRegistry.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "engine/VisualRecorder.h"

#include <algorithm>
#include <cmath>

namespace kt::engine {

namespace {
// Registers on first use of the type's code, so prefabs read after any audio code ran know it.
const bool kAudioSourceRegistered = [] {
    AudioSource::registerType();
    return true;
}();
} // namespace

void AudioSource::registerType() {
    if (!ComponentRegistry::has("AudioSource")) {
        ComponentRegistry::registerType<AudioSource>("AudioSource");
    }
    if (!GameObject::isAutoAddable(typeid(AudioSource))) {
        GameObject::registerAutoAdd<AudioSource>();
    }
}

void AudioSource::setClip(AudioClip* clip) {
    (void)kAudioSourceRegistered;
    // Stop comes before the assignment so that its record names the old clip. Setting the same
    // clip again does not interrupt it.
    if (clip != m_clip.get()) {
        Stop();
    }
    m_clip = AssetRef<AudioClip>(clip);
}

void AudioSource::setVolume(float volume) {
    // NaN is handled apart because clamp would let it through.
    m_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Console::warning("Can not play a disabled audio source");
        return;
    }
    if (!m_clip) {
        m_state = State::Stopped;
        return;
    }
    m_state = State::Playing;
    m_startMicros = Time::realtimeMicros();
    m_pausedMicros = 0;
    ++m_playCount;
    VisualRecorder::record("audio.play", this, m_clip->assetPath() + (m_loop ? " loop" : ""));
}

void AudioSource::Stop() {
    // Recorded only when leaving another state, so repeated stops add no events.
    if (m_state != State::Stopped) {
        VisualRecorder::record("audio.stop", this, m_clip ? m_clip->assetPath() : std::string());
    }
    m_state = State::Stopped;
    m_pausedMicros = 0;
}

void AudioSource::Pause() {
    // isPlaying rather than m_state, so a clip that has already run out cannot be paused.
    if (isPlaying()) {
        // Read before the state changes, since a paused source reports m_pausedMicros itself.
        m_pausedMicros = elapsedMicros();
        m_state = State::Paused;
    }
}

void AudioSource::UnPause() {
    if (m_state == State::Paused) {
        // Paused at 2 s and resumed at clock 10 s, the start becomes 8 s, so at clock 11 s the
        // position is 3 s.
        m_startMicros = Time::realtimeMicros() - m_pausedMicros;
        m_state = State::Playing;
    }
}

int64_t AudioSource::elapsedMicros() const {
    if (m_state == State::Paused) {
        return m_pausedMicros;
    }
    if (m_state != State::Playing) {
        return 0;
    }
    return Time::realtimeMicros() - m_startMicros;
}

bool AudioSource::isPlaying() const {
    if (m_state != State::Playing || !m_clip) {
        return false;
    }
    if (m_loop) {
        return true;
    }
    const double length = static_cast<double>(m_clip->length());
    return static_cast<double>(elapsedMicros()) < length * 1e6;
}

double AudioSource::time() const {
    if (!m_clip || m_state == State::Stopped) {
        return 0.0;
    }
    const double length = static_cast<double>(m_clip->length());
    double t = static_cast<double>(elapsedMicros()) / 1e6;
    // After 5 s a 2 s clip reads 1 s when looping and 2 s otherwise. The length test keeps fmod
    // from dividing by zero.
    if (m_loop && length > 0.0) {
        return std::fmod(t, length);
    }
    return std::min(t, length);
}

// Absent keys leave the current values alone.
void AudioSource::loadProperties(const JsonValue& props) {
    if (const JsonValue* v = props.get("loop")) {
        m_loop = v->asBool(false);
    }
    if (const JsonValue* v = props.get("volume")) {
        setVolume(static_cast<float>(v->asDouble(1.0)));
    }
    if (const JsonValue* v = props.get("enabled")) {
        setEnabled(v->asBool(true));
    }
}

void AudioSource::saveProperties(JsonValue& props) const {
    props.set("loop", m_loop);
    props.set("volume", static_cast<double>(m_volume));
    props.set("enabled", enabled());
}

} // namespace kt::engine
