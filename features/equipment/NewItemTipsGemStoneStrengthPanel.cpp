/*
 * Shows what a gem stone gains at its next level and which stones pay for it, and plays the flight
 * of the cost stones after a reported compose. The item cell template triggers the one-time build
 * of widgets and cost cells; the stone may come before or after it, and the page is drawn when
 * both are there. Each draw hands every cost cell in use a fresh data object with its place, its
 * stone if there is one, and the counts. After a compose the cells fly to a target, and the last
 * to land puts them back, redraws the page and runs the caller's callback.
 */
#include "features/equipment/NewItemTipsGemStoneStrengthPanel.h"

#include "core/EventCenterManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/equipment/EquipCommon.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemPanelParts.h"
#include "features/items/ItemTables.h"
#include "tables/RowLookup.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using namespace itempanel;
using K = ItemAttrKey;

// ---- cost cell

void NewItemTipsGemStoneStrengthCostCell::setItemCellGo(engine::GameObject* itemcellgo) {
    // The guard keeps a second call from adding another item cell and click handler. templateCame
    // below is still called each time.
    if (!is_init) {
        engine::GameObject* root = gameObject();
        m_bgSp = widget::spriteAt(root, "bgsp");
        m_addSp = root->findChild("addsp");
        m_itempos = root->findChild("itempos");
        if (m_bgSp) {
            widget::dragsList(m_bgSp->gameObject());
        }
        // Without a template or a place for it m_itemcell stays empty, which is why drawWhenReady
        // tests it before use.
        if (itemcellgo && m_itempos) {
            engine::GameObject* cell = engine::Instantiate(itemcellgo, m_itempos.get());
            cell->SetActive(true);
            cell->transform()->setLocalPosition({0, 0, 0});
            cell->transform()->setLocalScale({1, 1, 1});
            m_itemcell = cell->AddComponent<BaseItem>();
        }
        if (m_bgSp) {
            widget::onClick(m_bgSp->gameObject(), this, &NewItemTipsGemStoneStrengthCostCell::onClickBg);
        }
        is_init = true;
    }
    templateCame();
}

void NewItemTipsGemStoneStrengthCostCell::SetData(const GridData& data) {
    m_data = data.as<NewItemTipsGemStoneStrengthCostCellData>();
    dataCame();
}

GridDataId NewItemTipsGemStoneStrengthCostCell::GetDataId() {
    // The place number, counted from 1, serves as the id; a cell with no data gives a default one.
    return m_data ? GridDataId(int64_t{m_data->p_index}) : GridDataId();
}

// A place with a stone shows the item alone. An empty place shows the background and the add sign,
// with the background set from the prototype that is wanted. With no data at all the place looks
// empty and the background is left as it was.
void NewItemTipsGemStoneStrengthCostCell::drawWhenReady() {
    const bool stone = m_data && m_data->getIsHaveData();
    widget::show(m_itempos.get(), stone);
    widget::show(m_bgSp.get(), !stone);
    widget::show(m_addSp.get(), !stone);
    if (stone) {
        if (m_itemcell) {
            m_itemcell->SetData(m_data->p_itemdata);
        }
    } else if (m_data) {
        ItemUtil::setItemBgSp(m_bgSp.get(), m_data->p_togemstoneprotoId);
    }
}

// Passes on the stone wanted and how many are missing: with 3 needed and 1 held, the window gets
// 2. The background is hidden while a stone is shown, so a click here comes from an empty place.
void NewItemTipsGemStoneStrengthCostCell::onClickBg() {
    if (!m_data) {
        return;
    }
    Global::use<PopWindowManager>().open(WndNameDefine::GEMSTONE_UNENOUGTH_WND_NAME,
                                         {m_data->p_togemstoneprotoId, m_data->getNeedAdditionNums()});
}

// ---- panel

