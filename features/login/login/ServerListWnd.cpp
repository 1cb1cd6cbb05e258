/*
 * Shows the server list as two linked grids: choosing a group on the left fills the right grid
 * with that group's zones. _Awake builds both grids from hidden cell templates, adds a separate
 * cell for the account's last server, selects the first group and then asks which servers hold a
 * role. That answer comes through a callback that marks the cells existing at that time. Tapping a
 * zone that can be entered closes the window and passes its id to LoginManager; a closed one
 * raises a dialog.
 */
#include "features/login/login/ServerListWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "defs/ServerStateDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/login/login/LoginData.h"
#include "features/login/login/LoginManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {
namespace {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;

constexpr engine::Color GROUP_SELECTED = detail::colorRgb(0xD5FDFC);   // 213, 253, 252
constexpr engine::Color GROUP_UNSELECTED = detail::colorRgb(0x909090); // 144, 144, 144
constexpr engine::Color CHOSEN_OUTLINE = detail::colorRgb(0x370F0F);   // 55, 15, 15

void setButtonSprite(GameObject* button, std::string_view name) {
    if (!button) {
        return;
    }
    // A UIButton sets its target's sprite itself, so the new name is given to the button when
    // there is one; the plain sprite is changed only on objects without a button.
    if (auto* b = button->GetComponent<engine::ui::UIButton>()) {
        b->setNormalSprite(std::string(name));
    } else {
        widget::setSprite(button->GetComponent<UISprite>(), std::string(name));
    }
}

} // namespace

// ---- ServerLeftAreaCell ----

void ServerLeftAreaCell::init() {
    GameObject* go = gameObject();
    m_tagBtn = widget::childAt(go, "tag");
    m_nameLb = widget::labelAt(go, "servelLb");
    widget::onRowClick(m_tagBtn.get(), this, [](ServerLeftAreaCell& c) { c.setOnchoose(); });
}

void ServerLeftAreaCell::SetData(const GridData& data) {
    // Data that is no group leaves m_data null. The cell then reports an empty id, ignores taps
    // and is left out of groupCells.
    m_data = data.as<ServerListVo>();
    if (!m_data) {
        LoggerHelper::Error("server list: a group cell was given no group");
        return;
    }
    dataCame([this] { init(); });
}

void ServerLeftAreaCell::drawWhenReady() {
    if (m_data) {
        widget::setText(m_nameLb, m_data->groupName());
    }
}

GridDataId ServerLeftAreaCell::GetDataId() {
    // The group id widened to int64_t is the key onChooseLeftArea passes to GetCellById, so both
    // places must build it the same way.
    return m_data ? GridDataId(int64_t{m_data->groupID()}) : GridDataId();
}

void ServerLeftAreaCell::setOnchoose() {
    if (m_data && p_chooseFunc) {
        p_chooseFunc(m_data);
    }
}

void ServerLeftAreaCell::setSelected(bool selected) {
    // A selection may reach the cell before its first data. The parts are then bound here, as the
    // sprite and colour below need them, and templateCame records that the template is ready.
    if (!templateHasCome()) {
        init();
        templateCame();
    }
    setButtonSprite(m_tagBtn.get(), selected ? SELECTED_SPRITE : UNSELECTED_SPRITE);
    if (m_nameLb) {
        m_nameLb->setColor(selected ? GROUP_SELECTED : GROUP_UNSELECTED);
    }
}

// ---- ServerZoneCell ----

std::string_view ServerZoneCell::stateSprite(uint32_t state) {
    // A state without a case of its own gets the default mark, so a new state needs a case here to
    // look different.
    switch (state) {
    case ServerStateDefine::SERVER_STATE_MAINTAINED:
        return "xuanfu_weihu";
    case ServerStateDefine::SERVER_STATE_HOT:
        return "xuanfu_fanmang";
    default:
        return "xuanfu_liuchang";
    }
}

