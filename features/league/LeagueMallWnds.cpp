/*
 * Draws the four league shops with one set of templates: a window holds a grid of group cells, and
 * a group cell holds the goods cells. The window turns the list reply into shared goods records,
 * splits them into groups and gives these to the grid; the cells keep pointers to the same
 * records, so a single-goods update changes the record in place and then redraws just the cell
 * concerned. Window and cells get their data and their templates by separate steps and draw in
 * drawWhenReady. What differs by shop is chosen by overloads on the record type and by constants
 * of the Shop parameter.
 */
#include "features/league/LeagueMallWnds.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemVo.h"
#include "features/items/ShopGoodsCell.h"
#include "features/league/LeagueChangeFlagWnd.h"
#include "features/league/LeagueServices.h"
#include "features/league/LeagueWndSupport.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/player/MainCharManager.h"
#include "tables/RowLookup.h"
#include "tables/camp.h"
#include "tables/field_outpost.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/BaseResCell.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/ResourceTip.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

using namespace leaguewnd;

namespace {

// Reads 0 while there is no main character manager, so callers can print the result without a
// check.
int64_t ownAttr64(int32_t key) {
    return Global::get<MainCharManager>() ? Global::get<MainCharManager>()->getAttrValueInt64(key) : 0;
}

// The column is passed as a member pointer because the two position tables spell it differently,
// name_key and namekey. A position without a row gives an empty string, and the group's title is
// then built around that.
template <class Table, class Row, class Col> std::string positionKey(int32_t position, Col Row::*col) {
    const auto* row = Proto::findRow<Table>(position, "the league shop's group names no position");
    if (!row) {
        return {};
    }
    return UIUtils::lanStr(std::string(row->*col));
}

// The order matters: entry n of the list goes to the layout's slot resnode_n, counted from 1. The
// lists are static, so the returned reference stays valid.
const std::vector<int32_t>& resourceBar(ShopDefine::SHOP_TYPE kind) {
    using R = ResourceTypeDefine;
    static const std::vector<int32_t> NORMAL = {R::GRAIN, R::WOOD, R::ROCK, R::IRON, R::CRYSTAL, R::GOLD};
    static const std::vector<int32_t> OTHER = {R::GOLD, R::AURUM, R::SILVER};
    return kind == ShopDefine::SHOP_TYPE::LEAGUEMALL_NORMALSHOP ? NORMAL : OTHER;
}

} // namespace

// Texts by shop.

std::string mallGroupTitle(const LeagueMallGroup<LeagueNormalMallVo>& g) {
    return UIUtils::lanStr(g.key == LeagueMallShopKind::LIMIT ? "LEAGUEMALL_NORMAL_SHOP_LIMIT_STR"
                                                              : "LEAGUEMALL_NORMAL_SHOP_UNLIMIT_STR");
}
std::string mallGroupTitle(const LeagueMallGroup<LeaguePersonalMallVo>& g) {
    // The group key is itself the medal number that the title shows.
    return UIUtils::lanStr("LEAGUEMALL_PERSONAL_BUY_CONDITION_STR", {std::to_string(g.key)});
}
std::string mallGroupTitle(const LeagueMallGroup<LeagueForceMallVo>& g) {
    return UIUtils::lanStr("LEAGUEMALL_FORCE_CONDITION_STR",
                           {positionKey<Proto::force_pos_proto>(g.key, &Proto::force_pos_protoItem::name_key)});
}
std::string mallGroupTitle(const LeagueMallGroup<LeagueMainLandMallVo>& g) {
    // Key 0 is the group open to everybody. It has no position to name, so it is answered before
    // the table is searched.
    if (g.key == 0) {
        return UIUtils::lanStr("LEAGUEMALL_MAINLAND_ALL_CANBUY_STR");
    }
    return UIUtils::lanStr("LEAGUEMALL_FORCE_CONDITION_STR",
                           {positionKey<Proto::mainland_pos_proto>(g.key, &Proto::mainland_pos_protoItem::namekey)});
}

