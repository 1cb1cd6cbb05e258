/*
 * Lets the player pick a quantity and sends it as one request, either to use a bag item or to buy
 * drills. A press on a plus button asks the concrete window for maxNum, lets the counter try the
 * step, and then either redraws through showCount or runs onLimit. The parts and buttons are wired
 * once, on the first setData, and later calls only replace the data and redraw. The action button
 * sends whatever the counter holds at that moment.
 */
#include "features/items/ItemBatchWnds.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupServices.h"
#include "features/items/ItemPopupSupport.h"
#include "features/player/MainCharManager.h"
#include "protocol/records.h"
#include "tables/ConstantTables.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/gem_stone.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/CloseButton.h"

#include <algorithm>

namespace kt {

using namespace item_popup;
using K = ItemAttrKey;

namespace {

constexpr int32_t LEAGUE_ACTION = static_cast<int32_t>(ItemDefine::Item_Cost_DetailType::LEAGUE_ACTION);
constexpr int32_t LEAGUE_ENERGY = static_cast<int32_t>(ItemDefine::Item_Cost_DetailType::LEAGUE_ENERGY);

} // namespace

// The counter starts at 1 whatever the maximum is, so with a maximum of 0 the count stays 1 and a
// plus press is refused.
bool ItemBatchCounter::addOne(int32_t max) {
    if (n + 1 > max) {
        return false;
    }
    ++n;
    return true;
}

// Refuses only when the maximum is already reached; otherwise a step that would overshoot lands on
// the maximum. With a maximum of 20 the presses give 1, 11, 20 and then false.
bool ItemBatchCounter::addTen(int32_t max) {
    if (n >= max) {
        return false;
    }
    n = n + 10 > max ? std::max(max, 1) : n + 10;
    return true;
}

// --- the shared counter ---

void ItemCounterWnd::buildCounter(const char* wndName, const char* title, const char* action) {
    // The window has to carry these child names, since the parts are looked up by path. Call this
    // once per window: it connects the click handlers and puts the count back to the default.
    engine::GameObject* root = gameObject();
    m_titleLb = widget::labelAt(root, "titleLb");
    m_desLb = widget::labelAt(root, "desLb");
    m_countLb = widget::labelAt(root, "countLb");
    m_actionLb = widget::labelAt(root, "actionBtn/label");
    widget::onClick(root->findChild("reduceOneBtn"), this, [](ItemCounterWnd& w) { w.onReduceOne(); });
    widget::onClick(root->findChild("reduceTenBtn"), this, [](ItemCounterWnd& w) { w.onReduceTen(); });
    widget::onClick(root->findChild("addOneBtn"), this, [](ItemCounterWnd& w) { w.onAddOne(); });
    widget::onClick(root->findChild("addTenBtn"), this, [](ItemCounterWnd& w) { w.onAddTen(); });
    widget::onClick(root->findChild("actionBtn"), this, [](ItemCounterWnd& w) { w.onAction(); });
    std::string name = wndName;
    closeOnRelease(root->findChild("closeBtn"), name, CloseSound::Back);
    m_counter.n = m_defaultnum;
    widget::setText(m_titleLb.get(), lan(title));
    widget::setText(m_actionLb.get(), lan(action));
    is_init = true;
}

void ItemCounterWnd::showCount() {
    widget::setText(m_countLb.get(), std::to_string(m_counter.n));
}

// The minus buttons need no maximum and have no limit reaction, because the counter itself stops
// at 1: minus ten turns 12 into 2 and 8 into 1.
void ItemCounterWnd::onReduceOne() {
    m_counter.reduceOne();
    showCount();
}

void ItemCounterWnd::onReduceTen() {
    m_counter.reduceTen();
    showCount();
}

void ItemCounterWnd::onAddOne() {
    // The maximum is fetched at the press and not stored, because the stack, the gold or the caps
    // behind it may have changed since the window opened.
    if (!m_counter.addOne(maxNum())) {
        onLimit();
        return;
    }
    showCount();
}

void ItemCounterWnd::onAddTen() {
    if (!m_counter.addTen(maxNum())) {
        onLimit();
        return;
    }
    showCount();
}

// --- batch use ---

void ItemBatchuseWnd::setData(ItemVoPtr item) {
    m_data = std::move(item);
    // Building again would connect the buttons a second time, so one press would count twice.
    if (!is_init) {
        buildCounter(WndNameDefine::ITEM_BATCH_USE_WND.data(), "GUILD_LANGUAGE_TRANSFORM_TITLE_STR",
                     "ITEM_LANGUAGE_USE_STR");
        widget::setText(m_desLb.get(), lan("ITEM_LANGUAGE_ITEM_BATCH_USE_TIP_STR"));
    }
    is_havedata = true;
    showCount();
}

// The smaller of the window's cap of 20 and what the item allows. A stack of 7 gives 7, so plus
// ten from 1 lands on 7.
int32_t ItemBatchuseWnd::maxNum() const {
    if (!m_data) {
        return 0;
    }
    const int32_t detail = m_data->int32Or(K::ITEM_ATTR_DETAILTYPE);
    // For these two supplies the service works out how many can be used. If no service answers,
    // the fallback 0 keeps the count from rising.
    if (detail == LEAGUE_ACTION || detail == LEAGUE_ENERGY) {
        return std::min(
            m_maxNum,
            ItemPopupHooks::callOr("camp supplies", &ItemPopupServices::getMaxActionOrEnergyCanUsedNums, 0, *m_data));
    }
    return std::min(m_maxNum, m_data->int32Or(K::ITEM_ATTR_COUNT));
}

void ItemBatchuseWnd::onLimit() {
    if (!m_data) {
        return;
    }
    // Only the action or energy cap speaks; the window's cap and the stack size stop silently.
    const int32_t detail = m_data->int32Or(K::ITEM_ATTR_DETAILTYPE);
    if ((detail != LEAGUE_ACTION && detail != LEAGUE_ENERGY) || m_counter.n > m_maxNum ||
        m_counter.n >= m_data->int32Or(K::ITEM_ATTR_COUNT)) {
        return;
    }
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey(detail == LEAGUE_ACTION ? "ACTION_SUPPLE_OVER_TIP_STR"
                                                                                        : "ENERGY_SUPPLE_OVER_TIP_STR");
}

void ItemBatchuseWnd::onAction() {
    if (!m_data) {
        LoggerHelper::Error("BatchuseWnd: no item to use");
        return;
    }
    qz_net::sitem one;
    one.slot = m_data->int32Or(K::ITEM_ATTR_SLOT);
    // The request carries a 16-bit count, so the value is clamped before the cast; a larger one
    // would wrap.
    one.count = static_cast<int16_t>(std::clamp(m_counter.n, 1, static_cast<int32_t>(INT16_MAX)));
    Global::use<ItemManager>().send_batch_item_c2s({one}, 0);
}

// --- batch buy ---

void ItemBatchBuyWnd::onOpened() {
    // The opener may pass the data as a shared pointer or as a plain value. any_cast matches the
    // exact type, so each form is tried by itself, and anything else leaves the data null.
    std::shared_ptr<ItemBatchBuyData> data;
    if (const auto* p = std::any_cast<std::shared_ptr<ItemBatchBuyData>>(&m_open.choose)) {
        data = *p;
    } else if (const auto* v = std::any_cast<ItemBatchBuyData>(&m_open.choose)) {
        data = std::make_shared<ItemBatchBuyData>(*v);
    }
    setData(std::move(data), m_open.templates.empty() ? nullptr : m_open.templates.front().get());
}

void ItemBatchBuyWnd::setData(std::shared_ptr<ItemBatchBuyData> data, engine::GameObject* itemcellgo) {
    m_data = std::move(data);
    if (!is_init) {
        buildCounter(WndNameDefine::ITEM_BATCH_BUY_WND.data(), "Common_Buy_Str", "Common_Buy_Str");
        engine::GameObject* root = gameObject();
        m_priceDesLb = widget::labelAt(root, "pricedesLb");
        m_priceLb = widget::labelAt(root, "priceLb");
        widget::setText(m_priceDesLb.get(), lan("REA_LANGUAGE_CONDITION_PRICE_STR"));
        // The icon cell is made only on the first build, and only if the window has the place and
        // the opener brought a template. The rest of the code therefore tests m_itemcell before
        // using it.
        if (engine::GameObject* at = root->findChild("itempos"); at && itemcellgo) {
            auto* cell = engine::Instantiate(itemcellgo, at)->AddComponent<BaseItem>();
            cell->is_needShowCount = false;
            cell->is_needShowName = false;
            m_itemcell = cell;
        }
    }
    is_havedata = true;
    fill();
}

// Redraws the type's description, the drill icon and, through showCount, the count with its price.
// It leaves the chosen count alone, so it can run again after a purchase.
void ItemBatchBuyWnd::fill() {
    if (m_data && m_data->p_type == ItemBatchBuyData::TYPE_DRILL) {
        widget::setText(m_desLb.get(), lan("PUNCH_BUY_COUNT_DES_TIP"));
        if (m_itemcell) {
            if (ItemVoPtr drill =
                    tableItem(Proto::GemStoneCommon::value(Proto::fixed_rows::GEMSTONE_PUNCH_PROTO_KEY), 0)) {
                m_itemcell->SetData(drill);
            }
        }
    }
    showCount();
}

void ItemBatchBuyWnd::onItemBuySuccess(int32_t) {
    fill();
}

// A price of 0 means that nothing can be bought: maxNum then returns 0 before it divides.
int64_t ItemBatchBuyWnd::unitPrice() const {
    return m_data && m_data->p_type == ItemBatchBuyData::TYPE_DRILL
               ? Proto::GemStoneCommon::value(Proto::fixed_rows::GEMSTONE_BUY_PUNCH_COST_KEY)
               : 0;
}

int32_t ItemBatchBuyWnd::maxNum() const {
    const int64_t price = unitPrice();
    if (price <= 0) {
        return 0;
    }
    const int64_t gold = Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD);
    // Whole units the player can pay for: 250 gold at a price of 60 gives 4. The division is done
    // in 64 bits and clamped, so a large amount of gold still fits the 32-bit counter. The
    // window's cap of 20 plays no part here.
    return static_cast<int32_t>(std::clamp<int64_t>(gold / price, 0, INT32_MAX));
}

void ItemBatchBuyWnd::onLimit() {
    Global::use<FlyWordManager>().showSystemTips(lan("FIELD_BUY_LEFT_COUNT_TIPS"));
}

// The base class calls this after each button step, so the total price follows the count: 3 drills
// at 60 show 180.
void ItemBatchBuyWnd::showCount() {
    ItemCounterWnd::showCount();
    if (m_data && m_data->p_type == ItemBatchBuyData::TYPE_DRILL) {
        // unitPrice is 64-bit, which makes the product 64-bit as well.
        widget::setText(m_priceLb.get(), std::to_string(unitPrice() * m_counter.n));
    }
}

void ItemBatchBuyWnd::onAction() {
    if (m_data && m_data->p_type == ItemBatchBuyData::TYPE_DRILL) {
        ItemPopupHooks::call("gem-stone shop", &ItemPopupServices::send_gem_stone_buy_drill_c2s, m_counter.n);
    }
}

} // namespace kt
