/*
 * Draws one item into a block of widgets once two inputs have arrived, in either order: the cell
 * template through setItemCellGo and the item through setData. Whichever comes second triggers
 * initUI, and each later item redraws the block through fillTop and fillMiddle. Both use targetOf,
 * so that a fragment is described by the piece it becomes. The click handlers read the stored item
 * again at the moment of the click.
 */
#include "features/items/ItemInfoPanel.h"

#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPanelParts.h"
#include "features/items/ItemTables.h"
#include "features/items/ItemTipWidgets.h"
#include "features/player/MainCharManager.h"
#include "tables/RowLookup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using namespace itempanel;
using K = ItemAttrKey;
using T = ItemDefine::ItemType;

namespace {
constexpr int32_t RES_TYPE = static_cast<int32_t>(T::RES);

bool isType(int32_t type, std::initializer_list<T> types) {
    for (T t : types) {
        if (type == static_cast<int32_t>(t)) {
            return true;
        }
    }
    return false;
}

// fillTop shows the preview button for these detail types. onClickPre sends 281 to the choosing
// window and the other three to the box preview.
bool isBoxDetail(int32_t d) {
    return d == 61 || d == 62 || d == 281 || d == 282;
}
} // namespace

// Equipment and enchant-stone fragments find their target in the compose table: fragment 500 with
// targetId 900 in its row gives 900. Without a row the fragment's own id comes back, so callers
// still have an id to work with.
int32_t ItemBaseInfoPanel::targetOf(const ItemVo& item) {
    const int32_t proto = item.int32Or(K::ITEM_ATTR_PROTO);
    const int32_t type = item.int32Or(K::ITEM_ATTR_TYPE, -1);
    if (isType(type, {T::EQUIPFRAGMENT, T::ENCHANT_STONE_FRAGMENT})) {
        const auto* row = Proto::findRow<Proto::equip_compose_proto>(proto, "the panel shows the fragment itself");
        if (!row) {
            return proto;
        }
        return row->targetId;
    }
    if (type == static_cast<int32_t>(T::TREASUREFRAGMENT)) {
        return ItemUtil::getTreasureClipTargetId(proto);
    }
    return proto;
}

void ItemBaseInfoPanel::init() {
    engine::GameObject* root = gameObject();
    // Has to come first: the click handlers and the hiding below use the widgets it finds.
    findWidgets(root);
    m_itempos = root->findChild("itempos");
    m_infogrid = makeScrollView(root->findChild("scroll/content"), 480, -106);
    widget::onClick(m_suitBtn.get(), this, &ItemBaseInfoPanel::onClickSuit);
    widget::onClick(m_previewBtn.get(), this, &ItemBaseInfoPanel::onClickPre);
    // The layout is the bag's detail panels' too: their actions and sale prices are theirs, and
    // here they would only cover the host's own controls.
    for (const auto& theirs :
         {m_sale, m_sellBtn, m_useBtn, m_strengthBtn, m_equipBtn, m_composeBtn, m_sourceBtn, m_levelUpBtn}) {
        widget::show(theirs.get(), false);
    }
    is_init = true;
}

void ItemBaseInfoPanel::setItemCellGo(engine::GameObject* itemcellgo) {
    // Set even when the template is null; the panel then still fills in, only without an icon,
    // because fillTop checks m_itemcell.
    is_cellready = true;
    if (!is_init) {
        init();
    }
    // Only the first template is instantiated. A later call keeps the existing cell and at most
    // redraws the item.
    if (itemcellgo && !m_itemcell) {
        m_itemcellGo = itemcellgo;
        // Without an itempos node the cell hangs directly under the panel.
        engine::GameObject* parent = m_itempos ? m_itempos.get() : gameObject();
        engine::GameObject* go = engine::Instantiate(itemcellgo, parent);
        // Position and scale are reset so that the template's own placement does not shift or
        // resize the copy.
        go->transform()->setLocalPosition({0, 0, 0});
        go->transform()->setLocalScale({1, 1, 1});
        m_itemcell = go->AddComponent<BaseItem>();
        // The panel writes the count in its own label, m_countLb.
        m_itemcell->is_needShowCount = false;
        m_itemcell->is_needAction = false;
    }
    if (is_havedata) {
        initUI();
    }
}

