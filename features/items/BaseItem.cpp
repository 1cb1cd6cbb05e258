/*
 * Draws one item in a cell and turns clicks, presses and drags on its icon into callbacks, windows
 * or tips. SetData is the way in: it looks up the widgets, hooks the input, stores the item and
 * redraws everything through updateUI. Input goes to the owner's callback when one is set, and
 * otherwise to a default chosen from the item's type and prototype. The look setters run init
 * themselves, so most can be called before the first item arrives, but a redraw puts the name's
 * font size and several visibilities back.
 */
#include "features/items/BaseItem.h"

#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "defs/ItemAttrKey.h"
#include "defs/RoleUtil.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemSupport.h"
#include "features/items/ItemTables.h"
#include "features/items/ItemUtil.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using K = ItemAttrKey;

namespace {

// The hero prototype and advance level of a hero or mount card: the first use parameter list.
std::pair<int32_t, int32_t> heroOfCard(int32_t proto) {
    // A card's use parameters may hold one or two numbers: a first list of {1203, 2} gives hero
    // 1203 at advance 2, and {1203} alone gives advance 0. A missing row or an empty list gives
    // {0, 0}, and callers treat hero 0 as no hero.
    const auto* row = Proto::findRow<Proto::item_proto>(int64_t{proto});
    const auto* first = row ? items_detail::listAt(row->use_param, 0) : nullptr;
    if (!first || first->empty()) {
        LoggerHelper::ErrorF("item cell: card {} names no hero", proto);
        return {0, 0};
    }
    return {(*first)[0], first->size() > 1 ? (*first)[1] : 0};
}

} // namespace

// Runs its lookups once, since SetData and most setters call it each time. A part the layout lacks
// is tolerated, so later code tests a widget before using it directly.
void BaseItem::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_itemGroup = root->findChild("item");
    m_heroGroup = root->findChild("hero");
    m_effectGroup = root->findChild("effect");
    m_iconGo = root->findChild("item/iconsp");
    m_headGo = root->findChild("hero/headsp");
    m_qualitySp = UIUtils::componentAt<engine::ui::UISprite>(root, "item/qualitysp");
    m_iconSp = UIUtils::componentAt<engine::ui::UISprite>(root, "item/iconsp");
    m_frameSp = UIUtils::componentAt<engine::ui::UISprite>(root, "hero/framesp");
    m_headSp = UIUtils::componentAt<engine::ui::UISprite>(root, "hero/headsp");
    m_rideTagSp = UIUtils::componentAt<engine::ui::UISprite>(root, "hero/ridetagsp");
    m_selectSp = UIUtils::componentAt<engine::ui::UISprite>(root, "selectsp");
    m_fragSp = UIUtils::componentAt<engine::ui::UISprite>(root, "fragsp");
    m_enchantSp = UIUtils::componentAt<engine::ui::UISprite>(root, "enchantsp");
    m_advanceLb = UIUtils::componentAt<engine::ui::UILabel>(root, "hero/advanceLb");
    m_fragNumLb = UIUtils::componentAt<engine::ui::UILabel>(root, "fragsp/numLb");
    m_nameLb = UIUtils::componentAt<engine::ui::UILabel>(root, "nameLb");
    m_countLb = UIUtils::componentAt<engine::ui::UILabel>(root, "countLb");
    m_effectLb = UIUtils::componentAt<engine::ui::UILabel>(root, "effect/effectLb");
    // Dragging on the icon scrolls the list around the cell.
    for (engine::GameObject* go : {m_iconGo.get(), m_headGo.get()}) {
        widget::dragsList(go);
    }
    is_init = true;
}

// The flag keeps a second call from hooking the same objects again. Both icons are hooked because
// a cell may show an item now and a hero card later, and only one of the two groups is visible at
// a time.
void BaseItem::registEvent() {
    if (m_registered) {
        return;
    }
    m_registered = true;
    for (engine::GameObject* go : {m_iconGo.get(), m_headGo.get()}) {
        if (!go) {
            continue;
        }
        auto* l = engine::ui::UIEventListener::get(go);
        engine::Ref<BaseItem> self(this);
        widget::onClick(go, this, [](BaseItem& item) { item.onCheck(); });
        widget::onPress(go, this, [](BaseItem& item, bool pressed) { item.onPressItem(pressed); });
        // A press that turns into a scroll closes the tip the press opened, so that it does not
        // float over the moving list.
        l->onDrag = [self](engine::GameObject*, engine::Vector2) {
            if (self) {
                self->closeTips();
            }
        };
    }
}

