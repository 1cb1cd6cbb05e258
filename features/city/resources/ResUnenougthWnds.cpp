/*
 * Builds lists of item offers that top up a city resource or speed up a drug, and runs the two
 * windows that show them. Each window's setData stores its arguments and then runs init, which
 * finds the widgets and calls the shared buildList; drawWhenReady later fills the grid from the
 * virtual offers(). Each offer becomes a ResUnenougthCell row, whose buttons send a use or buy
 * request or open a batch window. Bag events come back through the listeners made in buildList: an
 * update rewrites one row's count, a deletion rebuilds the list.
 */
#include "features/city/resources/ResUnenougthWnds.h"

#include "core/EventCenterManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/BuildingDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/city/BuildingUtil.h"
#include "features/city/ItemOffers.h"
#include "features/city/SlgEffectManager.h"
#include "features/city/alchemy/AlchemyManager.h"
#include "features/city/alchemy/AlchemyWnds.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/player/MainCharManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/building_cost.h"
#include "tables/item.h"
#include "tables/shop_stamina.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

using namespace item_popup;
using ET = EventCenterDefine::EventCenterType;
using K = ItemAttrKey;

namespace {

// The five city resources of the top-up window's tabs, in tab order.
constexpr int32_t TAB_RESOURCES[] = {ResourceTypeDefine::GRAIN, ResourceTypeDefine::WOOD, ResourceTypeDefine::ROCK,
                                     ResourceTypeDefine::IRON, ResourceTypeDefine::CRYSTAL};

// Reads an event argument that may be stored as 64-bit or 32-bit, widening the latter. An argument
// of another type gives 0.
int64_t argInt64(const Args& a, size_t i) {
    if (argIs<int64_t>(a, i)) {
        return argAt<int64_t>(a, i, 0);
    }
    if (argIs<int32_t>(a, i)) {
        return argAt<int32_t>(a, i, 0);
    }
    return 0;
}

} // namespace

// ---------------------------------------------------------------- offers

std::vector<ResUnenougthCellDataPtr> buildResOffers(int32_t resType) {
    // Pairs an item row with the amount it adds, so that the sort below can order by amount and
    // the ids can be taken out afterwards.
    struct Candidate {
        int32_t id;
        int32_t amount;
    };
    std::vector<Candidate> candidates;
    Proto::item_proto::Instance().ListItem([&](const Proto::item_protoItem& r) {
        // The callback reads entry[0] and entry[1] further down, so a row without a first
        // use_param, with a null one or with fewer than two numbers must be dropped here.
        if (r.type != static_cast<int32_t>(ItemDefine::ItemType::COST) || r.use_param.empty() || !r.use_param[0] ||
            r.use_param[0]->size() < 2) {
            return;
        }
        const auto& entry = r.use_param[0]->list;
        // The first number is the resource an item adds and the second is the amount: an entry of
        // 17 and 1000 is a candidate for resource 17 only, with amount 1000.
        if (entry[0] != resType) {
            return;
        }
        // A row whose id does not convert to a number is left out of the offers.
        if (const auto id = Proto::decimalRowId<Proto::item_proto>(r.id)) {
            candidates.push_back({*id, entry[1]});
        }
    });
    // Stable, so items with equal amounts keep their table order: amounts 500, 100, 100 become
    // 100, 100, 500 with the two hundreds in the order they were listed.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.amount < b.amount; });
    std::vector<int32_t> ids;
    ids.reserve(candidates.size());
    for (const Candidate& c : candidates) {
        ids.push_back(c.id);
    }
    // Every held item and every good is offered, whatever the shortfall.
    std::vector<ResUnenougthCellDataPtr> out;
    for (ItemOffer& o : itemOffers(ids, {})) {
        auto d = std::make_shared<ResUnenougthCellData>();
        // The flag has to be taken before the next line moves the held item out of the offer. The
        // id on the line after depends on the flag too: an item id for a held offer, a shop row id
        // otherwise.
        d->p_ishaveitem = o.held != nullptr;
        d->p_itemdata = std::move(o.held);
        d->p_goodsId = d->p_ishaveitem ? o.protoId : o.goodsId;
        out.push_back(d);
    }
    return out;
}