int32_t NewItemTipsGemStoneStrengthPanel::composeCount() {
    // The table's number includes the stone being levelled, so one is taken off: 4 in the table
    // means 3 to spend. A table value of 6 gives 5, which is logged and used as 3, and a value of
    // 1 gives 0, which is logged and used as 1.
    const int32_t n = ItemUtil::getEquipGemStoneComposeNeedAllProtoNum() - 1;
    if (n < 1 || n > COST_PLACES) {
        // The page has three cost places; a count outside them is a content error.
        LoggerHelper::ErrorF("gem_stone_common_proto: compose count {} is outside 1..{}; shown as kept to it", n,
                             COST_PLACES);
    }
    return std::clamp(n, 1, COST_PLACES);
}

void NewItemTipsGemStoneStrengthPanel::_OnDestroy() {
    // Disconnects before the base class is torn down, so that a later purchase event no longer
    // reaches this panel.
    m_slgbuysuccesskey.disconnect();
    KetravoBehaviour::_OnDestroy();
}

void NewItemTipsGemStoneStrengthPanel::setItemCellGo(engine::GameObject* itemcellgo) {
    if (!templateHasCome()) {
        m_itemcellgo = itemcellgo;
        // The order matters: init finds the cost places and the cost cell template that
        // createCostCells clones, and both must be done before templateCame can lead to a draw.
        init();
        createCostCells();
    }
    templateCame();
}

// Both values are stored even when the stone is null, but then no draw is asked for. The panel can
// therefore be ready and still hold no stone, so the update methods test m_itemdata themselves.
void NewItemTipsGemStoneStrengthPanel::setData(const ItemVoPtr& data, const std::shared_ptr<GemStoneVo>& gemstonedata) {
    m_itemdata = data;
    m_gemstonedata = gemstonedata;
    if (data) {
        dataCame();
    }
}

void NewItemTipsGemStoneStrengthPanel::init() {
    engine::GameObject* root = gameObject();
    m_unmaxform = root->findChild("unmaxform");
    m_topform = widget::childAt(m_unmaxform.get(), "Top");
    m_strengthnodeform = widget::childAt(m_topform.get(), "strengthnode");
    m_levelstrLb = widget::labelAt(m_strengthnodeform.get(), "levelstrLb");
    m_levelLb = widget::labelAt(m_strengthnodeform.get(), "levelnowLb");
    m_levelnextLb = widget::labelAt(m_strengthnodeform.get(), "levelafterLb");
    m_oneattrnode = widget::childAt(m_topform.get(), "attronenode");
    m_one_attrLb = widget::labelAt(m_oneattrnode.get(), "attrstrLb");
    m_one_attrNowLb = widget::labelAt(m_oneattrnode.get(), "attrnowLb");
    m_one_attrnextLb = widget::labelAt(m_oneattrnode.get(), "attrafterLb");
    m_cosform = widget::childAt(m_unmaxform.get(), "cost");
    for (int32_t i = 0; i < COST_PLACES; ++i) {
        // The layout numbers its places from 1 and the array counts from 0, so index 0 holds
        // "costpos1".
        m_itemcellposs[static_cast<size_t>(i)] = widget::childAt(m_cosform.get(), "costpos" + std::to_string(i + 1));
    }
    m_costLb = widget::labelAt(m_cosform.get(), "costLb");
    m_costitemGo = widget::childAt(m_cosform.get(), "CostItemCell");
    // Serves as the template for the cost cells and stays hidden; each clone is activated in
    // createCostCells.
    widget::show(m_costitemGo.get(), false);
    m_levelupBtn = widget::childAt(m_unmaxform.get(), "levelupbtn");
    m_levelupBtnLb = widget::labelAt(m_levelupBtn.get(), "btnLb");
    m_bottomtipLb = widget::labelAt(m_unmaxform.get(), "tipLb");
    m_maxform = root->findChild("maxform");
    m_maxLb = widget::labelAt(m_maxform.get(), "maxLb");

    widget::onClick(m_levelupBtn.get(), this, &NewItemTipsGemStoneStrengthPanel::onClickLevelUp);
    // Subscribes only when no connection is live, so one purchase doesn't refresh the costs twice.
    if (!m_slgbuysuccesskey.connected()) {
        engine::Ref<NewItemTipsGemStoneStrengthPanel> self(this);
        m_slgbuysuccesskey = Global::use<EventCenterManager>().connect(
            EventCenterDefine::EventCenterType::SLG_MALL_BUY_SUCCESS, [self](const Args&) {
                if (self) {
                    self->OnSlgBuySuccess();
                }
            });
    }
    widget::setText(m_levelstrLb.get(), UIUtils::lanStr("GEMSTONE_LEVEL_STR"));
    widget::setText(m_levelupBtnLb.get(), UIUtils::lanStr("GEM_STONE_LEVEL_UP_STR"));
    widget::setText(m_bottomtipLb.get(), UIUtils::lanStr("GEM_STONE_LEVEL_UP_TIP_STR"));
}

