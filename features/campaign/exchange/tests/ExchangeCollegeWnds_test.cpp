// The exchange ladder's other windows on their own layouts: one college with its rewards, tries and
// what its challenge asks for first; the recorded fights of a college; the exchange building; and
// the figures of the ladder's stage, chosen and dragged.
#include "defs/AttrKeyDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "features/campaign/exchange/ExChangeManager.h"
#include "features/campaign/exchange/ExchangeWnd.h"
#include "features/campaign/outposts/BuyCountWnd.h"
#include "features/campaign/outposts/StrategyWnd.h"
#include "features/campaign/testing/ModelCacheScope.h"
#include "features/campaign/tests/CampaignTestSupport.h"
#include "features/city/BuildingData.h"
#include "features/items/Feature.h"
#include "features/items/ItemServices.h"
#include "protocol/exchange_ladder.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"

#include "engine/Console.h"
#include "engine/Object.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

std::string textAt(engine::GameObject* root, std::string_view path) {
    auto* lb = root ? UIUtils::componentAt<engine::ui::UILabel>(root, path) : nullptr;
    return lb ? lb->text() : std::string("<none>");
}

// Reads activeInHierarchy, so a node that is active itself under an inactive parent counts as
// hidden. A null root or an unknown path also gives false, so a false answer covers an absent node
// as well as a hidden one.
bool shownAt(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = root ? root->findChildExact(path) : nullptr;
    return go && go->activeInHierarchy();
}

