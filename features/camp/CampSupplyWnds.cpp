/*
 * Shows the player's league war action and energy against their caps and lets the player refill
 * either one from bag items. CampSupplementWnd draws both bars, and its buttons open
 * CampSuppleunEnougthWnd for one kind. That window takes its candidate item ids from the item
 * table in setData, then matches them against the bag when items are added or deleted; an item
 * update refreshes just the row concerned. Rows check the room left through CampUtil and send
 * requests. Nothing is added locally: bars and counts follow from the attribute watches and item
 * events.
 */
#include "features/camp/CampSupplyWnds.h"

#include "core/EventCenterManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CampDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/camp/CampData.h"
#include "features/camp/CampManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemVo.h"
#include "features/player/MainCharManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/item.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace kt {

namespace {
using ET = EventCenterDefine::EventCenterType;
using K = ItemAttrKey;

// Whatever is not ACTION counts as energy in the code that branches on this test, so a wrong
// restype shows up as energy and is not reported.
bool isAction(int32_t restype) {
    return restype == ResourceTypeDefine::ACTION;
}

int32_t attrOf(int32_t restype) {
    return isAction(restype) ? AttrKeyDefine::ATTR_SELF_ACTION : AttrKeyDefine::ATTR_SELF_ENERGY;
}

// The amount one item gives: the second value of its first use parameter, when that names the kind.
std::optional<int32_t> supplyAmount(const Proto::item_protoItem& r, int32_t restype) {
    // Each test guards the next: the list must have an entry, the entry must not be null, and it
    // must hold two values before entry[0] and entry[1] are read below.
    if (r.type != static_cast<int32_t>(ItemDefine::ItemType::COST) || r.use_param.empty() || !r.use_param[0] ||
        r.use_param[0]->size() < 2) {
        return std::nullopt;
    }
    const auto& entry = r.use_param[0]->list;
    // With restype 23, an entry of 23 and 50 gives 50, while an entry of 24 and 50 gives nothing.
    if (entry[0] != restype) {
        return std::nullopt;
    }
    return entry[1];
}

void setBar(engine::ui::UISprite* bar, float fill) {
    if (bar) {
        bar->setFillAmount(fill);
    }
}

} // namespace

int32_t CampUtil::value(int32_t restype) {
    // Reads 0 while there is no MainCharManager, so a bar can still be drawn without the player's
    // attributes.
    return Global::get<MainCharManager>() ? Global::use<MainCharManager>().getAttrValueInt32(attrOf(restype)) : 0;
}

int32_t CampUtil::cap(int32_t restype) {
    return campConstValue(isAction(restype) ? Proto::fixed_rows::CAMP_CONST_VALUE_MAXACTION
                                            : Proto::fixed_rows::CAMP_CONST_VALUE_MAXENERGY);
}

float CampUtil::fill(int32_t value, int32_t cap) {
    // A missing or zero cap is a table fault: the bar stays empty rather than dividing by it.
    if (cap <= 0) {
        return 0.0f;
    }
    // Both operands become floats first, as an integer division would give 0 for 30 out of 120.
    // With that cap, 30 fills 0.25 of the bar and 150 is held at 1.
    return std::clamp(static_cast<float>(value) / static_cast<float>(cap), 0.0f, 1.0f);
}

