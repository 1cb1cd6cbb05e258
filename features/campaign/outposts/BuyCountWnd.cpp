/*
 * Prices a counted purchase and limits how many units can be chosen. setData stores the opener's
 * values, then draw fills the texts and sets the count back to its default, and redrawCount shows
 * the count, total and colour after each step button. The kind in p_buyType decides everything:
 * some kinds have one flat price from unitPrice, the others climb through the tiers of
 * times_price_proto. getMoneyByTimes and getMaxBuyCount must agree on that split. When an add
 * button asks for more than the maximum, addExtentMax tells the player why or opens a way to get
 * more.
 */
#include "features/campaign/outposts/BuyCountWnd.h"

#include "core/lang/TextFamily.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "features/campaign/CampaignServices.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/GameValueDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/mines/MineManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/ItemPopupServices.h"
#include "features/player/MainCharManager.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/TimesPrice.h"
#include "tables/guild_core.h"
#include "tables/pack_price_title.h"
#include "tables/quest_points.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <optional>

namespace kt {

namespace {

using K = OutPostDefine::BUY_TIMES_TYPE;
using A = AttrKeyDefine;

bool isKind(int32_t kind, K k) {
    return kind == static_cast<int32_t>(k);
}

// Element 1 (the price) of a tiered kind's column; every kind without a price of its own reads
// the group column. None for a short list.
std::optional<int64_t> priceOf(const Proto::times_price_protoItem& row, int32_t kind) {
    // A column needs at least two elements, because the price is read from index 1. A shorter one
    // gives no value instead of 0, so tiersOf can tell a missing price from a free unit.
    const auto pick = [](const auto& col) -> std::optional<int64_t> {
        if (col.size() < 2) {
            return std::nullopt;
        }
        return static_cast<int64_t>(col[1]);
    };
    switch (static_cast<K>(kind)) {
    case K::FIELD_SINGLE:
        return pick(row.count_price);
    case K::EXCHANGE:
        return pick(row.exchange_count_price);
    case K::TREASURE:
        return pick(row.buy_treasure_outpost_count_price);
    case K::ARENE:
        return pick(row.arena_challenge_count_price);
    case K::ROBMINE:
        return pick(row.robmine_count_price);
    case K::BUY_GUILD_MAX_WIN_TIMES:
        return pick(row.buy_g_w_straight_price);
    case K::TREASURE_ROB:
        return pick(row.buy_treasure_chip_rob_times_price);
    // A kind outside the enum also lands here, since the cast from int32_t accepts a number
    // without a matching name.
    default:
        return pick(row.group_count_price);
    }
}

// A price divides an amount into units; a price of 0 (or below) buys nothing.
int64_t unitsFor(int64_t amount, int64_t price) {
    // Whole units only: 100 at a price of 30 gives 3. The price test also keeps the division away
    // from zero.
    return price > 0 && amount > 0 ? amount / price : 0;
}

// Money is counted in 64 bits but the dialog's count in 32. A negative value becomes 0, and
// 3,000,000,000 units become 2,147,483,647 instead of wrapping round.
int32_t toCount(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, INT32_MAX));
}

} // namespace

// Each function looks its manager up when it is called, not when the context is built, so a window
// may be constructed before a manager exists. Where a manager is tested and absent, the answer is
// 0, which reads as no money or no allowance.
BuyCountContext BuyCountContext::fromRegistry() {
    BuyCountContext c;
    c.amount = [](int32_t key) {
        return Global::get<MainCharManager>() ? Global::get<MainCharManager>()->getAttrValueInt64(key) : 0;
    };
    c.collegePrice = [](int32_t goodsId) {
        return ItemPopupHooks::callOr("the college shop", &ItemPopupServices::getCollegeShopGoodPrice, int64_t{0},
                                      goodsId);
    };
    // Without a hero manager resultType is left untouched, so the caller has to set it before the
    // call.
    c.heroCanBuyPoint = [](int64_t heroId, int32_t pointType, int32_t& resultType) {
        if (!Global::get<HeroInfoManager>()) {
            return 0;
        }
        return Global::get<HeroInfoManager>()->getHeroCanBuyPoint(
            heroId, static_cast<RoleDefine::RolePointAddType>(pointType), resultType);
    };
    c.robMineBought = [] { return Global::use<RobMineManager>().getHadboughtTimes(); };
    return c;
}

