#pragma once
// "ServerList": the groups of the server list on the left, the chosen group's servers on the
// right (newest first, with state, newest tag, has-role mark and the highlight of the server the
// login window holds), and the account's last server on top. Tapping an open server chooses it;
// a closed one gives the maintenance dialog.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/login/serverlist/ServerListManager.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class QVGridList;

// One group of the left list.
class ServerLeftAreaCell : public QVBaseCell, public WndDrawsWhenReady {
public:
    static constexpr std::string_view SELECTED_SPRITE = "jiugongge_zuoyeqian_dq";
    static constexpr std::string_view UNSELECTED_SPRITE = "jiugongge_zuoyeqian_ct";

    std::string_view typeName() const override { return "ServerLeftAreaCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    void setOnchoose();
    void setSelected(bool selected);

    engine::Ref<engine::GameObject> m_tagBtn;
    engine::Ref<engine::ui::UILabel> m_nameLb;
    ServerListPtr m_data;
    std::function<void(const ServerListPtr&)> p_chooseFunc;

private:
    // The cell binds its parts on its first group (or its first selection), and shows each group.
    void init();
    void drawWhenReady() override;
};

// One server, in the right list or as the last-server cell.
class ServerZoneCell : public QVBaseCell, public WndDrawsWhenReady {
public:
    static constexpr std::string_view CHOSEN_SPRITE = "jiugongge_xuanfuxuanzhong";
    static constexpr std::string_view NORMAL_SPRITE = "jiugongge_xuanfudi";
    // The state mark of a server state.
    static std::string_view stateSprite(uint32_t state);

    std::string_view typeName() const override { return "ServerZoneCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    const ServerZonePtr& getData() const { return m_data; }
    void setHasRole();
    void select();

    engine::Ref<engine::ui::UILabel> m_nameLb;
    engine::Ref<engine::GameObject> m_normalbgSp;
    engine::Ref<engine::ui::UISprite> m_stateSp;
    engine::Ref<engine::GameObject> m_newTag;
    engine::Ref<engine::GameObject> m_icon;
    ServerZonePtr m_data;

private:
    // The cell binds its parts on its first server, and shows each server.
    void init();
    void drawWhenReady() override;
};

class ServerListWnd : public BaseWnd {
public:
    void _Awake() override;
    std::string_view typeName() const override { return "ServerListWnd"; }

    void onChooseLeftArea(const ServerListPtr& group);
    void loadServerListSuccess(const std::vector<std::string>& ids);
    void setZoneList(const ServerListPtr&) {}

    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::GameObject> m_closeBtn;
    engine::Ref<engine::GameObject> m_top;
    engine::Ref<engine::ui::UILabel> m_laststrLb;
    engine::Ref<engine::GameObject> m_lastPos;
    engine::Ref<QVGridList> m_rightGrid;
    engine::Ref<engine::GameObject> m_rightContent;
    engine::Ref<QVGridList> m_leftGrid;
    engine::Ref<engine::GameObject> m_leftContent;
    engine::Ref<engine::GameObject> m_bottom;
    std::vector<engine::Ref<engine::ui::UILabel>> m_stateLbs;
    engine::Ref<engine::GameObject> m_serverCell;
    engine::Ref<engine::GameObject> m_serverAreaCell;
    std::vector<engine::Ref<ServerZoneCell>> m_lastcells;
    // The groups as listed, largest index first.
    std::vector<ServerListPtr> m_groups;
    ServerListPtr m_chosenGroup;

    std::vector<ServerZoneCell*> zoneCells() const;
    std::vector<ServerLeftAreaCell*> groupCells() const;
};

} // namespace kt
