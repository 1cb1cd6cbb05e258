// The exchange ladder's main window: which college it opens on, the page and the slide, the
// arrows, the bottom's rewards, and what a challenge asks for first; and the ladder's counters.
#include "defs/WndNameDefine.h"
#include "engine/Camera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/exchange/ExChangeManager.h"
#include "features/campaign/exchange/ExchangeWnd.h"
#include "features/campaign/outposts/BuyCountWnd.h"
#include "features/campaign/testing/ModelCacheScope.h"
#include "features/campaign/tests/CampaignTestSupport.h"
#include "protocol/exchange_ladder.h"
#include "ui/fly/FlyWordHooks.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Builds a ladder of two pages from generated tables and drives the main window through messages,
// direct calls and clicks. Most tests set the ladder's state with beaten() before open(), because
// the window chooses its college, page and slide from that state as it opens.
class ExchangeWndTest : public testing::CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Twelve colleges, each with its own outpost; outpost 5001 has a mix of reward rows.
        std::string colleges;
        std::string outposts;
        // A page has six places, so twelve colleges fill exactly two pages. College i stands on
        // outpost 5000 + i, which keeps the two kinds of id from being mistaken for each other.
        for (int i = 1; i <= 12; ++i) {
            const std::string id = std::to_string(i);
            // A comma goes before each entry but the first, since JSON allows none after the last.
            const std::string sep = i == 1 ? "" : ",";
            colleges += sep + "\"" + id + "\": {\"education\": 3, \"outpostid\": " + std::to_string(5000 + i) +
                        ", \"finishdes\": \"College " + id + "\"}";
            // The battle level does not fit in 32 bits, so the fight label shows whether the value
            // is carried whole.
            outposts += sep + "\"" + std::to_string(5000 + i) +
                        "\": {\"battlelevel\": 123456789012, \"cost\": 6, \"totalcount\": 5, \"instanceId\": 9}";
        }
        tables.feed("{\"exchange_proto\": {" + colleges + "}, \"wild_outpost_proto\": {" + outposts + "}}");
        // Outpost 5001 has resource 3 twice, a first-clear row for resource 1, and rows for the
        // ids 0 and 31, which the summed rewards leave out. Outpost 5002 has a single row, for a
        // college with fewer rewards than slots. Title 3 is the one all the colleges ask for in
        // "education".
        tables.feed(R"({
          "wild_outpost_rewards_proto": {
            "1": {"outpostId": 5001, "outposttype": 2, "rewardId": 3, "rewardcount": 100},
            "2": {"outpostId": 5001, "outposttype": 2, "rewardId": 0, "rewardcount": 9},
            "3": {"outpostId": 5001, "outposttype": 2, "rewardId": 31, "rewardcount": 9},
            "4": {"outpostId": 5001, "outposttype": 2, "rewardId": 5, "rewardcount": 7},
            "5": {"outpostId": 5001, "outposttype": 2, "rewardId": 3, "rewardcount": 50},
            "6": {"outpostId": 5001, "outposttype": 1, "rewardId": 1, "rewardcount": 10},
            "7": {"outpostId": 5002, "outposttype": 2, "rewardId": 2, "rewardcount": 1}},
          "title_contrast_proto": {"3": {"name": "Baron"}}})");
        Global::install<ExChangeManager>();
    }
    // A test's stamina hook may hold a reference to a local that has gone by now, so the hook is
    // dropped before the base class takes down the rest.
    void TearDown() override {
        Services<FlyWordHooks>::reset();
        CampaignTest::TearDown();
    }
    // Sends a full initialisation, so the ids and records given here replace what an earlier call
    // left.
    void beaten(std::vector<int32_t> ids, std::vector<qz_net::orecord> records = {}) {
        qz_net::exchange_init_s2c m;
        m.ids = std::move(ids);
        m.records = std::move(records);
        receive(m);
    }
    // Returns the manager's slot right after opening, without running frames, so callers assert on
    // it before use. Without arguments the window picks the college itself.
    NewExChangeWnd* open(Args args = {}) {
        openWnd(WndNameDefine::EXCHANGE_WND_NAME, args);
        return Global::get<ExChangeManager>()->m_wnd.get();
    }
    // Neither this nor text() checks what it finds for a caller, so the path has to exist in the
    // layout and, for text(), carry a label.
    engine::GameObject* at(NewExChangeWnd* w, std::string_view path) { return w->gameObject()->findChild(path); }
    std::string text(NewExChangeWnd* w, std::string_view path) {
        return at(w, path)->GetComponent<engine::ui::UILabel>()->text();
    }
    // Sets the two attributes of the lord that a challenge is checked against.
    void setLord(int32_t stamina, int32_t title) {
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_PHYSICAL, stamina);
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_TITLE, title);
    }
};