// Reads the whole column for a kind again at each call. Row 0 is read first because its price also
// stands in for numbered rows that have none.
FiledBuyLeftCountWnd::Tiers FiledBuyLeftCountWnd::tiersOf(int32_t kind) {
    const auto& table = Proto::times_price_proto::Instance();
    Tiers t;
    const auto* zero = Proto::fixed_rows::TIMES_PRICE_SHOP_REFRESH.find("units beyond the rows cost 0");
    const std::optional<int64_t> extra = zero ? priceOf(*zero, kind) : std::nullopt;
    if (extra) {
        t.extra = *extra;
    } else if (zero) {
        LoggerHelper::ErrorF("times_price_proto: row 0 has no price of kind {}; units beyond the rows cost 0", kind);
    }
    const int32_t rows = table.Count();
    // Count() includes row 0, so a table of 4 rows yields three numbered prices, from rows 1, 2
    // and 3.
    for (int32_t n = 1; n < rows; ++n) {
        const auto* row = Proto::timesPriceRow(n);
        const std::optional<int64_t> price = row ? priceOf(*row, kind) : std::nullopt;
        if (!price) {
            LoggerHelper::ErrorF("times_price_proto: row {} has no price of kind {}; it costs the row 0 price", n,
                                 kind);
        }
        // A price is pushed even for a missing row. Skipping it would shift the later ones, and
        // rows[i] would no longer price unit i + 1.
        t.rows.push_back(price.value_or(t.extra));
    }
    return t;
}

// Adds the numbered rows still ahead and charges the rest at the extra price. With rows 10, 20,
// 30, an extra of 50, 1 unit bought and 4 wanted, it sums 20 + 30 and adds 2 × 50, which makes
// 150.
int64_t FiledBuyLeftCountWnd::tieredPrice(const Tiers& t, int32_t bought, int32_t times) {
    const int64_t last = static_cast<int64_t>(t.rows.size()); // R − 1
    const int64_t b = std::max(bought, 0);
    const int64_t n = std::max(times, 0);
    // All numbered rows are used up, so the loop below would have nothing to add.
    if (b >= last) {
        return n * t.extra;
    }
    int64_t sum = 0;
    const int64_t end = std::min(b + n, last);
    for (int64_t i = b; i < end; ++i) {
        sum += t.rows[static_cast<size_t>(i)];
    }
    return sum + t.extra * std::max<int64_t>(0, b + n - last);
}

// Walks the same tiers as tieredPrice, but until the gold runs out. With rows 10, 20, 30, an extra
// of 50 and 1 unit bought, 45 gold pays 20 but not 20 + 30, so the answer is 1. With 100 gold both
// rows are paid, the remaining 50 buys one extra unit, and the answer is 3.
int32_t FiledBuyLeftCountWnd::tieredMax(const Tiers& t, int64_t gold, int32_t bought, int32_t last, bool capped) {
    const int64_t b = std::max(bought, 0);
    if (b >= last) {
        // Past the last row a capped kind can buy nothing more, while the others go on at the
        // extra price. An extra price of 0 yields 0 units here, not an unlimited number.
        return capped ? 0 : toCount(unitsFor(gold, t.extra));
    }
    int64_t sum = 0;
    for (int64_t n = b + 1; n <= last; ++n) {
        const int64_t price =
            n - 1 < static_cast<int64_t>(t.rows.size()) ? t.rows[static_cast<size_t>(n - 1)] : t.extra;
        sum += price;
        // Unit n is the first that cannot be paid. The units before it, less those already bought,
        // are the answer.
        if (sum > gold) {
            return toCount(n - 1 - b);
        }
    }
    const int64_t numbered = static_cast<int64_t>(t.rows.size()) - b;
    const int64_t all = unitsFor(gold - sum, t.extra) + numbered;
    // The cap cuts the result to the rows up to `last`. With 3 numbered rows, a `last` of 2,
    // nothing bought and plenty of gold, the sum is at least 3 and the cap brings it down to 2.
    return toCount(capped ? std::min<int64_t>(all, last - b) : all);
}

