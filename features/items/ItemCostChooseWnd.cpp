/*
 * Runs a pick-several list and hands the result to a callback. The window owns the choice: a cell
 * passes a tap up to it, and the window changes its list and has that one cell read its check mark
 * back. The request, the earlier choice and the item cell template have to be stored before the
 * widgets are built, because the grid cells read them. The choice leaves through the sure button
 * alone; the close button hands nothing over. With no candidates the empty form shows, and its
 * button leads to the dungeon by way of the main city.
 */
#include "features/items/ItemCostChooseWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/SceneDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemPopupServices.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemSourceServices.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/PlayerServices.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {

using K = ItemAttrKey;

namespace {

// Holds no pointer to the window, so it can also run as the scene-change callback, after this
// window has gone.
void checkDungeon() {
    ItemPopupHooks::call("dungeon", &ItemPopupServices::send_dungeon_check_status_c2s);
}
} // namespace

// --- the cell ---

void ItemCostChooseCell::init() {
    // Runs once per cell, from the first SetData that brings an item. p_itemcellgo must be set by
    // then: without it the cell gets no item icon, and is_init keeps a later SetData from trying
    // again.
    engine::GameObject* root = gameObject();
    m_captionLb = widget::labelAt(root, "captionLb");
    m_valueLb = widget::labelAt(root, "valueLb");
    m_checksp = root->findChild("checksp");
    if (engine::GameObject* at = root->findChild("itemform"); at && p_itemcellgo) {
        auto* cell = engine::Instantiate(p_itemcellgo.get(), at)->AddComponent<BaseItem>();
        // A tap chooses: the cell's own action gives way.
        widget::onClick(cell, this, &ItemCostChooseCell::toggle);
        m_itemcell = cell;
    }
    widget::onRowClick(root->findChild("bgsp"), this, [](ItemCostChooseCell& c) { c.toggle(); });
    widget::setText(m_captionLb.get(), lan("SOUL_COST_ADD_EXP_STR"));
    is_init = true;
}

// When no item comes, m_itemdata is null and the old texts stay: GetDataId then gives an empty id
// and a tap does nothing.
void ItemCostChooseCell::SetData(const GridData& data) {
    m_itemdata = data.as<ItemVo>();
    if (!m_itemdata) {
        return;
    }
    if (!is_init) {
        init();
    }
    if (m_itemcell) {
        m_itemcell->SetData(m_itemdata);
    }
    widget::setText(m_valueLb.get(), lan("COMMON_ADD_STR", {std::to_string(ItemUtil::getSoulAddExp(*m_itemdata))}));
    // The value starts 6 units behind the printed caption, so both texts must be set before this.
    // A caption at x = -50 that prints 80 wide puts the value at x = 36.
    if (m_captionLb && m_valueLb) {
        const engine::Vector3 c = m_captionLb->gameObject()->transform()->localPosition();
        m_valueLb->gameObject()->transform()->setLocalPosition(
            {c.x + static_cast<float>(m_captionLb->printedWidth()) + 6.0f, c.y, 0});
    }
    updateCheck();
}

GridDataId ItemCostChooseCell::GetDataId() {
    return m_itemdata ? GridDataId(m_itemdata->int64Or(K::ITEM_ATTR_ID)) : GridDataId();
}

void ItemCostChooseCell::updateCheck() {
    // The mark is read from the window's list and not stored in the cell, so a cell that receives
    // another item shows that item's state.
    widget::show(m_checksp.get(), p_parent && m_itemdata && p_parent->getIsSelectItem(m_itemdata));
}

void ItemCostChooseCell::toggle() {
    // Leaves the mark alone: the window may refuse the item at the limit, and it calls updateCheck
    // after a real change.
    if (p_parent && m_itemdata) {
        p_parent->onClickItemCell(m_itemdata);
    }
}

// --- the window ---

void ItemCostChooseWnd::onOpened() {
    std::shared_ptr<ItemCostChooseWndData> data;
    // The pointer form of any_cast gives null instead of throwing when the argument is of another
    // type. SetData then works with an empty request.
    if (const auto* p = std::any_cast<std::shared_ptr<ItemCostChooseWndData>>(&m_open.choose)) {
        data = *p;
    }
    SetData(std::move(data), m_open.templates.empty() ? nullptr : m_open.templates.front().get());
}

// A slot of 0 puts a soul in the first group whatever its quality. After that the first key that
// differs decides: quality 2 at level 9 comes before quality 3 at level 1, and at equal quality
// and level a soul giving 50 comes before one giving 20.
int32_t ItemCostChooseWnd::compareOrder(const ItemVo& one, const ItemVo& two) {
    const bool expOne = one.int32Or(K::ITEM_ATTR_EQUIPSLOT) == 0;
    const bool expTwo = two.int32Or(K::ITEM_ATTR_EQUIPSLOT) == 0;
    if (expOne != expTwo) {
        return expOne ? -1 : 1;
    }
    for (int32_t key : {K::ITEM_ATTR_QUALITY, K::ITEM_ATTR_LEVEL}) {
        const int32_t a = one.int32Or(key), b = two.int32Or(key);
        if (a != b) {
            return a < b ? -1 : 1;
        }
    }
    const int32_t ea = ItemUtil::getSoulAddExp(one), eb = ItemUtil::getSoulAddExp(two);
    if (ea != eb) {
        return ea > eb ? -1 : 1;
    }
    const int32_t pa = one.int32Or(K::ITEM_ATTR_PROTO), pb = two.int32Or(K::ITEM_ATTR_PROTO);
    if (pa != pb) {
        return pa < pb ? -1 : 1;
    }
    return 0;
}

