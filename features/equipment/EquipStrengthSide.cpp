/*
 * Draws the strengthening side for the item selected in the owning panel, sends the enhancement
 * requests and plays their results. `build` finds the widgets and starts the copper and gold
 * listeners, which redraw just their own price; initStrengthUI redraws the whole side. A tap sends
 * a request and changes nothing on screen. The answer comes back through the result methods, which
 * arm a tip that `update` delays and showResultTip then copies from a hidden template. The
 * selected item lives in the panel and may be null, so the methods that read it test it first.
 */
#include "features/equipment/EquipStrengthSide.h"

#include "core/Global.h"
#include "core/lang/GameLanguageManager.h"
#include "defs/AttrEffectDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SoundDefine.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "features/equipment/EquipCommon.h"
#include "features/equipment/EquipInfoPanel.h"
#include "features/equipment/NewItemTipsSoulPanel.h"
#include "features/equipment/NewItemTipsTreasurePanel.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPanelParts.h"
#include "features/items/ItemTables.h"
#include "features/items/ItemTipWidgets.h"
#include "features/player/MainCharManager.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/equip_enhance.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/UIServices.h"

namespace kt {

using namespace itempanel;
using equip::copyAt;
using K = ItemAttrKey;
using T = ItemDefine::ItemType;

namespace {

// Rows are keyed by the level to be reached, so callers pass the current level plus one: an item
// at level 4 reads row 5. A row may be missing, and callers then leave out what depends on it.
const Proto::equip_enhance_cost_base_protoItem* costRow(int32_t level) {
    return Proto::findRow<Proto::equip_enhance_cost_base_proto>(level, Proto::mayLack);
}

void addResTip(engine::GameObject* go, int32_t type) {
    if (go) {
        go->GetOrAddComponent<BaseResTips>()->setProtoId(type, ITEM_TIP_OFFSET_Y, true);
    }
}

} // namespace

// The tip templates are found and hidden before the strength node is tested, because treasure and
// soul results use the same tip. Without the node the method stops there, and neither the widgets
// nor the purse listeners are set up.
void EquipStrengthSide::build(engine::GameObject* root, engine::GameObject* strengthnode) {
    m_tipsnode = root->findChild("toppanel/tipsnode");
    m_tiplinetmpl = m_tipsnode ? m_tipsnode->findChild("attrlbnode") : nullptr;
    widget::show(m_tipsnode.get(), false);
    widget::show(m_tiplinetmpl.get(), false);
    engine::GameObject* s = strengthnode;
    if (!s) {
        return;
    }
    m_levelrow = s->findChild("strengthnode");
    m_attrrow1 = s->findChild("attronenode");
    m_attrrow2 = s->findChild("attrtwonode");
    m_currentmoneyLb = widget::labelAt(s, "currentsp/currentmoneyLb");
    m_currentgoldLb = widget::labelAt(s, "currentsp/currentgoldLb");
    m_costLb = widget::labelAt(s, "strengthbgsp/costLb");
    m_costgoldLb = widget::labelAt(s, "strengthbgsp/costgoldLb");
    m_successstrLb = widget::labelAt(s, "strengthbgsp/currentsuccessstrLb");
    m_successLb = widget::labelAt(s, "strengthbgsp/currentsuccessLb");
    m_successaddLb = widget::labelAt(s, "strengthbgsp/currentsuccessaddLb");
    m_strengthBtn = s->findChild("strengthbtn");
    m_strengthTenBtn = s->findChild("strengthtenbtn");
    m_tenTipSp = m_strengthTenBtn ? m_strengthTenBtn->findChild("tipSp") : nullptr;

    addResTip(s->findChild("currentsp/currentmoneysp"), ResourceTypeDefine::MONEY);
    addResTip(s->findChild("currentsp/currentgoldsp"), ResourceTypeDefine::GOLD);
    addResTip(s->findChild("strengthbgsp/costsp"), ResourceTypeDefine::MONEY);
    if (engine::GameObject* gold = s->findChild("strengthbgsp/costgoldsp")) {
        // This icon gets its resource id in initStrengthUI, unlike the three above.
        m_costgoldTip = gold->GetOrAddComponent<BaseResTips>();
    }
    if (auto* toggle = UIUtils::componentAt<engine::ui::UIToggle>(s, "strengthbgsp/goldToggle")) {
        toggle->instantTween = true;
        // The handler holds a checked reference, so a toggle change after the side is gone does
        // nothing.
        engine::Ref<EquipStrengthSide> self(this);
        m_subs += toggle->onChange.connect(*this, [self] {
            if (self) {
                self->onGoldToggleChange();
            }
        });
        m_goldToggle = toggle;
    }
    widget::setText(widget::labelAt(s, "currentsp/currentstrLb"),
                    UIUtils::lanStr("Common_Only_Current_Str") + UIUtils::lanStr("Common_ChineseMaohao_STR"));
    widget::setText(widget::labelAt(m_levelrow.get(), "attrstrLb"),
                    UIUtils::lanStr("ITEM_LANGUAGE_STRENGTHEN_LEVEL_STR"));
    widget::setText(widget::labelAt(m_strengthBtn.get(), "btnLb"), UIUtils::lanStr("EQUIP_LANGUAGE_STRENGTH_STR"));
    widget::setText(widget::labelAt(s, "strengthbgsp/coststrLb"), UIUtils::lanStr("Common_Cost_STR"));
    widget::setText(widget::labelAt(m_strengthTenBtn.get(), "btnLb"),
                    UIUtils::lanStr("EQUIP_LANGUAGE_STRENGTH_TEN_BTN_STR"));
    widget::setText(m_successstrLb.get(), UIUtils::lanStr("ITEM_LANGUAGE_EQUIP_CURRENT_SUCCESS_RATE_STR"));
    widget::setText(widget::labelAt(s, "strengthbgsp/costgoldsuccessLb"),
                    UIUtils::lanStr("ITEM_LANGUAGE_EQUIP_GOLD_SUCCESS_RATE_STR"));
    // Runs after the caption is set, as the offset depends on the width of the translated text. A
    // caption at x 10 with width 100 puts the rate at 115 and the gold bonus at 177.
    if (m_successstrLb && m_successLb) {
        const float x = m_successstrLb->gameObject()->transform()->localPosition().x +
                        static_cast<float>(widthOf(m_successstrLb.get())) + 5.0f;
        setX(m_successLb->gameObject(), x);
        setX(m_successaddLb ? m_successaddLb->gameObject() : nullptr, x + 62.0f);
    }
    widget::onClick(m_strengthBtn.get(), this, &EquipStrengthSide::onClickStrength);
    widget::onClick(m_strengthTenBtn.get(), this, &EquipStrengthSide::onClickStrengthTen);
    const std::shared_ptr<MainCharManager> mc = hud::playerStore();
    m_copperWatch.start(mc, AttrKeyDefine::ATTR_SELF_COPPER,
                        World::AttrListener::of(this, &EquipStrengthSide::onCopperChange));
    m_goldWatch.start(mc, AttrKeyDefine::ATTR_SELF_GOLD,
                      World::AttrListener::of(this, &EquipStrengthSide::onGoldChange));
}

void EquipStrengthSide::stop() {
    m_copperWatch.stop();
    m_goldWatch.stop();
}

bool EquipStrengthSide::hasOwnPanel() const {
    return m_panel.getIsTreasue() || m_panel.getIsSoul() || m_panel.getIsGemStone();
}

// Full redraw for the current item. Item kinds with a panel of their own get the whole node
// hidden; with no item selected the widgets keep what they showed.
void EquipStrengthSide::initStrengthUI() {
    if (hasOwnPanel()) {
        widget::show(m_panel.m_strengthnode.get(), false);
        return;
    }
    if (!m_panel.p_selectData) {
        return;
    }
    const ItemVo& item = *m_panel.p_selectData;
    const int32_t level = item.int32Or(K::ITEM_ATTR_ENHANCE);
    setpriceLabel();
    setGoldpriceLabel();
    // The chance shown is that of the next step. Without a row the label keeps its earlier text.
    const auto* row = costRow(level + 1);
    if (row) {
        widget::setText(m_successLb.get(), std::to_string(row->rate) + "%");
    }
    if (m_costgoldTip) {
        m_costgoldTip->setProtoId(ResourceTypeDefine::GOLD, ITEM_TIP_OFFSET_Y, true);
    }
    widget::setText(widget::labelAt(m_levelrow.get(), "attrnowLb"), ItemUtil::getEnhanceShowString(level, true));

    const bool end = ItemUtil::getIsStrengthToEnd(level);
    // One gain, from the item's slot and growth, serves all attribute rows below.
    const int32_t gain =
        ItemUtil::getStrengthNextAddVale(item.int32Or(K::ITEM_ATTR_EQUIPSLOT), item.int32Or(K::ITEM_ATTR_GROWTH));
    // Hidden first because the previous item may have filled it; the loop shows it again when
    // there is a second attribute.
    widget::show(m_attrrow2.get(), false);
    const AttrList attrs = ItemUtil::getEnhanceAttrKV(item);
    for (size_t i = 0; i < attrs.size(); ++i) {
        engine::GameObject* row2 = i == 0 ? m_attrrow1.get() : m_attrrow2.get();
        if (i > 0) {
            widget::show(row2, true);
        }
        fillAttrRow(row2, attrs[i].first, attrs[i].second, gain, !end);
    }
    if (engine::GameObject* next = m_levelrow ? m_levelrow->findChild("attrafterLb") : nullptr) {
        widget::show(next, !end);
        if (!end) {
            widget::setText(next->GetComponent<engine::ui::UILabel>(), ItemUtil::getEnhanceShowString(level + 1, true));
        }
    }
    // With no attributes fillAttrRow does not run, so the first row's next-value label has its
    // visibility set here.
    if (attrs.empty()) {
        widget::show(m_attrrow1 ? m_attrrow1->findChild("attrafterLb") : nullptr, !end);
    }
    if (item.int32Or(K::ITEM_ATTR_TYPE) == static_cast<int32_t>(T::EQUIP)) {
        widget::show(m_tenTipSp.get(), ItemUtil::getEquipNeedEnahnceTip(item));
    }
    updateSuccessAdd();
}

// Fills one row with the value now and, if showNext is set, after the next level: value 120 with
// gain 15 gives 120 and 135, both formatted for the attribute type. At the top level showNext is
// false and the second label is hidden.
void EquipStrengthSide::fillAttrRow(engine::GameObject* row, int32_t type, int32_t value, int32_t gain, bool showNext) {
    if (!row) {
        return;
    }
    const std::string colon = UIUtils::lanStr("Common_ChineseMaohao_STR");
    const std::string name = UIUtils::lanStr("EQUIP_LANGUAGE_NOWATTR_STR", {ItemUtil::getAttrOnlyStr(type)});
    // Arabic takes the colon in front of the name in the string; other languages take it behind.
    widget::setText(widget::labelAt(row, "attrstrLb"),
                    GameLanguageManager::Instance().isArabic() ? colon + name : name + colon);
    widget::setText(widget::labelAt(row, "attrnowLb"), ItemUtil::getAttrEffectShowNumStr(type, value));
    engine::GameObject* next = row->findChild("attrafterLb");
    widget::show(next, showNext);
    if (showNext && next) {
        // Wraps rather than overflows on an absurd table value.
        const auto sum = static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(gain));
        widget::setText(next->GetComponent<engine::ui::UILabel>(), ItemUtil::getAttrEffectShowNumStr(type, sum));
    }
}

