// The join window, its three panels and their rows, the creation panel and the flag change window
// on their shipped layouts: the search and the language filter, the rows' ranks and texts,
// applications and invitations that change while the window is open, the creation's refusals and
// choices, and the flag pickers.
#include "features/league/tests/LeagueTestSupport.h"
#include "ui/tests/ShownParts.h"

#include "core/lang/ArabicSupport.h"
#include "defs/ColorDefine.h"
#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/league/LeagueChangeFlagWnd.h"
#include "features/league/LeagueJoinWnd.h"
#include "features/player/MessageBox.h"
#include "ui/fly/FlyWordManager.h"

#include "ui/grid/QVGridList.h"
#include <algorithm>

#include <gtest/gtest.h>

namespace kt {
namespace league_windows_test {

using testing::leagueRec;

// Plays the league windows as a player would, on their real layouts. A test hands server messages
// to receive, lets frames pass until the window exists, then clicks children by path and reads
// back labels, sprites, marks and the ids of the rows. Costs, language names and flag pictures
// come from LEAGUE_TABLES, so a change there changes the texts expected here. Applications and
// invitations reach the windows as messages, and several tests depend on whether such a message
// comes before the window opens, while it shows, or on another tab. A second fixture further down
// draws a single ranking row with no window around it.
class LeagueWindowsTest : public testing::LeagueLayoutTest {
protected:
    // The base set-up comes first because it installs the managers that receive the camp message
    // and starts the console capture that the teardown reads. Camp 1 must be joined before a flag
    // is drawn, since the background takes its colour from the camp.
    void SetUp() override {
        LeagueLayoutTest::SetUp();
        useLayouts("League", {"LeagueJoinWnd", "LeagueFlagCell", "LeagueChangeFlagWnd", "LeagueCell"});
        joinCampOne();
    }
    // Receives the server's league list and waits up to ten frames for the join window to appear.
    // The result is null if it does not, so callers assert it before use. The ids in applied are
    // the leagues the player has already applied to.
    LeagueJoinWnd* openJoin(std::vector<qz_net::league_binfo> leagues, std::vector<int32_t> applied = {}) {
        qz_net::league_list_s2c list;
        list.leagues = std::move(leagues);
        list.applied_leagueids = std::move(applied);
        receive(list);
        for (int i = 0; i < 10 && !league().m_jionwnd; ++i) {
            frame();
        }
        frame();
        return league().m_jionwnd.get();
    }
    // The league ids of the rows the list shows, in order.
    static std::vector<int32_t> shownIds(QVGridList* grid) {
        // A null grid gives an empty result, the same as a grid without rows.
        return testing::shownIdsOf(grid, &LeaguebinfoVo::p_leagueid);
    }
    // Null when the grid is missing, when it has no cell for that league, or when the cell is of
    // another type. Grid ids hold leagues as int64_t, hence the widening.
    template <class Cell> Cell* cellOf(QVGridList* grid, int32_t leagueId) {
        return grid ? dynamic_cast<Cell*>(grid->GetCellById(GridDataId(int64_t{leagueId}))) : nullptr;
    }
    // A floating tip waiting to be shown.
    static bool tipShown(const std::string& text) {
        // The whole text must match, and a tip counts as soon as it is queued.
        const auto& queued = Global::use<FlyWordManager>().m_tipsList;
        return std::find(queued.begin(), queued.end(), text) != queued.end();
    }
    // A dialog may take some frames to open, so up to ten pass before giving up. The result is
    // null when none opened or when it is not a message box.
    MessageBox* dialog() {
        for (int i = 0; i < 10 && !Global::use<DialogManager>().commonDialog(); ++i) {
            frame();
        }
        return dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
};

// The filter is tried first on bare records, where each text and language pair is cheap to check,
// and then through the window's own input, button and language choice.
TEST_F(LeagueWindowsTest, TheSearchIsACaseSensitiveSubstringOfTheNameWithinTheChosenLanguage) {
    const std::vector<qz_net::league_binfo> list = {leagueRec(1, "Iron Wolves", 1), leagueRec(2, "iron men", 1),
                                                    leagueRec(3, "Wolfpack", 2), leagueRec(4, "The Wolves", 5)};
    std::vector<LeaguebinfoVoPtr> vos;
    for (size_t i = 0; i < list.size(); ++i) {
        // Ranks follow the order of the list and start at 1.
        vos.push_back(std::make_shared<const LeaguebinfoVo>(list[i], static_cast<int32_t>(i + 1)));
    }
    struct Case {
        const char* text;
        int32_t language;
        std::vector<int32_t> ids;
    };
    // Language 0 takes every language. Both conditions must hold: "Wolf" occurs in three names,
    // but only league 3 is of language 2, and "ves" in language 2 finds nothing because "Wolfpack"
    // does not contain it.
    const Case cases[] = {
        {"", 0, {1, 2, 3, 4}}, {"Wolves", 0, {1, 4}}, {"wolves", 0, {}}, {"Iron", 0, {1}}, {"iron", 0, {2}},
        {"Wolf", 2, {3}},      {"Wolves", 5, {4}},    {"", 1, {1, 2}},   {"ves", 2, {}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> got;
        for (const auto& l : LeagueJoinPanel::filterLeagues(vos, c.text, c.language)) {
            got.push_back(l->p_leagueid);
        }
        EXPECT_EQ(got, c.ids) << "'" << c.text << "' in language " << c.language;
    }

    // Through the window: a search, then a language choice shows every league of that language.
    LeagueJoinWnd* wnd = openJoin(list);
    ASSERT_TRUE(wnd);
    LeagueJoinPanel* panel = wnd->joinPanel();
    ASSERT_TRUE(panel && panel->input());
    EXPECT_EQ(shownIds(panel->grid()), (std::vector<int32_t>{1, 2, 3, 4}));
    panel->input()->setValue("[ff0000]Wolves[-]");
    click(wnd->gameObject()->findChild("contentnode/Join/searchnode/searchbtn"));
    EXPECT_EQ(shownIds(panel->grid()), (std::vector<int32_t>{1, 4})) << "markup codes are not searched for";
    panel->input()->setValue("nothing");
    click(wnd->gameObject()->findChild("contentnode/Join/searchnode/searchbtn"));
    EXPECT_TRUE(shownIds(panel->grid()).empty());
    EXPECT_TRUE(panel->emptyTip()->activeSelf());
    // The input still holds "nothing", which matches no name, so getting leagues 1 and 2 back
    // shows that a language choice sets the typed search aside.
    panel->onChooseLanguage(1);
    EXPECT_EQ(shownIds(panel->grid()), (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(panel->emptyTip()->activeSelf());
    EXPECT_EQ(text(wnd->gameObject(), "contentnode/Join/searchnode/languagebtn/btnLb"), "English");
}

TEST_F(LeagueWindowsTest, AnArabicSearchMatchesTheNamesAsTyped) {
    // League names are kept as their founders typed them: a search is compared in the same form.
    const std::string arabic = "\u0627\u0644\u0646\u0633\u0648\u0631";
    // If shaping left this text unchanged, the test would pass whichever form the search compared.
    ASSERT_NE(ArabicSupport::shape(arabic), arabic) << "a text shaping would change";
    // The Latin name has to be filtered out, and the " 1" after the Arabic one makes the match a
    // substring rather than the whole name.
    LeagueJoinWnd* wnd = openJoin({leagueRec(1, "Iron Wolves", 1), leagueRec(2, arabic + " 1", 1)});
    ASSERT_TRUE(wnd);
    LeagueJoinPanel* panel = wnd->joinPanel();
    ASSERT_TRUE(panel && panel->input());
    panel->input()->setValue(arabic);
    click(wnd->gameObject()->findChild("contentnode/Join/searchnode/searchbtn"));
    EXPECT_EQ(shownIds(panel->grid()), (std::vector<int32_t>{2}));
}

// An empty list still opens the window. The input is left untouched, so it is the lack of leagues,
// not a typed text, that brings up the tip.
TEST_F(LeagueWindowsTest, AnEmptyListShowsNoRowsAndTheSearchSaysSo) {
    LeagueJoinWnd* wnd = openJoin({});
    ASSERT_TRUE(wnd);
    click(wnd->gameObject()->findChild("contentnode/Join/searchnode/searchbtn"));
    EXPECT_TRUE(tipShown("No league matches your search."));
    EXPECT_TRUE(shownIds(wnd->joinPanel()->grid()).empty());
}

TEST_F(LeagueWindowsTest, RowsShowRankMedalsTheirTextsEscapedAndTheApplyStateOfTheWindow) {
    LeagueJoinWnd* wnd = openJoin(
        {leagueRec(1, "A", 1), leagueRec(2, "[ff0000]Red[-]", 2), leagueRec(3, "C", 1), leagueRec(4, "D", 1)}, {4});
    ASSERT_TRUE(wnd);
    // The cells fetched here are kept through the messages below, so the later checks on the same
    // row show that it is updated in place.
    QVGridList* grid = wnd->joinPanel()->grid();
    auto* second = cellOf<LeagueJoinCell>(grid, 2);
    auto* fourth = cellOf<LeagueJoinCell>(grid, 4);
    ASSERT_TRUE(second && fourth);
    engine::GameObject* row = second->gameObject();
    // Ranks up to the third show a medal sprite in place of the number, and the fourth shows the
    // number alone. League 2 is second in the list, so its medal ends in 2.
    EXPECT_TRUE(row->findChild("ranksp")->activeSelf());
    EXPECT_EQ(row->findChild("ranksp")->GetComponent<engine::ui::UISprite>()->spriteName(), "ph_haihang2");
    EXPECT_FALSE(row->findChild("rankLb")->activeSelf());
    EXPECT_FALSE(fourth->gameObject()->findChild("ranksp")->activeSelf());
    EXPECT_EQ(text(fourth->gameObject(), "rankLb"), "4");
    // Player-written names cannot open markup of their own.
    EXPECT_EQ(text(row, "guildnameLb"), "[[]ff0000]Red[[]-]");
    // The underline is the row's own markup around the leader's name, so it stays unescaped.
    EXPECT_EQ(text(row, "guildleaderLb"), "[u]Leader2[/u]");
    // 18 is the member count that leagueRec writes, and 30 is the limit in row 1 of
    // league_common_proto.
    EXPECT_EQ(text(row, "rolenumLb"), "(18/30)");
    EXPECT_EQ(text(row, "language/btnLb"), "Arabic");
    EXPECT_EQ(text(row, "guildleaderstrLb"), "Leader:");
    // The flag: background 1 in the camp's colour, emblem 1.
    LeagueFlagCell* flag = second->flagCell();
    ASSERT_TRUE(flag && flag->bgSp() && flag->iconSp());
    EXPECT_EQ(flag->bgSp()->spriteName(), "bg1");
    EXPECT_EQ(flag->iconSp()->spriteName(), "em1");
    // Camp 1 has colour 1, which is 255, 0, 51 in color_proto; divided by 255 that gives 1, 0 and
    // 0.2.
    EXPECT_EQ(flag->bgSp()->color(), engine::Color(1.0f, 0.0f, 0.2f, 1.0f));

    // League 4 came in the list's applied ids, so its button offers to withdraw, while league 2's
    // offers to apply.
    EXPECT_EQ(text(fourth->gameObject(), "applybtn/btnLb"), "Cancel");
    EXPECT_EQ(text(row, "applybtn/btnLb"), "Apply");
    qz_net::league_add_applied_s2c added;
    added.leagueid = 2;
    receive(added);
    EXPECT_TRUE(league().getLeagueIsApply(2));
    // The message alone changes the button; neither a new list nor a tab change is needed.
    EXPECT_EQ(text(row, "applybtn/btnLb"), "Cancel");
    qz_net::league_delete_applied_s2c removed;
    removed.leagueid = 4;
    receive(removed);
    EXPECT_EQ(text(fourth->gameObject(), "applybtn/btnLb"), "Apply");

    // On the creation tab an application changes the window's list only; back on the list every
    // row is drawn from it.
    wnd->onSelectTab(LeagueJoinWnd::LeagueCreate);
    added.leagueid = 3;
    receive(added);
    EXPECT_TRUE(wnd->getLeagueIsApply(3));
    wnd->onSelectTab(LeagueJoinWnd::LeagueJoinList);
    // The cell is looked up again after the tab change instead of being kept from before it.
    EXPECT_EQ(text(cellOf<LeagueJoinCell>(grid, 3)->gameObject(), "applybtn/btnLb"), "Cancel");
    // A confirmation that comes twice is one application: one withdrawal ends it.
    receive(added);
    removed.leagueid = 3;
    receive(removed);
    EXPECT_FALSE(wnd->getLeagueIsApply(3));

    // League 2 is still applied for at this point, so the answer below turns false only because
    // the window has closed.
    Global::use<PopWindowManager>().hide(WndNameDefine::LEAGUE_JOIN_WND, {});
    frame();
    EXPECT_FALSE(league().getLeagueIsApply(2)) << "without the join window no application is known";
}

// The three invitations arrive before the window exists, so they have to be remembered outside it.
// Of 2, 9 and 3, league 9 is not in the list and 3 is withdrawn before the tab opens, which leaves
// 2.
TEST_F(LeagueWindowsTest, TheInvitationTabListsInvitingLeaguesOfTheListAndDropsAWithdrawnOne) {
    for (int32_t id : {2, 9, 3}) {
        qz_net::league_add_be_invited_s2c inv;
        inv.leagueid = id;
        receive(inv);
    }
    LeagueJoinWnd* wnd = openJoin({leagueRec(1, "A", 1), leagueRec(2, "B", 1), leagueRec(3, "C", 1)});
    ASSERT_TRUE(wnd);
    // A withdrawal while the list tab shows changes the player's invitations only.
    qz_net::league_be_invited_delete_s2c gone;
    gone.leagueid = 3;
    receive(gone);
    click(wnd->gameObject()->findChild("top/invitebtn"));
    EXPECT_EQ(wnd->currentTab(), LeagueJoinWnd::LeagueInviteList);
    LeagueInvitePanel* panel = wnd->invitePanel();
    EXPECT_EQ(shownIds(panel->grid()), (std::vector<int32_t>{2})) << "league 9 is not in the list";
    auto* cell = cellOf<LeagueInviteCell>(panel->grid(), 2);
    ASSERT_TRUE(cell && cell->flagCell());
    EXPECT_EQ(text(cell->gameObject(), "agreebtn/btnLb"), "Approve");
    EXPECT_FALSE(panel->emptyTip()->activeSelf());
    // This time the invitation tab is showing, so the row goes at once and the empty tip takes its
    // place without another click.
    gone.leagueid = 2;
    receive(gone);
    EXPECT_TRUE(shownIds(panel->grid()).empty());
    EXPECT_TRUE(panel->emptyTip()->activeSelf());
    EXPECT_EQ(text(panel->gameObject(), "emptytipLb"), "No invitations");
}

// The accept and refuse buttons of an invitation take the taps over all of their own boxes, so a
// tap beside the middle of one never answers with the other, and the rows lie inside the view.
TEST_F(LeagueWindowsTest, AnInvitationsAcceptAndRefuseEachTakeTheTapsOnTheirWholeButton) {
    for (int32_t id : {2, 3}) {
        qz_net::league_add_be_invited_s2c inv;
        inv.leagueid = id;
        receive(inv);
    }
    LeagueJoinWnd* wnd = openJoin({leagueRec(2, "B", 1), leagueRec(3, "C", 1)});
    ASSERT_TRUE(wnd);
    click(wnd->gameObject()->findChild("top/invitebtn"));
    LeagueInvitePanel* panel = wnd->invitePanel();
    ASSERT_TRUE(panel && panel->grid());
    frame();
    // The helpers return one text for each problem found, so an empty result passes and every bad
    // row or missed tap is reported, not just the first.
    for (const std::string& fault : testing::rowsPastTheirReach(panel->grid())) {
        ADD_FAILURE() << fault;
    }
    auto* cell = cellOf<LeagueInviteCell>(panel->grid(), 2);
    ASSERT_TRUE(cell);
    for (const char* button : {"agreebtn", "refusebtn"}) {
        for (const std::string& miss : testing::tapsMissingAcross(cell->gameObject()->findChild(button))) {
            ADD_FAILURE() << button << " " << miss;
        }
    }
    // A tap right of the accept button's middle accepts.
    engine::GameObject* agree = cell->gameObject()->findChild("agreebtn");
    auto* box = agree->GetComponent<engine::ui::BoxCollider>();
    ASSERT_TRUE(box);
    // On a centred box the edge is at half the width, so 0.4 of it lands near the right edge but
    // still inside: 40 units out on a box 100 wide. The point goes from the button's own space to
    // the world and then to the screen, where the finger presses.
    const engine::Vector3 right = agree->transform()->TransformPoint({box->size().x * 0.4f, 0, 0});
    engine::ui::PlayerTap finger(1);
    // Press and release fall in separate frames, as with a real finger. A press that does not land
    // on the button fails here and reports what missed.
    ASSERT_TRUE(finger.begin(agree, engine::ui::UICamera::mainCamera()->worldToScreenPoint(right))) << finger.missed();
    frame();
    finger.end();
    frame();
    // One accept and no refusal: the tap must neither be answered twice nor reach the neighbouring
    // button.
    EXPECT_EQ(sends("league_accept_invite_c2s"), 1);
    EXPECT_EQ(sends("league_delete_be_invited_c2s"), 0);
}

TEST_F(LeagueWindowsTest, CreationRefusesAnEmptyNameAndKeepsItsChoicesAcrossTabs) {
    // 100 gold is less than the 500 of row 2 in league_common_proto, so the cost shows in the
    // colour of an unmet condition.
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_GOLD, int32_t{100});
    LeagueJoinWnd* wnd = openJoin({leagueRec(1, "A", 1)});
    ASSERT_TRUE(wnd);
    click(wnd->gameObject()->findChild("top/createbtn"));
    LeagueCreatePanel* panel = wnd->createPanel();
    ASSERT_TRUE(panel && panel->input());
    LeagueFlagPickers& pick = panel->pickers();
    // Both pickers start on row 1 of their tables, so the creation tab has a valid flag before the
    // player touches anything.
    EXPECT_EQ(pick.m_chooseflagbgId, 1);
    EXPECT_EQ(pick.m_chooseflagId, 1);
    EXPECT_EQ(panel->costLb()->text(), "500");
    EXPECT_EQ(panel->costLb()->color(), ColorDefine::UnFinishConditionColor) << "100 gold against 500";

    // The second text is markup with nothing between the codes, so it counts as empty as well.
    // Neither may get as far as the confirmation.
    for (const char* typed : {"", "[ff0000][-]"}) {
        panel->input()->setValue(typed);
        click(panel->gameObject()->findChild("createbtn"));
        EXPECT_TRUE(tipShown("Please enter a league name.")) << typed;
        EXPECT_FALSE(Global::use<DialogManager>().commonDialog());
    }

    // Another background moves the single mark and the preview at once, keeping the emblem.
    auto* bg1 = dynamic_cast<LeagueFlagPartCell*>(pick.m_bggrid->GetCellById(GridDataId(int64_t{1})));
    auto* bg5 = dynamic_cast<LeagueFlagPartCell*>(pick.m_bggrid->GetCellById(GridDataId(int64_t{5})));
    ASSERT_TRUE(bg1 && bg5);
    EXPECT_TRUE(bg1->isMarked());
    // The fifth lies below the picker's view: the player drags the picker up by its first picture.
    ASSERT_TRUE(drag(bg1->gameObject()->findChild("flagbgsp"), {0, 280}));
    // Lets the picker settle after the drag, so that the click finds the fifth background where it
    // came to rest.
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    click(bg5->gameObject());
    EXPECT_FALSE(bg1->isMarked());
    EXPECT_TRUE(bg5->isMarked());
    // Background 5 with the untouched emblem 1 is 5 * 10000 + 1. The preview also carries the
    // player's camp, which gives the background its colour.
    EXPECT_EQ(pick.m_flagCell->data()->p_flagId, 50001);
    EXPECT_EQ(pick.m_flagCell->data()->p_forceId, 1);
    // A language is chosen too before leaving the tab, so the checks after the return cover the
    // flag and the language together.
    panel->onChooseLanguage(5);
    click(wnd->gameObject()->findChild("top/joinbtn"));
    click(wnd->gameObject()->findChild("top/createbtn"));
    EXPECT_EQ(pick.m_chooseflagbgId, 5);
    EXPECT_EQ(pick.m_chooseflagId, 1);
    EXPECT_EQ(panel->languageLb()->text(), "French");

    // Latin and Arabic names alike are sent as typed; the confirmation names the cost.
    panel->input()->setValue("Harbor");
    EXPECT_EQ(panel->typedName(), "Harbor");
    panel->input()->setValue("\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85");
    EXPECT_EQ(panel->typedName(), "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85");
    // The confirmation opens even though the player has only 100 gold; up to this step the
    // shortage shows only in the cost's colour.
    click(panel->gameObject()->findChild("createbtn"));
    MessageBox* box = dialog();
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info, "Create the league for 500 gold?");
}

TEST_F(LeagueWindowsTest, TheFlagWindowStartsFromTheLeaguesFlagAndMovesOneMarkPerPicker) {
    // The order matters: the player joins the league as its chief, the update then gives that
    // league flag 30012, and only after that does the window open and take its first choices from
    // the stored flag.
    joinLeague(5, 1);
    qz_net::league_update_info_s2c up;
    up.keyvalues = {qz_net::kvobject(LeagueDefine::LEAGUE_ATTR_FLAG, qz_net::KvValue(int32_t{30012}))};
    receive(up);
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_GOLD, int32_t{1000});
    openWnd(WndNameDefine::LEAGUE_CHANGEFLAG_WND);
    frame();
    LeagueChangeFlagWnd* wnd = league().m_changeflagwnd.get();
    ASSERT_TRUE(wnd);
    LeagueFlagPickers& pick = wnd->pickers();
    // 30012 splits into background 3 and emblem 12, and both have rows in the flag tables.
    EXPECT_EQ(pick.m_chooseflagbgId, 3);
    EXPECT_EQ(pick.m_chooseflagId, 12);
    // 200 is row 3 of league_common_proto. The player's 1000 gold covers it, so the normal number
    // colour is used.
    EXPECT_EQ(wnd->costLb()->text(), "200");
    EXPECT_EQ(wnd->costLb()->color(), ColorDefine::NORMALNUMCOLOR);
    EXPECT_EQ(pick.m_icongrid->colNum, 2);
    EXPECT_EQ(pick.m_bggrid->colNum, 1);

    // A row that has no cell counts as unmarked.
    auto mark = [](QVGridList* grid, int32_t id) {
        auto* c = dynamic_cast<LeagueFlagPartCell*>(grid->GetCellById(GridDataId(int64_t{id})));
        return c && c->isMarked();
    };
    pick.chooseBg(5);
    // Choosing the same background again must keep its mark, not switch it off.
    pick.chooseBg(5);
    pick.chooseIcon(7);
    EXPECT_TRUE(mark(pick.m_bggrid.get(), 5));
    EXPECT_FALSE(mark(pick.m_bggrid.get(), 3));
    EXPECT_TRUE(mark(pick.m_icongrid.get(), 7));
    EXPECT_FALSE(mark(pick.m_icongrid.get(), 12));
    // 5 * 10000 + 7, built from the new choices and no longer from the league's own flag.
    EXPECT_EQ(pick.flagId(), 50007);
    click(wnd->gameObject()->findChild("node/changebtn"));
    MessageBox* box = dialog();
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info, "Change the flag for 200 gold?");
}

TEST_F(LeagueWindowsTest, AFlagWhosePartsHaveNoRowsLeavesThemUnchosen) {
    joinLeague(5, 1);
    qz_net::league_update_info_s2c up;
    // 90099 splits into background 9 and emblem 99. The background table has rows 1, 2, 3 and 5
    // and the emblem table 1, 7 and 12, so neither part is found and both choices stay at 0.
    up.keyvalues = {qz_net::kvobject(LeagueDefine::LEAGUE_ATTR_FLAG, qz_net::KvValue(int32_t{90099}))};
    receive(up);
    openWnd(WndNameDefine::LEAGUE_CHANGEFLAG_WND);
    frame();
    ASSERT_TRUE(league().m_changeflagwnd);
    EXPECT_EQ(league().m_changeflagwnd->pickers().m_chooseflagbgId, 0);
    EXPECT_EQ(league().m_changeflagwnd->pickers().m_chooseflagId, 0);
}

} // namespace league_windows_test
} // namespace kt

