/*
 * Draws the guild store as a horizontal list with one cell for each row of the store table, and
 * sends the purchase request from a cell's button. The window hands row ids to the grid, and a
 * cell keeps only its id and looks the row up again each time it draws. What changes, such as the
 * price, the count and the sold-out state, goes through updateState(), which runs after a cell's
 * first draw, when the player's contribution changes and on the window's refresh calls. The number
 * of purchases is read from GuildManager and not counted here, so the manager has to be up to date
 * before a refresh is asked for.
 */
#include "features/guild/GuildShopWnd.h"

#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/RefreshDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildRowText.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemUtil.h"
#include "features/mainui/ResourceBars.h"
#include "features/player/MainCharManager.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/charge_gift.h"
#include "tables/guild_core.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WndTitle.h"

namespace kt {

namespace {

using W = WndNameDefine;

using guild::detail::rgb;

// Runs on each redraw of a goods on sale, so the tip component is fetched or added; a plain add
// would stack one more on the icon every time.
void showRes(engine::ui::UISprite* sp, int32_t type) {
    widget::setSprite(sp, ResourceTypeDefine::getRespath(type));
    if (sp) {
        sp->gameObject()->GetOrAddComponent<BaseResTips>()->setProtoId(type, ITEM_TIP_OFFSET_Y, true);
        // The icon's tip shows while it is held; a drag that starts on it scrolls the goods.
        widget::dragsList(sp->gameObject());
    }
}

// A type whose attribute is 0 has no amount to look up and counts as nothing held, so a price
// above 0 in it is drawn in red.
int64_t held(int32_t type) {
    const int32_t attr = ResourceTypeDefine::getTabType(type);
    return attr == 0 ? 0 : Global::use<MainCharManager>().getAttrValueInt64(attr);
}

} // namespace

// Goods cell.

void GuildShopCell::init() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "salenode/buybtn/btnLb"), UIUtils::lanStr("GUILD_LANGUAGE_BUY_BTN_STR"));
    widget::setText(widget::labelAt(go, "sellout/Label"), UIUtils::lanStr("ARENA_LANGUAGE_HONOUR_SELLOUT_STR"));
    if (engine::GameObject* btn = widget::childAt(go, "salenode/buybtn")) {
        // The id is read when the button is tapped, not when the handler is bound, so a cell that
        // was given other goods buys the ones it shows now.
        widget::onRowClick(btn, this, [](GuildShopCell& s) {
            if (s.sells()) {
                Global::use<GuildManager>().send_guild_store_buy_c2s(s.m_shopId);
            }
        });
    }
    m_contributeWatch.start(hud::playerStore(), AttrKeyDefine::ATTR_SELF_CONTRIBUTE,
                            World::AttrListener::of(this, &GuildShopCell::onContributeChange));
}

// The listener is bound to this cell, so it is stopped before the base class takes the cell down.
void GuildShopCell::_OnDestroy() {
    m_contributeWatch.stop();
    QVBaseCell::_OnDestroy();
}

void GuildShopCell::onContributeChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    updateState();
}

// Takes an id as text, which is what the window sends, or as a number, which is what GetData()
// gives back: the text "12" and the number 12 lead to the same goods. Anything else returns before
// m_shopId is touched, so the cell keeps the goods it had.
void GuildShopCell::SetData(const GridData& data) {
    std::optional<int64_t> id = data.asNumber();
    if (const std::string* text = data.asText()) {
        const auto number = Proto::decimalRowId<Proto::guild_store_proto>(*text);
        id = number ? std::optional<int64_t>(*number) : std::nullopt;
    }
    if (!id) {
        LoggerHelper::Error("GuildShopCell: goods that are not a number are not shown");
        return;
    }
    // Set before dataCame(), because the drawing that follows finds its row through this id.
    m_shopId = static_cast<int32_t>(*id);
    dataCame([this] { init(); });
}

// m_shopId starts at 0, so the id alone cannot tell whether goods were ever given; dataHasCome()
// answers that first.
bool GuildShopCell::sells() const {
    return dataHasCome() && Proto::findRow<Proto::guild_store_proto>(int64_t{m_shopId}, Proto::mayLack);
}