TEST_F(ExchangeWndTest, TheWindowOpensOnTheFirstCollegeNotBeaten) {
    struct Case {
        std::vector<int32_t> beaten;
        int32_t chosen;
        int32_t page;
        float slide;
    };
    // The page is (id - 1) / 6 and the slot (id - 1) % 6, and slots 4 and 5 open with the slide at
    // -180. College 6 is slot 5 of page 0, so it slides; college 7 is slot 0 of page 1, so it does
    // not. With all twelve beaten the last college is chosen, slot 5 of page 1.
    for (const auto& c : std::vector<Case>{{{}, 1, 0, 0.0f},
                                           {{1, 2, 3}, 4, 0, 0.0f},
                                           {{1, 2, 3, 4, 5}, 6, 0, -180.0f},
                                           {{1, 2, 3, 4, 5, 6}, 7, 1, 0.0f},
                                           {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 12, 1, -180.0f}}) {
        beaten(c.beaten);
        NewExChangeWnd* w = open();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->m_selectcollegeId, c.chosen) << c.beaten.size() << " beaten";
        EXPECT_EQ(w->m_index, c.page) << c.beaten.size() << " beaten";
        EXPECT_EQ(w->m_sliderValue, c.slide) << c.beaten.size() << " beaten";
        // The window has to be closed between cases, because it is on opening that it chooses the
        // first college not beaten.
        pw->hide(WndNameDefine::EXCHANGE_WND_NAME, {});
        frame();
    }
    // An explicit college wins over the first not beaten.
    NewExChangeWnd* w = open(Args{int32_t{9}});
    EXPECT_EQ(w->m_selectcollegeId, 9);
    // (9 - 1) / 6 = 1, the second page.
    EXPECT_EQ(w->m_index, 1);
}

TEST_F(ExchangeWndTest, ChoosingSlidingAndTheArrows) {
    beaten({});
    NewExChangeWnd* w = open();
    ASSERT_TRUE(w);
    engine::GameObject* left = w->m_leftRowSp.get();
    engine::GameObject* right = w->m_rightRowSp.get();
    // Page 0: the right arrow only once the view is slid past -160, never the left one.
    EXPECT_FALSE(right->activeSelf());
    EXPECT_FALSE(left->activeSelf());
    // The argument is added to the slide and the result held between -180 and 0: 0 - 1000 stops at
    // -180, and from there + 1000 stops at 0.
    w->updateCellPos(-1000.0f);
    EXPECT_EQ(w->m_sliderValue, -180.0f);
    EXPECT_TRUE(right->activeSelf());
    EXPECT_FALSE(left->activeSelf());
    // The stage camera stands at the right end at -180 and at the left end at 0.
    EXPECT_EQ(w->m_taiCamera->transform()->position(), w->m_taiCameraRight->transform()->position());
    w->updateCellPos(1000.0f);
    EXPECT_EQ(w->m_sliderValue, 0.0f);
    EXPECT_EQ(w->m_taiCamera->transform()->position(), w->m_taiCameraLeft->transform()->position());
    EXPECT_EQ(w->m_slider->transform()->localPosition().x, 0.0f);

    // Another college of the page keeps the page and the slide unless its slot is 4 or 5.
    w->onChooseCollegeId(3, false);
    EXPECT_EQ(std::tie(w->m_selectcollegeId, w->m_index, w->m_sliderValue), std::make_tuple(3, 0, 0.0f));
    EXPECT_TRUE(w->m_cells[2]->isSelected());
    EXPECT_FALSE(w->m_cells[0]->isSelected());
    // College 5 is slot 4, which brings the slide to its end.
    w->onChooseCollegeId(5, false);
    EXPECT_EQ(w->m_sliderValue, -180.0f);
    // The chosen one again changes nothing.
    w->updateCellPos(50.0f);
    w->onChooseCollegeId(5, false);
    EXPECT_EQ(w->m_sliderValue, -130.0f);

    // The right arrow, shown once the view is slid to its end, leads to page 1's first college with
    // the slide reset; there it does nothing.
    w->updateCellPos(-100.0f);
    ASSERT_TRUE(right->activeSelf());
    click(right);
    EXPECT_EQ(std::tie(w->m_selectcollegeId, w->m_index, w->m_sliderValue), std::make_tuple(7, 1, 0.0f));
    // The six cells are reused from page to page: the first one held college 1 and now holds
    // college 7.
    EXPECT_EQ(w->m_cells[0]->getCollegeId(), 7);
    EXPECT_TRUE(left->activeSelf());
    // Called directly, because page 1 is the last of the two and there is no page for it to turn
    // to.
    w->onClickRight();
    EXPECT_EQ(w->m_selectcollegeId, 7);
    // On page 1 the left arrow goes away as the view leaves the left end; the next call brings the
    // slide back to 0 and the arrow with it.
    w->updateCellPos(-30.0f);
    EXPECT_FALSE(left->activeSelf());
    w->updateCellPos(30.0f);
    ASSERT_TRUE(left->activeSelf());
    click(left);
    EXPECT_EQ(std::tie(w->m_selectcollegeId, w->m_index, w->m_sliderValue), std::make_tuple(1, 0, 0.0f));
    // College 7 shows emblem 8.
    w->onChooseCollegeId(7, false);
    EXPECT_EQ(at(w, "bottom/icon")->GetComponent<engine::ui::UISprite>()->spriteName(), "1zjm_huizhang8");
}

