/*
 * Works out what an action costs with and without a card, lays both prices out in a pop-up and
 * sends the request that belongs to the pressed button. setData stores the arguments in members,
 * runs init once and initWnd on every call; initWnd and both button handlers then read those
 * members again. Ordinary kinds send straight away through sendRequest, and the window stays open
 * until told of success. The four point kinds instead hide this window and pass a callback to
 * another one that picks a count. Those callbacks hold copies and call static senders, so they do
 * not need this window to be alive.
 */
#include "features/items/carduse/ItemCarduseWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "defs/DunGeonDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupServices.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemTipWidgets.h"
#include "features/player/MainCharManager.h"
#include "features/player/MultiUseWnd.h"
#include "protocol/records.h"
#include "tables/ConstantTables.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/dungeon.h"
#include "tables/lord_level.h"
#include "tables/market_shop.h"
#include "tables/quest_points.h"
#include "tables/resource_model.h"
#include "tables/servant_hero.h"
#include "tables/shop_stamina.h"
#include "tables/skill_college.h"
#include "tables/tavern.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <limits>

namespace kt {

using K = ItemAttrKey;
using Node = CardUsePrices::CardNode;

namespace {

// Held as a plain integer so that it compares directly with the detail type read from an item's
// attributes.
constexpr int32_t SUPER_MAGIC_REBATE_7 =
    static_cast<int32_t>(ItemDefine::Item_Cost_DetailType::CARD_SUPER_MAGIC_LEGEND_REBATE_7);

// Accepts an id in whichever integer width the caller stored. std::any matches the exact type
// only, so an int32_t is not found by asking for int64_t and each width is tried in turn. An empty
// value or another type, such as a string, is logged and gives the fallback.
int64_t anyInt64(const std::any& a, int64_t fallback = 0) {
    // The pointer form of any_cast yields null on a mismatch, where the value form would throw.
    if (const auto* v = std::any_cast<int64_t>(&a)) {
        return *v;
    }
    if (const auto* v = std::any_cast<int32_t>(&a)) {
        return *v;
    }
    if (const auto* v = std::any_cast<int16_t>(&a)) {
        return *v;
    }
    if (const auto* v = std::any_cast<uint8_t>(&a)) {
        return *v;
    }
    LoggerHelper::Error("CarduseWnd: the target is no number");
    return fallback;
}

// Goes through 64 bits first so that a value too large is noticed. A bare cast would turn
// 4294967297 into 1, which could be a different valid id; here it is logged and becomes 0.
int32_t anyInt32(const std::any& a) {
    const int64_t v = anyInt64(a);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        LoggerHelper::ErrorF("CarduseWnd: the target {} is no 32-bit number", v);
        return 0;
    }
    return static_cast<int32_t>(v);
}

// Amount the player owns. The resource type has to be translated into the character's attribute
// key before the lookup.
int64_t held(int32_t resType) {
    return Global::use<MainCharManager>().getAttrValueInt64(ResourceTypeDefine::getTabType(resType));
}

// Kinds that need a count before anything is sent. sendRequest has no case for them, so the button
// handlers must sort them out first.
bool isPointKind(CardKind k) {
    return k == CardKind::POINT_ATTR || k == CardKind::POINT_POTENTIAL || k == CardKind::POINT_SUPER_ATTR ||
           k == CardKind::POINT_SUPER_POTENTIAL;
}

// Kinds that only a card can pay for: they have no price, no second button, and their count
// travels in a separate field of the request.
bool isSuperKind(CardKind k) {
    return k == CardKind::POINT_SUPER_ATTR || k == CardKind::POINT_SUPER_POTENTIAL;
}

// Together with isSuperKind this splits the four point kinds along two axes. A false result means
// potential only if the kind is already known to be a point kind.
bool isAttrKind(CardKind k) {
    return k == CardKind::POINT_ATTR || k == CardKind::POINT_SUPER_ATTR;
}

// Holding exactly the price counts as enough: 700 held against a price of 700 takes the finish
// colour.
void updateCostcolor(engine::ui::UILabel* label, int64_t price, int64_t have) {
    if (label) {
        label->setColor(have < price ? ColorDefine::UnFinishConditionColor : ColorDefine::FinishConditionColor);
    }
}

// An axis given as nullopt keeps its current value, so a caller can shift a form sideways without
// disturbing its height.
void moveTo(engine::GameObject* go, std::optional<float> x, std::optional<float> y) {
    if (!go) {
        return;
    }
    engine::Vector3 p = go->transform()->localPosition();
    p.x = x.value_or(p.x);
    p.y = y.value_or(p.y);
    go->transform()->setLocalPosition(p);
}

} // namespace

