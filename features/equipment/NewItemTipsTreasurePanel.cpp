/*
 * Shows what one more level does to a treasure and what it costs, and starts the level-up. Two
 * inputs may come in either order: setItemCellGo supplies the icon template and builds the parts
 * once, setData supplies the treasure, and drawing waits for both. drawWhenReady then fills the
 * resource icon and calls updateLevel, which ends in updateCost. onEnhanceSuccess repeats that
 * last stretch, reading the level afresh from m_itemdata.
 */
#include "features/equipment/NewItemTipsTreasurePanel.h"

#include "features/equipment/EquipCommon.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemPopupSupport.h"
#include "features/player/MainCharManager.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/treasure.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using namespace item_popup;
using K = ItemAttrKey;
using Card = ItemDefine::Item_Cost_DetailType;

namespace {

// The float divisor matters: in integer division 246 / 255 would be 0.
constexpr engine::Color RED{246 / 255.0f, 28 / 255.0f, 28 / 255.0f, 1.0f};
constexpr engine::Color GREEN{77 / 255.0f, 213 / 255.0f, 23 / 255.0f, 1.0f};

// A missing setting reads as 0, and each use has its own result: a top level of 0 makes a treasure
// of level 0 or above count as fully levelled, a step of 0 turns the unlock mark off, and a needed
// count of 0 leaves the spare count green.
int32_t common(const Proto::FixedRow<Proto::treasure_common_proto>& setting) {
    if (const auto* r = setting.find("the treasure tip reads 0 for it")) {
        return r->value;
    }
    return 0;
}

void colour(engine::ui::UILabel* label, bool short_) {
    if (label) {
        label->setColor(short_ ? RED : GREEN);
    }
}

// Returns null when the anchor or the template is missing, so the cells made here are tested
// before each SetData. The display flags are set before the cell gets its first item.
BaseItem* iconUnder(engine::GameObject* at, engine::GameObject* tmpl) {
    if (!at || !tmpl) {
        return nullptr;
    }
    auto* cell = engine::Instantiate(tmpl, at)->AddComponent<BaseItem>();
    cell->is_needShowCount = false;
    cell->is_needShowName = false;
    cell->is_needAction = false;
    return cell;
}

} // namespace

ItemList NewItemTipsTreasurePanel::spareTreasures(const ItemVo& treasure) {
    ItemList out;
    const int64_t self = treasure.int64Or(K::ITEM_ATTR_ID);
    for (const auto& it : ItemUtil::bagByKeys({{K::ITEM_ATTR_TYPE, static_cast<int32_t>(ItemType::TREASURE)},
                                               {K::ITEM_ATTR_PROTO, treasure.int32Or(K::ITEM_ATTR_PROTO)}})) {
        // The treasure is excluded by id, since at level 0 it would otherwise count as its own
        // spare. With itself at level 0 and two others of its prototype at levels 0 and 3, one
        // spare is found.
        if (it->int64Or(K::ITEM_ATTR_ID) != self && it->int32Or(K::ITEM_ATTR_ENHANCE) == 0 &&
            !ItemUtil::getIsEquipedBySlot(it->int32Or(K::ITEM_ATTR_SLOT))) {
            out.push_back(it);
        }
    }
    return out;
}

ItemVoPtr NewItemTipsTreasurePanel::halfPriceCard(const ItemVo& treasure) {
    int32_t detail = 0;
    // The card's kind follows the quality of the treasure's prototype; qualities other than 3, 4
    // and 5 have no card, and the bag is not searched.
    switch (ItemUtil::getItemQuality(treasure.int32Or(K::ITEM_ATTR_PROTO))) {
    case 5:
        detail = static_cast<int32_t>(Card::TREASURE_ENHANCE_HALF_GOLD);
        break;
    case 4:
        detail = static_cast<int32_t>(Card::TREASURE_ENHANCE_HALF_PURPLE);
        break;
    case 3:
        detail = static_cast<int32_t>(Card::TREASURE_ENHANCE_HALF_BLUE);
        break;
    default:
        return nullptr;
    }
    const ItemList cards = ItemUtil::bagByKeys(
        {{K::ITEM_ATTR_TYPE, static_cast<int32_t>(ItemType::COST)}, {K::ITEM_ATTR_DETAILTYPE, detail}});
    return cards.empty() ? nullptr : cards.front();
}

