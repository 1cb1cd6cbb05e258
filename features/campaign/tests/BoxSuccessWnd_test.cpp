// The shared reward window: where its grid starts, rewards revealed one after another, and the
// window closable only once every reveal has ended.
#include "features/campaign/CampaignWindows.h"
#include "features/campaign/common/CampaignWndBase.h"
#include "features/campaign/tests/CampaignTestSupport.h"
#include "features/chat/ChatServices.h"
#include "ui/tests/ShownParts.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace kt {
namespace {

// That many rewards of one item each, of the items from 5 on.
std::vector<qz_net::rw> itemRewards(int n) {
    std::vector<qz_net::rw> out;
    for (int i = 0; i < n; ++i) {
        // The item ids run on from 5 with a count of 1 each, so itemRewards(7) gives items 5 to
        // 11; for n = 0 the list stays empty.
        out.emplace_back(5 + i, 1);
    }
    return out;
}

class BoxSuccessWndTest : public testing::CampaignTest {};

// Checks the layout as plain arithmetic, with no window open. The cases sit on both sides of each
// change: three rewards still use the wide cells of 180 and four the narrow ones of 140, while the
// column count follows the number of rewards up to five and stays there.
TEST_F(BoxSuccessWndTest, TheGridStartsByTheNumberOfRewards) {
    struct Case {
        int32_t rewards, cellW, colNum, startX, startY;
    };
    // A full first row is centred on x = 500: three cells start at 320 and the middle one lands on
    // 320 + 180 = 500, and five start at 220 with the middle one at 220 + 2 * 140 = 500. A second
    // row lifts the start from -120 to -60. No rewards give zero columns, so code that divides by
    // colNum has to rule that case out first.
    for (const auto& c : std::vector<Case>{{0, 140, 0, 0, 0},
                                           {1, 180, 1, 500, -120},
                                           {3, 180, 3, 320, -120},
                                           {4, 140, 4, 290, -120},
                                           {5, 140, 5, 220, -120},
                                           {7, 140, 5, 220, -60}}) {
        const auto l = BoxRewardGridLayout::of(c.rewards);
        // The four values are compared as one tuple, so a mismatch prints the whole layout next to
        // the expected one.
        EXPECT_EQ(std::tie(l.cellW, l.colNum, l.startX, l.startY), std::tie(c.cellW, c.colNum, c.startX, c.startY))
            << c.rewards << " rewards";
    }
}

// A closing tells its own source only. A source that wants nothing closes quietly; a type that
// wants an answer and has none, or that nobody declared, is reported; a failing answer is logged.
TEST_F(BoxSuccessWndTest, AClosingIsAnsweredByTheSourceOfItsTypeAlone) {
    // Starts from no registered answers, so that type 10 has none here even though other tests
    // register one for it.
    RewardWndSources::clear();
    std::vector<int32_t> told;
    RewardWndSources::add(12, [&] { told.push_back(12); });
    // The throwing answer comes before types 10 and 42 in the loop below. Their reports can appear
    // only if the exception is caught inside closed() and does not reach the caller.
    RewardWndSources::add(11, [] { throw std::runtime_error("broken"); });
    // Reports gathered before this point are dropped, because the comparison below is with the
    // full list of reports and not a search in it.
    ServiceCatalog::forgetReports();
    for (int32_t type : {12, 8, 101, 11, 10, 42}) {
        RewardWndSources::closed(type);
    }
    // One entry means that the answer for 12 ran once, for its own type, and that the five other
    // closings did not reach it.
    EXPECT_EQ(told, std::vector<int32_t>{12});
    // Types 8 and 101 have no answer here either, yet they are missing from the list: closing them
    // without one is allowed. Type 11 is missing too, since an answer that fails still counts as
    // an answer and goes to the log instead.
    EXPECT_EQ(ServiceCatalog::reportedUnanswered(),
              (std::vector<std::string>{"reward source type 10", "reward source type 42"}));
    EXPECT_NE(logText().find("reward window 11 closed: its source's answer failed (broken)"), std::string::npos);
}

TEST_F(BoxSuccessWndTest, RewardsAreRevealedInTurnAndTheWindowClosesOnlyAfterTheLast) {
    std::vector<int32_t> closed;
    RewardWndSources::add(10, [&] { closed.push_back(10); });
    const std::vector<qz_net::rw> rewards{qz_net::rw(5, 2), qz_net::rw(6, 1), qz_net::rw(7, 3)};
    // The window's arguments are the source type, the rewards and a nested list of extras that
    // depends on the type; type 10 is opened with no extras. The type is spelled int32_t, and the
    // other openings in these tests keep to that as well.
    ASSERT_TRUE(openWnd(WndNameDefine::BOX_REWARD_SUCCESS_WND, Args{int32_t{10}, rewards, Args{}}));
    BoxSuccessWnd* wnd = outposts().m_boxsuccessWnd.get();
    ASSERT_TRUE(wnd);
    // The window holds the whole reward list from the start, in the order given; it is the cells
    // in m_rewardsList that come one by one.
    ASSERT_EQ(wnd->m_rewards.size(), 3u);
    EXPECT_EQ(wnd->m_rewards[1].p_rw->protoid, 6);
    engine::GameObject* sure = wnd->gameObject()->transform()->Find("node/surebtn")->gameObject();
    size_t seenCells = 0;
    // Step 3 is this window's end state. The checks run before each frame, so they cover the state
    // right after opening and each state short of step 3. The bound of 400 frames keeps a stuck
    // reveal from hanging the test, and the assertion after the loop tells a finished reveal from
    // a timeout.
    for (int i = 0; i < 400 && wnd->m_step != 3; ++i) {
        EXPECT_FALSE(sure->activeSelf());
        EXPECT_FALSE(wnd->canClose);
        EXPECT_GE(wnd->m_rewardsList.size(), seenCells); // cells only ever come
        seenCells = wnd->m_rewardsList.size();
        frame();
    }
    ASSERT_EQ(wnd->m_step, 3);
    EXPECT_EQ(wnd->m_rewardsList.size(), 3u);
    EXPECT_TRUE(sure->activeSelf());
    EXPECT_TRUE(wnd->canClose);
    // Three rewards use cells 180 wide from x = 320, so the third cell sits at 320 + 360 = 680.
    EXPECT_EQ(wnd->m_rewardsList[2]->gameObject()->transform()->localPosition().x, 320 + 2 * 180);

    pw->hide(WndNameDefine::BOX_REWARD_SUCCESS_WND, {});
    // The source is told in the course of the closing, so a few frames pass before the check. A
    // single 10 in the list also shows that it is not told twice.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_EQ(closed, std::vector<int32_t>{10});
}

// More rewards than the view holds, on the shipped layouts: each reward comes into view as it is
// appended, the list ends on the last, and a player's drag brings the first back and then the last.
TEST_F(BoxSuccessWndTest, RewardsPastTheViewComeIntoViewAsTheyComeAndADragReachesFirstAndLast) {
    // The layouts are chosen before the window opens, as the sizes measured below are those of the
    // objects the window is built from.
    useShippedLayouts();
    std::vector<qz_net::rw> rewards;
    // Thirteen rewards at five columns make rows of 5, 5 and 3, one row more than the view holds.
    for (int i = 0; i < 13; ++i) {
        rewards.emplace_back(5 + i, 1 + i);
    }
    ASSERT_TRUE(openWnd(WndNameDefine::BOX_REWARD_SUCCESS_WND, Args{int32_t{8}, rewards, Args{}}));
    BoxSuccessWnd* wnd = outposts().m_boxsuccessWnd.get();
    ASSERT_TRUE(wnd && wnd->m_grid);
    engine::GameObject* view = wnd->gameObject()->findChild("node/contentview");
    ASSERT_TRUE(view);
    // Whether a cell draws something and all of it lies inside the view, or none of it does.
    const auto inView = [view](const BoxSuccessCell* cell) {
        return testing::drawnBox(cell->gameObject(), *view) && testing::partsOutsideView(cell->gameObject(), *view).empty();
    };
    // This is stricter than the negation of inView. A cell cut by the view's edge is neither in
    // view nor out of view, so the two checks are not interchangeable.
    const auto outOfView = [view](const BoxSuccessCell* cell) {
        const auto shown = testing::drawnBox(cell->gameObject(), *view);
        const testing::Box box = testing::boxOf(view->GetComponent<engine::ui::UIPanel>()->worldCorners(), *view);
        return shown && !box.overlaps(*shown);
    };
    // A cell shows its item once its reveal has played; its place is the cell's own rectangle.
    const testing::Box viewBox = testing::boxOf(view->GetComponent<engine::ui::UIPanel>()->worldCorners(), *view);
    // The boxes are all expressed in the view's own coordinates, which is what allows holds() and
    // overlaps() to compare them.
    const auto placeOf = [view](const BoxSuccessCell* cell) {
        return testing::boxOf(cell->gameObject()->GetComponent<engine::ui::UIWidget>()->worldCorners(), *view);
    };
    size_t seen = 0;
    for (int i = 0; i < 600 && wnd->m_step != 3; ++i) {
        frame();
        // A reward is measured in the first frame in which its cell exists, so a list that scrolls
        // to it some frames later fails. Frames that add no cell are skipped.
        if (wnd->m_rewardsList.size() == seen) {
            continue;
        }
        seen = wnd->m_rewardsList.size();
        const testing::Box place = placeOf(wnd->m_rewardsList.back().get());
        EXPECT_TRUE(viewBox.holds(place)) << "reward " << seen << " at " << place.text() << " in " << viewBox.text();
    }
    ASSERT_EQ(wnd->m_step, 3);
    ASSERT_EQ(wnd->m_rewardsList.size(), rewards.size());
    const BoxSuccessCell* first = wnd->m_rewardsList.front().get();
    const BoxSuccessCell* last = wnd->m_rewardsList.back().get();
    EXPECT_TRUE(inView(last));
    // The first row must be entirely gone here; otherwise the drag below would have nothing to
    // bring back.
    EXPECT_TRUE(outOfView(first)) << "three rows of rewards in a view two rows high end on the last";

    engine::GameObject* list = wnd->m_grid->touchcontainer();
    // A drag with negative y takes the list back towards its first row, and one with positive y
    // towards its last. The cells are measured sixty frames after each drag, so it is the place
    // where the list has ended up that counts, not the one at the moment of release.
    ASSERT_TRUE(drag(list, {0, -400}));
    frames(60);
    EXPECT_TRUE(inView(first)) << testing::asLines(testing::partsOutsideView(first->gameObject(), *view));
    EXPECT_FALSE(inView(last));
    ASSERT_TRUE(drag(list, {0, 400}));
    frames(60);
    EXPECT_TRUE(inView(last)) << testing::asLines(testing::partsOutsideView(last->gameObject(), *view));
    EXPECT_FALSE(inView(first));
}

} // namespace
} // namespace kt

