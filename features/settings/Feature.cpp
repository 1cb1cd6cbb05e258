#include "features/settings/Feature.h"

#include "battle/flow/lineup/LineupServices.h"
#include "battle/flow/ui/BattleScreenView.h"
#include "core/AppServices.h"
#include "core/FeatureSetup.h"
#include "defs/SettingDefine.h"
#include "features/settings/BaseSkillTips.h"
#include "features/settings/SettingManager.h"
#include "features/settings/SettingServices.h"
#include "features/settings/SettingSetup.h"
#include "features/settings/SimpleWndManager.h"
#include "features/settings/Testmanager.h"
#include "features/settings/TipsManager.h"
#include "features/settings/TranslatManager.h"
#include "net/NetSettings.h"

namespace kt::features::settings {
namespace {

// What the settings ask of the application itself.
void installAppHooks() {
    auto& s = SettingHooks::get();
    s.restartGame = [](bool kickedOut) { restartGame(kickedOut); };
    s.setPerformanceLevel = [](int32_t level) {
        Services<AppServices>::call("performance level", &AppServices::setPerformanceLevel, level);
    };
    s.resetPerformance = [] { Services<AppServices>::call("performance reset", &AppServices::resetPerformance); };
}

// The battle screen's automatic-battle switch is a setting (whether it is on is answered with the
// other switches, by installSettingServices); the line-up shows skill tips.
void installBattleHooks() {
    BattleScreenHooks::get().setAutoBattleTag = [](int32_t tag) {
        Global::use<SettingManager>().setAutoBattleTag(static_cast<SettingDefine::SettingOpenTag>(tag));
    };
    LineupHooks::get().setSkillTip = [](engine::GameObject* control, int32_t skillId, int32_t posY) {
        if (control) {
            control->GetOrAddComponent<BaseSkillTips>()->setSkillId(skillId, posY);
        }
    };
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<SettingManager>();
    setup.manager<TipsManager>();
    setup.manager<TranslatManager>();
    setup.manager<SimpleWndManager>();
    // Developer test code joins the game only in the package's developer mode.
    setup.managerField(Global::fieldOf<Testmanager>(), [] {
        if (NetSettings::isDebugMode()) {
            Global::install<Testmanager>();
        }
    });
    setup.provides([] {
        installSettingServices();
        installAppHooks();
        installBattleHooks();
    });
}

} // namespace kt::features::settings
