/*
 * Levels one soul by feeding it others. setData stores the soul and hands init to dataCame;
 * drawing then runs updateLevel for the present state and updateCost for the slots, which ends in
 * updatePreview for the gains. The methods share the soul and m_selectcostitemdatas, the chosen
 * souls: onChoose replaces that list, onLevelUp turns it into a request and onSoulEnhanceSuccess
 * empties it. updateLevel has to come before updateCost, because both paths write the experience
 * label and the preview's text must win.
 */
#include "features/equipment/NewItemTipsSoulPanel.h"

#include "features/equipment/EquipCommon.h"
#include "features/items/ItemCostChooseWnd.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupSupport.h"

#include "core/log/LoggerHelper.h"
#include "defs/ItemAttrKey.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <cstdint>

namespace kt {

using K = ItemAttrKey;

// ---------------------------------------------------------------- cost cell

void NewItemTipsSoulCostCell::SetData(const GridData& data) {
    m_data = data.as<NewItemTipsSoulCostCellData>();
    // Widgets are looked up and the click hooked on the first call only, since a cell can get new
    // data many times and hooking again could run p_chooseFunc more than once per click.
    if (!is_init) {
        engine::GameObject* root = gameObject();
        m_bgSp = root->findChild("bgsp");
        m_addSp = root->findChild("addsp");
        m_iconSp = root->findChild("iconsp");
        if (m_bgSp) {
            // p_chooseFunc is read at click time, so it may be set after the click is hooked. The
            // background reacts for empty and filled slots alike.
            widget::onRowClick(m_bgSp.get(), this, [](NewItemTipsSoulCostCell& c) {
                if (c.p_chooseFunc) {
                    c.p_chooseFunc();
                }
            });
        }
        is_init = true;
    }
    is_havedata = true;
    const bool has = m_data && m_data->getIsHaveData();
    widget::show(m_iconSp.get(), has);
    if (has) {
        equip::setSprite(m_iconSp.get(), ItemUtil::getIconPath(m_data->p_itemdata->int32Or(K::ITEM_ATTR_PROTO)));
    }
}

// ---------------------------------------------------------------- panel

ItemList NewItemTipsSoulPanel::costCandidates(const ItemVo& soul) {
    ItemList out;
    const int64_t self = soul.int64Or(K::ITEM_ATTR_ID);
    const int32_t quality = soul.int32Or(K::ITEM_ATTR_QUALITY);
    for (const auto& it : ItemUtil::bagByKeys({{K::ITEM_ATTR_TYPE, static_cast<int32_t>(ItemType::SOUL)}})) {
        // Left out are the soul itself, worn souls, souls of higher quality and those that
        // getIsSuit picks out by prototype. Equal quality passes: for a soul of quality 4, a bag
        // soul of quality 4 or 3 is offered and one of 5 is not.
        if (it->int64Or(K::ITEM_ATTR_ID) == self || ItemUtil::getIsEquipedBySlot(it->int32Or(K::ITEM_ATTR_SLOT)) ||
            it->int32Or(K::ITEM_ATTR_QUALITY) > quality || ItemUtil::getIsSuit(it->int32Or(K::ITEM_ATTR_PROTO))) {
            continue;
        }
        out.push_back(it);
    }
    return out;
}

void NewItemTipsSoulPanel::init() {
    engine::GameObject* root = gameObject();
    m_topform = root->findChild("Top");
    m_levelLb = widget::labelAt(root, "Top/levelnode/levelnowLb");
    m_levleaddLb = widget::labelAt(root, "Top/levelnode/leveladdLb");
    m_expBar = UIUtils::componentAt<engine::ui::UISprite>(root, "Top/barnode/bartopsp");
    m_expBaradd = UIUtils::componentAt<engine::ui::UISprite>(root, "Top/barnode/expParForeadd");
    m_expLb = widget::labelAt(root, "Top/barnode/expLb");
    m_attrs = findTipsAttrRows(root, "attrnowaddLb", "attraddafterLb");
    m_cosform = root->findChild("cosform");
    m_bottomform = root->findChild("Bottom");
    m_maxform = root->findChild("maxform");

    engine::GameObject* cellTmpl = root->findChild("cosform/CostItemCell");
    // The template sits in the layout itself, so it is hidden and serves only as the model for the
    // grid's cells.
    widget::show(cellTmpl, false);
    if (engine::GameObject* content = root->findChild("cosform/contentview/content"); content && cellTmpl) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                          .cellW = 113,
                          .cellH = 100,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 55,
                          .startY = -63,
                          .changePageDis = 50,
                          .totaladd = true,
                          .cellPrefabObj = cellTmpl});
        // The callbacks are stored in the grid and its cells, so they hold a Ref and test it
        // instead of relying on a raw pointer to the panel.
        engine::Ref<NewItemTipsSoulPanel> self(this);
        // Added before grid->init(), so that a cell created during init gets its chooser callback
        // too.
        grid->OnCreateCell.add([self](engine::GameObject* go) {
            go->AddComponent<NewItemTipsSoulCostCell>()->p_chooseFunc = [self] {
                if (self) {
                    self->onChooseCost();
                }
            };
        });
        grid->init();
        m_grid = grid;
    }
    widget::onClick(root->findChild("Bottom/levelupbtn"), this, [](NewItemTipsSoulPanel& p) { p.onLevelUp(); });
    widget::setText(widget::labelAt(root, "Top/levelnode/levelstrLb"), lan("SOUL_ENHANCE_LEVEL_STR_TIP"));
    widget::setText(widget::labelAt(root, "Bottom/levelupbtn/btnLb"), lan("COMMON_LEVEL_UP_STR"));
    widget::setText(widget::labelAt(root, "maxform/maxLb"), lan("SOUL_FULL_LEVEL_TIP_STR"));
    widget::setText(widget::labelAt(root, "cosform/costtipLb"), lan("SOUL_LEVEL_UP_TIPS_STR"));
}

