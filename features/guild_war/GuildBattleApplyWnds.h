#pragma once
// The guilds that applied for a war point, strongest first, each with the way to its team; and the
// application limits by guild level, the levels that share their limits grouped.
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

struct GuildBattleApplyCellVo {
    int32_t p_protoId = 0;
    GuildBattleApplyVo p_applyVo;
    int32_t p_rank = 0;
    void initData(const qz_net::g_war_g_base& msg, int32_t protoId);
};

struct GuildBattleApplyExplainVo {
    std::vector<int32_t> p_level;
    int32_t p_little = 0;
    int32_t p_middle = 0;
    int32_t p_big = 0;
};

// Higher level first, then higher power, then the larger guild id.
std::vector<std::shared_ptr<GuildBattleApplyCellVo>>
guildBattleAppliedOrder(const qz_net::guild_war_applied_guilds_s2c& msg);
// The guild levels from 1 to the table's row count, consecutive levels with equal limits grouped.
std::vector<std::shared_ptr<GuildBattleApplyExplainVo>> guildBattleApplyLimitGroups();

class GuildBattleApplyListCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildBattleApplyListCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_data ? m_data->p_applyVo.p_guildId : 0}); }

private:
    bool is_init = false;
    std::shared_ptr<GuildBattleApplyCellVo> m_data;
};

class GuildBattleApplyListWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildBattleApplyListWnd"; }
    void setData(const qz_net::guild_war_applied_guilds_s2c& msg);
    QVGridList* grid() const { return m_grid.get(); }

private:
    void setUp();
    qz_net::guild_war_applied_guilds_s2c m_data;
    engine::Ref<QVGridList> m_grid;
    bool m_isinit = false;
};

class GuildBattleApplyExplainCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildBattleApplyExplainCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;

private:
    std::shared_ptr<GuildBattleApplyExplainVo> m_data;
};

class GuildBattleApplyExplainWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildBattleApplyExplainWnd"; }
    void fill();
    QVGridList* grid() const { return m_grid.get(); }

private:
    engine::Ref<QVGridList> m_grid;
    bool m_isinit = false;
};

void registerGuildBattleApplyWnds();

} // namespace kt
