#pragma once
// The windows that act on one member of the player's league: the action window (appoint, add
// friend, chat, kick) and the appointment window that lists the positions the player may give.
#include "core/Args.h"
#include "engine/Ref.h"
#include "features/league/LeagueData.h"
#include "protocol/league_admin.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kt {

class QVGridList;

class LeagueActionWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    enum Action : int32_t { Appoint = 0, AddFriend = 1, Chat = 2, Kick = 3 };
    std::string_view typeName() const override { return "LeagueActionWnd"; }
    // A missing member is refused (logged).
    void setData(const std::shared_ptr<LeagueMemberInfoVo>& data);
    void onClickAppoint();
    void onClickAddFriend();
    void onClickChat();
    void onClickKick();
    engine::GameObject* action(Action a) const { return m_actions[a].get(); }

private:
    void init();
    void draw();
    void drawWhenReady() override { draw(); }
    std::shared_ptr<LeagueMemberInfoVo> m_data;
    std::array<engine::Ref<engine::GameObject>, 4> m_actions;
};

class LeagueAppointCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "LeagueAppointCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_data; }
    GridDataId GetDataId() override { return m_data ? GridDataId(int64_t{m_data->p_position}) : GridDataId{}; }
    void onClick();
    std::function<void(int32_t)> p_chooseFunc;

private:
    void init();
    bool m_isinit = false;
    std::shared_ptr<LeagueLeftPositionVo> m_data;
};

class LeagueAppointWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueAppointWnd"; }
    void setData(const qz_net::league_position_left_s2c& msg);
    void onChoosePosition(int32_t position);
    // The positions the player at `ownPosition` may give, ascending by order: every one for the
    // chief (1), else those of a greater order than the player's own.
    static std::vector<LeagueLeftPositionVo> appointList(const std::vector<LeagueLeftPositionVo>& left,
                                                         int32_t ownPosition);
    QVGridList* grid() const { return m_grid.get(); }

private:
    void init();
    void drawWhenReady() override;
    int64_t m_roleId = 0;
    std::vector<LeagueLeftPositionVo> m_data;
    engine::Ref<QVGridList> m_grid;
};

} // namespace kt