// Finds the kind from the item's detail type, takes the amount from its table row and divides the
// room under the cap by it. With a cap of 100, a value of 75 and 4 items of 10 points, the room is
// 25, 25 / 10 rounds down to 2, and min(4, 2) gives 2. A use that would pass the cap is therefore
// not counted.
int32_t CampUtil::getMaxActionOrEnergyCanUsedNums(const ItemVo& item) {
    const int32_t detail = item.int32Or(K::ITEM_ATTR_DETAILTYPE);
    int32_t restype = 0;
    using Detail = ItemDefine::Item_Cost_DetailType;
    if (detail == static_cast<int32_t>(Detail::LEAGUE_ACTION)) {
        restype = ResourceTypeDefine::ACTION;
    } else if (detail == static_cast<int32_t>(Detail::LEAGUE_ENERGY)) {
        restype = ResourceTypeDefine::ENERGY;
    } else {
        return 0;
    }
    // The row has to agree with the detail type: when its first parameter names the other kind,
    // supplyAmount gives nothing and the result is 0.
    const auto* row = Proto::findRow<Proto::item_proto>(item.int32Or(K::ITEM_ATTR_PROTO), Proto::mayLack);
    const std::optional<int32_t> amount = row ? supplyAmount(*row, restype) : std::nullopt;
    // A zero amount must stop here because it is the divisor below, and a negative one would make
    // the count negative.
    if (!amount || *amount <= 0) {
        return 0;
    }
    const int32_t room = cap(restype) - value(restype);
    // The value may already be at or over the cap; a negative room would otherwise turn into a
    // negative count.
    if (room <= 0) {
        return 0;
    }
    return std::min(item.int32Or(K::ITEM_ATTR_COUNT), room / *amount);
}

// Walks the whole item table, so the supply window calls it in setData and keeps the result. The
// pairs hold the amount before the id, which makes the plain sort order by amount first: item 7
// giving 50, item 9 giving 10 and item 3 giving 10 come out as 3, 9, 7.
std::vector<int32_t> campSupplyItemIds(int32_t restype) {
    std::vector<std::pair<int32_t, int32_t>> found;
    Proto::item_proto::Instance().ListItem([&](const Proto::item_protoItem& r) {
        const std::optional<int32_t> amount = supplyAmount(r, restype);
        if (!amount) {
            return;
        }
        // An id that is no decimal number is left out, because the bag is searched by number.
        const auto number = Proto::decimalRowId<Proto::item_proto>(r.id);
        if (!number) {
            return;
        }
        const int32_t id = *number;
        found.emplace_back(*amount, id);
    });
    std::sort(found.begin(), found.end());
    std::vector<int32_t> ids;
    for (const auto& [amount, id] : found) {
        ids.push_back(id);
    }
    return ids;
}

// Supplement window.

void CampSupplementWnd::init() {
    engine::GameObject* node = widget::childAt(gameObject(), "node");
    closeOnRelease(widget::childAt(node, "closeBtn"), WndNameDefine::CAMP_SUPPLEMENT_WND, CloseSound::Back);
    m_reservenode = widget::childAt(node, "reservenode");
    m_actionnode = widget::childAt(node, "actionnode");
    widget::onClick(widget::childAt(m_reservenode.get(), "actionBtn"), this, [](CampSupplementWnd&) {
        Global::use<PopWindowManager>().open(WndNameDefine::CAMP_SUPPLEMENTENOUGTH_WND,
                                             Args{int32_t{ResourceTypeDefine::ENERGY}});
    });
    widget::onClick(widget::childAt(m_actionnode.get(), "actionBtn"), this, [](CampSupplementWnd&) {
        Global::use<PopWindowManager>().open(WndNameDefine::CAMP_SUPPLEMENTENOUGTH_WND,
                                             Args{int32_t{ResourceTypeDefine::ACTION}});
    });
    // m_listening keeps the watches from being started twice, and _OnDestroy clears it after
    // stopping them. Without a MainCharManager nothing starts and the flag stays false, so a later
    // init may still start them.
    if (Global::get<MainCharManager>() && !m_listening) {
        m_listening = true;
        m_actionWatch.start(Global::get<MainCharManager>(), AttrKeyDefine::ATTR_SELF_ACTION,
                            World::AttrListener(this, [this](int32_t, const World::AttrValue&,
                                                             const World::AttrValue&) { fillAction(); }));
        m_energyWatch.start(Global::get<MainCharManager>(), AttrKeyDefine::ATTR_SELF_ENERGY,
                            World::AttrListener(this, [this](int32_t, const World::AttrValue&,
                                                             const World::AttrValue&) { fillReserve(); }));
    }
    widget::keyText(widget::labelAt(node, "titleLb"), "CAMP_SUPPLEMENT_TITLE_STR");
    widget::keyText(widget::labelAt(m_reservenode.get(), "actionBtn/btnLb"), "CAMP_SUPPLEMENT_TITLE_STR");
    widget::keyText(widget::labelAt(m_actionnode.get(), "actionBtn/btnLb"), "CAMP_SUPPLEMENT_TITLE_STR");
    widget::keyText(widget::labelAt(m_reservenode.get(), "reservestrLb"), "CAMP_SUPPLEMENT_RESERVE_STR");
    widget::keyText(widget::labelAt(m_reservenode.get(), "reservetipLb"), "CAMP_SUPPLEMENT_RESERVE_TIP_STR");
    widget::keyText(widget::labelAt(m_actionnode.get(), "actionstrLb"), "CAMP_SUPPLEMENT_ACTION_STR");
    widget::keyText(widget::labelAt(m_actionnode.get(), "actiontipLb"), "CAMP_SUPPLEMENT_ACTION_TIP_STR");
}

