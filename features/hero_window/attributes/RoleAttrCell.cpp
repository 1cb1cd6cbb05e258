/*
 * Draws one attribute row: a name, a formatted value and, where the key asks for it, the part that
 * comes from a mount. The labels are bound to a row object first; after that the same row can be
 * redrawn for another key or record. Each redraw either fills or hides the add label, so no share
 * is left over from the key before.
 */
#include "features/hero_window/attributes/RoleAttrCell.h"

#include "defs/AttrKeyDefine.h"
#include "defs/RoleUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "protocol/records.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"

#include <optional>

namespace kt {

using A = AttrKeyDefine;

namespace {

// Force and magic variants, flat or percentage, share one wording: 3908 and 3938 both read as
// attack, so a row keeps its name when the panel swaps its key.
std::string attrName(int32_t key) {
    switch (key) {
    case A::ATTR_FORCE_POWER:
    case A::ATTR_MAGIC_POWER:
    case A::ATTR_FORCE_POWER_PERCENT:
    case A::ATTR_MAGIC_POWER_PERCENT:
        return lan("BAR_LANGUAGE_TALENT_ATTR_ATTACK");
    case A::ATTR_FORCE_HIT:
    case A::ATTR_MAGIC_HIT:
        return lan("BAR_LANGUAGE_TALENT_ATTR_HIT");
    default:
        return UIUtils::getAttrStr(key);
    }
}

// The mount's value of the key: the ridden mount for the player's own heroes, the inspected
// player's mount otherwise; none without a mount.
std::optional<int64_t> mountShare(int32_t key, bool isself) {
    if (isself) {
        const auto& hooks = Services<RoleAttrServices>::get();
        World::BaseDataPtr ride = hooks.getCurrentRideData ? hooks.getCurrentRideData() : nullptr;
        if (!ride) {
            return std::nullopt;
        }
        return ride->getValueInt64(key);
    }
    const qz_net::horse* other = Global::use<CheckOtherManager>().getOtherRideVo();
    if (!other) {
        return std::nullopt;
    }
    return World::BaseData::getValueByKeyFromKVObject(key, other->attrs).toInt64();
}

} // namespace

void RoleAttrCell::setCellGo(engine::GameObject* cellgo) {
    p_cellgo = cellgo;
    p_attrstrLb = widget::labelAt(cellgo, "attrstrLb");
    p_attrLb = widget::labelAt(cellgo, "attrLb");
    p_attrAddLb = widget::labelAt(cellgo, "attraddLb");
}

void RoleAttrCell::setAttrType(int32_t attrkey, const World::BaseData& record, bool isself) {
    widget::setText(p_attrstrLb.get(), attrName(attrkey));
    // Placed only after the name is set, because the offset depends on the width of that text.
    widget::placeAfter(p_attrstrLb.get(), p_attrLb.get(), 4.0f);
    const int64_t value = record.getValueInt64(attrkey);
    widget::setText(p_attrLb.get(), RoleUtil::getFinalAttrStr(value, attrkey));
    engine::GameObject* addGo = p_attrAddLb ? p_attrAddLb->gameObject() : nullptr;
    if (RoleUtil::getAttrIsNeedShowAdd(attrkey)) {
        // A share of 0 still counts as a share and shows "+0"; only a missing mount hides the
        // label. With 800 in the record and 120 from the mount, the row reads 680 and "+120". The
        // subtraction is done unsigned so that extreme values wrap instead of overflowing a signed
        // type.
        if (const auto share = mountShare(attrkey, isself)) {
            // The value shown is the hero's own; the mount's part stands beside it.
            widget::setText(
                p_attrLb.get(),
                RoleUtil::getFinalAttrStr(
                    static_cast<int64_t>(static_cast<uint64_t>(value) - static_cast<uint64_t>(*share)), attrkey));
            widget::show(addGo, true);
            widget::placeAfter(p_attrLb.get(), p_attrAddLb.get(), 4.0f);
            widget::setText(p_attrAddLb.get(), "+" + std::to_string(*share));
            return;
        }
    }
    widget::show(addGo, false);
}

} // namespace kt
