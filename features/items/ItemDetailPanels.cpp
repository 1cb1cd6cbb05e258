/*
 * Fills the detail view of one item, with a panel class for each kind. setData stores the item
 * and, once the cell templates are there for a panel that needs them, setUpAndFill finds the
 * widgets and binds the buttons a single time and then calls the panel's fill. A scrolling panel
 * is laid out from top to bottom: m_height holds the space used so far, a section is placed at
 * minus that height and adds its own, and the sum sizes the scroll content. Button handlers read
 * p_data at the press and send a request, open a window or ask for confirmation.
 */
#include "features/items/ItemDetailPanels.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SceneDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPanelParts.h"
#include "features/items/ItemTables.h"
#include "features/items/ItemTipWidgets.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/PlayerServices.h"
#include "tables/RowLookup.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using namespace itempanel;
using K = ItemAttrKey;
using T = ItemDefine::ItemType;

namespace {

void open(std::string_view name, const Args& args = {}) {
    Global::use<PopWindowManager>().open(name, args);
}

// 0 when the prototype has no row; fillSale takes 0 as having no price icon to set.
int32_t priceTypeOf(int32_t proto) {
    const auto* row = Proto::findRow<Proto::item_proto>(int64_t{proto});
    return row ? row->price_type : 0;
}

// Asks without a tip, while checkFunc below goes through checkandFlyTip. Both answer no as long as
// there is no FunctionOpenManager.
bool funcOpen(int32_t id) {
    return Global::get<FunctionOpenManager>() && Global::get<FunctionOpenManager>()->getFuncIsopen(id);
}

bool checkFunc(int32_t id) {
    return Global::get<FunctionOpenManager>() && Global::get<FunctionOpenManager>()->checkandFlyTip(id);
}

int32_t detailOf(const ItemVo& item) {
    return item.int32Or(K::ITEM_ATTR_DETAILTYPE);
}

bool isCost(const ItemVo& item) {
    return item.int32Or(K::ITEM_ATTR_TYPE, -1) == static_cast<int32_t>(T::COST);
}

bool detailIn(const ItemVo& item, std::initializer_list<int32_t> values) {
    const int32_t d = detailOf(item);
    return std::find(values.begin(), values.end(), d) != values.end();
}

// Both ends belong to the range: 11 to 15 takes 11 and 15.
bool detailBetween(const ItemVo& item, int32_t lo, int32_t hi) {
    const int32_t d = detailOf(item);
    return d >= lo && d <= hi;
}

// Opens a window in the main city: at once when there, else once the city has loaded.
void goToCityWnd(const std::string& name, Args args, bool keepInterface) {
    // keepInterface has an effect only when the player is already in the city; on the way through
    // a scene change it is not read.
    const int32_t scene = ItemPanelHooks::callOr("current scene", &ItemPanelServices::currentSceneId, 0);
    if (scene == SceneDefine::SCENE_ID_MAINCITY) {
        if (keepInterface) {
            Global::use<PopWindowManager>().hideAllWithOutUIWnd();
        }
        open(name, args);
        return;
    }
    // The name and arguments are captured by value, because the callback runs after this call has
    // returned. It is registered before the trip starts, so the arrival finds it.
    PlayerHooks::call(
        "scene change", &PlayerServices::addSceneChangedFunc,
        [name, args] { Global::use<PopWindowManager>().open(name, args); }, SceneCallPriority::BACK_WND);
    PlayerHooks::call("back to city", &PlayerServices::backToMainCity, true);
}

} // namespace

// ---------------------------------------------------------------- base

void ItemDetailPanel::setData(const ItemVoPtr& data) {
    // A null item leaves the panel as it was: p_data and the widgets are not touched.
    if (!data) {
        LoggerHelper::ErrorF("{}: no item to show", typeName());
        return;
    }
    ItemBasePanel::setData(data);
    // Set before the early return below, as it tells a later setItemCellGo that an item is
    // waiting. Whichever of the item and the templates comes second starts the fill.
    is_havedata = true;
    if (needsTemplates() && !p_iscellready) {
        return;
    }
    setUpAndFill();
}

void ItemDetailPanel::setUpAndFill() {
    if (!is_init) {
        initScript();
        // Must be set before fill: the update methods that several fills call (updatePanel,
        // fillCompose, updateIU) return at once while is_init is false.
        is_init = true;
    }
    fill();
}

// Overrides call this first, because findWidgets fills the members they bind their handlers to.
void ItemDetailPanel::initScript() {
    engine::GameObject* root = gameObject();
    findWidgets(root);
    m_infogrid = makeScrollView(root->findChild("scroll/content"));
}

// With hideWhenFree a price of 0 hides the sale block and moves the button to the place it has
// without a price. Without hideWhenFree the block shows even a 0 and the button is not moved.
// There is one price here, so the second price part is hidden.
void ItemDetailPanel::fillSale(bool hideWhenFree, engine::GameObject* button) {
    const int64_t price = p_data->int64Or(K::ITEM_ATTR_PRICE);
    const bool shown = price != 0 || !hideWhenFree;
    widget::show(m_sale.get(), shown);
    if (hideWhenFree) {
        setX(button, shown ? BUTTON_X_WITH_PRICE : BUTTON_X_NO_PRICE);
    }
    if (shown) {
        const int32_t type = priceTypeOf(proto());
        if (m_price1Tip && type != 0) {
            m_price1Tip->setProtoId(type, ITEM_TIP_OFFSET_Y, true);
        }
        widget::setText(m_price1Lb.get(), std::to_string(price));
        widget::show(m_price2.get(), false);
    }
}

int32_t ItemDetailPanel::fillSuit(int32_t targetProto, int32_t worn, int32_t pad) {
    const bool suit = ItemUtil::getIsSuit(targetProto);
    widget::show(m_suitform.get(), suit);
    if (!suit) {
        clearChildren(m_suitlines.get());
        return 0;
    }
    setY(m_suitform.get(), static_cast<float>(-m_height));
    return buildSuitLines(m_suitlines.get(), m_suitItem.get(), targetProto, worn) + pad;
}

void ItemDetailPanel::openOwnSuit() {
    if (p_data && ItemUtil::getIsSuit(proto())) {
        open(WndNameDefine::ITEM_SUIT_WND, {proto(), p_data->int32Or(K::ITEM_ATTR_SLOT)});
    }
}

