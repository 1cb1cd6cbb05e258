/*
 * Translates between on/off tags and integers in PlayerPrefs, one key per switch. The getters go
 * through one of two helpers that differ in their default, and the setters through store(). The
 * background sound setter also acts on the sound manager, and the auto battle setter also flushes
 * the store.
 */
#include "features/settings/SettingData.h"

#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "engine/PlayerPrefs.h"

#include <string_view>

namespace kt {
namespace {

// The tags in the integer form in which they are stored.
constexpr int32_t OPEN = static_cast<int32_t>(SettingOpenTag::OPEN);
constexpr int32_t CLOSE = static_cast<int32_t>(SettingOpenTag::CLOSE);

// Switches that are on unless the player turned them off (2).
SettingOpenTag onUnlessClosed(std::string_view key) {
    // Only an exact CLOSE turns the switch off: a missing key yields the default OPEN, and a stray
    // value such as 7 also reads as OPEN.
    return engine::PlayerPrefs::GetInt(key, OPEN) == CLOSE ? SettingOpenTag::CLOSE : SettingOpenTag::OPEN;
}

// Switches that are off unless the player turned them on (1).
SettingOpenTag offUnlessOpened(std::string_view key) {
    // The mirror case: only an exact OPEN turns the switch on, so a stray 7 reads as CLOSE here.
    return engine::PlayerPrefs::HasKey(key) && engine::PlayerPrefs::GetInt(key, CLOSE) == OPEN ? SettingOpenTag::OPEN
                                                                                               : SettingOpenTag::CLOSE;
}

void store(std::string_view key, SettingOpenTag tag) {
    // Writes the value without calling Save().
    engine::PlayerPrefs::SetInt(key, static_cast<int32_t>(tag));
}

} // namespace

SettingOpenTag SettingData::getEffectSoundTag() const {
    return onUnlessClosed(SettingDefine::EFFECT_SOUND_KEY);
}

void SettingData::setEffectSoundTag(SettingOpenTag tag) {
    store(SettingDefine::EFFECT_SOUND_KEY, tag);
}

SettingOpenTag SettingData::getBgSoundTag() const {
    return onUnlessClosed(SettingDefine::BG_SOUND_KEY);
}

void SettingData::setBgSoundTag(SettingOpenTag tag) {
    // Stored before the music is touched, so any query of the switch during playSceneSound already
    // reads the new value.
    store(SettingDefine::BG_SOUND_KEY, tag);
    // Without a sound manager the choice is still kept; there is just no music to start or stop.
    if (!Global::get<SoundManager>()) {
        return;
    }
    if (tag == SettingOpenTag::OPEN) {
        Global::get<SoundManager>()->playSceneSound();
    } else {
        Global::get<SoundManager>()->stopSceneSound();
    }
}

SettingOpenTag SettingData::getPhyFillTag() const {
    return onUnlessClosed(SettingDefine::PHYFILL_KEY);
}

void SettingData::setPhyFillTag(SettingOpenTag tag) {
    store(SettingDefine::PHYFILL_KEY, tag);
}

SettingOpenTag SettingData::getPhyGetTag() const {
    return onUnlessClosed(SettingDefine::PHYGET_KEY);
}

void SettingData::setPhyGetTag(SettingOpenTag tag) {
    store(SettingDefine::PHYGET_KEY, tag);
}

SettingOpenTag SettingData::getPerformanceTag() const {
    return offUnlessOpened(SettingDefine::PERFORMANCE_KEY);
}

void SettingData::setPerformanceTag(SettingOpenTag tag) {
    store(SettingDefine::PERFORMANCE_KEY, tag);
}

// The stored choice alone; SettingManager::getAutoBattleOpen also takes a running guide into
// account.
SettingOpenTag SettingData::getAutoBattleTag() const {
    return offUnlessOpened(SettingDefine::AUTOBATTLE_KEY);
}

void SettingData::setAutoBattleTag(SettingOpenTag tag) {
    store(SettingDefine::AUTOBATTLE_KEY, tag);
    engine::PlayerPrefs::Save();
}

} // namespace kt