void ItemBaseInfoPanel::setData(const ItemVoPtr& item) {
    // A null item is ignored, so the previous item stays on display.
    if (!item) {
        return;
    }
    m_itemdata = item;
    is_havedata = true;
    if (is_cellready) {
        initUI();
    }
}

void ItemBaseInfoPanel::initUI() {
    // Callable at any time, but does nothing until both inputs are in. A ready panel has also been
    // through init, since setItemCellGo runs it right after setting is_cellready.
    if (!getIsReady() || !m_itemdata) {
        return;
    }
    fillTop();
    fillMiddle();
}

void ItemBaseInfoPanel::fillTop() {
    const ItemVo& item = *m_itemdata;
    const int32_t proto = item.int32Or(K::ITEM_ATTR_PROTO);
    const int32_t type = item.int32Or(K::ITEM_ATTR_TYPE, -1);
    if (m_itemcell) {
        m_itemcell->SetData(m_itemdata);
    }
    fillHeader(item, nullptr, nullptr, m_nameLb.get());
    const bool heroOrRide = isType(type, {T::HERO, T::RIDE});
    widget::show(m_countLb.get(), !heroOrRide);
    if (!heroOrRide) {
        // Resources are not counted in the bag: their amount is an attribute of the main
        // character. Other items are counted by prototype, not by this one item's own count.
        const std::string n = type == RES_TYPE ? std::to_string(Global::use<MainCharManager>().getAttrValueInt64(
                                                     ResourceTypeDefine::getTabType(proto)))
                                               : std::to_string(Global::use<ItemManager>().getItemNumByProto(proto));
        widget::setText(m_countLb.get(), UIUtils::lanStr("ITEM_LANGUAGE_CURRENT_NUM", {n}));
    }
    const bool equipType = ItemUtil::getIsNeedShowEquipType(item);
    widget::show(m_attack.get(), equipType);
    widget::show(m_slotLb.get(), equipType);
    if (equipType) {
        // Looked up by target, so a fragment shows the attack type and slot of the finished piece.
        const auto* row = Proto::findRow<Proto::item_proto>(int64_t{targetOf(item)});
        fillAttackType(m_attackLb.get(), m_attackSp.get(), row);
        // Without its row the piece names no slot either, rather than ask for one the slots lack.
        widget::setText(m_slotLb.get(),
                        row ? UIUtils::lanStr("Common_Brackets_Str",
                                              {UIUtils::lanStr(RoleDefine::EQUIPSLOT_NAME_TEXTS.key(row->equipslot))})
                            : std::string());
        // The width is capped before the slot label is placed, because the slot's position depends
        // on the printed width. A name 340 wide is set to 300 and grows in height instead.
        if (m_nameLb && m_nameLb->printedWidth() > 300) {
            m_nameLb->setOverflowMethod(engine::ui::UILabel::Overflow::ResizeHeight);
            m_nameLb->setWidth(300);
        }
        if (m_slotLb && m_nameLb) {
            const engine::Vector3 np = m_nameLb->gameObject()->transform()->localPosition();
            // The slot follows the name with a gap of 8: a name at x 100 that prints 120 wide puts
            // it at 228.
            setX(m_slotLb->gameObject(), np.x + static_cast<float>(m_nameLb->printedWidth()) + 8.0f);
        }
    }
    const bool stars = isType(type, {T::EQUIPFRAGMENT, T::EQUIP, T::TREASURE, T::TREASUREFRAGMENT, T::GEMSTONE});
    widget::show(m_stars.get(), stars);
    if (stars && m_stars) {
        m_stars->setStarNum(item.int32Or(K::ITEM_ATTR_STARLEVEL));
    }
    if (type != RES_TYPE) {
        widget::show(m_previewBtn.get(), isBoxDetail(item.int32Or(K::ITEM_ATTR_DETAILTYPE)));
    }
}

