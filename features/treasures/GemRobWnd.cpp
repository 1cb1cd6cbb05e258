/*
 * Shows the owners of one fragment and sends the player's rob, refresh and buy requests to
 * GemManager. The window keeps the fragment id and a copy of the owner list; filling turns that
 * list into shared objects for the grid and collects the resulting rows. A row knows only its
 * owner, so its rob button calls back into the window, which adds the fragment id. The template
 * for the role heads must be stored before the grid is built, because rows receive it as they are
 * created.
 */
#include "features/treasures/GemRobWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/OutPostDefine.h"
#include "defs/RoleUtil.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/hero_window/BaseRoleCell.h"
#include "features/treasures/GemManager.h"
#include "protocol/treasure_fragment.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "world/data/BaseData.h"

namespace kt {

namespace {

using engine::GameObject;
using widget::setText;

} // namespace

// Row.

void GemFragmentRobCell::setTemplate(GameObject* headCellTemplate) {
    // A row that already has its head is not set up again, so it does not gain a second head or a
    // second tap handler.
    if (m_head) {
        return;
    }
    GameObject* root = gameObject();
    // The head is optional: without the anchor or the template the row still gets its texts and
    // its rob button.
    if (GameObject* anchor = widget::childAt(root, "head"); anchor && headCellTemplate) {
        GameObject* go = engine::Instantiate(headCellTemplate, anchor);
        // The copy is switched on explicitly, so the template itself can stay hidden.
        go->SetActive(true);
        go->transform()->setLocalPosition(engine::Vector3::zero());
        m_head = go->GetOrAddComponent<BaseRoleCell>();
    }
    setText(widget::labelAt(root, "robBtn/btnLb"), UIUtils::lanStr("ROBMINE_LANGUAGE_ROB_BTN_STR"));
    setText(widget::labelAt(root, "foe/foeLb"), UIUtils::lanStr("COMMON_EMENY_STR"));
    // The owner is read when the tap comes, so the handler follows later SetData calls. Without a
    // callback or an owner the tap does nothing.
    widget::onRowClick(widget::childAt(root, "robBtn"), this, [](GemFragmentRobCell& s) {
        if (s.m_choose && s.m_vo) {
            s.m_choose(s.m_vo->p_role.roleid);
        }
    });
    // Covers an owner that was set before the head existed, which would otherwise stay undrawn in
    // the head. With no owner yet, draw() returns at once.
    draw();
}

void GemFragmentRobCell::SetData(const GridData& data) {
    // Data of another type is logged and skipped, and the row keeps the owner it had.
    if (!data.is<GemCilpOwnerVo>()) {
        LoggerHelper::Error("GemFragmentRobCell: data that is not an owner; the row is left as it was");
        return;
    }
    SetData(data.as<GemCilpOwnerVo>());
}

void GemFragmentRobCell::SetData(const std::shared_ptr<GemCilpOwnerVo>& owner) {
    m_vo = owner;
    draw();
}

void GemFragmentRobCell::draw() {
    // A null owner leaves the widgets as last drawn; the rob handler checks m_vo itself and sends
    // nothing.
    if (!m_vo) {
        return;
    }
    GameObject* root = gameObject();
    const qz_net::display_role& r = m_vo->p_role;
    engine::ui::UILabel* name = widget::labelAt(root, "nameLb");
    setText(name, PlayerText::literal(r.rolename) + " " +
                      UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(r.rolelevel)}));
    RoleUtil::setRoleNameByTitle(name, r.role_title);
    setText(widget::labelAt(root, "fightLb"), std::to_string(m_vo->p_fightforce));
    widget::show(widget::childAt(root, "foe"), m_vo->getIsFoe());
    // The head is missing until setTemplate has made it, and that method calls draw() again
    // afterwards.
    if (m_head) {
        m_head->SetData(std::make_shared<World::BaseData>(r));
    }
}

// Window.

void GemRobWnd::setData(const qz_net::treasure_chip_owner_list_s2c& msg, GameObject* headCellTemplate) {
    // The message and the template are stored before build() and fill(): the grid's cell callback
    // reads m_headCellGo, fill() reads m_owners, and a rob sends m_chipProtoId.
    m_chipProtoId = msg.chip_protoid;
    m_owners = msg.owner_list;
    m_headCellGo = headCellTemplate;
    if (!m_isinit) {
        build();
    }
    fill();
    // Comes after build(), since the counter is only written once m_isinit is set.
    onLeftTimesChange();
}

