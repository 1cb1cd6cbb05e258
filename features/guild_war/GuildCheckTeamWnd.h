#pragma once
// A war point's team, slot by slot: the own guild's team, where the player takes, moves to or
// leaves a slot, kicks a lower-ranked member, withdraws the application and buys win streaks; or
// another guild's team, shown read-only. The plain member head without slot number lives here too.
#include "engine/Ref.h"
#include "features/guild_war/GuildBattleData.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace kt {

class BaseRoleCell;
class QVGridList;

struct GuildCheckTeamRoleIndexCellData {
    bool p_isselfGuild = false;
    int32_t p_teamId = 0;
    int32_t p_protoId = 0;
    GuildBattleTeamRoleVo p_teamroleData;
};

// What a slot's button does for the player.
enum class GuildTeamSlotAction { None, Join, Quit, Kick, JoinDisabled };

// The player may kick the member of that guild position: the right to apply over the position,
// and never the leader.
bool guildWarCanKick(int32_t memberPosition);
GuildTeamSlotAction guildTeamSlotAction(const GuildCheckTeamRoleIndexCellData& d);

class GuildCheckTeamRoleIndexCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildCheckTeamRoleIndexCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    void SetRoleCellGo(engine::GameObject* rolecellGo, QVGridList* othergrid);
    void onUpdateCell(const qz_net::g_war_t_member& member);
    void onClickAction();

private:
    void setUp();
    void updateUI();
    bool is_init = false;
    engine::Ref<BaseRoleCell> m_rolecell;
    std::shared_ptr<GuildCheckTeamRoleIndexCellData> m_data;
};

// A member head without slot number, with a kick control where its owner asks for one.
class GuildCheckTeamRoleCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildCheckTeamRoleCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_roleData); }
    GridDataId GetDataId() override;
    void SetRoleCellGo(engine::GameObject* rolecellGo, QVGridList* othergrid);
    void onUpdateCell() { updateUI(); }
    void onClickKick();

    bool p_isNeedShowKick = false;
    int32_t p_teamId = 0;

private:
    void setUp();
    void updateUI();
    bool is_init = false;
    engine::Ref<BaseRoleCell> m_rolecell;
    std::shared_ptr<GuildBattleTeamRoleVo> m_roleData;
};

class GuildCheckTeamWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildCheckTeamWnd"; }
    void Update() override;

    void setData(const GuildBattleTeamVo& data, engine::GameObject* rolecellGo);
    void initWnd(bool isfirst);
    void onSelfTeamUpdate(const qz_net::guild_war_self_team_update_s2c& msg);
    void onSelfTeamMemberUpdate(const qz_net::g_war_t_member& member);
    void onMaxWinTimesUpdate();

    const GuildBattleTeamVo& data() const { return m_data; }
    QVGridList* grid() const { return m_grid.get(); }

private:
    void setUp();
    void updateWinTimes();
    void updateCountDown();

    GuildBattleTeamVo m_data;
    engine::Ref<engine::GameObject> m_rolecellgo;
    engine::Ref<QVGridList> m_grid;
    int32_t m_lastTime = 0;
    bool m_isinit = false;
};

// Registers "GuildCheckTeamWnd", kept in the war manager's slot.
void registerGuildCheckTeamWnd();

} // namespace kt
