#pragma once
// What the line-up asks of the features built after the battle flow: the lord and the hero store,
// the lord's learned skills, the hero window's tips, the main screen's red dot, the tutorial, the
// attribute boosts, the skill tips and the windows that show a defence skill set. The launcher
// installs them at set-up; until then the lord is unknown (0), no hero is known, the lord has no
// skill and every notification does nothing.
#include "core/Services.h"
#include "protocol/line_up.h"
#include "protocol/skill.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
}

struct LineupServices {
    // Filled by player.
    // The lord's own id (the main lord's ATTR_ID); 0 before the player is known.
    Hook<int64_t()> lordId;
    // Filled by heroes.
    // The hero store's record of a hero (none for a hero it does not hold), and the lord's record.
    Hook<World::BaseDataPtr(int64_t heroId)> heroData;
    Hook<World::BaseDataPtr()> lordData;

    // The lord's learned skills of release type 1: all of them, those of one school level, and
    // whether he has one of that level.
    Hook<std::vector<int32_t>()> lordActiveSkills;
    Hook<std::vector<int32_t>(int32_t level)> lordActiveSkillsByLevel;
    Hook<bool(int32_t level)> hasLordActiveSkill;

    // Filled by hero_window.
    // The hero window hears of a hero placed or taken off (with the attributes that changed, when
    // given), and refreshes one of its tips.
    Hook<void(const qz_net::field& field, const std::vector<qz_net::kvobject>* changeAttrs)> updateFieldInfo;
    Hook<void(int32_t tipType)> updateRoleTip;
    // Filled by mainui.
    // The main screen re-reads one red dot.
    Hook<void(const std::string& key)> refreshMainTip;

    // Filled by guide.
    // The tutorial: one step on; whether a step runs; its fixed-show type and parameter.
    Hook<void()> nextGuide;
    Hook<bool()> isGuiding;
    Hook<int32_t()> guideFixShowType;
    Hook<int32_t()> guideFixShowParam;

    // Filled by city.
    // The number of attribute boosts in force.
    Hook<int32_t()> attrAddNum;

    // Filled by settings.
    // A press-to-show skill tip on a control: made once per control, then given a skill (0: none)
    // and the tip's vertical offset.
    Hook<void(engine::GameObject* control, int32_t skillId, int32_t posY)> setSkillTip;

    // Filled by guild.
    // The guild is asked to show its building (the way slots are opened).
    Hook<void()> enterGuildBuilding;
};

using LineupHooks = Services<LineupServices>;

// The hero store's record of a hero; none for a hero it does not hold or before it is installed.
inline World::BaseDataPtr lineupHeroData(int64_t heroId) {
    return LineupHooks::callOr("hero store", &LineupServices::heroData, nullptr, heroId);
}

} // namespace kt