// Reads p_data unchecked, so callers test it first in the same condition. True means the player
// has already been told, and the caller just returns.
bool ItemDetailPanel::refusedWhileWorn(const std::string& tipKey) {
    if (!ItemUtil::getIsEquipedBySlot(p_data->int32Or(K::ITEM_ATTR_SLOT))) {
        return false;
    }
    systemTip(tipKey);
    return true;
}

// ---------------------------------------------------------------- props

bool ItemPropoPanel::IsBox(const ItemVo& item) {
    // The batch flag makes a cost item a box whatever its detail type. As itemUseStep asks this
    // before the ranges below, a flagged item of detail type 11 opens the batch window and not the
    // college.
    return isCost(item) && (detailIn(item, {61, 62}) || item.int32Or(K::ITEM_ATTR_CANBATCHUSE) == 1);
}
// The detail types of this and the following tests do not overlap, so their order among themselves
// does not matter in itemUseStep; only their place after IsBox does.
bool ItemPropoPanel::IsGotoSkill(const ItemVo& item) {
    return isCost(item) && (detailBetween(item, 11, 15) || detailBetween(item, 21, 27));
}
bool ItemPropoPanel::IsGotoLibrary(const ItemVo& item) {
    return isCost(item) && (detailBetween(item, 31, 34) || detailBetween(item, 41, 45));
}
bool ItemPropoPanel::IsGotoBlackMarket(const ItemVo& item) {
    return isCost(item) && detailIn(item, {71, 72});
}
bool ItemPropoPanel::IsGotoNewBar(const ItemVo& item) {
    return isCost(item) && detailIn(item, {6, 53});
}
bool ItemPropoPanel::IsPointCard(const ItemVo& item) {
    return isCost(item) && detailBetween(item, 81, 84);
}
bool ItemPropoPanel::IsAdvanceCard(const ItemVo& item) {
    return isCost(item) && detailOf(item) == 91;
}

void ItemPropoPanel::initScript() {
    ItemDetailPanel::initScript();
    widget::onClick(m_sellBtn.get(), this, &ItemPropoPanel::onClickSole);
    widget::onClick(m_useBtn.get(), this, &ItemPropoPanel::onClickUse);
    widget::onClick(m_previewBtn.get(), this, &ItemPropoPanel::onClickPreview);
}

void ItemPropoPanel::fill() {
    const ItemVo& item = *p_data;
    fillHeader(item, m_frameSp.get(), m_iconSp.get(), m_nameLb.get());
    widget::show(m_simpleDesLb.get(), true);
    // A text is set before its height is measured; the other way round the area would be sized for
    // the item shown before.
    widget::setText(m_simpleDesLb.get(), item.stringOr(K::ITEM_ATTR_SIMPLEDES));
    m_height = textAreaHeight(heightOf(m_simpleDesLb.get()), 60, 140);
    // Worked through: with m_height at 140 the description form sits at y = -140, and a
    // description 80 high makes the content 140 + 80 + 60 = 280 high.
    setY(m_desform.get(), static_cast<float>(-m_height));
    widget::setText(m_desLb.get(), item.stringOr(K::ITEM_ATTR_DES));
    m_height += heightOf(m_desLb.get()) + 60;
    setContentSize(m_infogrid.get(), 500, m_height);

    const bool priced = item.int64Or(K::ITEM_ATTR_PRICE) != 0;
    widget::show(m_sellBtn.get(), priced);
    fillSale(true, m_useBtn.get());
    const int32_t type = item.int32Or(K::ITEM_ATTR_TYPE, -1);
    // Enchant stones get the button even with CANUSE at 0, because itemUseStep has a rule of its
    // own for them that opens the role window.
    widget::show(m_useBtn.get(),
                 item.int32Or(K::ITEM_ATTR_CANUSE) != 0 || type == static_cast<int32_t>(T::ENCHANT_STONE));
    // Keep this list in step with onClickPreview: 8, 9, 10, 201 and 281 open the choose window
    // there, and what remains (61, 62 and 282) falls to the box preview.
    widget::show(m_previewBtn.get(), detailIn(item, {61, 62, 8, 9, 10, 201, 281, 282}));
    updatePanel();
}

// Redraws the count alone, so a stack that changes does not need the whole panel filled again. The
// test of is_init lets it be called before the widgets are found.
void ItemPropoPanel::updatePanel() {
    if (is_init && p_data) {
        widget::setText(m_countLb.get(), UIUtils::lanStr("ITEM_LANGUAGE_CURRENT_NUM",
                                                         {std::to_string(p_data->int32Or(K::ITEM_ATTR_COUNT))}));
    }
}

void ItemPropoPanel::onClickSole() {
    if (p_data) {
        open(WndNameDefine::ITEM_SELL_WND_NAME, {p_data});
    }
}

void ItemPropoPanel::onClickPreview() {
    if (!p_data) {
        return;
    }
    if (detailIn(*p_data, {8, 9, 10, 201, 281})) {
        // The second argument asks for preview mode; itemUseStep opens the same window without it,
        // so that the player can choose.
        open(WndNameDefine::ITEM_CHOOSE_WND, {p_data, true});
    } else {
        open(WndNameDefine::ITEM_BOXPREVIEW_WND, {p_protoId});
    }
}

