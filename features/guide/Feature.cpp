#include "features/guide/Feature.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/lineup/LineupServices.h"
#include "battle/flow/scenario/ScenarioHost.h"
#include "core/FeatureSetup.h"
#include "core/Global.h"
#include "defs/GuideDefine.h"
#include "features/guide/GuideManager.h"
#include "features/guide/GuideSetup.h"

namespace kt::features::guide {
namespace {

using Trigger = Module::GuideDefine::GuideTriggerType;

// Battles, their scripted scenarios and the line-up drive the tutorial.
void installBattleHooks() {
    // Without a tutorial the dialogue is never shown; the script goes on at once.
    ScenarioHooks::get().triggerGuide = [](int32_t arg, std::function<void()> finish) {
        if (!Global::guideMgr) {
            if (finish) {
                finish();
            }
            return;
        }
        Global::guideMgr->TriggerEvent(Trigger::Scenario, std::move(finish), Args{arg});
    };
    auto& fs = Services<BattleFlowServices>::get();
    fs.guideTrigger = [](int32_t event, int32_t value) {
        if (Global::guideMgr) {
            Global::guideMgr->TriggerEvent(static_cast<Trigger>(event), Args{value});
        }
    };
    fs.stopGuide = [] {
        if (Global::guideMgr) {
            Global::guideMgr->stopGuide();
        }
    };
    auto& h = LineupHooks::get();
    h.nextGuide = [] {
        if (Global::guideMgr) {
            Global::guideMgr->execuitNextGuide();
        }
    };
    h.isGuiding = [] { return Global::guideMgr && Global::guideMgr->getIsGuiding(); };
    h.guideFixShowType = [] { return Global::guideMgr ? Global::guideMgr->getGuideFixShowType() : 0; };
    h.guideFixShowParam = [] { return Global::guideMgr ? Global::guideMgr->getGuideFixShowParams() : 0; };
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<GuideManager>();
    setup.provides([] {
        installGuideServices();
        installGuideLineupServices();
        installBattleHooks();
    });
}

} // namespace kt::features::guide
