/*
 * Draws the arena's honour shop and keeps it current. The window gives the grid a list of section
 * kinds, the grid's create hook turns new cell objects into sections with their templates, and a
 * section builds one goods cell per id it gets from ArenaManager. Updates take the same path down:
 * the window finds its live sections, which redraw themselves or pass a purchase on to the
 * matching goods cell. Clicks change nothing drawn here; they open the buy window or send a
 * request. Templates must reach a section before its data, because without the goods template it
 * draws an empty section.
 */
#include "features/arena/ArenaShop.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ShopDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "features/arena/ArenaData.h"
#include "features/arena/ArenaManager.h"
#include "features/arena/ArenaSupport.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemVo.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/player/MainCharManager.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/TimesPrice.h"
#include "tables/arena.h"
#include "tables/pack_price_title.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <cmath>

namespace kt {

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::ui::UILabel;
using widget::setText;

// RED marks a price above what the player holds. An affordable price is GOLD on a goods and
// AFFORDABLE_GREEN on the refresh cost.
constexpr engine::Color RED{240 / 255.0f, 72 / 255.0f, 72 / 255.0f, 1};
constexpr engine::Color AFFORDABLE_GREEN{26 / 255.0f, 221 / 255.0f, 21 / 255.0f, 1};
constexpr engine::Color GOLD{253 / 255.0f, 203 / 255.0f, 104 / 255.0f, 1};
// The room between a caption and the value it reads on into.
constexpr float VALUE_GAP = 8.0f;

// The result is null when the table has no such row, so drawGoods tests it before reading the item
// or the price.
const Proto::arena_mall_protoItem* goodsRow(int32_t id) {
    const auto* row = Proto::findRow<Proto::arena_mall_proto>(int64_t{id}, "the goods is not shown");
    return row;
}

} // namespace

// Sorts the used refreshes into three bands: below freeTimes is free, the next paidTimes are paid,
// and from there on it is closed. With 2 free and 3 paid, counts 0 and 1 are free, 2 to 4 are paid
// and 5 is Max. With both limits at 0, a count of 0 is already Max.
ArenaRefreshState arenaRefreshState(int32_t count, int32_t freeTimes, int32_t paidTimes, int32_t priceRows) {
    ArenaRefreshState s;
    if (count < freeTimes) {
        s.kind = ArenaRefreshState::Kind::Free;
        // Counts down what is left: 1 used of 3 free gives "2/3".
        s.freeText = std::to_string(freeTimes - count) + "/" + std::to_string(freeTimes);
    } else if (count < freeTimes + paidTimes) {
        s.kind = ArenaRefreshState::Kind::Paid;
        // Price rows are counted from 1 for the first paid refresh. With 2 free refreshes and
        // enough price rows, count 2 gives 2 - 2 + 1 = 1 and count 3 gives row 2.
        s.priceRow = count < priceRows - 1 ? int64_t{count} - freeTimes + 1 : 0;
    } else {
        s.kind = ArenaRefreshState::Kind::Max;
    }
    return s;
}

// One-digit hours get a leading zero: 9 becomes "09:00:00", 10 becomes "10:00:00".
std::string arenaRefreshHourText(int32_t hour) {
    return (hour <= 9 ? "0" : "") + std::to_string(hour) + ":00:00";
}

// A started row counts as a full one: 5 goods make 2 rows, so 2 * 229 + 56 = 514, while no goods
// leave the title's 56. The factor 0.25 stands for four goods in a row and has to change together
// with PER_ROW.
int32_t arenaShopSectionHeight(size_t goods) {
    const auto rows = static_cast<int32_t>(std::ceil(static_cast<double>(goods) * 0.25));
    return rows * ArenaShopBigCell::CELL_H + ArenaShopBigCell::TITLE_H;
}

// A goods.

void ArenaHonourCell::initGoods() {
    setText(widget::labelAt(gameObject(), "sold/soldLb"), UIUtils::lanStr("ARENA_LANGUAGE_HONOUR_SELLOUT_STR"));
}

