/*
 * Lets the player tick items in a grid of candidates and reports the ticked ones to the opener.
 * SetData stores the choice, takes over the earlier picks, builds the window on the first call and
 * refills the grid on each call that brings data. A tap goes from a cell's icon through m_choose
 * to onChoose, which edits m_picked; the cells hold no pick state of their own and ask isPicked
 * when they redraw. Confirming passes m_picked to p_chooseCall and then hides the window.
 */
#include "features/treasures/GemChooseCostWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ItemAttrKey.h"
#include "defs/SceneDefine.h"
#include "defs/SoundDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "features/items/BaseItem.h"
#include "features/player/PlayerServices.h"
#include "features/recruiting/NewBarWindows.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;
using widget::setText;

int64_t idOf(const ItemVoPtr& item) {
    return item ? item->int64Or(ItemAttrKey::ITEM_ATTR_ID) : 0;
}

} // namespace

// Cell.

void GemChooseCoseCell::setTemplate(GameObject* itemCellTemplate) {
    // The icon is made once per cell; a later call finds it and returns. Without an "item" anchor
    // m_item stays null, and SetData then stores the item but draws no icon.
    if (m_item) {
        return;
    }
    GameObject* anchor = widget::childAt(gameObject(), "item");
    if (!anchor) {
        return;
    }
    GameObject* go =
        itemCellTemplate ? engine::Instantiate(itemCellTemplate, anchor) : GameObject::Create("item", anchor);
    go->SetActive(true);
    go->transform()->setLocalPosition(engine::Vector3::zero());
    go->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    m_item = go->GetOrAddComponent<BaseItem>();
    // A click picks; a press still shows the item's tip.
    widget::onClick(m_item.get(), this, [](GemChooseCoseCell& c) {
        if (c.m_choose) {
            c.m_choose(c.m_vo);
        }
    });
    // Data may arrive before or after the template. Whichever comes second draws the icon, either
    // here or in SetData.
    if (m_vo) {
        m_item->SetData(m_vo);
    }
    updateSelected();
}

void GemChooseCoseCell::SetData(const GridData& data) {
    if (!data.is<ItemVo>()) {
        LoggerHelper::Error("GemChooseCoseCell: data that is not an item; the cell is left as it was");
        return;
    }
    SetData(data.as<ItemVo>());
}

void GemChooseCoseCell::SetData(const ItemVoPtr& item) {
    // A null item is accepted: the highlight goes out, but the icon keeps its last drawing,
    // because only a real item is passed on to it.
    m_vo = item;
    if (m_item && m_vo) {
        m_item->SetData(m_vo);
    }
    updateSelected();
}

GridDataId GemChooseCoseCell::GetDataId() {
    return idOf(m_vo);
}

void GemChooseCoseCell::updateSelected() {
    // The mark needs an item, a predicate and a matching pick; if one is lacking it is hidden.
    widget::show(widget::childAt(gameObject(), "selectSp"), m_vo && m_isPicked && m_isPicked(idOf(m_vo)));
}

// Window.

void GemChooseCostWnd::SetData(const std::shared_ptr<GemChooseCostData>& data, GameObject* itemCellTemplate) {
    if (!data) {
        LoggerHelper::ErrorF("{}: opened without its choice; nothing is shown", WND);
        return;
    }
    m_data = data;
    // Stored before build and fill, since the grid's create handler reads m_itemCellGo when it
    // sets up a cell.
    m_itemCellGo = itemCellTemplate;
    m_picked = data->p_hadchooseDatas;
    if (!m_isinit) {
        build();
    }
    fill();
}

