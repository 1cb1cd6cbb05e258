/*
 * Turns one running construct queue into a list of ways to shorten it, draws each way as a grid
 * cell, and passes taps on to ConstructQueueManager as requests. buildSpeedUpOffers makes the list
 * from the queue, the free-time rule and the time items; initCells hands it to the grid and keeps
 * a key of it. The cells and the window share the same queue record, so time left is read from it
 * at each redraw. Taps change nothing here: the list and the window follow the speed-up and delete
 * events. setData has to store the queue before anything is drawn.
 */
#include "features/city/queues/ConstructSpeedUpWnd.h"

#include "core/EventCenterManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/city/BuildingUtil.h"
#include "features/city/CityEvents.h"
#include "features/city/ItemOffers.h"
#include "features/city/queues/ConstructBatchUseTimeWnd.h"
#include "features/city/queues/ConstructQueueBar.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemPopupSupport.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/item.h"
#include "tables/shop_stamina.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

using namespace item_popup;
using CT = ConstructQueueDefine::ConstructType;
using E = EventCenterDefine::EventCenterType;
using K = ItemAttrKey;

namespace {

// Reduces a list of offers to comparable values, because the offer objects are made anew on each
// build and their pointers would never match. An offer without an item has slot 0, one without a
// shop row has goods id 0. The held count is not in the key, so a count that changes from 5 to 4
// leaves the key equal.
std::vector<std::tuple<int32_t, int32_t, int32_t>> offerKeyOf(const std::vector<ConstructSpeedUpCellDataPtr>& offers) {
    std::vector<std::tuple<int32_t, int32_t, int32_t>> key;
    key.reserve(offers.size());
    for (const auto& o : offers) {
        key.emplace_back(static_cast<int32_t>(o->p_mothod),
                         o->p_itemdata ? o->p_itemdata->int32Or(K::ITEM_ATTR_SLOT) : 0, o->p_goodsId);
    }
    return key;
}

} // namespace

// ---------------------------------------------------------------- time items

std::optional<int32_t> TimeItems::seconds(int32_t protoId) {
    const auto* row = Proto::findRow<Proto::item_proto>(int64_t{protoId});
    if (!row) {
        return std::nullopt;
    }
    // The seconds are the second element of the first parameter, so that entry must exist and hold
    // at least two numbers. An entry of {1, 900} gives 900; an entry of {900} is logged and gives
    // none.
    if (row->use_param.empty() || !row->use_param[0] || row->use_param[0]->size() < 2) {
        LoggerHelper::ErrorF("item_proto {}: a time item without its seconds", protoId);
        return std::nullopt;
    }
    return (*row->use_param[0]).list[1];
}

// Walks the whole item table and keeps cost items whose detail type is ANY or matches the queue
// type. A TASK queue therefore gets only the ANY items, while a BUILD queue gets the ANY and BUILD
// ones.
std::vector<int32_t> TimeItems::fitting(int32_t constructType) {
    std::vector<int32_t> out;
    Proto::item_proto::Instance().ListItem([&](const Proto::item_protoItem& r) {
        // A return inside this callback skips one row only; the walk goes on.
        if (r.type != static_cast<int32_t>(ItemDefine::ItemType::COST)) {
            return;
        }
        const bool fits = r.detailtype == ANY ||
                          (r.detailtype == BUILD && constructType == static_cast<int32_t>(CT::BUILD)) ||
                          (r.detailtype == SCENE && constructType == static_cast<int32_t>(CT::SCENE));
        if (!fits) {
            return;
        }
        // Row ids are converted to int32 here; a row whose id does not convert is left out of the
        // result.
        if (const auto id = Proto::decimalRowId<Proto::item_proto>(r.id)) {
            out.push_back(*id);
        }
    });
    return out;
}