// The pair is what is left and the limit: a day limit of 5 with 2 bought gives 3 and 5. No value
// means that the goods cell hides its limit line.
std::optional<std::pair<int32_t, int32_t>> mallLimitLine(const LeagueNormalMallVo& g) {
    if (!g.getIsLimit()) {
        return std::nullopt;
    }
    return std::pair{g.p_day_limit - g.p_today_bought, g.p_day_limit};
}
// There is always a line here, even for a limit of 0, in contrast to the normal and mainland
// shops, where goods without a limit have none.
std::optional<std::pair<int32_t, int32_t>> mallLimitLine(const LeaguePersonalMallVo& g) {
    return std::pair{g.p_count_limit - g.p_bought, g.p_count_limit};
}
// The record already holds the count left, so nothing is subtracted here.
std::optional<std::pair<int32_t, int32_t>> mallLimitLine(const LeagueForceMallVo& g) {
    return std::pair{g.p_left_count, g.p_count_limit};
}
std::optional<std::pair<int32_t, int32_t>> mallLimitLine(const LeagueMainLandMallVo& g) {
    if (!g.getIsLimit()) {
        return std::nullopt;
    }
    return std::pair{g.p_left_count, g.p_count_limit};
}

// Resource bar entry.

void LeagueMallNormalAddResNode::SetData(int32_t restype) {
    // The entry keeps the resource it was first given.
    firstDataCame([this, restype] { bind(restype); });
}

void LeagueMallNormalAddResNode::bind(int32_t restype) {
    m_restype = restype;
    engine::GameObject* go = gameObject();
    if (engine::GameObject* icon = widget::childAt(go, "ressp")) {
        icon->GetOrAddComponent<BaseResTips>()->setProtoId(restype, ITEM_TIP_OFFSET_Y, true);
    }
    engine::GameObject* add = widget::childAt(go, "addonebtn");
    widget::onClick(add, this, [](LeagueMallNormalAddResNode& n) {
        // The handler reads m_restype from the node at click time, so it needs no capture.
        LeagueHooks::call("buy a resource", &LeagueServices::buyResByType, n.m_restype);
    });
    // Aurum and silver get no buy button; the other resources of the two bars keep theirs.
    widget::show(add, restype != ResourceTypeDefine::AURUM && restype != ResourceTypeDefine::SILVER);
    if (Global::get<MainCharManager>()) {
        m_watch.start(Global::get<MainCharManager>(), ResourceTypeDefine::getTabType(restype),
                      World::AttrListener(this, [this](int32_t, const World::AttrValue&, const World::AttrValue&) {
                          refresh();
                          if (p_onResChange) {
                              p_onResChange(m_restype);
                          }
                      }));
    }
}

void LeagueMallNormalAddResNode::refresh() {
    widget::setText(widget::labelAt(gameObject(), "resLb"), UIUtils::getResShow(m_restype));
}

void LeagueMallNormalAddResNode::_OnDestroy() {
    // The watch is ended before the base class tears the node down, because its listener uses this
    // node.
    m_watch.stop();
    KetravoBehaviour::_OnDestroy();
}

// Goods cell.

template <class Shop> void LeagueMallShopCell<Shop>::init() {
    // Both setItemGo and SetData call this, in whichever order they come. The flag keeps the click
    // handler from being added twice.
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    if (engine::GameObject* bg = widget::childAt(go, "bigbgsp")) {
        widget::onRowClick(bg, this, [](LeagueMallShopCell& c) { c.onClickView(); });
    }
    engine::GameObject* price = widget::childAt(go, "bigbgsp/pricenode");
    // The slots are named price1 and price2, so index k looks for number k + 1. A missing slot
    // leaves its entry empty, and the later loops over m_rescells skip it.
    for (int k = 0; k < 2; ++k) {
        if (engine::GameObject* slot = widget::childAt(price, "price" + std::to_string(k + 1))) {
            m_rescells[k] = slot->GetOrAddComponent<BaseResCell>();
        }
    }
    keyText(widget::labelAt(go, "bigbgsp/selloutnode/sellLb"), "ARENA_LANGUAGE_HONOUR_SELLOUT_STR");
}

template <class Shop> void LeagueMallShopCell<Shop>::setItemGo(engine::GameObject* itemgo) {
    // The template is taken once; going on a second time would put another item object under the
    // same position.
    if (templateHasCome()) {
        return;
    }
    init();
    if (engine::GameObject* pos = widget::childAt(gameObject(), "bigbgsp/itempos")) {
        // Without a template an empty object takes its place, so the BaseItem below still has
        // something to sit on.
        engine::GameObject* go = itemgo ? engine::Instantiate(itemgo, pos) : engine::GameObject::Create("item", pos);
        go->SetActive(true);
        go->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
        go->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
        auto* item = go->GetOrAddComponent<BaseItem>();
        item->is_needShowName = true;
        m_itemcell = item;
    }
    templateCame();
}