void NewItemTipsTreasurePanel::setItemCellGo(engine::GameObject* itemcellgo) {
    // Only the first non-null template counts; later calls are ignored, so the parts are not built
    // twice. build makes the icons from m_itemcellgo, which must be stored before it, and
    // templateCame comes last because drawing needs the bound parts.
    if (templateHasCome() || !itemcellgo) {
        return;
    }
    m_itemcellgo = itemcellgo;
    build();
    templateCame();
}

void NewItemTipsTreasurePanel::setData(const ItemVoPtr& treasure) {
    if (!treasure) {
        LoggerHelper::ErrorF("NewItemTipsTreasurePanel: no treasure");
        return;
    }
    m_itemdata = treasure;
    dataCame();
}

void NewItemTipsTreasurePanel::build() {
    engine::GameObject* root = gameObject();
    m_topform = root->findChild("Top");
    m_levelLb = widget::labelAt(root, "Top/strengthnode/levelnowLb");
    m_levlenextLb = widget::labelAt(root, "Top/strengthnode/levelafterLb");
    m_attrs = findTipsAttrRows(root, "attrnowLb", "attrafterLb");
    m_unlockTipSp = root->findChild("Top/unlocksp");
    m_cosform = root->findChild("cosform");
    m_costLb = widget::labelAt(root, "cosform/costitem/needitemnumLb");
    m_costitemLb = widget::labelAt(root, "cosform/needcost/neednumLb");
    m_bottomform = root->findChild("Bottom");
    m_maxform = root->findChild("maxform");
    widget::onClick(root->findChild("Bottom/levelupbtn"), this, [](NewItemTipsTreasurePanel& p) { p.onLevelUp(); });
    widget::setText(widget::labelAt(root, "Top/strengthnode/levelstrLb"), lan("TREASURE_LEVEL_STR"));
    widget::setText(widget::labelAt(root, "Bottom/levelupbtn/btnLb"), lan("COMMON_LEVEL_UP_STR"));
    widget::setText(widget::labelAt(root, "maxform/maxLb"), lan("TREASURE_LEVEL_UP_MAX_TIP_STR"));
    m_costItemcell = iconUnder(root->findChild("cosform/costitem/costpos"), m_itemcellgo.get());
    m_costitemItemcell = iconUnder(root->findChild("cosform/needcost/needcostpos"), m_itemcellgo.get());
}

void NewItemTipsTreasurePanel::drawWhenReady() {
    // This icon does not depend on the treasure, so it is filled here and not in updateLevel,
    // which runs again after each level-up.
    if (m_costItemcell) {
        m_costItemcell->SetData(tableItem(ResourceTypeDefine::FUSHI, 0, 0));
    }
    updateLevel();
}

void NewItemTipsTreasurePanel::onEnhanceSuccess() {
    if (readyToDraw()) {
        updateLevel();
    }
}

