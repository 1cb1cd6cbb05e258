/*
 * Draws the gem-stone page in three sections: the next hole to punch, the stones in the holes, and
 * the attribute totals with the bonus text. The cell templates and the equipment come through
 * separate calls, and drawing waits until both are there. Result reports and purchase events are
 * ignored before that, because the refresh steps read m_itemdata without testing it. The widgets
 * and hole cells are made once and refilled on later draws, while the effect lines are destroyed
 * and made again each time. Positions that move with the number of effect lines are worked out
 * from heights remembered when the page was built.
 */
#include "features/equipment/NewItemTipsGemStonePanel.h"

#include "features/equipment/EquipCommon.h"
#include "features/equipment/EquipGemStoneCell.h"
#include "features/items/ItemBatchWnds.h"
#include "features/items/ItemPanelParts.h"
#include "features/items/ItemPopupSupport.h"

#include "core/EventCenterManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "tables/ConstantTables.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/gem_stone.h"
#include "ui/effects/UIEffect.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using K = ItemAttrKey;

namespace {

// The paths are made by plain joining, so the trailing slash has to stay.
constexpr const char* NODE = "contentview/content/node/";
// The effect lines' pitch, and the lines the layout leaves room for above the full-holes text.
constexpr float LINE_PITCH = 36.0f;
constexpr int ROOMED_LINES = 2;

// Looks up the bonus for a number of inlaid stones. A number with no row counts as no bonus, so
// the caller always gets a usable value. refreshEffects divides the result by ten before showing
// it.
int32_t addPercent(int32_t stones) {
    if (const auto* r = Proto::findRow<Proto::gem_stone_add_proto>(stones, "the gems add no bonus")) {
        return r->addpercent;
    }
    return 0;
}

} // namespace

