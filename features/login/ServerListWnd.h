#pragma once
// "ServerList": the groups of the server list on the left, the chosen group's servers on the
// right (newest first, with state, newest tag and has-role mark), and the account's last server
// on top. Tapping an open server chooses it; a closed one gives the maintenance dialog.
#include "engine/Ref.h"
#include "features/login/ServerListManager.h"
#include "ui/windows/BaseWnd.h"

#include <string>
#include <vector>

namespace kt {

class ServerListWnd : public BaseWnd {
public:
    struct ZoneCell {
        ServerZonePtr zone;
        engine::Ref<engine::GameObject> go;
        bool hasRole = false;
    };

    void _Awake() override;
    std::string_view typeName() const override { return "ServerListWnd"; }

    void onChooseLeftArea(const ServerListPtr& group);
    void loadServerListSuccess(const std::vector<std::string>& ids);
    void onTapZone(const ServerZonePtr& zone);

    std::vector<ServerListPtr> m_groups; // largest index first
    ServerListPtr m_chosenGroup;
    std::vector<ZoneCell> m_zoneCells;
    std::vector<ZoneCell> m_lastcells;
    engine::Ref<engine::GameObject> m_rightGrid;

private:
    ZoneCell makeCell(const ServerZonePtr& zone, engine::GameObject* parent);
};

} // namespace kt
