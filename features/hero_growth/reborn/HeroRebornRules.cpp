/*
 * Works out what the reborn windows show and accept, apart from their widgets: what an unpack
 * gives back, how a hero looks afterwards, which text or tip fits, and which records a transfer
 * card may draw on. The functions keep no state between calls, so a window can ask again on every
 * redraw. The unpack preview rests on HeroRebornManager::unpackKeepsRecord, which also shapes the
 * reward records, so the two agree on whether the hero is kept. For transfer cards,
 * cardTargetRecord builds the target's record and carryGrowth copies the source's growth into it.
 */
#include "features/hero_growth/reborn/HeroRebornRules.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "features/hero_growth/reborn/HeroRebornManager.h"
#include "features/items/ItemVo.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mounts/RideUtil.h"
#include "features/mounts/RideVo.h"
#include "tables/RowLookup.h"
#include "tables/TableCells.h"
#include "tables/servant_hero.h"
#include "tables/shared_constant.h"
#include "ui/utils/UIUtils.h"

#include <algorithm>
#include <limits>

namespace kt::reborn {

using A = AttrKeyDefine;

namespace {

bool isRide(const World::BaseData& rec) {
    return rec.getValueInt32(A::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_RIDE;
}

// The advance steps that were paid with upgrade cards, when the record holds the list.
const std::vector<int16_t>* upgradeCardSteps(const World::BaseData& rec) {
    // The list lies inside a shared protocol value held by the attribute. A missing attribute, an
    // empty pointer and a value of another type all give null, which callers take as no list. The
    // result points into data the record holds and must not be kept beyond it.
    const World::AttrValue* v = rec.find(A::ATTR_SELF_UPGRADE_CARD_LIST);
    if (!v) {
        return nullptr;
    }
    const auto* kv = v->get_if<std::shared_ptr<const qz_net::KvValue>>();
    if (!kv || !*kv) {
        return nullptr;
    }
    return (*kv)->get_if<std::vector<int16_t>>();
}

// Stays at the top of the range, because signed overflow is undefined.
int32_t add1(int32_t v) {
    return v == std::numeric_limits<int32_t>::max() ? v : v + 1;
}

} // namespace

// The cost helpers fill the three totals through reference arguments. Heroes also need the list of
// steps paid with upgrade cards; for mounts no such list is passed.
UnpackReturns unpackReturns(const World::BaseData& rec) {
    UnpackReturns r;
    const BaseDataBag bag(rec);
    if (isRide(rec)) {
        RoleUtil::getRideUpgradeCostNum(bag, r.stones, r.cards, r.upgradeCards);
    } else {
        RoleUtil::getHeroUpgradeCostNum(bag, upgradeCardSteps(rec), r.stones, r.cards, r.upgradeCards);
    }
    return r;
}

// A kept hero with cards at 3 shows itself once, a plus sign and 3 fresh copies; with cards at 0
// it stands alone. An ungrown hero with cards at 3 shows one fresh entry of 4.
UnpackHeroShow unpackHeroShow(const World::BaseData& rec, int32_t cards) {
    UnpackHeroShow s;
    if (HeroRebornManager::unpackKeepsRecord(rec)) {
        // The hero stays at its level; the copies, if any, come back fresh beside it.
        s.kept = true;
        s.keptCount = 1;
        s.plus = cards > 0;
        s.fresh = cards > 0;
        s.freshCount = cards > 0 ? cards : 0;
    } else {
        // Nothing of the hero's own growth is left: it comes back as one more fresh copy.
        s.fresh = true;
        // A negative count is raised to 0 before the hero itself is added, so the entry shows at
        // least 1.
        s.freshCount = add1(std::max(cards, 0));
    }
    return s;
}

// The first place is filled in either case, even with 0 stones, and the second just when there are
// both cards and stones. Two cards and 500 stones show the cards first and the stones second; 500
// stones without cards take the first place.
UnpackItemShow unpackItemShow(int32_t stones, int32_t upgradeCards) {
    UnpackItemShow s;
    if (upgradeCards <= 0) {
        s.first = {ResourceTypeDefine::FUSHI, stones};
        return s;
    }
    s.first = {ItemDefine::HERO_UPGRADE_CARD, upgradeCards};
    if (stones > 0) {
        s.second = ItemShow{ResourceTypeDefine::FUSHI, stones};
    }
    return s;
}

// A fresh copy is shown at level 1 with both weak flags at 0, while the kept hero shows its own
// values. The grade comes from the caller in both cases, and the id and icon stay those of the
// source.
World::BaseDataPtr unpackPreviewRecord(const World::BaseData& rec, int32_t grade, bool fresh) {
    const std::string proto = rec.getValueString(A::ATTR_PROTOID).value_or("0");
    const int32_t level = fresh ? 1 : rec.getValueInt32(A::ATTR_LEVEL);
    const int32_t weak = fresh ? 0 : rec.getValueInt32(A::ATTR_WEAK);
    const int32_t superWeak = fresh ? 0 : rec.getValueInt32(A::ATTR_SUPER_WEAK);
    return std::make_shared<World::BaseData>(rec.getValueInt64(A::ATTR_ID), proto, rec.getValueInt32(A::ATTR_ICON),
                                             rec.getValueInt32(A::ATTR_ICON_FRAME), level, grade, weak, superWeak);
}

std::string cooldownText(std::string_view key, int64_t leftSeconds) {
    return UIUtils::lanStr(std::string(key),
                           {ServerDataTimeManager::getHaveDayInfoTime(std::max<int64_t>(0, leftSeconds))});
}

int32_t forcedCost(int32_t totalCost, int32_t totalHours, int64_t leftSeconds) {
    // Clamped before the narrowing cast, so that -5 becomes 0 and 5000000000 becomes 2147483647
    // and neither turns into an unrelated number.
    const int64_t left = std::clamp<int64_t>(leftSeconds, 0, std::numeric_limits<int32_t>::max());
    return UIUtils::GetCostByTime(totalCost, totalHours, static_cast<int32_t>(left));
}

// The hint for an empty side follows the record on the opposite side. With none there, the general
// text is used; otherwise the text names the kind that fits, and a record that is not
// HEROTYPE_HERO counts as a mount.
std::string_view transferHintKey(const World::BaseData* other) {
    if (!other) {
        return "HERO_TRANSFER_DES_TIPS";
    }
    return other->getValueInt32(A::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_HERO
               ? "HERO_TRANSFER_DES_ONLY_HERO_TIPS"
               : "HERO_TRANSFER_DES_ONLY_RIDE_TIPS";
}

// Without a record all three values read as unknown and the points passed in are ignored, so a
// caller may pass 0 for an empty side.
SideValues heroSideValues(const World::BaseData* rec, int32_t attrPoints, int32_t potentialPoints) {
    if (!rec) {
        const std::string na = UIUtils::lanStr("COMMON_UN_KONW_STR");
        return {na, na, na};
    }
    return {std::to_string(rec->getValueInt32(A::ATTR_LEVEL)), std::to_string(attrPoints),
            std::to_string(potentialPoints)};
}

// Slot 4 gets no row. Sorting makes the row order independent of the order in which the mount
// lists its skills: slots 3, 4 and 1 come back as 1 and 3.
std::vector<int32_t> transferSkillSlots(const RideVo& ride) {
    std::vector<int32_t> slots;
    for (const RideSkillVoPtr& s : ride.getAllSkillDatas()) {
        if (s && s->p_index != 4) {
            slots.push_back(s->p_index);
        }
    }
    std::sort(slots.begin(), slots.end());
    return slots;
}

// A result of 0 means either no mount or no skill in that slot; callers that must tell these apart
// have to check the mount themselves.
int32_t rideSkillLevel(const RideVo* ride, int32_t slot) {
    if (!ride) {
        return 0;
    }
    for (const RideSkillVoPtr& s : ride->p_skills) {
        if (s && s->p_index == slot) {
            return s->p_level;
        }
    }
    return 0;
}

bool isRideCard(const ItemVo& card) {
    return card.int32Or(ItemAttrKey::ITEM_ATTR_DETAILTYPE) ==
           static_cast<int32_t>(ItemDefine::Item_Cost_DetailType::TRANSFER_CARD_HORSE);
}

// Removes candidates that share the target's prototype, since transferring to the same prototype
// would change nothing about who the hero is. Empty entries go too, but without a target the list
// is returned untouched.
std::vector<World::BaseDataPtr> cardSources(std::vector<World::BaseDataPtr> candidates, const World::BaseData* target) {
    if (!target) {
        return candidates;
    }
    const int32_t proto = target->getValueInt32(A::ATTR_PROTOID);
    std::erase_if(candidates,
                  [proto](const World::BaseDataPtr& r) { return !r || r->getValueInt32(A::ATTR_PROTOID) == proto; });
    return candidates;
}

// Overwrites just these four attributes, so the target keeps its own id, prototype and kind.
void carryGrowth(World::BaseData& target, const World::BaseData& source) {
    for (int32_t key : {A::ATTR_LEVEL, A::ATTR_UPGRADE_LEVEL, A::ATTR_WEAK, A::ATTR_SUPER_WEAK}) {
        target.init(key, World::AttrValue(source.getValueInt32(key)));
    }
}

// Describes a hero the player does not have yet: identity from the chosen prototype, growth from
// the source. A prototype without a row is accepted and gets kind 0.
World::BaseDataPtr cardTargetRecord(int64_t proto, const World::BaseData& source) {
    auto rec = std::make_shared<World::BaseData>();
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(proto, Proto::mayLack);
    rec->init(A::ATTR_ID, World::AttrValue(proto));
    // Prototype ids are 32-bit in the tables; a larger chooser id names no prototype.
    const bool fits = proto >= 0 && proto <= std::numeric_limits<int32_t>::max();
    // An id of 5000000000 stays whole in ATTR_ID but is stored as prototype 0, where a plain cast
    // would have produced some other prototype number.
    rec->init(A::ATTR_PROTOID, World::AttrValue(fits ? static_cast<int32_t>(proto) : int32_t{0}));
    rec->init(A::ATTR_HERO_TYPE, World::AttrValue(row ? row->herotype : int32_t{0}));
    carryGrowth(*rec, source);
    return rec;
}

// The source is checked first, so with both missing the player is asked for the source. An empty
// result means nothing is missing.
std::string_view cardMissingTip(bool ride, bool hasSource, bool hasTarget) {
    if (!hasSource) {
        return ride ? "TRANSFER_CARD_CHOOSELEFT_RIDE_TIP_STR" : "TRANSFER_CARD_CHOOSELEFT_HERO_TIP_STR";
    }
    if (!hasTarget) {
        return ride ? "TRANSFER_CARD_CHOOSERIGHT_RIDE_TIP_STR" : "TRANSFER_CARD_CHOOSERIGHT_HERO_TIP_STR";
    }
    return {};
}

} // namespace kt::reborn