// A place the layout lacks is skipped, so m_itemcostcells can be shorter than COST_PLACES. Later
// code goes by the list's own size for that reason.
void NewItemTipsGemStoneStrengthPanel::createCostCells() {
    for (auto& pos : m_itemcellposs) {
        if (!pos || !m_costitemGo) {
            continue;
        }
        engine::GameObject* go = engine::Instantiate(m_costitemGo.get(), pos.get());
        go->transform()->setLocalPosition({0, 0, 0});
        go->transform()->setLocalScale({1, 1, 1});
        auto* cell = go->AddComponent<NewItemTipsGemStoneStrengthCostCell>();
        cell->setItemCellGo(m_itemcellgo.get());
        go->SetActive(true);
        m_itemcostcells.emplace_back(cell);
    }
}

// Switches between the levelling parts and the top-level note. A missing stone is looked up as
// prototype 0, and the two update methods return early for it.
void NewItemTipsGemStoneStrengthPanel::updateUI() {
    const int32_t proto = m_itemdata ? m_itemdata->int32Or(K::ITEM_ATTR_PROTO) : 0;
    const bool top = ItemUtil::getEquipGemStoneIsArriveMaxLevel(proto);
    widget::show(m_topform.get(), !top);
    widget::show(m_cosform.get(), !top);
    widget::show(m_levelupBtn.get(), !top);
    widget::show(m_maxform.get(), top);
    // A stone at the top has no next level and no cost, so the rest of the draw is skipped.
    if (top) {
        widget::setText(m_maxLb.get(), UIUtils::lanStr("GEMSTONE_ARRIVE_MAX_LEVEL_STR"));
        return;
    }
    updateLevel();
    updateCost();
}

void NewItemTipsGemStoneStrengthPanel::updateLevel() {
    if (!templateHasCome() || !m_itemdata) {
        return;
    }
    const int32_t proto = m_itemdata->int32Or(K::ITEM_ATTR_PROTO);
    const int32_t level = ItemUtil::getEquipGemStoneLevel(proto);
    widget::setText(m_levelLb.get(), std::to_string(level));
    // Adding one is enough because updateUI has already returned for a stone at the top level.
    widget::setText(m_levelnextLb.get(), std::to_string(level + 1));
    // Only the first attribute of the list is shown. If there is none, the level labels are
    // already up to date and the attribute labels keep their earlier text.
    const AttrList now = ItemUtil::getBaseAttrKV(proto);
    if (now.empty()) {
        LoggerHelper::ErrorF("gem stone {} has no attribute to show", proto);
        return;
    }
    widget::setText(m_one_attrLb.get(), UIUtils::getAttrEffectStr(now.front().first));
    widget::setText(m_one_attrNowLb.get(), std::to_string(now.front().second));
    // The compose table is keyed by the present stone and names the one that follows it. The row
    // is allowed to be absent, and then the label for the next value is cleared instead of keeping
    // an old number.
    const auto* row = Proto::findRow<Proto::gem_stone_compose_proto>(proto, Proto::mayLack);
    const AttrList next = row ? ItemUtil::getBaseAttrKV(row->nextid) : AttrList{};
    widget::setText(m_one_attrnextLb.get(), next.empty() ? std::string() : std::to_string(next.front().second));
}