int32_t FiledBuyLeftCountWnd::guildWinCap() {
    const auto* row = Proto::fixed_rows::GUILD_COMMON_DATA_TIME.find("no winning-streak allowance can be bought");
    if (!row) {
        return 0;
    }
    // For example, a maxtimes of 12 and a guildbattle_winlimit of 7 leave 5 that can be bought.
    return row->maxtimes - row->guildbattle_winlimit;
}

// The goods travel as the second opener argument. Size and type are both checked because p_params
// holds different things for different kinds, and the callers treat null as goods without a price.
const BuyCountGoods* FiledBuyLeftCountWnd::goods() const {
    if (p_params.size() > 1 && argIs<BuyCountGoods>(p_params, 1)) {
        return std::any_cast<BuyCountGoods>(&p_params[1]);
    }
    return nullptr;
}

int32_t FiledBuyLeftCountWnd::pointCostType() const {
    const auto* row = Proto::fixed_rows::POINTS_SETTINGS.find("points are priced in no resource");
    return row ? row->buypoint_cost_type : 0;
}

// The price of one unit of the kinds with a flat price.
int64_t FiledBuyLeftCountWnd::unitPrice() const {
    if (isKind(p_buyType, K::BLACKCOLLEGE)) {
        // For this kind p_bought carries the goods id passed to collegePrice, not a number of
        // units already bought.
        return p_ctx.collegePrice ? p_ctx.collegePrice(p_bought) : 0;
    }
    if (isKind(p_buyType, K::BUY_ATTR_POINT) || isKind(p_buyType, K::BUY_POTENTIAL_POINT)) {
        const auto* row = Proto::fixed_rows::POINTS_SETTINGS.find("a point costs 0");
        if (!row) {
            return 0;
        }
        return row->buypoint_cost;
    }
    if (isKind(p_buyType, K::SOUL_CHIP) || isKind(p_buyType, K::SLG_BUY)) {
        // Here the opener's first argument is the unit price itself. For the point kinds the same
        // place holds the hero id.
        return argOr<int32_t>(p_params, 0, 0);
    }
    if (isKind(p_buyType, K::LEAGUEMALL_NORMALSHOP)) {
        const BuyCountGoods* g = goods();
        return g && !g->p_cost_res.empty() ? g->p_cost_res.front().count : 0;
    }
    return 0;
}

int64_t FiledBuyLeftCountWnd::getMoneyByTimes(int32_t times) const {
    // The kinds listed here must be those that unitPrice can price. A flat kind left out of this
    // list would be charged by the tiers, and a tiered kind added to it would cost 0.
    if (isKind(p_buyType, K::BLACKCOLLEGE) || isKind(p_buyType, K::BUY_ATTR_POINT) ||
        isKind(p_buyType, K::BUY_POTENTIAL_POINT) || isKind(p_buyType, K::SOUL_CHIP) || isKind(p_buyType, K::SLG_BUY) ||
        isKind(p_buyType, K::LEAGUEMALL_NORMALSHOP)) {
        return static_cast<int64_t>(times) * unitPrice();
    }
    return tieredPrice(tiersOf(p_buyType), p_bought, times);
}