// Runs the windows on the content directory's own layouts and drives them by messages passed to
// receive() and by direct calls on the window objects. Windows are reached through the Ref slots
// of the ladder and outpost managers: a filled slot means the window is there, an empty one that
// it has gone. Requests are recognised by the log line they leave.
class ExchangeCollegeTest : public testing::CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        for (const char* layout : {"ExChange/ExChangeRewardWnd", "ExChange/ExchangeBuildingWnd", "Field/StrategyWnd",
                                   "ExChange/NewExChangeWnd"}) {
            // Maps the asset path the client asks for to the file in the content directory. The
            // mapping has to be in place before a test opens the window.
            assets->fixtures[std::string("Prefabs/UI/") + layout + ".prefab"] =
                kt::testing::contentDir() + "/Prefabs/UI/" + layout + ".prefab";
        }
        assets->fixtures["Prefabs/Item/jiaoliutai/jiaoliutaiPrefab.prefab"] =
            kt::testing::contentPath("Prefabs/Item/jiaoliutai/jiaoliutaiPrefab.prefab");
        // College 1 stands on outpost 6001 and college 2 on 6002; each has 5 free tries at 6
        // stamina. The reward rows all belong to 6001 and cover the sums under test: resource 1
        // has a type 1 row alone, resource 3 has a type 1 and a type 2 row, and resource 5 has a
        // type 4 row alone.
        tables.feed(R"({
          "exchange_proto": {"1": {"outpostid": 6001, "finishdes": "Win in time", "protoid": 11, "scale": 1.5},
                             "2": {"outpostid": 6002, "finishdes": "Second", "protoid": 12, "scale": 1}},
          "wild_outpost_proto": {
            "6001": {"cost": 6, "totalcount": 5, "name": "Sage", "des": "Old", "battlelevel": 900, "model_id": 11, "instanceId": 9},
            "6002": {"cost": 6, "totalcount": 5, "model_id": 12}},
          "wild_outpost_rewards_proto": {
            "1": {"outpostId": 6001, "outposttype": 1, "rewardId": 1, "rewardcount": 10},
            "2": {"outpostId": 6001, "outposttype": 1, "rewardId": 3, "rewardcount": 5},
            "3": {"outpostId": 6001, "outposttype": 2, "rewardId": 3, "rewardcount": 20},
            "4": {"outpostId": 6001, "outposttype": 4, "rewardId": 5, "rewardcount": 7}},
          "model_config": {"11": {"prefab": "m_a", "scale": 1, "init_action": "idle_02", "angle": 30},
                           "12": {"prefab": "m_b", "scale": 1}},
          "build_proto": {"106": {"namekey": "BUILDING_NAME_106"}}
        })");
        Global::install<ExChangeManager>();
        // Records the request for the stamina purchase instead of opening anything, so a test can
        // tell that stamina was asked for by looking at staminaPrompts.
        Services<FlyWordHooks>::get().openBuyPhysicalWnd = [this](bool isAuto) { staminaPrompts.push_back(isAuto); };
    }
    // The stamina hook captures this fixture, so the hooks are dropped here, while the fixture
    // still exists, and before the base class takes down the rest.
    void TearDown() override {
        Services<FlyWordHooks>::reset();
        ItemHooks::reset();
        ResCellHooks::get().addResTips = savedResTips;
        CampaignTest::TearDown();
    }
    ExChangeManager& ladder() { return *Global::get<ExChangeManager>(); }
    // Sends the whole initial state of the ladder. Tests call it again to start over, because an
    // initialisation replaces the beaten colleges and the records instead of adding to them.
    void init(std::vector<int32_t> beaten, std::vector<qz_net::orecord> records = {}) {
        qz_net::exchange_init_s2c m;
        m.ids = std::move(beaten);
        m.records = std::move(records);
        receive(m);
    }
    // Writes the attribute straight into the lord's data, with no server message involved.
    void setStamina(int32_t v) {
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_SELF_PHYSICAL, v);
    }
    // The window appears in its slot some frames after the request, so this polls the slot for up
    // to 10 frames. It returns null if the window never came, which callers must assert on. A slot
    // that is still filled ends the wait at once, so a former window has to be closed first.
    template <class W> W* openAndWait(std::string_view name, Args args, engine::Ref<W>& slot) {
        openWnd(name, std::move(args));
        for (int i = 0; i < 10 && !slot; ++i) {
            frame();
        }
        return slot.get();
    }
    // Hiding takes several frames, so this runs up to 60 until the predicate holds. Running out of
    // frames is not reported here; a caller that depends on the window being gone has to check it.
    void closeAndWait(std::string_view name, const std::function<bool()>& gone) {
        pw->hide(name, {});
        for (int i = 0; i < 60 && !gone(); ++i) {
            frame();
        }
    }
    // A request counts as made when the log holds "<request> is not sent" at or after the offset.
    // Callers take the offset just before the action, so an earlier request of the same name is
    // not counted again.
    bool sent(const std::string& request, size_t from) const {
        return logText().find(request + " is not sent", from) != std::string::npos;
    }
    std::vector<bool> staminaPrompts;
    // Holds the resource tip hook that the held-icon test replaces; TearDown puts it back.
    decltype(ResCellHooks::get().addResTips) savedResTips;
};