// Takes no data of its own: the amounts are read from the player's attributes each time a bar is
// filled.
void CampSupplementWnd::setData() {
    dataCame([this] { init(); });
}

// The node names are built from the prefix: "action" leads to actionParBg/actionLb for the numbers
// and actionParBg/actionParFore for the bar, so the layout must keep this pattern in both parts.
// The text gets the real value, which may exceed the cap, while the bar stops at full.
void CampSupplementWnd::fillPart(engine::GameObject* part, const char* bar, int32_t restype) {
    const std::string b(bar);
    const int32_t v = CampUtil::value(restype);
    const int32_t c = CampUtil::cap(restype);
    widget::setText(widget::labelAt(part, b + "ParBg/" + b + "Lb"),
                    UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR", {std::to_string(v), std::to_string(c)}));
    setBar(widget::spriteAt(part, b + "ParBg/" + b + "ParFore"), CampUtil::fill(v, c));
}

void CampSupplementWnd::fillAction() {
    fillPart(m_actionnode.get(), "action", ResourceTypeDefine::ACTION);
}

void CampSupplementWnd::fillReserve() {
    fillPart(m_reservenode.get(), "reserve", ResourceTypeDefine::ENERGY);
}

void CampSupplementWnd::_OnDestroy() {
    // The watch callbacks capture this, so they are stopped before the base class tears the window
    // down.
    m_actionWatch.stop();
    m_energyWatch.stop();
    m_listening = false;
    BaseWnd::_OnDestroy();
}

// Supply rows.

void CampSuppleunEnougthCell::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    widget::keyText(widget::labelAt(go, "onekeynode/onekeyLb"), "ACTION_ONE_KEY_SUPPLY_STR");
    widget::keyText(widget::labelAt(go, "onekeynode/onekeyBtn/btnLb"), "COMMON_ONEKEY_SUPPLE_STR");
    widget::keyText(widget::labelAt(go, "itemnode/useBtn/btnLb"), "ITEM_LANGUAGE_USE_STR");
    widget::keyText(widget::labelAt(go, "itemnode/batchBtn/btnLb"), "BUILDING_FREE_SPEED_UP_BATCH_STR");
    widget::onRowClick(widget::childAt(go, "onekeynode/onekeyBtn"), this,
                       [](CampSuppleunEnougthCell& c) { c.onClickOneKey(); });
    widget::onRowClick(widget::childAt(go, "itemnode/useBtn"), this,
                       [](CampSuppleunEnougthCell& c) { c.onClickUse(); });
    widget::onRowClick(widget::childAt(go, "itemnode/batchBtn"), this,
                       [](CampSuppleunEnougthCell& c) { c.onClickBatch(); });
}

// Builds the item icon once, from the template the window was given, or as a bare "item" object
// when there was none. The flag is set before the position node is looked up, so a layout without
// itempos is not tried again and the row goes on without an icon.
void CampSuppleunEnougthCell::setItemCell(engine::GameObject* itemCellGo) {
    init();
    if (m_iscellready) {
        return;
    }
    m_iscellready = true;
    if (engine::GameObject* pos = widget::childAt(gameObject(), "itemnode/itempos")) {
        engine::GameObject* go =
            itemCellGo ? engine::Instantiate(itemCellGo, pos) : engine::GameObject::Create("item", pos);
        go->SetActive(true);
        go->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
        m_itemcell = go->GetOrAddComponent<BaseItem>();
        m_itemcell->is_needShowCount = false; // the row's own label says how many are held
    }
    // The row's data may have come before the icon existed; drawing again puts the item into it.
    if (m_data) {
        show();
    }
}