TEST_F(ExchangeWndTest, TheRewardsAreSummedByResourceAndOnlyTheTwoLowestShown) {
    // A static call that needs no window: the college id decides whether first-clear rows still
    // count, and the outpost id picks the rows.
    const auto rewards = NewExChangeWnd::getResReward(1, 5001);
    // Six rows belong to outpost 5001. The ids 0 and 31 are left out and the two rows of resource
    // 3 become one, 100 + 50 = 150, so three entries remain, in rising order of resource.
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(std::make_tuple(rewards[0].restype, rewards[0].resvalue, rewards[0].first), std::make_tuple(1, 10, true));
    EXPECT_EQ(std::make_tuple(rewards[1].restype, rewards[1].resvalue), std::make_tuple(3, 150));
    EXPECT_EQ(std::make_tuple(rewards[2].restype, rewards[2].resvalue), std::make_tuple(5, 7));
    // Once the college is beaten its first-clear reward is gone.
    beaten({1});
    const auto after = NewExChangeWnd::getResReward(1, 5001);
    // Resource 1 had only its first-clear row, so resources 3 and 5 are left and 3 moves to the
    // front.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].restype, 3);

    // The record's outpost_id holds the college's id, 1 here, and not the outpost's 5001. The
    // lambda is called on the spot to fill just the fields that matter.
    beaten({}, {[] {
               qz_net::orecord r;
               r.outpost_id = 1;
               r.challenge_times = 3;
               r.buy_times = 2;
               return r;
           }()});
    NewExChangeWnd* w = open(Args{int32_t{1}});
    ASSERT_TRUE(w);
    EXPECT_TRUE(at(w, "bottom/reward/money")->activeSelf());
    EXPECT_TRUE(at(w, "bottom/reward/exp")->activeSelf());
    // The bottom has two slots for three resources. They are filled in order, so "money" shows
    // resource 1, "exp" shows resource 3, and resource 5 is not shown.
    EXPECT_EQ(text(w, "bottom/reward/money/rewardLb"), "10");
    EXPECT_EQ(text(w, "bottom/reward/exp/rewardLb"), "150");
    EXPECT_EQ(text(w, "bottom/fightLb"), "123456789012");
    EXPECT_EQ(text(w, "bottom/costnode/costphyLb"), "6");
    // 5 free + 2 bought - 3 made.
    EXPECT_EQ(text(w, "bottom/costnode/leftcountLb"), "4");
    EXPECT_EQ(text(w, "bottom/nameLb"), "College 1");
    // College 2 has one reward row, which fills the first slot and hides the second. It has no
    // record either, so its 5 free tries are all left.
    w->onChooseCollegeId(2, false);
    EXPECT_TRUE(at(w, "bottom/reward/money")->activeSelf());
    EXPECT_FALSE(at(w, "bottom/reward/exp")->activeSelf());
    EXPECT_EQ(text(w, "bottom/costnode/leftcountLb"), "5");
}

