#pragma once
// The guild war's records: the reports window (the guild's and the player's own reports, each row
// expanding in place to its rounds), the rounds of a point's last war, and the single fights of
// one round with their replays and like buttons.
#include "engine/Ref.h"
#include "features/war/FoldingReports.h"
#include "features/war/WarDuelRecord.h"
#include "protocol/guild_war_battle.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class BaseEvaluateTip;
class QVGridList;

struct GuildBattleLastRecordVo {
    int32_t p_protoId = 0;
    int32_t p_index = 0;
    std::string p_attack_guildname;
    std::string p_defense_guildname;
    int32_t p_attack_result = 0;

    void initData(const qz_net::g_war_report& msg, int32_t protoid);
};

// A report of a war at a point.
struct GuildBattleCheckResultVo : FoldingReportVo<GuildBattleLastRecordVo> {
    int32_t p_protoid = 0;

    void initData(const qz_net::g_war_self_report& msg);
};

struct GuildBattleCheckResultData : FoldingReportTabsData<GuildBattleCheckResultVo> {
    void initData(const qz_net::guild_war_return_self_report_s2c& msg);
};

struct GuildBattleLastRecordData {
    std::vector<GuildBattleLastRecordVo> p_recorddatas;
    void initData(const qz_net::guild_war_query_last_report_s2c& msg);
    std::vector<GuildBattleLastRecordVo>& getOrderData();
};

using GuildBattleDetailRecordVo = WarDuelRecordVo;

struct GuildBattleDetailRecordData {
    std::vector<GuildBattleDetailRecordVo> p_recorddatas;
    void initData(const qz_net::guild_war_battle_details_s2c& msg);
    std::vector<GuildBattleDetailRecordVo>& getOrderData();
};

// A round of a war between two guilds: its number, both guilds and who won, with the ways to watch
// it and to list its single fights.
class GuildBattleRoundCell : public QVBaseCell {
public:
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_data ? m_data->p_index : 0}); }

protected:
    // What a kind of round row shows beyond the names and the win marks.
    virtual void showOutcome(engine::GameObject* /*go*/, const GuildBattleLastRecordVo& /*round*/) {}

private:
    void setUp();
    bool is_init = false;
    std::shared_ptr<GuildBattleLastRecordVo> m_data;
};

// One round in a report; it also spells out each side's outcome.
class GuildBattleCheckResultCell : public GuildBattleRoundCell {
public:
    static constexpr int32_t BASE_HEIGHT = 135;
    std::string_view typeName() const override { return "GuildBattleCheckResultCell"; }

protected:
    void showOutcome(engine::GameObject* go, const GuildBattleLastRecordVo& round) override;
};

// One report: the side, the outcome, the point, the time and the new mark; expands to its rounds.
class GuildBattleCheckResultBigCell : public FoldingReportRow<GuildBattleCheckResultVo, GuildBattleCheckResultCell> {
public:
    GuildBattleCheckResultBigCell();
    std::string_view typeName() const override { return "GuildBattleCheckResultBigCell"; }
    GridDataId GetDataId() override { return GridDataId(int64_t{report() ? report()->p_protoid : 0}); }

private:
    FoldingReportHeader header(const GuildBattleCheckResultVo& report) const override;
};

class GuildBattleCheckResultWnd
    : public FoldingReportTabsWnd<GuildBattleCheckResultData, GuildBattleCheckResultBigCell> {
public:
    GuildBattleCheckResultWnd();
    std::string_view typeName() const override { return "GuildBattleCheckResultWnd"; }
};

class GuildBattleLastRecordCell : public GuildBattleRoundCell {
public:
    std::string_view typeName() const override { return "GuildBattleLastRecordCell"; }
};

class GuildBattleLastRecordWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildBattleLastRecordWnd"; }
    void setData(std::shared_ptr<GuildBattleLastRecordData> data);
    QVGridList* grid() const { return m_grid.get(); }

private:
    void setUp();
    std::shared_ptr<GuildBattleLastRecordData> m_data;
    engine::Ref<QVGridList> m_grid;
    bool m_isinit = false;
};

class GuildBattleDetailResultCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "GuildBattleDetailResultCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_data ? m_data->p_round : 0}); }
    void setRoleCell(engine::GameObject* evaluateGo);
    void onClickCheck();

private:
    void setUp();
    void drawWhenReady() override;
    bool is_init = false;
    engine::Ref<BaseEvaluateTip> m_leftevaluateTip;
    engine::Ref<BaseEvaluateTip> m_rightevaluateTip;
    std::shared_ptr<GuildBattleDetailRecordVo> m_data;
};

class GuildBattleDetailResultWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildBattleDetailResultWnd"; }
    void setData(std::shared_ptr<GuildBattleDetailRecordData> data, engine::GameObject* evaluateGo);
    QVGridList* grid() const { return m_grid.get(); }

private:
    void setUp();
    std::shared_ptr<GuildBattleDetailRecordData> m_data;
    engine::Ref<engine::GameObject> m_evaluateGo;
    engine::Ref<QVGridList> m_grid;
    bool m_isinit = false;
};

// Registers the three record windows, each kept in its slot of the war manager.
void registerGuildBattleRecordWnds();

} // namespace kt