void CampSuppleunEnougthCell::SetData(const GridData& data) {
    auto d = data.as<CampSuppleunEnougthCellData>();
    if (!d) {
        // m_data is left alone, so the row goes on showing what it showed before.
        LoggerHelper::Error("CampSuppleunEnougthCell: a row that is no supply row is not shown");
        return;
    }
    m_data = std::move(d);
    init();
    show();
}

// Needs m_data, which both callers check or set first. The one-key row is finished once the two
// nodes are switched, as it has no item to draw.
void CampSuppleunEnougthCell::show() {
    engine::GameObject* go = gameObject();
    const bool onekey = m_data->p_firstall;
    widget::show(widget::childAt(go, "onekeynode"), onekey);
    widget::show(widget::childAt(go, "itemnode"), !onekey);
    if (onekey) {
        return;
    }
    if (!m_data->p_itemdata) {
        return;
    }
    if (m_itemcell) {
        m_itemcell->SetData(m_data->p_itemdata);
    }
    widget::setText(widget::labelAt(go, "itemnode/nameLb"), m_data->p_itemdata->stringOr(K::ITEM_ATTR_NAME));
    widget::setText(widget::labelAt(go, "itemnode/desLb"), m_data->p_itemdata->stringOr(K::ITEM_ATTR_SIMPLEDES));
    onUpdataResCount();
}

// The window also calls this when a bag item changes, so it checks the row's data itself. No new
// row is built: the count is read again from the ItemVo the row already holds.
void CampSuppleunEnougthCell::onUpdataResCount() {
    if (!m_data || m_data->p_firstall || !m_data->p_itemdata) {
        return;
    }
    const int32_t held = m_data->p_itemdata->int32Or(K::ITEM_ATTR_COUNT);
    widget::setText(widget::labelAt(gameObject(), "itemnode/countLb"),
                    UIUtils::lanStr("BUILDING_LANGUAGE_HAD_OWN_NUMS", {std::to_string(held)}));
    // At a count of 0 the batch button goes while the single use button stays; a tap on that one
    // then ends in the tip, since no item can be used.
    widget::show(widget::childAt(gameObject(), "itemnode/batchBtn"), held > 0);
    if (m_itemcell) {
        m_itemcell->SetData(m_data->p_itemdata);
    }
}

void CampSuppleunEnougthCell::onClickOneKey() {
    if (!m_data || !m_data->p_firstall) {
        return;
    }
    if (isAction(m_data->p_restype)) {
        Global::use<CampManager>().send_league_war_one_key_add_action_c2s();
    } else {
        Global::use<CampManager>().send_league_war_one_key_add_energy_c2s();
    }
}

void CampSuppleunEnougthCell::onClickUse() {
    if (!m_data || m_data->p_firstall || !m_data->p_itemdata) {
        return;
    }
    // One whole item must fit: at 95 of 100 with 10 points per item, 5 / 10 is 0, so the tip is
    // shown and nothing is sent.
    if (CampUtil::getMaxActionOrEnergyCanUsedNums(*m_data->p_itemdata) < 1) {
        Global::use<FlyWordManager>().showSystemTipsWithLanguageKey(
            isAction(m_data->p_restype) ? "ACTION_SUPPLE_OVER_TIP_STR" : "ENERGY_SUPPLE_OVER_TIP_STR");
        return;
    }
    Global::use<ItemManager>().send_use_item_c2s(m_data->p_itemdata->int32Or(K::ITEM_ATTR_SLOT), int32_t{0});
}

void CampSuppleunEnougthCell::onClickBatch() {
    if (m_data && !m_data->p_firstall && m_data->p_itemdata) {
        Global::use<PopWindowManager>().open(WndNameDefine::ITEM_BATCH_USE_WND, {m_data->p_itemdata});
    }
}

// Supply list window.