// Example: 300 seconds against 900 gives -1. With 900 on both sides, an ANY item against a BUILD
// item gives 1, so the BUILD item comes first and the more widely usable one is kept for later.
// Unreadable seconds count as 0 here and would sort to the front, which is why buildSpeedUpOffers
// filters such ids out before sorting.
int32_t CompareAddTimeItem(int32_t one, int32_t two) {
    const int32_t a = TimeItems::seconds(one).value_or(0);
    const int32_t b = TimeItems::seconds(two).value_or(0);
    if (a != b) {
        return a < b ? -1 : 1;
    }
    auto detail = [](int32_t id) {
        const auto* row = Proto::findRow<Proto::item_proto>(id, Proto::mayLack);
        return row ? row->detailtype : 0;
    };
    const bool oneAny = detail(one) == TimeItems::ANY;
    const bool twoAny = detail(two) == TimeItems::ANY;
    // Both ANY or both bound to a type is a tie. The result must be 0 in both directions, or the
    // comparison would not be a valid ordering for the sort.
    if (oneAny == twoAny) {
        return 0;
    }
    return oneAny ? 1 : -1;
}

// The list grows in stages and can end early. No queue gives an empty list; a queue type that may
// not use free time gets the gold offer alone; a queue with less than one second in
// getLeftWithFreeTime gets gold and free time, since no item is needed any more; otherwise the
// item offers follow.
std::vector<ConstructSpeedUpCellDataPtr> buildSpeedUpOffers(const ConstructQueueVoPtr& queue) {
    std::vector<ConstructSpeedUpCellDataPtr> out;
    if (!queue) {
        return out;
    }
    // Appends the offer and returns the same shared object, so the caller can still fill in the
    // item or the goods id after it is in the list.
    auto offer = [&](ConstructSpeedUpMothod m) {
        auto d = std::make_shared<ConstructSpeedUpCellData>();
        d->p_mothod = m;
        d->p_queuedata = queue;
        out.push_back(d);
        return d;
    };
    offer(ConstructSpeedUpMothod::IMMIDIATELY);
    const bool mayUseFree = BuildingUtil::getIsCanUseFreeSpeedupTime(queue->p_type);
    if (!mayUseFree) {
        return out;
    }
    offer(ConstructSpeedUpMothod::FREETIME);
    if (queue->getLeftWithFreeTime() < 1) {
        return out;
    }
    // Items are measured against the full time left, not against getLeftWithFreeTime, which
    // decided the early return above. The value is read once, so sorting and covering work with
    // the same second.
    const int32_t left = queue->getLeftTime();
    std::vector<int32_t> ids;
    for (int32_t id : TimeItems::fitting(queue->p_type)) {
        // An item whose time cannot be read would take nothing off; it is not a time item.
        if (TimeItems::seconds(id)) {
            ids.push_back(id);
        }
    }
    // Ties keep table order, so the list reads the same on every run.
    std::stable_sort(ids.begin(), ids.end(), [](int32_t a, int32_t b) { return CompareAddTimeItem(a, b) < 0; });
    // With 600 seconds left, a 900 second item covers the queue and a 300 second item does not. An
    // item of exactly 600 seconds covers it too.
    const ItemCovers covers = [left](int32_t id) { return TimeItems::seconds(id).value_or(0) >= left; };
    // An offer with a held item becomes a use row, and one without becomes a shop row, so a cell
    // can tell from the kind which of the two fields is filled. The loop variable is not const
    // because the held item is moved out.
    for (ItemOffer& o : itemOffers(ids, covers)) {
        if (o.held) {
            offer(ConstructSpeedUpMothod::USEITEM)->p_itemdata = std::move(o.held);
        } else {
            offer(ConstructSpeedUpMothod::BUYANDUSEITEM)->p_goodsId = o.goodsId;
        }
    }
    return out;
}

// ---------------------------------------------------------------- the offer cell