TEST_F(ExchangeCollegeTest, TheCollegeWindowShowsItsCollegeAndItsRewardsUntilBeaten) {
    // The record's numbers are the college, the tries made and the tries bought.
    init({}, {testing::record(1, 2, 1)});
    const size_t logBefore = logText().size();
    ExChangeRewardWnd* w = openAndWait(WndNameDefine::EXCHANGE_REWARD_WND, Args{int32_t{1}}, ladder().m_rewardwnd);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->gameObject()->isBlank());
    // A child the window looks up by a path its layout lacks leaves a "no child" line under the
    // layout's name, so this checks the code's paths against the real layout.
    EXPECT_FALSE(engine::Console::contains("ExChangeRewardWnd.prefab: no child")) << logText().substr(logBefore);
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(textAt(root, "nameLb"), "Sage");
    EXPECT_EQ(textAt(root, "desLb"), "Old");
    EXPECT_EQ(textAt(root, "fightLb"), "900");
    EXPECT_EQ(textAt(root, "tipLb"), "Win in time");
    EXPECT_EQ(textAt(root, "costnode/costLb"), "6");
    EXPECT_EQ(textAt(root, "costnode/leftLb"), "4"); // 5 free + 1 bought - 2 made
    EXPECT_FALSE(shownAt(root, "finishSp"));
    // A line of first-clear rows alone, one of a first-clear and a normal row summed, and the
    // row kept for beaten levels counted all the same.
    EXPECT_EQ(w->m_topRewardId, (std::vector<int32_t>{1, 3, 5}));
    // The suffix marks a sum that a first-clear row is part of. Resource 1 has its 10 from such a
    // row, resource 3 adds 5 first-clear to 20 normal for 25, and resource 5 has only its type 4
    // row of 7, so it goes without.
    EXPECT_EQ(textAt(root, "reward/expSlot/numLb"), "[ffeec8]10First clear[-]");
    EXPECT_EQ(textAt(root, "reward/moneySlot/numLb"), "[ffeec8]25First clear[-]");
    EXPECT_EQ(textAt(root, "reward/firstSlot/numLb"), "[ffeec8]7[-]");

    // The day's counters of every college: only the college window follows, without a tip.
    qz_net::exchange_records_update_s2c push;
    // Two more tries made with the same one bought: 5 free + 1 bought - 4 made leaves 2. The
    // window is not reopened, so the label itself has to follow the message.
    push.records = {testing::record(1, 4, 1)};
    receive(push);
    EXPECT_EQ(textAt(root, "costnode/leftLb"), "2");
    // exchange_update_record_s2c, the answer to a purchase, does show a tip when the bought count
    // changes; this push of counters must stay silent.
    EXPECT_TRUE(Global::use<FlyWordManager>().m_tipsList.empty());

    // Beaten: the mark shows and the first-clear rows are gone.
    qz_net::exchange_update_s2c beaten;
    beaten.add_id = 1;
    receive(beaten);
    // The window is closed and opened again so that it builds its rewards from the new state. The
    // wait matters, since openAndWait would accept the old window while its slot is still filled.
    closeAndWait(WndNameDefine::EXCHANGE_REWARD_WND, [this] { return !ladder().m_rewardwnd; });
    w = openAndWait(WndNameDefine::EXCHANGE_REWARD_WND, Args{int32_t{1}}, ladder().m_rewardwnd);
    ASSERT_TRUE(w);
    EXPECT_TRUE(shownAt(w->gameObject(), "finishSp"));
    // Resource 1 had nothing but its first-clear row and drops out, while resource 3 keeps its
    // normal 20. Slots are filled by position and not by resource: expSlot now shows resource 3,
    // moneySlot takes resource 5, and the third slot is left empty and hidden.
    EXPECT_EQ(w->m_topRewardId, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(textAt(w->gameObject(), "reward/expSlot/numLb"), "[ffeec8]20[-]");
    EXPECT_FALSE(shownAt(w->gameObject(), "reward/firstSlot"));
}

// The stamina cost's icon of the ladder and of a college shows the stamina's tip while a finger
// holds it, over the window's background box it lies on.
TEST_F(ExchangeCollegeTest, TheStaminaIconsShowTheStaminasTipWhileHeld) {
    // Collects the resource id of each tip in the order of the presses.
    std::vector<int32_t> tips;
    ItemHooks::get().openItemTip = [&](int32_t protoId, engine::GameObject*, int32_t) { tips.push_back(protoId); };
    ItemHooks::get().closeItemTip = [] {};
    // Resource icons get their press tip from the items feature, as in the client.
    savedResTips = ResCellHooks::get().addResTips;
    features::items::installResourceTips();
    init({});
    ExChangeRewardWnd* college = openAndWait(WndNameDefine::EXCHANGE_REWARD_WND, {int32_t{1}}, ladder().m_rewardwnd);
    ASSERT_TRUE(college);
    frame();
    ASSERT_TRUE(fingerDown(college->gameObject()->findChildExact("costnode/physp")));
    fingerUp();
    // The college window has to be gone before the ladder is pressed, so that the second tip can
    // come only from the ladder's own icon.
    closeAndWait(WndNameDefine::EXCHANGE_REWARD_WND, [&] { return !ladder().m_rewardwnd; });
    NewExChangeWnd* wnd = openAndWait(WndNameDefine::EXCHANGE_WND_NAME, {}, ladder().m_wnd);
    ASSERT_TRUE(wnd);
    frame();
    ASSERT_TRUE(fingerDown(wnd->gameObject()->findChildExact("bottom/costnode/physp")));
    fingerUp();
    // Exactly one tip for each window, both for stamina; a press that opened two tips or none
    // would change the length.
    EXPECT_EQ(tips, (std::vector<int32_t>{ResourceTypeDefine::PHYSICAL, ResourceTypeDefine::PHYSICAL}));
}