void ServerZoneCell::init() {
    GameObject* go = gameObject();
    m_nameLb = widget::labelAt(go, "servernameLb");
    m_normalbgSp = widget::childAt(go, "normalbgSp");
    m_stateSp = widget::spriteAt(go, "serverstatesp");
    m_newTag = widget::childAt(go, "newTag");
    m_icon = widget::childAt(go, "icon");
    widget::onRowClick(m_normalbgSp.get(), this, [](ServerZoneCell& c) { c.select(); });
}

void ServerZoneCell::SetData(const GridData& data) {
    // A cell given something other than a zone keeps m_data null; drawing, tapping and zoneCells
    // all skip it.
    m_data = data.as<ServerZoneVO>();
    if (!m_data) {
        LoggerHelper::Error("server list: a server cell was given no server");
        return;
    }
    dataCame([this] { init(); });
}

void ServerZoneCell::drawWhenReady() {
    if (!m_data) {
        return;
    }
    ServerListManager& sl = Global::use<ServerListManager>();
    widget::setText(m_nameLb, m_data->serverName);
    widget::setSprite(m_stateSp, std::string(stateSprite(m_data->serverState)));
    // Zones are compared by uniqueServerid and not by pointer, so two objects describing the same
    // server still match. A null newest or current server simply matches no cell.
    const ServerZonePtr newest = sl.getNewServer();
    widget::show(m_newTag, newest && newest->uniqueServerid == m_data->uniqueServerid);
    // The role mark is looked up by serverID, whereas the newest and chosen marks use
    // uniqueServerid; the two ids are not interchangeable here.
    widget::show(m_icon, sl.getIshaveAccout(m_data->serverID));
    const ServerZonePtr cur = Global::use<LoginManager>().CurServerVo();
    const bool chosen = cur && cur->uniqueServerid == m_data->uniqueServerid;
    setButtonSprite(m_normalbgSp.get(), chosen ? CHOSEN_SPRITE : NORMAL_SPRITE);
    if (chosen && m_nameLb) {
        m_nameLb->setEffectColor(CHOSEN_OUTLINE);
    }
}

GridDataId ServerZoneCell::GetDataId() {
    return m_data ? GridDataId(m_data->uniqueServerid) : GridDataId();
}

void ServerZoneCell::setHasRole() {
    // Only ever turns the mark on. The next redraw of the cell sets it again from getIshaveAccout.
    widget::show(m_icon, true);
}

// Chooses the zone unless it is under maintenance or stopped; those two states lead to the dialog
// and leave the login window's server unchanged.
void ServerZoneCell::select() {
    if (!m_data) {
        return;
    }
    if (m_nameLb) {
        m_nameLb->setEffectColor(CHOSEN_OUTLINE);
    }
    const ServerZonePtr zone = m_data; // the hide below destroys this cell
    if (zone->serverState != ServerStateDefine::SERVER_STATE_MAINTAINED &&
        zone->serverState != ServerStateDefine::SERVER_STATE_STOP) {
        // The list is hidden before the choice is passed on, so everything after this line uses
        // the local zone pointer and no member of the cell.
        Global::use<PopWindowManager>().hide(WndNameDefine::SERVER_LIST, {});
        Global::use<LoginManager>().updateCurrentServer(zone->uniqueServerid);
        return;
    }
    DialogArgs d;
    // The zone's own maintained_str, when it has one, is put into the second message; otherwise
    // the general message is shown.
    d.info = zone->maintained_str.empty() ? UIUtils::lanStr("server_maintained_tips1")
                                          : UIUtils::lanStr("server_maintained_tips2", {zone->maintained_str});
    d.showBtnType = DialogShowBtnType::ONE;
    d.btnMidFunc = [](MessageResult) { Global::use<PopWindowManager>().hide(WndNameDefine::COMMON_DIALOG, {}); };
    Global::use<DialogManager>().ShowCommonDialog(d);
}

// ---- ServerListWnd ----