void EquipStrengthSide::setpriceLabel() {
    if (!m_panel.showsRealItem()) {
        return;
    }
    const int32_t price = ItemUtil::getSthrengthCost(m_panel.p_selectData.get());
    // -1 means there is no price to show, and both copper labels keep their text.
    if (price == -1) {
        return;
    }
    const int64_t copper = Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_COPPER);
    widget::setText(m_costLb.get(), std::to_string(price));
    widget::setText(m_currentmoneyLb.get(), std::to_string(copper));
    if (m_costLb) {
        // Having exactly the price counts as enough: 500 copper against a price of 500 gets the
        // finished colour.
        m_costLb->setColor(copper < price ? ColorDefine::UnFinishConditionColor : ColorDefine::FinishConditionColor);
    }
}

void EquipStrengthSide::setGoldpriceLabel() {
    if (!m_panel.showsRealItem()) {
        return;
    }
    const int64_t gold = Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD);
    // Written before the row lookup, so the purse amount stays current even when there is no next
    // level to price.
    widget::setText(m_currentgoldLb.get(), std::to_string(gold));
    const auto* row = costRow(m_panel.p_selectData->int32Or(K::ITEM_ATTR_ENHANCE) + 1);
    if (!row) {
        return;
    }
    int32_t price = 0;
    // Gold buys the missing part of the chance. At a rate of 100 nothing is missing and the price
    // is 0; at 70 the fixed cost from the settings row applies.
    if (row->rate != 100) {
        const auto* common = Proto::fixed_rows::EQUIP_ENHANCE_SETTINGS.find("the gold price is not shown");
        if (!common) {
            return;
        }
        price = common->gold_cost;
    }
    widget::setText(m_costgoldLb.get(), std::to_string(price));
    if (m_costgoldLb) {
        m_costgoldLb->setColor(gold < price ? ColorDefine::UnFinishConditionColor : ColorDefine::FinishConditionColor);
    }
}