// Finds the limit by kind: money divided by a flat price, then cut by a day limit or a hero's
// allowance, or else a walk through the tiers. The result can be 0 although the dialog still shows
// a count of 1. Only the point kinds write resultType, so callers start it at 0.
int32_t FiledBuyLeftCountWnd::getMaxBuyCount(int32_t* resultType) const {
    const auto amount = [this](int32_t key) { return p_ctx.amount ? p_ctx.amount(key) : 0; };
    const int64_t gold = amount(A::ATTR_SELF_GOLD);
    if (isKind(p_buyType, K::LEAGUEMALL_NORMALSHOP)) {
        const BuyCountGoods* g = goods();
        if (!g || g->p_cost_res.empty()) {
            LoggerHelper::Error("buy count: league goods without a cost; nothing can be bought");
            return 0;
        }
        const qz_net::rw& cost = g->p_cost_res.front();
        int64_t n = unitsFor(amount(ResourceTypeDefine::getTabType(cost.protoid)), cost.count);
        // A day limit of 5 with 3 bought today leaves at most 2, however much money is held. The
        // inner maximum keeps the rest from going negative when more than the limit was bought.
        if (g->p_day_limit > 0) {
            n = std::min<int64_t>(n, std::max(0, g->p_day_limit - g->p_today_bought));
        }
        return toCount(n);
    }
    if (isKind(p_buyType, K::BUY_ATTR_POINT) || isKind(p_buyType, K::BUY_POTENTIAL_POINT)) {
        int32_t result = 0;
        const int32_t pointType = isKind(p_buyType, K::BUY_ATTR_POINT) ? 1 : 2;
        const int64_t heroId = argOr<int64_t>(p_params, 0, 0);
        const int32_t allowance = p_ctx.heroCanBuyPoint ? p_ctx.heroCanBuyPoint(heroId, pointType, result) : 0;
        if (resultType) {
            *resultType = result;
        }
        const int64_t byRes = unitsFor(amount(ResourceTypeDefine::getTabType(pointCostType())), unitPrice());
        // The smaller of the two limits wins: an allowance of 5 with 70 held at a price of 20
        // gives 3.
        return toCount(std::min<int64_t>(allowance, byRes));
    }
    if (isKind(p_buyType, K::SLG_BUY) || isKind(p_buyType, K::BLACKCOLLEGE)) {
        return toCount(unitsFor(gold, unitPrice()));
    }
    if (isKind(p_buyType, K::SOUL_CHIP)) {
        return toCount(unitsFor(amount(A::ATTR_SELF_SOUL_CHIP), unitPrice()));
    }
    const Tiers t = tiersOf(p_buyType);
    const bool capped = isKind(p_buyType, K::BUY_GUILD_MAX_WIN_TIMES);
    // Without a cap the walk covers all numbered rows and then goes on at the extra price. The
    // guild kind stops at guildWinCap, whatever the table's length.
    const int32_t last = capped ? guildWinCap() : static_cast<int32_t>(t.rows.size());
    return tieredMax(t, gold, p_bought, last, capped);
}

// Explains a refused add, and runs only once the count cannot grow. It works out the cause again
// from the money held for m_buycount + 1 units, because getMaxBuyCount returns just a number.
void FiledBuyLeftCountWnd::addExtentMax(int32_t resultType) {
    const auto amount = [this](int32_t key) { return p_ctx.amount ? p_ctx.amount(key) : 0; };
    if (isKind(p_buyType, K::BUY_ATTR_POINT) || isKind(p_buyType, K::BUY_POTENTIAL_POINT)) {
        const int32_t res = pointCostType();
        const int64_t held = amount(ResourceTypeDefine::getTabType(res));
        // Lack of money is tested before the allowance. With 25 held, a price of 10 and a count of
        // 2, the third unit needs 30, so the purchase window for that resource opens, if it has
        // one here.
        if (held < static_cast<int64_t>(m_buycount + 1) * unitPrice()) {
            if (res == ResourceTypeDefine::FUSHI) {
                Services<FlyWordHooks>::call("stone purchase", &FlyWordHooks::openBuyStoneWnd, true);
            } else if (res == ResourceTypeDefine::GOLD) {
                Services<FlyWordHooks>::call("gold purchase", &FlyWordHooks::openBuyGoldWnd, true);
            }
        } else if (resultType == 1) {
            systemTip("MAX_ADD_POINT_LIMIT_TIPS", {std::to_string(GameValueDefine::MAX_ADD_POINT_NUM)});
        } else {
            systemTip("ROLE_LANGUAGE_POINT_EXTENT_BUY_TIP_STR");
        }
        return;
    }
    if (isKind(p_buyType, K::BUY_GUILD_MAX_WIN_TIMES)) {
        // With a cap of 5 and 2 already bought, a count of 3 has reached the cap and gets the
        // first text. A count of 2 could still grow, so gold was the obstacle and the second text
        // is shown.
        systemTip(m_buycount >= guildWinCap() - p_bought ? "GUILDBATTLE_BUY_MAX_WIN_OVER_TIP_STR"
                                                         : "FIELD_BUY_LEFT_COUNT_TIPS");
        return;
    }
    if (isKind(p_buyType, K::SOUL_CHIP)) {
        if (unitsFor(amount(A::ATTR_SELF_SOUL_CHIP), unitPrice()) <= m_buycount) {
            systemTip("Error_10061");
        }
        return;
    }
    if (isKind(p_buyType, K::SLG_BUY)) {
        if (unitsFor(amount(A::ATTR_SELF_GOLD), unitPrice()) <= m_buycount) {
            Services<FlyWordHooks>::call("gold purchase", &FlyWordHooks::openBuyGoldWnd, true);
        }
        return;
    }
    if (isKind(p_buyType, K::LEAGUEMALL_NORMALSHOP)) {
        const BuyCountGoods* g = goods();
        // The day limit is checked first, so the player is not sent to get more of a resource that
        // could not be spent today.
        if (g && g->p_day_limit > 0 && g->p_day_limit - g->p_today_bought < m_buycount + 1) {
            systemTip("ARENA_LANGUAGE_EXTENT_MAX_COUNT_STR");
        } else if (g && !g->p_cost_res.empty()) {
            CampaignHooks::call("the way to a resource", &CampaignServices::onBuyResByType,
                                g->p_cost_res.front().protoid);
        }
        return;
    }
    systemTip("FIELD_BUY_LEFT_COUNT_TIPS");
}