void ItemCostChooseWnd::SetData(std::shared_ptr<ItemCostChooseWndData> data, engine::GameObject* itemcellgo) {
    // m_data is non-null from here on, so drawWhenReady reads it unchecked. The empty request has
    // a limit of 0 and no candidates.
    m_data = data ? std::move(data) : std::make_shared<ItemCostChooseWndData>();
    // A copy, so taps do not touch the caller's list.
    m_chooseItems = m_data->p_hadchooseitems;
    p_itemcellgo = itemcellgo;
    takeData(&ItemCostChooseWnd::setUp);
}

void ItemCostChooseWnd::drawWhenReady() {
    ItemUtil::sortItems(m_data->p_alldatas, &compareOrder);
    if (m_grid) {
        m_grid->SetData(toGridData(m_data->p_alldatas));
    }
    widget::show(m_emptyform.get(), m_data->p_alldatas.empty());
}

void ItemCostChooseWnd::setUp() {
    engine::GameObject* root = gameObject();
    m_titleLb = widget::labelAt(root, "titleLb");
    m_toptipLb = widget::labelAt(root, "toptipLb");
    m_sureLb = widget::labelAt(root, "sureBtn/label");
    m_emptyform = root->findChild("emptyform");
    m_emptyTipLb = widget::labelAt(root, "emptyform/tipLb");
    m_goLb = widget::labelAt(root, "emptyform/goBtn/label");
    widget::setText(m_titleLb.get(), lan("SOUL_CHOOSEWND_TITLE_STR"));
    widget::setText(m_toptipLb.get(), lan("SOUL_CHOOSEWND_TIP_STR"));
    widget::setText(m_sureLb.get(), lan("Common_notice_text_0001"));
    widget::setText(m_emptyTipLb.get(), lan("SOUL_GO_TOBAR_DRAW_HERO_TIP_STR"));
    widget::setText(m_goLb.get(), lan("SOUL_GO_TOBAR_BTN_STR"));
    engine::GameObject* content = root->findChild("scroll/content");
    engine::GameObject* cellTmpl = root->findChild("costCell");
    widget::show(cellTmpl, false);
    engine::Ref<ItemCostChooseWnd> self(this);
    // The grid calls this when it makes a cell, hence the test of self. The parent and the
    // template are set here because the cell's first SetData already needs them.
    m_grid = makeVerticalGrid(content, {2, 3, 280, 120, 140, -60}, cellTmpl, [self](engine::GameObject* go) {
        go->SetActive(true);
        auto* cell = go->AddComponent<ItemCostChooseCell>();
        cell->p_parent = self;
        if (self) {
            cell->p_itemcellgo = self->p_itemcellgo;
        }
    });
    widget::onClick(root->findChild("sureBtn"), this, [](ItemCostChooseWnd& w) { w.onClickSure(); });
    widget::onRelease(root->findChild("closeBtn"), this, [](ItemCostChooseWnd& w) { w.onCloseWnd(); });
    widget::onClick(root->findChild("emptyform/goBtn"), this, [](ItemCostChooseWnd& w) { w.onGoShop(); });
}

bool ItemCostChooseWnd::getIsSelectItem(const ItemVoPtr& item) const {
    return std::find(m_chooseItems.begin(), m_chooseItems.end(), item) != m_chooseItems.end();
}

// Removal is tested before the limit, so a full choice can still be changed. With a limit of 5 and
// 5 chosen, a tap on a chosen item leaves 4, while a tap on another one only shows the tip.
void ItemCostChooseWnd::onClickItemCell(const ItemVoPtr& item) {
    auto it = std::find(m_chooseItems.begin(), m_chooseItems.end(), item);
    if (it != m_chooseItems.end()) {
        m_chooseItems.erase(it);
    } else if (static_cast<int32_t>(m_chooseItems.size()) < m_data->p_maxChooseNum) {
        m_chooseItems.push_back(item);
    } else {
        Global::use<FlyWordManager>().showSystemTips(lan("SOUL_LEVEL_UP_EXTEND_MAX_STR"));
        return;
    }
    if (m_grid && item) {
        // The id must be built as in GetDataId. If the grid has no cell for it there is nothing to
        // redraw, as a cell also reads its mark when it gets data.
        if (auto* cell =
                dynamic_cast<ItemCostChooseCell*>(m_grid->GetCellById(GridDataId(item->int64Or(K::ITEM_ATTR_ID))))) {
            cell->updateCheck();
        }
    }
}

void ItemCostChooseWnd::onClickSure() {
    // An empty choice is handed over too, so the callback has to accept an empty list.
    if (m_data && m_data->p_chooseCall) {
        m_data->p_chooseCall(m_chooseItems);
    }
    Global::use<PopWindowManager>().hide(WndNameDefine::ITEM_COST_CHOOSE_WND, {});
}

void ItemCostChooseWnd::onCloseWnd() {
    closeWindow(WndNameDefine::ITEM_COST_CHOOSE_WND);
}

void ItemCostChooseWnd::onGoShop() {
    if (!Global::use<FunctionOpenManager>().checkandFlyTip(FunctionOpenDefine::FUNCTION_OPEN_ID_DUNGEON)) {
        return;
    }
    if (ItemSourceHooks::callOr("current scene", &ItemSourceServices::currentSceneId, 0) ==
        SceneDefine::SCENE_ID_MAINCITY) {
        Global::use<PopWindowManager>().hideAll();
        checkDungeon();
        return;
    }
    // Registered before the way back starts, so the arrival in the city cannot be missed.
    PlayerHooks::call("scene change", &PlayerServices::addSceneChangedFunc, std::function<void()>(checkDungeon),
                      SceneCallPriority::BACK_WND);
    PlayerHooks::call("main city", &PlayerServices::backToMainCity, true);
}

} // namespace kt