// A null soul is logged and changes nothing, so the soul shown before stays. The soul is stored
// before dataCame because the drawing code dereferences m_itemdata without testing it.
void NewItemTipsSoulPanel::setData(const ItemVoPtr& soul) {
    if (!soul) {
        LoggerHelper::ErrorF("NewItemTipsSoulPanel: no soul");
        return;
    }
    m_itemdata = soul;
    dataCame([this] { init(); });
}

// The list is emptied before the redraw; otherwise updateCost would put the souls just fed back
// into the slots and preview their experience again.
void NewItemTipsSoulPanel::onSoulEnhanceSuccess() {
    if (!templateHasCome() || !m_itemdata) {
        return;
    }
    m_selectcostitemdatas.clear();
    updateLevel();
    updateCost();
}

namespace {
void showAttrLine(engine::GameObject* node, engine::ui::UILabel* nameLb, engine::ui::UILabel* valueLb,
                  const std::pair<int32_t, int32_t>& attr) {
    widget::show(node, true);
    widget::setText(
        nameLb, lan("COMMON_MAOHAO_STR", {lan("EQUIP_LANGUAGE_NOWATTR_STR", {ItemUtil::getAttrOnlyStr(attr.first)})}));
    widget::setText(valueLb, ItemUtil::getAttrEffectShowNumStr(attr.first, attr.second));
}
} // namespace

// Switches all four forms in both branches, since the same panel can pass from levelling to the
// top-level note, or back when it is given another soul.
void NewItemTipsSoulPanel::updateLevel() {
    if (!templateHasCome()) {
        return;
    }
    const ItemVo& soul = *m_itemdata;
    if (ItemUtil::getSoulIsMaxEnhanceLevel(soul)) {
        widget::show(m_topform.get(), false);
        widget::show(m_cosform.get(), false);
        widget::show(m_bottomform.get(), false);
        widget::show(m_maxform.get(), true);
        return;
    }
    const int32_t x = soul.int32Or(K::ITEM_ATTR_ENHANCE_PROC);
    const int32_t need = ItemUtil::getSoulLevelUpMaxExp(soul);
    widget::show(m_topform.get(), true);
    widget::setText(m_levelLb.get(), std::to_string(soul.int32Or(K::ITEM_ATTR_ENHANCE)));
    if (m_expBar) {
        m_expBar->setFillAmount(equip::barFraction(x, need));
    }
    widget::setText(m_expLb.get(), lan("COMMON_FENSHUWITHKUOHAO_STR", {std::to_string(x), std::to_string(need)}));
    widget::show(m_cosform.get(), true);
    widget::show(m_bottomform.get(), true);
    widget::show(m_maxform.get(), false);
    // Rows are hidden first and only those with an attribute shown again, so a soul with one
    // attribute does not keep the second row of the soul before it.
    for (const TipsAttrRow& row : m_attrs) {
        widget::show(row.node.get(), false);
    }
    const AttrList attrs = ItemUtil::getEnhanceAttrKV(soul);
    for (size_t i = 0; i < attrs.size(); ++i) {
        const TipsAttrRow& row = tipsAttrRow(m_attrs, i);
        showAttrLine(row.node.get(), row.name.get(), row.now.get(), attrs[i]);
    }
}