void CampSuppleunEnougthWnd::init() {
    engine::GameObject* node = widget::childAt(gameObject(), "Node");
    closeOnRelease(widget::childAt(node, "closebtn"), WndNameDefine::CAMP_SUPPLEMENTENOUGTH_WND, CloseSound::Back);
    widget::onClick(widget::childAt(node, "goshopBtn"), this, [](CampSuppleunEnougthWnd&) {
        Global::use<PopWindowManager>().open(
            WndNameDefine::CAMP_JOIN_WND,
            Args{int32_t{0}, int32_t{static_cast<int32_t>(CampDefine::CampShopType::NORMAL_SHOP)}});
    });
    widget::keyText(widget::labelAt(node, "goshopBtn/btnLb"), "COMMON_GO_SHOP_STR");
    m_emptyform = widget::childAt(node, "empty");
    widget::keyText(widget::labelAt(m_emptyform.get(), "emptyLb"), "CAMP_SUPPLE_UNUSEFUL_ITEM_STR");
    m_attrKey = ResourceTypeDefine::getTabType(m_itemtype);
    // A key of 0 means there is no attribute to watch, and the bar is then not refreshed by
    // attribute changes.
    if (m_attrKey != 0 && Global::get<MainCharManager>()) {
        m_watch.start(Global::get<MainCharManager>(), m_attrKey,
                      World::AttrListener(
                          this, [this](int32_t, const World::AttrValue&, const World::AttrValue&) { refreshTop(); }));
    }
    engine::Ref<CampSuppleunEnougthWnd> self(this);
    // Connected only while no connection is held, so the handlers are not doubled. They keep a Ref
    // and test it together with dataHasCome, because an item event can arrive when the window is
    // gone or its data is not there yet.
    if (m_events.empty()) {
        m_events += Global::use<EventCenterManager>().connect(ET::ITEM_UPDATE, [self](const Args& a) {
            if (self && self->dataHasCome()) {
                self->onItemUpdate(a);
            }
        });
        // A deleted or added item changes which rows exist, so both events rebuild the list, while
        // ITEM_UPDATE above touches a single row.
        m_events += Global::use<EventCenterManager>().connect(ET::ITEM_DELETE, [self](const Args&) {
            if (self && self->dataHasCome()) {
                self->initCells(false);
            }
        });
        m_events += Global::use<EventCenterManager>().connect(ET::ITEM_ADD, [self](const Args&) {
            if (self && self->dataHasCome()) {
                self->initCells(false);
            }
        });
    }
    engine::GameObject* content = widget::childAt(node, "contentview/content");
    engine::GameObject* tmpl = widget::childAt(gameObject(), "Supplecell");
    // m_grid stays null after this return; initCells then only switches the empty note, and
    // onItemUpdate does nothing.
    if (!content || !tmpl) {
        LoggerHelper::Error("CampSuppleunEnougthWnd: no list or no row template; no supply is listed");
        return;
    }
    auto* grid = addGrid(content, tmpl,
                         {
                             .direction = QVGridList::ScrollDirection::VERTICAL,
                             .cellW = 420,
                             .cellH = 112,
                             .colNum = 1,
                             .rowNum = 1,
                             .startX = 308,
                             .startY = -60,
                             .riskDis = -10,
                         });
    // Attached before init and the first SetData, so cells created from then on get their
    // component. The GetComponent test avoids a second one on the same cell.
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        if (cellGo && !cellGo->GetComponent<CampSuppleunEnougthCell>()) {
            cellGo->AddComponent<CampSuppleunEnougthCell>()->setItemCell(self ? self->m_itemcellGo.get() : nullptr);
        }
    });
    grid->init();
    m_grid = grid;
}

// Everything the later steps read is stored before dataCame is called: init needs the kind, and
// the rows need the candidates and the icon template.
void CampSuppleunEnougthWnd::setData(int32_t restype, engine::GameObject* itemcellGo) {
    m_itemtype = restype;
    m_candidates = campSupplyItemIds(restype);
    m_itemcellGo = itemcellGo;
    dataCame([this] { init(); });
}

