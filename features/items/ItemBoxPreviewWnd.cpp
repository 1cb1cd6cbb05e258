/*
 * Turns a box prototype into a sorted list of reward items and shows them in a scrolling grid.
 * Opening stores the prototype and the cell template, builds the window once and then fills it.
 * Reopening with another box changes only the prototype and fills again. The line of text under
 * the title depends on the box's own table row.
 */
#include "features/items/ItemBoxPreviewWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/WndNameDefine.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemTables.h"
#include "ui/grid/QVGridList.h"

#include "engine/ui/UILabel.h"
#include "tables/RowLookup.h"
#include "ui/windows/CloseButton.h"

namespace kt {

using namespace item_popup;
using K = ItemAttrKey;

void ItemBoxPreviewWnd::onOpened() {
    engine::GameObject* cell = m_open.templates.empty() ? nullptr : m_open.templates.front().get();
    setData(m_open.protoId, cell);
}

void ItemBoxPreviewWnd::setData(int32_t protoId, engine::GameObject* itemcellgo) {
    m_protoId = protoId;
    // The template has to be stored before build, which hands it to the grid.
    m_itemcellgo = itemcellgo;
    if (!is_init) {
        build();
    }
    is_havedata = true;
    fill();
}

void ItemBoxPreviewWnd::reOpenWnd(const Args& list) {
    // Before the first setData there is no grid or label to fill, so the call is dropped.
    if (!is_havedata) {
        return;
    }
    // The prototype on show is passed as the fallback for the argument.
    m_protoId = itemArgInt32(list, 0, m_protoId);
    fill();
}

void ItemBoxPreviewWnd::build() {
    engine::GameObject* root = gameObject();
    m_titleLb = widget::labelAt(root, "titleLb");
    m_tipLb = widget::labelAt(root, "tipLb");
    m_content = root->findChild("scroll/content");
    widget::setText(m_titleLb.get(), lan("ITEM_LANGUAGE_BOX_PREVIEW_TITLE_STR"));
    // The first row's frame starts 9 below the view's top, so that every row's 96-high frame ends
    // inside its 105-high place and the last one shows whole where a drag stops, at the content's
    // end.
    m_grid = makeVerticalGrid(m_content.get(), {5, 1, 110, 105, 110, -57, true}, m_itemcellgo.get(),
                              [](engine::GameObject* go) { go->AddComponent<BaseItem>(); });
    closeOnRelease(root->findChild("closeBtn"), WndNameDefine::ITEM_BOXPREVIEW_WND, CloseSound::Back);
    is_init = true;
}

// Quality 5 comes before quality 4 whatever the prototypes; at equal quality prototype 100 comes
// before 300. It returns 0 only when quality, prototype and count all match.
int32_t ItemBoxPreviewWnd::ComPareSort(const ItemVo& a, const ItemVo& b) {
    const int32_t qa = a.int32Or(K::ITEM_ATTR_QUALITY), qb = b.int32Or(K::ITEM_ATTR_QUALITY);
    if (qa != qb) {
        return qa > qb ? -1 : 1;
    }
    const int32_t pa = a.int32Or(K::ITEM_ATTR_PROTO), pb = b.int32Or(K::ITEM_ATTR_PROTO);
    if (pa != pb) {
        return pa < pb ? -1 : 1;
    }
    const int32_t ca = a.int32Or(K::ITEM_ATTR_COUNT), cb = b.int32Or(K::ITEM_ATTR_COUNT);
    if (ca != cb) {
        return ca > cb ? -1 : 1;
    }
    return 0;
}

ItemList ItemBoxPreviewWnd::rewardsOf(int32_t protoId) {
    ItemList out;
    for (const auto& [proto, count] : boxContents(protoId)) {
        // A reward for which no item can be made is left out, so the list may be shorter than the
        // box's contents.
        if (ItemVoPtr item = tableItem(proto, count)) {
            out.push_back(std::move(item));
        }
    }
    ItemUtil::sortItems(out, &ComPareSort);
    return out;
}

void ItemBoxPreviewWnd::fill() {
    // The items are kept in m_rewards as well as handed to the grid.
    m_rewards = rewardsOf(m_protoId);
    if (m_grid) {
        m_grid->SetData(toGridData(m_rewards));
    }
    // A box without a table row gets the general preview text.
    const auto* row = Proto::findRow<Proto::item_proto>(int64_t{m_protoId});
    const bool all =
        row && row->detailtype == static_cast<int32_t>(ItemDefine::Item_Cost_DetailType::BOX_TO_OBTAIN_ALL);
    widget::setText(m_tipLb.get(), lan(all ? "BOX_OPEN_GET_ATTITEM_TITLE_STR" : "ITEM_LANGUAGE_BOX_PREVIEW_TIP_STR"));
}

} // namespace kt