namespace kt {
namespace league_windows_test {

// Builds ranking rows by hand from their layout, so that a test decides when each row gets its
// data and when its flag template. No list or window takes part, and the camp is joined first
// because the flag takes its colour.
class LeagueCellTest : public testing::LeagueLayoutTest {
protected:
    void SetUp() override {
        LeagueLayoutTest::SetUp();
        useLayouts("League", {"LeagueCell", "LeagueFlagCell"});
        joinCampOne();
    }
    // Returns the loaded template itself, not a copy: makeCell instantiates the row from it, while
    // the flag template goes straight to setCellGo. Only the layouts named in SetUp are meant to
    // be asked for.
    engine::GameObject* layout(const char* name) {
        auto obj = assets->objectFor(std::string("Prefabs/UI/League/") + name + ".prefab");
        return dynamic_cast<engine::GameObject*>(obj.get());
    }
    // The new row has neither data nor flag yet, so it has drawn nothing.
    LeagueCell* makeCell() {
        engine::GameObject* go = engine::Instantiate(layout("LeagueCell"), nullptr);
        return go->AddComponent<LeagueCell>();
    }
    static std::string text(LeagueCell* cell, std::string_view path) {
        auto* go = cell->gameObject()->findChild(path);
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
};

// drawCount tells whether a row was really drawn and how often. Each order of arrival must end in
// exactly one draw, made by whichever of the two parts comes second.
TEST_F(LeagueCellTest, ARankedRowDrawsOnceItHasBothItsDataAndItsFlagWhicheverComesLast) {
    // The last argument is the rank; here it equals the league id, so ids and ranks read alike in
    // the checks below.
    auto third = std::make_shared<const LeaguebinfoVo>(testing::leagueRec(3, "Third", 1), 3);
    auto fourth = std::make_shared<const LeaguebinfoVo>(testing::leagueRec(4, "Fourth", 5), 4);

    // Data first: nothing is drawn until the flag template arrives.
    LeagueCell* a = makeCell();
    a->SetData(GridData(third));
    EXPECT_EQ(a->drawCount(), 0);
    // The waiting data is drawn as soon as the template arrives, without a second SetData.
    a->setCellGo(layout("LeagueFlagCell"));
    EXPECT_EQ(a->drawCount(), 1);
    EXPECT_TRUE(a->getIsReady());
    EXPECT_EQ(a->gameObject()->findChild("ranksp")->GetComponent<engine::ui::UISprite>()->spriteName(), "ph_haihang3");
    EXPECT_FALSE(a->gameObject()->findChild("kingtagSp")->activeSelf());
    EXPECT_EQ(text(a, "rolenumLb"), "(18/30)");

    // Template first: the data draws at once; a fourth rank shows its number and no medal.
    LeagueCell* b = makeCell();
    b->setCellGo(layout("LeagueFlagCell"));
    EXPECT_EQ(b->drawCount(), 0);
    b->SetData(GridData(fourth));
    EXPECT_EQ(b->drawCount(), 1);
    EXPECT_FALSE(b->gameObject()->findChild("ranksp")->activeSelf());
    EXPECT_EQ(text(b, "rankLb"), "4");
    EXPECT_EQ(text(b, "language/btnLb"), "French");
    // The row's id in a grid is its league id held as int64_t, the form in which GetCellById is
    // asked for a league elsewhere in these tests.
    EXPECT_EQ(std::get<int64_t>(b->GetDataId()), 4);

    // Something that is not a league leaves the row as it was.
    b->SetData(GridData(int64_t{5}));
    // A bare number holds no league record, so the row is not drawn again and keeps the very
    // record it had.
    EXPECT_EQ(b->drawCount(), 1);
    EXPECT_EQ(b->league(), fourth);
}

} // namespace league_windows_test
} // namespace kt