void FiledBuyLeftCountWnd::setData(int32_t bought, int32_t buyKind, int32_t buyTimesType,
                                   std::function<void(int32_t)> buy, Args params) {
    // The fields are stored before anything is drawn, because the texts, icon and prices are all
    // chosen from them.
    p_bought = bought;
    p_kind = buyKind;
    p_buyType = buyTimesType;
    p_buy = std::move(buy);
    p_params = std::move(params);
    takeData(&FiledBuyLeftCountWnd::initWidgets);
    draw();
}

void FiledBuyLeftCountWnd::initWidgets() {
    engine::GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("Common_Buy_Str"));
    widget::setText(widget::labelAt(root, "buyBtn/btnLb"), UIUtils::lanStr("Common_Buy_Str"));
    widget::setText(widget::labelAt(root, "price/captionLb"),
                    UIUtils::lanStr("COMMON_MAOHAO_STR", {UIUtils::lanStr("Common_Total_Price_Str")}));
    using W = FiledBuyLeftCountWnd;
    widget::onClick(widget::childAt(root, "count/reduceOneBtn"), this, [](W& w) { w.onReduceOne(); });
    widget::onClick(widget::childAt(root, "count/reduceTenBtn"), this, [](W& w) { w.onReduceTen(); });
    widget::onClick(widget::childAt(root, "count/addOneBtn"), this, [](W& w) { w.onAddOne(); });
    widget::onClick(widget::childAt(root, "count/addTenBtn"), this, [](W& w) { w.onAddTen(); });
    widget::onClick(widget::childAt(root, "buyBtn"), this, [](W& w) { w.onBuyChallenge(); });
    closeOnRelease(widget::childAt(root, "closeBtn"), WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, CloseSound::Back);
}

// What a tries purchase explains, by its kind.
const TextFamily BUY_KIND_TEXTS{"FIELD_BUY_LEFT_DES_TYPE_",
                                std::vector<int64_t>{static_cast<int64_t>(OutPostDefine::OutPostBuyLeftType::AUTO),
                                                     static_cast<int64_t>(OutPostDefine::OutPostBuyLeftType::BEAUTO)}};