// Collects the speed-up rows of one effect, sorts them by seconds and keeps those whose item is
// held. No shop goods are added, so a player who holds none of the items gets an empty list.
std::vector<ResUnenougthCellDataPtr> buildAlchemyOffers(int32_t effectId) {
    std::vector<const Proto::building_alchemy_speedup_protoItem*> rows;
    Proto::building_alchemy_speedup_proto::Instance().ListItem([&](const Proto::building_alchemy_speedup_protoItem& r) {
        if (r.effect == effectId) {
            // Keeps a pointer to the table's own row, which ends up in the cell data, so the table
            // rows must outlive the offers.
            rows.push_back(&r);
        }
    });
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->seconds < b->seconds; });
    std::vector<int32_t> props;
    props.reserve(rows.size());
    for (const auto* r : rows) {
        // Props and rows run in parallel: index n in one belongs to index n in the other.
        // Filtering or sorting just one of them would pair an item with the wrong speed-up time.
        props.push_back(r->prop);
    }
    std::vector<ResUnenougthCellDataPtr> out;
    for (HeldOffer& h : heldItemOffers(props, {})) {
        auto d = std::make_shared<ResUnenougthCellData>();
        d->p_ishaveitem = true;
        d->p_itemdata = std::move(h.item);
        // The candidate is an index into props. With rows of 300 and 900 seconds and only the
        // second item held, candidate is 1, so props[1] and the 900-second row are taken.
        d->p_goodsId = props[h.candidate];
        d->p_alchemySpeedUpData = rows[h.candidate];
        out.push_back(d);
    }
    return out;
}

// ---------------------------------------------------------------- the offer row

void ResUnenougthCell::setItemCell(engine::GameObject* itemCellGo) {
    // Binding and click handlers are set up once; a repeated call would otherwise attach the
    // handlers again.
    if (!is_init) {
        m_row.bind(gameObject(), itemCellGo, {.acts = true, .showsName = false});
        using C = ResUnenougthCell;
        widget::onRowClick(m_row.useBtn.get(), this, [](C& c) { c.onUse(); });
        widget::onRowClick(m_row.batchuseBtn.get(), this, [](C& c) { c.onBatchUse(); });
        widget::onRowClick(m_row.buyBtn.get(), this, [](C& c) { c.onBuy(); });
        is_init = true;
    }
    // The cell's widgets and its data may arrive in either order. Whichever of setItemCell and
    // SetData comes second does the drawing, so show() does not run on unbound widgets.
    is_cellready = true;
    if (is_havedata) {
        show();
    }
}

void ResUnenougthCell::SetData(const GridData& data) {
    m_data = data.as<ResUnenougthCellData>();
    is_havedata = true;
    if (is_cellready) {
        show();
    }
}

// Uses the address of the offer record as the id. Each rebuild of the list allocates new records,
// so the id stands for the record and not for the item or good behind it.
GridDataId ResUnenougthCell::GetDataId() {
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(m_data.get()));
}

// Draws a held item from its own data, and a shop good from an item made out of the good's table
// row. Without a good row or an item it returns before the name, description and count are
// written.
void ResUnenougthCell::show() {
    if (!m_data) {
        return;
    }
    const ResUnenougthCellData& d = *m_data;
    ItemVoPtr item = d.p_itemdata;
    if (!d.p_ishaveitem) {
        const auto* good = Proto::findRow<Proto::slg_mall_proto>(int64_t{d.p_goodsId});
        if (!good) {
            return;
        }
        item = tableItem(good->protoId, 0, 0);
        if (m_row.buycostSp) {
            m_row.buycostSp->setSpriteName(ResourceTypeDefine::getRespath(good->price_type));
        }
        widget::setText(m_row.buycostLb.get(), std::to_string(good->price_count));
    }
    if (!item) {
        return;
    }
    if (m_row.itemcell) {
        m_row.itemcell->SetData(item);
    }
    const std::string name = item->stringOr(K::ITEM_ATTR_NAME);
    widget::setText(m_row.titleLb.get(), name);
    widget::setText(m_row.nameLb.get(), name);
    // Only offers from buildAlchemyOffers carry this row; they describe the time saved instead of
    // the item's own short text.
    if (d.p_alchemySpeedUpData) {
        const std::string minutes = HtmlUtils::getWidgetColorText(
            lan("BUILDING_M_TIME_NAME", {std::to_string(d.p_alchemySpeedUpData->seconds / 60)}),
            ColorDefine::HIGHGREEN_HTML);
        widget::setText(m_row.desLb.get(),
                        HtmlUtils::getWidgetColorText(lan("BUILING_GAIN_DRUG_SPEED_UP_TIPS", {minutes}),
                                                      ColorDefine::NORMALNUMCOLOR_HTML));
    } else {
        widget::setText(m_row.desLb.get(), item->stringOr(K::ITEM_ATTR_SIMPLEDES));
    }
    kt::widget::show(m_row.owncountLb ? m_row.owncountLb->gameObject() : nullptr, d.p_ishaveitem);
    kt::widget::show(m_row.haditem.get(), d.p_ishaveitem);
    kt::widget::show(m_row.unhaditem.get(), !d.p_ishaveitem);
    refreshCount();
}