void BaseItem::SetData(const GridData& data) {
    auto item = data.as<ItemVo>();
    if (!item) {
        LoggerHelper::Error("BaseItem: the cell shows an item only");
        return;
    }
    SetData(item);
}

// The order matters: init finds the icons that registEvent hooks, and is_havedata and m_itemdata
// must be set before updateUI, which returns early unless getIsReady holds and then dereferences
// the item. A null item is logged and leaves the cell showing what it had.
void BaseItem::SetData(const ItemVoPtr& item) {
    if (!item) {
        LoggerHelper::Error("BaseItem: no item to show");
        return;
    }
    init();
    if (!is_havedata) {
        registEvent();
    }
    is_havedata = true;
    m_itemdata = item;
    updateUI();
}

// The id is the item's own ITEM_ATTR_ID, which lets a grid find the cell by item, as ChooseItemWnd
// does to highlight a pick. Without an item the id is a default one.
GridDataId BaseItem::GetDataId() {
    return m_itemdata ? GridDataId(m_itemdata->int64Or(K::ITEM_ATTR_ID)) : GridDataId();
}

// Only the owner's callback runs here; the default windows belong to onCheck. The callback gets
// m_itemdata as it stands, which is null before the first SetData.
void BaseItem::OnCellClick() {
    if (onClick) {
        onClick(m_itemdata);
    }
}