template <class Shop> void LeagueMallShopCell<Shop>::SetData(const GridData& data) {
    init();
    // The record pointer is replaced before the check. After wrong data the old picture stays, but
    // m_good is null and a click does nothing.
    m_good = data.as<Vo>();
    if (!m_good) {
        LoggerHelper::ErrorF("{}: data that is not a goods record; the cell is left as it was", Shop::CELL);
        return;
    }
    dataCame();
}

template <class Shop> void LeagueMallShopCell<Shop>::drawWhenReady() {
    // Goods with no item still get their prices, mark and limit line; only the icon is skipped.
    if (m_good->p_goods.empty()) {
        LoggerHelper::ErrorF("league shops: goods {} names no item; its item is not shown", m_good->p_id);
    } else if (m_itemcell) {
        auto vo = std::make_shared<ItemVo>();
        const auto& first = m_good->p_goods.front();
        // Only the first item of the goods is drawn. If its prototype id can't be resolved, the
        // item cell gets no new data, but its touch and name settings are still applied.
        if (vo->initDataByProtoId(first.protoid, first.count, 0)) {
            m_itemcell->SetData(vo);
        }
        // The item takes no touches of its own; the cell's click handler sits on the background.
        m_itemcell->setTouchEnable(false);
        m_itemcell->setNameFontSize(22);
        m_itemcell->setNamePos(0, 60);
        m_itemcell->setNameoverflowMethod(engine::ui::UILabel::Overflow::ResizeHeight, 136);
        // A name of several lines grows upwards from its place above the icon, clear of the icon
        // and its marks, where one centred on that place reaches down over them.
        if (auto* name = widget::labelAt(m_itemcell->gameObject(), "nameLb")) {
            name->setRawPivot(engine::ui::Pivot::Bottom);
        }
    }
    for (size_t k = 0; k < m_rescells.size(); ++k) {
        BaseResCell* cell = m_rescells[k].get();
        if (!cell) {
            continue;
        }
        // One price slot is shown per cost. With a single cost the second slot is hidden, which
        // matters when the cell is drawn again with other goods; a third cost would have no slot
        // and is not shown.
        const bool has = k < m_good->p_cost_res.size();
        widget::show(cell, has);
        if (has) {
            cell->setResData(m_good->p_cost_res[k].protoid, m_good->p_cost_res[k].count);
        }
    }
    showMark();
}

template <class Shop> void LeagueMallShopCell<Shop>::showMark() {
    engine::GameObject* go = gameObject();
    engine::GameObject* mark = widget::childAt(go, "bigbgsp/selloutnode");
    // Sold out is tested before bought, so camp goods with 0 left and a buy tag of 1 show the
    // sold-out text. The bought branch can only be reached in the camp and mainland shops, as the
    // other two records always answer false.
    if (m_good->getIsSellOut()) {
        widget::show(mark, true);
        keyText(widget::labelAt(mark, "sellLb"), "ARENA_LANGUAGE_HONOUR_SELLOUT_STR");
    } else if (m_good->getIsBought()) {
        widget::show(mark, true);
        keyText(widget::labelAt(mark, "sellLb"), "ACTIVITY_LANGUAGE_GROWTHUP_HADBUY_STR");
    } else {
        widget::show(mark, false);
    }
    engine::GameObject* limit = widget::childAt(go, "bigbgsp/limitnode");
    const auto line = mallLimitLine(*m_good);
    widget::show(limit, line.has_value());
    if (line) {
        widget::setText(widget::labelAt(limit, "limitLb"),
                        UIUtils::lanStr("LEAGUEMALL_NORMAL_BUY_LIMIT_SHOW_TIP",
                                        {std::to_string(line->first), std::to_string(line->second)}));
    }
}

// By now the window has changed the shared record. Only the mark, the limit line and the price
// check are renewed; the item and the price amounts stay as last drawn.
template <class Shop> void LeagueMallShopCell<Shop>::onUpdateData() {
    if (!readyToDraw()) {
        return;
    }
    showMark();
    for (auto& c : m_rescells) {
        if (c) {
            c->updateIsPriceEnough();
        }
    }
}

