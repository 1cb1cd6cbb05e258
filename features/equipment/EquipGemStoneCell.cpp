/*
 * Draws one gem stone hole of an equipment item and handles presses on it, and also draws a line
 * of a stone's effect. A hole cell takes its template and two mode flags through SetItemcellGo and
 * its hole through SetData, then works out its look from the owner's attributes by way of the
 * equip hole queries. Presses on the stone icon and on the hole background go to separate
 * handlers, which open windows or show a tip and leave the hole itself unchanged.
 */
#include "features/equipment/EquipGemStoneCell.h"

#include "features/equipment/EquipCommon.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemPopupSupport.h"

#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "ui/effects/UIEffect.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using namespace item_popup;

GridDataId EquipGemStoneCell::GetDataId() {
    // The hole index serves as the id. Indexes start at 1, so the 0 of a cell without data does
    // not clash with a real hole.
    return GridDataId(int64_t{m_gemstonedata ? m_gemstonedata->p_index : 0});
}

// Runs once per cell, so the first SetItemcellGo call has to bring the template if the cell is to
// have an icon. Without one the cell still counts as initialised and draws its background, index
// and marks.
void EquipGemStoneCell::init(engine::GameObject* itemcellgo) {
    engine::GameObject* root = gameObject();
    if (engine::GameObject* at = root->findChild("itempos"); at && itemcellgo) {
        auto* icon = engine::Instantiate(itemcellgo, at)->AddComponent<BaseItem>();
        icon->is_needShowCount = true;
        icon->is_needShowName = false;
        widget::onClick(icon, this, &EquipGemStoneCell::onClickItem);
        m_icon = icon;
    }
    m_inlaybg = root->findChild("inlaybgsp");
    if (m_inlaybg) {
        widget::onRowClick(m_inlaybg.get(), this, [](EquipGemStoneCell& c) { c.onClickInlay(); });
    }
    m_addsp = root->findChild("addsp");
    m_tipsp = root->findChild("tipsp");
    m_specialtipsp = root->findChild("specialtipsp");
    m_indexLb = widget::labelAt(root, "indexLb");
    is_init = true;
}

void EquipGemStoneCell::SetItemcellGo(engine::GameObject* itemcellgo, bool isneedtip, bool isneedaction) {
    // Both flags are stored on each call, even after init, and before templateCame, because a draw
    // it sets off reads p_isneedtip.
    p_isneedtip = isneedtip;
    p_isself = isneedaction;
    if (!is_init) {
        init(itemcellgo);
    }
    templateCame();
}

void EquipGemStoneCell::SetData(const GridData& data) {
    auto hole = data.as<GemStoneVo>();
    if (!hole) {
        LoggerHelper::ErrorF("EquipGemStoneCell: the data is not a hole");
        return;
    }
    m_gemstonedata = std::move(hole);
    dataCame();
}

void EquipGemStoneCell::SetData(const GemStoneVo& hole) {
    // The hole record is copied into shared ownership, so the caller's own record need not outlive
    // the call.
    SetData(GridData(std::make_shared<GemStoneVo>(hole)));
}

// A hole has three main looks: open with a stone shows the icon alone, open and empty shows the
// background alone, and closed shows the background with the index number. A closed hole's sprite
// also tells the next one to punch from those further on. Cells are reused for other holes, so
// each branch sets the visibility of all three parts.
void EquipGemStoneCell::drawWhenReady() {
    const GemStoneVo& hole = *m_gemstonedata;
    engine::GameObject* iconGo = m_icon ? m_icon->gameObject() : nullptr;
    const bool open = equip::holeIsOpen(hole);
    const int32_t stone = equip::holeStoneProto(hole);
    if (open) {
        widget::show(m_indexLb ? m_indexLb->gameObject() : nullptr, false);
        if (stone != 0) {
            widget::show(iconGo, true);
            if (m_icon) {
                m_icon->SetData(tableItem(stone, 0, 0));
            }
            widget::show(m_inlaybg.get(), false);
        } else {
            widget::show(iconGo, false);
            widget::show(m_inlaybg.get(), true);
            equip::setSprite(m_inlaybg.get(), "dakongsuokaiqiding");
        }
    } else {
        widget::show(m_indexLb ? m_indexLb->gameObject() : nullptr, true);
        widget::setText(m_indexLb.get(), std::to_string(hole.p_index));
        widget::show(iconGo, false);
        widget::show(m_inlaybg.get(), true);
        equip::setSprite(m_inlaybg.get(), equip::holeIsNextOpen(hole) ? "jijiangdakong" : "dakongsuoding");
    }

    // Marks appear on open holes when tips are wanted. The add sign belongs to an empty hole. A
    // better stone to set takes precedence over a possible level-up, so at most one of the two tip
    // sprites shows.
    if (p_isneedtip && open) {
        widget::show(m_addsp.get(), stone == 0);
        if (stone == 0) {
            ResetAddTween();
        }
        const ItemVo* owner = hole.p_owenitemdata.get();
        const bool better = owner && ItemUtil::getEquipGemStoneHaveBatterInlayByIndex(*owner, hole.p_index);
        widget::show(m_tipsp.get(), better);
        widget::show(m_specialtipsp.get(),
                     !better && owner && ItemUtil::getEquipGemStoneIsCanLevelUp(*owner, hole.p_index));
    } else {
        widget::show(m_addsp.get(), false);
        widget::show(m_tipsp.get(), false);
        widget::show(m_specialtipsp.get(), false);
    }

    // Without tips the cell is for display: the background's collider is switched off so it takes
    // no presses, and the icon's own action is disabled.
    if (!p_isneedtip) {
        if (m_inlaybg) {
            if (auto* col = m_inlaybg->GetComponent<engine::ui::BoxCollider>()) {
                col->setEnabled(false);
            }
        }
        if (m_icon) {
            m_icon->is_needAction = false;
        }
    }
}