namespace kt {
namespace {

class BoxRewardWndTest : public testing::CampaignTest {};

TEST_F(BoxRewardWndTest, ABoxShowsItsRewardsAndWhetherItIsClaimedClaimableOrLocked) {
    // Box 31 has three rows, but the one with rewardtype 0 must not be shown, and row 4 belongs to
    // another box. That leaves item 5 twice and item 7 three times, in table order.
    tables.feed(R"({"wild_box_rewards_proto": {
        "1": {"boxId": 31, "rewardtype": 1, "rewardId": 5, "rewardcount": 2},
        "2": {"boxId": 31, "rewardtype": 0, "rewardId": 6, "rewardcount": 1},
        "3": {"boxId": 31, "rewardtype": 1, "rewardId": 7, "rewardcount": 3},
        "4": {"boxId": 32, "rewardtype": 1, "rewardId": 8, "rewardcount": 1}}})");
    struct Case {
        std::vector<int32_t> claimed;
        int32_t progress;
        bool open, got, locked;
    };
    // Scene progress 6 is enough for box 31 and 5 is not. The first case has the progress as well
    // as the claim, so it shows that a claimed box is no longer offered for opening.
    for (const auto& c :
         std::vector<Case>{{{31}, 6, false, true, false}, {{}, 6, true, false, false}, {{}, 5, false, false, true}}) {
        qz_net::outpost_init_s2c m;
        m.received_boxids = c.claimed;
        m.process = {qz_net::scene_process(1, c.progress)};
        // The state arrives as a server message before the window opens, and the window has to
        // show what that message left behind.
        receive(m);
        ASSERT_TRUE(openWnd(WndNameDefine::BOX_REWARD_WND, Args{int32_t{31}}));
        BoxRewardWnd* wnd = outposts().m_boxrewardWnd.get();
        ASSERT_TRUE(wnd);
        std::vector<std::pair<int32_t, int32_t>> rewards;
        for (const auto& cell : wnd->p_rewardCells) {
            rewards.emplace_back(cell->m_protoid, cell->m_count);
        }
        EXPECT_EQ(rewards, (std::vector<std::pair<int32_t, int32_t>>{{5, 2}, {7, 3}}));
        auto* t = wnd->gameObject()->transform();
        // Two rewards remain after the filtering, and the grid has a position of its own for that
        // number.
        EXPECT_EQ(t->Find("bode/rewardGrid")->localPosition().x, BoxRewardWnd::TWOPOSITION);
        // The three parts exclude one another: in each case one of them is active, and the other
        // two are checked to be hidden.
        EXPECT_EQ(t->Find("bode/openBtn")->gameObject()->activeSelf(), c.open) << c.progress;
        EXPECT_EQ(t->Find("bode/hadgetLb")->gameObject()->activeSelf(), c.got) << c.progress;
        EXPECT_EQ(t->Find("bode/unopenLb")->gameObject()->activeSelf(), c.locked) << c.progress;
        pw->hide(WndNameDefine::BOX_REWARD_WND, {});
        // Waits until the manager has let go of the window, so that the next case reads a newly
        // opened one and not the one that is closing.
        for (int i = 0; i < 5 && outposts().m_boxrewardWnd; ++i) {
            frame();
        }
    }
}

} // namespace
} // namespace kt