template <class Shop> void LeagueMallShopCell<Shop>::onResChange(int32_t restype) {
    // The resource is compared with the first cost only. On a match both price cells are checked
    // again.
    if (!readyToDraw() || m_good->p_cost_res.empty() || m_good->p_cost_res.front().protoid != restype) {
        return;
    }
    for (auto& c : m_rescells) {
        if (c) {
            c->updateIsPriceEnough();
        }
    }
}

template <class Shop> void LeagueMallShopCell<Shop>::onClickView() {
    if (!m_good) {
        return;
    }
    // The tests run in the same order as in showMark, so the tip agrees with the mark on the cell.
    // Either one ends the click before the buy dialog opens.
    if (m_good->getIsSellOut()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("BLACKMARKET_LANGUAGE_MALL_HADBUY_STR"));
        return;
    }
    if (m_good->getIsBought()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("ACTIVITY_LANGUAGE_GROWTHUP_HADBUY_STR"));
        return;
    }
    // The dialog gets the goods id, the shop kind and the record, in that order. The record is
    // passed as the shared pointer, not as a copy made here.
    Global::use<PopWindowManager>().open(WndNameDefine::BLACKMARKET_MALLSHOP_BUY_WND,
                                         Args{m_good->p_id, static_cast<int32_t>(Shop::KIND), m_good});
}

// Group cell.

template <class Shop>
void LeagueMallShopBigCell<Shop>::setItemGo(engine::GameObject* cellgo, engine::GameObject* itemgo) {
    // The templates are only stored here; drawWhenReady instantiates the goods cells from them.
    m_cellgo = cellgo;
    m_itemgo = itemgo;
    templateCame();
}

template <class Shop> void LeagueMallShopBigCell<Shop>::SetData(const GridData& data) {
    m_data = data.as<Group>();
    if (!m_data) {
        LoggerHelper::ErrorF("{}: data that is not a goods group; the cell is left as it was", Shop::BIG);
        return;
    }
    dataCame();
}

template <class Shop> void LeagueMallShopBigCell<Shop>::drawWhenReady() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), mallGroupTitle(*m_data));
    engine::GameObject* content = widget::childAt(go, "contentpos");
    // A group cell can be drawn more than once, so the former goods cells go first; otherwise new
    // ones would be laid over them.
    for (auto& c : m_cells) {
        if (c) {
            engine::GameObject::DestroyImmediate(c->gameObject());
        }
    }
    m_cells.clear();
    // The list is copied so that sorting by id leaves the group's own reply order alone. The copy
    // holds pointers, so the cells still share the window's records.
    auto goods = m_data->p_goods;
    std::stable_sort(goods.begin(), goods.end(), [](const auto& a, const auto& b) { return a->p_id < b->p_id; });
    if (content && m_cellgo) {
        for (size_t i = 0; i < goods.size(); ++i) {
            engine::GameObject* cellGo = engine::Instantiate(m_cellgo.get(), content);
            cellGo->SetActive(true);
            // Five cells to a row: index 7 has column 7 % 5 = 2 and row 7 / 5 = 1, and so stands
            // at x 336, y -240.
            cellGo->transform()->setLocalPosition(
                {168.0f * static_cast<float>(i % 5), -240.0f * static_cast<float>(i / 5), 0.0f});
            auto* cell = cellGo->AddComponent<LeagueMallShopCell<Shop>>();
            // The item template goes in before the data, so that the cell has its item when the
            // record is drawn.
            cell->setItemGo(m_itemgo.get());
            cell->SetData(GridData(goods[i]));
            m_cells.emplace_back(cell);
        }
    }
    // The height follows from the number of goods, so it is set even when the content node or the
    // cell template is absent and no cell was built.
    m_height = mallGroupHeight(goods.size());
}

template <class Shop> void LeagueMallShopBigCell<Shop>::onUpdateData(int32_t goodId) {
    for (auto& c : m_cells) {
        // The id is widened to 64 bits to form the grid's id type. The search stops at the first
        // match, and an id that is not in this group changes nothing.
        if (c && c->GetDataId() == GridDataId(int64_t{goodId})) {
            c->onUpdateData();
            return;
        }
    }
}

