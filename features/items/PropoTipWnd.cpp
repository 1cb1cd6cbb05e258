/*
 * Shows one prototype's table data in an info panel and lets a single button either use a matching
 * bag item or close the window. Opening goes from onOpened through setData, which builds the
 * widgets once and then draws; opening it again swaps the item and redraws on the same widgets.
 * The button's label and its click both ask getIsCanUse, so they follow one rule.
 */
#include "features/items/PropoTipWnd.h"

#include "defs/ItemAttrKey.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/items/ItemInfoPanel.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupSupport.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using namespace item_popup;
using K = ItemAttrKey;

namespace {}

void PropoTipWnd::onOpened() {
    // A layout that was not loaded gives null; build then leaves the panel out, but title and
    // button still work.
    auto at = [this](size_t i) -> engine::GameObject* {
        return i < m_open.templates.size() ? m_open.templates[i].get() : nullptr;
    };
    setData(at(0), at(1), m_open.protoId);
}

void PropoTipWnd::setData(engine::GameObject* iteminfoGo, engine::GameObject* itemcellGo, int32_t protoId) {
    m_iteminfoGo = iteminfoGo;
    m_itemcellGo = itemcellGo;
    // The prototype's table data only, never a bag stack.
    m_itemdata = tableItem(protoId, 0);
    if (!is_init) {
        build();
    }
    is_havedata = true;
    initUI();
}

// Ignored until setData has run, because the widgets drawn on are made there. Only the prototype
// is read again; the panel and its cell template are kept.
void PropoTipWnd::reOpenWnd(const Args& list) {
    if (!is_havedata) {
        return;
    }
    m_itemdata = tableItem(itemArgInt32(list, 0, 0), 0);
    initUI();
}

void PropoTipWnd::build() {
    engine::GameObject* root = gameObject();
    m_titleLb = widget::labelAt(root, "titleLb");
    m_infoform = root->findChild("infoform");
    m_sureBtn = root->findChild("sureBtn");
    m_sureLb = widget::labelAt(root, "sureBtn/label");
    if (m_infoform && m_iteminfoGo) {
        m_basepanel = engine::Instantiate(m_iteminfoGo.get(), m_infoform.get());
        m_basepanel->GetOrAddComponent<ItemBaseInfoPanel>()->setItemCellGo(m_itemcellGo.get());
    }
    closeOnRelease(root->findChild("closeBtn"), WndNameDefine::PROPO_TIP_WND_NAME, CloseSound::Back);
    widget::onClick(m_sureBtn.get(), this, [](PropoTipWnd& w) { w.onClickSure(); });
    widget::setText(m_titleLb.get(), lan("GUILD_LANGUAGE_TRANSFORM_TITLE_STR"));
    is_init = true;
}

void PropoTipWnd::initUI() {
    // With no panel or no item nothing is drawn, so the panel keeps its earlier content, while the
    // label below is still refreshed.
    if (auto* panel = m_basepanel && m_itemdata ? m_basepanel->GetComponent<ItemBaseInfoPanel>() : nullptr) {
        panel->setData(m_itemdata);
    }
    widget::setText(m_sureLb.get(), lan(getIsCanUse() ? "ITEM_LANGUAGE_USE_STR" : "Common_notice_text_0001"));
}

bool PropoTipWnd::getIsCanUse() const {
    if (!m_itemdata) {
        return false;
    }
    const int32_t proto = m_itemdata->int32Or(K::ITEM_ATTR_PROTO);
    return ItemUtil::getIsAttrAddItem(proto) && Global::use<ItemManager>().getItemNumByProto(proto) > 0;
}

void PropoTipWnd::onClickSure() {
    // Asked again at the click, since the bag may have changed after the label was drawn; the last
    // item may be gone by now.
    if (!getIsCanUse()) {
        Global::use<PopWindowManager>().hide(WndNameDefine::PROPO_TIP_WND_NAME, {});
        return;
    }
    const int32_t proto = m_itemdata->int32Or(K::ITEM_ATTR_PROTO);
    // The search compares kind as well as value, so the prototype goes in as a 32-bit number; the
    // same number as 64-bit would match nothing held as 32-bit. Of several stacks, the first one
    // found is used.
    auto found = Global::use<ItemManager>().getItemByKeys({ItemFindCondition{K::ITEM_ATTR_PROTO, ItemValue(proto)}});
    if (!found || found->empty()) {
        Global::use<PopWindowManager>().hide(WndNameDefine::PROPO_TIP_WND_NAME, {});
        return;
    }
    // The window stays open: the boost feature closes it once the use succeeded.
    Global::use<ItemManager>().send_use_item_c2s(found->front()->int32Or(K::ITEM_ATTR_SLOT), 0);
}

} // namespace kt
