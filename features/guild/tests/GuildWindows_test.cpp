// The join window, its panels and rows, the creation panel and the badge cell on their shipped
// layouts: the ranks of the rows, the search and its refusal, applications and invitations that
// change while the window is open, the badge sections' layout, the badge choice, the creation's
// refusals and its confirmation of a paid badge, and the badge effect.
#include "features/guild/tests/GuildTestSupport.h"

#include "defs/RankDefine.h"
#include "engine/Console.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/guild/GuildCreatePanel.h"
#include "features/guild/GuildCreateSuccessWnd.h"
#include "features/guild/GuildFalgCell.h"
#include "features/guild/GuildJoinWnd.h"
#include "features/guild/GuildPasswordNoticeWnds.h"
#include "features/player/MessageBox.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/PlayerTextChecks.h"
#include "ui/windows/DialogManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace guild_windows_test {

using testing::guildRec;
using Tab = GuildDefine::GuildJoinWndTab;

class GuildWindowsTest : public testing::GuildTest {
protected:
    // Capture starts before a window opens, so messages logged while its parts are bound reach the
    // scan in the tear-down.
    void SetUp() override {
        GuildTest::SetUp();
        engine::Console::setCapture(true);
        assets->useContentLayouts(
            "Guild", {"GuildJoinWnd", "FlagCell", "GuildCreateSuccessWnd", "GuildWnd", "GuildExchangenoticeWnd"});
    }
    // Any captured "no child" message fails the test, which catches a bound path missing from a
    // layout even where no assertion reads it.
    void TearDown() override {
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
        GuildTest::TearDown();
    }
    // The guild list reply opens the window itself. After the bounded wait one more frame lets the
    // grid build its rows. The result is null if the window did not come, so callers assert it.
    GuildJoinWnd* openJoin(std::vector<qz_net::gbase_info> guilds, std::vector<int64_t> applied = {}) {
        qz_net::guild_list_s2c list;
        list.guilds = std::move(guilds);
        list.applied_guildids = std::move(applied);
        receive(list);
        for (int i = 0; i < 30 && !guild().m_jionwnd; ++i) {
            frame();
        }
        frame();
        return guild().m_jionwnd.get();
    }
    // Reads the grid's data rather than its cells, so rows outside the view are included. A
    // missing grid or data list gives an empty result.
    static std::vector<int64_t> shownIds(QVGridList* grid) {
        std::vector<int64_t> ids;
        if (const GridDataList* data = grid ? grid->getDatas() : nullptr) {
            for (const auto& d : *data) {
                ids.push_back(d.as<GuildinfoVo>()->p_guildid);
            }
        }
        return ids;
    }
    // Null when no cell exists for that id, as for a row not brought into view, or when the cell
    // is of another type.
    template <class Cell> Cell* cellOf(QVGridList* grid, int64_t id) {
        return grid ? dynamic_cast<Cell*>(grid->GetCellById(GridDataId(id))) : nullptr;
    }
    // Matches the whole text of a queued tip, unlike the log search below, which accepts a part of
    // a line.
    static bool tipQueued(const std::string& text) {
        const auto& queued = Global::use<FlyWordManager>().m_tipsList;
        return std::find(queued.begin(), queued.end(), text) != queued.end();
    }
    static bool logged(const std::string& part) {
        for (const auto& e : engine::Console::captured()) {
            if (e.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
    // Calls the tab handler directly instead of clicking the tab, then runs a frame for the grid
    // to settle.
    void selectTab(GuildJoinWnd* w, Tab tab) {
        w->onSelectTab(static_cast<int32_t>(tab));
        frame();
    }
};

TEST_F(GuildWindowsTest, RowsRankByTheirPlaceAndReadTheGuildsRecord) {
    std::vector<qz_net::gbase_info> list;
    for (int64_t id = 1; id <= 5; ++id) {
        list.push_back(guildRec(id, "G" + std::to_string(id)));
    }
    // Guild 5 alone is at level 2, whose limit is 25, while level 1 has 20. A row that took the
    // limit from any of the other guilds would show (4/20).
    list[4].guild_level = 2;
    // The player has already applied to guild 2, so that row alone must offer to cancel.
    GuildJoinWnd* w = openJoin(list, {2});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->currentTab(), static_cast<int32_t>(Tab::GuildJoinList));
    QVGridList* grid = w->joinPanel()->grid();
    EXPECT_EQ(shownIds(grid), (std::vector<int64_t>{1, 2, 3, 4, 5}));
    for (int64_t id = 1; id <= 5; ++id) {
        // The list shows a page at a time: the row is brought into view first.
        grid->DirectToIndex(static_cast<int>(id - 1));
        frame();
        auto* row = cellOf<GuildJoinCell>(grid, id);
        ASSERT_TRUE(row) << id;
        engine::GameObject* go = row->gameObject();
        // The first three places show a medal sprite and the later ones a number, and the unused
        // one of the pair must be hidden.
        const bool medal = id <= 3;
        EXPECT_EQ(go->findChild("ranksp")->activeSelf(), medal) << id;
        EXPECT_EQ(go->findChild("rankLb")->activeSelf(), !medal) << id;
        if (medal) {
            EXPECT_EQ(go->findChild("ranksp")->GetComponent<engine::ui::UISprite>()->spriteName(),
                      RankDefine::RANKTOPRANKPATH[static_cast<size_t>(id - 1)]);
        } else {
            EXPECT_EQ(text(go, "rankLb"), std::to_string(id));
        }
    }
    // The loop ended at the last index, so guild 5's row still has its cell here. Its labels are
    // read before the grid is moved back to guild 2.
    engine::GameObject* fifth = cellOf<GuildJoinCell>(grid, 5)->gameObject();
    EXPECT_EQ(text(fifth, "numLb"), "(4/25)") << "the limit of the guild's own level";
    EXPECT_EQ(text(fifth, "levelLb"), "Lv.2");
    EXPECT_EQ(text(fifth, "applybtn/btnLb"), "Apply");
    grid->DirectToIndex(1);
    frame();
    ASSERT_TRUE(cellOf<GuildJoinCell>(grid, 2));
    EXPECT_EQ(text(cellOf<GuildJoinCell>(grid, 2)->gameObject(), "applybtn/btnLb"), "Cancel");
    EXPECT_FALSE(w->joinPanel()->emptyTip()->activeSelf());
}

// Another guild's notice, opened from its row, is its writer's text: every character drawn, none
// of it taken as markup, none of it hidden by an alpha code, and it may not be changed.
TEST_F(GuildWindowsTest, AnotherGuildsNoticeOpensFromItsRowAsWritten) {
    qz_net::gbase_info other = guildRec(1, "Alpha");
    other.notice = std::string(testing::MARKUP_NAME);
    GuildJoinWnd* w = openJoin({other});
    ASSERT_TRUE(w);
    auto* row = cellOf<GuildJoinCell>(w->joinPanel()->grid(), 1);
    ASSERT_TRUE(row);
    click(row->gameObject()->findChild("noticebtn"));
    // The window is looked up by name until it appears, since the click does not have it ready in
    // the same frame.
    for (int i = 0; i < 10 && !pw->getWndByname("GuildExchangenoticeWnd"); ++i) {
        frame();
    }
    auto* notice = dynamic_cast<GuildExchangenoticeWnd*>(pw->getWndByname("GuildExchangenoticeWnd"));
    ASSERT_TRUE(notice && notice->input() && notice->input()->label());
    EXPECT_TRUE(notice->readOnly());
    // Two checks, because they can fail apart: the input must keep the notice unchanged, and its
    // label must draw those characters instead of reading them as markup.
    EXPECT_EQ(notice->input()->value(), other.notice);
    EXPECT_TRUE(testing::showsLiterally(notice->input()->label(), other.notice));
}

TEST_F(GuildWindowsTest, ASearchOfOnlyMarkupIsRefusedAndResultsRankAmongThemselves) {
    GuildJoinWnd* w = openJoin({guildRec(1, "Alpha"), guildRec(2, "Beta"), guildRec(3, "Gamma")});
    ASSERT_TRUE(w);
    // Markup is taken out of the text before it is sent. A search of nothing but codes ends up
    // empty, and codes around real letters leave just the letters.
    EXPECT_EQ(GuildJoinPanel::searchText("[ff0000][-]"), "");
    EXPECT_EQ(GuildJoinPanel::searchText("[b]Be[/b]ta"), "Beta");
    // Arabic goes as typed: the server matches the names it keeps, which are unshaped.
    EXPECT_EQ(GuildJoinPanel::searchText("\u0627\u0644\u0646\u0633\u0648\u0631"),
              "\u0627\u0644\u0646\u0633\u0648\u0631");
    // The field is not empty, yet what is left of it is, so the button must answer with the prompt
    // instead of a request.
    w->joinPanel()->input()->setValue("[ff0000][-]");
    click(w->gameObject()->findChild("contentnode/Join/searchnode/searchbtn"));
    EXPECT_TRUE(tipQueued("Type here..."));
    EXPECT_FALSE(logged("guild_serach_guild_c2s")) << "nothing is sent";

    qz_net::guild_serach_result_s2c found;
    // Guild 3 was third in the full list and is first here, which tells a rank within the results
    // from a rank kept from the list. Guild 9 is not in the window's list at all, so its row can
    // only come from the reply.
    found.guilds = {guildRec(3, "Gamma"), guildRec(9, "Gammon")};
    receive(found);
    frame();
    QVGridList* grid = w->joinPanel()->grid();
    EXPECT_EQ(shownIds(grid), (std::vector<int64_t>{3, 9}));
    EXPECT_EQ(cellOf<GuildJoinCell>(grid, 3)
                  ->gameObject()
                  ->findChild("ranksp")
                  ->GetComponent<engine::ui::UISprite>()
                  ->spriteName(),
              "ph_haihang1")
        << "the first result ranks first";
    EXPECT_EQ(w->getGuildListData().size(), 3u) << "the window's own list stays";
    // The tab is already the current one; choosing it again puts the full list back in place of
    // the results.
    selectTab(w, Tab::GuildJoinList);
    EXPECT_EQ(shownIds(grid), (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(GuildWindowsTest, AnApplyReplyWhileAnotherTabShowsReachesTheRowsWhenTheListShowsAgain) {
    GuildJoinWnd* w = openJoin({guildRec(1, "Alpha"), guildRec(2, "Beta")});
    ASSERT_TRUE(w);
    // The list is out of view when the reply comes, so its rows cannot simply be redrawn at that
    // moment; the change has to be kept until the tab shows again.
    selectTab(w, Tab::GuildInviteList);
    qz_net::guild_send_apply_success_s2c applied;
    applied.guildid = 2;
    receive(applied);
    // The same reply twice checks that the id is not added a second time.
    receive(applied);
    EXPECT_EQ(w->appliedGuildIds(), std::vector<int64_t>{2}) << "an id is listed once";
    // The manager's own record is checked beside the window's list, as both must know of the
    // application.
    EXPECT_TRUE(guild().getGuildIsApply(2));
    selectTab(w, Tab::GuildJoinList);
    EXPECT_EQ(text(cellOf<GuildJoinCell>(w->joinPanel()->grid(), 2)->gameObject(), "applybtn/btnLb"), "Cancel");
    qz_net::guild_delete_apply_s2c cancelled;
    cancelled.guildid = 2;
    // This time the list is showing, so the row must change on the message itself, with no change
    // of tab and no frame between.
    receive(cancelled);
    EXPECT_EQ(text(cellOf<GuildJoinCell>(w->joinPanel()->grid(), 2)->gameObject(), "applybtn/btnLb"), "Apply");
    EXPECT_TRUE(tipQueued("Request withdrawn."));
}

TEST_F(GuildWindowsTest, InvitationsListOnlyGuildsOfTheListAndGoWhenRemoved) {
    qz_net::guild_be_invited_guildids_init_s2c invited;
    // The invitations arrive before the window exists, so the manager has to hold them until it
    // opens. Guild 2 will be in the list and 77 will not.
    invited.guildids = {2, 77};
    receive(invited);
    GuildJoinWnd* w = openJoin({guildRec(1, "Alpha"), guildRec(2, "Beta")});
    ASSERT_TRUE(w);
    engine::GameObject* dot = w->gameObject()->findChild("top/invitebtn/tipsp");
    EXPECT_TRUE(dot->activeSelf());
    selectTab(w, Tab::GuildInviteList);
    GuildInvitePanel* invites = w->invitePanel();
    EXPECT_EQ(shownIds(invites->grid()), std::vector<int64_t>{2}) << "77 is not in the list: a dot, no row";
    EXPECT_FALSE(invites->emptyTip()->activeSelf());
    auto* row = cellOf<GuildInviteCell>(invites->grid(), 2);
    ASSERT_TRUE(row);
    EXPECT_EQ(text(row->gameObject(), "agreebtn/btnLb"), "Accept");

    qz_net::guild_be_invited_guildids_delete_s2c gone;
    // Removing 2 empties the panel while 77 still invites. The dot counts invitations and the
    // panel counts rows, so here the empty tip and the dot show together.
    gone.guildids = {2};
    receive(gone);
    frame();
    EXPECT_TRUE(shownIds(invites->grid()).empty());
    EXPECT_TRUE(invites->emptyTip()->activeSelf());
    EXPECT_TRUE(dot->activeSelf()) << "77 still invites";
    // Only with the last invitation gone does the dot go out.
    gone.guildids = {77};
    receive(gone);
    EXPECT_FALSE(dot->activeSelf());
}

TEST_F(GuildWindowsTest, CreationRefusesAnEmptyNameAndAsksBeforeAPaidBadge) {
    GuildJoinWnd* w = openJoin({guildRec(1, "Alpha")});
    ASSERT_TRUE(w);
    selectTab(w, Tab::GuildCreate);
    GuildCreatePanel* create = w->createPanel();
    // The 200 is the creation cost from the common table, before a badge is added.
    EXPECT_EQ(text(create->gameObject(), "costnode/costLb"), "200");
    // A name of markup alone counts as no name: the tip comes up and no request is sent.
    create->input()->setValue("[ff0000][-]");
    click(create->gameObject()->findChild("createbtn"));
    EXPECT_TRUE(tipQueued("Enter a guild name first."));
    EXPECT_FALSE(logged("guild_create_c2s"));

    create->input()->setValue("Lanterns");
    // Badge 3 costs 50 on top of the 200 for the guild, hence the 250 in the question. The choice
    // is made by a direct call, not by a click on the badge.
    create->OnChooseFlag(3);
    click(create->gameObject()->findChild("createbtn"));
    // The question is a dialog that comes up some frames after the click, so it is waited for
    // before its text is read.
    for (int i = 0; i < 10 && !Global::use<DialogManager>().commonDialog(); ++i) {
        frame();
    }
    auto* box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info, "This badge costs Gold50, Gold250 in all with the guild. Create it?")
        << "the badge's price, then the price with the creation cost, both named after the badge's cost";
    EXPECT_FALSE(logged("guild_create_c2s")) << "nothing before the confirmation";
}

TEST_F(GuildWindowsTest, TheCreationReplyClosesTheJoinWindowAndCongratulates) {
    ASSERT_TRUE(openJoin({guildRec(1, "Alpha")}));
    qz_net::guild_create_success_s2c done;
    // The name carries an opening bold code, to see whether it can reach the label as markup.
    done.guildname = "Lan[b]terns";
    receive(done);
    for (int i = 0; i < 10 && !guild().m_createsuccesswnd; ++i) {
        frame();
    }
    ASSERT_TRUE(guild().m_createsuccesswnd);
    EXPECT_FALSE(guild().m_jionwnd);
    engine::GameObject* go = guild().m_createsuccesswnd->gameObject();
    EXPECT_EQ(text(go, "gobtn/btnLb"), "Enter");
    // A position of 0 means the text starts with these words. Start and end are checked apart
    // because the name between them may be altered to keep it from being read as markup.
    EXPECT_EQ(text(go, "tipLb").find("Your guild "), 0u);
    EXPECT_TRUE(text(go, "tipLb").ends_with(" has been founded!")) << text(go, "tipLb");
    EXPECT_EQ(text(go, "tipLb").find("[b]"), std::string::npos) << "the name cannot open markup";
}

TEST_F(GuildWindowsTest, BadgeSectionsLayOutByRowsAndTheFirstFreeBadgeIsChosenAtEachShowing) {
    // Badges 1 to 7 have no cost and 8 costs 50, which gives a free section of more than one row
    // and a paid section of one badge.
    tables.feed(R"({"guild_badge_proto": {
        "1": {"icon": "a"}, "2": {"icon": "b"}, "3": {"icon": "c"}, "4": {"icon": "d"}, "5": {"icon": "e"},
        "6": {"icon": "f"}, "7": {"icon": "g"}, "8": {"icon": "h", "cost_type": 4, "cost_count": 50}}})");
    GuildJoinWnd* w = openJoin({guildRec(1, "Alpha")});
    ASSERT_TRUE(w);
    selectTab(w, Tab::GuildCreate);
    GuildCreatePanel* create = w->createPanel();
    ASSERT_EQ(create->cells().size(), 8u);
    engine::GameObject* content = create->gameObject()->findChild("badgeview/content");
    const float freeY = content->findChild("normalnode")->transform()->localPosition().y;
    const float paidY = content->findChild("highnode")->transform()->localPosition().y;
    // Six badges fill a row, so seven need two: 2 x 200 + 56 = 456. Heights fall downwards, so the
    // paid section has the smaller y.
    EXPECT_EQ(freeY - paidY, 456.0f) << "two free rows of 200, and 56 between";
    EXPECT_EQ(create->cells()[6]->transform()->localPosition(), engine::Vector3(0, -200, 0))
        << "the seventh starts row 2";
    // The paid badge is placed within its own section, so it starts again at the left instead of
    // following the seventh free one.
    EXPECT_EQ(create->cells()[7]->transform()->localPosition(), engine::Vector3(0, -10, 0));
    EXPECT_EQ(GuildCreatePanel::freeHeight(0), 200) << "no free badge still keeps one row";
    EXPECT_EQ(create->selectedBadge(), 1);
    // Only a badge with a price shows its cost node.
    EXPECT_FALSE(create->cells()[0]->gameObject()->findChild("buynode")->activeSelf());
    EXPECT_TRUE(create->cells()[7]->gameObject()->findChild("buynode")->activeSelf());
    EXPECT_EQ(text(create->cells()[7]->gameObject(), "buynode/costLb"), "50");

    click(create->cells()[4]->gameObject()->findChild("flagSp"));
    EXPECT_EQ(create->selectedBadge(), 5);
    int selected = 0;
    // Counting over all the cells proves that the choice made on opening was released, not just
    // that the new one was marked.
    for (const auto& c : create->cells()) {
        selected += c->isSelected() ? 1 : 0;
    }
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(create->cells()[4]->isSelected());

    // Leaving the tab and coming back must reuse the cells, or there would be 16, and must drop
    // the earlier choice of badge 5.
    selectTab(w, Tab::GuildJoinList);
    selectTab(w, Tab::GuildCreate);
    EXPECT_EQ(create->cells().size(), 8u) << "one set of cells";
    EXPECT_EQ(create->selectedBadge(), 1) << "the first free badge again";
}

// Tests the badge cell on a bare object, without a window or a layout. The sprite's width of 90
// takes the place of the layout's, and the effect manager is installed and started here because
// the tests count the running effects through it.
class GuildBadgeTest : public testing::GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        Global::install<UIParticleEffectManager>()->start();
        holder = engine::GameObject::Create("badge");
        holder->AddComponent<engine::ui::UISprite>()->setWidth(90);
        cell = holder->AddComponent<GuildFalgCell>();
    }
    engine::GameObject* holder = nullptr;
    GuildFalgCell* cell = nullptr;
};