void CampSuppleunEnougthWnd::drawWhenReady() {
    engine::GameObject* top = widget::childAt(gameObject(), "Node/top");
    widget::keyText(widget::labelAt(top, "SupplestrLb"),
                    isAction(m_itemtype) ? "CAMP_SUPPLEMENT_ACTION_STR" : "CAMP_SUPPLEMENT_RESERVE_STR");
    widget::setSprite(widget::spriteAt(top, "SuppleParBg/SuppleParFore"),
                      isAction(m_itemtype) ? "jiugongge_dutiaohuang_tiao" : "jiugongge_dadutiao_tiaolan");
    refreshTop();
    initCells(true);
}

// Serves the first drawing and each change of the watched attribute. The label shows the value
// alone; the cap only enters through the bar's fill.
void CampSuppleunEnougthWnd::refreshTop() {
    engine::GameObject* node = widget::childAt(gameObject(), "Node");
    const int32_t v = CampUtil::value(m_itemtype);
    const int32_t c = CampUtil::cap(m_itemtype);
    widget::keyText(widget::labelAt(node, "titleLb"),
                    isAction(m_itemtype) ? "ACTION_SUPPLE_TITLE_STR" : "ENERGY_SUPPLE_TITLE_STR");
    widget::setText(widget::labelAt(node, "top/SuppleParBg/SuppleLb"), std::to_string(v));
    setBar(widget::spriteAt(node, "top/SuppleParBg/SuppleParFore"), CampUtil::fill(v, c));
}

// Rebuilds the rows from the fixed candidates, so they stay ordered by amount whatever the bag's
// order is. With candidates 3, 9, 7 and a bag holding 9 and 7, the rows are the one-key row, 9 and
// 7. With none held, even the one-key row is missing and the empty note shows. An id yields one
// row at most, since the bag is asked for one ItemVo per id.
void CampSuppleunEnougthWnd::initCells(bool isfirst) {
    std::vector<std::shared_ptr<CampSuppleunEnougthCellData>> rows;
    for (int32_t id : m_candidates) {
        if (ItemVoPtr held = Global::use<ItemManager>().getItemDataByProto(id)) {
            auto d = std::make_shared<CampSuppleunEnougthCellData>();
            d->p_restype = m_itemtype;
            d->p_itemdata = held;
            rows.push_back(std::move(d));
        }
    }
    widget::show(m_emptyform.get(), rows.empty());
    if (!rows.empty()) {
        auto onekey = std::make_shared<CampSuppleunEnougthCellData>();
        onekey->p_firstall = true;
        onekey->p_restype = m_itemtype;
        rows.insert(rows.begin(), std::move(onekey));
    }
    if (!m_grid) {
        return;
    }
    if (isfirst) {
        m_grid->SetData(toGridData(rows));
    } else {
        m_grid->SetData(toGridData(rows), 0, false, false);
    }
}

void CampSuppleunEnougthWnd::onItemUpdate(const Args& args) {
    if (!m_grid) {
        return;
    }
    // The event may carry the id in 64 or 32 bits, and argIs tells which; both are compared as 64
    // bits.
    int64_t itemid = 0;
    if (argIs<int64_t>(args, 0)) {
        itemid = argAt<int64_t>(args, 0, 0);
    } else if (argIs<int32_t>(args, 0)) {
        itemid = argAt<int32_t>(args, 0, 0);
    }
    for (QVBaseCell* c : m_grid->GetAllCells()) {
        auto* cell = dynamic_cast<CampSuppleunEnougthCell*>(c);
        // The conditional yields a shared_ptr by value whose life the reference extends, so d
        // stays valid through the loop body and is null for a cell of another type.
        const auto& d = cell ? cell->data() : nullptr;
        if (d && !d->p_firstall && d->p_itemdata && d->p_itemdata->int64Or(K::ITEM_ATTR_ID) == itemid) {
            cell->onUpdataResCount();
            return;
        }
    }
}

void CampSuppleunEnougthWnd::_OnDestroy() {
    // Listeners go first, so no attribute or item event reaches the window while the base class
    // tears it down.
    m_watch.stop();
    m_attrKey = 0;
    m_events.clear();
    BaseWnd::_OnDestroy();
}

} // namespace kt
