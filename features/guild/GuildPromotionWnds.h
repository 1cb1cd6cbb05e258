#pragma once
// Rising in rank: the promotion window lists the places of the next position up, each free (taken
// at once), held by a member with less contribution than the player (challenged: the server
// fights it out and the client replays the fight) or held by one with at least as much (closed).
// The leader sees the abdication window instead, which hands the leadership to the member the
// server names.
#include "engine/Ref.h"
#include "protocol/guild_promotion.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kt {

class BaseRoleCell;
class QVGridList;

// One place of the next position: its holder, or none for a free place.
struct GuildPosRoleVo {
    GuildPosRoleVo() : p_isempty(true) {}
    GuildPosRoleVo(const qz_net::g_promote& holder, int32_t position, int32_t mycon)
        : p_role(holder.role), p_con(holder.con), p_pos(position), p_mycon(mycon) {}
    bool isFree() const { return p_isempty || p_role.roleid == 0; }

    qz_net::display_role p_role;
    int32_t p_con = 0;
    int32_t p_pos = 0;
    int32_t p_mycon = 0;
    bool p_isempty = false;
};
using GuildPosRoleVoPtr = std::shared_ptr<GuildPosRoleVo>;

// The places shown for the next position: its holders by contribution (largest first, then the
// smaller role id), then free places up to the position's number of places.
std::vector<GuildPosRoleVoPtr> guildPositionSlots(const std::vector<qz_net::g_promote>& holders, int32_t nextPos,
                                                  int32_t mycon);

class GuildPositionCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "GuildPositionCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_roleData); }
    GridDataId GetDataId() override;
    void SetRoleCellGo(engine::GameObject* rolecellGo);
    void onClick();

private:
    void init();
    void drawWhenReady() override;

    GuildPosRoleVoPtr m_roleData;
    engine::Ref<BaseRoleCell> m_rolecell;
    bool is_init = false;
};

class GuildPositionWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "GuildPositionWnd"; }
    void setData(const qz_net::guild_promote_info_s2c& data, engine::GameObject* rolecellGo);
    void updateWnd(const qz_net::guild_promote_info_update_s2c& data);
    QVGridList* grid() const { return m_grid.get(); }

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initData(int32_t cur, int32_t next, int32_t conTotal, const std::vector<qz_net::g_promote>& list);
    void initWnd();

    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_cellGo;
    engine::Ref<engine::GameObject> m_rolecellGo;
    int32_t m_cur_pos = 0;
    int32_t m_next_pos = 0;
    int32_t m_con_total = 0;
    std::vector<qz_net::g_promote> m_holders;
};

class GuildAbdicateWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "GuildAbdicateWnd"; }
    void setData(const qz_net::guild_abdicate_info_s2c& data, engine::GameObject* rolecellGo);
    void updatePromoteWnd(const qz_net::guild_abdicate_info_update_s2c& data);
    void onClickAbdicate();

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initWnd();

    engine::Ref<BaseRoleCell> m_rolecell;
    engine::Ref<engine::GameObject> m_rolecellGo;
    int32_t m_cur_pos = 0;
    int32_t m_con_total = 0;
    std::vector<qz_net::g_promote> m_promote;
};

} // namespace kt
