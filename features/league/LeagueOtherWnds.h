#pragma once
// Leagues seen from outside: the inspection of one league (its information and members, on the
// management window's panels), the league ranking, the read-only member list of any league, and
// the window that changes the camp or mainland position of an inspected player.
#include "core/Args.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/league/LeagueData.h"
#include "features/league/LeagueManagerPanels.h"
#include "protocol/inspection.h"
#include "protocol/league_state.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kt {

class QVGridList;
class LeagueManagerInfoPanel;

class LeagueCheckOtherWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    enum Tab : int32_t { LeagueInfo = 0, LeagueMember = 1 };
    using Reply = std::shared_ptr<const qz_net::league_league_info_s2c>;

    std::string_view typeName() const override { return "LeagueCheckOtherWnd"; }
    // A missing reply is refused (logged).
    void setData(const Reply& data, engine::GameObject* flagGo, engine::GameObject* rolecellGo,
                 engine::GameObject* memberbigcellGo);
    void onSelectTab(int32_t index);

    int32_t currentTab() const { return m_currentTab; }
    LeagueManagerInfoPanel* infoPanel() const;
    LeagueManagerMemberPanel* memberPanel() const;
    // Whether each record has been built (each is built once, the first time its tab shows).
    bool hasLeagueInfo() const { return m_leagueinfo != nullptr; }
    bool hasMemberInfos() const { return m_memberinfos != nullptr; }

private:
    void init();
    void drawWhenReady() override { m_tabbar->SetCrtTabIndex(LeagueInfo); }
    Reply m_data;
    engine::Ref<engine::GameObject> m_flagGo;
    engine::Ref<engine::GameObject> m_rolecellGo;
    engine::Ref<engine::GameObject> m_memberbigcellGo;
    std::array<engine::Ref<LeagueManagerBasePanel>, 2> m_panels;
    std::unique_ptr<QVIconTab> m_tabbar = std::make_unique<QVIconTab>();
    int32_t m_currentTab = -1;
    std::shared_ptr<const LeagueInfoVo> m_leagueinfo;
    std::shared_ptr<LeagueMemberList> m_memberinfos;
    engine::Connections m_subs;
};

// The ranked leagues, one row each, ranked 1, 2, 3 ... in the reply's order.
class LeagueRankWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "LeagueRankWnd"; }
    void setData(const qz_net::league_query_rank_s2c& msg, engine::GameObject* leaguecellGo,
                 engine::GameObject* flagcellGo);
    static std::vector<std::shared_ptr<const LeaguebinfoVo>> rankList(const qz_net::league_query_rank_s2c& msg);
    QVGridList* grid() const { return m_grid.get(); }

private:
    void init();
    std::vector<std::shared_ptr<const LeaguebinfoVo>> m_data;
    engine::Ref<engine::GameObject> m_leaguecellGo;
    engine::Ref<engine::GameObject> m_flagcellGo;
    engine::Ref<QVGridList> m_grid;
    bool m_isinit = false;
};

// Any league's members, sortable like the management window's list; a row's name asks for the
// member's profile, and nothing else on a row acts.
class LeagueMemberWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueMemberWnd"; }
    void setData(const qz_net::league_members_s2c& msg, engine::GameObject* rolecellGo,
                 engine::GameObject* memberbigcellGo);
    void onChooseAction(int32_t index, bool isnormalorder);
    LeagueMemberList onGetOrderAllMember(int32_t key, bool isnormalorder) const {
        return orderMembers(m_memberinfos, key, isnormalorder);
    }
    int32_t leagueId() const { return m_leagueId; }
    QVGridList* grid() const { return m_grid.get(); }
    LeagueNewTitleMemberCell* header() const { return m_membertitle.get(); }

private:
    void init();
    void drawWhenReady() override;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_rolecellGo;
    engine::Ref<engine::GameObject> m_memberbigcellGo;
    engine::Ref<engine::GameObject> m_membertitleGo;
    engine::Ref<engine::GameObject> m_membercellGo;
    LeagueMemberList m_memberinfos;
    engine::Ref<LeagueNewTitleMemberCell> m_membertitle;
    int32_t m_leagueId = 0;
};

// Changes the camp position or the mainland position of an inspected player.
class LeaguePositionActionWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    using Reply = std::shared_ptr<const qz_net::inspect_role_base_s2c>;
    std::string_view typeName() const override { return "LeaguePositionActionWnd"; }
    // A missing reply is refused (logged).
    void setData(const Reply& data);
    void onClickCamp();
    void onClickCountry();
    // Whether each button shows its normal look (else its dark one).
    bool campLooksNormal() const;
    bool countryLooksNormal() const;

private:
    void init();
    void draw();
    void drawWhenReady() override { draw(); }
    Reply m_data;
};

} // namespace kt
