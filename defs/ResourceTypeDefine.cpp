/*
 * Answers three questions about a resource type number: its icon, the player attribute that holds
 * its amount, and whether buildings produce it. The icon comes from the table layer through the
 * installed ResourceTypeServices hook, so that hook must be set before icons are asked for; the
 * other two answers use only constants.
 */
#include "defs/ResourceTypeDefine.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"

#include <algorithm>

namespace kt {

std::string ResourceTypeDefine::getRespath(int32_t type) {
    const std::optional<std::string> icon =
        Services<ResourceTypeServices>::call("resource icons", &ResourceTypeServices::resIcon, type);
    // Only an empty optional counts as a missing row and is logged; a row whose icon text is blank
    // is returned as it is, without a warning.
    if (!icon) {
        LoggerHelper::WarningF("no resource type row for {}", type);
        return {};
    }
    return *icon;
}

int32_t ResourceTypeDefine::getTabType(int32_t type) {
    switch (type) {
    // EXPRES, FOLLOWER_EXPRES and MAIN_EXP all map to the same experience attribute, so the
    // mapping cannot be reversed.
    case EXPRES:
        return AttrKeyDefine::ATTR_SELF_EXP;
    case FOLLOWER_EXPRES:
        return AttrKeyDefine::ATTR_SELF_EXP;
    case MONEY:
        return AttrKeyDefine::ATTR_SELF_COPPER;
    case GOLD:
        return AttrKeyDefine::ATTR_SELF_GOLD;
    case CREDIT:
        return AttrKeyDefine::ATTR_SELF_CREDIT;
    case PHYSICAL:
        return AttrKeyDefine::ATTR_SELF_PHYSICAL;
    case FUSHI:
        return AttrKeyDefine::ATTR_SELF_FUSHI;
    case HONOR:
        return AttrKeyDefine::ATTR_HONOUR;
    case MAIN_EXP:
        return AttrKeyDefine::ATTR_SELF_EXP;
    case CONTRIBUTE:
        return AttrKeyDefine::ATTR_SELF_CONTRIBUTE;
    case LEGEND:
        return AttrKeyDefine::ATTR_SELF_LEGEND;
    case SOUL:
        return AttrKeyDefine::ATTR_SELF_SOUL_CHIP;
    case WOOD:
        return AttrKeyDefine::ATTR_SELF_WOOD;
    case ROCK:
        return AttrKeyDefine::ATTR_SELF_ROCK;
    case IRON:
        return AttrKeyDefine::ATTR_SELF_IRON;
    case GRAIN:
        return AttrKeyDefine::ATTR_SELF_GRAIN;
    case CRYSTAL:
        return AttrKeyDefine::ATTR_SELF_CRYSTAL;
    case SCORE:
        return AttrKeyDefine::ATTR_SELF_SCORE;
    case MEDAL:
        return AttrKeyDefine::ATTR_SELF_MEDAL;
    case FORCEMEDAL:
        return AttrKeyDefine::ATTR_SELF_FORCE_MEDAL;
    case ACTION:
        return AttrKeyDefine::ATTR_SELF_ACTION;
    case ENERGY:
        return AttrKeyDefine::ATTR_SELF_ENERGY;
    case AURUM:
        return AttrKeyDefine::ATTR_SELF_AURUM;
    case SILVER:
        return AttrKeyDefine::ATTR_SELF_SILVER;
    // GUILDEXP (11) and ADDTIME (19) land here along with unknown numbers, so callers must treat 0
    // as "no attribute" and not read it as a key.
    default:
        return 0;
    }
}

bool ResourceTypeDefine::IsBuildingRes(int32_t type) {
    return std::find(BUILD_RES_TYPE_ARR.begin(), BUILD_RES_TYPE_ARR.end(), type) != BUILD_RES_TYPE_ARR.end();
}

} // namespace kt
