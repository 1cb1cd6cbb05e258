/*
 * Declares three list windows and the rows they create, divided alike: the window keeps the
 * records and the grid, while a row holds one record and its widgets. Rows and windows both derive
 * from a readiness base and start drawing in drawWhenReady, which keeps the order of arrival out
 * of the drawing code. In the list of candidates there is also a link back, as its rows ask the
 * window whether a league is invited instead of storing the answer.
 */
#pragma once
// Gatherings that attack a city the player's side defends, with each attacker's countdown; and the
// king city's help invitations: the invited leagues with the free places up to the limit, and the
// leagues that may be invited.
#include "engine/Ref.h"
#include "features/league/LeagueData.h"
#include "features/league_war/LeagueWarData.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kt {

class LeagueCell;
class LeagueFlagCell;
class QVGridList;

class LeagueWarAttackGatherListCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarAttackGatherListCell"; }
    void setFlagCellGo(engine::GameObject* go);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    bool getIsReady() const { return readyToDraw(); }
    void updateUI();
    void updateTime();
    void onClickCheck();

protected:
    void Update() override;
    void drawWhenReady() override { updateUI(); }

private:
    std::shared_ptr<LeagueWarAttackGatherVo> m_data;
    // Kept from updateUI so that the redraw per frame needs no table lookup; 0 means that no
    // gathering time is known.
    int32_t m_totalgathertime = 0;
    engine::Ref<LeagueFlagCell> m_flagcell;
};

class LeagueWarAttackGatherListWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarAttackGatherListWnd"; }
    void setData(std::shared_ptr<const qz_net::league_war_gather_attack_list_s2c> data, engine::GameObject* flagcellgo);
    bool getIsReady() const { return readyToDraw(); }
    QVGridList* grid() const { return m_grid.get(); }

private:
    void init();
    void initWnd();
    void drawWhenReady() override { initWnd(); }
    std::shared_ptr<const qz_net::league_war_gather_attack_list_s2c> m_data;
    // Handed to each row as the grid creates it, so it has to be set before the first row is made.
    engine::Ref<engine::GameObject> m_flagcellGo;
    // Set at the end of init, and left empty when the layout lacks the list or the row template.
    engine::Ref<QVGridList> m_grid;
};

// An invited league, or a free place (a record without data).
class LeagueWarInviteCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarInviteCell"; }
    void setFlagCellGo(engine::GameObject* go);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    void updateUI();
    void onClickactionBtn();

private:
    // A free place (no data) draws nothing over its template.
    void drawWhenReady() override {
        if (m_data) {
            updateUI();
        }
    }
    std::shared_ptr<LeagueWarLeagueBaseVo> m_data;
    engine::Ref<LeagueFlagCell> m_flagcell;
};

class LeagueWarInviteWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarInviteWnd"; }
    void setData(std::shared_ptr<LeagueWarInvitedData> data, engine::GameObject* flagcellgo);
    void onAddInviteLeague(const qz_net::league_base_data& league);
    // Works by league id and does nothing until the window is ready.
    void onDeleteInviteLeague(int32_t leagueid);
    bool getIsReady() const { return readyToDraw(); }
    QVGridList* grid() const { return m_grid.get(); }

private:
    void init();
    void fill();
    void drawWhenReady() override { fill(); }
    // Shared with the caller and changed in place by the two handlers.
    std::shared_ptr<LeagueWarInvitedData> m_data;
    engine::Ref<engine::GameObject> m_flagcellGo;
    engine::Ref<QVGridList> m_grid;
};

class LeagueWarInviteListCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarInviteListCell"; }
    void setCellGo(engine::GameObject* cellgo, engine::GameObject* flagcellgo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    // Asks for a record as well, because SetData reports its data even when the record turned out
    // to be null.
    bool getIsReady() const { return readyToDraw() && m_data != nullptr; }
    void updateUI();
    void updateInviteState();
    void onUpdateInviteState();
    void onClickactionBtn();
    // Given by the window before setCellGo. The row's caption and the choice between inviting and
    // withdrawing both depend on it.
    std::function<bool(int32_t)> p_getIsInvitedFunc;

private:
    void drawWhenReady() override {
        if (m_data) {
            updateUI();
        }
    }
    std::shared_ptr<LeaguebinfoVo> m_data;
    engine::Ref<LeagueCell> m_leaguecell;
};

class LeagueWarInviteListWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarInviteListWnd"; }
    void setData(const qz_net::league_war_can_invite_leagues_s2c& data, engine::GameObject* leaguecellgo,
                 engine::GameObject* flagcellgo);
    // False for any league while the window is not ready, even for one already stored in
    // m_invitedlist.
    bool getIsInvited(int32_t leagueid) const;
    void onAddInviteLeague(const qz_net::league_base_data& league);
    void onDeleteInviteLeague(int32_t leagueid);
    bool getIsReady() const { return readyToDraw(); }
    QVGridList* grid() const { return m_grid.get(); }
    const std::vector<std::shared_ptr<LeaguebinfoVo>>& candidates() const { return m_data; }

private:
    void init();
    void initWnd();
    void drawWhenReady() override { initWnd(); }
    void refreshRow(int32_t leagueid);
    // The candidates in the order of the message, without the player's own league.
    std::vector<std::shared_ptr<LeaguebinfoVo>> m_data;
    // Ids taken from the opening message and then kept current by onAddInviteLeague and
    // onDeleteInviteLeague; getIsInvited searches it linearly.
    std::vector<int32_t> m_invitedlist;
    engine::Ref<engine::GameObject> m_flagcellGo, m_leaguecellGo;
    engine::Ref<QVGridList> m_grid;
};

} // namespace kt
