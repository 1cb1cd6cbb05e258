#pragma once
// The six on/off switches of this device, read from and written to the device key-value store.
// Nothing is cached: every getter reads the store again, so a value changed anywhere counts at
// the next question. Missing or unknown stored values read as the switch's default (sound and
// notices on, performance mode and auto battle off).
#include "defs/SettingDefine.h"

namespace kt {

using SettingOpenTag = SettingDefine::SettingOpenTag;

class SettingData {
public:
    SettingOpenTag getEffectSoundTag() const;
    void setEffectSoundTag(SettingOpenTag tag);
    SettingOpenTag getBgSoundTag() const;
    // OPEN starts the current scene music at once, anything else stops it.
    void setBgSoundTag(SettingOpenTag tag);
    SettingOpenTag getPhyFillTag() const;
    void setPhyFillTag(SettingOpenTag tag);
    SettingOpenTag getPhyGetTag() const;
    void setPhyGetTag(SettingOpenTag tag);
    SettingOpenTag getPerformanceTag() const;
    void setPerformanceTag(SettingOpenTag tag);
    SettingOpenTag getAutoBattleTag() const;
    // Flushed to disk at once; the other switches reach disk with the store's next flush.
    void setAutoBattleTag(SettingOpenTag tag);
};

} // namespace kt