TEST_F(ExchangeCollegeTest, TheCollegesChallengeAsksForStaminaThenForTries) {
    struct Case {
        int32_t stamina, used;
        const char* outcome;
    };
    // A challenge costs 6 stamina and the college has 5 free tries. With 5 stamina the stamina is
    // asked for whether or not a try is left, which fixes the order of the two checks. With
    // exactly 6 the stamina is enough, so 5 used tries lead to the purchase and 0 used ones to the
    // request.
    for (const auto& c : std::vector<Case>{{5, 5, "stamina"}, {5, 0, "stamina"}, {6, 5, "buy 2"}, {6, 0, "sent"}}) {
        staminaPrompts.clear();
        // Replaces the record of the case before, so the used tries do not add up over the loop.
        init({}, {testing::record(1, c.used, 0)});
        setStamina(c.stamina);
        ExChangeRewardWnd* w = openAndWait(WndNameDefine::EXCHANGE_REWARD_WND, Args{int32_t{1}}, ladder().m_rewardwnd);
        ASSERT_TRUE(w);
        const size_t from = logText().size();
        w->onChallenge();
        // A fixed number of frames, because any of the outcomes may follow and a window needs a
        // few frames to appear. Waiting for one expected outcome would hide a wrong one.
        for (int i = 0; i < 3; ++i) {
            frame();
        }
        // The kind is part of the outcome because the buy window opens in two ways: kind 2 after a
        // challenge that found no try left, kind 1 from the buy button.
        const std::string outcome = !staminaPrompts.empty() ? "stamina"
                                    : outposts().m_buyWnd   ? "buy " + std::to_string(outposts().m_buyWnd->p_kind)
                                    : sent("exchange_challenge_c2s", from) ? "sent"
                                                                           : "nothing";
        EXPECT_EQ(outcome, c.outcome) << c.stamina << " stamina, " << c.used << " used";
        if (outposts().m_buyWnd) {
            EXPECT_EQ(outposts().m_buyWnd->p_buyType, 3);
            // The challenge's window must be gone before the buy button is tried, or the wait
            // below would end at once on the old window of kind 2.
            closeAndWait(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, [this] { return !outposts().m_buyWnd; });
        }
        // The buy button always offers the purchase of its own accord.
        w->onBuyChallenge();
        for (int i = 0; i < 3 && !outposts().m_buyWnd; ++i) {
            frame();
        }
        ASSERT_TRUE(outposts().m_buyWnd);
        EXPECT_EQ(outposts().m_buyWnd->p_kind, 1);
        // Its answer buys on this college.
        const size_t before = logText().size();
        // Calls the callback the college handed to the buy window, as a purchase of two tries
        // confirmed there would.
        outposts().m_buyWnd->p_buy(2);
        EXPECT_TRUE(sent("exchange_buy_times_c2s", before));
        closeAndWait(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, [this] { return !outposts().m_buyWnd; });
        // Both slots have to be empty before the next case, which waits on them again with other
        // stamina and tries.
        closeAndWait(WndNameDefine::EXCHANGE_REWARD_WND, [this] { return !ladder().m_rewardwnd; });
    }
}