void ServerListWnd::_Awake() {
    // Works in a fixed order: bind the parts, build the grids, then fill them. Selecting the first
    // group needs both grids, and the role request comes last so that its answer finds cells to
    // mark.
    BaseWnd::_Awake();
    GameObject* go = gameObject();
    m_closeBtn = widget::childAt(go, "btnClose");
    m_titleLb = widget::labelAt(go, "titleLb");
    m_top = widget::childAt(go, "top");
    m_laststrLb = widget::labelAt(m_top.get(), "laststrLb");
    m_lastPos = widget::childAt(m_top.get(), "pos");
    m_rightContent = widget::childAt(go, "serverview/content");
    m_leftContent = widget::childAt(go, "leftview/content");
    m_serverCell = widget::childAt(go, "ServerCell");
    m_serverAreaCell = widget::childAt(go, "ServerAreaCell");
    m_bottom = widget::childAt(go, "bottom");
    for (const char* path : {"stateLb1", "stateLb2", "stateLb3"}) {
        m_stateLbs.emplace_back(widget::labelAt(m_bottom.get(), path));
    }
    widget::setText(m_titleLb, UIUtils::lanStr("SERVER_LIST_CHANGE_WND_TITLE_STR"));
    widget::setText(m_laststrLb, UIUtils::lanStr("Last_Login_Server"));
    // Matched to the state labels by position, stateLb1 taking the first text. The loop runs over
    // the labels, so a further label path above needs a further text here or the index would run
    // past the array.
    const char* legends[] = {"SERVER_STATE_RECOMENT_STR", "SERVER_STATE_FLUENCY_STR", "SERVER_STATE_MAINTAIN_STR"};
    for (size_t i = 0; i < m_stateLbs.size(); ++i) {
        widget::setText(m_stateLbs[i], UIUtils::lanStr(legends[i]));
    }
    closeOnRelease(m_closeBtn.get(), WndNameDefine::SERVER_LIST, CloseSound::Back);
    // The two cells in the layout serve only as templates for copies and are hidden themselves.
    widget::show(m_serverCell, false);
    widget::show(m_serverAreaCell, false);

    const GridSetup::Dampen dampen{15.0f, 70.0f, 50.0f};
    // The callbacks below may be called after the window has gone, so they hold this reference and
    // test it before each use.
    engine::Ref<ServerListWnd> self(this);
    if (m_leftContent && m_serverAreaCell) {
        auto* grid = m_leftContent->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 220,
                          .cellH = 69,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 113,
                          .startY = -44,
                          .riskDis = 2,
                          .totaladd = true,
                          .cellPrefabObj = m_serverAreaCell,
                          .dampen = dampen});
        // Added before init so that cells the grid creates from then on get their component and
        // choose handler. The handler leads a tap on a group back to onChooseLeftArea.
        grid->OnCreateCell.add([self](GameObject* cellGo) {
            auto* cell = cellGo->GetOrAddComponent<ServerLeftAreaCell>();
            cell->p_chooseFunc = [self](const ServerListPtr& group) {
                if (self) {
                    self->onChooseLeftArea(group);
                }
            };
        });
        grid->init();
        m_leftGrid = grid;
    }
    if (m_rightContent && m_serverCell) {
        auto* grid = m_rightContent->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 350,
                          .cellH = 65,
                          .colNum = 2,
                          .rowNum = 1,
                          .startX = 188,
                          .startY = -35,
                          .riskDis = 2,
                          .totaladd = true,
                          .cellPrefabObj = m_serverCell,
                          .dampen = dampen});
        // These cells need no handler from the window, since a ServerZoneCell deals with its own
        // tap in select.
        grid->OnCreateCell.add([](GameObject* cellGo) { cellGo->GetOrAddComponent<ServerZoneCell>(); });
        grid->init();
        m_rightGrid = grid;
    }

    ServerListManager& sl = Global::use<ServerListManager>();
    const AccountData* record = LoginData::Instance().getCurAccountData();
    // The last-server spot is filled only if the account has a stored server that is still in the
    // list; "-1" stands for none, as in the login window.
    if (record && record->last_serverid != "-1" && m_serverCell && m_lastPos) {
        if (auto zone = sl.getZoneVoByUniqueServerId(record->last_serverid)) {
            GameObject* cellGo = engine::Instantiate(m_serverCell.get(), m_lastPos.get());
            // The template was hidden above, so its copy has to be switched on explicitly.
            cellGo->SetActive(true);
            cellGo->transform()->setLocalPosition({1, 1, 1});
            auto* cell = cellGo->GetOrAddComponent<ServerZoneCell>();
            cell->SetData(GridData(zone));
            m_lastcells.emplace_back(cell);
        }
    }

    m_groups = sl.getAllServerList();
    // Sorts the window's own vector of pointers, largest group id first: 1, 3, 2 becomes 3, 2, 1.
    // Groups with equal ids keep the order they were listed in.
    std::stable_sort(m_groups.begin(), m_groups.end(),
                     [](const ServerListPtr& a, const ServerListPtr& b) { return a->groupID() > b->groupID(); });
    if (m_leftGrid) {
        GridDataList groups;
        for (const auto& g : m_groups) {
            groups.push_back(GridData(g));
        }
        m_leftGrid->SetData(std::move(groups));
    }
    // Done after the left grid has its data, so that the lookup by id can find the first group's
    // cell and highlight it.
    if (!m_groups.empty()) {
        onChooseLeftArea(m_groups.front());
    }
    if (record) {
        // Cells are already drawn when the answer arrives, which is why loadServerListSuccess
        // marks them afterwards. Without an account record there is no uid to ask for and no
        // request is made.
        sl.loadServerListWithRole(
            record->uid,
            [self](const std::vector<std::string>& ids) {
                if (self) {
                    self->loadServerListSuccess(ids);
                }
            },
            nullptr);
    }
}

