/*
 * Draws three kinds of grid cell: a held item, a piece of a suit and a resource reward. The item
 * and suit cells may get their data before or after their widgets are found, so each records what
 * has arrived and draws when the last part is there. itemCellLook() decides what an item cell
 * shows without touching a widget, and updateUI() copies the result to the sprites and labels. An
 * item cell also talks to its window through p_parent: it reports taps and keeps p_selectCell
 * pointing at the cell that draws the selected item.
 */
#include "features/items/bag/ItemCell.h"

#include "core/log/LoggerHelper.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemTables.h"
#include "features/items/ItemUtil.h"
#include "features/items/bag/ItemBagWnd.h"
#include "tables/RowLookup.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using K = ItemAttrKey;
using T = ItemDefine::ItemType;

// Both ends of each range count: 100 and 11100 are worn, while 0, 101 and 10101 are not.
bool itemSlotIsWorn(int32_t slot) {
    return (slot >= 1 && slot <= 100) || (slot >= 10001 && slot <= 10100) || (slot >= 11001 && slot <= 11100);
}

ItemCellLook itemCellLook(const ItemVo& item) {
    ItemCellLook look;
    // The default of -1 keeps an item without a type from passing for type 0.
    const int32_t type = item.int32Or(K::ITEM_ATTR_TYPE, -1);
    const int32_t proto = item.int32Or(K::ITEM_ATTR_PROTO);
    const int32_t slot = item.int32Or(K::ITEM_ATTR_SLOT);
    const std::string count = std::to_string(item.int32Or(K::ITEM_ATTR_COUNT));
    switch (static_cast<T>(type)) {
    case T::EQUIP:
    case T::TREASURE:
    case T::SOUL:
        // These kinds show their enhancement level in place of a count, so level 7 reads "+7".
        look.countText =
            UIUtils::lanStr("COMMON_SMALL_LEVEL_STR", {std::to_string(item.int32Or(K::ITEM_ATTR_ENHANCE))});
        look.equipped = itemSlotIsWorn(slot);
        break;
    case T::GEMSTONE:
        // A gem stone's level comes from its prototype, not from the enhancement attribute. The
        // worn mark stays off whatever the slot.
        look.countText =
            UIUtils::lanStr("COMMON_SMALL_LEVEL_STR", {std::to_string(ItemUtil::getEquipGemStoneLevel(proto))});
        break;
    case T::FASHION_EQUIP:
        look.countText = count;
        look.equipped = itemSlotIsWorn(slot);
        break;
    default:
        look.countText = count;
        // Three fragment types get the fragment mark; the compose hint further down covers only
        // two of them.
        look.fragment = type == static_cast<int32_t>(T::EQUIPFRAGMENT) ||
                        type == static_cast<int32_t>(T::TREASUREFRAGMENT) ||
                        type == static_cast<int32_t>(T::ENCHANT_STONE_FRAGMENT);
        break;
    }
    look.effectShown = ItemUtil::getIsNeedShowItemEffectLb(proto);
    // effectText is filled only together with effectShown, and updateUI() reads it under the same
    // condition.
    if (look.effectShown) {
        look.effectText = ItemUtil::getShowItemEffectStr(proto);
    }
    // Treasure fragments are left out, so they never hint, however many are held. For the others
    // the pieces decide: where five are needed, five give the hint and four do not.
    const bool composable =
        type == static_cast<int32_t>(T::EQUIPFRAGMENT) || type == static_cast<int32_t>(T::ENCHANT_STONE_FRAGMENT);
    look.composeHint = composable && ItemUtil::getIsCanCompose(item);
    return look;
}

void ItemCell::_Awake() {
    QVBaseCell::_Awake();
    init();
}