void NewItemTipsSoulPanel::updateCost() {
    if (!templateHasCome() || ItemUtil::getSoulIsMaxEnhanceLevel(*m_itemdata)) {
        return;
    }
    GridDataList cells;
    // The grid gets MAX_CHOOSE entries whatever the choice, so free slots stay clickable. With two
    // souls chosen, entries 1 and 2 carry an item and 3 to 5 have none. Counting p_index from 1
    // keeps it apart from the 0 that GetDataId returns for a cell without data.
    for (int32_t i = 0; i < MAX_CHOOSE; ++i) {
        auto d = std::make_shared<NewItemTipsSoulCostCellData>();
        d->p_index = i + 1;
        if (static_cast<size_t>(i) < m_selectcostitemdatas.size()) {
            d->p_itemdata = m_selectcostitemdatas[static_cast<size_t>(i)];
        }
        cells.emplace_back(std::move(d));
    }
    if (m_grid) {
        m_grid->SetData(std::move(cells));
    }
    updatePreview();
}

void NewItemTipsSoulPanel::stopBlink() {
    engine::GameObject* go = m_expBaradd ? m_expBaradd->gameObject() : nullptr;
    if (!go) {
        return;
    }
    // The tweens are gathered into a vector first, so destroying one does not disturb the walk
    // over the rest.
    std::vector<engine::ui::TweenAlpha*> tweens;
    go->GetComponents(tweens);
    for (auto* t : tweens) {
        engine::Object::DestroyImmediate(t);
    }
}