TEST_F(ExchangeWndTest, AChallengeAsksForStaminaThenTriesThenTheTitle) {
    int32_t staminaAsked = 0;
    Services<FlyWordHooks>::get().openBuyPhysicalWnd = [&](bool) { ++staminaAsked; };
    struct Case {
        int32_t stamina, title, used;
        const char* outcome;
    };
    // Each case fails one check later than the one before. 5 stamina is short of the cost of 6,
    // although the tries are used up too. With 6 stamina the 5 used tries lead to the buy window.
    // With a try left, title 2 is below the 3 asked for, while title 3 itself is enough.
    for (const auto& c :
         std::vector<Case>{{5, 9, 5, "stamina"}, {6, 9, 5, "buy"}, {6, 2, 0, "title"}, {6, 3, 0, "challenge"}}) {
        // The count and the tips outlive a case, so both are cleared; a leftover would be taken
        // for the next case's outcome.
        staminaAsked = 0;
        Global::use<FlyWordManager>().m_tipsList.clear();
        qz_net::orecord r;
        r.outpost_id = 1;
        r.challenge_times = c.used;
        beaten({}, {r});
        setLord(c.stamina, c.title);
        NewExChangeWnd* w = open();
        ASSERT_TRUE(w);
        // Taken after the window opened, so only a request made by the challenge itself is
        // counted.
        const size_t logBefore = logText().size();
        w->onChallenge();
        for (int i = 0; i < 3; ++i) {
            frame();
        }
        const std::string outcome =
            staminaAsked                                                                           ? "stamina"
            : outposts().m_buyWnd                                                                  ? "buy"
            : !Global::use<FlyWordManager>().m_tipsList.empty()                                    ? "title"
            : logText().find("exchange_challenge_c2s is not sent", logBefore) != std::string::npos ? "challenge"
                                                                                                   : "nothing";
        EXPECT_EQ(outcome, c.outcome) << c.stamina << " stamina, title " << c.title << ", " << c.used << " used";
        if (outposts().m_buyWnd) {
            // The buy window of the exchange kind, for a challenge that found no try left.
            EXPECT_EQ(outposts().m_buyWnd->p_kind, 2);
            EXPECT_EQ(outposts().m_buyWnd->p_buyType, 3);
            pw->hide(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, {});
            // The buy window closes over several frames, and the next case would read a leftover
            // one as its own outcome.
            for (int i = 0; i < 60 && outposts().m_buyWnd; ++i) {
                frame();
            }
            ASSERT_FALSE(outposts().m_buyWnd);
        }
        if (!Global::use<FlyWordManager>().m_tipsList.empty()) {
            // The tip has to name the title asked for: 3 is "Baron" in the table.
            EXPECT_NE(Global::use<FlyWordManager>().m_tipsList.front().find("Baron"), std::string::npos);
        }
        pw->hide(WndNameDefine::EXCHANGE_WND_NAME, {});
        frame();
    }
}

TEST_F(ExchangeWndTest, AnEmptyLadderChoosesNothing) {
    // Puts an empty table in place of the twelve colleges. The window must still open, with -1 for
    // no college and a line in the log.
    tables.feed(R"({"exchange_proto": {}})");
    EXPECT_EQ(NewExChangeWnd::getFirstCollegeId(), -1);
    EXPECT_TRUE(NewExChangeWnd::getShowCollegeIds(0).empty());
    NewExChangeWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_selectcollegeId, -1);
    EXPECT_NE(logText().find("exchange: the ladder has no college"), std::string::npos);
}

TEST_F(ExchangeWndTest, TheLadderCountersFollowTheServer) {
    ExChangeManager& m = *Global::get<ExChangeManager>();
    EXPECT_EQ(m.getLeftCount(4), 5); // no record: the outpost's free tries
    // The update carries the full counters of one college and not a difference: 5 free + 2 bought
    // - 3 made leaves 4.
    qz_net::exchange_update_record_s2c up;
    up.record.outpost_id = 4;
    up.record.challenge_times = 3;
    up.record.buy_times = 2;
    receive(up);
    EXPECT_EQ(m.getLeftCount(4), 4);
    EXPECT_EQ(m.getDataBuyTimesByLevelId(4), 2);
    qz_net::exchange_update_s2c add;
    add.add_id = 4;
    receive(add);
    // The same college is sent twice on purpose. The list must hold it once, and the second
    // message leaves a line in the log instead.
    receive(add);
    EXPECT_EQ(m.data().p_beatedCollegeIds, std::vector<int32_t>{4});
    EXPECT_NE(logText().find("The ID had been Beated :4"), std::string::npos);
    // A new initialisation replaces everything.
    beaten({7});
    EXPECT_FALSE(m.getFinished(4));
    EXPECT_TRUE(m.getFinished(7));
    // The record went with the old state, so the bought and used tries no longer count and the 5
    // free ones are back.
    EXPECT_EQ(m.getLeftCount(4), 5);
}

