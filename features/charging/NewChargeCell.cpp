/*
 * Draws one charge entry in the layout its key asks for and starts the matching purchase when it
 * is tapped. Drawing needs two things that may arrive in either order, the item template from
 * setCellGo and the key from SetData, and whichever comes second triggers updateUI. From there the
 * key's type picks one of three draw methods, and the click handlers branch on the same type. A
 * group purchase adds a back side with its rewards and a countdown that Update drives while
 * m_timecount is set. One cell can be given a new key later, so the draw methods also undo widget
 * states that another variant may have left.
 */
#include "features/charging/NewChargeCell.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ChargeDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/charging/ChargeManager.h"
#include "features/charging/ChargeStore.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "tables/RowLookup.h"
#include "tables/charge_gift.h"
#include "tables/growth_misc.h"
#include "tables/store_recharge.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace kt {

namespace {

using Charge = ChargeDefine::ChargeType;
using charge_cell::BLUEPAY;
using charge_cell::MYCARD;
using charge_cell::NORMAL;
using engine::GameObject;
using engine::Vector3;
using engine::ui::UILabel;
using engine::ui::UISprite;

// A null object is skipped, so callers can pass the result of a child lookup or a missing icon
// straight in.
void place(GameObject* go, Vector3 at) {
    if (go) {
        go->transform()->setLocalPosition(at);
    }
}

// Rates are in tenths of a percent: 25 reads 2.5.
std::string rateText(int32_t rate) {
    // The divisor is a double because integer division would drop the tenth: 125 gives 12.5 here,
    // not 12.
    return fmt::format("{}", static_cast<double>(rate) / 10.0);
}

} // namespace

std::optional<CardReward> cardRewardOf(int32_t cardType) {
    const auto* row = Proto::findRow<Proto::privilege_card_proto>(cardType, "the charge cell shows no card reward");
    if (!row) {
        return std::nullopt;
    }
    // The order of the tests matters: the list must hold an entry before it is indexed, and the
    // entry must be non-null before its size is read. Two elements are required because at(0) is
    // taken as the id and at(1) as the count.
    if (row->rewards.empty() || !row->rewards[0] || row->rewards[0]->size() < 2) {
        LoggerHelper::ErrorF("charge cell: privilege_card_proto has no reward pair for card {}", cardType);
        return std::nullopt;
    }
    return CardReward{row->rewards[0]->at(0), row->rewards[0]->at(1)};
}

// Entry 1 leaves out channels whose rate is below 1, while entry 2 keeps every row and drops just
// the gift part. For entry 2, a price of 50, gold of 100 and a rate of 25 give the pair "50 THB  =
// " and "100 + (2.5% gift)". Another entry number gives an empty list.
std::vector<std::pair<std::string, std::string>> bluePayLines(int32_t entry) {
    std::vector<std::pair<std::string, std::string>> lines;
    if (entry == 1) {
        for (const auto& row : Proto::bluepay_recharge_proto::Instance().table()) {
            if (row.rate >= 1) {
                lines.emplace_back(std::string(row.channel), "+ " + rateText(row.rate) + "%");
            }
        }
    } else if (entry == 2) {
        for (const auto& row : Proto::bluecoins_recharge_proto::Instance().table()) {
            std::string suffix = std::to_string(row.gold);
            if (row.rate >= 1) {
                suffix += " + (" + rateText(row.rate) + "% gift)";
            }
            lines.emplace_back(std::to_string(row.price) + " THB  = ", std::move(suffix));
        }
    }
    return lines;
}

GameObject* NewChargeCell::at(std::string_view path) const {
    return widget::childAt(gameObject(), path);
}

UILabel* NewChargeCell::label(std::string_view path) const {
    return widget::labelAt(gameObject(), path);
}