// Finds the widgets by name, once. A sprite or label the layout lacks stays null, and the drawing
// code copes with that.
void ItemCell::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    auto sprite = [root](std::string_view p) { return UIUtils::componentAt<engine::ui::UISprite>(root, p); };
    auto label = [root](std::string_view p) { return UIUtils::componentAt<engine::ui::UILabel>(root, p); };
    m_qualitySp = sprite("qualitysp");
    m_iconSp = sprite("iconsp");
    m_selectSp = sprite("selectsp");
    m_equipSp = sprite("equipsp");
    m_fragSp = sprite("fragsp");
    m_composeSp = sprite("composesp");
    m_enchantSp = sprite("enchantsp");
    m_countLb = label("countLb");
    m_effectGo = root->findChild("effect");
    m_effectLb = label("effect/effectLb");
    // The frame sprite's node doubles as the button, which is why updateUI() sets both the sprite
    // and the button's normal sprite.
    m_btn = root->findChild("qualitysp");
    if (m_btn) {
        widget::onRowClick(m_btn.get(), this, [](ItemCell& s) { s.OnCellClick(); });
    }
    is_init = true;
    // Data that came before the widgets was only stored by SetData(), so it is drawn now.
    if (m_itemdata) {
        updateUI();
    }
}

// Anything but an item is logged and ignored, and the cell goes on showing the item it had.
void ItemCell::SetData(const GridData& data) {
    auto item = data.as<ItemVo>();
    if (!item) {
        LoggerHelper::Error("ItemCell: the cell shows an item only");
        return;
    }
    m_itemdata = std::move(item);
    if (is_init) {
        updateUI();
    }
}

// The id is the item's own, the key by which the window finds a cell through GetCellById(). A cell
// without an item gives an empty id.
GridDataId ItemCell::GetDataId() {
    return m_itemdata ? GridDataId(m_itemdata->int64Or(K::ITEM_ATTR_ID)) : GridDataId();
}

void ItemCell::OnCellClick() {
    if (p_parent) {
        p_parent->onCellClick(this);
    }
}

// No new data comes with the call: the cell reads again the item object it already holds, so the
// change must have been made in that object.
void ItemCell::onItemUpdate() {
    if (is_init && m_itemdata) {
        updateUI();
    }
}

// Redraws the compose mark alone and leaves the rest of the cell, highlight included, untouched.
void ItemCell::onUpdateTip() {
    if (m_itemdata) {
        widget::show(m_composeSp, itemCellLook(*m_itemdata).composeHint);
    }
}

void ItemCell::setSelected(bool selected) {
    widget::show(m_selectSp, selected);
}

// Needs m_itemdata to be set, as it is read without a test; each caller checks or sets it first.
void ItemCell::updateUI() {
    const ItemVo& item = *m_itemdata;
    const int32_t proto = item.int32Or(K::ITEM_ATTR_PROTO);
    if (m_qualitySp) {
        ItemUtil::setItemBgSp(m_qualitySp.get(), proto);
        if (auto* b = m_btn ? m_btn->GetComponent<engine::ui::UIButton>() : nullptr) {
            // The button puts its normal sprite back when its state changes. Without this line a
            // reused cell would return to the frame of an earlier item.
            b->setNormalSprite(m_qualitySp->spriteName());
        }
    }
    if (m_iconSp) {
        m_iconSp->setSpriteName(ItemUtil::getIconPath(proto));
    }
    if (m_enchantSp) {
        m_enchantSp->setSpriteName(ItemUtil::getEnchantStoneSpName(&item));
    }
    const ItemCellLook look = itemCellLook(item);
    if (m_countLb) {
        m_countLb->setText(look.countText);
    }
    widget::show(m_equipSp, look.equipped);
    widget::show(m_fragSp, look.fragment);
    widget::show(m_composeSp, look.composeHint);
    widget::show(m_effectGo, look.effectShown);
    if (m_effectLb && look.effectShown) {
        m_effectLb->setText(look.effectText);
    }
    // Cells are reused while the grid scrolls: the highlight follows the selected item.
    ItemVoPtr selected = p_parent ? p_parent->p_selectData : nullptr;
    // Compared by id, so a different object for the same item still counts as selected.
    const bool isSelected = selected && selected->int64Or(K::ITEM_ATTR_ID) == item.int64Or(K::ITEM_ATTR_ID);
    if (isSelected) {
        p_parent->p_selectCell = this;
    } else if (p_parent && p_parent->p_selectCell.get() == this) {
        // This cell was the highlighted one and now draws another item. If the selected item 9
        // scrolls out and the cell takes item 12, the window must not go on treating it as the
        // cell of item 9.
        p_parent->p_selectCell.reset();
    }
    setSelected(isSelected);
}

