#pragma once
// The player's entry to the war's gatherings: the camp's letter board (loaded on first use) and
// the gathering list, split into the gatherings where the player's side attacks and those where it
// defends, with the countdown of the attacking side and the buttons to a gathering's slots or to
// the attackers of a city.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/league_war/LeagueWarData.h"
#include "features/league_war/messages/LeagueWarLetterBoard.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/widgets/QVTab.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kt {

class LeagueFlagCell;
class QVGridList;

class LeagueWarGatherCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarGatherCell"; }
    void setFlagCellGo(engine::GameObject* flaggo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    bool getIsReady() const { return readyToDraw(); }
    void updateUI();
    void updateTime();
    void onClickAttackBtn();
    void onClickDefenceBtn();
    // The bar's fill: the part of the gathering time that has run, 0..1; 1 without a gathering time.
    static float timeFill(int32_t total, int32_t left);

protected:
    void Update() override;
    void drawWhenReady() override { updateUI(); }

private:
    void init(engine::GameObject* flaggo);
    std::shared_ptr<LeagueWarGatherVo> m_data;
    int32_t m_totalgathertime = 0;
    engine::Ref<LeagueFlagCell> m_attackflagcell;
    engine::Ref<LeagueFlagCell> m_defenceflagcell;
};

class LeagueWarGatherPanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    static constexpr int32_t FIRST_ATTACK_TAG = 0;
    static constexpr int32_t SECOND_DEFENCE_TAG = 1;

    std::string_view typeName() const override { return "LeagueWarGatherPanel"; }
    void setData(const std::shared_ptr<const qz_net::league_war_self_gather_list_s2c>& data);
    void onUpdateGather(const std::shared_ptr<const qz_net::league_war_self_gather_list_s2c>& data);
    void onSelectTab(int32_t index);
    void updateShowPanel(int32_t index, bool init);
    std::vector<std::shared_ptr<LeagueWarGatherVo>> getGagherData(int32_t faction) const;
    // Negative when the first row sorts first: the player's own gathering, then camp before league
    // gatherings, then the lower id.
    static int32_t compareGather(const LeagueWarGatherVo& a, const LeagueWarGatherVo& b);
    bool getIsInGather(int32_t faction) const;
    void updateTipVisible();
    void resetDepth(int32_t depth);
    bool getIsReady() const { return readyToDraw(); }

    int32_t currentTab() const { return m_currentTab; }
    QVGridList* grid() const { return m_grid.get(); }
    engine::GameObject* emptyLb() const { return m_emptyLb.get(); }
    engine::GameObject* attackTip() const { return m_attacktipSp.get(); }
    engine::GameObject* defenceTip() const { return m_defencetipSp.get(); }
    engine::Ref<engine::GameObject> p_flagcellGo;

private:
    void init();
    void drawWhenReady() override;
    void rebuild(const qz_net::league_war_self_gather_list_s2c& data);

    std::unique_ptr<QVTab> m_tabBar = std::make_unique<QVTab>();
    int32_t m_currentTab = -1;
    std::vector<std::shared_ptr<LeagueWarGatherVo>> m_gatherdatas;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_emptyLb, m_attacktipSp, m_defencetipSp;
    engine::Connections m_subs;
};

class LeagueWarGatherWnd : public LeagueWarBoardTabsWnd {
public:
    std::string_view typeName() const override { return "LeagueWarGatherWnd"; }
    void setData(std::shared_ptr<const qz_net::league_war_self_gather_list_s2c> msgdata,
                 engine::GameObject* flagcellgo);
    void initWnd(int32_t firsttag);
    void onSelectTab(int32_t index) override;
    void onUpdateGather(const std::shared_ptr<const qz_net::league_war_self_gather_list_s2c>& data);
    void onRecvBoardMessage(const std::shared_ptr<const qz_net::force_letter_board_message_s2c>& board);
    void updateTipVisible(int32_t type);

    LeagueWarGatherPanel* gatherPanel() const;
    engine::GameObject* gatherTip() const { return m_gathertip.get(); }
    bool holdsBoard() const { return m_boarddata != nullptr; }

protected:
    void fillPanel(int32_t key) override;
    std::string_view boardOwner() const override;
    void resetTabPanelDepth(int32_t depth) override;

private:
    void init();
    void drawWhenReady() override { initWnd(0); }

    engine::Ref<engine::GameObject> m_gathertip;
    std::shared_ptr<const qz_net::league_war_self_gather_list_s2c> m_data;
    std::shared_ptr<const qz_net::force_letter_board_message_s2c> m_boarddata;
    engine::Ref<engine::GameObject> m_flagGo;
};

} // namespace kt
