// The hero album on its layout: the lists of the star tabs and their order, the red dots and new
// markers of prompted heroes, the collection's bonus and progress, the taps, and the seen-check
// sent when the window goes while heroes are still prompted.
#include "features/recruiting/NewBarRoleCell.h"
#include "features/recruiting/album/HeroCollectionWnd.h"
#include "features/recruiting/tests/HeroCollectionTestSupport.h"
#include "tools/peer/testing/ClientHarness.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "protocol/hero_recruit.h"
#include "tools/peer/TavernAnswers.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Five shown heroes; 301 is not shown and 941 is a mount.
constexpr const char* HERO_COLLECTION_WND_TABLES = R"({
  "servant_hero_proto": {
    "601": {"name": "Six", "star": 6, "herotype": 2, "isshow": 1, "attr_type": 1, "attr_value": 30, "fromtype": 1},
    "602": {"name": "Six too", "star": 6, "herotype": 2, "isshow": 1, "attr_type": 1, "attr_value": 20},
    "501": {"name": "Five", "star": 5, "herotype": 2, "isshow": 1, "attr_type": 3, "attr_value": 5, "fromtype": 2},
    "401": {"name": "Four", "star": 4, "herotype": 2, "isshow": 1, "attr_type": 2, "attr_value": 1},
    "201": {"name": "Two", "star": 2, "herotype": 2, "isshow": 1, "attr_type": 2, "attr_value": 1},
    "301": {"name": "Hidden", "star": 3, "herotype": 2, "isshow": 0},
    "941": {"name": "Pony", "star": 4, "herotype": 3, "isshow": 1}}
})";

// Feeds the small hero table and answers the two mount hooks itself, so no mount feature has to
// run. The helpers push a collection in as a server message, open the window, and read its lists
// and dots back as plain values the tests can compare.
class HeroCollectionWndTest : public testing::HeroCollectionTest {
protected:
    void SetUp() override {
        HeroCollectionTest::SetUp();
        tables.feed(HERO_COLLECTION_WND_TABLES);
        auto& h = NewBarHooks::get();
        // With this answer 941 counts as a mount and the table's other ids as heroes.
        h.getIsRideByProtoId = [](int32_t proto) { return proto == 941; };
        // The call leaves a line of text instead of opening a window; the tap test reads it back
        // from `seen`.
        h.openRideInfoOfProto = [this](int32_t proto) {
            record("ride info " + std::to_string(proto));
            return true;
        };
    }
    void collection(std::vector<int32_t> collected, std::vector<int32_t> prompted) {
        qz_net::recruit_init_s2c init;
        init.left_sec_normal = 100;
        init.left_sec_luxury = 100;
        init.collect_protoids = std::move(collected);
        init.prompt_protoids = std::move(prompted);
        receive(init);
    }
    NewBarCollectWnd* open() {
        return openWith<NewBarCollectWnd>(WndNameDefine::NEWBAR_SHOW_WND_NAME, {}, {"BarShowWnd", "BaseRoleCell", ""},
                                          &NewBarManager::m_collectwnd);
    }
    // Reads the ids in list order. An entry that is no number becomes -1, so it fails a comparison
    // instead of vanishing; a grid without data gives an empty list.
    static std::vector<int32_t> listed(NewBarCollectWnd* w) {
        std::vector<int32_t> ids;
        if (const GridDataList* d = w->m_grid->getDatas()) {
            for (const GridData& g : *d) {
                ids.push_back(static_cast<int32_t>(g.asNumber().value_or(-1)));
            }
        }
        return ids;
    }
    // Null when the grid has no cell for the id or the cell is of another type.
    static NewBarCollectCell* cellOf(NewBarCollectWnd* w, int32_t proto) {
        return dynamic_cast<NewBarCollectCell*>(w->m_grid->GetCellById(GridDataId(int64_t{proto})));
    }
    // One flag per tab, the position being the tab's index.
    static std::vector<bool> dots(NewBarCollectWnd* w) {
        std::vector<bool> out;
        for (int32_t i = 0; i < NewBarCollectWnd::TABS; ++i) {
            out.push_back(shown(w->tipOfTab(i)));
        }
        return out;
    }
};

TEST_F(HeroCollectionWndTest, StarTabsListShownHeroesByStarThenHigherId) {
    collection({}, {});
    NewBarCollectWnd* w = open();
    ASSERT_TRUE(w);
    // Tab 0 holds all stars, and tab n from 1 on holds star 7 - n: tab 1 the sixes, tab 3 the
    // fours, tab 5 the twos. Tab 4 is empty because 301, the one three-star hero, is not shown,
    // and tab 3 lacks the four-star mount 941. The last case returns to tab 0, so a filter left
    // over from an earlier tab would show.
    struct Case {
        int32_t tab;
        std::vector<int32_t> protos;
    } cases[] = {{0, {602, 601, 501, 401, 201}}, {1, {602, 601}}, {3, {401}}, {4, {}}, {5, {201}},
                 {0, {602, 601, 501, 401, 201}}};
    for (const Case& k : cases) {
        w->onSelectTab(k.tab);
        EXPECT_EQ(w->currentTab(), k.tab);
        EXPECT_EQ(listed(w), k.protos) << k.tab;
    }
}