void ConstructSpeedUpCell::init(engine::GameObject* itemCellGo) {
    // Finds the parts under the cell's own root and binds the taps. The paths must match the cell
    // layout. It runs once per cell, guarded by is_init in setItemCellGo, so that a second call
    // does not bind the taps twice.
    engine::GameObject* root = gameObject();
    // The speed-up list's icon is a picture only: its tap does nothing.
    m_row.bind(root, itemCellGo, {.acts = false, .showsName = false});
    m_specialGo = widget::childAt(root, "item/special");
    m_immitilyGo = widget::childAt(root, "immitily");
    m_immitilyBtn = widget::childAt(root, "immitily/immitilyBtn");
    m_costLb = widget::labelAt(root, "immitily/immitilyBtn/costLb");
    m_immitilyBtnLb = widget::labelAt(root, "immitily/immitilyBtn/btnLb");
    m_freetimeGo = widget::childAt(root, "freetime");
    m_freeBtn = widget::childAt(root, "freetime/freeBtn");
    m_luckSp = UIUtils::componentAt<engine::ui::UISprite>(root, "freetime/freeBtn/lucksp");
    m_freeLb = widget::labelAt(root, "freetime/freeBtn/freeLb");
    widget::setText(m_freeLb.get(), lan("COMMON_FREE_STR"));
    using C = ConstructSpeedUpCell;
    widget::onRowClick(m_immitilyBtn.get(), this, [](C& c) { c.onImmitily(); });
    widget::onRowClick(m_freeBtn.get(), this, [](C& c) { c.onFree(); });
    widget::onRowClick(m_row.useBtn.get(), this, [](C& c) { c.onUse(); });
    widget::onRowClick(m_row.batchuseBtn.get(), this, [](C& c) { c.onBatchUse(); });
    widget::onRowClick(m_row.buyBtn.get(), this, [](C& c) { c.onBuy(); });
    is_init = true;
}

// The widgets and the data can arrive in either order. Each side sets its own flag and draws only
// if the other flag is already set, so the first drawing happens when the second of the two comes.
void ConstructSpeedUpCell::setItemCellGo(engine::GameObject* itemCellGo) {
    if (!is_init) {
        init(itemCellGo);
    }
    is_cellready = true;
    if (is_havedata) {
        updateUI();
    }
}

void ConstructSpeedUpCell::SetData(const GridData& data) {
    m_data = data.as<ConstructSpeedUpCellData>();
    is_havedata = true;
    if (is_cellready) {
        updateUI();
    }
}

// Since every rebuild makes new offer objects, the cells get new ids after each rebuild even when
// the offer looks the same. With no data the id is 0.
GridDataId ConstructSpeedUpCell::GetDataId() {
    // The offer object itself is the id: two offers are never the same cell.
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(m_data.get()));
}

