/*
 * Fills a reward cell's widgets from an id, a count and a drop kind, and answers touches on its
 * frame. _Awake resolves the widgets and setdata stores the values; whichever of the two comes
 * second calls initCell, so either order works. The press and click handlers both ask
 * ItemUtil::getIsNeedOpenWnd, so one id leads to a tip or to a window, not both.
 */
#include "features/campaign/team/FieldRewardCell.h"

#include "core/lang/TextFamily.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemUtil.h"
#include "features/settings/TipsManager.h"
#include "tables/RowLookup.h"
#include "tables/item.h"
#include "tables/resource_model.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

#include <string>

namespace kt {

namespace {

// Splits the id range between two tables: 29 is looked up in res_type_proto, 30 in item_proto.
constexpr int32_t FIRST_ITEM = 30;

bool isFragmentLike(int32_t itemType) {
    return itemType == 3 || itemType == 9 || itemType == 14;
}

} // namespace

void FieldRewardCell::_Awake() {
    engine::GameObject* root = gameObject();
    m_frameSp = widget::spriteAt(root, "frameSp");
    m_equipTypeSp = widget::spriteAt(root, "frameSp/equipTypeSp");
    m_iconSp = widget::spriteAt(root, "iconSp");
    m_nameLb = widget::labelAt(root, "nameLb");
    m_countLb = widget::labelAt(root, "numLb");
    m_typeLb = widget::labelAt(root, "typeLb");
    if (engine::GameObject* frame = widget::childAt(root, "frameSp")) {
        widget::onPress(frame, this, [](FieldRewardCell& c, bool pressed) { c.onPress(pressed); });
        widget::onClick(frame, this, [](FieldRewardCell& c) { c.onClick(); });
    }
    // Set only after the widgets are resolved, because from here on setdata draws at once.
    is_init = true;
    if (is_havedata) {
        initCell();
    }
}

void FieldRewardCell::_OnDestroy() {
    // A cell destroyed while still held may get no release event, so the tip is closed here too.
    closeTip(&TipsManager::DirectCloseItemTip);
}

void FieldRewardCell::setdata(int32_t protoId, int32_t count, int32_t type, bool isMulti) {
    m_protoid = protoId;
    m_count = count;
    m_type = type;
    IsMutilty = isMulti;
    is_havedata = true;
    if (is_init) {
        initCell();
    }
}

// The labelled kinds of a team level's rewards.
const TextFamily REWARD_KIND_TEXTS{"FIELD_REWARD_DROP_TYPE_",
                                   std::vector<int64_t>{static_cast<int64_t>(OutPostDefine::OutPostRewardType::NORMAL),
                                                        static_cast<int64_t>(OutPostDefine::OutPostRewardType::TASK)}};

void FieldRewardCell::initCell() {
    ItemUtil::setItemBgSp(m_frameSp.get(), m_protoid);
    if (m_protoid < FIRST_ITEM) {
        // A missing row gives null; name and icon are then set to empty strings, so a refilled
        // cell does not keep the previous reward's.
        const auto* res = Proto::findRow<Proto::res_type_proto>(m_protoid, Proto::mayLack);
        widget::setText(m_nameLb.get(), res ? res->des.str() : std::string());
        if (m_iconSp) {
            m_iconSp->setSpriteName(res ? res->icon.str() : std::string());
        }
        // Hidden explicitly, since an earlier setdata may have shown it for an item.
        widget::show(m_equipTypeSp.get(), false);
    } else {
        const auto* item = Proto::findRow<Proto::item_proto>(m_protoid, Proto::mayLack);
        widget::setText(m_nameLb.get(), item ? item->name.str() : std::string());
        ItemUtil::setEquipQualityCorol(m_nameLb.get(), ItemUtil::getItemQuality(m_protoid));
        if (m_iconSp) {
            m_iconSp->setSpriteName(item ? item->icon.str() : std::string());
        }
        widget::show(m_equipTypeSp.get(), item && isFragmentLike(item->type));
    }
    widget::setText(m_countLb.get(), "x" + std::to_string(m_count));
    widget::setText(m_typeLb.get(), UIUtils::lanStr(REWARD_KIND_TEXTS.key(m_type)));
    // Exactly one of the two labels is visible, though both texts were set above.
    widget::show(m_typeLb.get(), !IsMutilty);
    widget::show(m_nameLb.get(), IsMutilty);
}

void FieldRewardCell::onClick() {
    if (!ItemUtil::getIsNeedOpenWnd(m_protoid)) {
        return;
    }
    widget::playSound(SoundDefine::CLICKSOUND);
    Global::use<PopWindowManager>().open(WndNameDefine::UN_EQUIP_WND_NAME, Args{m_protoid});
}

void FieldRewardCell::onPress(bool pressed) {
    if (!pressed) {
        // Release closes the tip without checking the id, even when the press opened none.
        closeTip(&TipsManager::DirectCloseItemTip);
        return;
    }
    if (ItemUtil::getIsNeedOpenWnd(m_protoid)) {
        return; // the click opens its detail window
    }
    widget::playSound(SoundDefine::CLICKSOUND);
    Global::use<TipsManager>().DirectOpenItemTip(m_protoid, gameObject(), ITEM_TIP_OFFSET_Y);
}

} // namespace kt