// Collects just the grid's cells that hold a zone. The pointers belong to the grid and are meant
// for immediate use; the separate last-server cell is not among them.
std::vector<ServerZoneCell*> ServerListWnd::zoneCells() const {
    std::vector<ServerZoneCell*> out;
    if (m_rightGrid) {
        for (QVBaseCell* c : m_rightGrid->GetAllCells()) {
            if (auto* z = dynamic_cast<ServerZoneCell*>(c); z && z->m_data) {
                out.push_back(z);
            }
        }
    }
    return out;
}

std::vector<ServerLeftAreaCell*> ServerListWnd::groupCells() const {
    std::vector<ServerLeftAreaCell*> out;
    if (m_leftGrid) {
        for (QVBaseCell* c : m_leftGrid->GetAllCells()) {
            if (auto* g = dynamic_cast<ServerLeftAreaCell*>(c); g && g->m_data) {
                out.push_back(g);
            }
        }
    }
    return out;
}

void ServerListWnd::onChooseLeftArea(const ServerListPtr& group) {
    if (!group) {
        return;
    }
    m_chosenGroup = group;
    // Every highlight is cleared before one is set, so at most one group looks selected.
    for (ServerLeftAreaCell* c : groupCells()) {
        c->setSelected(false);
    }
    if (m_leftGrid) {
        // If the grid has no cell for this group, the cast yields null and no highlight is set,
        // but the right grid is still filled with the group's zones.
        if (auto* c = dynamic_cast<ServerLeftAreaCell*>(m_leftGrid->GetCellById(int64_t{group->groupID()}))) {
            c->setSelected(true);
        }
    }
    if (m_rightGrid) {
        GridDataList zones;
        for (const auto& z : group->getZoneVoArr()) {
            zones.push_back(GridData(z));
        }
        m_rightGrid->SetData(std::move(zones));
    }
}

void ServerListWnd::loadServerListSuccess(const std::vector<std::string>& ids) {
    auto mark = [&ids](ServerZoneCell* c) {
        // The ids are compared with serverID, not uniqueServerid: the list {"3", "8"} marks a cell
        // whose serverID is "8", and an empty list marks none. Existing marks are not removed.
        if (c && c->getData() && std::find(ids.begin(), ids.end(), c->getData()->serverID) != ids.end()) {
            c->setHasRole();
        }
    };
    for (ServerZoneCell* c : zoneCells()) {
        mark(c);
    }
    // The last-server cell lives outside the right grid, so zoneCells does not return it and it
    // has to be marked separately.
    for (auto& c : m_lastcells) {
        mark(c.get());
    }
}

} // namespace kt