// Draws the whole cell for its offer kind. The kind-specific groups are switched on or off
// explicitly for each kind, so a cell that showed another kind before does not keep that kind's
// group visible. The parts that count down are left to refreshTimed.
void ConstructSpeedUpCell::updateUI() {
    if (!m_data || !m_data->p_queuedata) {
        return;
    }
    const ConstructSpeedUpCellData& d = *m_data;
    const ConstructQueueVo& q = *d.p_queuedata;
    const auto m = d.p_mothod;
    widget::show(m_specialGo.get(), m == ConstructSpeedUpMothod::FREETIME);
    widget::show(m_row.itemcell ? m_row.itemcell->gameObject() : nullptr, m != ConstructSpeedUpMothod::FREETIME);
    widget::show(m_row.owncountLb ? m_row.owncountLb->gameObject() : nullptr, m == ConstructSpeedUpMothod::USEITEM);
    widget::show(m_immitilyGo.get(), m == ConstructSpeedUpMothod::IMMIDIATELY);
    widget::show(m_freetimeGo.get(), m == ConstructSpeedUpMothod::FREETIME);
    widget::show(m_row.haditem.get(), m == ConstructSpeedUpMothod::USEITEM);
    widget::show(m_row.unhaditem.get(), m == ConstructSpeedUpMothod::BUYANDUSEITEM);
    const std::string normal(ColorDefine::NORMALNUMCOLOR_HTML);
    switch (m) {
    case ConstructSpeedUpMothod::IMMIDIATELY: {
        if (m_row.itemcell) {
            if (ItemVoPtr gold = tableItem(ResourceTypeDefine::GOLD, 0)) {
                m_row.itemcell->SetData(gold);
            }
        }
        // Only SCENE queues get the research texts; BUILD and TASK queues both use the building
        // ones.
        const bool tech = q.isType(CT::SCENE);
        const std::string title = tech ? "TECH_GRADE_IMMITILY_BTN_STR" : "BUILDING_CREATE_IMMITILY_BTN_STR";
        widget::setText(m_row.titleLb.get(), lan(title));
        widget::setText(
            m_row.desLb.get(),
            colored(lan(tech ? "TECH_CREATE_IMMITILY_DES_STR" : "BUILDING_CREATE_IMMITILY_DES_STR"), normal));
        widget::setText(m_immitilyBtnLb.get(), lan(title));
        // The gold price depends on the time left, so the first drawing and the later ticks share
        // this one path.
        refreshTimed();
        break;
    }
    case ConstructSpeedUpMothod::FREETIME:
        widget::setText(m_row.titleLb.get(), lan("BUILDING_FREE_SPEED_UP_STR"));
        if (m_row.titleLb) {
            m_row.titleLb->setColor(ColorDefine::PURPUSE);
        }
        refreshTimed();
        break;
    case ConstructSpeedUpMothod::USEITEM: {
        const ItemVoPtr& item = d.p_itemdata;
        if (!item) {
            break;
        }
        if (m_row.itemcell) {
            m_row.itemcell->SetData(item);
        }
        widget::setText(m_row.titleLb.get(), item->stringOr(K::ITEM_ATTR_NAME));
        widget::setText(m_row.desLb.get(), colored(item->stringOr(K::ITEM_ATTR_SIMPLEDES), normal));
        const int32_t held = item->int32Or(K::ITEM_ATTR_COUNT);
        widget::setText(m_row.owncountLb.get(), lan("BUILDING_LANGUAGE_HAD_OWN_NUMS", {std::to_string(held)}));
        // Batch use makes sense from two items up: with 1 held the button is hidden, with 2 it
        // shows.
        widget::show(m_row.batchuseBtn.get(), held >= 2);
        break;
    }
    case ConstructSpeedUpMothod::BUYANDUSEITEM: {
        // The price and the item both come from the shop row, so without that row there is nothing
        // to draw and the cell's texts stay as they are.
        const auto* good = Proto::findRow<Proto::slg_mall_proto>(int64_t{d.p_goodsId});
        if (!good) {
            break;
        }
        if (m_row.itemcell) {
            if (ItemVoPtr shown = tableItem(good->protoId, 0)) {
                m_row.itemcell->SetData(shown);
            }
        }
        // A missing item row is tolerated: the name and description are skipped, but the price
        // below is still drawn.
        if (const auto* row = Proto::findRow<Proto::item_proto>(good->protoId, Proto::mayLack)) {
            widget::setText(m_row.titleLb.get(), row->name.str());
            widget::setText(m_row.desLb.get(), colored(row->simple_des.str(), normal));
        }
        if (m_row.buycostSp) {
            m_row.buycostSp->setSpriteName(ResourceTypeDefine::getRespath(good->price_type));
        }
        widget::setText(m_row.buycostLb.get(), std::to_string(good->price_count));
        break;
    }
    }
}