void EquipGemStoneCell::ResetAddTween() {
    // One fade per add sprite, restarted on every draw.
    if (auto* t = UIUtils::addAlphaTween(m_addsp.get(), 0, 0.0f, 1.0f, 1.0f, 0.0f)) {
        // PingPong makes the fade run back and forth instead of stopping after one pass, so the
        // add sign keeps pulsing.
        t->style = engine::ui::UITweener::Style::PingPong;
    }
}

void EquipGemStoneCell::playEffect() {
    if (auto* fx = gameObject()->GetComponent<UIEffect>()) {
        fx->play();
    }
}

void EquipGemStoneCell::onPunchSuccess() {
    // A cell that is not ready has nothing drawn for the effect to accompany. The effect does not
    // redraw the hole; its new state has to come through SetData.
    if (getIsReady()) {
        playEffect();
    }
}

void EquipGemStoneCell::onGemStoneInlaySuccess() {
    if (getIsReady()) {
        playEffect();
    }
}

void EquipGemStoneCell::onClickItem() {
    if (!p_isneedtip || !m_gemstonedata) {
        return;
    }
    const int32_t stone = equip::holeStoneProto(*m_gemstonedata);
    if (stone == 0) {
        return;
    }
    // For the player's own equipment the window gets the hole record too, so it knows which item
    // and hole the stone sits in. Otherwise the prototype id is enough to describe the stone.
    if (p_isself) {
        auto data = std::make_shared<EquipInfoWndData>();
        data->initData(tableItem(stone, 0, 0), static_cast<int32_t>(ItemDefine::EquipInfoFromType::HERO),
                       static_cast<int32_t>(ItemDefine::EquipInfoTag::ENHANCE), true, m_gemstonedata);
        Global::use<PopWindowManager>().open(WndNameDefine::EQUIP_GEMSTONE_INFO_WND, {data});
    } else {
        Global::use<PopWindowManager>().open(WndNameDefine::UN_EQUIP_WND_NAME, {stone});
    }
}

void EquipGemStoneCell::onClickInlay() {
    if (!p_isself || !p_isneedtip || !m_gemstonedata) {
        return;
    }
    const GemStoneVo& hole = *m_gemstonedata;
    // A closed hole gives a tip instead of a window. With two holes punched, pressing hole 3 shows
    // the punch-first tip, and pressing hole 4 the one about the holes before it.
    if (!equip::holeIsOpen(hole)) {
        Global::use<FlyWordManager>().showSystemTips(
            lan(equip::holeIsNextOpen(hole) ? "EQUIP_GEMSTONE_PUNCH_FIRST_TIP" : "EQUIP_GEMSTONE_PUNCH_BEFORE_TIP"));
        return;
    }
    if (equip::holeStoneProto(hole) != 0) {
        return; // a filled hole hides its background; its stone icon takes the presses
    }
    Global::use<PopWindowManager>().open(WndNameDefine::EQUIP_GEM_STONE_WND_NAME, {hole.p_owenitemdata, hole.p_index});
}

// ---------------------------------------------------------------- effect line

void EquipGemStoneEffectCell::SetData(int32_t attrkey, int32_t attrvalue, int32_t attraddvalue) {
    m_attrkey = attrkey;
    m_attrvalue = attrvalue;
    m_attraddvalue = attraddvalue;
    is_havedata = true;
    // The labels are looked up on the first call and kept, so later calls just replace the texts.
    if (!is_init) {
        m_effectstrLb = widget::labelAt(gameObject(), "effectstrLb");
        m_effectLb = widget::labelAt(gameObject(), "effectLb");
        m_effectaddLb = widget::labelAt(gameObject(), "effectaddLb");
        is_init = true;
    }
    widget::setText(m_effectstrLb.get(), UIUtils::getAttrEffectStr(attrkey));
    if (m_effectLb) {
        m_effectLb->setText(std::to_string(attrvalue));
        // Lays the number out now, because the bonus is placed by its printed width further down.
        m_effectLb->processText();
    }
    engine::GameObject* addGo = m_effectaddLb ? m_effectaddLb->gameObject() : nullptr;
    // A bonus of zero or less is hidden, and with it the placement step is skipped.
    if (attraddvalue < 1) {
        widget::show(addGo, false);
        return;
    }
    widget::show(addGo, true);
    widget::setText(m_effectaddLb.get(), lan("COMMON_ADD_STR", {std::to_string(attraddvalue)}));
    if (m_effectLb && addGo) {
        engine::Vector3 p = addGo->transform()->localPosition();
        // The bonus follows the value with a gap of 6: a value label at x 40 that prints 30 wide
        // puts it at x 76. This is redone on each call that shows a bonus, as the width changes
        // with the digits.
        p.x = m_effectLb->gameObject()->transform()->localPosition().x +
              static_cast<float>(m_effectLb->printedWidth()) + 6;
        addGo->transform()->setLocalPosition(p);
    }
}

} // namespace kt