// Runs once, from setCellGo, after both templates are stored, because the hole cells are cloned
// from one and given the other.
void NewItemTipsGemStonePanel::build() {
    engine::GameObject* root = gameObject();
    const std::string node(NODE);
    auto at = [&](const std::string& p) { return root->findChild(node + p); };
    m_punchnodeform = at("punchinfo/punchnode");
    m_punchSp = at("punchinfo/punchnode/punchsp");
    m_punchindexLb = widget::labelAt(root, node + "punchinfo/punchnode/indexLb");
    m_punchdesLb = widget::labelAt(root, node + "punchinfo/punchnode/desLb");
    m_punchcostLb = widget::labelAt(root, node + "punchinfo/punchnode/punchBtn/needLb");
    m_punchfullnodeform = at("punchinfo/fullnode");
    m_fulleffecttipLb = widget::labelAt(root, node + "inlayinfo/fulleffecttipLb");
    m_effectnode = at("inlayinfo/effectnode");
    m_effectpos = at("inlayinfo/effectnode/effectpos");
    m_effectcellgo = at("inlayinfo/effectnode/effectcell");
    // The effect cell in the layout serves only as a template: it stays hidden, and refreshEffects
    // activates each clone it makes.
    widget::show(m_effectcellgo.get(), false);
    m_buyBtn = at("inlayinfo/buyBtn");
    // Both heights are read before any refresh can move the widgets. refreshEffects subtracts from
    // these values and not from the current positions, so repeated redraws don't push the text and
    // the button further down each time.
    m_fulltipY = m_fulleffecttipLb ? itempanel::yOf(m_fulleffecttipLb->gameObject()) : 0.0f;
    m_buyY = itempanel::yOf(m_buyBtn.get());

    engine::GameObject* inlaynode = at("inlayinfo/inlaynode");
    const int32_t holes = Proto::GemStoneCommon::value(Proto::fixed_rows::GEMSTONE_MAX_PUNCH_NUM_KEY);
    // The number of cells follows the table's hole limit, not the holes already punched. If the
    // parent or the template is missing no cell is made, and refreshHoles then has nothing to
    // fill.
    for (int32_t j = 0; inlaynode && m_gemstonecellgo && j < holes; ++j) {
        engine::GameObject* go = engine::Instantiate(m_gemstonecellgo.get(), inlaynode);
        go->SetActive(true);
        auto* cell = go->AddComponent<EquipGemStoneCell>();
        cell->SetItemcellGo(m_itemcellgo.get(), true, true);
        go->transform()->setLocalScale({1.2f, 1.2f, 1.2f});
        // Cells stand 100 units apart from the parent's origin: a third cell has j = 2 and sits at
        // x = 200.
        go->transform()->setLocalPosition({100.0f * static_cast<float>(j), 0, 0});
        m_gemstonecells.emplace_back(cell);
    }
    if (engine::GameObject* content = root->findChild("contentview/content")) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .startX = 55,
                          .startY = -63,
                          .changePageDis = 100,
                          .irregularity = true});
        grid->init();
        m_grid = grid;
    }
    widget::onClick(at("punchinfo/punchnode/punchBtn"), this, [](NewItemTipsGemStonePanel& p) { p.onPunch(); });
    widget::onClick(at("inlayinfo/buyBtn"), this, [](NewItemTipsGemStonePanel& p) { p.onBuy(); });
    // The listener holds a Ref and tests it on each event instead of relying on a raw pointer. It
    // also asks for readiness, since a purchase can be reported before any equipment has been set.
    engine::Ref<NewItemTipsGemStonePanel> self(this);
    m_slgbuysuccesskey = Global::use<EventCenterManager>().connect(
        EventCenterDefine::EventCenterType::SLG_MALL_BUY_SUCCESS, [self](const Args&) {
            if (self && self->getIsReady()) {
                self->refreshHoles();
            }
        });
    widget::setText(widget::labelAt(root, node + "punchinfo/punchstrLb"), lan("EQUIP_PUNCH_TITLE_STR"));
    widget::setText(widget::labelAt(root, node + "punchinfo/punchnode/punchBtn/btnLb"), lan("EQUIP_PUNCH_BTN_STR"));
    widget::setText(widget::labelAt(root, node + "punchinfo/fullnode/fullLb"), lan("EQUIP_PUNCH_FULL_TIP_STR"));
    widget::setText(widget::labelAt(root, node + "inlayinfo/inlaystrLb"), lan("EQUIP_INLAY_TITLE_STR"));
    widget::setText(widget::labelAt(root, node + "inlayinfo/buyBtn/btnLb"), lan("Common_Buy_Str"));
    widget::setText(widget::labelAt(root, node + "inlayinfo/effectnode/effectstrLb"), lan("EQUIP_GEMSTONE_ATTR_STR"));
}

void NewItemTipsGemStonePanel::setCellGo(engine::GameObject* gemstonecellgo, engine::GameObject* itemcellgo) {
    // The templates are taken once; the panel is built from them then, and draws on every call
    // once the equipment has come.
    if (!templateHasCome()) {
        m_gemstonecellgo = gemstonecellgo;
        m_itemcellgo = itemcellgo;
        // This has to come before templateCame, which may lead straight to a draw that needs the
        // widgets and cells made here.
        build();
    }
    templateCame();
}

// A null item is logged and dropped: the equipment set earlier stays in place and no draw is asked
// for.
void NewItemTipsGemStonePanel::setData(const ItemVoPtr& equipment) {
    if (!equipment) {
        LoggerHelper::ErrorF("NewItemTipsGemStonePanel: no equipment");
        return;
    }
    m_itemdata = equipment;
    dataCame();
}

// Needs a non-null m_itemdata, which holds once the panel is ready because setData refuses null.
void NewItemTipsGemStonePanel::refreshAll() {
    refreshPunch();
    refreshHoles();
    refreshEffects();
}

