#pragma once
// The member, application and log tabs of the league management window, with their header, row and
// day cells (the member header and row serve the member list of another league too).
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/league/LeagueData.h"
#include "features/league/LeagueManagerWnd.h"
#include "protocol/league_state.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/widgets/QVTab.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class QVGridList;
class RichTextView;
class BaseRoleCell;
class LeagueFlagCell;

using LeagueMemberPtr = std::shared_ptr<LeagueMemberInfoVo>;
using LeagueMemberList = std::vector<LeagueMemberPtr>;

// The members sorted by a LeagueMemberOrder key (ties by role id, so the order is total), reversed
// when `normal` is false. A key outside 1..5 gives the list as it is.
LeagueMemberList orderMembers(const LeagueMemberList& members, int32_t key, bool normal);

// The header of a member list: five columns that choose the sort key and its direction.
class LeagueNewTitleMemberCell : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "LeagueNewTitleMemberCell"; }
    void Init(int32_t firstchoose, bool isnormalorder);
    void onChooseIndex(int32_t index);
    std::function<void(int32_t, bool)> p_chooseAction;
    int32_t chosen() const { return m_chooseindex; }
    bool normalOrder() const { return m_isnormarorder; }
    engine::ui::UISprite* arrow(int32_t key) const;

private:
    void init();
    void updateUI();
    std::array<engine::Ref<engine::ui::UISprite>, 5> m_rowsps;
    bool m_isinit = false;
    int32_t m_chooseindex = 2;
    bool m_isnormarorder = true;
};

// A member row: name (a tap asks for the profile), level, position, power, contribution, online
// state; with actions allowed, a tap on the background opens the member action window.
class LeagueNewMemberCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueNewMemberCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_data; }
    GridDataId GetDataId() override { return m_data ? GridDataId(m_data->p_roleid) : GridDataId{}; }
    void SetIsCanAction(bool can) { m_iscanaction = can; }
    void onClickBg();
    void onClickName();

private:
    void init();
    void updateUI();
    void drawWhenReady() override;
    bool m_iscanaction = false;
    LeagueMemberPtr m_data;
};

// A members list as the own league's members tab and another league's members window show it:
// the header made from `titleTmpl` under `titlePos`, its sort choices handed to `onChoose`, and
// the rows made from `rowTmpl` under `content` (none without it), laid out by `shape` (which names
// their width and start), each row able to act when `canAct` says so as it is made.
struct LeagueMemberListParts {
    LeagueNewTitleMemberCell* header = nullptr;
    QVGridList* grid = nullptr;
};
LeagueMemberListParts addLeagueMemberList(engine::GameObject* titleTmpl, engine::GameObject* titlePos,
                                          engine::GameObject* rowTmpl, engine::GameObject* content, GridSetup shape,
                                          std::function<void(int32_t, bool)> onChoose, std::function<bool()> canAct);

class LeagueManagerMemberPanel : public LeagueManagerBasePanel, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueManagerMemberPanel"; }
    // The first element: the window's member list; only the first filling takes it.
    void initPanel(const Args& datas) override;
    void onChooseAction(int32_t index, bool isnormalorder);
    LeagueMemberList onGetOrderAllMember(int32_t key, bool isnormalorder) const {
        return orderMembers(m_memberinfos, key, isnormalorder);
    }
    void onReceiveAddMember(const qz_net::league_member_info& member);
    void onReceiveDeleteMember(int64_t roleId);
    void onReceiveUpdateMemberPositin(const std::vector<qz_net::league_mpos>& pos_list);
    bool getIsReady() const { return readyToDraw(); }

    engine::Ref<engine::GameObject> p_memberbigcellGo;
    QVGridList* grid() const { return m_grid.get(); }
    LeagueNewTitleMemberCell* header() const { return m_membertitle.get(); }
    const LeagueMemberList& members() const { return m_memberinfos; }

private:
    void init();
    void drawWhenReady() override;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_disbandBtn;
    LeagueMemberList m_memberinfos;
    engine::Ref<LeagueNewTitleMemberCell> m_membertitle;
    int32_t m_currentindex = 2;
    bool m_isnormalorder = true;
};

// Applications: one applicant with accept and refuse.
class LeagueApplyMemberCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueApplyMemberCell"; }
    void setRoleCellGo(engine::GameObject* rolecellGo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_data; }
    GridDataId GetDataId() override { return m_data ? GridDataId(m_data->p_roleid) : GridDataId{}; }
    void onClickAgree();
    void onClickRefuse();
    bool isFilled() const { return m_filled; }

private:
    void init();
    void drawWhenReady() override;
    bool is_init = false;
    bool m_filled = false;
    engine::Ref<BaseRoleCell> m_roleCell;
    std::shared_ptr<LeagueApplyInfoVo> m_data;
};

class LeagueApplyMemberPanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueApplyMemberPanel"; }
    void initPanel(const std::shared_ptr<LeagueApplyListData>& data, engine::GameObject* rolecellGo);
    void onDeleteApplyData(int64_t roleId);
    bool getIsReady() const { return readyToDraw(); }
    QVGridList* grid() const { return m_grid.get(); }
    engine::GameObject* emptyTip() const { return m_emptyLb.get(); }