// Decides what a press on the use button does without doing it: onClickUse carries the step out.
// The first rule that matches wins, so the order of the branches counts, and s.rule records which
// one it was. A null item gives the default step.
ItemUseStep itemUseStep(const ItemVoPtr& data, int32_t followers) {
    using F = FunctionOpenDefine;
    ItemUseStep s;
    if (!data) {
        return s;
    }
    const ItemVo& item = *data;
    const int32_t type = item.int32Or(K::ITEM_ATTR_TYPE, -1);
    const int32_t d = detailOf(item);
    const bool cost = type == static_cast<int32_t>(T::COST);
    // Shared by the rules whose window belongs to the main city. The two ways of clearing the
    // screen exclude each other: either everything closes, or goToCityWnd keeps the interface
    // windows.
    auto toCity = [&s](int32_t rule, int32_t fn, bool closeAll, std::string wnd, Args args) {
        s.rule = rule;
        s.needFunction = fn;
        s.closeAll = closeAll;
        s.keepInterface = !closeAll;
        s.wnd = std::move(wnd);
        s.args = std::move(args);
        s.inCity = true;
    };
    if (type == static_cast<int32_t>(T::ENCHANT_STONE)) {
        s.rule = 1;
        s.wnd = WndNameDefine::ROLE_WND_NAME;
    } else if (cost && d == 2) {
        s.rule = 2;
        // Without followers the step carries a tip and no window name, so onClickUse opens
        // nothing.
        if (followers == 0) {
            s.tip = "HERO_LANGUAGE_CANNOT_USE_ITEM_STR";
        } else {
            s.wnd = WndNameDefine::ROLE_WND_NAME;
            s.args = {int32_t{2}, int32_t{0}};
        }
    } else if (ItemPropoPanel::IsBox(item)) {
        s.rule = 3;
        s.wnd = WndNameDefine::ITEM_BATCH_USE_WND;
        s.args = {data};
    } else if (ItemPropoPanel::IsGotoSkill(item)) {
        toCity(4, F::FUNCTION_OPEN_ID_COLLEGE, false, std::string(WndNameDefine::COLLEGE_WND), {});
    } else if (ItemPropoPanel::IsGotoLibrary(item)) {
        toCity(5, F::FUNCTION_OPEN_ID_LIBRARY, false, std::string(WndNameDefine::LIBRARY_WND_NAME), {});
    } else if (ItemPropoPanel::IsGotoBlackMarket(item)) {
        toCity(6, F::FUNCTION_OPEN_ID_BLACKMARKET, true, std::string(WndNameDefine::BLACKMARKET_UIWND_NAME),
               {int32_t{d == 71 ? 0 : -1}});
    } else if (ItemPropoPanel::IsGotoNewBar(item)) {
        // Detail types 6 and 53 share the function check and the closing of all windows, then
        // part: 6 uses the item and opens no window, 53 opens the bar window in the city and
        // leaves the item unused.
        toCity(7, F::FUNCTION_OPEN_ID_BAR, true, d == 6 ? std::string() : std::string(WndNameDefine::NEWBAR_WND_NAME),
               {});
        s.use = d == 6;
        s.inCity = d != 6;
    } else if (ItemPropoPanel::IsPointCard(item)) {
        s.rule = 8;
        // Goes into openFunction and not needFunction: onClickUse tests this one without a tip and
        // after closeAll has been carried out.
        s.openFunction = F::FUNCTION_OPEN_ID_ADDATTR;
        s.wnd = WndNameDefine::ROLE_WND_NAME;
        s.args = {int32_t{1}, int32_t{1}};
    } else if (ItemPropoPanel::IsAdvanceCard(item)) {
        s.rule = 9;
        s.closeAll = true;
        s.openFunction = F::FUNCTION_OPEN_ID_TRANSFER;
        s.wnd = WndNameDefine::HEROADVANCE_WND_NAME;
    } else if (cost && d == 7) {
        s.rule = 10;
        s.closeAll = true;
        s.use = true;
    } else if (cost && detailIn(item, {8, 9, 10, 201, 281})) {
        s.rule = 11;
        s.wnd = WndNameDefine::ITEM_CHOOSE_WND;
        s.args = {data};
    } else if (cost && detailIn(item, {261, 262})) {
        s.rule = 12;
        s.wnd = WndNameDefine::ITEM_TRANSFER_CARD_WND;
        s.args = {data};
    } else {
        // Whatever no rule above claims is used directly, and that includes items of other types
        // that have the use button.
        s.rule = 13;
        s.use = true;
    }
    return s;
}

void ItemPropoPanel::onClickUse() {
    if (!p_data) {
        return;
    }
    // Without a hero service the count is taken as 0, and a cost item of detail type 2 then
    // answers with its tip.
    const ItemUseStep s =
        itemUseStep(p_data, ItemPanelHooks::callOr("hero count", &ItemPanelServices::getAllFollowerNum, 0));
    // Comes before anything closes: when this function is not open yet, the player keeps the
    // windows that were on screen.
    if (s.needFunction != 0 && !checkFunc(s.needFunction)) {
        return;
    }
    if (s.closeAll) {
        Global::use<PopWindowManager>().hideAll();
    }
    if (s.openFunction != 0 && !funcOpen(s.openFunction)) {
        return;
    }
    if (!s.tip.empty()) {
        systemTip(s.tip);
    }
    // The request names the item by its bag slot, not by its id or prototype.
    if (s.use) {
        Global::use<ItemManager>().send_use_item_c2s(p_data->int32Or(K::ITEM_ATTR_SLOT), 0);
    }
    if (!s.wnd.empty()) {
        if (s.inCity) {
            goToCityWnd(s.wnd, s.args, s.keepInterface);
        } else {
            open(s.wnd, s.args);
        }
    }
}

// ---------------------------------------------------------------- equipment

void ItemEquipPanel::setItemCellGo(engine::GameObject* itemcellgo, engine::GameObject* gemstonecellgo) {
    ItemBasePanel::setItemCellGo(itemcellgo, gemstonecellgo);
    // The item may arrive before the templates; setData has then stored it and returned, and the
    // fill it held back runs now. Without an item nothing may be filled, since fill reads p_data
    // unchecked.
    if (is_havedata) {
        setUpAndFill();
    }
}