// Shows either the full note or the details of the next hole. With a limit of 4, two punched holes
// lead to hole 3 and its row in the punch table, while four punched holes leave only the note.
void NewItemTipsGemStonePanel::refreshPunch() {
    const int32_t holes = Proto::GemStoneCommon::value(Proto::fixed_rows::GEMSTONE_MAX_PUNCH_NUM_KEY);
    const int32_t punched = ItemUtil::getEquipHadGemStonePunchNums(*m_itemdata);
    if (punched >= holes) {
        widget::show(m_punchfullnodeform.get(), true);
        widget::show(m_punchnodeform.get(), false);
        return;
    }
    widget::show(m_punchfullnodeform.get(), false);
    widget::show(m_punchnodeform.get(), true);
    const int32_t next = punched + 1;
    int32_t rate = 0;
    if (const auto* r = Proto::findRow<Proto::gem_stone_punch_proto>(next, "the next hole shows a rate of 0")) {
        rate = r->rate;
    }
    widget::setText(m_punchindexLb.get(), std::to_string(next));
    // The table's rate is in tenths of the figure shown, and the division drops the remainder: a
    // rate of 855 is shown as 85.
    widget::setText(m_punchdesLb.get(),
                    lan("EQUIP_PUNCH_NEXT_DES_STR", {std::to_string(rate / 10), std::to_string(next)}));
    const int32_t cost = Proto::GemStoneCommon::value(Proto::fixed_rows::GEMSTONE_PUNCH_COST_COUNT_KEY);
    widget::setText(m_punchcostLb.get(), lan("COMMON_WITH_COUNT_STR", {std::to_string(cost)}));
    // Holding exactly the cost counts as enough, which matches the test onPunch makes before it
    // sends a request.
    if (m_punchcostLb) {
        m_punchcostLb->setColor(ItemUtil::getPunchItemNums() < cost ? ColorDefine::UnFinishConditionColor
                                                                    : ColorDefine::FinishConditionColor);
    }
}

void NewItemTipsGemStonePanel::refreshHoles() {
    const std::vector<GemStoneVo> holes = ItemUtil::getEquipGemStone(m_itemdata);
    // Stops at the shorter of the two lists, so a difference between the table's hole limit and
    // the item's holes can't lead to a read past either end.
    for (size_t i = 0; i < m_gemstonecells.size() && i < holes.size(); ++i) {
        if (EquipGemStoneCell* cell = m_gemstonecells[i].get()) {
            cell->SetData(holes[i]);
        }
    }
}

void NewItemTipsGemStonePanel::refreshEffects() {
    const int32_t holes = Proto::GemStoneCommon::value(Proto::fixed_rows::GEMSTONE_MAX_PUNCH_NUM_KEY);
    // The bonus in this text is the one for filling the maximum number of holes, whatever number
    // of stones the item holds now.
    widget::setText(m_fulleffecttipLb.get(), lan("GEMSTONE_FULL_ADD_EFFECT_TIP",
                                                 {std::to_string(holes), std::to_string(addPercent(holes) / 10)}));
    // The old lines go at once, before new ones are placed at the same positions. A Ref may be
    // empty here, hence the test.
    for (auto& c : m_effectcells) {
        if (c) {
            engine::Object::DestroyImmediate(c->gameObject());
        }
    }
    m_effectcells.clear();
    float y = 0;
    for (const auto& [type, values] : ItemUtil::getEquipGemStoneEffect(*m_itemdata)) {
        if (!m_effectpos || !m_effectcellgo) {
            break;
        }
        engine::GameObject* go = engine::Instantiate(m_effectcellgo.get(), m_effectpos.get());
        go->SetActive(true);
        auto* cell = go->AddComponent<EquipGemStoneEffectCell>();
        cell->SetData(type, values.first, values.second);
        // Lines are stacked downwards from the anchor, at y = 0, -36, -72 and so on.
        go->transform()->setLocalPosition({0, y, 0});
        y -= LINE_PITCH;
        m_effectcells.emplace_back(cell);
    }
    // With no effects, or with no anchor or template to build from, the list is empty and the
    // whole section is hidden.
    widget::show(m_effectnode.get(), !m_effectcells.empty());
    // The layout leaves room for two lines above the full-holes text; each further line moves the
    // text and the buy button down by its pitch, and the page scrolls to them.
    const float below = static_cast<float>(std::max<int>(0, static_cast<int>(m_effectcells.size()) - ROOMED_LINES)) *
                        LINE_PITCH;
    // Four lines are two more than the room left, so both widgets go 2 * 36 = 72 units below their
    // remembered heights. With one line the count is held at 0 and they return to where the layout
    // put them.
    itempanel::setY(m_fulleffecttipLb.get(), m_fulltipY - below);
    itempanel::setY(m_buyBtn.get(), m_buyY - below);
    if (m_grid && m_grid->m_height > 0) {
        m_grid->setContainerSize(static_cast<int>(m_grid->m_width), static_cast<int>(m_grid->m_height + below));
    }
}