void GemRobWnd::build() {
    m_isinit = true;
    GameObject* root = gameObject();
    setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("TREASURE_ROB_TITLE_STR"));
    setText(widget::labelAt(root, "left/captionLb"), UIUtils::lanStr("TREASURE_ROB_LEFT_TIMES_STR"));
    setText(widget::labelAt(root, "refreshBtn/btnLb"), UIUtils::lanStr("Common_Refresh_Str"));
    setText(widget::labelAt(root, "emptyLb"), UIUtils::lanStr("TREASURE_NO_CAN_ROB_STR"));
    engine::Ref<GemRobWnd> self(this);
    // Wraps a member function in a closure that first checks that the window still exists. The
    // click handlers below ignore the window they are passed and go through this closure.
    auto act = [self](void (GemRobWnd::*step)()) {
        return [self, step] {
            if (self) {
                (self.get()->*step)();
            }
        };
    };
    if (QVGridList* grid = addGrid(widget::childAt(root, "list/content"), widget::childAt(root, "list/cellTmpl"),
                                   {.direction = QVGridList::ScrollDirection::VERTICAL,
                                    .cellW = 700,
                                    .cellH = static_cast<int>(CELL_H),
                                    .colNum = 1,
                                    .startX = 11,
                                    .startY = -71,
                                    .riskDis = 2,
                                    .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}})) {
        // Registered ahead of init(), so cells made from then on are given their component, their
        // callback and their head.
        grid->OnCreateCell.add([self](GameObject* go) {
            if (!go || !self) {
                return;
            }
            auto* cell = go->GetOrAddComponent<GemFragmentRobCell>();
            // The row passes only a role id; onRob completes the request with the window's
            // fragment id.
            cell->m_choose = [self](int64_t roleId) {
                if (self) {
                    self->onRob(roleId);
                }
            };
            // The template is read from the window when the cell is created, so a cell made later
            // uses whatever setData stored last.
            cell->setTemplate(self->m_headCellGo.get());
        });
        grid->init();
        m_grid = grid;
    } else {
        LoggerHelper::Error("GemRobWnd: the layout has no owner list; the owners are not shown");
    }
    widget::onClick(widget::childAt(root, "refreshBtn"), this, [fn = act(&GemRobWnd::onClickRefresh)](auto&) { fn(); });
    widget::onClick(widget::childAt(root, "left/buyBtn"), this, [fn = act(&GemRobWnd::onClickBuy)](auto&) { fn(); });
    closeOnRelease(widget::childAt(root, "closeBtn"), WND, CloseSound::None);
}

void GemRobWnd::fill() {
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "emptyLb"), m_owners.empty());
    // The row objects are rebuilt from m_owners on each fill, so nothing from an earlier owner
    // list is carried over.
    m_vos.clear();
    for (const auto& o : m_owners) {
        m_vos.push_back(std::make_shared<GemCilpOwnerVo>(o));
    }
    // An empty list clears the rows too, so no owner of an earlier fill is left to rob.
    if (m_grid) {
        m_grid->SetData(toGridData(m_vos));
    }
    // Collected anew after SetData, because the grid's cells may differ from those of the previous
    // fill.
    m_cells.clear();
    if (m_grid) {
        for (QVBaseCell* c : m_grid->GetAllCells()) {
            // Cells of another type are passed over, so m_cells holds rob rows only.
            if (auto* row = dynamic_cast<GemFragmentRobCell*>(c)) {
                // Rows are named by their place in the list.
                row->gameObject()->setName("row_" + std::to_string(c->index));
                m_cells.emplace_back(row);
            }
        }
    }
}

void GemRobWnd::onLeftTimesChange() {
    // Callers may report a change before the window is built; it is ignored, as setData reads the
    // current count itself.
    if (m_isinit) {
        setText(widget::labelAt(gameObject(), "left/leftLb"),
                std::to_string(Global::use<GemManager>().getClipRobLeftTimes()));
    }
}

void GemRobWnd::onRefreshBack(const qz_net::treasure_chip_refresh_owners_s2c& msg) {
    // An answer that comes before the first setData has no grid to fill and is dropped.
    if (!m_isinit) {
        return;
    }
    // Only the owners are replaced; the fragment id and the head template stay from setData.
    m_owners = msg.owner_list;
    fill();
}

void GemRobWnd::onRob(int64_t roleId) {
    Global::use<GemManager>().send_treasure_chip_rob_c2s(roleId, m_chipProtoId);
}

void GemRobWnd::onClickRefresh() {
    // Asks for new owners of the same fragment. The rows stay as they are until onRefreshBack
    // delivers a list.
    Global::use<GemManager>().send_treasure_chip_refresh_owners_c2s(m_chipProtoId);
}

void GemRobWnd::onClickBuy() {
    Global::use<GemManager>().openBuyRobTimesWnd(static_cast<int32_t>(OutPostDefine::OutPostBuyLeftType::AUTO));
}

} // namespace kt