// Each text takes the card's name as its argument, which initWnd supplies. The switch has no
// default, so the enumerators are all listed by hand.
std::string ItemCarduseWnd::descriptionKey(CardKind kind) {
    switch (kind) {
    case CardKind::SKILL:
        return "ITEM_LANGUAGE_CARD_SKILL_DES_STR";
    case CardKind::LIBRARY:
        return "ITEM_LANGUAGE_CARD_LIBRARY_DES_STR";
    case CardKind::BAR:
        return "ITEM_LANGUAGE_HALF_CARD_BAR_DES_STR";
    case CardKind::BLACKMARKET_COLLEGE:
    case CardKind::BLACKMARKET_MALL:
    case CardKind::BLACKMARKET_RES:
        return "ITEM_LANGUAGE_HALF_CARD_BLACK_COLLEGE_DES_STR";
    case CardKind::POINT_ATTR:
    case CardKind::POINT_SUPER_ATTR:
    case CardKind::POINT_SUPER_POTENTIAL:
        return "ITEM_LANGUAGE_ATTR_CARD_DES_STR";
    case CardKind::POINT_POTENTIAL:
        return "ITEM_LANGUAGE_POTENTIAL_CARD_DES_STR";
    case CardKind::ADVANCE:
        return "ITEM_LANGUAGE_CARD_ADVANCE_CARD_STR";
    case CardKind::TREAUSRE:
        return "ITEM_LANGUAGE_CARD_GEM_STRENGTH_STR";
    case CardKind::FATE_CHANGE:
        return "ITEM_LANGUAGE_CARD_CHANGE_FATE_STR";
    }
    // Reached for a number outside the enumerators, which is possible because setData casts a raw
    // integer to the kind.
    return {};
}