// Rewrites only the count and the batch button, from the item the row already points to. Shop rows
// have no count and return at once.
void ResUnenougthCell::refreshCount() {
    if (!m_data || !m_data->p_ishaveitem || !m_data->p_itemdata) {
        return;
    }
    const int32_t held = m_data->p_itemdata->int32Or(K::ITEM_ATTR_COUNT);
    widget::setText(m_row.owncountLb.get(), lan("BUILDING_LANGUAGE_HAD_OWN_NUMS", {std::to_string(held)}));
    // The batch button goes away when the count reaches 0, while the row itself stays until the
    // list is rebuilt.
    kt::widget::show(m_row.batchuseBtn.get(), held >= 1);
}

// Uses the row's item along one of two paths: a drug speed-up goes to AlchemyManager by table row
// id, other items go to ItemManager by bag slot. Shop rows do nothing here.
void ResUnenougthCell::onUse() {
    if (!m_data || !m_data->p_ishaveitem || !m_data->p_itemdata) {
        return;
    }
    if (const auto* row = m_data->p_alchemySpeedUpData) {
        const auto rowId = Proto::decimalRowId<Proto::building_alchemy_speedup_proto>(row->id);
        if (!rowId) {
            return;
        }
        const int32_t id = *rowId;
        // The time cut is read again from the table by the row's id.
        const auto* again = Proto::findRow<Proto::building_alchemy_speedup_proto>(id, Proto::mayLack);
        // If the second lookup finds no row, the request still goes out, with 0 seconds as the
        // time cut.
        Global::use<AlchemyManager>().alchemySpeedupC2s(id, 1, row->effect, again ? again->seconds : 0);
        // Without this return the same click would also send the ordinary use request.
        return;
    }
    Global::use<ItemManager>().send_use_item_c2s(m_data->p_itemdata->int32Or(K::ITEM_ATTR_SLOT), int32_t{0});
}

// Follows the same split as onUse but opens a window instead of sending a request. The drug's
// window takes the item together with its speed-up row, the ordinary one just the item.
void ResUnenougthCell::onBatchUse() {
    if (!m_data || !m_data->p_ishaveitem || !m_data->p_itemdata) {
        return;
    }
    if (const auto* row = m_data->p_alchemySpeedUpData) {
        // The batch window of the drug's speed-up row, read again from the table by the row's id.
        const auto id = Proto::decimalRowId<Proto::building_alchemy_speedup_proto>(row->id);
        if (!id) {
            return;
        }
        auto data = std::make_shared<AlchemyBatchUseData>();
        data->p_itemdata = m_data->p_itemdata;
        data->p_alchemySpeedUpData =
            Proto::findRow<Proto::building_alchemy_speedup_proto>(*id, "the batch window stays shut");
        if (!data->p_alchemySpeedUpData) {
            return;
        }
        Global::use<PopWindowManager>().open(WndNameDefine::ALCHEMY_SPEED_UP_BATCH_USE_WND, {data});
        return;
    }
    Global::use<PopWindowManager>().open(WndNameDefine::ITEM_BATCH_USE_WND, {m_data->p_itemdata});
}