// Without a table row the cell returns early, before the item, the price and the sold mark are
// touched.
void ArenaHonourCell::drawGoods() {
    const auto* row = goodsRow(m_goodsId);
    if (!row) {
        return;
    }
    drawItem(static_cast<int32_t>(row->protoId), static_cast<int32_t>(row->count));
    if (UILabel* price = drawPrice(static_cast<int32_t>(row->pricetype), row->pricenum)) {
        // Holding exactly the price counts as affordable, so red appears only when the held amount
        // is smaller.
        price->setColor(shopHeld(row->pricetype) < row->pricenum ? RED : GOLD);
    }
    updateIsBought();
}

// Kept apart from drawGoods so that a purchase can switch the sold mark without drawing the item
// and price again.
void ArenaHonourCell::updateIsBought() {
    widget::show(widget::childAt(gameObject(), "sold"), Global::use<ArenaManager>().getIsBought(m_goodsId));
}

// A cell without data has no goods id to act on. A bought goods gets a message instead of the buy
// window.
void ArenaHonourCell::onClickBg() {
    if (!is_havedata) {
        return;
    }
    if (Global::use<ArenaManager>().getIsBought(m_goodsId)) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("BLACKMARKET_LANGUAGE_MALL_HADBUY_STR"));
        return;
    }
    // The shop type goes along with the id to tell the buy window which shop the goods belongs to.
    Global::use<PopWindowManager>().open(WndNameDefine::BLACKMARKET_MALLSHOP_BUY_WND,
                                         Args{m_goodsId, static_cast<int32_t>(ShopDefine::SHOP_TYPE::ARENAHONOUR)});
}

// A section.

void ArenaShopBigCell::init() {
    // Runs once per section, from the first valid SetData, so the click handler is not added again
    // when the section is given new data.
    is_init = true;
    GameObject* root = gameObject();
    m_cells.clear();
    widget::onRowClick(widget::childAt(root, "normal/refreshBtn"), this,
                       [](ArenaShopBigCell& s) { s.onClickRefresh(); });
    setText(widget::labelAt(root, "normal/maxLb"), UIUtils::lanStr("ARENA_LANGUAGE_HONOUR_SHOP_REFRESH_TOMAX_STR"));
    setText(widget::labelAt(root, "normal/refreshBtn/btnLb"), UIUtils::lanStr("ARENA_LANGUAGE_HONOUR_REFRESH_BTN_STR"));
}

void ArenaShopBigCell::setItemGo(GameObject* cellgo, GameObject* itemgo) {
    m_cellgo = cellgo;
    m_itemgo = itemgo;
}

// The kind is checked before any member changes, so bad data leaves the old section intact. The
// kind must be stored, and init run, before draw, which picks its layout by m_type.
void ArenaShopBigCell::SetData(const GridData& data) {
    const std::optional<int64_t> type = data.asNumber();
    if (!type) {
        LoggerHelper::Error(
            "arena: a shop section was given something other than a section kind; it is left as it was");
        return;
    }
    m_type = static_cast<int32_t>(*type);
    if (!is_init) {
        init();
    }
    is_havedata = true;
    draw();
}

// Rebuilds the whole section for its present kind, and does nothing before the first SetData.
void ArenaShopBigCell::RefreshGoods() {
    if (is_init && is_havedata) {
        draw();
    }
}