void ItemEquipPanel::initScript() {
    ItemDetailPanel::initScript();
    widget::onClick(m_sellBtn.get(), this, &ItemEquipPanel::onClickSell);
    widget::onClick(m_strengthBtn.get(), this, &ItemEquipPanel::onClickStrength);
    widget::onClick(m_frameSp ? m_frameSp->gameObject() : nullptr, this, &ItemEquipPanel::onClickStrength);
    widget::onClick(m_suitBtn.get(), this, &ItemEquipPanel::onClickSuit);
    // Display-only holes: a press on them does nothing.
    if (m_gemholes && p_gemstonecellGo) {
        // The hole cells are made here once, so the gem stone template must be present at set-up
        // or the panel stays without holes. At most 100 are made, whatever
        // getEquipGemStoneMaxPunchs returns. Cell i sits at x = 90 * i, so the third one is at
        // 180.
        const int32_t holes = std::min(ItemUtil::getEquipGemStoneMaxPunchs(), 100);
        for (int32_t i = 0; i < holes; ++i) {
            engine::GameObject* cell = engine::Instantiate(p_gemstonecellGo.get(), m_gemholes.get());
            cell->SetActive(true);
            cell->transform()->setLocalPosition({90.0f * static_cast<float>(i), 0.0f, 0.0f});
            cell->transform()->setLocalScale({1, 1, 1});
            // A finger on a hole scrolls the information as one beside it does.
            widget::dragsItsList(cell->findChild("inlaybgsp"));
            // The holes only display: none offers a stone (the add mark) or shows a tip, and a
            // closed hole's number is the count line's.
            for (const char* part : {"addsp", "tipsp", "specialtipsp", "indexLb"}) {
                widget::show(cell->findChild(part), false);
            }
            m_gemstonecells.emplace_back(cell);
        }
    }
}

// Sets what stays the same while this item is shown. What enhancement, gems or enchanting can
// change is in fillVariable, which updatePanel runs again alone.
void ItemEquipPanel::fill() {
    const ItemVo& item = *p_data;
    fillHeader(item, m_frameSp.get(), m_iconSp.get(), m_nameLb.get());
    placeStarsUnder(m_stars.get(), m_nameLb.get(), item.int32Or(K::ITEM_ATTR_STARLEVEL));
    fillAttackType(m_attackLb.get(), m_attackSp.get(), item.int32Or(K::ITEM_ATTR_HEROTYPE));
    fillVariable();
    widget::show(m_suitBtn.get(), ItemUtil::getIsSuit(proto()));
}

void ItemEquipPanel::updatePanel() {
    if (is_init && p_data) {
        fillVariable();
    }
}

void ItemEquipPanel::fillVariable() {
    const ItemVo& item = *p_data;
    const int32_t enhance = item.int32Or(K::ITEM_ATTR_ENHANCE);
    widget::setText(m_levelLb.get(), UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(enhance)}));
    widget::setText(m_strengthLb.get(), ItemUtil::getEnhanceShowString(enhance, true));
    // The attributes that enhancement raises for this slot and hero type; attrName gets the list
    // with each attribute it names.
    const std::vector<int32_t> raised =
        ItemUtil::getEnhanveEffectKeys(item.int32Or(K::ITEM_ATTR_EQUIPSLOT), item.int32Or(K::ITEM_ATTR_HEROTYPE));
    const int32_t n =
        buildAttrLines(m_attrform.get(), m_attrItem.get(), ItemUtil::getFinalAttrKV(item), [&](int32_t t, int32_t v) {
            return std::pair{HtmlUtils::getWidgetColorText(attrName(t, raised), ColorDefine::NORMALDESCOLOR),
                             HtmlUtils::getWidgetColorText(addText(t, v), ColorDefine::NORMALDESCOLOR)};
        });
    // Assigned and not added: fillVariable runs again on each update, and the layout has to start
    // anew from the attribute area.
    m_height = EQUIP_ATTR_AREA.height(n);

    // Gem stones: every hole shows its gem, an open empty hole or the number of a closed one.
    widget::show(m_gemform.get(), true);
    setY(m_gemform.get(), static_cast<float>(-m_height));
    const std::vector<GemStoneVo> gems = ItemUtil::getEquipGemStone(p_data);
    const int32_t opened = ItemUtil::getEquipHadGemStonePunchNums(item);
    // Bounded by both lists, as the number of cells was fixed at set-up while the gems are read
    // afresh.
    for (size_t i = 0; i < m_gemstonecells.size() && i < gems.size(); ++i) {
        engine::GameObject* cell = m_gemstonecells[i].get();
        if (!cell) {
            continue;
        }
        const int32_t gem = ItemUtil::getEquipGemStoneProtoIdByIndex(item, gems[i].p_index);
        if (auto* icon = widget::spriteAt(cell, "iconsp")) {
            icon->gameObject()->SetActive(gem != 0);
            if (gem != 0) {
                icon->setSpriteName(ItemUtil::getIconPath(gem));
            }
        }
        auto* num = widget::labelAt(cell, "numLb");
        // Only a closed hole shows its number: with 2 holes opened, index 3 shows a 3 and index 2
        // does not.
        widget::show(num, gems[i].p_index > opened);
        widget::setText(num, std::to_string(gems[i].p_index));
    }
    m_height += 120;
    // The lines of the last run are destroyed before new ones are made; otherwise each update
    // would lay another set over the old one.
    for (auto& c : m_effectcells) {
        if (c) {
            engine::Object::DestroyImmediate(c.get());
        }
    }
    m_effectcells.clear();
    int32_t i = 0;
    if (m_gemeffects && m_gemeffectItem) {
        for (const auto& [type, sums] : ItemUtil::getEquipGemStoneEffect(item)) {
            engine::GameObject* line = engine::Instantiate(m_gemeffectItem.get(), m_gemeffects.get());
            line->SetActive(true);
            widget::setText(widget::labelAt(line, "nameLb"), ItemUtil::getAttrOnlyStr(type));
            std::string value = addText(type, sums.first);
            // The second sum joins the same line only when it is not 0: sums of 20 and 5 show two
            // values, 20 and 0 show one.
            if (sums.second != 0) {
                value += " " + addText(type, sums.second);
            }
            widget::setText(widget::labelAt(line, "valueLb"), value);
            line->transform()->setLocalPosition({0.0f, static_cast<float>(-36 * i), 0.0f});
            m_effectcells.emplace_back(line);
            ++i;
        }
    }
    // i now holds the number of effect lines: 3 lines add 36 * 3 + 50 = 158. With no lines the 50
    // is still added.
    m_height += 36 * i + 50;

    // No text and an empty text are treated alike: the form is hidden and adds no height, so the
    // suit part below moves up.
    const std::optional<std::string> enchant = ItemUtil::getEnchantStoneEffectStr(&item);
    const bool hasEnchant = enchant && !enchant->empty();
    widget::show(m_enchantform.get(), hasEnchant);
    if (hasEnchant) {
        setY(m_enchantform.get(), static_cast<float>(-m_height));
        widget::setText(m_enchantLb.get(), HtmlUtils::getWidgetColorText(*enchant, ColorDefine::HIGHGREEN_HTML));
        m_height += heightOf(m_enchantLb.get()) + 80;
    }

    // mayLack is passed because equipment outside a suit has no row here, and that is an ordinary
    // case.
    const bool suitRow = Proto::findRow<Proto::equip_suit_proto>(proto(), Proto::mayLack) != nullptr;
    widget::show(m_suitform.get(), suitRow);
    if (suitRow) {
        setY(m_suitform.get(), static_cast<float>(-m_height));
        m_height += buildSuitLines(m_suitlines.get(), m_suitItem.get(), proto(), wornSuitPieces(item, true)) + 70;
    }
    // Last of the layout steps, when the sections above have added their heights.
    setContentSize(m_infogrid.get(), 480, m_height);

    const bool priced = item.int32Or(K::ITEM_ATTR_PRICE) != 0;
    widget::show(m_sale.get(), priced);
    setX(m_strengthBtn.get(), priced ? BUTTON_X_WITH_PRICE : BUTTON_X_NO_PRICE);
    if (priced) {
        // Pairs of resource prototype and amount. The first two fill the two price parts, and the
        // second part is hidden when the list holds only one.
        const auto res = ItemUtil::getSellRes(item);
        struct Slot {
            BaseResTips* tip;
            engine::ui::UILabel* lb;
        };
        const Slot slots[] = {{m_price1Tip.get(), m_price1Lb.get()}, {m_price2Tip.get(), m_price2Lb.get()}};
        for (size_t k = 0; k < 2 && k < res.size(); ++k) {
            if (slots[k].tip) {
                slots[k].tip->setProtoId(res[k].first, ITEM_TIP_OFFSET_Y, true);
            }
            widget::setText(slots[k].lb, std::to_string(res[k].second));
        }
        widget::show(m_price2.get(), res.size() >= 2);
    }
}