// The name and the icon depend on the row alone and are set here; the parts that change with
// purchases are left to updateState(), which the refreshes can then call by itself.
void GuildShopCell::drawWhenReady() {
    const auto* row = Proto::findRow<Proto::guild_store_proto>(int64_t{m_shopId}, "the goods are not shown");
    if (!row) {
        return;
    }
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "nameLb"), std::string(row->name));
    widget::setSprite(widget::spriteAt(go, "boxSp"), std::string(row->icon));
    updateState();
}

void GuildShopCell::updateState() {
    // The window's refresh calls reach every goods cell of the grid, including one that has not
    // been given its goods yet.
    if (!dataHasCome()) {
        return;
    }
    const auto* row = Proto::findRow<Proto::guild_store_proto>(m_shopId, Proto::mayLack);
    if (!row) {
        return;
    }
    engine::GameObject* go = gameObject();
    const int32_t total = static_cast<int32_t>(row->reward_counts.size());
    const int32_t bought = Global::use<GuildManager>().GetBoughtTimes(m_shopId);
    // Goods the store's list does not name count as not bought yet; a price list shorter than the
    // rewards sells out where its prices end.
    const int32_t n = bought < 0 ? 0 : bought;
    // n is both the number of purchases made and the index of the next one. With 5 rewards, 3
    // prices and 3 purchases, 3 < 5 holds but 3 < 3 does not, so the goods show as sold out with
    // 3/5 on the label.
    const bool onSale = n < total && n < static_cast<int32_t>(row->needres_counts.size());
    widget::show(widget::childAt(go, "salenode"), onSale);
    widget::show(widget::childAt(go, "sellout"), !onSale);
    widget::setText(widget::labelAt(go, "leftLb"),
                    UIUtils::lanStr("GUILD_LANGUAGE_LEFT_TIME_STR", {std::to_string(n) + "/" + std::to_string(total)}));
    if (!onSale) {
        return;
    }
    // Past the return above, n is below the size of both lists, so the two reads by this index
    // stay in range; they must not move above it.
    const size_t at = static_cast<size_t>(n);
    widget::setText(widget::labelAt(go, "salenode/rewardstrLb"),
                    UIUtils::lanStr("GUILD_LANGUAGE_REWARD_STR", {ItemUtil::getItemName(row->reward_type)}));
    showRes(widget::spriteAt(go, "salenode/rewardSp"), row->reward_type);
    widget::setText(widget::labelAt(go, "salenode/rewardLb"), std::to_string(row->reward_counts[at]));
    widget::setText(widget::labelAt(go, "salenode/pricestrLb"),
                    ItemUtil::getItemName(row->needres_type) + UIUtils::lanStr("Common_ChineseMaohao_STR"));
    showRes(widget::spriteAt(go, "salenode/priceSp"), row->needres_type);
    const int32_t price = row->needres_counts[at];
    auto* priceLb = widget::labelAt(go, "salenode/priceLb");
    widget::setText(priceLb, std::to_string(price));
    // Holding exactly the price is enough: at a price of 50, 50 held gives green and 49 gives red.
    // The colour is only a hint, as the button's handler does not compare amounts.
    if (priceLb) {
        priceLb->setColor(held(row->needres_type) < price ? rgb(239, 36, 36) : rgb(26, 221, 21));
    }
    // Comes last because the positions depend on the width of the captions written above.
    placeAfter("salenode/rewardstrLb", "salenode/rewardSp", "salenode/rewardLb");
    placeAfter("salenode/pricestrLb", "salenode/priceSp", "salenode/priceLb");
}

// The captions' widths change with the language: the sprite and the amount follow the caption.
void GuildShopCell::placeAfter(const char* caption, const char* sprite, const char* label) {
    engine::GameObject* go = gameObject();
    auto* cap = widget::labelAt(go, caption);
    auto* sp = widget::spriteAt(go, sprite);
    auto* lb = widget::labelAt(go, label);
    if (!cap || !sp || !lb) {
        return;
    }
    // The icon moves first, since the amount is then placed from the icon's new position.
    UIUtils::placeAfter(cap, sp, 0.0f);
    // The amount starts a little past the icon, never on it.
    UIUtils::placeAfter(sp, lb, 4.0f);
}