void ResUnenougthCell::onBuy() {
    // For an offer that is not held, p_goodsId is a shop row id. For a held one it is an item id,
    // which must not reach the buy request.
    if (m_data && !m_data->p_ishaveitem) {
        Global::use<ConstructQueueManager>().send_construct_queue_slg_res_buy_use_c2s(m_data->p_goodsId, 1);
    }
}

// ---------------------------------------------------------------- the resource tab

void ResTagCell::SetResData(int32_t restype) {
    // The resource, icon, listener and click handler are fixed by the first call. Later calls keep
    // that resource and only refresh the figures.
    if (!is_init) {
        m_restype = restype;
        engine::GameObject* root = gameObject();
        m_chooseBtn = root;
        m_resSp = UIUtils::componentAt<engine::ui::UISprite>(root, "resSp");
        m_resLb = widget::labelAt(root, "resLb");
        if (m_resSp) {
            m_resSp->setSpriteName(ResourceTypeDefine::getRespath(m_restype));
        }
        m_listenedKey = ResourceTypeDefine::getTabType(m_restype);
        // With a key of 0 no listener is started, and the tab's figures then change only through
        // SetResData.
        if (m_listenedKey != 0) {
            m_watch.start(hud::playerStore(), m_listenedKey, World::AttrListener::of(this, &ResTagCell::onAttr));
        }
        widget::onClick(root, this, [](ResTagCell& t) {
            // The callback is looked up at the moment of the click, so the owner may set
            // p_actionChoose before or after this call.
            if (t.p_actionChoose) {
                t.p_actionChoose(t.m_restype);
            }
        });
        is_init = true;
    }
    is_havedata = true;
    refresh();
}

void ResTagCell::refresh() {
    const int64_t held = BuildingUtil::heldAmount(m_restype);
    widget::setText(m_resLb.get(), UIUtils::getBigNumFormat(held));
    if (m_resLb) {
        const int64_t capacity = Global::use<SlgEffectManager>().getEffectValue(
            static_cast<int32_t>(BuildingDefine::BUILDING_EFFECT_ID::RES_AMOUNT_LIMIT), m_restype);
        // Reaching the capacity already counts as full: 1000 held of 1000 takes the full colour,
        // 999 takes the normal one.
        const bool full = held >= capacity;
        m_resLb->setColor(full ? ColorDefine::ZONGSE_RED_COLOR : ColorDefine::NORMALNUMCOLOR);
    }
}

void ResTagCell::setIsSelected(bool selected) {
    if (auto* sp = gameObject()->GetComponent<engine::ui::UISprite>()) {
        sp->setSpriteName(selected ? "jiugongge_shangyeqian_dq" : "jiugongge_shangyeqian_ct");
    }
}

// The old and new values are ignored because refresh() reads the held amount and the capacity
// again.
void ResTagCell::onAttr(int32_t, const World::AttrValue&, const World::AttrValue&) {
    refresh();
}

// The listener was made from this object, so it is stopped before the base class tears down.
void ResTagCell::_OnDestroy() {
    m_watch.stop();
    m_listenedKey = 0;
    KetravoBehaviour::_OnDestroy();
}

// ---------------------------------------------------------------- the shared list

void ResOfferWnd::buildList(engine::GameObject* node, engine::GameObject* cellTmpl, const char* wndName) {
    m_titleLb = widget::labelAt(node, "titleLb");
    m_closeBtn = node ? node->findChild("closebtn") : nullptr;
    std::string name(wndName);
    closeOnRelease(m_closeBtn.get(), name, CloseSound::Back);
    engine::Ref<ResOfferWnd> self(this);
    // The view clips from its top-left corner: the first row's centre lies half a row in.
    m_grid = makeVerticalGrid(node ? node->findChild("contentview/content") : nullptr, {1, 1, 420, 108, 210, -54},
                              cellTmpl, [self](engine::GameObject* go) {
                                  // An object that already has the row component is left alone, so
                                  // reuse does not add a second one.
                                  if (!self || go->GetComponent<ResUnenougthCell>()) {
                                      return;
                                  }
                                  go->AddComponent<ResUnenougthCell>()->setItemCell(self->m_itemcellgo.get());
                              });
    // Connects once only; a second set of listeners would refill the list twice for each deletion.
    if (m_events.empty()) {
        m_events += Global::use<EventCenterManager>().connect(ET::ITEM_UPDATE, [self](const Args& a) {
            if (self && self->dataHasCome()) {
                self->onItemUpdate(a);
            }
        });
        m_events += Global::use<EventCenterManager>().connect(ET::ITEM_DELETE, [self](const Args&) {
            if (self && self->dataHasCome()) {
                // A deletion can remove a held row or turn it into a shop offer, so the whole list
                // is built again. The subclass decides whether the scroll position is reset.
                self->fill(self->resetOnDelete());
            }
        });
    }
}