template <class Shop> void LeagueMallShopBigCell<Shop>::onResChange(int32_t restype) {
    if (!readyToDraw()) {
        return;
    }
    for (auto& c : m_cells) {
        if (c) {
            c->onResChange(restype);
        }
    }
}

// Window.

template <class Shop> void LeagueMallShopWnd<Shop>::init() {
    engine::GameObject* go = gameObject();
    closeOnRelease(widget::childAt(go, "btnClose"), Shop::NAME, CloseSound::Back);
    keyText(widget::labelAt(go, "titleLb"), Shop::TITLE);
    engine::GameObject* content = widget::childAt(go, "contentnode");
    m_rowform = widget::childAt(content, "toppanel/rowform");
    keyText(widget::labelAt(m_rowform.get(), "tipLb"), "LIMIT_CHARGE_SLIP_MOVE_TIP_STR");
    // The normal shop has no countdown, so its time label is never looked up and m_lefttimeLb
    // stays unset.
    if constexpr (Shop::KIND != ShopDefine::SHOP_TYPE::LEAGUEMALL_NORMALSHOP) {
        keyText(widget::labelAt(go, "Top/conditionLb"), "LEAGUEWAE_MALL_CONDITION_TIP_STR");
        m_lefttimeLb = widget::labelAt(go, "Top/timenode/lefttimeLb");
    }
    if constexpr (Shop::KIND == ShopDefine::SHOP_TYPE::LEAGUEMALL_PERSONALSHOP) {
        engine::GameObject* res = widget::childAt(go, "Top/resnode");
        engine::ui::UILabel* caption = widget::labelAt(res, "resdesLb");
        keyText(caption, "LEAGUEMALL_PERSONAL_SHOP_SELFMEDAL_STR");
        engine::GameObject* icon = widget::childAt(res, "ressp");
        if (icon) {
            icon->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::MEDAL, ITEM_TIP_OFFSET_Y, true);
        }
        // The caption's length differs by language: the icon and the amount follow its end.
        if (caption && icon) {
            // The text is processed first so that the caption's end is known. The icon then goes
            // 36 units past it and the amount 36 + 66 = 102 units past it.
            caption->processText();
            widget::placeAfter(caption, icon, 36.0f);
            widget::placeAfter(caption, widget::childAt(res, "resLb"), 36.0f + 66.0f);
        }
    }
    engine::GameObject* big = widget::childAt(go, "ShopBigCell");
    engine::GameObject* cell = widget::childAt(go, "ShopCell");
    engine::GameObject* wg = widget::childAt(content, "contentview/content");
    // With a piece missing, m_grid stays null. The later users of the grid test for that, so the
    // rest of the window still works.
    if (!big || !cell || !wg) {
        LoggerHelper::ErrorF("{}: no list or no cell templates; no goods is shown", Shop::NAME);
        return;
    }
    // The templates sit in the layout itself and are hidden here; a goods cell made from one is
    // switched on after it is instantiated.
    big->SetActive(false);
    cell->SetActive(false);
    auto* grid = wg->AddComponent<QVGridList>();
    setUpGrid(*grid, shopSectionsGrid(big));
    // The callback holds references that it can test, not a bare this, because it is stored in the
    // grid and could be called once the window is gone.
    engine::Ref<LeagueMallShopWnd> self(this);
    engine::Ref<engine::GameObject> cellTmpl(cell);
    grid->OnCreateCell.add([self, cellTmpl](engine::GameObject* cellGo) {
        // An object that already carries the group cell is left alone, so it never gets a second
        // one.
        if (!cellGo || cellGo->GetComponent<LeagueMallShopBigCell<Shop>>() || !self) {
            return;
        }
        // The goods template was fixed when the window was set up, but the item template is read
        // from the window at this moment, so setData must store it before the grid makes cells.
        cellGo->AddComponent<LeagueMallShopBigCell<Shop>>()->setItemGo(cellTmpl.get(), self->m_itemgo.get());
    });
    // Dragging the list past 260 units hides the scroll hint. Nothing here shows it again; that is
    // left to drawWhenReady.
    m_subs += grid->OnDragGrid.connect(*this, [this](engine::Vector3) {
        if (m_grid && m_grid->transform()->localPosition().y > 260.0f) {
            widget::show(m_rowform.get(), false);
        }
    });
    // Both callbacks are connected before the grid starts, so cells created from here on get their
    // component.
    grid->init();
    m_grid = grid;
}