private:
    void init();
    void drawWhenReady() override;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_emptyLb;
    engine::Ref<engine::GameObject> m_rolecellGo;
    std::shared_ptr<LeagueApplyListData> m_data;
};

// The one war-help invitation the league may have received, with the way to its gathering.
class LeagueApplyLeaguePanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueApplyLeaguePanel"; }
    void initPanel(const std::shared_ptr<LeagueApplyListData>& data);
    void onClickGo();
    bool getIsReady() const { return readyToDraw(); }
    engine::Ref<engine::GameObject> p_flagcellGo;
    // The invitation's text as it is laid out (the league name a link).
    static std::string inviteText(const LeagueWarLeagueBaseVo& league);

protected:
    void _OnDestroy() override;

private:
    void init();
    void draw();
    void drawWhenReady() override { draw(); }
    engine::Ref<LeagueFlagCell> m_flagcell;
    std::unique_ptr<RichTextView> m_richText;
    engine::Ref<engine::GameObject> m_msg;
    engine::Ref<engine::GameObject> m_goBtn;
    engine::Ref<engine::GameObject> m_emptyLb;
    LeagueWarLeagueBaseVo m_leaguedata;
    int32_t m_gatherid = 0;
    int32_t m_cityid = 0;
};

// The applications and log tabs: each shows its members' or its battles' side through two tabs.
class LeagueMemberBattlePanel : public LeagueManagerBasePanel {
public:
    static constexpr int32_t FIRST_MEMBER_TAG = 0;
    static constexpr int32_t SECOND_BATTLE_TAG = 1;
    virtual void onSelectTab(int32_t index) = 0;
    int32_t currentTab() const { return m_currentTab; }

protected:
    // The two tab buttons under "tag/", labelled at `memberLb` and `battleLb` under them.
    void initTabs(engine::GameObject* go, const char* memberLb, const char* battleLb);
    QVTab m_tabBar;
    int32_t m_currentTab = -1;
    engine::Connections m_subs;
};

class LeagueManagerApplyPanel : public LeagueMemberBattlePanel, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueManagerApplyPanel"; }
    // The first element: the window's application reply; only the first filling takes it.
    void initPanel(const Args& datas) override;
    void onSelectTab(int32_t index) override;
    void onDeleteApplyData(int64_t roleId);
    engine::Ref<engine::GameObject> p_rolecellGo;
    engine::Ref<engine::GameObject> p_flagcellGo;
    LeagueApplyMemberPanel* memberPanel() const { return m_memberapplypanel.get(); }
    LeagueApplyLeaguePanel* leaguePanel() const { return m_leagueapplepanel.get(); }
    const LeagueApplyListData* data() const { return m_applylistdata.get(); }

private:
    void init();
    void drawWhenReady() override { m_tabBar.SetCrtTabIndex(FIRST_MEMBER_TAG); }
    std::shared_ptr<LeagueApplyListData> m_applylistdata;
    engine::Ref<LeagueApplyMemberPanel> m_memberapplypanel;
    engine::Ref<LeagueApplyLeaguePanel> m_leagueapplepanel;
};

// Logs: one rich-text row per log.
class LeagueLogCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "LeagueLogCell"; }
    engine::Signal<LeagueLogCell*> onUpdate;
    int32_t p_interval = 0;
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_data; }
    int GetContentHeight() override;
    // The row's text as markup (role names as profile links); empty for a battle log or an
    // unknown subtype.
    static std::string logText(const LeagueLogVo& log);

protected:
    void _OnDestroy() override;

private:
    void init();
    bool m_isinit = false;
    std::shared_ptr<LeagueLogVo> m_data;
    engine::Ref<engine::GameObject> m_msgContent;
    std::unique_ptr<RichTextView> m_richText;
    engine::Connections m_subs;
};

// Logs: one cell per run of logs of the same day.
class LeagueLogBigCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "LeagueLogBigCell"; }
    int32_t p_interval = 36;
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_data; }
    int GetContentHeight() override { return p_interval + m_totalheight; }
    engine::GameObject* content() const { return m_contentform.get(); }

private:
    void init();
    bool m_isinit = false;
    int32_t m_totalheight = 0;
    std::shared_ptr<LeagueLogDayInfoVo> m_data;
    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::GameObject> m_contentform;
    engine::Ref<engine::GameObject> m_logLbGo;
};

class LeagueManagerLogPanel : public LeagueMemberBattlePanel, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueManagerLogPanel"; }
    void initPanel(const Args& datas) override;
    void onSelectTab(int32_t index) override;
    // The logs of one type in reply order, a day for each run of consecutive logs of one date.
    static std::vector<std::shared_ptr<LeagueLogDayInfoVo>> organizationData(const qz_net::league_log_list_s2c* msgdata,
                                                                             int32_t type);
    QVGridList* grid() const { return m_grid.get(); }
    engine::GameObject* emptyTip() const { return m_emptyLb.get(); }

private:
    void init();
    void drawWhenReady() override { m_tabBar.SetCrtTabIndex(FIRST_MEMBER_TAG); }
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_emptyLb;
    std::shared_ptr<const qz_net::league_log_list_s2c> m_loglistdata;
};

} // namespace kt