// Needs no window, so it can be called on its own. Each case fills in only what it can find: an
// amount left empty makes initWnd hide that price, while an amount of 0 is still displayed. The
// card may be null.
CardUsePrices ItemCarduseWnd::pricesOf(CardKind kind, const ItemVo* card, const std::any& target, int32_t count) {
    CardUsePrices p;
    // Call this only after p.full is set, because it reads p at the moment of the call. Integer
    // division rounds down, so 2501 gives 1250, and no full price gives no card price.
    auto halved = [&p] { p.card = p.full ? std::optional<int64_t>(*p.full / 2) : std::nullopt; };
    switch (kind) {
    case CardKind::SKILL:
        if (const auto* r = Proto::findRow<Proto::skill_school_proto>(int64_t{anyInt32(target)}, "no price is shown")) {
            p.resType = r->resource_type;
            p.full = r->resource_count;
            // Only this detail type leaves something to pay. For any other skill card p.card stays
            // empty and no reduced price appears.
            if (card && card->int32Or(K::ITEM_ATTR_DETAILTYPE) == SUPER_MAGIC_REBATE_7) {
                // 70 % rounded down, in integers: 1,001 gives 700.
                p.card = int64_t{r->resource_count} * 7 / 10;
            }
        }
        // The rebate card shows its reduced price in place of the card form; every other skill
        // card, and a null card, shows the form with a single card.
        p.node = card && card->int32Or(K::ITEM_ATTR_DETAILTYPE) == SUPER_MAGIC_REBATE_7 ? Node::Hidden : Node::OneCard;
        break;
    case CardKind::LIBRARY:
        if (const auto* r = Proto::findRow<Proto::library_proto>(int64_t{anyInt32(target)}, "no price is shown")) {
            p.resType = r->costtype;
            p.full = r->costnum;
        }
        p.node = Node::OneCard;
        break;
    case CardKind::BAR: {
        const int32_t drawType = anyInt32(target);
        // The table supplies only the resource; the amount comes from the tavern feature below.
        if (const auto* r = Proto::findRow<Proto::bar_draw_proto>(int64_t{drawType}, "no price is shown")) {
            p.resType = r->cost_type;
        }
        p.full = ItemPopupHooks::callOr("tavern", &ItemPopupServices::getTenDrawCost, int64_t{0}, drawType);
        halved();
        break;
    }
    case CardKind::BLACKMARKET_COLLEGE: {
        const int32_t goods = anyInt32(target);
        if (const auto* r = Proto::findRow<Proto::college_mall_goods_proto>(int64_t{goods}, "no price is shown")) {
            p.resType = r->pricetype;
        }
        // The count is multiplied in before halving, and the order matters for odd prices: 3 goods
        // at 5 cost 15 and halve to 7, whereas halving 5 first would give 6. Widening the count
        // keeps the product in 64 bits.
        p.full =
            ItemPopupHooks::callOr("black market", &ItemPopupServices::getCollegeShopGoodPrice, int64_t{0}, goods) *
            int64_t{count};
        halved();
        break;
    }
    // The count plays no part in this price, and the request for this kind carries no count
    // either.
    case CardKind::BLACKMARKET_MALL:
        if (const auto* r =
                Proto::findRow<Proto::sundry_mall_goods_proto>(int64_t{anyInt32(target)}, "no price is shown")) {
            p.resType = r->needres_type;
            p.full = r->needres_count;
        }
        halved();
        break;
    case CardKind::POINT_ATTR:
    case CardKind::POINT_POTENTIAL:
        // The target is not read: one settings row prices both kinds, so the price is the same for
        // every hero.
        if (const auto* r = Proto::fixed_rows::POINTS_SETTINGS.find("no price is shown")) {
            p.resType = r->buypoint_cost_type;
            p.full = r->buypoint_cost;
        }
        p.node = Node::OwnedCards;
        break;
    case CardKind::ADVANCE:
        p.resType = ResourceTypeDefine::FUSHI;
        // The target is a hero id, so it is read at its full 64 bits and not through anyInt32.
        p.full = ItemPopupHooks::callOr("hero advance", &ItemPopupServices::getCostStoneByHeroId, int64_t{0},
                                        anyInt64(target));
        p.node = Node::OwnedCards;
        break;
    case CardKind::TREAUSRE: {
        p.resType = ResourceTypeDefine::FUSHI;
        // The target is the treasure's bag slot, not its id. If the slot is empty both prices stay
        // hidden and the error is logged.
        if (ItemVoPtr treasure = Global::use<ItemManager>().getItemDataBySlot(anyInt32(target))) {
            // The cost is looked up for the level about to be reached: a treasure at level 2 asks
            // for the cost of level 3.
            const int32_t next = treasure->int32Or(K::ITEM_ATTR_ENHANCE) + 1;
            p.full = int64_t{ItemUtil::getTreasureLevelUpNextCost(treasure->int32Or(K::ITEM_ATTR_PROTO), next)} *
                     int64_t{count};
            // halved() cannot be used here, since it rounds down and would give 1 for 3 stones.
            p.card = (*p.full + 1) / 2; // half, rounded up: 3 stones give 2
        } else {
            LoggerHelper::ErrorF("CarduseWnd: no treasure at slot {}", anyInt32(target));
        }
        break;
    }
    case CardKind::FATE_CHANGE:
        p.resType = ResourceTypeDefine::GOLD;
        if (const auto cost =
                Proto::DungeonCommon::find(Proto::fixed_rows::COMMON_PROTO_COST_KEY, "no price is shown")) {
            p.full = *cost;
        }
        p.node = Node::OwnedCards;
        break;
    case CardKind::BLACKMARKET_RES: {
        const int32_t goods = anyInt32(target);
        if (const auto* r = Proto::findRow<Proto::bm_res_mall_goods_proto>(int64_t{goods}, "no price is shown")) {
            p.resType = r->need_restype;
            p.formatted = true;
            const auto& prices = r->need_rescount;
            // An empty list has to leave here, because size() - 1 below would wrap round to the
            // largest index and read outside the list.
            if (prices.size() == 0) {
                LoggerHelper::ErrorF("bm_res_mall_goods_proto {}: no price", goods);
                break;
            }
            // Bought more often than the list is long: the last price holds.
            const int32_t times =
                ItemPopupHooks::callOr("black market", &ItemPopupServices::getResBoughtTimes, 0, goods);
            // A negative count falls back to the first price. With prices 10, 20, 40 and 5 earlier
            // purchases the index is min(5, 2) = 2, so the full price is 40 and the card price 20.
            const size_t at = times < 0 ? 0 : std::min<size_t>(static_cast<size_t>(times), prices.size() - 1);
            p.full = prices[at];
            halved();
        }
        break;
    }
    // Neither price is set and resType stays 0, since there is nothing to pay apart from the card.
    case CardKind::POINT_SUPER_ATTR:
    case CardKind::POINT_SUPER_POTENTIAL:
        p.node = Node::OwnedCards;
        break;
    }
    return p;
}