// m_height is the running height of the blocks laid out so far. Each movable block is placed at
// minus m_height and then adds its own height: attributes of 120 put the suit at -120, suit lines
// of 200 plus 76 raise the total to 396, and the description starts at -396. Resetting it to 0
// first keeps the previous item's height out of the sum.
void ItemBaseInfoPanel::fillMiddle() {
    const ItemVo& item = *m_itemdata;
    const int32_t type = item.int32Or(K::ITEM_ATTR_TYPE, -1);
    m_height = 0;
    if (ItemUtil::getIsNeedShowAttr(item)) {
        const int32_t target = targetOf(item);
        widget::show(m_simpleDesLb.get(), false);
        widget::show(m_attrform.get(), true);
        const int32_t n = buildAttrLines(
            m_attrform.get(), m_attrItem.get(), ItemUtil::getBaseAttrKV(target), [](int32_t t, int32_t v) {
                return std::pair{ItemUtil::getAttrOnlyStr(t), " +" + ItemUtil::getAttrEffectShowNumStr(t, v)};
            });
        m_height += infoAttrAreaHeight(n);
        // Done before the suit test, so the previous item's lines go whether or not the new one
        // has a suit.
        clearChildren(m_suitlines.get());
        const bool suit = ItemUtil::getIsSuit(target);
        widget::show(m_suitform.get(), suit);
        if (suit) {
            setY(m_suitform.get(), static_cast<float>(-m_height));
            // Checks this very item's id, not its prototype: another copy of the same piece in the
            // bag does not make this one owned.
            const bool own = Global::use<ItemManager>().getItemData(item.int64Or(K::ITEM_ATTR_ID)) != nullptr;
            m_height += buildSuitLines(m_suitlines.get(), m_suitItem.get(), target, wornSuitPieces(item, own)) + 76;
        }
        widget::show(m_suitBtn.get(), suit);
    } else {
        // A new item without attributes must not keep the previous item's suit.
        clearChildren(m_suitlines.get());
        widget::show(m_suitform.get(), false);
        widget::show(m_suitBtn.get(), false);
        widget::show(m_attrform.get(), false);
        widget::show(m_simpleDesLb.get(), true);
        widget::setText(m_simpleDesLb.get(), item.stringOr(K::ITEM_ATTR_SIMPLEDES));
        // Measured only after the new text is set; earlier it would give the height of the
        // previous item's text.
        m_height += textAreaHeight(heightOf(m_simpleDesLb.get()), 66, 108);
    }
    // Among souls, only experience souls keep the long description.
    const bool noDes =
        type == RES_TYPE || isType(type, {T::HERO, T::RIDE, T::EQUIP}) ||
        (type == static_cast<int32_t>(T::SOUL) && !ItemUtil::getIsExpSoul(item.int32Or(K::ITEM_ATTR_PROTO)));
    widget::show(m_desform.get(), !noDes);
    if (noDes) {
        // With no description the scroll content ends after the blocks above plus a margin of 86;
        // otherwise the description's height is added too.
        setContentSize(m_infogrid.get(), 380, m_height + 86);
        return;
    }
    setY(m_desform.get(), static_cast<float>(-m_height));
    widget::setText(m_desLb.get(), item.stringOr(K::ITEM_ATTR_DES));
    setContentSize(m_infogrid.get(), 380, m_height + heightOf(m_desLb.get()) + 86);
}

void ItemBaseInfoPanel::onClickSuit() {
    if (!m_itemdata) {
        return;
    }
    const int32_t target = targetOf(*m_itemdata);
    // Tested again here because the handler is public and can be called without the button being
    // visible.
    if (ItemUtil::getIsSuit(target)) {
        Global::use<PopWindowManager>().open(WndNameDefine::ITEM_SUIT_WND, {target, int32_t{0}});
    }
}

void ItemBaseInfoPanel::onClickPre() {
    if (!m_itemdata) {
        return;
    }
    // The choosing window receives the whole item, the box preview only its prototype id.
    if (m_itemdata->int32Or(K::ITEM_ATTR_DETAILTYPE) == 281) {
        Global::use<PopWindowManager>().open(WndNameDefine::ITEM_CHOOSE_WND, {m_itemdata, true});
    } else {
        Global::use<PopWindowManager>().open(WndNameDefine::ITEM_BOXPREVIEW_WND,
                                             {m_itemdata->int32Or(K::ITEM_ATTR_PROTO)});
    }
}

} // namespace kt