// Cells are reused for other items, so each branch has to hide what another branch may have shown
// before. A widget left out of a branch would keep the state of the previous item.
void BaseItem::updateUI() {
    if (!getIsReady()) {
        return;
    }
    const ItemVo& it = *m_itemdata;
    const int32_t type = it.int32Or(K::ITEM_ATTR_TYPE, -1);
    const int32_t proto = it.int32Or(K::ITEM_ATTR_PROTO);
    if (type == itemTypeCode(ItemType::HERO) || type == itemTypeCode(ItemType::RIDE)) {
        widget::show(m_enchantSp, false);
        widget::show(m_itemGroup.get(), false);
        widget::show(m_heroGroup.get(), true);
        auto [heroId, advance] = heroOfCard(proto);
        // Hero 0 is a card that names none, said already.
        const auto* hero =
            heroId != 0 ? Proto::findRow<Proto::servant_hero_proto>(heroId, "the card shows no portrait and no name")
                        : Proto::findRow<Proto::servant_hero_proto>(heroId, Proto::mayLack);
        if (hero) {
            RoleUtil::setHeroIconBgSp(m_frameSp.get(), hero->star);
            if (m_headSp) {
                m_headSp->setSpriteName(std::string(hero->headicon));
            }
        }
        // The name of a card comes from the hero row, not from the item, so without that row the
        // label is hidden rather than left with an older name.
        if (is_needShowName && hero && m_nameLb) {
            widget::show(m_nameLb, true);
            m_nameLb->setText(std::string(hero->name));
            RoleUtil::setRoleNameByQuality(m_nameLb.get(), hero->quality);
        } else {
            widget::show(m_nameLb, false);
        }
        widget::show(m_rideTagSp, type == itemTypeCode(ItemType::RIDE));
        if (m_advanceLb) {
            // Advance 0 hides the label, while advance 3 shows "+3".
            widget::show(m_advanceLb, advance >= 1);
            if (advance >= 1) {
                m_advanceLb->setText("+" + std::to_string(advance));
            }
        }
    } else {
        widget::show(m_itemGroup.get(), true);
        widget::show(m_heroGroup.get(), false);
        ItemUtil::setItemBgSp(m_qualitySp.get(), proto);
        if (m_iconSp) {
            m_iconSp->setSpriteName(ItemUtil::getIconPath(proto));
        }
        if (m_enchantSp) {
            widget::show(m_enchantSp, true);
            m_enchantSp->setSpriteName(ItemUtil::getEnchantStoneSpName(&it));
        }
        if (is_needShowName && m_nameLb) {
            widget::show(m_nameLb, true);
            m_nameLb->setText(it.stringOr(K::ITEM_ATTR_NAME));
            ItemUtil::setEquipQualityCorol(m_nameLb.get(), it.int32Or(K::ITEM_ATTR_QUALITY));
        } else {
            widget::show(m_nameLb, false);
        }
    }

    // The count label: a level for owned gear, a gem's level, else the count.
    std::string count;
    // Gear that is only prototype data has no enhancement of its own and falls through to the
    // plain count. An owned EQUIP with ITEM_ATTR_ENHANCE 5 shows level 5; the same gear as
    // prototype data with a count of 1 shows "1". A gem's level comes from its prototype, so it
    // needs no such test.
    const bool owned = !it.getIsProtoData();
    if (owned && (type == itemTypeCode(ItemType::EQUIP) || type == itemTypeCode(ItemType::TREASURE) ||
                  type == itemTypeCode(ItemType::SOUL))) {
        count = UIUtils::lanStr("COMMON_SMALL_LEVEL_STR", {std::to_string(it.int32Or(K::ITEM_ATTR_ENHANCE))});
        widget::show(m_fragSp, false);
    } else if (type == itemTypeCode(ItemType::GEMSTONE)) {
        count = UIUtils::lanStr("COMMON_SMALL_LEVEL_STR", {std::to_string(ItemUtil::getEquipGemStoneLevel(proto))});
        widget::show(m_fragSp, false);
    } else {
        count = std::to_string(it.int32Or(K::ITEM_ATTR_COUNT));
        // The fragment kinds share one sprite at two sizes, so the size is set on each redraw. The
        // number label is a child of that sprite in the layout: it must be switched here, where
        // the sprite is visible, while the branches that hide the sprite can leave it alone.
        if (type == itemTypeCode(ItemType::EQUIPFRAGMENT) || type == itemTypeCode(ItemType::ENCHANT_STONE_FRAGMENT)) {
            widget::show(m_fragSp, true);
            if (m_fragSp) {
                m_fragSp->setDimensions(35, 36);
            }
            widget::show(m_fragNumLb, false);
        } else if (type == itemTypeCode(ItemType::TREASUREFRAGMENT)) {
            widget::show(m_fragSp, true);
            if (m_fragSp) {
                m_fragSp->setDimensions(38, 39);
            }
            widget::show(m_fragNumLb, true);
            if (m_fragNumLb) {
                m_fragNumLb->setText(std::to_string(ItemUtil::getTreasureClipIndex(proto)));
            }
        } else {
            widget::show(m_fragSp, false);
        }
    }
    // The text is written even when the count is switched off; is_needShowCount decides visibility
    // alone and takes effect at the next redraw.
    if (m_countLb) {
        m_countLb->setText(count);
        widget::show(m_countLb, is_needShowCount);
    }
    const bool effect = ItemUtil::getIsNeedShowItemEffectLb(proto);
    widget::show(m_effectGroup.get(), effect);
    if (effect && m_effectLb) {
        m_effectLb->setText(ItemUtil::getShowItemEffectStr(proto));
    }
    if (m_nameLb) {
        m_nameLb->setFontSize(p_defaultfontsize);
    }
}

// Tells which items open a window on a click by default. onPressItem asks it so that such an item
// does not show a floating tip as well; a new kind of window in onCheck needs its condition here
// too.
bool BaseItem::hasClickWindow(int32_t type, int32_t proto) const {
    return type == itemTypeCode(ItemType::HERO) || type == itemTypeCode(ItemType::RIDE) ||
           ItemUtil::getIsNeedOpenWnd(proto) || ItemUtil::getIsNeedOpenPropoWnd(proto);
}