TEST_F(GuildBadgeTest, ABadgeShowsOnceAndItsEffectGoesWithIt) {
    cell->setBadgeId(0, false);
    EXPECT_EQ(cell->sprite(), nullptr) << "the first badge 0 binds nothing";
    cell->setBadgeId(2, true);
    EXPECT_EQ(cell->sprite()->spriteName(), "badge_b");
    EXPECT_EQ(cell->sprite()->width(), 90) << "fitted to the layout's width";
    // A key other than 0 stands for a running effect. It is kept to tell an effect left alone from
    // one stopped and started again, which the count of 1 alone would not show.
    const int32_t key = cell->effectKey();
    EXPECT_NE(key, 0);
    cell->setBadgeId(2, false);
    EXPECT_EQ(cell->effectKey(), key) << "the same badge again restarts nothing";
    EXPECT_EQ(Global::use<UIParticleEffectManager>().effectCount(), 1u);
    // Badge 1 has no effect in the table, so changing to it must stop the one of badge 2 and set
    // the key back to 0.
    cell->setBadgeId(1, false);
    EXPECT_EQ(cell->effectKey(), 0);
    EXPECT_EQ(Global::use<UIParticleEffectManager>().effectCount(), 0u) << "no effect left behind";
    // Starts an effect again so that destroying the cell has one to take along; without this the
    // count would be 0 already.
    cell->setBadgeId(2, false);
    engine::Object::DestroyImmediate(holder);
    EXPECT_EQ(Global::use<UIParticleEffectManager>().effectCount(), 0u) << "a destroyed cell takes its effect";
}

TEST_F(GuildBadgeTest, TheEffectScalesByTheFittedOverTheNaturalWidthAndAZeroWidthGivesOne) {
    // The first argument is the fitted width and the second the natural one: 180 / 90 = 2. A
    // natural width of 0 gives 1 instead of a division by zero, even when both are 0.
    EXPECT_FLOAT_EQ(GuildFalgCell::effectScale(180, 90), 2.0f);
    EXPECT_FLOAT_EQ(GuildFalgCell::effectScale(90, 0), 1.0f);
    EXPECT_FLOAT_EQ(GuildFalgCell::effectScale(0, 0), 1.0f);
    // A sprite with no picture yet has no natural width: its effect still starts, at scale 1.
    holder->GetComponent<engine::ui::UISprite>()->setWidth(0);
    cell->setBadgeId(2, false);
    EXPECT_NE(cell->effectKey(), 0);
}

} // namespace guild_windows_test
} // namespace kt