TEST_F(ExchangeWndTest, ClosingTheWindowPopsItsRenderSettingsAndDropsItsStage) {
    // College 2 has protoid 0, which stands for no figure, so its cell stays without a model
    // however many frames pass.
    tables.feed(R"({"exchange_proto": {"1": {"outpostid": 5001, "protoid": 11, "scale": 1.5},
                                       "2": {"outpostid": 5002, "protoid": 0}}})");
    testing::ModelCacheScope models;
    beaten({});
    NewExChangeWnd* w = open();
    ASSERT_TRUE(w);
    // The first college's figure stands at the front of its place on the stage, chosen; a college
    // without one has none.
    for (int i = 0; i < 10 && !w->m_cells[0]->modelNode(); ++i) {
        frame();
    }
    ASSERT_TRUE(w->m_cells[0]->modelNode());
    EXPECT_EQ(w->m_cells[0]->modelNode()->parent(), w->m_rolePoses[0]->findChild("front"));
    EXPECT_FALSE(w->m_cells[1]->modelNode());
    // The stage has no parent, so it would not go with the window's own hierarchy; the window has
    // to destroy it itself. This reference turns false once it has.
    engine::Ref<engine::GameObject> stage = w->m_taiObject;
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->parent(), nullptr);
    // Kept beyond the window's life, so that the texture can still be asked afterwards whether it
    // was released.
    auto tex = w->m_renderTex;
    ASSERT_TRUE(tex && tex->isCreated());
    EXPECT_EQ(tex->width(), 1440);
    release(at(w, "btnClose"));
    // Closing through the button takes some frames before the slot, the stage and the texture are
    // all gone.
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    EXPECT_FALSE(Global::get<ExChangeManager>()->m_wnd);
    EXPECT_FALSE(stage);
    EXPECT_FALSE(tex->isCreated());
}

TEST_F(ExchangeWndTest, TheContentLayoutsCarryEveryPartTheWindowFinds) {
    // Set here and not in SetUp, so this test alone maps the content layouts; it has to happen
    // before open() asks for them.
    assets->fixtures["Prefabs/UI/ExChange/NewExChangeWnd.prefab"] =
        kt::testing::contentPath("Prefabs/UI/ExChange/NewExChangeWnd.prefab");
    assets->fixtures["Prefabs/Item/jiaoliutai/jiaoliutaiPrefab.prefab"] =
        kt::testing::contentPath("Prefabs/Item/jiaoliutai/jiaoliutaiPrefab.prefab");
    // Five beaten colleges lead to college 6, slot 5 of page 0. The window therefore opens at the
    // slide's end, which is why the camera is expected at the right and the right arrow on show.
    beaten({1, 2, 3, 4, 5});
    const size_t logBefore = logText().size();
    NewExChangeWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->gameObject()->isBlank());
    // No line logged while opening may name a prefab path, which covers both a layout that did not
    // load and a part not found in one.
    EXPECT_EQ(logText().find("Prefabs/", logBefore), std::string::npos) << logText().substr(logBefore);
    ASSERT_EQ(w->m_cells.size(), 6u);
    for (const auto& cell : w->m_cells) {
        EXPECT_TRUE(cell);
    }
    ASSERT_TRUE(w->m_taiCamera && w->m_taiCameraRight);
    EXPECT_EQ(w->m_selectcollegeId, 6);
    EXPECT_EQ(w->m_taiCamera->transform()->position(), w->m_taiCameraRight->transform()->position());
    EXPECT_TRUE(w->m_rightRowSp->activeSelf());
    // Beaten colleges wear their mark.
    EXPECT_TRUE(at(w, "rolecontent/rolepanel/finishsp1")->activeSelf());
    EXPECT_FALSE(at(w, "rolecontent/rolepanel/finishsp6")->activeSelf());
}

} // namespace
} // namespace kt