void ItemEquipPanel::onClickSell() {
    if (!p_data || refusedWhileWorn("ITEM_LANGUAGE_EQUIPED_CANNOTSELL")) {
        return;
    }
    confirmSellStack(p_data, "EQUIP_LANGUAGE_ONEKEYSELL_STR", {sellItemText(*p_data), sellResList(*p_data)});
}

void ItemEquipPanel::onClickStrength() {
    if (p_data) {
        openEquipTips(proto(), p_data, false, 1);
    }
}

void ItemEquipPanel::onClickSuit() {
    openOwnSuit();
}

// ---------------------------------------------------------------- fashion

void ItemFashionPanel::initScript() {
    ItemDetailPanel::initScript();
    widget::onClick(m_equipBtn.get(), this, &ItemFashionPanel::onClickEquip);
}

void ItemFashionPanel::fill() {
    const ItemVo& item = *p_data;
    fillHeader(item, m_frameSp.get(), m_iconSp.get(), m_nameLb.get());
    placeStarsUnder(m_stars.get(), m_nameLb.get(), item.int32Or(K::ITEM_ATTR_STARLEVEL));
    widget::show(m_simpleDesLb.get(), true);
    widget::setText(m_simpleDesLb.get(), item.stringOr(K::ITEM_ATTR_SIMPLEDES));
    m_height = textAreaHeight(heightOf(m_simpleDesLb.get()), 60, 140);
    setY(m_desform.get(), static_cast<float>(-m_height));
    widget::setText(m_desLb.get(), item.stringOr(K::ITEM_ATTR_DES));
    m_height += heightOf(m_desLb.get()) + 60;
    setContentSize(m_infogrid.get(), 480, m_height);
    updatePanel();
}

// Decides the button text from the slot, since that is where being worn shows. fill ends with this
// call, and it can also run alone after the item was put on or taken off.
void ItemFashionPanel::updatePanel() {
    if (!is_init || !p_data) {
        return;
    }
    // The bag window's item may be stale after the wear reply: read the slot from the bag.
    ItemVoPtr now = Global::use<ItemManager>().getItemData(p_data->int64Or(K::ITEM_ATTR_ID));
    // Null means the bag no longer holds the item; the one already stored is then shown.
    if (now) {
        // Calls the base version on purpose of control flow: the panel's own setData would run
        // fill, which calls updatePanel again, without end.
        ItemBasePanel::setData(now);
    }
    const bool worn = ItemUtil::getIsEquipedBySlot(p_data->int32Or(K::ITEM_ATTR_SLOT));
    widget::setText(widget::labelAt(gameObject(), "equipBtn/label"),
                    UIUtils::lanStr(worn ? "ITEM_LANGUAGE_EQUIP_UNEQUIP_STR" : "ITEM_LANGUAGE_ITEM_SELECT_EQUIP_STR"));
}

void ItemFashionPanel::onClickEquip() {
    if (p_data) {
        // The same request goes out whether the item is worn or not; the difference is in the
        // button text. The slot is the one updatePanel last read from the bag.
        Global::use<ItemManager>().send_item_equip_c2s(p_data->int32Or(K::ITEM_ATTR_SLOT), 5);
    }
}

// ---------------------------------------------------------------- fragments

int32_t ItemComposePanel::needCount() const {
    // A fragment without a compose row needs 0.
    const auto* row = Proto::findRow<Proto::equip_compose_proto>(p_protoId, Proto::mayLack);
    return row ? row->needcount : 0;
}

void ItemComposePanel::fillCompose() {
    // The checks allow a call on its own when only the count has changed, even before the panel is
    // set up.
    if (!is_init || !p_data) {
        return;
    }
    const int32_t count = p_data->int32Or(K::ITEM_ATTR_COUNT);
    const int32_t need = needCount();
    widget::setText(m_composeCountLb.get(), UIUtils::lanStr("ITEM_LANGUAGE_CURRENT_NUM", {std::to_string(count)}));
    widget::setText(m_progressLb.get(), std::to_string(count) + "/" + std::to_string(need));
    if (m_progressLb) {
        // With 7 of 10 the text reads 7/10 in the unfinished colour; from 10 on it takes the
        // finished one.
        m_progressLb->setColor(count < need ? ColorDefine::UnFinishConditionColor : ColorDefine::FinishConditionColor);
    }
}

