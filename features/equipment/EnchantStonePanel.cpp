/*
 * Shows the enchant stone of one piece of equipment and runs the button that attaches or detaches
 * it. The item cell template and the equipment come in through separate calls, and drawing waits
 * for both. What is drawn follows from m_enchantStone, which setData derives from the equipment.
 * The button does not touch this state: it asks ItemManager for the detach or opens the stone
 * chooser, and the view changes once onUpdateEnchantInfo reads the item again and passes it to
 * setData.
 */
#include "features/equipment/EnchantStonePanel.h"

#include "features/equipment/EquipCommon.h"
#include "features/items/BaseItem.h"
#include "features/items/ChooseItemWnd.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemUtil.h"

#include "core/log/LoggerHelper.h"
#include "defs/ItemAttrKey.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "tables/RowLookup.h"
#include "tables/enchant_stone.h"
#include "ui/effects/UIEffect.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <vector>

namespace kt {

using namespace item_popup;
using K = ItemAttrKey;

void EnchantStonePanel::init() {
    engine::GameObject* root = gameObject();
    m_titleLb = widget::labelAt(root, "bgsp/currentsp/curTipsLb");
    m_itemposNode = root->findChild("itemposNodeGo");
    m_emptyItemSp = root->findChild("itemposNodeGo/emptyItemSp");
    m_removeBtn = root->findChild("removeBtn");
    m_removeBtnLb = widget::labelAt(root, "removeBtn/removebtnLb");
    m_attrInfoNode = root->findChild("attrInfoNodeGo");
    m_attrLb = widget::labelAt(root, "attrLb");
    m_emptyLb = widget::labelAt(root, "emptyLb");
    widget::setText(m_titleLb.get(), lan("ENCHANT_STONE_ATTR_TITLE"));
    widget::setText(m_emptyLb.get(), lan("ENCHANT_STONE_NO_ENCHANT"));
    widget::onClick(m_removeBtn.get(), this, [](EnchantStonePanel& p) { p.enchantOrRemove(); });
}

void EnchantStonePanel::setItemCellGo(engine::GameObject* itemcellgo) {
    if (!itemcellgo) {
        return;
    }
    // The item cell template is taken once: the panel binds its parts and makes its cell from it.
    if (!templateHasCome()) {
        m_itemCellGo = itemcellgo;
        // Must run before the cell is made, because init finds m_itemposNode, the parent the cell
        // is instantiated under. Without that node no cell is made, and draw works without one.
        init();
        if (m_itemposNode) {
            auto* cell = engine::Instantiate(itemcellgo, m_itemposNode.get())->AddComponent<BaseItem>();
            cell->is_needShowCount = false;
            cell->is_needShowName = false;
            m_itemcell = cell;
        }
    }
    templateCame();
}

void EnchantStonePanel::setData(const ItemVoPtr& equipment) {
    if (!equipment) {
        LoggerHelper::ErrorF("EnchantStonePanel: no equipment");
        return;
    }
    m_itemdata = equipment;
    m_enchantstoneid = equipment->int32Or(K::ITEM_ATTR_ENCHANT_STONE);
    // An id of 0 leaves the stone null, and draw and enchantOrRemove both read that null as
    // equipment without a stone. Id and stone are therefore set together, and before dataCame,
    // which can lead straight to a draw.
    m_enchantStone = m_enchantstoneid != 0 ? tableItem(m_enchantstoneid, 0, 0) : nullptr;
    dataCame();
}

void EnchantStonePanel::draw() {
    const bool has = m_enchantStone != nullptr;
    engine::GameObject* iconGo = m_itemcell ? m_itemcell->gameObject() : nullptr;
    engine::GameObject* attrGo = m_attrLb ? m_attrLb->gameObject() : nullptr;
    widget::setText(m_removeBtnLb.get(), lan(has ? "COMMON_KICK_OUT_STR" : "ENCHANT_STONE_TITLE"));
    widget::show(iconGo, has);
    if (has && m_itemcell) {
        m_itemcell->SetData(m_enchantStone);
    }
    widget::show(m_emptyLb ? m_emptyLb->gameObject() : nullptr, !has);
    widget::show(attrGo, has);
    if (m_attrInfoNode) {
        std::vector<engine::ui::UILabel*> labels;
        m_attrInfoNode->GetComponentsInChildren(labels, true);
        for (auto* l : labels) {
            // The search also returns a label sitting on the node itself. Destroying that object
            // would take the container away with its contents, so it is passed over.
            if (l->gameObject() != m_attrInfoNode.get()) {
                engine::Object::DestroyImmediate(l->gameObject());
            }
        }
    }
    if (has) {
        if (const auto* row =
                Proto::findRow<Proto::enchant_stone_proto>(m_enchantstoneid, "the stone shows no effect")) {
            widget::setText(m_attrLb.get(), lan(std::string(row->effectStr)));
        }
    }
}

void EnchantStonePanel::enchantOrRemove() {
    if (!m_itemdata) {
        return;
    }
    // The slot is copied into the confirm callback, so the answer applies to the item the question
    // was about, even if the panel has been given other equipment while the dialog was open.
    const int32_t slot = m_itemdata->int32Or(K::ITEM_ATTR_SLOT);
    if (m_enchantStone) {
        Global::use<DialogManager>().showDialog(
            lan("ENCHANT_STONE_DEATCH_NOTICE"),
            [slot](MessageResult) { Global::use<ItemManager>().detachEnchantStone(slot); }, [](MessageResult) {});
        return;
    }
    // Two different slots are in play: ITEM_ATTR_EQUIPSLOT selects the stones to offer, while
    // ITEM_ATTR_SLOT, read above, tells the chooser which item receives the stone.
    ItemList stones = ItemUtil::getOrderedEnchantStoneItem(m_itemdata->int32Or(K::ITEM_ATTR_EQUIPSLOT));
    if (stones.empty()) {
        Global::use<FlyWordManager>().showSystemTips(lan("ENCHANT_STONE_NO_ENCHANT_STONE"));
        return;
    }
    Global::use<PopWindowManager>().open(WndNameDefine::CHOOSE_ITEM_WND,
                                         {ChooseItemWnd::KIND_ENCHANT_STONE, stones, slot});
}

void EnchantStonePanel::onUpdateEnchantInfo(int32_t /*protoid*/, int32_t slot, bool isAdd) {
    if (isAdd) {
        if (m_emptyItemSp) {
            if (auto* fx = m_emptyItemSp->GetComponent<UIEffect>()) {
                fx->play();
            }
        }
        Global::use<FlyWordManager>().showSystemTips(lan("ENCHANT_STONE_SUCCESS"));
    }
    // The item store holds the item as it now stands; a slot it no longer knows keeps the view.
    if (ItemVoPtr item = Global::use<ItemManager>().getItemDataBySlot(slot)) {
        setData(item);
    } else {
        LoggerHelper::ErrorF("EnchantStonePanel: no item in slot {}", slot);
    }
}

} // namespace kt