// Draws what the chosen souls would give without changing the soul. With none chosen it returns to
// the plain experience text, ends the blinking and sets m_addlevel to 0.
void NewItemTipsSoulPanel::updatePreview() {
    const ItemVo& soul = *m_itemdata;
    const int32_t x = soul.int32Or(K::ITEM_ATTR_ENHANCE_PROC);
    const int32_t need = ItemUtil::getSoulLevelUpMaxExp(soul);
    engine::GameObject* addBar = m_expBaradd ? m_expBaradd->gameObject() : nullptr;
    auto hideGains = [this] {
        widget::show(m_levleaddLb ? m_levleaddLb->gameObject() : nullptr, false);
        for (const TipsAttrRow& row : m_attrs) {
            widget::show(row.after ? row.after->gameObject() : nullptr, false);
        }
    };
    if (m_selectcostitemdatas.empty()) {
        widget::show(addBar, false);
        stopBlink();
        widget::setText(m_expLb.get(), lan("COMMON_FENSHUWITHKUOHAO_STR", {std::to_string(x), std::to_string(need)}));
        hideGains();
        m_addlevel = 0;
        return;
    }
    widget::show(addBar, true);
    const int64_t e = ItemUtil::getSoulsAddExp(m_selectcostitemdatas);
    // The 64-bit sum is cut to INT32_MAX before narrowing, because a plain cast of a larger sum
    // could come out negative.
    const int32_t gained =
        ItemUtil::getExpCanAddLevelToSoul(soul, static_cast<int32_t>(std::min<int64_t>(e, INT32_MAX)));
    if (m_expBaradd) {
        // Bar and label count on from the experience already held, against the present level's
        // need: with 30 held, 100 needed and 250 added, the label gets 280 and 100.
        m_expBaradd->setFillAmount(equip::barFraction(e + x, need));
    }
    widget::setText(m_expLb.get(), lan("COMMON_FENSHUWITHKUOHAO_STR", {std::to_string(x + e), std::to_string(need)}));
    if (auto* t = UIUtils::addAlphaTween(addBar, 0, 0.0f, m_actiontime, 1.0f, 0.0f)) {
        // PingPong runs the fade back and forth instead of ending it after one pass, which makes
        // the bar blink.
        t->style = engine::ui::UITweener::Style::PingPong;
    }
    m_addlevel = gained;
    // Experience short of a full level still blinks on the bar, but shows no level or attribute
    // gain.
    if (gained < 1) {
        hideGains();
        return;
    }
    widget::show(m_levleaddLb ? m_levleaddLb->gameObject() : nullptr, true);
    widget::setText(m_levleaddLb.get(), lan("COMMON_ADD_STR", {std::to_string(gained)}));
    // Hidden before the loop shows the labels in use, so a single gain does not leave an old
    // second value standing. The index needs m_attrs to have at least two rows.
    engine::ui::UILabel* secondGain = m_attrs[1].after.get();
    widget::show(secondGain ? secondGain->gameObject() : nullptr, false);
    const AttrList gains = ItemUtil::getEnhanveEffectKeys(soul.int32Or(K::ITEM_ATTR_PROTO));
    for (size_t i = 0; i < gains.size(); ++i) {
        engine::ui::UILabel* lb = tipsAttrRow(m_attrs, i).after.get();
        widget::show(lb ? lb->gameObject() : nullptr, true);
        // The gain per level is multiplied in 64 bits and clamped before narrowing: 1,500,000 over
        // 2,000 levels makes 3,000,000,000, which is passed on as 2,147,483,647.
        const int64_t total = int64_t{gains[i].second} * gained;
        widget::setText(
            lb, lan("COMMON_ADD_STR",
                    {ItemUtil::getAttrEffectShowNumStr(
                        gains[i].first, static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX)))}));
    }
}

void NewItemTipsSoulPanel::onChooseCost() {
    if (!m_itemdata) {
        return;
    }
    auto data = std::make_shared<ItemCostChooseWndData>();
    data->p_alldatas = costCandidates(*m_itemdata);
    data->p_hadchooseitems = m_selectcostitemdatas;
    data->p_maxChooseNum = MAX_CHOOSE;
    engine::Ref<NewItemTipsSoulPanel> self(this);
    // The answer comes later, when the panel may be gone, so the Ref is tested first.
    data->p_chooseCall = [self](const ItemList& chosen) {
        if (self) {
            self->onChoose(chosen);
        }
    };
    Global::use<PopWindowManager>().open(WndNameDefine::ITEM_COST_CHOOSE_WND, {data});
}

// The answer replaces the earlier choice instead of adding to it, so an empty answer clears the
// slots and the preview.
void NewItemTipsSoulPanel::onChoose(const ItemList& chosen) {
    m_selectcostitemdatas = chosen;
    // The chooser caps its marks; a longer answer keeps the first five.
    if (m_selectcostitemdatas.size() > static_cast<size_t>(MAX_CHOOSE)) {
        m_selectcostitemdatas.resize(MAX_CHOOSE);
    }
    updateCost();
}

void NewItemTipsSoulPanel::onLevelUp() {
    if (!m_itemdata) {
        return;
    }
    if (m_selectcostitemdatas.empty()) {
        Global::use<FlyWordManager>().showSystemTips(lan("SOUL_COST_ITEM_NULL"));
        return;
    }
    // The request names the souls by slot, not by id. The choice is kept here and emptied only on
    // success, so it survives a request that brings none.
    std::vector<int32_t> slots;
    for (const auto& s : m_selectcostitemdatas) {
        slots.push_back(s->int32Or(K::ITEM_ATTR_SLOT));
    }
    EquipHooks::call("dungeon", &EquipServices::send_soul_enhance_c2s, m_itemdata->int32Or(K::ITEM_ATTR_SLOT), slots);
}

} // namespace kt