// Runs the given cell method on the hole the report names, then redraws the page. The slot is
// compared first because a report may concern another equipment item, and the hole is found by its
// p_index, not by its position in the list. The redraw happens even when nothing matched.
void NewItemTipsGemStonePanel::holeResult(int32_t slot, int32_t hole_index, void (EquipGemStoneCell::*fn)()) {
    if (slot == m_itemdata->int32Or(K::ITEM_ATTR_SLOT)) {
        for (auto& c : m_gemstonecells) {
            if (c && c->m_gemstonedata && c->m_gemstonedata->p_index == hole_index) {
                ((*c).*fn)();
                break;
            }
        }
    }
    refreshAll();
}

void NewItemTipsGemStonePanel::onPunchSuccess(int32_t slot, int32_t hole_index) {
    if (!getIsReady()) {
        return;
    }
    if (m_punchSp) {
        if (auto* fx = m_punchSp->GetComponent<UIEffect>()) {
            fx->play();
        }
    }
    holeResult(slot, hole_index, &EquipGemStoneCell::onPunchSuccess);
}

void NewItemTipsGemStonePanel::onGemStoneInlaySuccess(int32_t slot, int32_t hole_index) {
    if (getIsReady()) {
        holeResult(slot, hole_index, &EquipGemStoneCell::onGemStoneInlaySuccess);
    }
}

void NewItemTipsGemStonePanel::onGemStoneRemoveSuccess(int32_t slot, int32_t hole_index) {
    if (getIsReady()) {
        holeResult(slot, hole_index, &EquipGemStoneCell::onGemStoneRemoveSuccess);
    }
}

// A failed punch leaves holes and stones as they were, so only the punch section is drawn again.
void NewItemTipsGemStonePanel::onPunchFail() {
    if (getIsReady()) {
        refreshPunch();
    }
}

// The count bought isn't needed: refreshPunch asks for the number held again and recolours the
// cost.
void NewItemTipsGemStonePanel::onItemBuySuccess(int32_t /*count*/) {
    if (getIsReady()) {
        refreshPunch();
    }
}

void NewItemTipsGemStonePanel::onItemUpdate() {
    if (getIsReady()) {
        refreshAll();
    }
}

// With fewer drills than the cost, the purchase window opens and no punch request is sent. The
// test for an item is needed because the button gets its handler in build, which can run before
// any equipment is set.
void NewItemTipsGemStonePanel::onPunch() {
    if (!m_itemdata) {
        return;
    }
    if (ItemUtil::getPunchItemNums() < Proto::GemStoneCommon::value(Proto::fixed_rows::GEMSTONE_PUNCH_COST_COUNT_KEY)) {
        auto data = std::make_shared<ItemBatchBuyData>();
        data->p_buyprotoId = Proto::GemStoneCommon::value(Proto::fixed_rows::GEMSTONE_PUNCH_PROTO_KEY);
        data->p_type = ItemBatchBuyData::TYPE_DRILL;
        Global::use<PopWindowManager>().open(WndNameDefine::ITEM_BATCH_BUY_WND, {data});
        return;
    }
    EquipHooks::call("gem stones", &EquipServices::send_gem_stone_punch_c2s, m_itemdata->int32Or(K::ITEM_ATTR_SLOT));
}

void NewItemTipsGemStonePanel::onBuy() {
    EquipHooks::call("gem stones", &EquipServices::onGoBuyGemStone, 0);
}

void NewItemTipsGemStonePanel::_OnDestroy() {
    m_slgbuysuccesskey = {};
    KetravoBehaviour::_OnDestroy();
}

} // namespace kt