// Runs on every opening, with only the first two or three arguments required in practice by most
// kinds; the count defaults to 1 and the parameter to an empty value.
void ItemCarduseWnd::setData(const Args& data) {
    m_type = static_cast<CardKind>(itemArgInt32(data, 0, 0));
    // any_cast would throw on a value of another type, so the type is checked first. A null card
    // is allowed from here on: it yields an empty name, an owned count of 0 and slot 0.
    m_itemdata = argIs<ItemVoPtr>(data, 1) ? std::any_cast<ItemVoPtr>(data[1]) : nullptr;
    // Kept untyped because its meaning depends on the kind: a table id, a bag slot or a 64-bit
    // hero id. It is converted where it is used.
    m_usetoId = data.size() > 2 ? data[2] : std::any();
    m_usetocount = data.size() >= 4 ? itemArgInt32(data, 3, 1) : 1;
    m_usetoparamas = data.size() > 4 ? data[4] : std::any();
    is_havedata = true;
    // The widgets must be bound before initWnd writes to them. Doing it once also keeps the click
    // handlers from being registered again on a later opening.
    if (!is_init) {
        init();
    }
    initWnd();
}

void ItemCarduseWnd::init() {
    engine::GameObject* root = gameObject();
    m_titleLb = widget::labelAt(root, "titleLb");
    m_desLb = widget::labelAt(root, "desLb");
    m_cardform = root->findChild("cardform");
    m_cardCaptionLb = widget::labelAt(root, "cardform/captionLb");
    m_cardNumLb = widget::labelAt(root, "cardform/numLb");
    m_cardpriceform = root->findChild("cardprice");
    m_cardPriceLb = widget::labelAt(root, "cardprice/numLb");
    m_fullpriceform = root->findChild("fullprice");
    m_fullPriceLb = widget::labelAt(root, "fullprice/numLb");
    m_heroCostLb = widget::labelAt(root, "herocostLb");
    m_useCardBtn = root->findChild("useCardBtn");
    m_useCardLb = widget::labelAt(root, "useCardBtn/label");
    m_noCardBtn = root->findChild("noCardBtn");
    m_noCardLb = widget::labelAt(root, "noCardBtn/label");
    // Puts a resource tip on both price icons. If an icon is missing its pointer stays null, which
    // the price lambda in initWnd checks for.
    for (auto [path, tip] :
         {std::pair{"cardprice/ressp", &m_cardpriceTip}, std::pair{"fullprice/ressp", &m_fullpriceTip}}) {
        if (engine::GameObject* go = root->findChild(path)) {
            *tip = go->GetOrAddComponent<BaseResTips>();
        }
    }
    // Must follow the lookups above, because it attaches handlers to m_useCardBtn and m_noCardBtn.
    registEvent();
    is_init = true;
}

