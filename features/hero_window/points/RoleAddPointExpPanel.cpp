/*
 * Shows one hero's level and experience, with buttons that open the item and gold windows for
 * raising it. setData stores the hero and hands init to dataCame, and drawWhenReady then fills the
 * widgets that init looked up. After that, undateAttr and onDisCountTagChange refresh single
 * parts, and both do nothing until the panel is ready to draw. All drawing reads the shared
 * m_herodata rather than a copy of its numbers, so the hero's data must be up to date before a
 * refresh is asked for.
 */
#include "features/hero_window/points/RoleAddPointExpPanel.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CommonValueDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "features/hero_window/RoleManager.h"
#include "features/hero_window/exp/HeroExpShow.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/ItemPopupSupport.h"
#include "tables/ConstantTables.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/shared_constant.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"
#include "world/data/AttrValue.h"

namespace kt {

using engine::GameObject;
using engine::ui::UILabel;

// Lords and other heroes have separate maximum rows. If the result is 0, no level from 0 up is
// below it, so drawWhenReady shows the maximum form instead of the buttons.
int32_t RoleAddPointExpPanel::maxLevelOf(const World::BaseData& herodata) {
    const auto& row = herodata.IsHeroLord() ? Proto::fixed_rows::COMMON_DATA_PROTO_MAXLORDLEVEL
                                            : Proto::fixed_rows::COMMON_DATA_PROTO_MAXHEROLEVEL;
    return Proto::CommonData::value(row, "the maximum level reads as 0");
}

// A null hero is logged and dropped, which leaves any hero set earlier in place.
void RoleAddPointExpPanel::setData(const World::BaseDataPtr& herodata) {
    if (!herodata) {
        LoggerHelper::Error("RoleAddPointExpPanel: given no hero; nothing shown");
        return;
    }
    // Stored before dataCame because drawWhenReady dereferences m_herodata without a check.
    m_herodata = herodata;
    dataCame([this] { init(); });
}

void RoleAddPointExpPanel::drawWhenReady() {
    updateLevel();
    updateExp();
    const bool lord = m_herodata->IsHeroLord();
    widget::setText(m_titleLb.get(),
                    UIUtils::lanStr(lord ? "HERO_LORD_ADD_ATTR_TITLE" : "ROLE_LANGUAGE_EXP_RUSH_BTN_STR"));
    onDisCountTagChange();
    // Both buttons sit inside expaddform, so a lord below the maximum level still gets that form,
    // only without them.
    const bool buttons = !Global::use<RoleManager>().getIsOnlyShow() && !lord;
    widget::show(m_expItemBtn ? m_expItemBtn->gameObject() : nullptr, buttons);
    widget::show(m_expgoldBtn ? m_expgoldBtn->gameObject() : nullptr, buttons);
    // The comparison is strict: with a maximum of 60, level 59 shows expaddform and level 60 shows
    // maxform, never both.
    const bool belowMax = HeroExpShow::attrOr0(*m_herodata, AttrKeyDefine::ATTR_LEVEL) < maxLevelOf(*m_herodata);
    widget::show(m_expaddform.get(), belowMax);
    widget::show(m_expmaxform.get(), !belowMax);
}

void RoleAddPointExpPanel::init() {
    GameObject* go = gameObject();
    m_titleLb = UIUtils::componentAt<UILabel>(go, "titlebgsp/titleLb");
    m_levelstrLb = UIUtils::componentAt<UILabel>(go, "levelstrLb");
    m_levelLb = UIUtils::componentAt<UILabel>(go, "levelLb");
    m_expBar = UIUtils::componentAt<engine::ui::UIProgressBar>(go, "expParBg/expParFore");
    m_expLb = UIUtils::componentAt<UILabel>(go, "expParBg/expLb");
    m_expAddGo = go->findChild("expParBg/expaddLb");
    // This label is only handed to flyLevelChange as the source for the floating text, so it stays
    // hidden itself.
    widget::show(m_expAddGo.get(), false);
    m_expaddform = go->findChild("expaddform");
    m_expItemBtn = UIUtils::componentAt<engine::ui::UIButton>(go, "expaddform/expitemBtn");
    m_expgoldBtn = UIUtils::componentAt<engine::ui::UIButton>(go, "expaddform/goldBtn");
    m_discountTip = go->findChild("expaddform/sale");
    m_expmaxform = go->findChild("maxform");

    widget::setText(m_levelstrLb.get(),
                    UIUtils::lanStr("Common_Level_Str") + UIUtils::lanStr("Common_ChineseMaohao_STR"));
    const std::string btnText = UIUtils::lanStr("ROLE_LANGUAGE_EXP_RUSH_BTN_STR");
    widget::setText(UIUtils::componentAt<UILabel>(go, "expaddform/expitemBtn/btnLb"), btnText);
    widget::setText(UIUtils::componentAt<UILabel>(go, "expaddform/goldBtn/btnLb"), btnText);
    widget::setText(UIUtils::componentAt<UILabel>(go, "expaddform/sale/activityLb"),
                    UIUtils::lanStr("COMMON_DISCOUNT_SALE_STR"));
    widget::setText(UIUtils::componentAt<UILabel>(go, "maxform/maxLb"),
                    UIUtils::lanStr("RIDE_LANGUAGE_RIDE_LEVEL_UP_MAX_STR"));

    if (m_expItemBtn) {
        widget::onClick(m_expItemBtn->gameObject(), this, &RoleAddPointExpPanel::onClickItem);
    }
    if (m_expgoldBtn) {
        widget::onClick(m_expgoldBtn->gameObject(), this, &RoleAddPointExpPanel::onClickGold);
    }
}

void RoleAddPointExpPanel::updateLevel() {
    if (!m_levelLb) {
        return;
    }
    m_levelLb->setText(std::to_string(HeroExpShow::attrOr0(*m_herodata, AttrKeyDefine::ATTR_LEVEL)));
    m_levelLb->processText();
}

void RoleAddPointExpPanel::updateExp() {
    if (m_expBar) {
        m_expBar->setValue(HeroExpShow::expFraction(*m_herodata));
    }
    widget::setText(m_expLb.get(), HeroExpShow::expText(*m_herodata));
}

// No hero id comes with the change, so the caller must pass on only those of the hero shown. The
// new level is drawn from m_herodata, while value and oldValue serve just for the floating
// difference: 10 to 12 floats a change of 2.
void RoleAddPointExpPanel::undateAttr(int32_t attrkey, const World::AttrValue& value,
                                      const World::AttrValue& oldValue) {
    if (!readyToDraw() || !m_herodata) {
        return;
    }
    if (attrkey == AttrKeyDefine::ATTR_LEVEL) {
        updateLevel();
        HeroExpShow::flyLevelChange(m_expAddGo.get(), m_levelLb.get(),
                                    HeroExpShow::valueOr0(value) - HeroExpShow::valueOr0(oldValue), false);
    } else if (attrkey == AttrKeyDefine::ATTR_SELF_EXP || attrkey == AttrKeyDefine::ATTR_SELF_UPEXP) {
        updateExp();
    }
}

// For a player who is not the owner, the tag is left as it stands, neither shown nor hidden.
void RoleAddPointExpPanel::onDisCountTagChange() {
    if (!readyToDraw() || !m_discountTip || !Global::use<RoleManager>().getIsSelf()) {
        return;
    }
    GameObject* tag = m_discountTip.get();
    if (!Global::use<HeroInfoManager>().getIsInExpRushAct()) {
        tag->SetActive(false);
        return;
    }
    tag->SetActive(true);
    // Put back to its fixed place first, since a repeated call may find the tag part way through
    // its swing.
    tag->transform()->setLocalPosition({260.0f, -120.0f, 0.0f});
    if (auto* bob = UIUtils::addpositionTween(tag, 0, 0.0f, UIUtils::Method::Linear, 1.0f, 10.0f, 0.0f)) {
        // PingPong keeps the tag moving back and forth instead of stopping at the end of the
        // tween.
        bob->style = engine::ui::UITweener::Style::PingPong;
    }
}

// The window receives the same hero pointer the panel holds; a click before any hero is set does
// nothing.
void RoleAddPointExpPanel::onClickItem() {
    if (m_herodata) {
        Global::use<PopWindowManager>().open(WndNameDefine::HERO_EXP_ITEM_WND_NAME, {m_herodata});
    }
}

void RoleAddPointExpPanel::onClickGold() {
    if (m_herodata) {
        Global::use<PopWindowManager>().open(WndNameDefine::HERO_EXP_SWAP_WND_NAME, {m_herodata});
    }
}

} // namespace kt