void ItemComposePanel::onClickCompose() {
    if (!p_data) {
        return;
    }
    // Tested here first, so a stack that is too small gets a tip at once and no request is sent.
    // The request names the prototype and not a slot, unlike using or equipping an item.
    if (ItemUtil::getIsCanCompose(*p_data)) {
        Global::use<ItemManager>().send_equip_compose_c2s(p_protoId);
    } else {
        systemTip("ITEM_LANGUAGE_COUNT_UNENOUGH");
    }
}

void ItemComposePanel::onClickSource() {
    open(WndNameDefine::TASK_OBATIN_WND_NAME, {p_protoId, true, false});
}

// The prototype that this fragment is composed into, or 0 without a compose row. The attributes,
// the attack type and the suit on the panel are looked up with it, not with the fragment's own
// prototype.
int32_t ItemFragmentPanel::targetId() const {
    const auto* row = Proto::findRow<Proto::equip_compose_proto>(p_protoId, Proto::mayLack);
    return row ? row->targetId : 0;
}

void ItemFragmentPanel::initScript() {
    ItemDetailPanel::initScript();
    // The two handlers are members of ItemComposePanel, so the object is passed as that type.
    widget::onClick(m_composeBtn.get(), static_cast<ItemComposePanel*>(this), &ItemComposePanel::onClickCompose);
    widget::onClick(m_sourceBtn.get(), static_cast<ItemComposePanel*>(this), &ItemComposePanel::onClickSource);
    widget::onClick(m_frameSp ? m_frameSp->gameObject() : nullptr, this, &ItemFragmentPanel::onClickIcon);
    widget::onClick(m_suitBtn.get(), this, &ItemFragmentPanel::onClickSuit);
}

void ItemFragmentPanel::fill() {
    const ItemVo& item = *p_data;
    fillHeader(item, m_frameSp.get(), m_iconSp.get(), m_nameLb.get());
    const int32_t target = targetId();
    // Chooses between two layouts: an enchant stone fragment shows its short text, while an
    // equipment fragment shows stars, the attack type and the base attributes of the item it
    // becomes.
    const bool enchant = item.int32Or(K::ITEM_ATTR_TYPE, -1) == static_cast<int32_t>(T::ENCHANT_STONE_FRAGMENT);
    widget::show(m_attackLb.get(), !enchant);
    widget::show(m_attackSp.get(), !enchant);
    widget::show(m_stars.get(), !enchant);
    if (!enchant) {
        if (m_stars) {
            m_stars->setStarNum(item.int32Or(K::ITEM_ATTR_STARLEVEL));
        }
        fillAttackType(m_attackLb.get(), m_attackSp.get(), Proto::findRow<Proto::item_proto>(int64_t{target}));
    }
    m_height = 0;
    // Cleared for both kinds, because the enchant branch builds no attribute lines and would
    // otherwise keep those of the fragment shown before.
    clearChildren(m_attrform.get());
    widget::show(m_simpleDesLb.get(), enchant);
    if (enchant) {
        widget::setText(m_simpleDesLb.get(), item.stringOr(K::ITEM_ATTR_SIMPLEDES));
        m_height = heightOf(m_simpleDesLb.get()) + 60;
    } else {
        const int32_t n = buildAttrLines(
            m_attrform.get(), m_attrItem.get(), ItemUtil::getBaseAttrKV(target), [](int32_t t, int32_t v) {
                return std::pair{ItemUtil::getAttrOnlyStr(t), " +" + ItemUtil::getAttrEffectShowNumStr(t, v)};
            });
        m_height = FRAGMENT_ATTR_AREA.height(n);
    }
    // A fragment is never worn: no suit step counts as reached.
    const bool suitRow = Proto::findRow<Proto::equip_suit_proto>(target, Proto::mayLack) != nullptr;
    widget::show(m_suitform.get(), suitRow);
    if (suitRow) {
        setY(m_suitform.get(), static_cast<float>(-m_height));
        m_height += buildSuitLines(m_suitlines.get(), m_suitItem.get(), target, 0) + 70;
    }
    setY(m_desform.get(), static_cast<float>(-m_height));
    widget::setText(m_desLb.get(), item.stringOr(K::ITEM_ATTR_DES));
    // The description is the last section, so its height goes straight into the content size and
    // m_height stays at its top: 300 used above and a text 100 high give 480.
    setContentSize(m_infogrid.get(), 380, m_height + heightOf(m_desLb.get()) + 80);
    widget::show(m_suitBtn.get(), ItemUtil::getIsSuit(target));
    fillCompose();
}

void ItemFragmentPanel::onClickIcon() {
    if (!p_data) {
        return;
    }
    if (p_data->int32Or(K::ITEM_ATTR_TYPE, -1) == static_cast<int32_t>(T::ENCHANT_STONE_FRAGMENT)) {
        open(WndNameDefine::PROPO_TIP_WND_NAME, {p_protoId});
    } else {
        openEquipTips(p_protoId, p_data, true, 1);
    }
}

void ItemFragmentPanel::onClickSuit() {
    const int32_t target = targetId();
    // Asks about the composed item; a target of 0 from a missing compose row is put to the same
    // test.
    if (ItemUtil::getIsSuit(target)) {
        open(WndNameDefine::ITEM_SUIT_WND, {target, int32_t{0}});
    }
}

void ItemGoldFragmentPanel::initScript() {
    ItemDetailPanel::initScript();
    widget::onClick(m_composeBtn.get(), static_cast<ItemComposePanel*>(this), &ItemComposePanel::onClickCompose);
    widget::onClick(m_sourceBtn.get(), static_cast<ItemComposePanel*>(this), &ItemComposePanel::onClickSource);
    widget::onClick(m_frameSp ? m_frameSp->gameObject() : nullptr, this, &ItemGoldFragmentPanel::onClickIcon);
}