GridDataId NewChargeCell::GetDataId() {
    // Packs the store kind above the charge id, so the same id under two kinds gives two different
    // values: type 2 with id 15 becomes 2000000015. This holds while ids stay within 0 to
    // 999999999. The multiplication is done in 64 bits because a type of 3 would already exceed an
    // int32_t.
    return GridDataId(int64_t{key.type} * 1'000'000'000LL + key.chargeid);
}

// Wires the buttons and writes the captions that do not depend on the key. SetData calls it while
// is_init is still false, so the handlers are attached once however often the key changes.
void NewChargeCell::init() {
    is_init = true;
    engine::Ref<NewChargeCell> self(this);
    // Wraps a member function so that the handler tests its Ref before calling. A bare this would
    // be called even after the cell was gone.
    auto guarded = [self](void (NewChargeCell::*fn)()) {
        return [self, fn] {
            if (self) {
                (self.get()->*fn)();
            }
        };
    };
    widget::onRowClick(at("front/bgSp"), this, [fn = guarded(&NewChargeCell::onClickBg)](auto&) { fn(); });
    widget::onRowClick(at("front/bgSp/buyBtn"), this, [fn = guarded(&NewChargeCell::onClickBuy)](auto&) { fn(); });
    widget::onRowClick(at("front/box/checkBtn"), this, [fn = guarded(&NewChargeCell::onClickCheck)](auto&) { fn(); });
    widget::onRowClick(at("back/backBtn"), this, [fn = guarded(&NewChargeCell::onClickBack)](auto&) { fn(); });
    widget::setText(label("front/tag/tagLb"), UIUtils::lanStr("NEW_CHARGE_LANGUAGE_FIRST_CHARTGE_TAG_STR"));
    widget::setText(label("front/box/time/captionLb"), UIUtils::lanStr("CHARGE_LANGUAGE_GROUP_BUY_COUNTTIME_STR"));
    widget::setText(label("front/get/doubleLb"), "X2");
}

// Stores the template that initItemGo copies for the reward items. If the key came first, SetData
// has skipped its draw because is_cellready was false, so the draw is made up for here.
void NewChargeCell::setCellGo(GameObject* go) {
    m_itemgo = go;
    is_cellready = true;
    if (is_init && is_havedata) {
        updateUI();
    }
}

void NewChargeCell::SetData(const GridData& data) {
    auto k = data.as<ChargeCellKey>();
    if (!k) {
        LoggerHelper::Error("charge cell: given something other than a charge key; it is left as it was");
        return;
    }
    if (!is_init) {
        init();
    }
    // The shared pointer is kept so that GetData hands back the same object, while the rest of the
    // cell reads the copy in key. A later change to the shared object therefore shows up after
    // another SetData, not before.
    m_keyData = k;
    key = *k;
    is_havedata = true;
    if (is_cellready) {
        updateUI();
    }
}

void NewChargeCell::updateUI() {
    // Clears what a previous key may have left: a running countdown and the BluePay lines. The
    // group purchase branch and updateUIBluePay turn them on again when the new key needs them. An
    // unknown type stops after this reset.
    m_timecount = false;
    widget::show(at("front/bluepay"), false);
    if (key.type == NORMAL) {
        updateUINormal();
    } else if (key.type == MYCARD) {
        updateUIMycard();
    } else if (key.type == BLUEPAY) {
        updateUIBluePay();
    }
}

// The kind is tested first because ids of different kinds overlap in principle: BluePay entries
// use 1 and 2, which must not be looked up as packs of the game's own table.
bool NewChargeCell::isGroupPurchase() const {
    return key.type == NORMAL && ChargeManager::getIsGrouppurchaseByChargeId(key.chargeid);
}

// The tag needs a plain pack with a non-zero limit. Cards, group purchases, MyCard and BluePay
// entries, and ids without a row all end with it hidden, so each draw method can call this without
// testing first.
void NewChargeCell::unpdateTag() {
    bool shown = false;
    if (key.type == NORMAL) {
        const auto* row = Proto::findRow<Proto::recharge_proto>(key.chargeid, Proto::mayLack);
        shown = row && row->type == static_cast<int32_t>(Charge::NORMAL) && row->limit != 0;
    }
    widget::show(at("front/tag"), shown);
}

// Centres the icon, the amount and the optional X2 as one line by moving their parent left by half
// the total width. With an icon 40 wide and an amount 70 wide, the width is 40 + 70 - 10 = 100 and
// the parent goes to x = -50. An X2 label 30 wide raises that to 130 and x = -65. The amount's
// text must be set before the call, since its width is measured here.
void NewChargeCell::centreGoldLine(bool withDouble) {
    UISprite* gold = widget::spriteAt(gameObject(), "front/get/goldSp");
    UILabel* amount = label("front/get/goldLb");
    UILabel* twice = label("front/get/doubleLb");
    int32_t width = 0;
    if (gold && amount) {
        // Lays the text out now, so that the width read next belongs to the new text and not to
        // the one shown before.
        amount->processText();
        width = gold->width() + amount->width() - 10;
        if (withDouble && twice) {
            const Vector3 p = amount->gameObject()->transform()->localPosition();
            const Vector3 d = twice->gameObject()->transform()->localPosition();
            // The X2 label starts 8 units past the amount's end: an amount at x = 20 that is 70
            // wide puts it at 98. Its own y and z are kept.
            place(twice->gameObject(), Vector3(p.x + static_cast<float>(amount->width()) + 8, d.y, d.z));
            width += twice->width();
        }
    }
    widget::show(twice, withDouble);
    if (GameObject* line = at("front/get")) {
        const Vector3 p = line->transform()->localPosition();
        place(line, Vector3(static_cast<float>(-(width / 2)), p.y, p.z));
    }
}

// Draws a pack of the game's own table. The row's type sorts it into group purchase, card or plain
// pack, and each of the three shows and hides its own blocks, because the cell may have held
// another kind before. Without a row the method returns early and the remaining widgets stay as
// they were.
void NewChargeCell::updateUINormal() {
    const auto* row = Proto::findRow<Proto::recharge_proto>(int64_t{key.chargeid}, "the cell is not drawn");
    if (!row) {
        return;
    }
    unpdateTag();
    widget::setText(label("front/nameLb"), std::string(row->itemdes));
    UISprite* icon = widget::spriteAt(gameObject(), "front/iconSp");
    widget::setSprite(icon, std::string(row->icon));
    if (icon) {
        UIUtils::changeSpriteToFixNormal(icon, 1.0f);
    }
    const auto kind = static_cast<Charge>(row->type);
    // The layout goes by the row's type, while turning over and the countdown go by
    // isGroupPurchase, which asks ChargeManager. Both have to agree on a pack:
    // updateGroupPurchaseState leaves the button and the time alone when isGroupPurchase says no.
    const bool group = kind == Charge::EVERYDAY || kind == Charge::EVERYWEEK || kind == Charge::EVERYMONTH;
    const bool card = kind == Charge::MONTH || kind == Charge::SURPER || kind == Charge::PHY_CARD;
    GameObject* iconGo = icon ? icon->gameObject() : nullptr;
    if (group) {
        place(iconGo, Vector3(0, 26, 0));
        widget::show(at("front/get"), false);
    } else {
        place(iconGo, card ? Vector3(4, 45, 0) : Vector3(4, 12, 0));
        widget::show(at("front/get"), true);
        widget::setText(label("front/get/goldLb"), std::to_string(row->getgoldnum));
        // The X2 follows the limit alone, so a card with a non-zero limit shows it too, although
        // unpdateTag gives the tag to plain packs only.
        centreGoldLine(row->limit != 0);
    }
    widget::show(at("front/box"), group);
    widget::show(at("front/card"), card);
    if (group) {
        // The three calls depend on their order. initItemGo creates the item cells that initItem
        // fills, and the purchase state then decides between the buy button and the countdown.
        initItemGo();
        initItem();
        updateGroupPurchaseState();
    } else {
        // Shown explicitly because a group purchase drawn earlier in this cell may have hidden the
        // button while it could not be bought.
        widget::show(at("front/bgSp/buyBtn"), true);
    }
    if (card) {
        if (auto reward = cardRewardOf(row->type)) {
            // Resources and items take their icons from different sources and have separate
            // sprites, so exactly one of the two is shown and filled.
            const bool res = ItemUtil::getIsResProto(reward->protoId);
            widget::show(at("front/card/goldSp"), res);
            widget::show(at("front/card/itembgSp"), !res);
            if (res) {
                widget::setSprite(widget::spriteAt(gameObject(), "front/card/goldSp"),
                                  ResourceTypeDefine::getRespath(reward->protoId));
            } else {
                widget::setSprite(widget::spriteAt(gameObject(), "front/card/itembgSp"),
                                  ItemUtil::getIconPath(reward->protoId));
            }
            widget::setText(label("front/card/goldLb"),
                            UIUtils::lanStr(kind == Charge::PHY_CARD ? "NEW_CHARGE_LANGUAGE_PHY_DAYLYREWARD_STR"
                                                                     : "NEW_CHARGE_LANGUAGE_DAYLYREWARD_STR",
                                            {std::to_string(reward->count)}));
        }
        ChargeManager& m = Global::use<ChargeManager>();
        std::string effect;
        // The month card is the one whose text depends on the player: the days left while it is
        // held, an offer text otherwise. The other two card types share one fixed text.
        if (kind == Charge::MONTH) {
            effect = m.getIshaveCard(static_cast<int32_t>(Charge::MONTH))
                         ? UIUtils::lanStr("MONTH_CARD_EFFECT_STR", {std::to_string(m.getMonthLeftDay())})
                         : UIUtils::lanStr("CHARGE_LANGUAGE_NEWCARD_MONTH_EFFECT_STR");
        } else {
            effect = UIUtils::lanStr("CHARGE_LANGUAGE_NEWCARD_SUPER_EFFECT_STR");
        }
        widget::setText(label("front/card/effectLb"), effect);
    }
    const std::string exp = UIUtils::lanStr("CHARGE_LANGUAGE_ADDEXP_STR", {std::to_string(row->vipexp)});
    widget::setText(label("front/vipexpLb"), exp);
    widget::setText(label("back/vipexpLb"), exp);
    initPalt(Global::use<ChargeManager>().getDefaultPrice(*row));
}

void NewChargeCell::initPalt(const std::string& defaultPrice) {
    const auto* row = Proto::findRow<Proto::recharge_proto>(key.chargeid, Proto::mayLack);
    if (!row) {
        return;
    }
    // The store's localised price wins; an empty string means there is none, and the default price
    // worked out by the caller is shown instead.
    const std::string price = Global::use<ChargeManager>().getStoreLocalPrice(*row, key.chargeid);
    widget::setText(label("front/bgSp/buyBtn/priceLb"), price.empty() ? defaultPrice : price);
}

// Draws a MyCard pack from its own table. It uses the same widgets as the other variants, so the
// gold line and the buy button are switched on again and the group purchase box is switched off.
void NewChargeCell::updateUIMycard() {
    const auto* row = Proto::findRow<Proto::mycard_recharge_proto>(int64_t{key.chargeid}, "the cell is not drawn");
    if (!row) {
        return;
    }
    UISprite* icon = widget::spriteAt(gameObject(), "front/iconSp");
    widget::setSprite(icon, std::string(row->icon));
    if (icon) {
        UIUtils::changeSpriteToFixNormal(icon, 1.0f);
        place(icon->gameObject(), Vector3(0, 2, 0));
    }
    widget::show(at("front/get"), true);
    unpdateTag();
    widget::setText(label("front/get/goldLb"), std::to_string(row->gold));
    centreGoldLine(false);
    widget::setText(label("front/bgSp/buyBtn/priceLb"), "NT$" + std::to_string(row->price) + "(MyCard)");
    widget::setText(label("front/nameLb"), std::string(row->title));
    widget::show(at("front/box"), false);
    widget::show(at("front/bgSp/buyBtn"), true);
    // The bonus needs both a running activity and at least 1 extra gold in the row. Without the
    // activity hook the fallback is false and the pack is drawn without a bonus.
    const bool bonus =
        StoreFlowHooks::callOr("MyCard activity", &StoreFlowServices::myCardIsInActivity, false) && row->add_gold >= 1;
    widget::show(at("front/card"), bonus);
    // The experience shown counts the bonus gold as well: 300 gold with 30 extra reads 330 during
    // the activity and 300 outside it.
    int32_t exp = row->gold;
    if (bonus) {
        exp += row->add_gold;
        widget::show(at("front/card/goldSp"), true);
        widget::show(at("front/card/itembgSp"), false);
        widget::setSprite(widget::spriteAt(gameObject(), "front/card/goldSp"),
                          ResourceTypeDefine::getRespath(ResourceTypeDefine::GOLD));
        place(at("front/card/goldSp"), Vector3(30, 102, 0));
        place(at("front/card/goldLb"), Vector3(50, 100, 0));
        place(at("front/card/effectLb"), Vector3(-40, 100, 0));
        widget::setText(label("front/card/goldLb"), std::to_string(row->add_gold));
        widget::setText(label("front/card/effectLb"), UIUtils::lanStr("MYCARD_CHARGE_GIFT_STR"));
    }
    const std::string text = UIUtils::lanStr("CHARGE_LANGUAGE_ADDEXP_STR", {std::to_string(exp)});
    widget::setText(label("front/vipexpLb"), text);
    widget::setText(label("back/vipexpLb"), text);
}

// Draws one of the two BluePay entries, which have no row of their own: id 1 is BluePay, and the
// price label treats any other id as BlueCoins. The rate lines are built afresh on each draw.
void NewChargeCell::updateUIBluePay() {
    UISprite* icon = widget::spriteAt(gameObject(), "front/iconSp");
    widget::setSprite(icon, "chaodaqianxiang");
    if (icon) {
        UIUtils::changeSpriteToFixNormal(icon, 1.0f);
        place(icon->gameObject(), Vector3(0, 70, 0));
    }
    for (const char* path : {"front/get", "front/vipexpLb", "back/vipexpLb", "front/nameLb", "front/box"}) {
        widget::show(at(path), false);
    }
    unpdateTag();
    widget::show(at("front/bgSp/buyBtn"), true);
    widget::setText(label("front/bgSp/buyBtn/priceLb"), key.chargeid == 1 ? "BluePay" : "BlueCoins");
    GameObject* holder = at("front/bluepay");
    GameObject* tmpl = at("front/bluepayLine");
    if (holder) {
        // Old lines are removed first, or a redraw would stack new ones on top of them. The loop
        // runs from the end because each immediate destroy shortens the list, and going backwards
        // keeps the remaining indices valid.
        for (size_t i = holder->childCount(); i > 0; --i) {
            engine::Object::DestroyImmediate(holder->child(i - 1));
        }
        widget::show(holder, true);
        int32_t n = 0;
        for (const auto& [prefix, suffix] : bluePayLines(key.chargeid)) {
            GameObject* line = tmpl ? engine::Instantiate(tmpl, holder) : GameObject::Create("line", holder);
            line->SetActive(true);
            // Lines are spaced 30 units downwards, so the third one (n = 2) sits at y = -60.
            place(line, Vector3(-100, static_cast<float>(-30 * n), 0));
            widget::setText(widget::labelAt(line, "prefixLb"), prefix);
            widget::setText(widget::labelAt(line, "suffixLb"), suffix);
            const bool coins = key.chargeid == 2;
            widget::show(widget::childAt(line, "goldSp"), coins);
            if (coins) {
                place(widget::childAt(line, "goldSp"), Vector3(80, 0, 0));
                place(widget::childAt(line, "suffixLb"), Vector3(120, 0, 0));
            }
            ++n;
        }
    }
    widget::show(at("front/card"), false);
}

// Creates the m_maxnum reward cells once per charge cell; later keys reuse them through initItem.
// The flag is set before the position is looked up, so a prefab without back/itemPos is tried once
// and m_itemcells stays empty.
void NewChargeCell::initItemGo() {
    if (m_isinititem) {
        return;
    }
    m_isinititem = true;
    GameObject* pos = at("back/itemPos");
    if (!pos) {
        return;
    }
    for (int32_t j = 0; j < m_maxnum; ++j) {
        GameObject* go = m_itemgo ? engine::Instantiate(m_itemgo.get(), pos) : GameObject::Create("item", pos);
        go->SetActive(true);
        // Two columns with a step of 136: the four items land at (0, 0), (136, 0), (0, -136) and
        // (136, -136).
        place(go, Vector3(static_cast<float>(136 * (j % 2)), static_cast<float>(-136 * (j / 2)), 0));
        auto* item = go->GetOrAddComponent<BaseItem>();
        item->is_needShowName = false;
        m_itemcells.emplace_back(item);
    }
}

// Fills the reward cells for the current key and hides the spare ones. Three rewards with two
// counts show two items, and pairs beyond the fourth have no cell to go to.
void NewChargeCell::initItem() {
    const auto* row =
        key.type == NORMAL ? Proto::findRow<Proto::group_purchase_proto>(key.chargeid, Proto::mayLack) : nullptr;
    // Rewards and their counts are parallel lists: only pairs that have both are shown.
    const size_t shown = row ? std::min(row->rewards.size(), row->rewards_count.size()) : 0;
    for (size_t i = 0; i < m_itemcells.size(); ++i) {
        BaseItem* item = m_itemcells[i].get();
        if (!item) {
            continue;
        }
        // This test also protects the row accesses below: without a row shown is 0, so every cell
        // is hidden here before row is read.
        if (i >= shown) {
            widget::show(item->gameObject(), false);
            continue;
        }
        widget::show(item->gameObject(), true);
        auto vo = std::make_shared<ItemVo>();
        if (vo->initDataByProtoId(row->rewards[i], row->rewards_count[i], 0)) {
            item->SetData(vo);
        }
        item->setCountPos(41, -35);
        item->setCountFontSize(22);
        item->setNameFontSize(26);
        item->setNamePos(0, -73);
    }
}

// Chooses between the buy button and the countdown, which exclude each other. The window also
// calls it when the state of one group purchase changes, so it must work without a full redraw.
void NewChargeCell::updateGroupPurchaseState() {
    if (!isGroupPurchase()) {
        m_timecount = false;
        return;
    }
    // The fallback is true: with no hook installed, the pack counts as buyable and no countdown
    // starts.
    const bool canBuy =
        ChargeHooks::callOr("group purchases", &ChargeServices::getIsGrouppurchaseCanBuy, true, key.chargeid);
    widget::show(at("front/box/time"), !canBuy);
    widget::show(at("front/bgSp/buyBtn"), canBuy);
    if (canBuy) {
        m_timecount = false;
        return;
    }
    updateTime();
}

// Writes the remaining time, or ends the countdown once nothing remains. At the end it asks again
// whether the pack can be bought. On a no, the button stays hidden and Update stops asking, until
// updateGroupPurchaseState or a redraw runs.
void NewChargeCell::updateTime() {
    const int32_t left =
        ChargeHooks::callOr("group purchases", &ChargeServices::getGrouppurchaseLeftTime, 0, key.chargeid);
    // Remembered on both paths, because Update compares against it to decide whether the clock has
    // moved on.
    m_lastTime = TimeUtils::GetTime();
    if (left > 0) {
        m_timecount = true;
        widget::setText(label("front/box/time/timeLb"), ServerDataTimeManager::getHaveDayInfoTime(left));
        return;
    }
    m_timecount = false;
    if (ChargeHooks::callOr("group purchases", &ChargeServices::getIsGrouppurchaseCanBuy, false, key.chargeid)) {
        widget::show(at("front/box/time"), false);
        widget::show(at("front/bgSp/buyBtn"), true);
    }
}

void NewChargeCell::Update() {
    // Refreshes when the clock value changes rather than on each call, which keeps the label and
    // the hook from being worked several times for the same value.
    if (m_timecount && TimeUtils::GetTime() != m_lastTime) {
        updateTime();
    }
}

// Turns the cell to its other side. is_turn locks it until the tween's callback runs, so a tap
// during the turn is dropped and two tweens do not work on the same sides at once.
void NewChargeCell::turn(bool toBack) {
    if (is_turn) {
        return;
    }
    is_turn = true;
    engine::Ref<NewChargeCell> self(this);
    GameObject* front = at("front");
    GameObject* back = at("back");
    UIUtils::addTurnTween(toBack ? front : back, toBack ? back : front, m_duration, 0, [self] {
        if (self) {
            self->is_turn = false;
        }
    });
}

void NewChargeCell::onClickCheck() {
    turn(true);
}

void NewChargeCell::onClickBack() {
    turn(false);
}

// A tap on the background buys at once, except for a group purchase, where it turns the cell over
// to show the rewards. The purchase itself then goes through the buy button.
void NewChargeCell::onClickBg() {
    if (!is_havedata) {
        return;
    }
    if (key.type == NORMAL) {
        if (isGroupPurchase()) {
            turn(true);
        } else {
            doCharge();
        }
    } else if (key.type == MYCARD) {
        doChargeMyCard();
    } else if (key.type == BLUEPAY) {
        doChargeBluePay();
    }
}

void NewChargeCell::onClickBuy() {
    if (!is_havedata) {
        return;
    }
    if (key.type == NORMAL) {
        // The state is asked again at the tap, since the button may still be visible from an
        // earlier answer.
        if (isGroupPurchase() &&
            !ChargeHooks::callOr("group purchases", &ChargeServices::getIsGrouppurchaseCanBuy, true, key.chargeid)) {
            return;
        }
        doCharge();
    } else if (key.type == MYCARD) {
        doChargeMyCard();
    } else if (key.type == BLUEPAY) {
        doChargeBluePay();
    }
}

// Refuses a card the player already holds and explains it with a tip that matches the card type.
// An id without a row skips that check and goes on to the store dispatch.
void NewChargeCell::doCharge() {
    const auto* row = Proto::findRow<Proto::recharge_proto>(key.chargeid, Proto::mayLack);
    if (row && Global::use<ChargeManager>().getIshaveCard(row->type)) {
        const auto kind = static_cast<Charge>(row->type);
        systemTip(kind == Charge::MONTH    ? "CARD_LANGUAGE_MONTH_HAD_HAVE_STR"
                  : kind == Charge::SURPER ? "CARD_LANGUAGE_SUPER_HAD_HAVE_STR"
                                           : "CARD_LANGUAGE_PHY_HAD_HAVE_STR");
        return;
    }
    ChargeStore::dispatch(key.chargeid, {});
}

void NewChargeCell::doChargeMyCard() {
    auto& flows = StoreFlowHooks::get();
    if (Global::get<LoadingManager>()) {
        Global::use<LoadingManager>().ShowLoading(Module::LoadingDefine::LoadingType::CONNECT_SERVER);
    }
    if (!flows.myCardBuyMyCard) {
        LoggerHelper::Error("charge cell: the MyCard purchase is not available in this client");
        ChargeStore::onStoreResult(false);
        return;
    }
    // The callback captures nothing, so the result is reported even if the cell has been reused or
    // destroyed in the meantime. The loading manager is looked up again for the same reason: it
    // may be gone by then.
    flows.myCardBuyMyCard(std::to_string(key.chargeid), [](bool ok) {
        if (Global::get<LoadingManager>()) {
            Global::use<LoadingManager>().HideLoading(Module::LoadingDefine::LoadingType::CONNECT_SERVER);
        }
        ChargeStore::onStoreResult(ok);
    });
}

void NewChargeCell::doChargeBluePay() {
    // The switch is read at the tap, so an entry that is still on screen does nothing once BluePay
    // is turned off.
    if (!StoreSwitches::fromConfig().bluePay) {
        return;
    }
    if (key.chargeid == 1) {
        StoreFlowHooks::call("BluePay", &StoreFlowServices::bluePay);
    } else if (key.chargeid == 2) {
        StoreFlowHooks::call("BlueCoins", &StoreFlowServices::blueCoins);
    }
}

} // namespace kt