void ItemCarduseWnd::registEvent() {
    engine::GameObject* root = gameObject();
    // Bound to the release, passing pressed as false, the one value on which onAllCloseWnd closes
    // the window.
    widget::onRelease(root->findChild("closeBtn"), this, [](ItemCarduseWnd& w) { w.onAllCloseWnd(false); });
    widget::onClick(m_useCardBtn.get(), this, [](ItemCarduseWnd& w) { w.onUseCard(); });
    widget::onClick(m_noCardBtn.get(), this, [](ItemCarduseWnd& w) { w.onNOUseCard(); });
}

// Without a card this gives 0, the same slot that a request without a card carries.
int32_t ItemCarduseWnd::cardSlot() const {
    return m_itemdata ? m_itemdata->int32Or(K::ITEM_ATTR_SLOT) : 0;
}

// Meaningful only for the kinds whose target is a hero: ADVANCE and the point kinds.
int64_t ItemCarduseWnd::heroId() const {
    return anyInt64(m_usetoId);
}

// Redraws everything from the stored members, so onBuySuccess can call it again. The common layout
// comes first and the ADVANCE and super-point adjustments last, since they hide or recolour things
// the common part has just set.
void ItemCarduseWnd::initWnd() {
    const std::string cardName = m_itemdata ? m_itemdata->stringOr(K::ITEM_ATTR_NAME) : std::string();
    widget::setText(m_desLb.get(), lan(descriptionKey(m_type), {cardName}));
    const CardUsePrices p = pricesOf(m_type, m_itemdata.get(), m_usetoId, m_usetocount);

    widget::show(m_cardform.get(), p.node != Node::Hidden);
    if (p.node == Node::OneCard) {
        widget::setText(m_cardCaptionLb.get(), lan("ITEM_LANGUAGE_CARD_SKILL_COSTCARD_STR"));
        widget::setText(m_cardNumLb.get(), "1");
    } else if (p.node == Node::OwnedCards) {
        widget::setText(m_cardCaptionLb.get(), lan("ITEM_LANGUAGE_OWNCAR_STR"));
        // Counts by item type and not by stack: one card in one slot and two in another show as 3.
        const int32_t owned =
            m_itemdata ? Global::use<ItemManager>().getItemNumByProto(m_itemdata->int32Or(K::ITEM_ATTR_PROTO)) : 0;
        widget::setText(m_cardNumLb.get(), std::to_string(owned));
    }

    // Both prices are paid in the same resource, so one reading serves both colour checks.
    const int64_t have = held(p.resType);
    // An empty amount hides the form and returns before the tip or label is touched. The tip gets
    // the resource type and the label the amount, in big-number form only if the kind asks for it.
    auto price = [&](engine::GameObject* form, engine::ui::UILabel* label, BaseResTips* tip,
                     const std::optional<int64_t>& amount) {
        widget::show(form, amount.has_value());
        if (!amount) {
            return;
        }
        if (tip) {
            tip->setProtoId(p.resType, ITEM_TIP_OFFSET_Y, true);
        }
        widget::setText(label,
                        p.formatted ? UIUtils::getBigNumFormatByType(p.resType, *amount) : std::to_string(*amount));
        updateCostcolor(label, *amount, have);
    };
    price(m_cardpriceform.get(), m_cardPriceLb.get(), m_cardpriceTip.get(), p.card);
    price(m_fullpriceform.get(), m_fullPriceLb.get(), m_fullpriceTip.get(), p.full);

    widget::setText(m_useCardLb.get(), lan("ITEM_LANGUAGE_CARD_SKILL_USE_CARD_STR"));
    // The row may be absent, for instance for super points, whose resource type is 0; the button
    // text then gets an empty resource name.
    const auto* res = Proto::findRow<Proto::res_type_proto>(p.resType, Proto::mayLack);
    widget::setText(m_noCardLb.get(),
                    lan("ITEM_LANGUAGE_CARD_SKILL_USE_RES_STR", {res ? std::string(res->des) : std::string()}));
    widget::show(m_noCardLb ? m_noCardLb->gameObject() : nullptr, true);
    widget::show(m_heroCostLb ? m_heroCostLb->gameObject() : nullptr, m_type == CardKind::ADVANCE);
    widget::show(m_noCardBtn.get(), true);

    if (m_type == CardKind::ADVANCE) {
        const int64_t hero = heroId();
        // If no hero is found the cost label keeps its previous text; the rest of the layout still
        // goes ahead.
        if (auto brief = ItemHooks::callOr("hero roster", &ItemServices::getHeroDataById,
                                           std::optional<ItemHeroBrief>(), hero)) {
            const int32_t dup = ItemPopupHooks::callOr("hero advance", &ItemPopupServices::getCostHeroNum, 0, hero);
            widget::setText(m_heroCostLb.get(),
                            lan("ITEM_LANGUAGE_CARD_ADVANCE_COSTHERO_STR", {brief->name, std::to_string(dup)}));
            const auto* row = Proto::findRow<Proto::servant_hero_proto>(brief->protoId, Proto::mayLack);
            RoleUtil::setRoleNameByQuality(m_heroCostLb.get(), row ? row->quality : 0);
        }
        // Enough stones show in plain white, not the finish colour.
        if (m_fullPriceLb && p.full) {
            // Has to come after the price lambda, which has already given this label the ordinary
            // finish colour.
            m_fullPriceLb->setColor(have < *p.full ? ColorDefine::UnFinishConditionColor : engine::Color::white());
        }
        moveTo(m_fullpriceform.get(), std::nullopt, -92.0f);
        if (engine::GameObject* icon = m_fullpriceform ? m_fullpriceform->findChild("ressp") : nullptr) {
            if (auto* box = icon->GetComponent<engine::ui::BoxCollider>()) {
                box->setEnabled(false);
            }
        }
        // Hides the caption only. The button itself stays visible and still sends the request
        // without a card.
        widget::show(m_noCardLb ? m_noCardLb->gameObject() : nullptr, false);
    }
    if (isSuperKind(m_type)) {
        // Only the card can be used.
        moveTo(m_cardform.get(), 138.0f, std::nullopt);
        moveTo(m_useCardBtn.get(), 0.0f, std::nullopt);
        widget::show(m_fullpriceform.get(), false);
        widget::show(m_noCardBtn.get(), false);
    }
    initEngPos();
}