// Redraws just what changes with time: the gold price, or the free-time text and its button. Both
// are computed from getLeftWithFreeTime, so the price follows the part of the time that the free
// time does not cover. Offers of items and goods pass through unchanged.
void ConstructSpeedUpCell::refreshTimed() {
    if (!m_data || !m_data->p_queuedata) {
        return;
    }
    m_tick.note();
    const ConstructQueueVo& q = *m_data->p_queuedata;
    if (m_data->p_mothod == ConstructSpeedUpMothod::IMMIDIATELY) {
        widget::setText(m_costLb.get(), std::to_string(BuildingUtil::getTimeCostGold(q.getLeftWithFreeTime())));
    } else if (m_data->p_mothod == ConstructSpeedUpMothod::FREETIME) {
        const std::string left =
            colored(ServerDataTimeManager::getHaveDayInfoTime(q.getLeftWithFreeTime()), ColorDefine::HIGHGREEN_HTML);
        widget::setText(m_row.desLb.get(),
                        colored(lan("BUILDING_FREE_SPEED_UP_DES_STR", {left}), ColorDefine::NORMALNUMCOLOR_HTML));
        // The sprite and the label on the free button exclude each other: exactly one of them is
        // shown, depending on whether the queue can be finished for free now.
        const bool free = q.getIsCanFree();
        widget::show(m_luckSp ? m_luckSp->gameObject() : nullptr, !free);
        widget::show(m_freeLb ? m_freeLb->gameObject() : nullptr, free);
    }
}

// Item and shop rows show no running time, so they leave before the tick is asked. The other two
// redraw when the tick has moved since refreshTimed last noted it.
void ConstructSpeedUpCell::Update() {
    if (!is_init || !is_havedata || !m_data) {
        return;
    }
    const auto m = m_data->p_mothod;
    if (m != ConstructSpeedUpMothod::IMMIDIATELY && m != ConstructSpeedUpMothod::FREETIME) {
        return;
    }
    if (m_tick.moved()) {
        refreshTimed();
    }
}

// Passes the queue record itself to the manager, unlike the other taps, which send ids. Nothing is
// charged or changed in this cell.
void ConstructSpeedUpCell::onImmitily() {
    if (m_data && m_data->p_queuedata) {
        Global::use<ConstructQueueManager>().onQueueClealCd(*m_data->p_queuedata);
    }
}

void ConstructSpeedUpCell::onFree() {
    // Sent whether or not the time left is within the free time yet: the server decides.
    if (m_data && m_data->p_queuedata) {
        Global::use<ConstructQueueManager>().send_construct_queue_free_clear_c2s(m_data->p_queuedata->p_id);
    }
}

// The request names the bag slot, not the item's proto id, and takes one item per tap. The kind is
// checked again because the cell's data can be replaced between drawing and tapping.
void ConstructSpeedUpCell::onUse() {
    if (!m_data || !m_data->p_queuedata || !m_data->p_itemdata || m_data->p_mothod != ConstructSpeedUpMothod::USEITEM) {
        return;
    }
    Global::use<ConstructQueueManager>().send_construct_queue_speedup_c2s(
        m_data->p_queuedata->p_id, m_data->p_itemdata->int32Or(K::ITEM_ATTR_SLOT), 1);
}

// Sends nothing itself: it opens the batch window with the same item and queue objects, which then
// stay alive through the shared pointers even if this cell gets other data.
void ConstructSpeedUpCell::onBatchUse() {
    if (!m_data || !m_data->p_queuedata || !m_data->p_itemdata || m_data->p_mothod != ConstructSpeedUpMothod::USEITEM) {
        return;
    }
    auto batch = std::make_shared<ConstructBatchUseTimeData>();
    batch->p_itemdata = m_data->p_itemdata;
    batch->p_constructdata = m_data->p_queuedata;
    Global::use<PopWindowManager>().open(ConstructBatchUseTimeWnd::WND, {batch});
}

