/*
 * Declares a window, its tab panels and their rows, most of which draw in two steps: data is
 * handed over first through setData, SetData or initPanel, and drawWhenReady then leads into the
 * type's own draw method. The window holds the three server replies as shared pointers next to the
 * panels in m_panels, and passes panels their data through the untyped Args of initPanel. Replies
 * enter through the window's onReceive methods. The rules window stands apart from this flow and
 * takes no data from its caller.
 */
#pragma once
// One city of the war map in three tabs (information, sign-up, last report), each tab's data
// asked for when the tab is chosen and kept only while it shows; the information panel with its
// rewards, countdowns and the gather, call, join, king-city and rules buttons; the sign-up panel
// with the defending team and the attackers; and the window of the battle reward rules.
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/league_war/LeagueWarCityPanel.h"
#include "features/league_war/LeagueWarData.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kt {

class BaseItem;
class BaseResTips;
class LeagueFlagCell;
class QVGridList;

// Has no readiness base, unlike the sign-up row below, so it carries its own m_isinit flag next to
// the type and amount it was given.
class LeagueWarCityDailyRewardCell : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "LeagueWarCityDailyRewardCell"; }
    void SetData(int32_t restype, int32_t resnum);
    // Borrowed pointer: the cell's Ref keeps the label, and the result is null while that Ref is
    // empty.
    engine::ui::UILabel* rewardLb() const { return m_rewardLb.get(); }
    BaseResTips* resTip() const { return m_resTip.get(); }

private:
    engine::Ref<BaseResTips> m_resTip;
    engine::Ref<engine::ui::UILabel> m_rewardLb;
    bool m_isinit = false;
    int32_t m_restype = 0;
    int32_t m_resnum = 0;
};

class LeagueWarCityInfoPanel : public LeagueWarCityBasePanel, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarCityInfoPanel"; }
    // Has the same signature in both panels, so the window can fill a panel through its base type
    // without knowing which one it is.
    void initPanel(const Args& datas) override;
    void initUI();
    // Takes no message, so the new values must already be in the details data the panel can reach;
    // apply the update there before calling this.
    void onReceiveCityDetailsUpdate();
    bool getIsReady() const { return readyToDraw(); }
    // Sends the call of that kind unless one went out less than 30 seconds ago; answers whether
    // it sent.
    bool onSendCall(int32_t type);
    void onClickGather();
    void onClickCall();
    void onClickJoin();
    void onClickGoKing();
    void onClickRule();
    void onItemAdd();

    // Returns a reference to the member itself, so it follows later changes of the pointer. Copy
    // the shared pointer to hold on to the data beyond the panel.
    const std::shared_ptr<LeagueWarCityDetailsData>& data() const { return m_data; }
    const std::vector<engine::Ref<LeagueWarCityDailyRewardCell>>& dailyRewards() const { return m_dailyrewards; }
    const std::vector<engine::Ref<BaseItem>>& conquerRewards() const { return m_conquerrewards; }
    engine::GameObject* dailyBlock() const { return m_dailynode.get(); }
    engine::ui::UILabel* costLb() const { return m_costLb.get(); }
    // Separate stamps let the two kinds of call wait out their 30 seconds independently. They live
    // in the panel, so a new panel object starts again from 0.
    int32_t m_lastsendcallforcetime = 0;
    int32_t m_lastsendcallleaguetime = 0;

protected:
    void Update() override;
    void _OnDestroy() override;

private:
    void init();
    void drawWhenReady() override { initUI(); }
    void initLeftInfo();
    void initRightInfo();
    void initRightBottom();
    void updateTimers(bool withGatherTime);
    void updateCostColor();

    // Not const, unlike the gather list and report messages, so the details can be changed in
    // place and each holder of the same object sees the change.
    std::shared_ptr<LeagueWarCityDetailsData> m_data;
    engine::Ref<LeagueFlagCell> m_flagCell;
    std::vector<engine::Ref<BaseItem>> m_conquerrewards;
    std::vector<engine::Ref<LeagueWarCityDailyRewardCell>> m_dailyrewards;
    int32_t m_lastime = 0;
    engine::Connections m_subs;

    engine::Ref<engine::ui::UILabel> m_citytypeLb, m_teammaxLb, m_conditionLb, m_ownernameLb, m_ownerLb, m_fightLb;
    engine::Ref<engine::GameObject> m_conditionnode, m_hadgathersp, m_gokingBtn, m_kingtagsp, m_flagnode, m_inviteBtn;
    // Note that m_joinconditionLb, and m_cannotgatherLb below, are held as GameObjects although
    // the other members ending in Lb are UILabels; setting text on them means fetching the label
    // component first.
    engine::Ref<engine::GameObject> m_rewardnode, m_joinconditionLb, m_dailynode, m_dailyposnode, m_dailyCellGo,
        m_conquernode;
    engine::Ref<QVGridList> m_scroll;
    engine::Ref<engine::GameObject> m_protectnode, m_gathertimenode, m_gatherstartnode, m_cannotgatherLb, m_gathernode,
        m_callnode;
    engine::Ref<engine::ui::UILabel> m_protectLb, m_gathertimeLb, m_gatherstartLb, m_costLb;
    engine::Ref<engine::ui::UIButton> m_gatherBtn, m_callBtn, m_joinBtn;
};

// The flag template and the team arrive by separate calls, and draw() is reached through
// drawWhenReady, so neither setter should assume that the other has already run.
class LeagueWarCitySignUpCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarCitySignUpCell"; }
    void setFlagCellGo(engine::GameObject* flagcellgo);
    void SetData(const GridData& data) override;
    // Wraps the shared pointer, so the receiver gets the same team object and not a copy; before
    // any data is set the pointer is null.
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    bool getIsReady() const { return readyToDraw(); }
    void onClickactionBtn();
    const std::shared_ptr<LeagueWarCitySignUpTeamVo>& data() const { return m_data; }