// Window.

void GuildShopWnd::init() {
    // A second run would add another grid to the same content. The flag is set even if the layout
    // lacks its list; m_grid then stays null and the other methods check for that.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    attachResourceBar(widget::childAt(go, "TopRight"), ResourceTypeDefine::FUSHI, ResourceTypeDefine::MONEY,
                      ResourceTypeDefine::CONTRIBUTE, typeName());
    widget::setText(widget::labelAt(go, "titlenode/titleLb"), UIUtils::lanStr("GUILD_LANGUAGE_TITLE_STR_1"));
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    engine::GameObject* tmpl = widget::childAt(go, "contributecell");
    if (!content || !tmpl) {
        LoggerHelper::Error("GuildShopWnd: the layout has no list or no goods cell; nothing is sold");
    } else {
        // The goods cell in the layout serves as the model for the grid's cells and is hidden so
        // that it does not show as goods of its own.
        tmpl->SetActive(false);
        // The view shows two goods side by side: the list takes drags (each goods' controls pass
        // theirs on to it), so that a store of more goods brings the rest into reach.
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                          .cellW = 361,
                          .cellH = 442,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 215,
                          .startY = -146,
                          .changePageDis = 150,
                          .canDrag = true,
                          .cellPrefabObj = tmpl,
                          .dampen = GridSetup::Dampen{15, 70, 50}});
        // Added before init() and before any data arrives, so that no cell is created without its
        // GuildShopCell; the check keeps an object from getting two.
        grid->OnCreateCell.add([](engine::GameObject* cellGo) {
            if (cellGo && !cellGo->GetComponent<GuildShopCell>()) {
                cellGo->AddComponent<GuildShopCell>();
            }
        });
        grid->init();
        m_grid = grid;
    }
    // Bound outside the branch above, so the window can be closed even when it has no list.
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_SHOP_NAME, CloseSound::Back);
}

// Can be called again for each opening: init() returns at once after the first time, while the
// refresh time and the goods are set anew.
void GuildShopWnd::show() {
    init();
    const auto* refresh = Proto::fixed_rows::REFRESH_GUILD_SHOP.find("the refresh time reads 0");
    widget::setText(widget::labelAt(gameObject(), "refreshLb"),
                    UIUtils::lanStr("GUILD_LANGUAGE_REFRESH_TIME_STR", {std::to_string(refresh ? refresh->time : 0)}));
    if (!m_grid) {
        return;
    }
    GridDataList ids;
    for (const auto& row : Proto::guild_store_proto::Instance().table()) {
        ids.emplace_back(std::string(row.id));
    }
    m_grid->SetData(std::move(ids));
}

// Searches only the cells the grid has at the moment, so null can also mean that the goods exist
// but have no cell. The cast gives null for an empty entry or another kind of cell, and both are
// passed over.
GuildShopCell* GuildShopWnd::cellOf(int32_t shopId) const {
    if (!m_grid) {
        return nullptr;
    }
    for (QVBaseCell* cell : m_grid->GetAllCells()) {
        if (auto* shop = dynamic_cast<GuildShopCell*>(cell); shop && shop->shopId() == shopId) {
            return shop;
        }
    }
    return nullptr;
}

void GuildShopWnd::refreshWnd() {
    if (!m_grid) {
        return;
    }
    for (QVBaseCell* cell : m_grid->GetAllCells()) {
        if (auto* shop = dynamic_cast<GuildShopCell*>(cell)) {
            shop->updateState();
        }
    }
}

// Goods without a cell need no work here, because a cell reads the current count when it is next
// drawn.
void GuildShopWnd::refreshOneCell(int32_t shopId) {
    if (GuildShopCell* cell = cellOf(shopId)) {
        cell->updateState();
    }
}

// The store's title tip changes nothing on a purchase: the manager's tip names what was bought.
void GuildShopWnd::onBuySuccess(const qz_net::guild_store_buy_success_s2c&) {}

} // namespace kt
