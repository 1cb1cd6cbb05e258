/*
 * Connects the player managers to the hooks through which battle, line-up, platform and resource
 * cell code ask about the player. registerFeature declares the managers and hands over the
 * installers; the installed functions capture nothing and look up their manager at each call, so
 * they follow whichever instance is current. Attribute reads for the platform and resource cell
 * hooks go through playerAttr, which answers null when there is nothing to read, and each hook
 * turns that into its own empty answer.
 */
#include "features/player/Feature.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/EmBattleWnd.h"
#include "battle/flow/lineup/LineupServices.h"
#include "battle/flow/ui/BattleScreenView.h"
#include "core/FeatureSetup.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/MainUIDefine.h"
#include "engine/ui/UIWidget.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerServices.h"
#include "features/player/PlayerSetup.h"
#include "features/player/TipSources.h"
#include "platform/PlatformServices.h"
#include "ui/text/ResourceTip.h"
#include "world/data/AttrValue.h"

#include <charconv>
#include <string>

namespace kt::features::player {
namespace {

void installBattleHooks() {
    Services<PlayerServices>::get().isInbattleScene = [] {
        // Without a battle manager the answer is false, as it is outside a battle scene.
        return Global::get<BattleManager>() && Global::get<BattleManager>()->IsInbattleScene();
    };
    auto& sh = BattleScreenHooks::get();
    sh.getFuncIsopen = [](int32_t id) { return Global::use<FunctionOpenManager>().getFuncIsopen(id); };
    sh.checkandFlyTip = [](int32_t id) { return Global::use<FunctionOpenManager>().checkandFlyTip(id); };
}

// The main screen's red dot of its line-up button, and the learned skill a tutorial step points at
// in the open line-up window (its parameter is the skill id), registered anew by every start.
void addLineupTargets() {
    // Static, so the connections outlive this function; the assignments below replace the handles
    // held from the previous start.
    static engine::Connection tip;
    static engine::Connection target;
    tip = TipSources::add(MainUIDefine::EMBATTLEBTN, [] {
        return Global::get<EmBattleManager>() && Global::get<EmBattleManager>()->getTipVisible();
    });
    target = GuideTargets::add(
        GuideTargets::AreaType::EMBATTLE_SKILL_AREA, [](const std::string& param) -> engine::GameObject* {
            // Manager, window and widget may each be missing; any gap leads to a null target.
            EmBattleWnd* wnd = Global::get<EmBattleManager>() ? Global::get<EmBattleManager>()->getWnd() : nullptr;
            int32_t skillId = 0;
            // from_chars throws nothing and leaves skillId at 0 when the text holds no leading
            // number or one too large: "12" gives 12, while "" and "abc" give 0.
            std::from_chars(param.data(), param.data() + param.size(), skillId);
            engine::ui::UIWidget* w = wnd ? wnd->getSkillWidgetBySkill(skillId) : nullptr;
            return w ? w->gameObject() : nullptr;
        });
}

// The channels read the player's attributes as they stand at each request or report.
const World::AttrValue* playerAttr(int32_t key) {
    // Null covers three cases alike: no manager, no character data, or no such key. Callers test
    // the pointer and use it within the same call instead of storing it.
    const World::BaseData* data =
        Global::get<MainCharManager>() ? Global::get<MainCharManager>()->getMainCharData().get() : nullptr;
    return data ? data->find(key) : nullptr;
}

void installPlatformHooks() {
    auto& p = PlatformHooks::get();
    p.playerAttrInt = [](int32_t key) -> std::optional<int64_t> {
        const World::AttrValue* v = playerAttr(key);
        if (!v) {
            return std::nullopt;
        }
        // A value that cannot be converted is logged and then reported as absent, so the exception
        // does not reach the platform code.
        try {
            return v->toInt64();
        } catch (const World::ConvertError& e) {
            LoggerHelper::ErrorF("player attribute {} is no integer: {}", key, e.what());
            return std::nullopt;
        }
    };
    p.playerAttrText = [](int32_t key) -> std::optional<std::string> {
        const World::AttrValue* v = playerAttr(key);
        if (!v) {
            return std::nullopt;
        }
        return v->toString();
    };
    p.maxPhysical = []() -> std::optional<int32_t> {
        // No value, rather than 0, tells the caller that the maximum is not known yet.
        if (!Global::get<MainCharManager>()) {
            return std::nullopt;
        }
        return Global::get<MainCharManager>()->getMaxPhyValue();
    };
}

// Cost cells of the lower layers colour an amount by what the player owns.
void installResourceCellHooks() {
    // This hook returns a plain number, so a missing attribute and an unconvertible one both read
    // as 0, meaning the player owns none; only the second is logged.
    ResCellHooks::get().attrValueInt64 = [](int32_t key) -> int64_t {
        const World::AttrValue* v = playerAttr(key);
        if (!v) {
            return 0;
        }
        try {
            return v->toInt64();
        } catch (const World::ConvertError& e) {
            LoggerHelper::ErrorF("player attribute {} is no integer: {}", key, e.what());
            return 0;
        }
    };
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<MainCharManager>();
    setup.manager<MainLordManager>();
    setup.manager<FunctionOpenManager>();
    // These installers only store functions and read no player data themselves.
    setup.provides([] {
        installPlayerServices();
        installBattleHooks();
        installPlatformHooks();
        installResourceCellHooks();
        // The lord's id is read at each call and is 0 while there is no lord manager.
        Services<LineupServices>::get().lordId = [] {
            return Global::get<MainLordManager>()
                       ? Global::get<MainLordManager>()->getAttrValueInt64(AttrKeyDefine::ATTR_ID)
                       : 0;
        };
    });
    // The flag passed by the start is ignored, so the line-up targets are registered on every kind
    // of start.
    setup.onGameStart([](bool) { addLineupTargets(); });
}

} // namespace kt::features::player