// Sets the header for the kind, then throws the goods cells away and builds new ones. The height
// comes last because it depends on the cells made.
void ArenaShopBigCell::draw() {
    GameObject* root = gameObject();
    GameObject* normal = widget::childAt(root, "normal");
    GameObject* countdown = widget::childAt(root, "countdownLb");
    UILabel* title = widget::labelAt(root, "titleLb");
    switch (m_type) {
    case ArenaShopType::NORMAL:
        widget::show(countdown, false);
        widget::show(normal, true);
        setText(title, UIUtils::lanStr("AREAN_SHOP_NORMAL_TITLE_STR"));
        setText(widget::labelAt(root, "normal/nextLb"),
                UIUtils::lanStr("AREAN_SHOP_REFRESH_NEXT_TIME_STR",
                                {arenaRefreshHourText(Global::use<ArenaManager>().getNormalRefreshTime())}));
        RefreshTimes();
        break;
    case ArenaShopType::ONCE:
        widget::show(countdown, false);
        widget::show(normal, false);
        setText(title, UIUtils::lanStr("AREAN_SHOP_ONCE_TITLE_STR"));
        break;
    // The weekly and monthly kinds land here and share one layout, differing in title and
    // remaining time.
    default:
        widget::show(normal, false);
        widget::show(countdown, true);
        setText(title, UIUtils::lanStr(m_type == ArenaShopType::MONTH ? "AREAN_SHOP_MONTH_TITLE_STR"
                                                                      : "AREAN_SHOP_WEEK_TITLE_STR"));
        drawCountdown();
        break;
    }

    // The old cells' objects must be destroyed before the list is cleared, or they would stay on
    // screen under the new ones with nothing left to find them by.
    for (auto& cell : m_cells) {
        if (cell) {
            engine::Object::Destroy(cell->gameObject());
        }
    }
    m_cells.clear();
    std::vector<int32_t> ids = Global::use<ArenaManager>().getGoodsByType(m_type);
    // An id without a table row sorts as order 0 instead of stopping the draw.
    auto orderOf = [](int32_t id) {
        const auto* row = Proto::findRow<Proto::arena_mall_proto>(id, Proto::mayLack);
        return row ? row->order : 0;
    };
    // Goods with the same order keep the sequence in which ArenaManager gave them.
    std::stable_sort(ids.begin(), ids.end(), [&](int32_t a, int32_t b) { return orderOf(a) < orderOf(b); });
    GameObject* goods = widget::childAt(root, "goods");
    for (size_t n = 0; n < ids.size() && goods && m_cellgo; ++n) {
        GameObject* go = engine::Instantiate(m_cellgo.get(), goods);
        go->setName("goods_" + std::to_string(n));
        go->SetActive(true);
        // Fills from left to right, then downwards: n = 5 is column 1, row 1, at x 219 and y -229.
        // The row is turned into a float before the negative factor is applied, since n is
        // unsigned and could not hold a negative value.
        go->transform()->setLocalPosition(Vector3(static_cast<float>(n % PER_ROW) * CELL_W,
                                                  static_cast<float>(n / PER_ROW) * -static_cast<float>(CELL_H), 0));
        auto* cell = go->AddComponent<ArenaHonourCell>();
        cell->setItemGo(m_itemgo.get());
        cell->SetData(GridData(ids[n]));
        m_cells.emplace_back(cell);
    }
    // Counts the cells made, not the ids, so a section whose goods node or template is lacking
    // takes up the title's height alone.
    m_height = arenaShopSectionHeight(m_cells.size());
}

void ArenaShopBigCell::drawCountdown() {
    const int32_t left = m_type == ArenaShopType::WEEK ? Global::use<ArenaManager>().getWeekRefreshTime()
                                                       : Global::use<ArenaManager>().getMonthRefreshTime();
    setText(widget::labelAt(gameObject(), "countdownLb"),
            UIUtils::lanStr("AREAN_SHOP_REFRESH_COUNT_TIME_STR", {ServerDataTimeManager::getHaveDayInfoTime(left)}));
}

// Rewrites the remaining time on each update for the two kinds that count down; the others have no
// running text.
void ArenaShopBigCell::Update() {
    if (is_init && is_havedata && (m_type == ArenaShopType::WEEK || m_type == ArenaShopType::MONTH)) {
        drawCountdown();
    }
}