void ItemCarduseWnd::initEngPos() {
    widget::setText(m_titleLb.get(), lan("GUILD_LANGUAGE_TRANSFORM_TITLE_STR"));
}

// Slot 0 means that no card is used. Each kind reads the target in the width its request takes.
// The window is not closed here, so a refused request leaves it open for another try.
void ItemCarduseWnd::sendRequest(int32_t slot) {
    using S = ItemPopupServices;
    const char* who = "card request";
    switch (m_type) {
    case CardKind::SKILL:
        ItemPopupHooks::call(who, &S::send_school_study_c2s, anyInt32(m_usetoId), slot);
        break;
    case CardKind::LIBRARY:
        ItemPopupHooks::call(who, &S::send_library_read_c2s, anyInt32(m_usetoId), slot);
        break;
    case CardKind::BAR:
        // Ten draws in one request, matching the ten-draw cost that pricesOf shows.
        ItemPopupHooks::call(who, &S::send_recruit_draw_c2s, anyInt32(m_usetoId), 10, slot);
        break;
    case CardKind::BLACKMARKET_COLLEGE:
        // The only request here that passes the count on.
        ItemPopupHooks::call(who, &S::send_bm_college_buy_c2s, anyInt32(m_usetoId), m_usetocount, slot);
        break;
    case CardKind::BLACKMARKET_MALL:
        ItemPopupHooks::call(who, &S::send_bm_sundry_buy_c2s, anyInt32(m_usetoId), slot);
        break;
    case CardKind::ADVANCE:
        ItemPopupHooks::call(who, &S::send_hero_upgrade_exe_c2s, heroId(), slot);
        break;
    case CardKind::TREAUSRE:
        ItemPopupHooks::call(who, &S::send_treasure_enhance_c2s, anyInt32(m_usetoId), slot);
        break;
    case CardKind::FATE_CHANGE:
        ItemPopupHooks::call(who, &S::send_dungeon_change_fate_c2s, slot);
        break;
    case CardKind::BLACKMARKET_RES:
        ItemPopupHooks::call(who, &S::send_bm_res_buy_c2s, anyInt32(m_usetoId), slot);
        break;
    // The point kinds end up here and send nothing, as their handlers use sendPointCard and
    // buyPoints.
    default:
        break;
    }
}