TEST_F(ExchangeCollegeTest, TheBuyWindowACollegeOpensBuysForItOnlyWhileTheCollegeWindowIsThere) {
    // Two made and three bought are different numbers, so p_bought would show it if the window had
    // been given the tries made instead.
    init({}, {testing::record(1, 2, 3)});
    ExChangeRewardWnd* w = openAndWait(WndNameDefine::EXCHANGE_REWARD_WND, Args{int32_t{1}}, ladder().m_rewardwnd);
    ASSERT_TRUE(w);
    w->onBuyChallenge();
    for (int i = 0; i < 3 && !outposts().m_buyWnd; ++i) {
        frame();
    }
    ASSERT_TRUE(outposts().m_buyWnd);
    // The college's count bought today, the buy button's mode and the exchange's price kind.
    EXPECT_EQ(outposts().m_buyWnd->p_bought, 3);
    EXPECT_EQ(outposts().m_buyWnd->p_kind, static_cast<int32_t>(OutPostDefine::OutPostBuyLeftType::AUTO));
    EXPECT_EQ(outposts().m_buyWnd->p_buyType, static_cast<int32_t>(OutPostDefine::BUY_TIMES_TYPE::EXCHANGE));
    // Copied out, so that it can still be called after the college window, and whatever it refers
    // to there, has been destroyed.
    const std::function<void(int32_t)> answer = outposts().m_buyWnd->p_buy;
    ASSERT_TRUE(answer);
    size_t from = logText().size();
    answer(2);
    EXPECT_TRUE(sent("exchange_buy_times_c2s", from));
    // Once the college window is gone a late answer buys nothing and reaches no freed window.
    const engine::Ref<ExChangeRewardWnd> college(w);
    closeAndWait(WndNameDefine::EXCHANGE_REWARD_WND, [this] { return !ladder().m_rewardwnd; });
    if (college) { // kept hidden for its next opening
        // Destroys the object on the spot, so the assertion after it can rely on the window really
        // being gone and not just hidden.
        engine::Object::DestroyImmediate(college->gameObject());
    }
    ASSERT_FALSE(college);
    // Moved past the first request, whose log line would otherwise be found again.
    from = logText().size();
    answer(2);
    EXPECT_FALSE(sent("exchange_buy_times_c2s", from));
    // The buy window does not go with the college window that opened it, so it is closed on its
    // own.
    closeAndWait(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, [this] { return !outposts().m_buyWnd; });
}

TEST_F(ExchangeCollegeTest, APurchaseAnswerClosesTheBuyWindowOnlyWhenTheBoughtCountMoved) {
    // With nothing beaten the ladder opens on college 1, the college all the records below belong
    // to, so its left count is the one on show.
    init({});
    NewExChangeWnd* ladderWnd = openAndWait(WndNameDefine::EXCHANGE_WND_NAME, {}, ladder().m_wnd);
    ASSERT_TRUE(ladderWnd);
    auto leftShown = [&] { return textAt(ladderWnd->gameObject(), "bottom/costnode/leftcountLb"); };
    struct Case {
        qz_net::orecord record;
        bool tip;
        std::string left;
    };
    // A new record, the same bought count again (silent), then a changed one.
    for (const auto& c : std::vector<Case>{{testing::record(1, 1, 0), true, "4"},
                                           {testing::record(1, 3, 0), false, "2"},
                                           {testing::record(1, 3, 2), true, "4"}}) {
        Global::use<FlyWordManager>().m_tipsList.clear();
        // Opened directly with an empty callback, since nothing is bought through it here; what
        // counts is whether the message closes it.
        openWnd(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, Args{0, 1, 3, std::function<void(int32_t)>()});
        for (int i = 0; i < 3 && !outposts().m_buyWnd; ++i) {
            frame();
        }
        ASSERT_TRUE(outposts().m_buyWnd);
        qz_net::exchange_update_record_s2c m;
        m.record = c.record;
        receive(m);
        // Stops early once the window has closed. In the silent case it runs all 60 frames, which
        // gives the window ample time to close if it wrongly would.
        for (int i = 0; i < 60 && outposts().m_buyWnd; ++i) {
            frame();
        }
        EXPECT_EQ(!outposts().m_buyWnd, c.tip) << c.record.challenge_times << "/" << c.record.buy_times;
        EXPECT_EQ(!Global::use<FlyWordManager>().m_tipsList.empty(), c.tip);
        // The ladder's label follows the record in all three cases, even where neither tip nor
        // closing happens.
        EXPECT_EQ(leftShown(), c.left);
        // After the silent case a buy window is still open and has to go before the next one is
        // awaited.
        closeAndWait(WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, [this] { return !outposts().m_buyWnd; });
    }
}