// The bonus is what gold adds to reach certainty: a rate of 70 shows 30. Visibility follows the
// player's choice even when there is no item or row to take a number from.
void EquipStrengthSide::updateSuccessAdd() {
    widget::show(m_successaddLb.get(), m_goldchoose);
    if (!m_goldchoose || !m_panel.p_selectData) {
        return;
    }
    if (const auto* row = costRow(m_panel.p_selectData->int32Or(K::ITEM_ATTR_ENHANCE) + 1)) {
        widget::setText(m_successaddLb.get(),
                        UIUtils::lanStr("COMMON_LANGUAGE_ADD_PERSENT_STR", {std::to_string(100 - row->rate)}));
    }
}

void EquipStrengthSide::onGoldToggleChange() {
    // A layout without the toggle counts as gold not chosen. sendEnhance reads this flag, so it
    // decides what is requested as well as what is shown.
    m_goldchoose = m_goldToggle && m_goldToggle->value();
    updateSuccessAdd();
}

void EquipStrengthSide::onCopperChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    // The listeners keep running while a treasure, soul or stone is selected, when these labels
    // are hidden and need no update.
    if (!hasOwnPanel()) {
        setpriceLabel();
    }
}

void EquipStrengthSide::onGoldChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    if (!hasOwnPanel()) {
        setGoldpriceLabel();
    }
}