void NewItemTipsGemStoneStrengthPanel::updateCost() {
    if (!m_itemdata) {
        return;
    }
    const int32_t proto = m_itemdata->int32Or(K::ITEM_ATTR_PROTO);
    // This test repeats the one in updateUI because purchase and auto-compose reports call this
    // method directly.
    if (ItemUtil::getEquipGemStoneIsArriveMaxLevel(proto)) {
        widget::show(m_cosform.get(), false);
        return;
    }
    // Collects the bag's stones of the same prototype and takes out the one being levelled by its
    // id, since it can't pay for itself. Three entries that include it leave two to spend. For a
    // stone that isn't in the bag the search finds nothing and the list stays whole.
    ItemList held = ItemUtil::bagByKeys({{K::ITEM_ATTR_PROTO, proto}});
    const int64_t self = m_itemdata->int64Or(K::ITEM_ATTR_ID);
    if (auto it = std::find_if(held.begin(), held.end(),
                               [self](const ItemVoPtr& v) { return v && v->int64Or(K::ITEM_ATTR_ID) == self; });
        it != held.end()) {
        held.erase(it);
    }
    const int32_t had = static_cast<int32_t>(held.size());
    const int32_t need = composeCount();
    for (size_t i = 0; i < m_itemcostcells.size(); ++i) {
        NewItemTipsGemStoneStrengthCostCell* cell = m_itemcostcells[i].get();
        if (!cell) {
            continue;
        }
        const int32_t place = static_cast<int32_t>(i) + 1;
        // Places beyond the compose count show nothing rather than an older page's stone.
        widget::show(cell->gameObject(), place <= need);
        if (place > need) {
            continue;
        }
        auto data = std::make_shared<NewItemTipsGemStoneStrengthCostCellData>();
        data->p_index = place;
        // Place numbers start at 1, so place <= had also guarantees that held[i] exists. With 2
        // held and 3 needed, places 1 and 2 get stones and place 3 is drawn empty.
        data->p_itemdata = place <= had ? held[i] : nullptr;
        data->p_togemstoneprotoId = proto;
        data->p_totalhadnums = had;
        data->p_neednums = need;
        cell->SetData(GridData(data));
    }
    // The held count isn't cut to the need, so 5 held with 3 needed is shown as those two numbers.
    // Holding exactly the need already gets the finished colour.
    widget::setText(m_costLb.get(),
                    UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR", {std::to_string(had), std::to_string(need)}));
    if (m_costLb) {
        m_costLb->setColor(had < need ? ColorDefine::UnFinishConditionColor : ColorDefine::FinishConditionColor);
    }
}

// A stone set in a hole is named to the server by its equipment's slot and the hole's index, a bag
// stone by its own slot. The hole is tested first because m_itemdata is normally set in both cases
// and can't tell them apart.
void NewItemTipsGemStoneStrengthPanel::onClickLevelUp() {
    // The server judges the count; nothing is checked here.
    if (m_gemstonedata && m_gemstonedata->p_owenitemdata) {
        EquipHooks::call("gem stones", &EquipServices::sendGemStoneComposeInEquip,
                         m_gemstonedata->p_owenitemdata->int32Or(K::ITEM_ATTR_SLOT), m_gemstonedata->p_index);
    } else if (m_itemdata) {
        EquipHooks::call("gem stones", &EquipServices::sendGemStoneComposeInBag,
                         m_itemdata->int32Or(K::ITEM_ATTR_SLOT));
    }
}

// A report that comes before the template is dropped, and playendcall isn't run in that case.
void NewItemTipsGemStoneStrengthPanel::onGemStoneComposeInBagSuccess(engine::GameObject* flyendform,
                                                                     std::function<void()> playendcall) {
    if (templateHasCome()) {
        playSuccess(flyendform, std::move(playendcall));
    }
}

void NewItemTipsGemStoneStrengthPanel::onGemStoneComposeInEquipSuccess(int32_t, int32_t, engine::GameObject* flyendform,
                                                                       std::function<void()> playendcall) {
    if (templateHasCome()) {
        playSuccess(flyendform, std::move(playendcall));
    }
}

// Only the stones available to spend are drawn again; the level and attribute labels stay as they
// are.
void NewItemTipsGemStoneStrengthPanel::onGemStoneAutoComposeSuccess(int32_t, int32_t) {
    if (templateHasCome()) {
        updateCost();
    }
}

void NewItemTipsGemStoneStrengthPanel::OnSlgBuySuccess() {
    // Readiness alone isn't enough, since setData may have stored a null stone after an earlier
    // draw.
    if (readyToDraw() && m_itemdata) {
        updateCost();
    }
}

// Starts one flight for each cost cell and counts the landings in m_flyfinisnnum, which is reset
// first so that an earlier run doesn't count towards this one. The flights end after this method
// has returned, so the callback is kept in a shared object that each handler holds.
void NewItemTipsGemStoneStrengthPanel::playSuccess(engine::GameObject* flyendform, std::function<void()> playendcall) {
    m_flyfinisnnum = 0;
    const engine::Vector3 end = flyendform ? flyendform->transform()->position() : engine::Vector3{};
    auto done = std::make_shared<std::function<void()>>(std::move(playendcall));
    // With no cells there is no flight to report an end, so the finish is called directly; its
    // count of 1 is not below 0 and it goes straight through.
    if (m_itemcostcells.empty()) {
        onFlyEnd(*done);
        return;
    }
    for (size_t i = 0; i < m_itemcostcells.size(); ++i) {
        NewItemTipsGemStoneStrengthCostCell* cell = m_itemcostcells[i].get();
        if (!cell) {
            // No tween will report for an empty Ref, so it is counted as landed here; otherwise
            // the total could not reach the list's size.
            ++m_flyfinisnnum;
            continue;
        }
        engine::GameObject* go = cell->gameObject();
        engine::GameObject* parent = go->parent();
        auto* tween = go->GetOrAddComponent<engine::ui::TweenPosition>();
        tween->from = {0, 0, 0};
        // The target is a world position while the tween moves the cell within its parent, so the
        // point is converted for each cell's own place.
        tween->to = parent ? parent->transform()->InverseTransformPoint(end) : end;
        tween->duration = FLY_TIME;
        // Each cell starts 0.1 s after the one before it: the third waits 0.2 s and lands 0.8 s
        // after the start.
        tween->delay = FLY_STAGGER * static_cast<float>(i);
        tween->method = engine::ui::UITweener::Method::EaseIn;
        // The tween component is reused from one compose to the next. Without clearing, handlers
        // from earlier runs would fire again, raising the count too fast and repeating old
        // callbacks.
        tween->onFinished.clear();
        engine::Ref<NewItemTipsGemStoneStrengthPanel> self(this);
        tween->onFinished.add([self, done] {
            if (self) {
                self->onFlyEnd(*done);
            }
        });
        // A reused tween may stand at the end of its last run, so it is set back to its start
        // before playing.
        tween->resetToBeginning();
        tween->playForward();
    }
}

void NewItemTipsGemStoneStrengthPanel::onFlyEnd(const std::function<void()>& playendcall) {
    // With three cells the first two landings return below, and the third goes on to finish the
    // run.
    ++m_flyfinisnnum;
    if (m_flyfinisnnum < static_cast<int32_t>(m_itemcostcells.size())) {
        return;
    }
    // The flight moved the cells themselves, so they go back to their places before the redraw
    // fills them again.
    for (auto& cell : m_itemcostcells) {
        if (cell) {
            cell->gameObject()->transform()->setLocalPosition({0, 0, 0});
        }
    }
    updateUI();
    // The page is already up to date when the callback runs. The test is needed because calling an
    // empty std::function throws.
    if (playendcall) {
        playendcall();
    }
}

} // namespace kt
