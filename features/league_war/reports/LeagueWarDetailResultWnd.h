/*
 * Declares the duel list of a battle: the data built from the reply, the cell for one duel and the
 * window that holds the grid. setData gives the window its data, and drawWhenReady leads to
 * initWnd, which fills the grid. Clicks come back to the window through the callback it puts on
 * its cells.
 */
#pragma once
// The duels of one battle of the war, with their replays.
#include "features/league_war/LeagueWarData.h"
#include "features/war/WarDuelRecord.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kt {

class QVGridList;

using LeagueWarDetailRecordVo = WarDuelRecordVo;

class LeagueWarDetailRecordData {
public:
    void initData(const qz_net::league_war_battle_details_s2c& msg);
    const std::vector<std::shared_ptr<LeagueWarDetailRecordVo>>& getOrderData();

    int32_t p_cityId = 0;
    int32_t p_timestamp = 0;
    int32_t p_index = 0;
    // Shared with the grid rows and cells, so a duel still on display outlives a clearing of this
    // list.
    std::vector<std::shared_ptr<LeagueWarDetailRecordVo>> p_recorddatas;
};

// One duel: both players, who won, and the replay.
class LeagueWarDetailResultCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "LeagueWarDetailResultCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    void onClickWatch();
    // Optional; when empty, onClickWatch sends the replay request itself.
    std::function<void(const LeagueWarDetailRecordVo&)> p_watchCallFunc;

private:
    bool m_isinit = false;
    std::shared_ptr<LeagueWarDetailRecordVo> m_data;
};

class LeagueWarDetailResultWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarDetailResultWnd"; }
    void setData(std::shared_ptr<LeagueWarDetailRecordData> data, int32_t lastround);
    void onWatchCallFunc(const LeagueWarDetailRecordVo& duel);
    bool getIsReady() const { return readyToDraw(); }
    QVGridList* grid() const { return m_grid.get(); }
    // The list position the window last jumped to (from 1), 0 when it did not.
    int32_t jumpedTo() const { return m_jumped; }

private:
    void init();
    void initWnd();
    void drawWhenReady() override { initWnd(); }
    // Round to scroll to at the next draw, 0 for none; a draw that has duels resets it.
    int32_t m_lastround = 0;
    int32_t m_jumped = 0;
    std::shared_ptr<LeagueWarDetailRecordData> m_data;
    // Stays null when the layout lacks the list or the cell template, so test it before use.
    engine::Ref<QVGridList> m_grid;
};

} // namespace kt