// Buys one unit of the shop row and uses it on the queue in a single request, so the bought item
// does not have to appear in the bag first. p_itemdata is not checked because a shop offer carries
// none.
void ConstructSpeedUpCell::onBuy() {
    if (!m_data || !m_data->p_queuedata || m_data->p_mothod != ConstructSpeedUpMothod::BUYANDUSEITEM) {
        return;
    }
    Global::use<ConstructQueueManager>().send_construct_queue_cd_buy_use_c2s(m_data->p_queuedata->p_id,
                                                                             m_data->p_goodsId, 1);
}

// ---------------------------------------------------------------- the window

void ConstructSpeedUpWnd::setData(const ConstructQueueVoPtr& queue, engine::GameObject* queueBarGo,
                                  engine::GameObject* itemCellGo) {
    // Both members must be set before dataCame: the cells made by the grid read m_itemcellGo, and
    // initWnd reads m_queuedata.
    m_queuedata = queue;
    m_itemcellGo = itemCellGo;
    dataCame([&] { init(queueBarGo); });
}

// Builds the fixed parts of the window: labels, queue bar, grid and listeners. It fills in no
// queue data; initWnd does that afterwards.
void ConstructSpeedUpWnd::init(engine::GameObject* queueBarGo) {
    engine::GameObject* root = gameObject();
    engine::GameObject* node = widget::childAt(root, "Node");
    m_titleLb = widget::labelAt(node, "titleLb");
    m_closeBtn = widget::childAt(node, "closebtn");
    // The bar is made only when both its holder and its prefab exist. The other methods therefore
    // test m_constructqueue before using it.
    if (engine::GameObject* holder = widget::childAt(node, "queue"); holder && queueBarGo) {
        m_constructqueue = engine::Instantiate(queueBarGo, holder)->AddComponent<ConstructQueueBar>();
    }
    engine::GameObject* cellTmpl = widget::childAt(node, "speedupcell");
    // The template is the model for the grid's cells and must not show as a row of its own.
    widget::show(cellTmpl, false);
    engine::Ref<ConstructSpeedUpWnd> self(this);
    // The view clips from its top-left corner: the first row's centre lies half a row in.
    m_grid = makeVerticalGrid(widget::childAt(node, "contentview/content"), {1, 1, 420, 108, 210, -54}, cellTmpl,
                              [self](engine::GameObject* go) {
                                  // An object that already carries the cell component is left
                                  // alone, so a cell handed over again does not get a second
                                  // component. The window reference is tested first, because the
                                  // callback can outlive the window.
                                  if (!self || go->GetComponent<ConstructSpeedUpCell>()) {
                                      return;
                                  }
                                  go->AddComponent<ConstructSpeedUpCell>()->setItemCellGo(self->m_itemcellGo.get());
                              });
    widget::onRelease(m_closeBtn.get(), this, [](ConstructSpeedUpWnd& w) { w.onClose(); });
    // Connects once: with listeners already held, a second init would otherwise make each event
    // arrive twice.
    if (m_events.empty()) {
        m_events += Global::use<EventCenterManager>().connect(E::CONSTRUCT_QUEUE_DELETE, [self](const Args& a) {
            if (self) {
                self->onQueueDelete(a);
            }
        });
        m_events +=
            Global::use<EventCenterManager>().connect(E::CONSTRUCT_QUEUE_SPEED_UP_SUCCESS, [self](const Args& a) {
                if (self) {
                    self->onSpeedUpSuccess(a);
                }
            });
    }
}

void ConstructSpeedUpWnd::initWnd() {
    if (!m_queuedata) {
        LoggerHelper::Error("ConstructSpeedUpWnd: opened without a queue");
        return;
    }
    // TASK and BUILD are tested by type; any other type falls through to the research title.
    const char* title = m_queuedata->isType(CT::TASK)    ? "CONSTRUCT_SPEED_UP_TASK_TITLE_STR"
                        : m_queuedata->isType(CT::BUILD) ? "CONSTRUCT_SPEED_UP_BUILD_TITLE_STR"
                                                         : "CONSTRUCT_SPEED_UP_TECH_TITLE_STR";
    widget::setText(m_titleLb.get(), lan(title));
    if (m_constructqueue) {
        m_constructqueue->SetData(m_queuedata);
    }
    initCells(true);
}