void FiledBuyLeftCountWnd::draw() {
    engine::GameObject* root = gameObject();
    auto* des = widget::labelAt(root, "desLb");
    auto* icon = widget::spriteAt(root, "price/iconSp");
    if (isKind(p_buyType, K::BUY_ATTR_POINT) || isKind(p_buyType, K::BUY_POTENTIAL_POINT)) {
        widget::setText(des, UIUtils::lanStr("ROLE_LANGUAGE_POINT_LEFT_BUY_TIP_STR"));
        widget::setSprite(icon, ResourceTypeDefine::getRespath(pointCostType()));
    } else if (isKind(p_buyType, K::SOUL_CHIP) || isKind(p_buyType, K::SLG_BUY) ||
               isKind(p_buyType, K::LEAGUEMALL_NORMALSHOP)) {
        widget::setText(des, UIUtils::lanStr("FIELD_BUY_LEFT_DES_TYPE_1"));
        int32_t res = isKind(p_buyType, K::SOUL_CHIP) ? ResourceTypeDefine::SOUL : ResourceTypeDefine::GOLD;
        if (isKind(p_buyType, K::LEAGUEMALL_NORMALSHOP)) {
            const BuyCountGoods* g = goods();
            res = g && !g->p_cost_res.empty() ? g->p_cost_res.front().protoid : 0;
        }
        widget::setSprite(icon, ResourceTypeDefine::getRespath(res));
    } else {
        // The text follows p_kind, the opener's second value, while prices follow p_buyType. The
        // icon is not touched for these kinds and stays as the layout has it.
        widget::setText(des, UIUtils::lanStr(BUY_KIND_TEXTS.key(p_kind)));
    }
    // Reset before redrawCount below, which prices and prints this count.
    m_buycount = m_defaultnum;
    const bool guild = isKind(p_buyType, K::BUY_GUILD_MAX_WIN_TIMES);
    widget::show(widget::childAt(root, "bottomTipLb"), guild);
    if (guild) {
        widget::setText(widget::labelAt(root, "bottomTipLb"), UIUtils::lanStr("GUILDBATTLE_BUY_MAX_WIN_TIPS_STR"));
        if (auto* bg = widget::spriteAt(root, "bg")) {
            bg->setHeight(780);
        }
    }
    const bool mine = isKind(p_buyType, K::ROBMINE);
    widget::show(widget::childAt(root, "hadBuyLb"), mine);
    if (mine) {
        const int32_t had = p_ctx.robMineBought ? p_ctx.robMineBought() : 0;
        widget::setText(widget::labelAt(root, "hadBuyLb"),
                        UIUtils::lanStr("ARENA_LANGUAGE_DAY_HAD_BUY_STR", {std::to_string(had)}));
    }
    redrawCount();
}

// The player attribute that pays the price of the kind.
int32_t FiledBuyLeftCountWnd::priceAttr() const {
    if (isKind(p_buyType, K::BUY_ATTR_POINT) || isKind(p_buyType, K::BUY_POTENTIAL_POINT)) {
        return ResourceTypeDefine::getTabType(pointCostType());
    }
    if (isKind(p_buyType, K::SOUL_CHIP)) {
        return A::ATTR_SELF_SOUL_CHIP;
    }
    if (isKind(p_buyType, K::LEAGUEMALL_NORMALSHOP)) {
        const BuyCountGoods* g = goods();
        return g && !g->p_cost_res.empty() ? ResourceTypeDefine::getTabType(g->p_cost_res.front().protoid) : 0;
    }
    return A::ATTR_SELF_GOLD;
}

void FiledBuyLeftCountWnd::redrawCount() {
    engine::GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "count/countLb"), std::to_string(m_buycount));
    const int64_t price = getMoneyByTimes(m_buycount);
    auto* lb = widget::labelAt(root, "price/priceLb");
    widget::setText(lb, std::to_string(price));
    if (lb) {
        const int32_t attr = priceAttr();
        const int64_t held = attr != 0 && p_ctx.amount ? p_ctx.amount(attr) : 0;
        // Holding exactly the total counts as enough.
        lb->setColor(held >= price ? ColorDefine::FinishConditionColor : ColorDefine::UnFinishConditionColor);
    }
}

void FiledBuyLeftCountWnd::onReduceOne() {
    if (m_buycount > 1) {
        --m_buycount;
    }
    redrawCount();
}

void FiledBuyLeftCountWnd::onReduceTen() {
    // The count never drops below 1 here: 15 becomes 5, and 5 becomes 1.
    m_buycount = std::max(m_buycount - 10, 1);
    redrawCount();
}

void FiledBuyLeftCountWnd::onAddOne() {
    int32_t result = 0;
    // Asks for the maximum on every press, so a change in money or allowance since the last press
    // is taken into account. The count is redrawn even after a refusal.
    if (getMaxBuyCount(&result) < m_buycount + 1) {
        addExtentMax(result);
    } else {
        ++m_buycount;
    }
    redrawCount();
}

void FiledBuyLeftCountWnd::onAddTen() {
    int32_t result = 0;
    const int32_t max = getMaxBuyCount(&result);
    if (m_buycount >= max) {
        // Explains itself only when nothing can be added. If some units still fit, the branch
        // below moves to the maximum without a message: from 1 with a maximum of 8, the count
        // becomes 8.
        addExtentMax(result);
    } else if (m_buycount + 10 > max) {
        m_buycount = std::max(max, 1);
    } else {
        m_buycount += 10;
    }
    redrawCount();
}

void FiledBuyLeftCountWnd::onBuyChallenge() {
    if (p_buy) {
        p_buy(m_buycount);
    }
}

} // namespace kt