// The owner's callback replaces the default completely and runs even when is_needAction is false,
// since that flag only governs the default windows.
void BaseItem::onCheck() {
    if (onClick) {
        onClick(m_itemdata);
        return;
    }
    if (!is_needAction || !m_itemdata) {
        return;
    }
    const int32_t type = m_itemdata->int32Or(K::ITEM_ATTR_TYPE, -1);
    const int32_t proto = m_itemdata->int32Or(K::ITEM_ATTR_PROTO);
    if (type == itemTypeCode(ItemType::HERO) || type == itemTypeCode(ItemType::RIDE)) {
        auto [heroId, advance] = heroOfCard(proto);
        // Whether the card opens the mount or the hero window depends on the id it names, not on
        // its item type. The fallback is false, which leads to the hero window.
        if (ItemHooks::callOr("mounts", &ItemServices::isRideProto, false, heroId)) {
            std::any ride = ItemHooks::callOr("mounts", &ItemServices::protoRide, std::any(), heroId, advance);
            // An empty value means there is no mount to show; the click then ends here without
            // trying the hero window.
            if (ride.has_value()) {
                Global::use<PopWindowManager>().open(WndNameDefine::RIDE_INFO_WND_NAME, {ride, true});
            }
            return;
        }
        Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_INFO_WND_NAME, {heroId, true, advance});
        return;
    }
    // This kind answers to a press with a skill tip, so a click does nothing.
    if (type == itemTypeCode(ItemType::SKILL_COST)) {
        return;
    }
    if (ItemUtil::getIsNeedOpenWnd(proto)) {
        widget::playSound(SoundDefine::CLICKSOUND);
        // An owned item is handed over with its own data, while prototype data passes only the
        // prototype id.
        if (!m_itemdata->getIsProtoData()) {
            Global::use<PopWindowManager>().open(WndNameDefine::UN_EQUIP_WND_NAME, {proto, m_itemdata, true});
        } else {
            Global::use<PopWindowManager>().open(WndNameDefine::UN_EQUIP_WND_NAME, {proto});
        }
    } else if (ItemUtil::getIsNeedOpenPropoWnd(proto)) {
        Global::use<PopWindowManager>().open(WndNameDefine::PROPO_TIP_WND_NAME, {proto});
    }
}

// Called with true when the press starts and false when it ends, so each tip opened by the first
// call is closed by the second. As with clicks, the owner's callback replaces the default and
// ignores is_needAction.
void BaseItem::onPressItem(bool pressed) {
    if (onPress) {
        onPress(m_itemdata, pressed);
        return;
    }
    if (!is_needAction || !m_itemdata) {
        return;
    }
    const int32_t type = m_itemdata->int32Or(K::ITEM_ATTR_TYPE, -1);
    const int32_t proto = m_itemdata->int32Or(K::ITEM_ATTR_PROTO);
    if (type == itemTypeCode(ItemType::SKILL_COST)) {
        if (pressed) {
            const auto* row = Proto::findRow<Proto::item_proto>(proto, Proto::mayLack);
            // The first number of the first use parameter list is the skill whose tip opens; with
            // no such number nothing opens. The release closes the tip without reading the table.
            const auto* first = row ? items_detail::listAt(row->use_param, 0) : nullptr;
            if (first && !first->empty()) {
                ItemHooks::call("skill tip", &ItemServices::openSkillTip, (*first)[0], gameObject(), 180, true);
            }
        } else {
            ItemHooks::call("skill tip", &ItemServices::closeSkillTip);
        }
        return;
    }
    if (hasClickWindow(type, proto)) {
        return;
    }
    if (pressed) {
        widget::playSound(SoundDefine::CLICKSOUND);
        // A tip still open from another cell is closed before the new one opens.
        ItemHooks::call("item tip", &ItemServices::closeItemTip);
        ItemHooks::call("item tip", &ItemServices::openItemTip, proto, gameObject(), ITEM_TIP_OFFSET_Y);
    } else {
        ItemHooks::call("item tip", &ItemServices::closeItemTip);
    }
}

// Closes both kinds of tip without asking which one is open, because the item may have changed
// since the press.
void BaseItem::closeTips() {
    ItemHooks::call("item tip", &ItemServices::closeItemTip);
    ItemHooks::call("skill tip", &ItemServices::closeSkillTip);
}

// A cell hidden while it is held may get no release, so the tip is closed here; _OnDestroy does
// the same for a cell that is removed.
void BaseItem::_OnDisable() {
    QVBaseCell::_OnDisable();
    closeTips();
}