namespace kt {
namespace {

class RewardTipTest : public testing::CampaignTest {
protected:
    engine::GameObject* at(BaseWnd* w, std::string_view path) { return w->gameObject()->findChild(path); }
};

TEST_F(RewardTipTest, AServerGiftNamesItsGiverEscapedAndAVipGainHidesTheLikeButton) {
    std::vector<int64_t> liked;
    // The hook stands in for the chat's like button and packs its call into one number: role 42
    // with type 1 is recorded as 42 * 10 + 1 = 421.
    ChatHooks::get().setEvaluateData = [&](engine::GameObject*, int64_t roleId, int32_t type, int32_t, bool, bool) {
        liked.push_back(roleId * 10 + type);
    };
    qz_net::display_role giver;
    giver.roleid = 42;
    // The name carries label markup on purpose: a colour tag and its end. Escaping turns each "["
    // into "[[]", so "[ff0000]" becomes "[[]ff0000]", which no longer contains the sequence
    // "[ff0000]" that the second search looks for.
    giver.rolename = "[ff0000]Mallory[-]";
    const std::vector<qz_net::rw> rewards{qz_net::rw(5, 2)};
    // For type 11 the extras hold the giver's role; the window takes both the name in the tip and
    // the role id for the like button from it.
    ASSERT_TRUE(openWnd(WndNameDefine::BOX_REWARD_SUCCESS_WND, Args{int32_t{11}, rewards, Args{giver}}));
    BoxSuccessWnd* wnd = outposts().m_boxsuccessWnd.get();
    ASSERT_TRUE(wnd && wnd->m_evaluateTip);
    const std::string tip = at(wnd, "node/toppanel/tipLb")->GetComponent<engine::ui::UILabel>()->text();
    // The giver's own markup stays text: its "[" is escaped, so it cannot colour or link the line.
    EXPECT_NE(tip.find("[[]ff0000]Mallory[[]-]"), std::string::npos) << tip;
    EXPECT_EQ(tip.find("[ff0000]"), std::string::npos) << tip;
    EXPECT_EQ(liked, std::vector<int64_t>{421});
    EXPECT_TRUE(at(wnd, "node/toppanel/evaluatepos")->activeSelf());
    pw->hide(WndNameDefine::BOX_REWARD_SUCCESS_WND, {});
    frame();

    // For type 9 the extras hold a plain number instead, the VIP experience gained. The window
    // pointer must be read again after this opening, since the earlier window was hidden.
    ASSERT_TRUE(openWnd(WndNameDefine::BOX_REWARD_SUCCESS_WND, Args{int32_t{9}, rewards, Args{int32_t{250}}}));
    wnd = outposts().m_boxsuccessWnd.get();
    ASSERT_TRUE(wnd && wnd->m_evaluateTip);
    // The like part still exists in this window and is merely inactive, so it is its active state
    // that has to be checked and not its presence.
    EXPECT_FALSE(wnd->m_evaluateTip->activeSelf());
    const std::string vip = at(wnd, "node/toppanel/tipLb")->GetComponent<engine::ui::UILabel>()->text();
    EXPECT_NE(vip.find("VIP experience +250"), std::string::npos) << vip;
    // The hook refers to the local list above, so it must be gone before that list is.
    ChatHooks::reset();
}

TEST_F(RewardTipTest, TheContentLayoutsCarryEveryPartTheWindowsFind) {
    assets->useContentLayouts("Field", {"BoxWnd", "BoxSuccessWnd", "BoxSuccesswithTitleWnd"});
    const std::vector<qz_net::rw> rewards{qz_net::rw(5, 2), qz_net::rw(6, 1)};
    // The reward windows' title and confirm label; the box window has neither.
    struct Case {
        std::string_view name;
        Args args;
        const char* title;
    };
    const std::vector<Case> wnds = {
        {WndNameDefine::BOX_REWARD_WND, Args{int32_t{31}}, nullptr},
        {WndNameDefine::BOX_REWARD_SUCCESS_WND, Args{int32_t{9}, rewards, Args{int32_t{5}}}, "Rewards"},
        {WndNameDefine::BOX_REWARD_SUCCESS_WITH_TITLE_WND,
         Args{int32_t{102}, std::vector<BoxSuccessTitleData>{{1, rewards}}, Args{}}, "Holiday Rewards"}};
    // A missing object or label gives a text that matches no expected one, so a part absent from
    // the layout shows up as a failed comparison and not as a null access.
    auto text = [this](BaseWnd* w, std::string_view path) {
        engine::GameObject* go = at(w, path);
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : std::string("<no label>");
    };
    for (const auto& [name, args, title] : wnds) {
        // The log is searched from this position on, so that a message from one window's loading
        // is not blamed on the next.
        const size_t logBefore = logText().size();
        BaseWnd* w = openWnd(name, args);
        ASSERT_TRUE(w) << name;
        EXPECT_FALSE(w->gameObject()->isBlank()) << name;
        // The frames run before the log is read, so that whatever the window loads while it
        // reveals its rewards is covered too.
        for (int i = 0; i < 40; ++i) {
            frame();
        }
        EXPECT_EQ(logText().find("Prefabs/", logBefore), std::string::npos) << name << logText().substr(logBefore);
        if (title) {
            EXPECT_EQ(text(w, "node/rewardstrLb"), title) << name;
            EXPECT_EQ(text(w, "node/surebtn/btnLb"), "OK") << name;
        }
        pw->hide(name, {});
        for (int i = 0; i < 30; ++i) {
            frame();
        }
    }
}

TEST_F(RewardTipTest, TheTitledWindowPlacesGroupsBelowEachOther) {
    // Title y of the next group after one of n rewards, and where rewards sit.
    struct Case {
        int32_t rewards, i;
        float x, y;
    };
    for (const auto& c : std::vector<Case>{{1, 0, 500, -100},
                                           {3, 2, 320 + 2 * 180, -100},
                                           {4, 3, 290 + 3 * 140, -100},
                                           {7, 5, 220, -240},
                                           {7, 6, 360, -240}}) {
        // The first argument is the y of the group's title. The first row lies 60 below it, at -40
        // - 60 = -100, and each further row 140 lower. Of seven rewards, index 5 opens the second
        // row at x = 220, y = -100 - 140 = -240, and index 6 is one cell of 140 to the right.
        const engine::Vector2 p = BoxSuccessWithTitleWnd::cellPos(-40, c.rewards, c.i);
        EXPECT_EQ(std::make_pair(p.x, p.y), std::make_pair(c.x, c.y)) << c.rewards << " rewards, #" << c.i;
    }
    // The next title lies 140 lower for each row used: seven rewards take two rows, -40 - 280 =
    // -320, while five still fit in one, -40 - 140 = -180.
    EXPECT_EQ(BoxSuccessWithTitleWnd::nextTitleY(-40, 7), -320);
    EXPECT_EQ(BoxSuccessWithTitleWnd::nextTitleY(-40, 5), -180);

    std::vector<int32_t> closed;
    for (int32_t type : {102, 101}) {
        // The type is captured by value because it changes with the loop, whereas the list is
        // shared by both answers and outlives the loop.
        RewardWndSources::add(type, [&closed, type] { closed.push_back(type); });
    }
    const std::vector<qz_net::rw> seven = itemRewards(7);
    const std::vector<BoxSuccessTitleData> groups{BoxSuccessTitleData(1, seven),
                                                  BoxSuccessTitleData(2, {qz_net::rw(3, 1), qz_net::rw(4, 1)})};
    for (int32_t type : {102, 101}) {
        // Emptied for each round, so that the check at its end sees the closings of this window
        // alone.
        closed.clear();
        ASSERT_TRUE(openWnd(WndNameDefine::BOX_REWARD_SUCCESS_WITH_TITLE_WND, Args{type, groups, Args{}}));
        BoxSuccessWithTitleWnd* wnd = outposts().m_boxsuccesstitleWnd.get();
        ASSERT_TRUE(wnd);
        engine::GameObject* sure = at(wnd, "node/surebtn");
        // The titled window ends on step 4, not on step 3 as the plain reward window does.
        for (int i = 0; i < 600 && wnd->m_step != 4; ++i) {
            EXPECT_FALSE(sure->activeSelf());
            EXPECT_FALSE(wnd->canClose);
            frame();
        }
        ASSERT_EQ(wnd->m_step, 4);
        EXPECT_TRUE(sure->activeSelf());
        ASSERT_EQ(wnd->m_rewardsList.size(), 9u);
        // The second group's title is two rows of the first below it.
        EXPECT_EQ(wnd->m_height, -40 - 280);
        // Rewards are numbered through all groups: indices 0 to 6 belong to the first, so index 7
        // is the first reward of the second group, 60 below that group's title at -320.
        EXPECT_EQ(wnd->m_rewardsList[7]->gameObject()->transform()->localPosition().y, -320 - 60);
        const std::string title = at(wnd, "node/rewardstrLb")->GetComponent<engine::ui::UILabel>()->text();
        EXPECT_NE(title.find(type == 102 ? "Holiday Rewards" : "Rewards"), std::string::npos);
        // The group titles: the gold egg's texts, empty for any other type.
        std::vector<std::string> titles;
        engine::GameObject* content = at(wnd, "node/contentview/content");
        // Titles and reward cells are children of the same object. A child without the cell
        // component is therefore taken for a title, and a new kind of child in this list would be
        // counted as one.
        for (size_t i = 0; i < content->childCount(); ++i) {
            if (!content->child(i)->GetComponent<BoxSuccessWithTitleCell>()) {
                titles.push_back(content->child(i)->findChild("titleLb")->GetComponent<engine::ui::UILabel>()->text());
            }
        }
        ASSERT_EQ(titles.size(), 2u);
        if (type == 102) {
            EXPECT_NE(titles[0].find("Reward"), std::string::npos);
            EXPECT_NE(titles[1].find("Grand Reward"), std::string::npos);
        } else {
            // Type 101 still gets a title object for each group, with empty text, so the positions
            // of the rewards are the same for both types.
            EXPECT_EQ(titles, (std::vector<std::string>{"", ""}));
        }
        pw->hide(WndNameDefine::BOX_REWARD_SUCCESS_WITH_TITLE_WND, {});
        frame();
        EXPECT_EQ(closed, std::vector<int32_t>{type});
    }
}

// The titled window as it ships: each reward shows inside the view as it comes, and with the rewards
// of a group's first row its title above them; the view lies on the screen.
TEST_F(RewardTipTest, TheTitledWindowShowsEachTitleAndRewardInsideItsViewAsItComes) {
    useShippedLayouts();
    const std::vector<qz_net::rw> seven = itemRewards(7);
    const std::vector<BoxSuccessTitleData> groups{BoxSuccessTitleData(1, seven),
                                                  BoxSuccessTitleData(2, {qz_net::rw(3, 1), qz_net::rw(4, 1)})};
    ASSERT_TRUE(openWnd(WndNameDefine::BOX_REWARD_SUCCESS_WITH_TITLE_WND, Args{int32_t{102}, groups, Args{}}));
    BoxSuccessWithTitleWnd* wnd = outposts().m_boxsuccesstitleWnd.get();
    ASSERT_TRUE(wnd);
    engine::GameObject* view = at(wnd, "node/contentview");
    engine::GameObject* content = at(wnd, "node/contentview/content");
    // The view is measured in the window's own coordinates here, unlike the parts below, which are
    // measured against the view. The box it must fit in is 1136 by 640 around the window's origin.
    const testing::Box shown =
        testing::boxOf(view->GetComponent<engine::ui::UIPanel>()->worldCorners(), *wnd->gameObject());
    EXPECT_TRUE((testing::Box{-568, -320, 568, 320}.holds(shown))) << shown.text();
    size_t seen = 0;
    engine::GameObject* title = nullptr;
    int rewardsOfTitle = 0;
    std::vector<std::string> titlesSeen;
    for (int i = 0; i < 600 && wnd->m_step != 4; ++i) {
        frame();
        // A new child is noticed by the count alone, and just the newest one is looked at. The
        // loop thus relies on a title and its first reward arriving in different frames; if they
        // came together, the title would be passed over.
        if (content->childCount() == seen) {
            continue;
        }
        seen = content->childCount();
        engine::GameObject* newest = content->child(seen - 1);
        if (!newest->GetComponent<BoxSuccessWithTitleCell>()) {
            // A title is not measured when it arrives but together with the rewards that follow
            // it, and the count of its rewards starts again from zero.
            title = newest;
            rewardsOfTitle = 0;
            continue;
        }
        ++rewardsOfTitle;
        EXPECT_EQ(testing::partsOutsideView(newest, *view), std::vector<std::string>{}) << "child " << seen - 1;
        // Past the first row the list may scroll the title away to make room, so it is required to
        // stay in view just for the first CELL_ROWNUMS rewards of its group.
        if (title && rewardsOfTitle <= BoxSuccessWithTitleWnd::CELL_ROWNUMS) {
            const auto outside = testing::partsOutsideView(title, *view);
            EXPECT_EQ(outside, std::vector<std::string>{}) << "the title over reward " << rewardsOfTitle;
            // The text is noted once per group, with its first reward, and only if the whole title
            // is in view. The size check after the loop therefore shows that both titles were
            // really visible.
            if (outside.empty() && rewardsOfTitle == 1) {
                titlesSeen.push_back(title->findChild("titleLb")->GetComponent<engine::ui::UILabel>()->text());
            }
        }
    }
    ASSERT_EQ(wnd->m_step, 4);
    EXPECT_EQ(wnd->m_rewardsList.size(), 9u);
    ASSERT_EQ(titlesSeen.size(), 2u);
    EXPECT_NE(titlesSeen[0].find("Reward"), std::string::npos) << titlesSeen[0];
}

// Groups past the titled window's view: the list ends on the last reward, and a player's drag
// brings the first group's title back into the view and then the last reward again.
TEST_F(RewardTipTest, TheTitledWindowsFirstTitleAndLastRewardAreReachedByADrag) {
    useShippedLayouts();
    const std::vector<qz_net::rw> seven = itemRewards(7);
    // The titles lie at -40, -320 and -600, since each group of seven takes two rows, or 280. The
    // third group uses id 2 again, so the id is not unique within a window.
    const std::vector<BoxSuccessTitleData> groups{BoxSuccessTitleData(1, seven), BoxSuccessTitleData(2, seven),
                                                  BoxSuccessTitleData(2, {qz_net::rw(3, 1), qz_net::rw(4, 1)})};
    ASSERT_TRUE(openWnd(WndNameDefine::BOX_REWARD_SUCCESS_WITH_TITLE_WND, Args{int32_t{102}, groups, Args{}}));
    BoxSuccessWithTitleWnd* wnd = outposts().m_boxsuccesstitleWnd.get();
    ASSERT_TRUE(wnd);
    for (int i = 0; i < 900 && wnd->m_step != 4; ++i) {
        frame();
    }
    // The places are compared only after the reveal has ended, because the list still moves by
    // itself while rewards are being added.
    ASSERT_EQ(wnd->m_step, 4);
    engine::GameObject* view = at(wnd, "node/contentview");
    engine::GameObject* content = at(wnd, "node/contentview/content");
    // The first child is the first group's title, as a group's title is added before its rewards.
    engine::GameObject* firstTitle = content->child(0);
    engine::GameObject* last = wnd->m_rewardsList.back()->gameObject();
    const auto inView = [view](engine::GameObject* go) {
        return testing::drawnBox(go, *view) && testing::partsOutsideView(go, *view).empty();
    };
    EXPECT_TRUE(inView(last)) << testing::asLines(testing::partsOutsideView(last, *view));
    // Without this check the drag would prove nothing: a list that fitted the view as a whole
    // would show the first title anyway.
    EXPECT_FALSE(inView(firstTitle));
    engine::GameObject* list = content->GetComponent<QVGridList>()->touchcontainer();
    // The scrolling belongs to the list component on the content object, so the drag is made on
    // its touch container and not on the view or on a cell.
    ASSERT_TRUE(drag(list, {0, -600}));
    frames(60);
    EXPECT_TRUE(inView(firstTitle)) << testing::asLines(testing::partsOutsideView(firstTitle, *view));
    ASSERT_TRUE(drag(list, {0, 600}));
    frames(60);
    EXPECT_TRUE(inView(last)) << testing::asLines(testing::partsOutsideView(last, *view));
}

} // namespace
} // namespace kt
