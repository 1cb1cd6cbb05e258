#pragma once
// The points the player's guild applied for: the side, the time to the fight and the signed-up
// members of each, with the ways to its team and to the point on the map; the header counts the
// points of each size against the caps of the guild's level.
#include "engine/Ref.h"
#include "features/guild_war/GuildBattleData.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kt {

class QVGridList;

struct GuildBattleSelfApplyVo {
    int32_t p_protoid = 0;
    int32_t p_teamid = 0;
    int32_t p_atk_def_type = 0;
    int32_t m_war_left_sec = 0;
    int32_t m_currenttime = 0;
    std::vector<GuildBattleTeamRoleVo> p_roledatas;

    void initData(const qz_net::g_war_applied& msg);
    void initMembers(const std::vector<qz_net::g_war_t_member>& members);
    int32_t getLeftTime() const;
    std::vector<GuildBattleTeamRoleVo>& getOrderRoleDatas();
};

struct GuildBattleSelfApplyData {
    int32_t p_small_count = 0;
    int32_t p_middle_count = 0;
    int32_t p_big_count = 0;
    std::vector<std::shared_ptr<GuildBattleSelfApplyVo>> p_applydatas;

    void initData(const qz_net::guild_war_guild_applied_list_s2c& msg);
    // Fewer seconds left first, then the bigger point, then the smaller point id.
    std::vector<std::shared_ptr<GuildBattleSelfApplyVo>>& getOrderData();
    std::shared_ptr<GuildBattleSelfApplyVo> removeDataByProtoId(int32_t protoid);
};

class GuildBattleSelfApplyCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildBattleSelfApplyCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_data ? m_data->p_teamid : 0}); }
    void Update() override;
    void SetRoleCellGo(engine::GameObject* rolecellGo, QVGridList* othergrid);
    void updateDepth(int32_t depth);
    void updateMembers(const std::vector<qz_net::g_war_t_member>& members);
    QVGridList* memberGrid() const { return m_grid.get(); }

private:
    void setUp();
    void updateUI();
    bool is_init = false;
    int32_t m_lastTime = 0;
    engine::Ref<engine::GameObject> m_rolecellgo;
    engine::Ref<QVGridList> m_othergrid;
    engine::Ref<QVGridList> m_grid;
    std::shared_ptr<GuildBattleSelfApplyVo> m_data;
};

class GuildBattleSelfApplyWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildBattleSelfApplyWnd"; }
    void setDepth(int32_t depth) override;
    void setData(std::shared_ptr<GuildBattleSelfApplyData> data, engine::GameObject* rolecellGo);
    void onSelfTeamUpdate(const qz_net::guild_war_self_team_update_s2c& msg);
    void onCancelApply(int32_t protoid);
    const GuildBattleSelfApplyData* data() const { return m_data.get(); }
    QVGridList* grid() const { return m_grid.get(); }

private:
    void setUp();
    void initTop();
    void initTeamList();
    std::shared_ptr<GuildBattleSelfApplyData> m_data;
    engine::Ref<engine::GameObject> m_rolecellgo;
    engine::Ref<QVGridList> m_grid;
    int32_t m_rowDepth = 3;
    bool m_isinit = false;
};

// Registers "GuildSighUpWnd", kept in the war manager's slot.
void registerGuildBattleSelfApplyWnd();

} // namespace kt
