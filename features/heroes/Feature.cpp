/*
 * Brings the hero managers into the client and fills the hook tables through which the line-up,
 * the tutorial and the skill tips ask for hero and skill data. The hooks capture nothing and look
 * their manager up when called, so they can be installed before it exists. Those that go through
 * Global::get answer null, empty, false or 0 while it is absent; the rest go through Global::use.
 * The installs run in the callback handed to the set-up.
 */
#include "features/heroes/Feature.h"

#include "battle/flow/lineup/LineupServices.h"
#include "core/FeatureSetup.h"
#include "core/Global.h"
#include "defs/AttrKeyDefine.h"
#include "defs/RoleUtil.h"
#include "features/guide/GuideServices.h"
#include "features/heroes/HeroAdvanceManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroOrder.h"
#include "features/heroes/HeroSetup.h"
#include "features/heroes/SkillManager.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/settings/TipsServices.h"

#include <vector>

namespace kt::features::heroes {
namespace {

// Keeps the order but drops null entries, so the result can be shorter than the input and an id's
// index need not match its skill's.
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

// The line-up shows the player's heroes and the lord's active skills.
void installLineupHooks() {
    auto& h = LineupHooks::get();
    // Looked up on each call and not kept: a restart removes the managers, and a stored pointer
    // would then dangle.
    h.heroData = [](int64_t id) -> World::BaseDataPtr {
        return Global::get<HeroInfoManager>() ? Global::get<HeroInfoManager>()->getHeroDataById(id) : nullptr;
    };
    h.lordData = []() -> World::BaseDataPtr {
        return Global::get<HeroInfoManager>() ? Global::get<HeroInfoManager>()->getLordData() : nullptr;
    };
    // The fallback spells out its type because a bare {} cannot be an arm of a conditional
    // expression.
    h.lordActiveSkills = [] {
        return Global::get<SkillManager>() ? idsOf(Global::get<SkillManager>()->getAllLordRoleActiveSkill())
                                           : std::vector<int32_t>{};
    };
    h.lordActiveSkillsByLevel = [](int32_t level) {
        return Global::get<SkillManager>() ? idsOf(Global::get<SkillManager>()->getLordRoleActiveSkillByLevel(level))
                                           : std::vector<int32_t>{};
    };
    h.hasLordActiveSkill = [](int32_t level) {
        return Global::get<SkillManager>() && Global::get<SkillManager>()->getIshaveLordRoleActiveSkill(level);
    };
}

// An empty optional means there is no such skill, which a caller can tell apart from a skill whose
// texts are empty.
std::optional<SkillTipText> tipTextOf(const SkillManager::SkillPtr& skill) {
    if (!skill) {
        return std::nullopt;
    }
    return SkillTipText{skill->m_skillname, skill->m_skillEffectDesc};
}

// The lord's skills and points for the tutorial's conditions and the skill tips; the tips show an
// inspected player's lord skill with the additions that player bought.
void installSkillHooks() {
    auto& guide = GuideHooks::get();
    guide.IsLearnSkill = [](int64_t heroId, int32_t skillId) {
        return Global::use<SkillManager>().IsLearnSkill(heroId, skillId);
    };
    guide.getLeftPointByType = [](int32_t pointType) {
        const World::BaseDataPtr lord =
            Global::get<HeroInfoManager>() ? Global::get<HeroInfoManager>()->getLordData() : nullptr;
        // A lord can only have come from an existing manager, so the second Global::get needs no
        // check of its own. Without a manager or a lord the tutorial reads 0 points.
        return lord ? Global::get<HeroInfoManager>()->getLeftPointByType(roleAttr(*lord, AttrKeyDefine::ATTR_ID),
                                                                         pointType)
                    : 0;
    };
    auto& tips = TipsHooks::get();
    tips.IsLearnSkill = [](int64_t lordId, int32_t skillId) {
        return Global::use<SkillManager>().IsLearnSkill(lordId, skillId);
    };
    tips.getLordSkillData = [](int32_t skillId) {
        return tipTextOf(Global::use<SkillManager>().getLordSkillData(skillId, true));
    };
    tips.getOtherSkillData = [](int32_t skillId) -> std::optional<SkillTipText> {
        const qz_net::magic_skill* skill = Global::use<CheckOtherManager>().getOtherSkillData(skillId);
        if (!skill) {
            return std::nullopt;
        }
        // Builds a separate skill from the inspected player's id and additions. Going through
        // getLordSkillData would describe the player's own skill instead.
        return tipTextOf(SkillManager::createSkillData(skill->skillid, skill->skilladds));
    };
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<HeroInfoManager>();
    setup.manager<SkillManager>();
    setup.manager<HeroAdvanceManager>();
    setup.provides([] {
        installHeroServices();
        installHeroLineupServices();
        installLineupHooks();
        installSkillHooks();
        // The unpack return counter of the role rules reads the floor grade from the unpack table.
        Services<RoleServices>::get().getUnpackLimitLevel = &RoleUtil::unpackLimitLevelFromTable;
    });
}

} // namespace kt::features::heroes