void ItemSuitCell::_Awake() {
    QVBaseCell::_Awake();
    init();
}

void ItemSuitCell::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_iconform = root->findChild("iconform");
    m_attrform = root->findChild("attrform");
    m_sourceBtn = root->findChild("sourceBtn");
    m_attrItem = root->findChild("attrItem");
    m_sourceLb = UIUtils::componentAt<engine::ui::UILabel>(root, "sourceBtn/label");
    m_nameLb = UIUtils::componentAt<engine::ui::UILabel>(root, "nameLb");
    m_slotLb = UIUtils::componentAt<engine::ui::UILabel>(root, "slotLb");
    if (m_attrItem) {
        // This row is only the template that initAttr() copies, so it is never shown itself.
        m_attrItem->SetActive(false);
    }
    if (m_sourceLb) {
        m_sourceLb->setText(UIUtils::lanStr("EQUIP_LANGUAGE_FRAGMENTFROM_STR"));
    }
    if (m_sourceBtn) {
        widget::onRowClick(
            m_sourceBtn.get(), this,
            [btn = engine::Ref<engine::GameObject>(m_sourceBtn.get())](ItemSuitCell& c) { c.onEquip(btn.get()); });
    }
    is_init = true;
    // Drawing needs three things: the widgets, the prototype id and the item layout. init(),
    // setItemGo() and SetData() each test for the other two, so whichever comes last draws.
    if (is_cellready && is_havedata) {
        updateUI();
    }
}

// Only the first layout given is used; later calls just redraw. The icon goes under "iconform", or
// under the cell itself if the layout has no such node.
void ItemSuitCell::setItemGo(engine::GameObject* itemLayout) {
    if (!is_cellready && itemLayout) {
        engine::GameObject* parent = m_iconform ? m_iconform.get() : gameObject();
        engine::GameObject* go = engine::Instantiate(itemLayout, parent);
        go->transform()->setLocalPosition({0, 0, 0});
        go->transform()->setLocalScale({1, 1, 1});
        m_itemcell = go->AddComponent<BaseItem>();
        // The suit cell has its own name label, so the inner item shows neither name nor count.
        m_itemcell->is_needShowCount = false;
        m_itemcell->is_needShowName = false;
        is_cellready = true;
    }
    if (is_init && is_havedata) {
        updateUI();
    }
}

void ItemSuitCell::SetData(const GridData& data) {
    const auto proto = data.asNumber();
    // Tested before the cast to 32 bits: 2147483648 is refused here and not turned into a
    // different id.
    if (!proto || *proto < INT32_MIN || *proto > INT32_MAX) {
        LoggerHelper::Error("ItemSuitCell: the cell shows a prototype id only");
        return;
    }
    m_protoId = static_cast<int32_t>(*proto);
    is_havedata = true;
    if (is_init && is_cellready) {
        updateUI();
    }
}