// Redraws the refresh block alone, leaving the goods cells as they are. Free, paid and closed
// exclude one another, so the same state decides which label shows.
void ArenaShopBigCell::RefreshTimes() {
    if (!is_init || m_type != ArenaShopType::NORMAL) {
        return;
    }
    GameObject* root = gameObject();
    const auto* common = Proto::fixed_rows::ARENA_SETTINGS.find("the shop offers no refresh");
    // Without the settings row both limits are 0, which gives the Max state and hides the button.
    const int32_t freeTimes = common ? common->shopfreetimes : 0;
    const int32_t paidTimes = common ? common->shopcosttimes : 0;
    const auto& prices = Proto::times_price_proto::Instance();
    const ArenaRefreshState s = arenaRefreshState(Global::use<ArenaManager>().getNormalRefreshCountTimes(), freeTimes,
                                                  paidTimes, prices.Count());
    using K = ArenaRefreshState::Kind;
    GameObject* btn = widget::childAt(root, "normal/refreshBtn");
    widget::show(widget::childAt(root, "normal/maxLb"), s.kind == K::Max);
    widget::show(widget::childAt(root, "normal/freeLb"), s.kind == K::Free);
    widget::show(widget::childAt(root, "normal/cost"), s.kind == K::Paid);
    widget::show(btn, s.kind != K::Max);
    if (auto* button = btn ? btn->GetComponent<engine::ui::UIButton>() : nullptr) {
        button->setIsEnabled(s.kind != K::Max);
    }
    if (s.kind == K::Free) {
        setText(widget::labelAt(root, "normal/freeLb"),
                UIUtils::lanStr("ARENA_LANGUAGE_HONOUR_SHOP_FREE_REFRESH_STR", {s.freeText}));
    }
    if (s.kind != K::Paid) {
        return;
    }
    const auto* row = Proto::timesPriceRow(s.priceRow);
    // Two values are needed, the resource and the amount. If they are lacking, the cost block
    // shown above is hidden again so that it doesn't display an old price.
    if (!row || row->arena_mall_count_price.size() < 2) {
        LoggerHelper::ErrorF("arena: times_price_proto row {} has no arena shop price; the refresh shows no cost",
                             s.priceRow);
        widget::show(widget::childAt(root, "normal/cost"), false);
        return;
    }
    const int32_t kind = row->arena_mall_count_price[0];
    const int32_t amount = row->arena_mall_count_price[1];
    UILabel* cost = widget::labelAt(root, "normal/cost/costLb");
    setText(cost, std::to_string(amount));
    if (GameObject* icon = widget::childAt(root, "normal/cost/costIcon")) {
        // This runs on repeated refreshes, so the tip component is reused if the icon has one
        // already.
        icon->GetOrAddComponent<BaseResTips>()->setProtoId(kind, ITEM_TIP_OFFSET_Y, true);
    }
    if (cost) {
        cost->setColor(shopHeld(kind) < amount ? RED : AFFORDABLE_GREEN);
    }
}

// Looks for the goods among this section's cells and does nothing if it lies in another section.
void ArenaShopBigCell::onBoughtGoods(int32_t goodsId) {
    for (auto& cell : m_cells) {
        if (cell && cell->m_goodsId == goodsId) {
            cell->updateIsBought();
            return;
        }
    }
}

// The count and the cost on screen stay as they are until RefreshTimes or a redraw reads
// ArenaManager again.
void ArenaShopBigCell::onClickRefresh() {
    Global::use<ArenaManager>().send_arena_mall_refresh_c2s();
}

// The window.

void ArenaShopWnd::setData(GameObject* itemgo, ArenaData& data) {
    // The item template is stored before takeData is given build, because the sections created
    // later take it from the window.
    m_itemgo = itemgo;
    m_data = &data;
    takeData(&ArenaShopWnd::build);
}

