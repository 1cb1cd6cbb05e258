#pragma once
// The home window of the player's own league: four tabs (information, members, applications,
// logs), each shown by one panel. The member, application and log lists are asked for the first
// time their tab is chosen and kept for the window's life; the panels keep their own lists current
// from the league's pushes.
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/league/LeagueData.h"
#include "protocol/kvobject.h"
#include "protocol/league_admin.h"
#include "protocol/league_membership.h"
#include "protocol/league_state.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class LeagueFlagCell;

// The four tab buttons "btn1".."btn4" under `tags`, labelled from `labels`, added to `bar`; the
// buttons past the labels are hidden. `owner` names the window in the log of a missing button.
void addLeagueTabs(QVIconTab& bar, engine::GameObject* tags, std::span<const char* const> labels,
                   std::string_view owner);

// What the management window and the league inspection hold their panels through.
class LeagueManagerBasePanel : public KetravoBehaviour {
public:
    // Whether the panel shows the player's own league.
    bool p_isself = true;
    virtual void initPanel(const Args& /*datas*/) {}
};

// Shows the panel at `index` of a window's tabs and hides the others; none when that tab has no
// panel.
LeagueManagerBasePanel* showLeaguePanel(std::span<const engine::Ref<LeagueManagerBasePanel>> panels, int32_t index);

// The league's flag, notice, name, leader, members, power, rank and language, with the changes
// the player's position allows. Shows the own league, or another league given as a LeagueInfoVo.
class LeagueManagerInfoPanel : public LeagueManagerBasePanel {
public:
    std::string_view typeName() const override { return "LeagueManagerInfoPanel"; }
    // With two or more elements: the own-league flag (bool) and the league shown (LeagueInfoVo).
    void initPanel(const Args& datas) override;
    void initUI();
    void onSelfLeagueInfoUpdate(const std::vector<qz_net::kvobject>& changedata);
    void onReceiveModifyNoticeSuccess() {}
    void onReceiveChangeLanguageSuccess() {}
    void OnSubmit();
    void onChooseLanguage(int32_t languageId);
    void onClickFlagChange();
    void onClickChangeNameBtn();
    void onClickChangeLangage();
    void onClickpasswordBtn();
    void onClickCheckBtn();

    engine::Ref<engine::GameObject> p_flagGo;

    engine::ui::UIInput* noticeInput() const { return m_noticeInput.get(); }

private:
    void init();
    void updateFlag();
    void updateNotice();
    void updateName();
    void updateLeader();
    void updateMember();
    void updateRank();
    void updateFight();
    void updateLanguage();
    void updateAuthor();

    bool m_isinit = false;
    std::shared_ptr<const LeagueInfoVo> m_leagueinfo;
    engine::Ref<LeagueFlagCell> m_flagcell;
    engine::Ref<engine::GameObject> m_flagChangBtn;
    engine::Ref<engine::ui::UIInput> m_noticeInput;
    engine::Ref<engine::GameObject> m_changenoticeSp;
    engine::Ref<engine::ui::UILabel> m_nameinfoLb;
    engine::Ref<engine::GameObject> m_namechangeBtn;
    engine::Ref<engine::ui::UILabel> m_leaderinfoLb;
    engine::Ref<engine::ui::UILabel> m_memberinfoLb;
    engine::Ref<engine::ui::UILabel> m_fightinfoLb;
    engine::Ref<engine::ui::UILabel> m_rankinfoLb;
    engine::Ref<engine::ui::UILabel> m_languageinfoLb;
    engine::Ref<engine::GameObject> m_changeLanguageBtn;
    engine::Ref<engine::GameObject> m_passwordBtn;
    engine::Ref<engine::GameObject> m_checkBtn;
    engine::Connections m_subs;
};

class LeagueManagerMemberPanel;
class LeagueManagerApplyPanel;
class LeagueManagerLogPanel;

class LeagueManagerWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    enum Tab : int32_t { LeagueInfo = 0, LeagueMember = 1, LeagueApply = 2, LeagueLog = 3 };

    std::string_view typeName() const override { return "LeagueManagerWnd"; }

    void setData(engine::GameObject* flagcellgo, engine::GameObject* rolecellgo, engine::GameObject* memberbigcellgo);
    void initWnd();
    void onSelectTab(int32_t index);
    void updateShowPanel(int32_t index);
    void updateTipVisible(LeagueDefine::LeagueTipUpdateType type);
    bool getIsReady() const { return readyToDraw(); }

    void onSelfLeagueInfoUpdate(const std::vector<qz_net::kvobject>& changedata);
    void onReceiveModifyNoticeSuccess();
    void onReceiveChangeLanguageSuccess();
    void onReceiveMemberList(const qz_net::league_info_s2c& msg);
    void onReceiveAddMember(const qz_net::league_member_info& member);
    void onReceiveDeleteMember(int64_t roleId);
    void onReceiveUpdateMemberPositin(const std::vector<qz_net::league_mpos>& pos_list);
    void onReceiveApplyList(const qz_net::league_apply_list_s2c& msg);
    void onDeleteApplyData(int64_t roleId);
    void onReceiveLogList(const qz_net::league_log_list_s2c& msg);

    int32_t currentTab() const { return m_currentTab; }
    LeagueManagerInfoPanel* infoPanel() const;
    LeagueManagerMemberPanel* memberPanel() const;
    LeagueManagerApplyPanel* applyPanel() const;
    LeagueManagerLogPanel* logPanel() const;
    engine::GameObject* applyTip() const { return m_applyTipSp.get(); }

private:
    void init();
    void drawWhenReady() override { initWnd(); }

    std::unique_ptr<QVIconTab> m_tabbar = std::make_unique<QVIconTab>();
    std::array<engine::Ref<LeagueManagerBasePanel>, 4> m_panels;
    int32_t m_currentTab = -1;
    engine::Ref<engine::GameObject> m_flagGo;
    engine::Ref<engine::GameObject> m_rolecellGo;
    engine::Ref<engine::GameObject> m_memberbigcellGo;
    engine::Ref<engine::GameObject> m_applyTipSp;
    std::shared_ptr<const qz_net::league_info_s2c> m_memeberdata;
    std::shared_ptr<const qz_net::league_apply_list_s2c> m_applylistdata;
    std::shared_ptr<const qz_net::league_log_list_s2c> m_loglistdata;
    engine::Connections m_subs;
};

} // namespace kt