// An id without a table row leaves the cell as it was last drawn.
void ItemSuitCell::updateUI() {
    const auto* row = Proto::findRow<Proto::item_proto>(int64_t{m_protoId});
    if (!row) {
        return;
    }
    if (m_nameLb) {
        m_nameLb->setText(row->name);
        ItemUtil::setEquipQualityCorol(m_nameLb.get(), row->quality);
    }
    if (m_slotLb) {
        const bool soul = row->type == static_cast<int32_t>(T::SOUL);
        // Soul pieces show no slot. The label is switched both ways, because a reused cell may
        // have hidden it for the piece before.
        m_slotLb->gameObject()->SetActive(!soul);
        if (!soul) {
            m_slotLb->setText("(" + UIUtils::lanStr(RoleDefine::EQUIPSLOT_TEXTS.key(row->equipslot)) + ")");
        }
    }
    if (m_itemcell) {
        auto vo = std::make_shared<ItemVo>();
        if (vo->initDataByProtoId(m_protoId, 1, 0)) {
            m_itemcell->SetData(vo);
        }
    }
    initAttr();
}

// Builds the attribute rows anew each time, from copies of the hidden template row.
void ItemSuitCell::initAttr() {
    if (!m_attrform || !m_attrItem) {
        return;
    }
    while (m_attrform->childCount() > 0) {
        // The child has to go at once, since the loop ends only when childCount() falls to zero.
        engine::Object::DestroyImmediate(m_attrform->child(0));
    }
    int32_t index = 0;
    for (const auto& [type, value] : ItemUtil::getBaseAttrKV(m_protoId)) {
        engine::GameObject* rowGo = engine::Instantiate(m_attrItem.get(), m_attrform.get());
        // The template is inactive, so its copy has to be switched on.
        rowGo->SetActive(true);
        auto* key = UIUtils::componentAt<engine::ui::UILabel>(rowGo, "keyLb");
        auto* num = UIUtils::componentAt<engine::ui::UILabel>(rowGo, "valueLb");
        if (key) {
            key->setText(ItemUtil::getAttrOnlyStr(type) + UIUtils::lanStr("Common_EnglishMaohao_STR"));
        }
        if (num) {
            num->setText(ItemUtil::getAttrEffectShowNumStr(type, value));
        }
        if (key && num) {
            engine::Vector3 p = num->gameObject()->transform()->localPosition();
            // The value follows its key with a gap of 8: a key at x 0 and 40 wide puts it at 48.
            // The key's text has to be set first, as the width depends on it.
            p.x = key->gameObject()->transform()->localPosition().x + static_cast<float>(key->width()) + 8.0f;
            num->gameObject()->transform()->setLocalPosition(p);
        }
        // Rows go down by INTERVAL, so the third row, index 2, lies at y -44.
        rowGo->transform()->setLocalPosition({0.0f, static_cast<float>(-INTERVAL * index), 0.0f});
        rowGo->transform()->setLocalScale({1, 1, 1});
        ++index;
    }
}

// Equips nothing, despite its name: it opens another window for this piece's prototype id. The
// button passed in is not used.
void ItemSuitCell::onEquip(engine::GameObject*) {
    Global::use<PopWindowManager>().open(WndNameDefine::TASK_OBATIN_WND_NAME, {m_protoId, true, false});
}

void RewardResCell::init() {
    NewQVBaseCell::init();
    engine::GameObject* root = gameObject();
    m_resSp = UIUtils::componentAt<engine::ui::UISprite>(root, "ressp");
    m_numLb = UIUtils::componentAt<engine::ui::UILabel>(root, "numLb");
}

// Data of another type clears m_vo, and initCell() then draws nothing. m_vo is set before the base
// call, so it is ready should the base draw at once.
void RewardResCell::SetData(const GridData& data) {
    m_vo = data.as<RewardResCellVo>();
    if (!m_vo) {
        LoggerHelper::Error("RewardResCell: the cell shows a resource reward only");
        return;
    }
    NewQVBaseCell::SetData(data);
}

void RewardResCell::initCell() {
    if (!m_vo) {
        return;
    }
    if (m_resSp) {
        m_resSp->setSpriteName(ResourceTypeDefine::getRespath(m_vo->p_resType));
    }
    if (m_numLb) {
        m_numLb->setText(std::to_string(m_vo->p_num));
    }
}

} // namespace kt