// A fixed layout: no section is placed by the height of another, so m_height and the content size
// are not used.
void ItemGoldFragmentPanel::fill() {
    const ItemVo& item = *p_data;
    fillHeader(item, m_frameSp.get(), m_iconSp.get(), m_nameLb.get());
    // The pressable icon keeps the quality frame.
    if (m_frameSp) {
        if (auto* b = m_frameSp->gameObject()->GetComponent<engine::ui::UIButton>()) {
            b->setNormalSprite(m_frameSp->spriteName());
        }
    }
    if (m_stars) {
        m_stars->setStarNum(item.int32Or(K::ITEM_ATTR_STARLEVEL));
    }
    widget::setText(m_desLb.get(), item.stringOr(K::ITEM_ATTR_DES));
    fillCompose();
}

void ItemGoldFragmentPanel::onClickIcon() {
    if (p_data) {
        openEquipTips(p_protoId, p_data, true, 1);
    }
}

// ---------------------------------------------------------------- gem stones

void ItemGemStonePanel::initScript() {
    ItemDetailPanel::initScript();
    widget::onClick(m_sellBtn.get(), this, &ItemGemStonePanel::onClickSell);
    widget::onClick(m_levelUpBtn.get(), this, &ItemGemStonePanel::onClickLevelUp);
    widget::onClick(m_frameSp ? m_frameSp->gameObject() : nullptr, this, &ItemGemStonePanel::onClickLevelUp);
}

void ItemGemStonePanel::fill() {
    // Checks its own state, unlike the fill of the other panels here, so it can be called directly
    // as an update before the panel is set up.
    if (!is_init || !p_data) {
        return;
    }
    const ItemVo& item = *p_data;
    fillHeader(item, m_frameSp.get(), m_iconSp.get(), m_nameLb.get());
    placeStarsUnder(m_stars.get(), m_nameLb.get(), item.int32Or(K::ITEM_ATTR_STARLEVEL));
    // The level follows from the prototype and not from ITEM_ATTR_ENHANCE, which equipment, souls
    // and treasures use.
    const int32_t level = ItemUtil::getEquipGemStoneLevel(proto());
    widget::setText(m_levelLb.get(), UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(level)}));
    const bool attrs = ItemUtil::getIsNeedShowAttr(item);
    widget::show(m_strengthform.get(), attrs);
    widget::show(m_attrform.get(), attrs);
    if (attrs) {
        widget::setText(
            m_strengthLb.get(),
            UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR",
                            {std::to_string(level), std::to_string(ItemUtil::getEquipGemStoneMaxLevel(proto()))}));
        buildAttrLines(m_attrform.get(), m_attrItem.get(), ItemUtil::getFinalAttrKV(item), [](int32_t t, int32_t v) {
            return std::pair{ItemUtil::getAttrOnlyStr(t), addText(t, v)};
        });
    }
    fillSale(true, m_levelUpBtn.get());
}

void ItemGemStonePanel::onClickSell() {
    if (p_data) {
        confirmSellStack(p_data, "EQUIP_LANGUAGE_ONEKEYSELL_STR",
                         {sellItemText(*p_data), std::to_string(p_data->int64Or(K::ITEM_ATTR_PRICE))});
    }
}

void ItemGemStonePanel::onClickLevelUp() {
    if (p_data) {
        openEquipTips(proto(), p_data, false, 7);
    }
}

// ---------------------------------------------------------------- souls

void ItemSoulPanel::initScript() {
    ItemDetailPanel::initScript();
    widget::onClick(m_sellBtn.get(), this, &ItemSoulPanel::onClickSell);
    widget::onClick(m_strengthBtn.get(), this, &ItemSoulPanel::onClickShow);
    widget::onClick(m_frameSp ? m_frameSp->gameObject() : nullptr, this, &ItemSoulPanel::onClickEquip);
    widget::onClick(m_suitBtn.get(), this, &ItemSoulPanel::onClickSuit);
}

void ItemSoulPanel::fill() {
    const ItemVo& item = *p_data;
    fillHeader(item, m_frameSp.get(), m_iconSp.get(), m_nameLb.get());
    placeStarsUnder(m_stars.get(), m_nameLb.get(), item.int32Or(K::ITEM_ATTR_STARLEVEL));
    updateIU();
    widget::show(m_suitBtn.get(), ItemUtil::getIsSuit(proto()));
}

// Redraws level, attributes, suit, texts and price. It can run alone after a change; the header,
// the stars and the suit button stay as fill set them.
void ItemSoulPanel::updateIU() {
    if (!is_init || !p_data) {
        return;
    }
    const ItemVo& item = *p_data;
    const int32_t enhance = item.int32Or(K::ITEM_ATTR_ENHANCE);
    widget::setText(m_levelLb.get(), UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(enhance)}));
    // Chooses the layout: a soul with attributes shows strength, attribute lines and its suit; one
    // without shows its short text and the description.
    const bool attrs = ItemUtil::getIsNeedShowAttr(item);
    widget::show(m_strengthform.get(), attrs);
    widget::show(m_attrform.get(), attrs);
    widget::show(m_simpleDesLb.get(), !attrs);
    if (attrs) {
        widget::setText(m_strengthLb.get(),
                        UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR",
                                        {std::to_string(enhance), std::to_string(ItemUtil::getMaxEnhanceLevel())}));
        const std::vector<int32_t> raised = ItemUtil::getEnhanveEffectKeysByProtoId(proto());
        const int32_t n = buildAttrLines(m_attrform.get(), m_attrItem.get(), ItemUtil::getFinalAttrKV(item),
                                         [&](int32_t t, int32_t v) {
                                             return std::pair{attrName(t, raised), addText(t, v)};
                                         });
        // Must be stored before the next line, because fillSuit places the suit form at m_height.
        m_height = SOUL_ATTR_AREA.height(n);
        m_height += fillSuit(proto(), wornSuitPieces(item, true), 70);
    } else {
        // fillSuit, which shows or hides this form, is not called in this branch, so a form left
        // from an earlier soul has to be hidden here.
        widget::show(m_suitform.get(), false);
        widget::setText(m_simpleDesLb.get(), item.stringOr(K::ITEM_ATTR_SIMPLEDES));
        // A short text 40 high gives 156, which is where the description starts; a description 60
        // high then makes the content 156 + 60 + 86 = 302 high.
        m_height = heightOf(m_simpleDesLb.get()) + 116;
    }
    widget::show(m_desform.get(), !attrs);
    if (attrs) {
        setContentSize(m_infogrid.get(), 480, m_height);
    } else {
        setY(m_desform.get(), static_cast<float>(-m_height));
        widget::setText(m_desLb.get(), item.stringOr(K::ITEM_ATTR_DES));
        setContentSize(m_infogrid.get(), 480, m_height + heightOf(m_desLb.get()) + 86);
    }
    fillSale(true, m_strengthBtn.get());
}

