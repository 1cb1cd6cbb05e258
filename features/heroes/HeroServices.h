#pragma once
// What the hero roster, the hero manager and the skill manager ask of features built after them:
// the hero window's coordinator (attribute changes of an open hero window, red dots, point and
// experience-rush notices), the line-up's list of placed heroes, and the activity hub's discount.
// Installed by each owner at set-up. The line-up membership question is the item feature's
// (ItemHooks::isInBattleRole), asked of the same owner.
#include "core/Services.h"
#include "defs/RoleDefine.h"
#include "tables/FixedRows.h"
#include "world/data/AttrValue.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace qz_net {
class kvobject;
struct exp_rush_cri_result_s2c;
} // namespace qz_net

namespace kt {

struct HeroServices {
    // Filled by hero_window.
    // The hero window's coordinator.
    Hook<void(int64_t heroId, int32_t key, const World::AttrValue& newValue, const World::AttrValue& oldValue)>
        updateOnRoleAttrChange;
    Hook<void(RoleDefine::RoleTipUpdateType type)> updateTipVisible;
    Hook<void(int64_t heroId, const std::vector<int32_t>& types, const std::vector<qz_net::kvobject>* attrs)>
        updateHeroPoint;
    Hook<void(int64_t heroId, int32_t type)> updateHeroLeftPoint;
    Hook<void()> onExpRushSuccess;
    Hook<void(int64_t addExp)> onExpAdd;
    Hook<void()> onDisCountTagChange;
    Hook<void(const qz_net::exp_rush_cri_result_s2c& msg)> onExpRushCri;
    Hook<void()> onExpRushCriActChange;

    // Filled by heroes.
    // The line-up: the hero ids placed, in position order.
    Hook<std::vector<int64_t>()> getAllFieldRoleIds;

    // Filled by activity.
    // The activity hub: the percent of the full price a discount activity charges.
    Hook<int32_t(const Proto::MayLackFixedRow<Proto::activity_discount_proto>& rate)> getActivityDiscountByType;
};

using HeroHooks = Services<HeroServices>;

} // namespace kt
