/*
 * Builds the server picker from the shared server list manager: the groups are sorted, the first
 * one fills the grid on the right, and the account's last server gets a cell of its own. A cell
 * takes its has-role mark from the manager when it is made, and the answer to the role request
 * then adds marks to the cells standing at that time. A tap ends either in the login manager, with
 * the chosen server's id, or in a dialog.
 */
#include "features/login/ServerListWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ServerStateDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/login/LoginData.h"
#include "features/login/LoginManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

using engine::GameObject;

void ServerListWnd::_Awake() {
    BaseWnd::_Awake();
    GameObject* go = gameObject();
    if (GameObject* close = go->findChild("closeBtn")) {
        engine::ui::UIEventListener::get(close)->onClick = [](GameObject*) {
            popWindowManager().hide(WndNameDefine::SERVER_LIST, {});
        };
    }
    m_rightGrid = go->findChild("right/Grid");
    ServerListManager& sl = serverListManager();
    const AccountData* record = LoginData::Instance().getCurAccountData();
    // An id of "-1" counts as no last server, and an id the manager finds no zone for gives no
    // cell.
    if (record && record->last_serverid != "-1") {
        if (auto zone = sl.getZoneVoByUniqueServerId(record->last_serverid)) {
            m_lastcells.push_back(makeCell(zone, go->findChild("top/pos")));
        }
    }
    m_groups = sl.getAllServerList();
    // Sorts the window's own vector. Indexes 1, 3, 2 become 3, 2, 1, and group 3 is opened first;
    // groups of equal index keep the manager's order.
    std::stable_sort(m_groups.begin(), m_groups.end(),
                     [](const ServerListPtr& a, const ServerListPtr& b) { return a->index > b->index; });
    if (!m_groups.empty()) {
        onChooseLeftArea(m_groups.front());
    }
    if (record) {
        // The answer may come after the window has gone, so the callback tests this reference
        // before using it.
        engine::Ref<ServerListWnd> self(this);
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

ServerListWnd::ZoneCell ServerListWnd::makeCell(const ServerZonePtr& zone, GameObject* parent) {
    ZoneCell c;
    c.zone = zone;
    c.go = GameObject::Create("ServerCell", parent ? parent : gameObject());
    GameObject::Create("name", c.go.get())->AddComponent<engine::ui::UILabel>()->setText(zone->serverName);
    c.hasRole = serverListManager().getIshaveAccout(zone->serverID);
    engine::Ref<ServerListWnd> self(this);
    engine::ui::UIEventListener::get(c.go.get())->onClick = [self, zone](GameObject*) {
        if (self) {
            self->onTapZone(zone);
        }
    };
    return c;
}

void ServerListWnd::onChooseLeftArea(const ServerListPtr& group) {
    m_chosenGroup = group;
    // The vector holds only references to the cells' objects, so these are destroyed first;
    // clearing alone would leave them in the grid. The last-server cell is not touched. `group`
    // must not be null.
    for (auto& c : m_zoneCells) {
        if (c.go) {
            engine::Object::Destroy(c.go.get());
        }
    }
    m_zoneCells.clear();
    for (const auto& z : group->getZoneVoArr()) {
        m_zoneCells.push_back(makeCell(z, m_rightGrid.get()));
    }
}

void ServerListWnd::loadServerListSuccess(const std::vector<std::string>& ids) {
    // Marks are only added, matched by serverID and not by uniqueServerid. With ids "3" and "7", a
    // cell for "5" keeps the mark it had.
    for (auto* cells : {&m_zoneCells, &m_lastcells}) {
        for (auto& c : *cells) {
            if (std::find(ids.begin(), ids.end(), c.zone->serverID) != ids.end()) {
                c.hasRole = true;
            }
        }
    }
}

void ServerListWnd::onTapZone(const ServerZonePtr& zone) {
    if (zone->serverState != ServerStateDefine::SERVER_STATE_MAINTAINED &&
        zone->serverState != ServerStateDefine::SERVER_STATE_STOP) {
        // The id is copied before hiding, because `zone` refers to the pointer held in the cell's
        // click handler, which may go away with the window.
        const std::string id = zone->uniqueServerid;
        popWindowManager().hide(WndNameDefine::SERVER_LIST, {});
        loginManager().updateCurrentServer(id);
        return;
    }
    DialogArgs d;
    d.info = zone->maintained_str.empty() ? UIUtils::lanStr("server_maintained_tips1")
                                          : UIUtils::lanStr("server_maintained_tips2", {zone->maintained_str});
    d.showBtnType = DialogShowBtnType::ONE;
    d.btnMidFunc = [](MessageResult) { popWindowManager().hide(WndNameDefine::COMMON_DIALOG, {}); };
    dialogManager().ShowCommonDialog(d);
}

} // namespace kt
