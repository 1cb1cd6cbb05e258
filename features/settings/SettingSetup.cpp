/*
 * Installs the functions through which the sound, platform and battle layers ask for the player's
 * switches. Each one looks up the settings manager when it is called, so it can be installed
 * before that manager exists. They differ in what they answer without a manager: the sound hooks
 * read the store, the notice hooks give no value and the battle hook says off.
 */
#include "features/settings/SettingSetup.h"

#include "battle/flow/BattleFlowServices.h"
#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "features/settings/SettingManager.h"
#include "features/settings/SettingServices.h"
#include "platform/PlatformServices.h"

namespace kt {

void installSettingServices() {
    // Before the settings manager exists (the launcher's own screens) the stored switches still
    // count, read the same way.
    auto& sound = Services<SoundServices>::get();
    sound.bgSoundOpen = [] {
        // SettingData holds no state of its own, so a temporary one reads the same stored value as
        // the manager's.
        return Global::get<SettingManager>() ? Global::get<SettingManager>()->getBgSoundOpen()
                                             : SettingData().getBgSoundTag() == SettingOpenTag::OPEN;
    };
    sound.effectSoundOpen = [] {
        return Global::get<SettingManager>() ? Global::get<SettingManager>()->getEffectSoundOpen()
                                             : SettingData().getEffectSoundTag() == SettingOpenTag::OPEN;
    };
    auto& platform = PlatformHooks::get();
    platform.phyFullNoticeOpen = []() -> std::optional<bool> {
        if (!Global::get<SettingManager>()) {
            // An empty optional lets the asker tell "not known yet" from a switch that is off.
            return std::nullopt;
        }
        return Global::get<SettingManager>()->getPhyFullOpen();
    };
    platform.phyGetNoticeOpen = []() -> std::optional<bool> {
        if (!Global::get<SettingManager>()) {
            return std::nullopt;
        }
        return Global::get<SettingManager>()->getPhyGetOpen();
    };
    BattleFlowHooks::get().getAutoBattleOpen = [] {
        // The first operand guards the second: with no manager, auto battle is off.
        return Global::get<SettingManager>() && Global::get<SettingManager>()->getAutoBattleOpen();
    };
}

} // namespace kt