template <class Shop>
void LeagueMallShopWnd<Shop>::setData(const std::shared_ptr<const typename Shop::List>& reply,
                                      engine::GameObject* itemgo) {
    // A null reply returns before the records are cleared, so goods from an earlier reply remain.
    if (!reply) {
        LoggerHelper::ErrorF("{}: opened without its goods list; nothing is shown", Shop::NAME);
        return;
    }
    m_mallgoods.clear();
    for (const auto& r : reply->list) {
        m_mallgoods.push_back(std::make_shared<Vo>(r));
    }
    if constexpr (Shop::KIND != ShopDefine::SHOP_TYPE::LEAGUEMALL_NORMALSHOP) {
        // The seconds left are true as of the moment of the reply, so they are kept together with
        // the time read just below; the countdown needs the pair.
        m_lefttime = reply->end_left_sec;
    }
    m_currenttime = TimeUtils::GetTime();
    // Stored before dataCame, since setting up and drawing may create group cells, which read it.
    m_itemgo = itemgo;
    dataCame([this] { init(); });
}

template <class Shop> void LeagueMallShopWnd<Shop>::drawWhenReady() {
    engine::GameObject* go = gameObject();
    if constexpr (Shop::KIND == ShopDefine::SHOP_TYPE::LEAGUEMALL_PERSONALSHOP) {
        engine::GameObject* res = widget::childAt(go, "Top/resnode");
        auto showMedal = [](engine::GameObject* r) {
            widget::setText(widget::labelAt(r, "resLb"), std::to_string(ownAttr64(AttrKeyDefine::ATTR_SELF_MEDAL)));
        };
        showMedal(res);
        // The flag keeps a second drawing from starting the watch again. The listener tests its
        // reference to the node, which may have been destroyed by the time a change comes.
        if (Global::get<MainCharManager>() && !m_medalListening) {
            engine::Ref<engine::GameObject> node(res);
            m_medalWatch.start(
                Global::get<MainCharManager>(), AttrKeyDefine::ATTR_SELF_MEDAL,
                World::AttrListener(this, [node, showMedal](int32_t, const World::AttrValue&, const World::AttrValue&) {
                    if (node) {
                        showMedal(node.get());
                    }
                }));
            m_medalListening = true;
        }
    }
    engine::GameObject* bar = widget::childAt(go, "Top/buynode");
    int i = 1;
    for (int32_t type : resourceBar(Shop::KIND)) {
        // The number advances even when a slot is missing, so resources and slots stay paired:
        // without resnode_2 the normal shop loses wood, and rock still goes to resnode_3.
        engine::GameObject* slot = widget::childAt(bar, "resnode_" + std::to_string(i++));
        if (!slot) {
            continue;
        }
        auto* node = slot->GetOrAddComponent<LeagueMallNormalAddResNode>();
        // Only the normal shop passes a resource change on to its goods; in the other shops the
        // bar entry just renews its own amount.
        if constexpr (Shop::KIND == ShopDefine::SHOP_TYPE::LEAGUEMALL_NORMALSHOP) {
            engine::Ref<LeagueMallShopWnd> self(this);
            node->p_onResChange = [self](int32_t t) {
                if (self) {
                    self->onResChange(t);
                }
            };
        }
        node->SetData(type);
    }
    // The groups hold the same record pointers as m_mallgoods, which is how a later update reaches
    // the cells without regrouping.
    const auto groups = makeMallGroups(m_mallgoods, static_cast<int32_t>(Shop::KIND));
    if (m_grid) {
        m_grid->SetData(toGridData(groups));
    }
    if constexpr (Shop::ROW_HINT) {
        // The scroll hint is shown from two groups up.
        widget::show(m_rowform.get(), groups.size() >= 2);
    }
    if constexpr (Shop::COUNTDOWN) {
        // A value of -1 means that no end time runs; the condition text is then shown in place of
        // the countdown.
        const bool runs = m_lefttime != -1;
        widget::show(widget::childAt(go, "Top/conditionLb"), !runs);
        widget::show(widget::childAt(go, "Top/timenode"), runs);
        if (runs) {
            refreshCountdown();
        }
    }
}