// Static, because it runs from the chooser's callback after this window has been hidden;
// everything it needs is passed in.
void ItemCarduseWnd::sendPointCard(CardKind kind, int64_t heroId, int32_t attrKey, int32_t cardSlot, int32_t n) {
    if (n < 1) {
        LoggerHelper::ErrorF("CarduseWnd: a point count of {} is refused", n);
        return;
    }
    // A single entry is sent, with the count in one of two fields: 3 super attribute points set
    // super_point to 3 and leave point alone.
    qz_net::point_data d;
    d.attr_effect_id = attrKey;
    (isSuperKind(kind) ? d.super_point : d.point) = n;
    // The distribution type is 1 for attributes and 2 for potential, whether or not the points are
    // super points.
    ItemPopupHooks::call("hero points", &ItemPopupServices::send_point_dispatch_c2s, heroId, isAttrKind(kind) ? 1 : 2,
                         std::vector<qz_net::point_data>{d}, cardSlot);
}

// Buys normal points with the resource. The types argument follows the same numbering, 1 for
// attributes and 2 for potential, and the last argument is a card slot of 0.
void ItemCarduseWnd::buyPoints(int64_t heroId, int32_t types, int32_t n) {
    if (n < 1) {
        LoggerHelper::ErrorF("CarduseWnd: a point purchase of {} is refused", n);
        return;
    }
    ItemPopupHooks::call("hero points", &ItemPopupServices::send_point_buy_c2s, heroId, types, n, 0);
}

std::shared_ptr<MultiUseVo> ItemCarduseWnd::pointChooserVo(CardKind kind, int64_t hero, int32_t attrKey,
                                                           int32_t cardProto) {
    using PT = RoleDefine::RolePointAddType;
    // Anything that is not one of the first three kinds becomes SUPER_PROTENT, so call this with
    // point kinds only.
    const PT pointType = kind == CardKind::POINT_ATTR         ? PT::ATTR
                         : kind == CardKind::POINT_POTENTIAL  ? PT::PROTENT
                         : kind == CardKind::POINT_SUPER_ATTR ? PT::SUPER_ATTR
                                                              : PT::SUPER_PROTENT;
    auto vo = std::make_shared<MultiUseVo>();
    const auto [limit, capFlag] =
        ItemPopupHooks::callOr("hero points", &ItemPopupServices::getHeroCanBuyPointBySpecialType,
                               std::pair<int32_t, int32_t>{0, 0}, hero, static_cast<int32_t>(pointType), attrKey);
    vo->p_useLimitNum = limit;
    const bool super = isSuperKind(kind);
    const bool attr = isAttrKind(kind);
    // The flag counts only when it matches the kind, 1 for normal and 2 for super points. A super
    // kind with flag 1 therefore falls through to the lord or general text. Testing the cap first
    // lets its message win over the lord's.
    if (capFlag == (super ? 2 : 1)) {
        vo->p_useLimtStr =
            super ? lan("MAX_ADD_SUPER_POINT_LIMIT_TIPS", {"1000"}) : lan("MAX_ADD_POINT_LIMIT_TIPS", {"500"});
    } else if (ItemPopupHooks::callOr("hero store", &ItemPopupServices::isHeroLord, false, hero)) {
        vo->p_useLimtStr = lan(attr ? "HERO_LORD_POINT_NOATTR_STR" : "HERO_LORD_POTETIAL_NOATTR_STR");
    } else {
        vo->p_useLimtStr =
            lan(attr ? "ROLE_LANGUAGE_POINT_ATTR_CANNOT_EXTENT_STR" : "ROLE_LANGUAGE_POINT_PRO_CANNOT_EXTENT_STR");
    }
    vo->p_titleStr = lan(attr ? "MULTI_USE_TIPS_USE_ATTRCARD" : "MULTI_USE_TIPS_USE_POTENTRIALCARD");
    vo->p_haveNum = Global::use<ItemManager>().getItemNumByProto(cardProto);
    vo->p_haveNumStr = lan(attr ? "MULTI_USE_TIPS_TOTALNUM_ATTRCARD" : "MULTI_USE_TIPS_TOTALNUM_POTETIALCARD",
                           {std::to_string(vo->p_haveNum)});
    return vo;
}