// Asks the subclass for its current offers and hands them to the grid. True starts the list from
// its beginning, false leaves the reset out.
void ResOfferWnd::fill(bool resetPosition) {
    if (!m_grid) {
        return;
    }
    m_grid->SetData(toGridData(offers()), 0, resetPosition, resetPosition);
}

// Finds the visible row of the changed item by its id and redraws its count. The list is neither
// rebuilt nor reordered, and an id that no row shows has no effect.
void ResOfferWnd::onItemUpdate(const Args& args) {
    if (!m_grid) {
        return;
    }
    const int64_t itemid = argInt64(args, 0);
    for (QVBaseCell* c : m_grid->GetAllCells()) {
        auto* cell = dynamic_cast<ResUnenougthCell*>(c);
        if (cell && cell->m_data && cell->m_data->p_ishaveitem && cell->m_data->p_itemdata &&
            cell->m_data->p_itemdata->int64Or(K::ITEM_ATTR_ID) == itemid) {
            cell->refreshCount();
            return;
        }
    }
}

void ResOfferWnd::_OnDestroy() {
    m_events.clear();
    BaseWnd::_OnDestroy();
}

// ---------------------------------------------------------------- the shortfall window

void ResUnenougthWnd::setData(int32_t restype, int64_t needcount, engine::GameObject* cellGo,
                              engine::GameObject* itemCellGo, int32_t openType) {
    m_restype = restype;
    m_needcount = needcount;
    m_itemcellgo = itemCellGo;
    m_openType = openType;
    // init reads m_openType and m_restype, so the fields are stored first. The lambda holds cellGo
    // by reference and is therefore valid only while this call runs.
    dataCame([&] { init(cellGo); });
}

void ResUnenougthWnd::init(engine::GameObject* cellGo) {
    engine::GameObject* node = gameObject()->findChild("Node");
    buildList(node, cellGo, WND.data());
    if (!node) {
        LoggerHelper::Error("ResUnenougthWnd: the layout has no Node");
        return;
    }
    m_resform = node->findChild("resform");
    m_resSp = UIUtils::componentAt<engine::ui::UISprite>(node, "resform/resSp");
    m_resLb = widget::labelAt(node, "resform/resLb");
    m_alchemyNodeGo = node->findChild("alchemyNode");
    m_gainLeftTimeLb = widget::labelAt(node, "alchemyNode/lefttimeLb");
    widget::setText(m_titleLb.get(), lan("BUILDING_LANGUAGE_CREATE_TITLE_STR"));
    // In alchemy mode m_restype holds a drug's effect id, not a resource, so there is no resource
    // amount to listen to.
    if (m_openType == OPEN_SHORTFALL) {
        m_listenedKey = ResourceTypeDefine::getTabType(m_restype);
    }
    if (m_listenedKey != 0) {
        m_watch.start(hud::playerStore(), m_listenedKey, World::AttrListener::of(this, &ResUnenougthWnd::onAttr));
    }
}

void ResUnenougthWnd::drawWhenReady() {
    const bool alchemy = m_openType == OPEN_ALCHEMY;
    kt::widget::show(m_resform.get(), !alchemy);
    kt::widget::show(m_alchemyNodeGo.get(), alchemy);
    // Replaces the shortfall title that init has already set.
    if (alchemy) {
        widget::setText(m_titleLb.get(), lan("BUILDING_GAIN_SPEED_UP"));
        refreshAlchemyTime();
    }
    refreshRes();
    fill(true);
}

std::vector<ResUnenougthCellDataPtr> ResUnenougthWnd::offers() const {
    // The same m_restype is read as an effect id in alchemy mode and as a resource type otherwise.
    return m_openType == OPEN_ALCHEMY ? buildAlchemyOffers(m_restype) : buildResOffers(m_restype);
}

