#pragma once
// What a player without a league sees after the league button: the list of leagues with a name
// search and a language filter, the creation of a league, and the leagues that invited the
// player. The window keeps the received list and the player's pending applications for its panels.
#include "features/league/LeagueChangeFlagWnd.h"
#include "features/league/LeagueUtil.h"
#include "protocol/league_state.h"
#include "features/league/GroupJoinWnd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine::ui {
class UIInput;
}

class LeagueJoinWnd;
class QVGridList;

class LeagueJoinBasePanel : public GroupJoinTabPanel {
public:
    engine::Ref<LeagueJoinWnd> p_parent;
};

// A row of the league list: the league and its apply or cancel button.
class LeagueJoinCell : public LeagueRowCell {
public:
    std::string_view typeName() const override { return "LeagueJoinCell"; }
    void onAppliedChange();
    engine::ui::UILabel* applyLb() const { return m_applyLb.get(); }

protected:
    void initExtra() override;
    void drawExtra() override { onAppliedChange(); }

private:
    engine::Ref<engine::ui::UILabel> m_applyLb;
};

// A row of the invitation list: the league, accept and refuse.
class LeagueInviteCell : public LeagueRowCell {
public:
    std::string_view typeName() const override { return "LeagueInviteCell"; }
    // Builds the flag from the template at the first data.
    void SetData(const GridData& data) override;
    engine::Ref<engine::GameObject> p_flagCellGo;

protected:
    bool showsRank() const override { return false; }
    void initExtra() override;
    void drawExtra() override;

private:
    // Where the leader's box ends in the layout, read at the first draw.
    std::optional<float> m_leaderEnd;
};

class LeagueJoinPanel : public LeagueJoinBasePanel {
public:
    std::string_view typeName() const override { return "LeagueJoinPanel"; }
    void initPanel() override;
    void onAppliedLeagueChange(int32_t leagueId);
    void onClicksearchbtn();
    void onClicklanguagebtn();
    void onChooseLanguage(int32_t languageId);
    void updateLanguage();
    void updateSearchResult();

    // The leagues, in list order, whose name holds `text` exactly (letter case counts; every
    // league for an empty text) and whose language is `languageId` (any for 0).
    static std::vector<LeaguebinfoVoPtr> filterLeagues(const std::vector<LeaguebinfoVoPtr>& list, std::string_view text,
                                                       int32_t languageId);

    int32_t m_languageId = 0;
    QVGridList* grid() const { return m_rows.grid.get(); }
    engine::ui::UIInput* input() const { return m_input.get(); }
    engine::GameObject* emptyTip() const { return m_rows.emptyTip.get(); }

private:
    void init();
    void show(const std::vector<LeaguebinfoVoPtr>& leagues);

    engine::Ref<engine::ui::UIInput> m_input;
    engine::Ref<engine::ui::UILabel> m_languageLb;
    GroupRows m_rows;
    bool m_isinit = false;
};

class LeagueCreatePanel : public LeagueJoinBasePanel {
public:
    std::string_view typeName() const override { return "LeagueCreatePanel"; }
    void initPanel() override;
    void onClickcreateBtn();
    void onClickLanguageBtn();
    void onChooseLanguage(int32_t languageId);
    int32_t cost() const;
    // The typed name as it is sent: markup codes stripped, Arabic as typed (shaping is for display
    // only); empty when nothing is left.
    std::string typedName() const;

    engine::Ref<engine::GameObject> p_flagCellGo;
    int32_t m_languageId = 0;
    LeagueFlagPickers& pickers() { return m_pickers; }
    engine::ui::UIInput* input() const { return m_input.get(); }
    engine::ui::UILabel* costLb() const { return m_costLb.get(); }
    engine::ui::UILabel* languageLb() const { return m_langugaeLb.get(); }

private:
    void init();
    void initUI();

    LeagueFlagPickers m_pickers;
    engine::Ref<engine::ui::UIInput> m_input;
    engine::Ref<engine::ui::UILabel> m_costLb;
    engine::Ref<engine::ui::UILabel> m_langugaeLb;
    bool m_isinit = false;
};

class LeagueInvitePanel : public LeagueJoinBasePanel {
public:
    std::string_view typeName() const override { return "LeagueInvitePanel"; }
    void initPanel() override;
    void onDeleteInviteLeague(int32_t leagueId);
    QVGridList* grid() const { return m_rows.grid.get(); }
    engine::GameObject* emptyTip() const { return m_rows.emptyTip.get(); }

private:
    void init();
    GroupRows m_rows;
    bool m_isinit = false;
};

class LeagueJoinWnd : public GroupJoinWnd {
public:
    enum Tab : int32_t { LeagueJoinList = 0, LeagueCreate = 1, LeagueInviteList = 2 };

    std::string_view typeName() const override { return "LeagueJoinWnd"; }

    // A missing list is refused (logged).
    void setData(std::shared_ptr<const qz_net::league_list_s2c> data, engine::GameObject* flagcellgo);
    void initWnd();
    bool getLeagueIsApply(int32_t leagueid) const { return isApplied(leagueid); }
    const std::vector<LeaguebinfoVoPtr>& getLeagueListData() const { return m_leagueinfo; }
    std::vector<LeaguebinfoVoPtr> getLeagueInviteListData() const;
    void onAddAppliedLeague(int32_t leagueId) { onAppliedChange(leagueId, true); }
    void onDeleteAppliedLeague(int32_t leagueId) { onAppliedChange(leagueId, false); }
    void onDeleteInviteLeague(int32_t leagueId);

    engine::GameObject* flagCellGo() const { return p_flagGo.get(); }
    LeagueJoinPanel* joinPanel() const;
    LeagueCreatePanel* createPanel() const;
    LeagueInvitePanel* invitePanel() const;

private:
    void build(engine::GameObject* go) override;
    void drawWhenReady() override { initWnd(); }
    void onAppliedChange(int32_t leagueId, bool applied);

    std::vector<LeaguebinfoVoPtr> m_leagueinfo;
    engine::Ref<engine::GameObject> p_flagGo;
};

} // namespace kt