template <class Shop> void LeagueMallShopWnd<Shop>::refreshCountdown() {
    const int32_t now = TimeUtils::GetTime();
    m_lasttime = now;
    // With 3600 seconds left at time 1000, the result at time 1600 is 3600 + 1000 - 1600 = 3000.
    // The sum is taken in 64 bits so that it can't overflow, and a time already past shows as 0.
    const int64_t left = std::max<int64_t>(0, int64_t{m_lefttime} + m_currenttime - now);
    const std::string time =
        HtmlUtils::getWidgetColorText(ServerDataTimeManager::getHaveDayInfoTime(left), ColorDefine::CONDITIONUNFINISH);
    widget::setText(m_lefttimeLb, HtmlUtils::getWidgetColorText(UIUtils::lanStr("COMMON_COUNT_TIME_STR", {time}),
                                                                ColorDefine::NORMALDESCOLOR));
}

template <class Shop> void LeagueMallShopWnd<Shop>::Update() {
    if constexpr (Shop::COUNTDOWN) {
        // Update may run many times within one second, but the text is rebuilt only once the clock
        // has moved past m_lasttime, which refreshCountdown sets.
        if (readyToDraw() && m_lefttime != -1 && TimeUtils::GetTime() > m_lasttime) {
            refreshCountdown();
        }
    }
}

template <class Shop> void LeagueMallShopWnd<Shop>::_OnDestroy() {
    // The watch and its flag are reset together, so the flag never claims a listener that has been
    // stopped.
    m_medalWatch.stop();
    m_medalListening = false;
    BaseWnd::_OnDestroy();
}

// Gives null when there is no grid, when the grid returns no cell for the key, or when the cell is
// of another type. Callers must test the result.
template <class Shop> LeagueMallShopBigCell<Shop>* LeagueMallShopWnd<Shop>::groupCell(int32_t key) const {
    return m_grid ? dynamic_cast<LeagueMallShopBigCell<Shop>*>(m_grid->GetCellById(GridDataId(int64_t{key}))) : nullptr;
}

template <class Shop> void LeagueMallShopWnd<Shop>::onUpdateData(const typename Shop::Record& record) {
    if (!readyToDraw()) {
        return;
    }
    auto it = std::find_if(m_mallgoods.begin(), m_mallgoods.end(), [&](const auto& g) { return g->p_id == record.id; });
    // An update for goods that were not in the list is ignored; it never adds a record.
    if (it == m_mallgoods.end()) {
        return;
    }
    (*it)->updateData(record);
    // The record is already changed at this point, so a group without a cell needs nothing more:
    // one drawn later reads the new values.
    if (auto* cell = groupCell(mallGroupKey(**it))) {
        cell->onUpdateData(record.id);
    }
}

template <class Shop> void LeagueMallShopWnd<Shop>::onResChange(int32_t restype) {
    if (!readyToDraw()) {
        return;
    }
    // These two keys are the normal shop's groups, and that shop's resource bar is what calls this
    // method. The keys of the other shops are medal numbers or positions.
    for (int32_t key : {int32_t{LeagueMallShopKind::LIMIT}, int32_t{LeagueMallShopKind::NORMAL}}) {
        if (auto* cell = groupCell(key)) {
            cell->onResChange(restype);
        }
    }
}

// The template bodies live in this file, so other files can link only to the shops instantiated
// here. A new shop needs its window, group cell and goods cell added to the list.
template class LeagueMallShopWnd<LeagueMallNormalShop>;
template class LeagueMallShopWnd<LeagueMallPersonalShop>;
template class LeagueMallShopWnd<LeagueMallForceShop>;
template class LeagueMallShopWnd<LeagueMallMainLandShop>;
template class LeagueMallShopBigCell<LeagueMallNormalShop>;
template class LeagueMallShopBigCell<LeagueMallPersonalShop>;
template class LeagueMallShopBigCell<LeagueMallForceShop>;
template class LeagueMallShopBigCell<LeagueMallMainLandShop>;
template class LeagueMallShopCell<LeagueMallNormalShop>;
template class LeagueMallShopCell<LeagueMallPersonalShop>;
template class LeagueMallShopCell<LeagueMallForceShop>;
template class LeagueMallShopCell<LeagueMallMainLandShop>;

} // namespace kt