// Copies everything out of the members before hiding the window, because the callback runs later
// and must not reach back into this object.
void ItemCarduseWnd::openPointChooser() {
    const CardKind kind = m_type;
    const int64_t hero = heroId();
    // The attribute key is optional; 0 is used if the opener gave none.
    const int32_t attrKey = m_usetoparamas.has_value() ? anyInt32(m_usetoparamas) : 0;
    const int32_t slot = cardSlot();
    const int32_t cardProto = m_itemdata ? m_itemdata->int32Or(K::ITEM_ATTR_PROTO) : 0;
    Global::use<PopWindowManager>().hide(WndNameDefine::ITEM_CARD_USE_WND, {});
    std::function<void(int32_t)> chosen = [kind, hero, attrKey, slot](int32_t n) {
        sendPointCard(kind, hero, attrKey, slot, n);
    };
    Global::use<PopWindowManager>().open(
        WndNameDefine::MULTI_USE_WND, {pointChooserVo(kind, hero, attrKey, cardProto), chosen, std::any(), std::any()});
}

void ItemCarduseWnd::onUseCard() {
    if (isPointKind(m_type)) {
        openPointChooser();
        return;
    }
    sendRequest(cardSlot());
}

void ItemCarduseWnd::onNOUseCard() {
    if (isSuperKind(m_type)) {
        return; // only the card can be used
    }
    // Normal points can also be bought with the resource, so the purchase window takes over and
    // returns the count through the callback. As above, the callback holds only copies.
    if (m_type == CardKind::POINT_ATTR || m_type == CardKind::POINT_POTENTIAL) {
        const int64_t hero = heroId();
        const bool attr = m_type == CardKind::POINT_ATTR;
        Global::use<PopWindowManager>().hide(WndNameDefine::ITEM_CARD_USE_WND, {});
        using BT = OutPostDefine::BUY_TIMES_TYPE;
        const int32_t buyType = static_cast<int32_t>(attr ? BT::BUY_ATTR_POINT : BT::BUY_POTENTIAL_POINT);
        std::function<void(int32_t)> bought = [hero, attr](int32_t n) { buyPoints(hero, attr ? 1 : 2, n); };
        Global::use<PopWindowManager>().open(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND,
                                             {int32_t{0},
                                              static_cast<int32_t>(OutPostDefine::OutPostBuyLeftType::BEAUTO), buyType,
                                              bought, Args{std::any(hero)}});
        return;
    }
    sendRequest(0);
}

void ItemCarduseWnd::onBuySuccess() {
    // Before init the widgets are unbound, so there is nothing to refresh.
    if (!is_init) {
        return;
    }
    // Asks the bag by item type, so a second stack of the same card keeps the window open after
    // the first is used up. Other kinds skip this check and are simply redrawn.
    if (isPointKind(m_type) &&
        (!m_itemdata || Global::use<ItemManager>().getItemNumByProto(m_itemdata->int32Or(K::ITEM_ATTR_PROTO)) <= 0)) {
        Global::use<PopWindowManager>().hide(WndNameDefine::ITEM_CARD_USE_WND, {});
        return;
    }
    initWnd();
}

void ItemCarduseWnd::onAllCloseWnd(bool pressed) {
    if (!pressed) {
        closeWindow(WndNameDefine::ITEM_CARD_USE_WND);
    }
}

} // namespace kt