// Rebuilds the offers from the queue as it is now. The key is taken from the very list given to
// the grid, so that Update compares against what is on screen. Later rebuilds use other SetData
// flags than the first one and follow with a bounds check, as the list may have become shorter.
void ConstructSpeedUpWnd::initCells(bool isinit) {
    if (!m_grid) {
        return;
    }
    const auto offers = buildSpeedUpOffers(m_queuedata);
    m_offerKey = offerKeyOf(offers);
    m_tick.note();
    GridDataList data = toGridData(offers);
    if (isinit) {
        m_grid->SetData(std::move(data), 0, true, true);
    } else {
        m_grid->SetData(std::move(data), 0, false, false);
        m_grid->Docheckanddobound();
    }
}

// Example with held items of 900 and 1800 seconds: at 901 seconds left the first does not cover,
// so both are offered. At 900 it does, the held items end there, the key differs and the list is
// rebuilt.
void ConstructSpeedUpWnd::Update() {
    // The tick is asked last, so it is not consulted before the template and the data are in.
    if (!templateHasCome() || !dataHasCome() || !m_queuedata || !m_tick.moved()) {
        return;
    }
    // Cells refresh their own times; the list itself changes only when the offers do (an item
    // that no longer covers, the time left falling within the free time).
    if (offerKeyOf(buildSpeedUpOffers(m_queuedata)) != m_offerKey) {
        initCells(false);
    }
}

// Returns the use button of the first cell that offers this item from the bag. The result is null
// when there is no grid or no such cell, for instance when the item is only offered for purchase,
// so callers must check it.
engine::GameObject* ConstructSpeedUpWnd::getGuideWidget(int32_t itemprotoId) const {
    if (!m_grid) {
        return nullptr;
    }
    for (QVBaseCell* c : m_grid->GetAllCells()) {
        auto* cell = dynamic_cast<ConstructSpeedUpCell*>(c);
        if (!cell || !cell->m_data || cell->m_data->p_mothod != ConstructSpeedUpMothod::USEITEM ||
            !cell->m_data->p_itemdata) {
            continue;
        }
        if (cell->m_data->p_itemdata->int32Or(K::ITEM_ATTR_PROTO) == itemprotoId) {
            return cell->getGuideWidget();
        }
    }
    return nullptr;
}

// The event is raised for any queue, so the id decides. It hides the window without a tutorial
// step, unlike onClose.
void ConstructSpeedUpWnd::onQueueDelete(const Args& args) {
    if (m_queuedata && argAt<int32_t>(args, 0, 0) == m_queuedata->p_id) {
        Global::use<PopWindowManager>().hide(WND, {});
    }
}

// Rebuilds the list without comparing keys, because using one of several items changes only the
// held count, which the key does not contain. The bar is given the queue again so that it shows
// the new time at once.
void ConstructSpeedUpWnd::onSpeedUpSuccess(const Args& args) {
    if (!m_queuedata || argAt<int32_t>(args, 0, 0) != m_queuedata->p_id) {
        return;
    }
    if (m_constructqueue) {
        m_constructqueue->SetData(m_queuedata);
    }
    initCells(false);
    Services<UIServices>::call("tutorial", &UIServices::execuitNextGuide);
}

void ConstructSpeedUpWnd::onClose() {
    closeWindow(WND);
    Services<UIServices>::call("tutorial", &UIServices::execuitNextGuide);
}

// The listeners are cut before the base class tears the window down, so no event reaches a window
// that is half gone.
void ConstructSpeedUpWnd::_OnDestroy() {
    m_events.clear();
    BaseWnd::_OnDestroy();
}

} // namespace kt