private:
    void init();
    void draw();
    void drawWhenReady() override { draw(); }
    std::shared_ptr<LeagueWarCitySignUpTeamVo> m_data;
    engine::Ref<engine::GameObject> m_flagcellgo;
    engine::Ref<LeagueFlagCell> m_flagCell;
};

// The defender has its own node, flag cell and team pointer beside the grid, so filling the grid
// alone does not refresh it.
class LeagueWarCitySignUpPanel : public LeagueWarCityBasePanel, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarCitySignUpPanel"; }
    void initPanel(const Args& datas) override;
    void initUI();
    void initDefend(const std::shared_ptr<LeagueWarCitySignUpTeamVo>& data);
    void onClickDefendBtn();
    bool getIsReady() const { return readyToDraw(); }
    const std::shared_ptr<LeagueWarCitySignUpTeamVo>& defendData() const { return m_defenddata; }
    QVGridList* grid() const { return m_grid.get(); }

private:
    void init();
    void drawWhenReady() override { initUI(); }
    // Read-only share of the reply: the panel keeps the message alive even after the window lets
    // go of its own pointer.
    std::shared_ptr<const qz_net::league_war_gather_list_s2c> m_data;
    std::shared_ptr<LeagueWarCitySignUpTeamVo> m_defenddata;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<LeagueFlagCell> m_defendFlag;
    engine::Ref<engine::GameObject> m_defendnode;
};

// Draws one team in a row made of "flagnode", "nameLb", "fightLb", "fightbgsp", "memberLb" and
// "actionBtn".
void drawSignUpTeam(engine::GameObject* row, LeagueFlagCell* flag, const LeagueWarCitySignUpTeamVo& team,
                    bool attackRow);

class LeagueWarCityWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    using Tab = LeagueDefine::LeagueWarCityWndTab;
    std::string_view typeName() const override { return "LeagueWarCityWnd"; }

    void setData(int32_t cityId, engine::GameObject* flagcellgo, engine::GameObject* itemcellgo, const Args& datas);
    void initWnd(int32_t firsttag);
    void onSelectTab(int32_t index);
    // The sign-up and report tabs always ask afresh.
    void onChooseTab(int32_t tab);
    void onReceiveCityDetails(const std::shared_ptr<LeagueWarCityDetailsData>& data);
    // Comes by reference, so the message cannot be kept the way the shared pointers of the other
    // replies can; its values have to be copied into the held details.
    void onReceiveCityDetailsUpdate(const qz_net::league_war_city_details_update_s2c& gg);
    void onReceiveWarGatherList(const std::shared_ptr<const qz_net::league_war_gather_list_s2c>& gg);
    void onReceiveWarRepostList(const std::shared_ptr<const qz_net::league_war_report_s2c>& gg);
    int32_t getCityId() const { return m_cityId; }
    bool getIsReady() const { return readyToDraw(); }
    void updateShowPanel(int32_t index);

    int32_t currentTab() const { return m_currentTab; }
    LeagueWarCityInfoPanel* infoPanel() const;
    LeagueWarCitySignUpPanel* signUpPanel() const;
    // These three answers change as tabs are switched, so ask again after a tab change and do not
    // store the result.
    bool holdsDetails() const { return m_citydetailsdata != nullptr; }
    bool holdsGatherList() const { return m_gatherlistdata != nullptr; }
    bool holdsReport() const { return m_reportlistdata != nullptr; }

private:
    void init();
    // The hook has no argument, so the wanted tab must be in m_firstTag before readiness is
    // reported; otherwise the window opens on the default 0.
    void drawWhenReady() override { initWnd(m_firstTag); }

    std::unique_ptr<QVIconTab> m_tabbar = std::make_unique<QVIconTab>();
    // Has slots 0 to 2, and std::array does not check an index in square brackets, so a tab number
    // must be tested before it is used here.
    std::array<engine::Ref<LeagueWarCityBasePanel>, 3> m_panels;
    // -1 lies outside the panel slots, so no tab counts as current before the first choice.
    int32_t m_currentTab = -1;
    // The tab the last opening asked for.
    int32_t m_firstTag = 0;
    int32_t m_cityId = 0;
    engine::Ref<engine::GameObject> m_flagGo;
    engine::Ref<engine::GameObject> m_itemcellGo;
    std::shared_ptr<LeagueWarCityDetailsData> m_citydetailsdata;
    std::shared_ptr<const qz_net::league_war_gather_list_s2c> m_gatherlistdata;
    std::shared_ptr<const qz_net::league_war_report_s2c> m_reportlistdata;
    engine::Connections m_subs;
};

class LeagueWarCityRewardRuleWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarCityRewardRuleWnd"; }
    void setData();
    void initWnd();
    // Rows run from 0 to 3 and i from 0 to 2; row 2 with i 1 is the second slot of the third row.
    engine::ui::UILabel* valueLb(int32_t row, int32_t i) const;
    BaseResTips* resIcon(int32_t row, int32_t i) const;

private:
    void init();
    void drawWhenReady() override { initWnd(); }
    std::array<engine::Ref<engine::ui::UILabel>, 4> m_rulestrLbs;
    // Same shape as m_rewardReses, so one pair of indices names the amount and the icon of the
    // same reward.
    std::array<std::array<engine::Ref<engine::ui::UILabel>, 3>, 4> m_rewardLbs;
    std::array<std::array<engine::Ref<BaseResTips>, 3>, 4> m_rewardReses;
    engine::Ref<QVGridList> m_grid;
};

} // namespace kt