TEST_F(HeroCollectionWndTest, PromptedHeroesLightTheirStarTabAndBobUntilSeen) {
    // 501 is collected but not prompted, so its tab 2 must stay dark while tab 1 lights for 601.
    collection({601, 501}, {601});
    NewBarCollectWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(dots(w), (std::vector<bool>{false, true, false, false, false, false})) << "never the tab of all";
    NewBarCollectCell* six = cellOf(w, 601);
    ASSERT_TRUE(six);
    EXPECT_TRUE(shown(six->m_newsp->gameObject()));
    std::vector<engine::ui::UITweener*> tweens;
    six->m_newsp->gameObject()->GetComponents(tweens);
    // The marker moves by two tweens. Both must swing back and forth, as a tween that ran once
    // would leave the marker still.
    ASSERT_EQ(tweens.size(), 2u);
    for (auto* t : tweens) {
        EXPECT_EQ(t->style, engine::ui::UITweener::Style::PingPong);
    }
    EXPECT_FALSE(shown(cellOf(w, 602)->m_newsp->gameObject()));
    // The badge follows `fromtype`: 1 for hero 601 gives one sprite, 2 for hero 501 the other, and
    // hero 401, which has no such field, shows none.
    EXPECT_EQ(six->m_vipsp->spriteName(), "vip");
    EXPECT_EQ(cellOf(w, 501)->m_vipsp->spriteName(), "huodong_biao");
    EXPECT_FALSE(shown(cellOf(w, 401)->m_vipsp->gameObject()));

    // Visiting the six-star tab counts as having seen its heroes; going back to tab 0 must not
    // light the dot again.
    w->onSelectTab(1);
    w->onSelectTab(0);
    EXPECT_EQ(dots(w), std::vector<bool>(6, false)) << "a dot hidden by its tab stays hidden";
}

TEST_F(HeroCollectionWndTest, BonusRowsProgressAndGreyFollowTheCollection) {
    // Type 1 sums 30 + 20 = 50 from 601 and 602, and type 3 gets 5 from 501. Three of the five
    // shown heroes are collected, which makes the bar 3 / 5 = 0.6.
    collection({601, 602, 501}, {});
    NewBarCollectWnd* w = open();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->attrRows().size(), 8u);
    // Rows are counted from 0 while attribute types start at 1, so row 0 shows type 1.
    auto value = [w](size_t i) {
        return w->attrRows()[i]->findChild("attrLb")->GetComponent<engine::ui::UILabel>()->text();
    };
    EXPECT_EQ(value(0), "+50");
    EXPECT_EQ(value(1), "+0") << "a type no collected hero gives";
    EXPECT_EQ(value(2), "+5");
    EXPECT_EQ(w->attrRows()[5]->transform()->localPosition(), engine::Vector3(234, -28, 0));
    // Each bonus starts right where its attribute's name ends as drawn, however long the name.
    for (const auto& row : w->attrRows()) {
        auto* name = row->findChild("attrstrLb")->GetComponent<engine::ui::UILabel>();
        auto* bonus = row->findChild("attrLb")->GetComponent<engine::ui::UILabel>();
        // Right edge minus printed width gives the left edge of the bonus text. It must lie 4
        // units after the name, with one unit allowed for rounding.
        const float start = UIUtils::drawnRightIn(bonus, row->transform()) - static_cast<float>(bonus->printedWidth());
        EXPECT_NEAR(start, UIUtils::drawnRightIn(name, row->transform()) + 4.0f, 1.0f) << name->text();
    }
    EXPECT_FLOAT_EQ(w->m_expBar->value(), 0.6f);
    EXPECT_EQ(w->m_expLb->text(), "3/5");

    NewBarCollectCell* got = cellOf(w, 601);
    NewBarCollectCell* missing = cellOf(w, 401);
    // Comparing the red channel is enough to tell a greyed entry from a collected one.
    EXPECT_FLOAT_EQ(missing->m_attrLb->color().r, NewBarCollectCell::GREY);
    EXPECT_NE(got->m_attrLb->color().r, NewBarCollectCell::GREY);
    // A cell shows what its own hero gives, 30, and not the sum of 50 in the bonus row.
    EXPECT_EQ(got->m_attrLb->text(), "Physical Attack+30");
    ASSERT_TRUE(got->m_herocell);
    // The portrait is fed a level 1 record whose id is the prototype's own.
    EXPECT_EQ(got->m_herocell->data()->getValueInt32(AttrKeyDefine::ATTR_LEVEL), 1);
    EXPECT_EQ(got->m_herocell->data()->getValueInt64(AttrKeyDefine::ATTR_ID), 601);
    // The window is closed and given frames to go before the table changes, so the next open
    // starts from the new rows.
    pw->hide(WndNameDefine::NEWBAR_SHOW_WND_NAME, {});
    frames(5);

    // No shown heroes at all: the bar stays empty instead of dividing by zero.
    tables.feed(R"({"servant_hero_proto": {"941": {"name": "Pony", "star": 4, "herotype": 3, "isshow": 1}}})");
    collection({}, {});
    w = open();
    ASSERT_TRUE(w);
    EXPECT_FLOAT_EQ(w->m_expBar->value(), 0.0f);
    EXPECT_EQ(w->m_expLb->text(), "0/0");
}