TEST_F(ExchangeCollegeTest, RecordedFightsAreListedInOrderAndWatchedAsTheCollegesOwn) {
    // None recorded: a tip and no window.
    qz_net::exchange_hint_list_s2c none;
    none.exchangeid = 2;
    receive(none);
    // These frames give a window the chance to appear, so that its absence below means something.
    frame();
    frame();
    EXPECT_FALSE(outposts().m_strategyWnd);
    ASSERT_EQ(Global::use<FlyWordManager>().m_tipsList.size(), 1u);
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList.front(), "No strategy for this stage yet.");

    qz_net::exchange_hint_list_s2c three;
    three.exchangeid = 2;
    // The level is the video id less 60, so 71, 72 and 73 give levels 11, 12 and 13 and each row
    // can be told from the others. Each name carries an opening colour tag.
    for (int64_t video : {71, 72, 73}) {
        qz_net::outpost_replay r;
        r.video_id = video;
        r.role.rolename = "P[ff0000]" + std::to_string(video);
        r.role.rolelevel = static_cast<int32_t>(video - 60);
        three.list.push_back(r);
    }
    const size_t logBefore = logText().size();
    receive(three);
    // The window, its grid and the grid's cells arrive in turn, so each is tested before the next
    // is reached. The third cell is the last one needed.
    for (int i = 0; i < 10 && !(outposts().m_strategyWnd && outposts().m_strategyWnd->m_strategyGrid &&
                                outposts().m_strategyWnd->m_strategyGrid->GetCellByIndex(2));
         ++i) {
        frame();
    }
    StrategyWnd* w = outposts().m_strategyWnd.get();
    ASSERT_TRUE(w);
    EXPECT_FALSE(engine::Console::contains("StrategyWnd.prefab: no child")) << logText().substr(logBefore);
    EXPECT_EQ(w->p_type, 2);
    EXPECT_EQ(textAt(w->gameObject(), "introduceLb"), "See how 3 players won this stage.");
    std::vector<int64_t> order;
    for (int i = 0; i < 3; ++i) {
        auto* cell = dynamic_cast<StrategyCell*>(w->m_strategyGrid->GetCellByIndex(i));
        ASSERT_TRUE(cell) << i;
        order.push_back(cell->m_data->video_id);
    }
    EXPECT_EQ(order, (std::vector<int64_t>{71, 72, 73}));
    auto* second = dynamic_cast<StrategyCell*>(w->m_strategyGrid->GetCellByIndex(1));
    EXPECT_EQ(textAt(second->gameObject(), "levelLb"), "lv.12");
    // A winner's name cannot open colour markup of its own.
    EXPECT_NE(textAt(second->gameObject(), "nameLb"), "P[ff0000]72");
    const size_t from = logText().size();
    // The window is shared with the outposts, so watching a fight has to go out as the exchange's
    // request; the outposts' own request would look up the wrong stage.
    second->OnCheck();
    EXPECT_TRUE(sent("exchange_hint_c2s", from));
    EXPECT_FALSE(sent("outpost_hint_c2s", from));
}