void BaseItem::_OnDestroy() {
    QVBaseCell::_OnDestroy();
    closeTips();
}

void BaseItem::setSelected(bool selected) {
    init();
    widget::show(m_selectSp, selected);
}

// Switches the colliders of the same two objects that registEvent hooks, so the setting holds
// whichever group is visible. An icon without a collider is skipped.
void BaseItem::setTouchEnable(bool enable) {
    init();
    for (engine::GameObject* go : {m_iconGo.get(), m_headGo.get()}) {
        if (auto* c = go ? go->GetComponent<engine::ui::BoxCollider>() : nullptr) {
            c->setEnabled(enable);
        }
    }
}

// The size lasts until the next updateUI, which sets p_defaultfontsize again. For a lasting size
// change that field, or call this after SetData.
void BaseItem::setNameFontSize(int32_t size) {
    init();
    if (m_nameLb) {
        m_nameLb->setFontSize(size);
    }
}

void BaseItem::setNamePos(int32_t x, int32_t y) {
    init();
    if (m_nameLb) {
        m_nameLb->gameObject()->transform()->setLocalPosition(
            engine::Vector3{static_cast<float>(x), static_cast<float>(y), 0.0f});
    }
}

// Only the width is set here; setNameoverflowShrinkContentMethod fixes both sides, because
// shrinking text needs a full box to fit into.
void BaseItem::setNameoverflowMethod(engine::ui::UILabel::Overflow overflow, int32_t width) {
    init();
    if (m_nameLb) {
        m_nameLb->setOverflowMethod(overflow);
        m_nameLb->setWidth(width);
    }
}

void BaseItem::setNameoverflowShrinkContentMethod(int32_t width, int32_t height) {
    init();
    if (m_nameLb) {
        m_nameLb->setOverflowMethod(engine::ui::UILabel::Overflow::ShrinkContent);
        m_nameLb->setDimensions(width, height);
    }
}

void BaseItem::setCountFontSize(int32_t size) {
    init();
    if (m_countLb) {
        m_countLb->setFontSize(size);
    }
}

void BaseItem::setCountPos(int32_t x, int32_t y) {
    init();
    if (m_countLb) {
        m_countLb->gameObject()->transform()->setLocalPosition(
            engine::Vector3{static_cast<float>(x), static_cast<float>(y), 0.0f});
    }
}

void BaseItem::setCountColor(engine::Color color) {
    init();
    if (m_countLb) {
        m_countLb->setColor(color);
    }
}

// The distance matters only with an edge; with showEdge false it is ignored and the old value
// stays on the label.
void BaseItem::setNameEdgeColorShow(bool showEdge, float distance) {
    init();
    if (!m_nameLb) {
        return;
    }
    m_nameLb->setEffectStyle(showEdge ? engine::ui::UILabel::Effect::Outline8 : engine::ui::UILabel::Effect::None);
    if (showEdge) {
        m_nameLb->setEffectDistance(engine::Vector2{distance, distance});
    }
}

// Refreshes the number alone, without a full redraw. It does not run init, since a cell without an
// item has no count to write, and it leaves the label's visibility as it is.
void BaseItem::undateCount() {
    if (m_countLb && m_itemdata) {
        m_countLb->setText(std::to_string(m_itemdata->int32Or(K::ITEM_ATTR_COUNT)));
    }
}

// Tints the sprites of both groups, so the call works for items and cards alike. The selection,
// fragment and enchant sprites keep their colour.
void BaseItem::setIsGray(bool gray) {
    init();
    const engine::Color c = gray ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1};
    for (engine::ui::UISprite* s :
         {m_qualitySp.get(), m_iconSp.get(), m_frameSp.get(), m_headSp.get(), m_rideTagSp.get()}) {
        if (s) {
            s->setColor(c);
        }
    }
}

// Hides the frame of the item group only; a hero or mount card draws its frame with m_frameSp,
// which stays.
void BaseItem::setBgNotShow() {
    init();
    widget::show(m_qualitySp, false);
}

// Unlike the setters this does not run init, so the result is null until a setter or SetData has
// run.
engine::GameObject* BaseItem::getGuideArea() const {
    return m_iconGo.get();
}

} // namespace kt