void EquipStrengthSide::sendEnhance(int32_t times) {
    // The server judges the price and the cap; nothing is checked here.
    if (!m_panel.p_selectData) {
        return;
    }
    // The item is identified by its slot, and the gold choice is the one in force at the moment of
    // the tap.
    Global::use<ItemManager>().send_equip_enhance_c2s(
        m_panel.p_selectData->int32Or(K::ITEM_ATTR_SLOT), times,
        static_cast<int32_t>(m_goldchoose ? ItemDefine::EQUIT_ENHANCE_ISUSEGOLD::USE_GOLD
                                          : ItemDefine::EQUIT_ENHANCE_ISUSEGOLD::NO_USE));
}

void EquipStrengthSide::onClickStrength() {
    sendEnhance(static_cast<int32_t>(ItemDefine::EQUIT_ENHANCE_TIMES::ONE));
}

void EquipStrengthSide::onClickStrengthTen() {
    sendEnhance(static_cast<int32_t>(ItemDefine::EQUIT_ENHANCE_TIMES::TEN));
}

// ---- results and the floating result tip

void EquipStrengthSide::feedback(bool success, int32_t addlevel) {
    m_panel.playItemEffect(false);
    widget::playSound(success ? SoundDefine::EQUIP_ENCHANCE_SUCCESE : SoundDefine::EQUIP_ENCHANCE);
    playEnhanceResuleTip(success, addlevel);
}

// The side is redrawn before the feedback starts. If the selection has been cleared, the result
// passes without redraw, sound or tip.
void EquipStrengthSide::onEquipEnhanceSuccess(int32_t addlevel) {
    if (!m_panel.p_selectData) {
        return;
    }
    initStrengthUI();
    feedback(true, addlevel);
}

void EquipStrengthSide::onEquipEnhanceFailed() {
    // The level count is not read for a failure, since showResultTip adds lines just for a
    // success.
    feedback(false, 0);
}

// Shared by treasures and souls, whose panels have different types and redraw methods. A panel
// that is not there skips the redraw, but the effect, sound and tip still play.
template <class P>
void EquipStrengthSide::levelledUp(const engine::Ref<P>& panel, void (P::*done)(), int32_t addlevel) {
    if (!m_panel.p_selectData) {
        return;
    }
    if (panel) {
        ((*panel).*done)();
    }
    feedback(true, addlevel);
}

