/*
 * Joins the line-up feature to the rest of the client by filling hook tables and adding a start
 * step. What the line-up asks of others leaves through LineupHooks, while the questions others put
 * to the line-up come in through ItemHooks, the tip sources and the guide targets. The lambdas
 * capture nothing and look their manager up in Global at the moment of the call, so the hooks can
 * be set while those managers do not exist yet. A missing manager gives a neutral answer (0, null,
 * false or an empty list) or makes the call do nothing.
 */
#include "launcher/LineupWiring.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/EmBattleWnd.h"
#include "battle/flow/lineup/LineupServices.h"
#include "core/Global.h"
#include "defs/AttrKeyDefine.h"
#include "defs/MainUIDefine.h"
#include "engine/ui/UIWidget.h"
#include "features/guide/GuideManager.h"
#include "features/hero_window/RoleManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/SkillManager.h"
#include "features/items/ItemServices.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/TipSources.h"
#include "features/settings/BaseSkillTips.h"
#include "launcher/GameHook.h"
#include "launcher/GameStart.h"

#include <charconv>
#include <string>
#include <vector>

namespace kt {

namespace {

// Reduces skill objects to their ids in the same order. Null entries are skipped, so the result
// can be shorter than the input: skills 11, null, 12 give {11, 12}. Duplicates stay.
std::vector<int32_t> idsOf(const std::vector<SkillManager::SkillPtr>& skills) {
    std::vector<int32_t> ids;
    ids.reserve(skills.size());
    for (const auto& s : skills) {
        if (s) {
            ids.push_back(s->m_skillId);
        }
    }
    return ids;
}

} // namespace

void wireLineup() {
    GameHook::setFiller<EmBattleManager>();

    auto& h = LineupHooks::get();
    h.lordId = [] { return Global::mainLordMgr ? Global::mainLordMgr->getAttrValueInt64(AttrKeyDefine::ATTR_ID) : 0; };
    h.heroData = [](int64_t id) -> World::BaseDataPtr {
        return Global::heroInfoMgr ? Global::heroInfoMgr->getHeroDataById(id) : nullptr;
    };
    h.lordData = []() -> World::BaseDataPtr {
        return Global::heroInfoMgr ? Global::heroInfoMgr->getLordData() : nullptr;
    };
    h.lordActiveSkills = [] {
        // The empty vector is spelt out because a conditional expression takes no bare braces as
        // an operand, and both branches must come to one type.
        return Global::skillMgr ? idsOf(Global::skillMgr->getAllLordRoleActiveSkill()) : std::vector<int32_t>{};
    };
    h.lordActiveSkillsByLevel = [](int32_t level) {
        return Global::skillMgr ? idsOf(Global::skillMgr->getLordRoleActiveSkillByLevel(level))
                                : std::vector<int32_t>{};
    };
    h.hasLordActiveSkill = [](int32_t level) {
        return Global::skillMgr && Global::skillMgr->getIshaveLordRoleActiveSkill(level);
    };
    h.updateFieldInfo = [](const qz_net::field& f, const std::vector<qz_net::kvobject>* attrs) {
        if (Global::roleMgr) {
            Global::roleMgr->updateFieldInfo(f, attrs);
        }
    };
    h.updateRoleTip = [](int32_t type) {
        if (Global::roleMgr) {
            // The tip type crosses the hook as a plain number, which keeps RoleManager's enum out
            // of the hook's signature; the caller has to pass the number of a TipType value.
            Global::roleMgr->updateTipVisible(static_cast<RoleManager::TipType>(type));
        }
    };
    h.refreshMainTip = [](const std::string& key) {
        if (Global::uiCenterMgr) {
            Global::uiCenterMgr->UpdataTips(key, false);
        }
    };
    h.nextGuide = [] {
        if (Global::guideMgr) {
            Global::guideMgr->execuitNextGuide();
        }
    };
    h.isGuiding = [] { return Global::guideMgr && Global::guideMgr->getIsGuiding(); };
    h.guideFixShowType = [] { return Global::guideMgr ? Global::guideMgr->getGuideFixShowType() : 0; };
    h.guideFixShowParam = [] { return Global::guideMgr ? Global::guideMgr->getGuideFixShowParams() : 0; };
    h.setSkillTip = [](engine::GameObject* control, int32_t skillId, int32_t posY) {
        if (control) {
            // The component is reused when the control already has one, so setting a tip again on
            // the same control changes its skill and position instead of stacking a second
            // component.
            control->GetOrAddComponent<BaseSkillTips>()->setSkillId(skillId, posY);
        }
    };

    auto& items = ItemHooks::get();
    items.isInBattleRole = [](int64_t id) { return Global::embattleMgr && Global::embattleMgr->isInBattleRole(id); };
    items.getHeroIndex = [](int64_t id) { return Global::embattleMgr ? Global::embattleMgr->getHeroIndex(id) : 0; };

    // The main screen's red dot of its line-up button, and the learned skill a tutorial step
    // points at in the open line-up window (its parameter is the skill id), registered anew by
    // every start.
    GameStart::addStartStep([](bool) {
        // Static, so both handles outlive this step; the next start assigns to the same two
        // variables instead of collecting further handles.
        static engine::Connection tip;
        static engine::Connection target;
        tip = TipSources::add(MainUIDefine::EMBATTLEBTN,
                              [] { return Global::embattleMgr && Global::embattleMgr->getTipVisible(); });
        target = GuideTargets::add(GuideTargets::AreaType::EMBATTLE_SKILL_AREA,
                                   [](const std::string& param) -> engine::GameObject* {
                                       EmBattleWnd* wnd = Global::embattleMgr ? Global::embattleMgr->getWnd() : nullptr;
                                       int32_t skillId = 0;
                                       // from_chars throws nothing and reports no problem here:
                                       // text that does not begin with a number leaves skillId at
                                       // the 0 set above. Reading stops at the first character
                                       // that is no digit, so "305" and "305x" both give 305.
                                       std::from_chars(param.data(), param.data() + param.size(), skillId);
                                       engine::ui::UIWidget* w = wnd ? wnd->getSkillWidgetBySkill(skillId) : nullptr;
                                       // A missing manager, window or widget each ends here as a
                                       // null target.
                                       return w ? w->gameObject() : nullptr;
                                   });
    });
}

} // namespace kt
