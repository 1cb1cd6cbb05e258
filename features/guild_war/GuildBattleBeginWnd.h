/*
 * Keeps the round's data behind a shared pointer, with one grid for each side and a list of the
 * win-streak labels in flight. Each grid cell holds one member and is identified by that member's
 * role id. The window also derives from WndDrawsWhenReady, whose drawWhenReady hook is answered
 * here by running initWnd.
 */
#pragma once
// The war battle scene's window: before a war both guilds, their members and the countdown to the
// start; once the fights come, the waiting members and counts kept current over the show, and the
// win-streak labels flown over the rooms.
#include "engine/Ref.h"
#include "features/guild_war/GuildBattleData.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kt {

class GuildBattleShowFly;
class QVGridList;

class GuildBattleBeginCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildBattleBeginCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    // The role id is the row's identity, so a member with id 42 yields 42. A cell that has no data
    // yet yields 0 instead of reading through a null pointer.
    GridDataId GetDataId() override { return GridDataId(int64_t{m_data ? m_data->p_role.roleid : 0}); }

private:
    std::shared_ptr<GuildBattleTeamRoleVo> m_data;
};

class GuildBattleBeginWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "GuildBattleBeginWnd"; }
    void Update() override;

    void setData(std::shared_ptr<GuildBattleToBeginData> data, engine::GameObject* flyGo,
                 engine::GameObject* leaguecellgo);
    void initWnd();
    void refreshWnd(std::shared_ptr<GuildBattleToBeginData> data);
    void deleteDeadRole(int32_t attacknum, int32_t defnum);
    void removeAttackRole(const std::vector<int64_t>& roleIds);
    void removeDefenceRole(const std::vector<int64_t>& roleIds);
    void playWinFly(int32_t room, int32_t serise, engine::Vector3 worldPos, bool isAttack, int32_t max_serise);
    void onSidePutAway(int32_t side);
    void onSideShow(int32_t side);

    int32_t attackNum() const { return m_attacknum; }
    int32_t defNum() const { return m_defnum; }
    bool counting() const { return m_iscounttime; }
    // The Ref stays with the window and the caller gets a plain pointer without ownership, so it
    // should be used at once and not stored.
    QVGridList* leftGrid() const { return m_leftgrid.get(); }
    QVGridList* rightGrid() const { return m_rightgrid.get(); }
    size_t flyCount() const { return m_flyWinGos.size(); }

private:
    void setUp(engine::GameObject* leaguecellgo);
    void drawSide(bool left);
    void updatetime();
    void onCountDownEnd();
    static GridDataList rowsOf(const std::vector<GuildBattleTeamRoleVo>& roles);

    // Shared with whoever passed it in: a member removed through this pointer is gone for the
    // other holders too.
    std::shared_ptr<GuildBattleToBeginData> m_data;
    engine::Ref<engine::GameObject> m_Flygo;
    std::vector<engine::Ref<GuildBattleShowFly>> m_flyWinGos;
    engine::Ref<QVGridList> m_leftgrid;
    engine::Ref<QVGridList> m_rightgrid;
    int32_t m_attacknum = 0;
    int32_t m_defnum = 0;
    bool m_iscounttime = false;
    bool m_playing[2] = {false, false};

    void drawWhenReady() override { initWnd(); }
};

void registerGuildBattleBeginWnd();

} // namespace kt
