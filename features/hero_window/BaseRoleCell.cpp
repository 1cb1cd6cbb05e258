/*
 * Shows one player record on the widgets of a head. Data handed in generically is checked and
 * passed to the typed SetData, which keeps the record, finds the widgets through init on the first
 * call and repaints them with updateUI. The name and grey setters run init themselves, so they
 * also work before a record has come. A tap on the icon reads the record kept last, so a reused
 * cell acts for the player it now holds.
 */
#include "features/hero_window/BaseRoleCell.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/RoleUtil.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/hero_window/RoleListCell.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using engine::ui::UISprite;

GridDataId BaseRoleCell::GetDataId() {
    return m_roleData ? GridDataId(m_roleData->getValueInt64(A::ATTR_ID)) : GridDataId();
}

void BaseRoleCell::SetData(const GridData& data) {
    auto record = data.as<World::BaseData>();
    if (!record) {
        LoggerHelper::Error("BaseRoleCell: a head shows a player record; nothing changed");
        return;
    }
    SetData(record);
}

void BaseRoleCell::SetData(const World::BaseDataPtr& data) {
    if (!data) {
        LoggerHelper::Error("BaseRoleCell: no player record; nothing changed");
        return;
    }
    m_roleData = data;
    init();
    updateUI();
}

// Runs its body once per cell. p_othergrid and p_canClick are read only here, so they have to be
// set before the first SetData or setter call; p_ishowLevel and p_isshowName are read on each
// repaint and may change between records.
void BaseRoleCell::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_bgSp = UIUtils::componentAt<UISprite>(root, "bgSp");
    m_iconSp = UIUtils::componentAt<UISprite>(root, "bgSp/iconSp");
    m_levelbgSp = UIUtils::componentAt<UISprite>(root, "bgSp/levelbgSp");
    m_levelLb = UIUtils::componentAt<UILabel>(root, "bgSp/levelbgSp/levelLb");
    m_nameLb = UIUtils::componentAt<UILabel>(root, "nameLb");
    // Without the icon sprite there is nothing to tap or drag, so the whole wiring is skipped.
    if (engine::GameObject* icon = m_iconSp ? m_iconSp->gameObject() : nullptr) {
        // Drags that start on the head scroll the list it sits in (and the owner's list, if any).
        widget::onRowClick(icon, this, [](BaseRoleCell& c) { c.onClickIcon(); });
        if (p_othergrid) {
            icon->AddComponent<QVDragScrollView>()->scrollView = p_othergrid;
        }
        if (auto* collider = icon->GetComponent<engine::ui::BoxCollider>()) {
            collider->setEnabled(p_canClick);
        }
    }
    is_init = true;
}

void BaseRoleCell::updateUI() {
    if (!m_roleData) {
        return;
    }
    if (m_levelbgSp) {
        // The level label is a child of the badge, so hiding the badge hides both, and the level
        // need not be written then.
        m_levelbgSp->gameObject()->SetActive(p_ishowLevel);
        if (p_ishowLevel) {
            showRoleLevel(m_levelLb.get(), m_levelbgSp.get(), m_roleData->getValueInt32(A::ATTR_LEVEL));
        }
    }
    const int32_t icon = m_roleData->getValueInt32(A::ATTR_ICON);
    if (icon != 0) {
        RoleUtil::setRoleIconSp(m_iconSp.get(), icon);
        RoleUtil::setRoleIconFrameSp(m_bgSp.get(), m_roleData->getValueInt32(A::ATTR_ICON_FRAME));
    }
    if (m_nameLb) {
        m_nameLb->gameObject()->SetActive(p_isshowName);
        if (p_isshowName) {
            // Names are chosen by players: shown as written, never read as markup.
            m_nameLb->setPlayerText(m_roleData->getValueString(A::ATTR_NAME).value_or(""));
            RoleUtil::setRoleNameByTitle(m_nameLb.get(), m_roleData->getValueInt32(A::ATTR_SELF_TITLE));
        }
    }
}

void BaseRoleCell::setNameFontSize(int32_t size) {
    init();
    if (m_nameLb) {
        m_nameLb->setFontSize(size);
    }
}

void BaseRoleCell::setNamePos(int32_t x, int32_t y) {
    init();
    if (m_nameLb) {
        m_nameLb->transform()->setLocalPosition(engine::Vector3(static_cast<float>(x), static_cast<float>(y), 0.0f));
    }
}

void BaseRoleCell::setNameWidth(int32_t w) {
    init();
    if (m_nameLb) {
        m_nameLb->setWidth(w);
    }
}

void BaseRoleCell::setIsGray(bool gray) {
    init();
    // Only the frame and the icon are switched; nothing is done to the badge and the name.
    for (UISprite* sp : {m_bgSp.get(), m_iconSp.get()}) {
        if (gray) {
            UIUtils::setSpGray(sp);
        } else {
            UIUtils::setSpNormal(sp);
        }
    }
}

// The owner's onClick comes first and ends the tap, so it also gets taps in battle and, before the
// first record, a null pointer. Otherwise a battle scene answers with a tip alone, and outside
// battle the player is asked for by id.
void BaseRoleCell::onClickIcon() {
    if (onClick) {
        onClick(m_roleData);
        return;
    }
    if (Global::get<BattleManager>() && Global::get<BattleManager>()->IsInbattleScene()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("CHAT_LANGUAGE_CANNOT_CHECK_INBATTLE_STR"));
        return;
    }
    if (m_roleData) {
        Global::use<CheckOtherManager>().send_inspect_role(m_roleData->getValueInt64(A::ATTR_ID), 0);
    }
}

} // namespace kt