void ArenaShopWnd::build() {
    GameObject* root = gameObject();
    setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("ARENA_LANGUAGE_SHOP_STR"));
    setText(widget::labelAt(root, "honourCaptionLb"), UIUtils::lanStr("ARENA_LANGUAGE_HONOUR_CURRENT_HONOUR_STR"));
    m_bigcellgo = widget::childAt(root, "bigCellTmpl");
    m_shopcellgo = widget::childAt(root, "shopCellTmpl");
    // Both templates serve only as sources for copies, so they are hidden; draw switches its goods
    // copies on again.
    widget::show(m_bigcellgo.get(), false);
    widget::show(m_shopcellgo.get(), false);
    if (GameObject* content = widget::childAt(root, "list/content")) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, shopSectionsGrid(m_bigcellgo.get()));
        engine::Ref<ArenaShopWnd> self(this);
        // The hook has to be connected before the grid is set up and filled, so that new cells
        // find it in place. The component test keeps an object from getting a second section, and
        // the reference guards against a window that is already gone.
        m_subs += grid->OnCreateCell.connect(*this, [self](GameObject* go) {
            if (self && go && !go->GetComponent<ArenaShopBigCell>()) {
                go->AddComponent<ArenaShopBigCell>()->setItemGo(self->m_shopcellgo.get(), self->m_itemgo.get());
            }
        });
        grid->init(nullptr, nullptr);
        m_grid = grid;
    }
    closeOnRelease(widget::childAt(root, "closeBtn"), NAME, CloseSound::None);
    if (Global::get<MainCharManager>()) {
        m_honourWatch.start(Global::get<MainCharManager>(), AttrKeyDefine::ATTR_HONOUR,
                            World::AttrListener::of(this, &ArenaShopWnd::onHonourChange));
    }
}

// With weekly goods on sale the list is 4, 3, 2, 1 (once, month, week, normal); without them it is
// 4, 3, 1. The other three kinds are listed even when they hold no goods.
std::vector<int32_t> ArenaShopWnd::sectionTypes() const {
    std::vector<int32_t> types{ArenaShopType::ONCE, ArenaShopType::MONTH};
    if (!Global::use<ArenaManager>().getGoodsByType(ArenaShopType::WEEK).empty()) {
        types.push_back(ArenaShopType::WEEK);
    }
    types.push_back(ArenaShopType::NORMAL);
    return types;
}

// Serves both the first fill and later changes of honour. The value label is placed after the
// caption on each run, and the section list is worked out anew, so weekly goods can appear or go.
void ArenaShopWnd::initWnd() {
    if (!templateHasCome()) {
        return;
    }
    const int64_t honour = Global::get<MainCharManager>()
                               ? Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_HONOUR)
                               : 0;
    setText(widget::labelAt(gameObject(), "honourLb"), std::to_string(static_cast<int32_t>(honour)));
    widget::placeAfter(widget::labelAt(gameObject(), "honourCaptionLb"), widget::childAt(gameObject(), "honourLb"),
                       VALUE_GAP);
    if (m_grid) {
        m_grid->SetData(toGridData(sectionTypes()), 0, true, true);
    }
}

// Gives raw pointers to the grid's present cells, for use at once and not for keeping. Before the
// grid exists the list is empty, so the refresh methods below do nothing.
std::vector<ArenaShopBigCell*> ArenaShopWnd::sections() const {
    std::vector<ArenaShopBigCell*> out;
    if (!m_grid) {
        return out;
    }
    for (QVBaseCell* c : m_grid->GetAllCells()) {
        if (auto* section = dynamic_cast<ArenaShopBigCell*>(c)) {
            out.push_back(section);
        }
    }
    return out;
}

// The normal section's draw also redoes its refresh block, so no separate RefreshTimes call is
// needed after this.
void ArenaShopWnd::RefreshGoods() {
    for (ArenaShopBigCell* s : sections()) {
        if (s->m_type == ArenaShopType::NORMAL) {
            s->RefreshGoods();
        }
    }
}

void ArenaShopWnd::RefreshTimes() {
    for (ArenaShopBigCell* s : sections()) {
        if (s->m_type == ArenaShopType::NORMAL) {
            s->RefreshTimes();
        }
    }
}

// The id doesn't say which kind it belongs to, so it is offered to every section.
void ArenaShopWnd::onBoughtGoods(int32_t goodsId) {
    for (ArenaShopBigCell* s : sections()) {
        s->onBoughtGoods(goodsId);
    }
}

// Fills the window again instead of changing just the number, because price colours compare with
// the held amount and are set when cells draw.
void ArenaShopWnd::onHonourChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    initWnd();
}

void ArenaShopWnd::_OnDestroy() {
    // The listener points at this window, so it is stopped before the base class tears the window
    // down.
    m_honourWatch.stop();
    NewBaseWnd::_OnDestroy();
}

} // namespace kt