TEST_F(ExchangeCollegeTest, TheBuildingWindowIsTheExchangeBuildingsAndLeadsToTheLadder) {
    init({1});
    auto record = std::make_shared<BaseBuildingVo>();
    // The table holds only building 106, so a title looked up by this record's type 101 would find
    // no row.
    record->p_buildtype = 101; // whichever record the city hands over
    const size_t logBefore = logText().size();
    ExchangeBuildingWnd* w = openAndWait(WndNameDefine::EXCHANGE_BUILDING_NAME, Args{BaseBuildingVoPtr(record)},
                                         ladder().m_exchangebuildingwnd);
    ASSERT_TRUE(w);
    EXPECT_FALSE(engine::Console::contains("ExchangeBuildingWnd.prefab: no child")) << logText().substr(logBefore);
    ASSERT_TRUE(w->m_titleLb);
    EXPECT_EQ(w->m_titleLb->text(), "Promotion Trial");
    EXPECT_TRUE(w->m_leftNode);
    EXPECT_EQ(textAt(w->gameObject(), "ladderBtn/btnLb"), "Academy Ladder");
    EXPECT_EQ(textAt(w->gameObject(), "funcLb"), "Challenge the masters to earn titles.");
    w->onLadder();
    for (int i = 0; i < 10 && !ladder().m_wnd; ++i) {
        frame();
    }
    ASSERT_TRUE(ladder().m_wnd);
    // Opened without a college: the first one not beaten.
    EXPECT_EQ(ladder().m_wnd->m_selectcollegeId, 2);
}

TEST_F(ExchangeCollegeTest, AFigureStandsInFrontWhenChosenAndBehindOtherwise) {
    testing::ModelCacheScope models;
    init({1});
    NewExChangeWnd* w = openAndWait(WndNameDefine::EXCHANGE_WND_NAME, Args{int32_t{2}}, ladder().m_wnd);
    ASSERT_TRUE(w);
    NewExChangeCell* first = w->m_cells[0].get();
    NewExChangeCell* second = w->m_cells[1].get();
    ASSERT_TRUE(first && second);
    // Chosen while its model still loads: it takes its place once built.
    EXPECT_TRUE(second->isSelected());
    // Read before any further frame runs; a frame in between could already have built the model.
    EXPECT_FALSE(second->modelNode());
    for (int i = 0; i < 10 && !(first->modelNode() && second->modelNode()); ++i) {
        frame();
    }
    ASSERT_TRUE(first->modelNode() && second->modelNode());
    engine::GameObject* pos1 = w->m_rolePoses[0].get();
    engine::GameObject* pos2 = w->m_rolePoses[1].get();
    // A figure's parent tells its place: the chosen one hangs under "front" of its position, the
    // other under "back" of its own.
    EXPECT_EQ(second->modelNode()->parent(), pos2->findChild("front"));
    EXPECT_EQ(first->modelNode()->parent(), pos1->findChild("back"));
    // The 30 degrees are the angle of model 11 in the table, worn by the figure at the back. The
    // chosen figure in front is turned to 0.
    EXPECT_EQ(second->modelNode()->transform()->localEulerAngles().y, 0.0f);
    EXPECT_EQ(first->modelNode()->transform()->localEulerAngles().y, 30.0f);
    // The beaten college's figure wears the passed mark.
    EXPECT_TRUE(first->m_finishform->activeSelf());
    EXPECT_FALSE(second->m_finishform->activeSelf());
    EXPECT_EQ(first->m_finishform->GetComponentInChildren<engine::ui::UILabel>(true)->text(), "Cleared");
    // Its mark follows the stage's slide along x only.
    const engine::Vector3 mark = first->m_finishform->transform()->localPosition();
    first->updateFinSp(-40.0f);
    EXPECT_EQ(first->m_finishform->transform()->localPosition(), engine::Vector3(mark.x - 40.0f, mark.y, mark.z));

    // Choosing the other one moves both; choosing it again changes nothing.
    w->onChooseCollegeId(1, false);
    EXPECT_EQ(first->modelNode()->parent(), pos1->findChild("front"));
    EXPECT_EQ(second->modelNode()->parent(), pos2->findChild("back"));
    // A repeated selection must not send the figure to the back or change its parent.
    first->setSelect(true);
    EXPECT_EQ(first->modelNode()->parent(), pos1->findChild("front"));
}

} // namespace
} // namespace kt