void ResUnenougthWnd::refreshRes() {
    if (m_resSp) {
        m_resSp->setSpriteName(ResourceTypeDefine::getRespath(m_restype));
    }
    if (m_resLb) {
        UIUtils::setResWithCompareLb(m_resLb.get(), m_restype, m_needcount);
    }
}

void ResUnenougthWnd::refreshAlchemyTime() {
    const int64_t left = Global::use<AlchemyManager>().getAlchemyLeftTime(m_restype);
    // Marks the tick that Update() later tests, so the next redraw waits until it has moved on.
    m_tick.note();
    widget::setText(
        m_gainLeftTimeLb.get(),
        lan("BUILDING_GAIN_DRUG_LEFT_TIME_1", {ServerDataTimeManager::getHaveDayInfoTime(std::max<int64_t>(0, left))}));
}

void ResUnenougthWnd::Update() {
    if (!readyToDraw() || m_openType != OPEN_ALCHEMY) {
        return;
    }
    const int64_t left = Global::use<AlchemyManager>().getAlchemyLeftTime(m_restype);
    // With 30 seconds left the label is redrawn only when the tick has moved. At 0 or below it is
    // redrawn without waiting, so it does not stay on the last positive time.
    if (left < 1 || m_tick.moved()) {
        refreshAlchemyTime();
    }
}

void ResUnenougthWnd::onAttr(int32_t, const World::AttrValue&, const World::AttrValue&) {
    refreshRes();
}

void ResUnenougthWnd::_OnDestroy() {
    // Ends the attribute listener before the base class drops the bag listeners and closes down.
    m_watch.stop();
    m_listenedKey = 0;
    ResOfferWnd::_OnDestroy();
}

// ---------------------------------------------------------------- the top-up window

void ResUseAddWnd::setData(int32_t restype, engine::GameObject* cellGo, engine::GameObject* itemCellGo) {
    m_currentrestype = restype;
    m_itemcellgo = itemCellGo;
    dataCame([&] { init(cellGo); });
}

void ResUseAddWnd::drawWhenReady() {
    select();
    fill(true);
}

// Builds the list and then the tabs. A layout without the tab form keeps its list but has no tabs
// to choose from.
void ResUseAddWnd::init(engine::GameObject* cellGo) {
    engine::GameObject* node = gameObject()->findChild("Node");
    buildList(node, cellGo, WND.data());
    widget::setText(m_titleLb.get(), lan("RES_ADDANDUSE_TITLE_STR"));
    m_tagform = node ? node->findChild("tagform") : nullptr;
    if (!m_tagform) {
        return;
    }
    engine::Ref<ResUseAddWnd> self(this);
    for (int i = 0; i < 5; ++i) {
        // Tab names count from 1 and the array from 0: i = 0 pairs tagbtn_1 with grain, i = 4
        // pairs tagbtn_5 with crystal. The loop bound must match the length of TAB_RESOURCES. A
        // missing tab is skipped without shifting the others.
        engine::GameObject* tab = m_tagform->findChild("tagbtn_" + std::to_string(i + 1));
        if (!tab) {
            continue;
        }
        auto* cell = tab->GetOrAddComponent<ResTagCell>();
        cell->p_actionChoose = [self](int32_t type) {
            if (self) {
                self->onChoose(type);
            }
        };
        cell->SetResData(TAB_RESOURCES[i]);
        m_restagcells.emplace_back(cell);
    }
}

// Sets every tab, not just the chosen one, so the earlier selection is cleared in the same pass.
void ResUseAddWnd::select() {
    for (auto& tab : m_restagcells) {
        if (tab) {
            tab->setIsSelected(tab->getResType() == m_currentrestype);
        }
    }
}

void ResUseAddWnd::onChoose(int32_t restype) {
    // Tapping the current tab again neither rebuilds the list nor loses the scroll position.
    if (restype == m_currentrestype) {
        return;
    }
    // Both calls below read this field, so it has to change first.
    m_currentrestype = restype;
    select();
    fill(true);
}

std::vector<ResUnenougthCellDataPtr> ResUseAddWnd::offers() const {
    return buildResOffers(m_currentrestype);
}

} // namespace kt