void ItemSoulPanel::onClickSell() {
    if (!p_data || refusedWhileWorn("ITEM_LANGUAGE_EQUIPED_CANNOTSELL")) {
        return;
    }
    // The price of the whole stack, multiplied in 64 bits because the price is: 3 souls at 500 ask
    // about 1500.
    const int64_t total = p_data->int64Or(K::ITEM_ATTR_PRICE) * p_data->int32Or(K::ITEM_ATTR_COUNT);
    confirmSellStack(p_data, "EQUIP_LANGUAGE_ONEKEYSELL_STR", {sellItemText(*p_data), std::to_string(total)});
}

void ItemSoulPanel::onClickShow() {
    if (p_data) {
        openEquipTips(proto(), p_data, ItemUtil::getIsExpSoul(proto()), 1);
    }
}

void ItemSoulPanel::onClickEquip() {
    if (!p_data) {
        return;
    }
    // An experience soul gets only a tip from its icon; the strength button, through onClickShow,
    // still opens the item tips for it.
    if (ItemUtil::getIsExpSoul(proto())) {
        systemTip("SOUL_ENHANCE_TIP_STR");
    } else {
        openEquipTips(proto(), p_data, false, 1);
    }
}

void ItemSoulPanel::onClickSuit() {
    openOwnSuit();
}

// ---------------------------------------------------------------- task items

void ItemTaskPanel::initScript() {
    ItemDetailPanel::initScript();
    widget::onClick(m_sourceBtn.get(), this, &ItemTaskPanel::onClickFrom);
}

// A fixed layout as well: texts and a count, with no height to add up and no content size to set.
void ItemTaskPanel::fill() {
    const ItemVo& item = *p_data;
    fillHeader(item, m_frameSp.get(), m_iconSp.get(), m_nameLb.get());
    widget::setText(m_countLb.get(),
                    UIUtils::lanStr("ITEM_LANGUAGE_CURRENT_NUM", {std::to_string(item.int32Or(K::ITEM_ATTR_COUNT))}));
    widget::setText(m_simpleDesLb.get(), item.stringOr(K::ITEM_ATTR_SIMPLEDES));
}

void ItemTaskPanel::onClickFrom() {
    open(WndNameDefine::TASK_OBATIN_WND_NAME, {p_protoId, true});
}

// ---------------------------------------------------------------- treasures

void ItemTreasurePanel::initScript() {
    ItemDetailPanel::initScript();
    widget::show(m_price2.get(), true); // the stone part
    widget::onClick(m_sellBtn.get(), this, &ItemTreasurePanel::onClickSell);
    widget::onClick(m_strengthBtn.get(), this, &ItemTreasurePanel::onClickShow);
    widget::onClick(m_frameSp ? m_frameSp->gameObject() : nullptr, this, &ItemTreasurePanel::onClickShow);
}

void ItemTreasurePanel::fill() {
    const ItemVo& item = *p_data;
    fillHeader(item, m_frameSp.get(), m_iconSp.get(), m_nameLb.get());
    placeStarsUnder(m_stars.get(), m_nameLb.get(), item.int32Or(K::ITEM_ATTR_STARLEVEL));
    updateIU();
}

// Repeats the parts that enhancement changes, together with the sale values. The header and the
// stars are left to fill.
void ItemTreasurePanel::updateIU() {
    if (!is_init || !p_data) {
        return;
    }
    const ItemVo& item = *p_data;
    const std::string level = std::to_string(item.int32Or(K::ITEM_ATTR_ENHANCE));
    widget::setText(m_levelLb.get(), UIUtils::lanStr("Common_LevelSymbol_Str", {level}));
    widget::setText(m_strengthLb.get(), level);
    std::vector<int32_t> raised;
    // This form of the call takes a prototype and gives pairs; attrName needs the attribute types
    // alone, so the values are dropped.
    for (const auto& [type, value] : ItemUtil::getEnhanveEffectKeys(proto())) {
        raised.push_back(type);
    }
    const int32_t n =
        buildAttrLines(m_attrform.get(), m_attrItem.get(), ItemUtil::getFinalAttrKV(item), [&](int32_t t, int32_t v) {
            return std::pair{attrName(t, raised), "+" + ItemUtil::getAttrEffectShowNumStr(t, v)};
        });
    m_height = TREASURE_ATTR_AREA.height(n);
    // Both sale numbers always show, 0 included.
    widget::show(m_sale.get(), true);
    widget::show(m_price2.get(), true);
    widget::setText(m_price1Lb.get(), std::to_string(ItemUtil::getTreasureSellMoneyNum(item)));
    if (m_price1Tip) {
        // The first icon follows the price type of the item, while the second one is always FUSHI.
        m_price1Tip->setProtoId(priceTypeOf(proto()), ITEM_TIP_OFFSET_Y, true);
    }
    widget::setText(m_price2Lb.get(), std::to_string(ItemUtil::getTreasureSellStoneNum(item)));
    if (m_price2Tip) {
        m_price2Tip->setProtoId(ResourceTypeDefine::FUSHI, ITEM_TIP_OFFSET_Y, true);
    }
    setContentSize(m_infogrid.get(), 480, m_height);
}

void ItemTreasurePanel::onClickSell() {
    if (!p_data || refusedWhileWorn("ITEM_LANGUAGE_TREASUREED_CANNOTSELL")) {
        return;
    }
    // Uses the same two calls as updateIU, so the question names the amounts the panel shows.
    confirmSellStack(p_data, "TREASURE_SELL_ONE_STR",
                     {sellItemText(*p_data), std::to_string(ItemUtil::getTreasureSellMoneyNum(*p_data)),
                      std::to_string(ItemUtil::getTreasureSellStoneNum(*p_data))});
}

void ItemTreasurePanel::onClickShow() {
    if (p_data) {
        openEquipTips(proto(), p_data, false, 1);
    }
}

} // namespace kt
