#include "features/settings/SettingSetup.h"

#include "battle/flow/BattleFlowServices.h"
#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "features/settings/GameServicesWnd.h"
#include "features/settings/SettingManager.h"
#include "features/settings/SettingServices.h"
#include "features/settings/TipsServices.h"
#include "platform/PlatformServices.h"

namespace kt {

void installSettingServices() {
    // Before the settings manager exists (the launcher's own screens) the stored switches still
    // count, read the same way.
    auto& sound = Services<SoundServices>::get();
    sound.bgSoundOpen = [] {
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
    Services<BattleFlowServices>::get().getAutoBattleOpen = [] {
        return Global::get<SettingManager>() && Global::get<SettingManager>()->getAutoBattleOpen();
    };
    // The tooltip manager opens the game-services panel by name; the panel is this feature's.
    auto& tips = TipsHooks::get();
    tips.makeGoogleTip = [](engine::GameObject& go, engine::Vector3 worldPos) -> BaseWnd* {
        auto* tip = go.AddComponent<GoogleTip>();
        tip->setMyWndname("GoogleTipWnd");
        tip->InitWnd(worldPos);
        return tip;
    };
    tips.updateGoogleTip = [](BaseWnd& wnd) {
        if (auto* tip = dynamic_cast<GoogleTip*>(&wnd)) {
            tip->updateWnd();
        }
    };
}

} // namespace kt