void NewItemTipsTreasurePanel::updateLevel() {
    if (!readyToDraw()) {
        return;
    }
    const ItemVo& t = *m_itemdata;
    const int32_t level = t.int32Or(K::ITEM_ATTR_ENHANCE);
    const int32_t top = common(Proto::fixed_rows::TREASURE_COMMON_PROTO_MAX_LEVEL_KEY);
    // Strictly below the top, because the page shows level + 1: with a top of 20, level 19 shows
    // 19 and 20, while level 20 shows only the note.
    if (level < top) {
        widget::show(m_topform.get(), true);
        widget::setText(m_levelLb.get(), std::to_string(level));
        widget::setText(m_levlenextLb.get(), std::to_string(level + 1));
        widget::show(m_cosform.get(), true);
        widget::show(m_bottomform.get(), true);
        widget::show(m_maxform.get(), false);
        for (const TipsAttrRow& row : m_attrs) {
            widget::show(row.node.get(), false);
        }
        const AttrList now = ItemUtil::getEnhanceAttrKV(t);
        for (size_t i = 0; i < now.size(); ++i) {
            const TipsAttrRow& row = tipsAttrRow(m_attrs, i);
            widget::show(row.node.get(), true);
            widget::setText(row.name.get(),
                            lan("EQUIP_LANGUAGE_NOWATTR_STR", {ItemUtil::getAttrOnlyStr(now[i].first)}) +
                                lan("Common_ChineseMaohao_STR"));
            widget::setText(row.now.get(), ItemUtil::getAttrEffectShowNumStr(now[i].first, now[i].second));
        }
        const AttrList after = ItemUtil::getEnhanceAttrKVPreNextLevel(t);
        for (size_t i = 0; i < after.size(); ++i) {
            const TipsAttrRow& row = tipsAttrRow(m_attrs, i);
            // Rows past the first are shown here as well, since the next level's list can be
            // longer than the present one.
            if (i > 0) {
                widget::show(row.node.get(), true);
            }
            widget::setText(row.after.get(), ItemUtil::getAttrEffectShowNumStr(after[i].first, after[i].second));
        }
        // Judged on the level about to be reached: at level 9 with a step of 5, 10 % 5 is 0 and
        // the mark shows; at level 10, 11 % 5 is 1 and it does not.
        widget::show(m_unlockTipSp.get(),
                     unlocksAt(level + 1, common(Proto::fixed_rows::TREASURE_COMMON_PROTO_PER_LEVEL_KEY)));
    } else {
        widget::show(m_topform.get(), false);
        widget::show(m_unlockTipSp.get(), false);
        widget::show(m_cosform.get(), false);
        widget::show(m_bottomform.get(), false);
        widget::show(m_maxform.get(), true);
    }
    updateCost();
}

// Dereferences m_itemdata without a test of its own and relies on updateLevel, its one caller,
// having checked readyToDraw. The cost is looked up for the level after the present one.
void NewItemTipsTreasurePanel::updateCost() {
    const ItemVo& t = *m_itemdata;
    const int32_t cost =
        ItemUtil::getTreasureLevelUpNextCost(t.int32Or(K::ITEM_ATTR_PROTO), t.int32Or(K::ITEM_ATTR_ENHANCE) + 1);
    widget::setText(m_costLb.get(), std::to_string(cost));
    colour(m_costLb.get(), Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_FUSHI) < cost);
    if (m_costitemItemcell) {
        m_costitemItemcell->SetData(m_itemdata);
    }
    const auto spare = static_cast<int32_t>(spareTreasures(t).size());
    const int32_t need = common(Proto::fixed_rows::TREASURE_COMMON_PROTO_COSTNUM_KEY);
    widget::setText(m_costitemLb.get(), std::to_string(spare) + "/" + std::to_string(need));
    // Red means strictly fewer than needed: 2 spares of 3 read 2/3 in red, 3 of 3 read 3/3 in
    // green. The resource cost above follows the same rule.
    colour(m_costitemLb.get(), spare < need);
}

void NewItemTipsTreasurePanel::onLevelUp() {
    if (!m_itemdata) {
        return;
    }
    const int32_t slot = m_itemdata->int32Or(K::ITEM_ATTR_SLOT);
    // A fitting card takes over the click: its window opens with the card and the treasure's slot,
    // and no request is sent from here. The direct request goes out only when there is no such
    // card.
    if (ItemVoPtr card = halfPriceCard(*m_itemdata)) {
        Global::use<PopWindowManager>().open(
            WndNameDefine::ITEM_CARD_USE_WND,
            {static_cast<int32_t>(ItemDefine::ITEM_CARD_FROM_TYPE::TREAUSRE), card, slot});
        return;
    }
    EquipHooks::call("treasures", &EquipServices::send_treasure_enhance_c2s, slot, 0);
}

} // namespace kt