TEST_F(HeroCollectionWndTest, TapsOpenTheHeroForBrowsingOrTheMount) {
    // Nothing is collected here: missing heroes must answer taps too.
    collection({}, {});
    NewBarCollectWnd* w = open();
    ASSERT_TRUE(w);
    NewBarCollectCell* mount = cellOf(w, 601);
    ASSERT_TRUE(mount);
    // The list holds no mounts, so a hero's cell is given the mount's id to reach that branch.
    mount->m_protoId = 941; // as a mount prototype's entry would hold
    ASSERT_TRUE(tap(mount->gameObject()->findChild("bigbgsp")));
    EXPECT_EQ(seen.back(), "ride info 941");

    ASSERT_TRUE(tap(cellOf(w, 501)->gameObject()->findChild("bigbgsp")));
    // The info window takes some frames to arrive. The loop ends once it exists and has its open
    // arguments, or after ten frames, when the assertion below reports it.
    for (int i = 0; i < 10 && !(bar().m_infownd && bar().m_infownd->m_openValid); ++i) {
        frame();
    }
    ASSERT_TRUE(bar().m_infownd);
    EXPECT_EQ(bar().m_infownd->m_open.protoId, 501);
    EXPECT_FALSE(bar().m_infownd->m_open.flag) << "browsing allowed";
}

// Runs the album against a test server in a session of its own, so that messages the client sends
// can be counted.
class CollectionSeenTest : public HeroCollectionWndTest {
protected:
    void SetUp() override {
        HeroCollectionWndTest::SetUp();
        // The session hangs on the scheduler's object, which the base set-up has to provide first;
        // the answers in turn need the started peer.
        session.wire(scheduler->gameObject());
        ASSERT_TRUE(session.startPeer());
        answers = std::make_unique<peer::TavernAnswers>(*session.peer);
    }
    void TearDown() override {
        // Taken down in reverse order, while the scheduler's object the session was wired to is
        // still there.
        session.tearDown();
        HeroCollectionWndTest::TearDown();
    }
    // Counts the seen-checks the server has answered. The number leaves the callback through a
    // captured variable, as the server's state is reached inside `with`.
    size_t checks() {
        size_t n = 0;
        answers->with([&n](peer::PeerTavernWorld& w) {
            n = std::count(w.answered.begin(), w.answered.end(), qz_net::recruit_check_collect_c2s::MSG_ID);
        });
        return n;
    }
    testing::PeerSession session;
    std::unique_ptr<peer::TavernAnswers> answers;
};

// The first round closes with nothing prompted and the second with 601 prompted. A total of
// exactly one check at the end covers both: a check sent by the first round would make it two.
TEST_F(CollectionSeenTest, ClosingWithPromptedHeroesTellsTheServerAndOnlyThen) {
    collection({601}, {});
    ASSERT_TRUE(open());
    pw->hide(WndNameDefine::NEWBAR_SHOW_WND_NAME, {});
    frames(5);
    // The server's own state must agree with the message fed to the client below.
    answers->with([](peer::PeerTavernWorld& w) { w.prompted = {601}; });
    collection({601}, {601});
    ASSERT_TRUE(open());
    pw->hide(WndNameDefine::NEWBAR_SHOW_WND_NAME, {});
    // The answer comes over a real session, so real time has to pass; the wait ends when the
    // client no longer reports a new hero.
    ASSERT_TRUE(testing::PeerSession::runRealTime([this](double ms) { frame(ms); },
                                                  [this] { return !bar().GetIsHaveNewHero(); }));
    EXPECT_EQ(checks(), 1u);
}

} // namespace
} // namespace kt
