/*
 * Connects the tutorial with the rest of the client by registering its manager and filling hook
 * tables in both directions. Battles, scenarios and the line-up report events to GuideManager
 * through their own hooks, and the tutorial puts its questions to them through GuideHooks. The
 * lambdas capture nothing and look their manager up at each call, so the hooks can be set before
 * the managers exist. Where a manager may be absent, the hook does nothing or gives a neutral
 * answer such as 0 or false.
 */
#include "features/guide/Feature.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/LineupServices.h"
#include "battle/flow/scenario/ScenarioHost.h"
#include "core/FeatureSetup.h"
#include "core/Global.h"
#include "defs/GuideDefine.h"
#include "defs/ModelDefine.h"
#include "features/guide/GuideManager.h"
#include "features/guide/GuideServices.h"
#include "features/guide/GuideSetup.h"
#include "world/camera/CameraManager.h"
#include "world/model/UIModelShow.h"

namespace kt::features::guide {
namespace {

using Trigger = Module::GuideDefine::GuideTriggerType;

// Battles, their scripted scenarios and the line-up drive the tutorial.
void installBattleHooks() {
    // Without a tutorial the dialogue is never shown; the script goes on at once.
    ScenarioHooks::get().triggerGuide = [](int32_t arg, std::function<void()> finish) {
        if (!Global::get<GuideManager>()) {
            // The callback may be empty, and calling an empty std::function throws.
            if (finish) {
                finish();
            }
            return;
        }
        // The callback goes along with the event, so from here on continuing the script is up to
        // the manager; this hook does not call it as well.
        Global::get<GuideManager>()->TriggerEvent(Trigger::Scenario, std::move(finish), Args{arg});
    };
    auto& fs = BattleFlowHooks::get();
    fs.guideTrigger = [](int32_t event, int32_t value) {
        if (Global::get<GuideManager>()) {
            // The cast checks no range, so callers must pass the number of an existing trigger
            // type.
            Global::get<GuideManager>()->TriggerEvent(static_cast<Trigger>(event), Args{value});
        }
    };
    fs.stopGuide = [] {
        if (Global::get<GuideManager>()) {
            Global::get<GuideManager>()->stopGuide();
        }
    };
    auto& h = LineupHooks::get();
    h.nextGuide = [] {
        if (Global::get<GuideManager>()) {
            Global::get<GuideManager>()->execuitNextGuide();
        }
    };
    h.isGuiding = [] { return Global::get<GuideManager>() && Global::get<GuideManager>()->getIsGuiding(); };
    h.guideFixShowType = [] {
        return Global::get<GuideManager>() ? Global::get<GuideManager>()->getGuideFixShowType() : 0;
    };
    h.guideFixShowParam = [] {
        return Global::get<GuideManager>() ? Global::get<GuideManager>()->getGuideFixShowParams() : 0;
    };
}

// The tutorial's questions to the battle flow, the line-up, the cameras and the model views.
void installGuideConditionHooks() {
    auto& guide = GuideHooks::get();
    guide.isScenarioBattle = [] {
        return Global::get<BattleManager>() && Global::get<BattleManager>()->p_battleType == BattleType::SCENARIO;
    };
    guide.isInbattle = [] { return Global::get<BattleManager>() && Global::get<BattleManager>()->IsInbattle(); };
    guide.leaveBattleFinished = [] {
        using Flow = BattleFlowDefine;
        if (Global::get<BattleManager>()) {
            Global::get<BattleManager>()->onLeaveBattle(Flow::BattleIsFinish::FINISH, Flow::BattleLevelType::NORMAL);
        }
    };
    guide.getSlotBySkillID = [](int32_t skillId, int32_t mode) {
        // Without a line-up manager the answer is 0, which the IsEquipSkill condition reads as a
        // skill that is in no slot.
        return Global::get<EmBattleManager>() ? Global::get<EmBattleManager>()->getSlotBySkillID(skillId, mode) : 0;
    };
    // There is no fallback here: the camera manager must be installed before the tutorial asks for
    // a position.
    guide.sceneToUIWorld = [](engine::Vector3 world) { return Global::use<CameraManager>().worldToUI(world); };
    // The portrait stands still: no tap or start action, no turning by drag.
    guide.showPortraitModel = [](engine::GameObject* view, int32_t modelId) {
        if (!view) {
            return;
        }
        // Showing another model in the same view reuses its component. The flags are set before
        // setData, so they already hold when it runs.
        auto* rotate = view->GetOrAddComponent<RotateModel>();
        rotate->p_needaction = false;
        rotate->p_needInitAction = false;
        rotate->p_drag = false;
        rotate->setData(modelId, nullptr, 0, nullptr, static_cast<int32_t>(ModelDefine::ModelShowRateType::NORMAL));
    };
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<GuideManager>();
    // The installers are handed over as a callback, so the set-up decides when they run.
    setup.provides([] {
        installGuideServices();
        installGuideLineupServices();
        installBattleHooks();
        installGuideConditionHooks();
    });
}

} // namespace kt::features::guide