void EquipStrengthSide::onTreasureEnhanceSuccess(int32_t addlevel) {
    levelledUp(m_panel.m_treasurePanel, &NewItemTipsTreasurePanel::onEnhanceSuccess, addlevel);
}

void EquipStrengthSide::onSoulEnhanceSuccess(int32_t addlevel) {
    levelledUp(m_panel.m_soulPanel, &NewItemTipsSoulPanel::onSoulEnhanceSuccess, addlevel);
}

// The elapsed wait is not restarted. If a second result arrives while the first is still waiting,
// one tip appears, with the second's outcome, at the time set by the first.
void EquipStrengthSide::playEnhanceResuleTip(bool success, int32_t addlevel) {
    m_startplay = true;
    m_result = success;
    m_addenhancelevel = addlevel;
}

void EquipStrengthSide::update() {
    if (!m_startplay) {
        return;
    }
    m_delaytime += static_cast<float>(engine::Time::deltaTime());
    // The tip normally waits until the item effect's duration has passed. If an earlier tip is
    // still on screen, the new one shows on the next step without that wait.
    if (m_delaytime > EquipInfoPanel::m_uieffectduratime || m_playnum >= 1) {
        showResultTip();
    }
}

// Copies the hidden template beside itself, so several tips can be on screen at once and the
// template stays unchanged.
void EquipStrengthSide::showResultTip() {
    engine::GameObject* tmpl = m_tipsnode.get();
    engine::GameObject* copy = tmpl ? engine::Instantiate(tmpl, tmpl->parent()) : nullptr;
    if (copy) {
        copy->SetActive(true);
        copy->transform()->setLocalPosition(tmpl->transform()->localPosition());
        copy->transform()->setLocalScale({1, 1, 1});
        engine::GameObject* lines = copy->findChild("attrposnode");
        clearChildren(lines);
        // A failed result adds no lines, so its copy shows just what the template itself contains.
        if (m_result) {
            float y = 0.0f;
            auto addLine = [&](const std::string& text) {
                if (engine::GameObject* line = copyAt(m_tiplinetmpl.get(), lines, 0, y)) {
                    widget::setText(widget::labelAt(line, "FlyAttrsTips"), text);
                }
                // Lines stack downwards 30 units apart, at 0, -30, -60 and so on.
                y -= 30.0f;
            };
            const ItemVoPtr& item = m_panel.p_selectData;
            // Souls get a general success line above their attribute gains.
            if (item && item->int32Or(K::ITEM_ATTR_TYPE) == static_cast<int32_t>(T::SOUL)) {
                addLine(UIUtils::lanStr("SOUL_ENHANCE_SUCCESS_FLY_TIP"));
            }
            for (const auto& [type, gain] : ItemUtil::getEnhanveEffectKeys(m_panel.m_protoId)) {
                // The gain per level times the levels won: 10 levels at 15 each give +150. Both
                // factors are widened to 64 bits before the multiplication, so the product cannot
                // overflow.
                addLine(UIUtils::lanStr(AttrEffectDefine::TEXTS.key(type)) + " +" +
                        std::to_string(int64_t{m_addenhancelevel} * int64_t{gain}));
            }
        }
    }
    // Disarmed before the test for a copy; otherwise a missing template would make `update` try
    // again every frame.
    m_delaytime = 0.0f;
    m_startplay = false;
    m_result = false;
    ++m_playnum;
    if (!copy) {
        // No tween will run to count this tip down, so the count is taken back here. Left at 1, it
        // would make later tips skip their delay.
        --m_playnum;
        return;
    }
    // The tween can outlast the side or the copy, so the callback checks each on its own. The copy
    // is destroyed even when the side is already gone, and the count drops just while there is a
    // side to hold it.
    engine::Ref<EquipStrengthSide> self(this);
    engine::Ref<engine::GameObject> shown(copy);
    UIUtils::addResultTween(
        copy, 0.0f, 1.0f,
        [self, shown] {
            if (self) {
                --self->m_playnum;
            }
            if (shown) {
                engine::Object::Destroy(shown.get());
            }
        },
        5.0f);
}

} // namespace kt