void GemChooseCostWnd::build() {
    m_isinit = true;
    GameObject* root = gameObject();
    setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("RIDE_LANGUAGE_CHOOSEWND_TITLE_STR"));
    setText(widget::labelAt(root, "tipLb"), UIUtils::lanStr("RIDE_LANGUAGE_CHOOSEWND_TIP_STR"));
    setText(widget::labelAt(root, "confirmBtn/btnLb"), UIUtils::lanStr("Common_notice_text_0001"));
    setText(widget::labelAt(root, "empty/tipLb"), UIUtils::lanStr("RIDE_LANGUAGE_GO_TOBAR_DRAW_HERO_TIP_STR"));
    setText(widget::labelAt(root, "empty/goBtn/btnLb"), UIUtils::lanStr("RIDE_LANGUAGE_GO_TOBAR_BTN_STR"));
    engine::Ref<GemChooseCostWnd> self(this);
    auto act = [self](void (GemChooseCostWnd::*step)()) {
        return [self, step] {
            if (self) {
                (self.get()->*step)();
            }
        };
    };
    if (QVGridList* grid = addGrid(widget::childAt(root, "list/content"), widget::childAt(root, "list/cellTmpl"),
                                   {.direction = QVGridList::ScrollDirection::VERTICAL,
                                    .cellW = static_cast<int>(CELL_W),
                                    .cellH = static_cast<int>(CELL_H),
                                    .colNum = COLUMNS,
                                    .startX = 77,
                                    .startY = -81,
                                    .changePageDis = 150})) {
        // Subscribed before init and before the first SetData of the grid, so that the cells it
        // makes get their callbacks and icon. The callbacks test self and do nothing once that
        // reference is empty.
        grid->OnCreateCell.add([self](GameObject* go) {
            if (!go || !self) {
                return;
            }
            auto* cell = go->GetOrAddComponent<GemChooseCoseCell>();
            cell->m_choose = [self](const ItemVoPtr& item) {
                if (self) {
                    self->onChoose(item);
                }
            };
            cell->m_isPicked = [self](int64_t id) { return self && self->isPicked(id); };
            cell->setTemplate(self->m_itemCellGo.get());
        });
        grid->init();
        m_grid = grid;
    } else {
        LoggerHelper::Error("GemChooseCostWnd: the layout has no list; the candidates are not shown");
    }
    widget::onClick(widget::childAt(root, "confirmBtn"), this,
                    [fn = act(&GemChooseCostWnd::onClickConfirm)](auto&) { fn(); });
    closeOnRelease(widget::childAt(root, "closeBtn"), WND, CloseSound::Back);
    widget::onClick(widget::childAt(root, "empty/goBtn"), this,
                    [fn = act(&GemChooseCostWnd::onClickGoToTavern)](auto&) { fn(); });
}

void GemChooseCostWnd::fill() {
    GameObject* root = gameObject();
    const std::vector<ItemVoPtr>& all = m_data->p_alldatas;
    // The references are collected anew after the grid has taken the list, so m_cells matches the
    // cells that now show it.
    m_cells.clear();
    if (m_grid) {
        m_grid->SetData(toGridData(all));
        for (QVBaseCell* c : m_grid->GetAllCells()) {
            if (auto* cell = dynamic_cast<GemChooseCoseCell*>(c)) {
                // Rows are named by their place in the list.
                cell->gameObject()->setName("cell_" + std::to_string(c->index));
                m_cells.emplace_back(cell);
            }
        }
    }
    widget::show(widget::childAt(root, "empty"), all.empty());
}

void GemChooseCostWnd::onChoose(const ItemVoPtr& item) {
    if (!item || !m_data) {
        return;
    }
    // Picks are matched here by object, not by id. Earlier picks handed in by the opener must
    // therefore be the same objects as the candidates for a tap to take them off again.
    const auto at = std::find(m_picked.begin(), m_picked.end(), item);
    if (at != m_picked.end()) {
        m_picked.erase(at);
    } else if (static_cast<int32_t>(m_picked.size()) < m_data->p_maxChooseNum) {
        // With a limit of 3 and two picks, a new item makes three; a fourth is refused with a tip
        // and changes nothing. A tap on a picked item frees its place. A limit of 0 refuses each
        // new item.
        m_picked.push_back(item);
    } else {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("RIDE_LANGUAGE_LEVEL_UP_EXTEND_MAX_STR"));
        return;
    }
    // The redraw follows the change to m_picked, because updateSelected asks isPicked for the
    // current answer.
    const int64_t id = idOf(item);
    for (const auto& cell : m_cells) {
        if (cell && idOf(cell->m_vo) == id) {
            cell->updateSelected();
        }
    }
}

bool GemChooseCostWnd::isPicked(int64_t itemId) const {
    return std::any_of(m_picked.begin(), m_picked.end(), [&](const ItemVoPtr& p) { return idOf(p) == itemId; });
}

void GemChooseCostWnd::onClickConfirm() {
    // An empty pick list is passed on as well. The callback gets a reference to the window's own
    // vector, so a receiver that needs the picks later must copy them.
    if (m_data && m_data->p_chooseCall) {
        m_data->p_chooseCall(m_picked);
    }
    Global::use<PopWindowManager>().hide(WND, {});
}

void GemChooseCostWnd::onClickGoToTavern() {
    goToTavern({int32_t{1}});
}

} // namespace kt
