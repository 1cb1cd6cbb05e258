// A research against the loopback peer through the client harness: the level-up window's research
// button sends the request, the research runs on a research queue on the device clock, the poll
// fetches its end, and the technology stands at its new level. Finishing at once for gold asks in
// the cost window first, unless the player chose not to be asked again.
#include "core/EventCenterManager.h"
#include "engine/ui/UIEventListener.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/city/tests/CityTestSupport.h"
#include "features/login/testing/SentRequests.h"
#include "features/player/CommonResAndTimeCostWnd.h"
#include "features/tech/TechLevelUpWnd.h"
#include "features/tech/TechManager.h"
#include "features/tech/TechUtils.h"
#include "features/tech/TechWindows.h"
#include "tools/peer/CityAnswers.h"
#include "tools/peer/TechAnswers.h"
#include "tools/peer/testing/ClientHarness.h"

#include <gtest/gtest.h>

namespace kt {
namespace tech_end_to_end_test {
namespace {

constexpr int64_t T0 = 1767225600;

class TechEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The windows on the layouts the package ships, where a finger meets what a player's does.
        useShippedContent();
        holdClock(T0);
        assets->useContentLayouts("Tech", {"TechLevelUpWnd", "TechCell"});
        research = std::make_unique<peer::TechAnswers>(*peer, &world);
        research->with([](peer::PeerTechWorld& w) {
            w.researchSeconds = 60;
            w.now = T0;
        });
        // The technology building stands at level 5.
        city = std::make_unique<peer::CityAnswers>(*peer, &world);
        city->with([](peer::PeerCityWorld& w) {
            w.buildings = {testing::buildingRec(2, TechUtils::TECH_BUILDING_TYPE, 5)};
            w.now = T0;
        });
        addSetUp([this] {
            m_events += EventCenterManager::Instance()->connect(
                EventCenterDefine::EventCenterType::TECH_FINISH_GRADE,
                [this](const Args& a) { finished.push_back(argAt<int32_t>(a, 0, 0)); });
        });
        // The second level takes no time, so that finishing it at once costs no gold.
        tables.feed(R"({"tech_proto": {"101": {"namekey": "T101", "type": 1, "pos": [1, 1]}},
                        "tech_level_proto": {"1010001": {"needtime": 60, "needlevel": 1},
                                             "1010002": {"needtime": 0, "needlevel": 1}}})");
    }
    void TearDown() override {
        m_events.clear();
        ClientHarness::TearDown();
        research.reset();
        city.reset();
    }
    void later(int32_t s) {
        moveClockOn(s);
        research->with([s](peer::PeerTechWorld& w) { w.now += s; });
    }

    std::unique_ptr<peer::TechAnswers> research;
    std::unique_ptr<peer::CityAnswers> city;
    std::vector<int32_t> finished;
    engine::Connections m_events;
};

TEST_F(TechEndToEndTest, AResearchRunsOnTheResearchQueueToItsNewLevel) {
    ASSERT_TRUE(bootToWorld()) << trace();
    TechManager& t = *Global::get<TechManager>();
    ConstructQueueManager& q = *Global::get<ConstructQueueManager>();

    pw->open(WndNameDefine::TECH_LEVELUP_WND_NAME, {std::make_shared<TechVo>(101)});
    ASSERT_TRUE(runUntil([&] { return static_cast<bool>(t.m_levelupwnd); })) << trace();
    engine::GameObject* researchBtn = t.m_levelupwnd->m_techBtn.get();
    ASSERT_TRUE(researchBtn);
    ASSERT_TRUE(tap(researchBtn));

    // The start closes the window; the research stands in a research queue for its technology.
    ASSERT_TRUE(runUntil([&] { return q.getQueueByTechId(101) != nullptr; })) << trace();
    ASSERT_TRUE(runUntil([&] { return !pw->isOpen(WndNameDefine::TECH_LEVELUP_WND_NAME); })) << trace();
    ConstructQueueVoPtr queue = q.getQueueByTechId(101);
    EXPECT_EQ(queue->p_type, 3);
    TechVoPtr rec = t.getTechDataByTechId(101);
    ASSERT_TRUE(rec);
    EXPECT_TRUE(rec->getIsInConstructQueue());
    EXPECT_EQ(rec->p_level, 0);
    EXPECT_NEAR(queue->getLeftTime(), 60, 1);

    later(30);
    EXPECT_NEAR(queue->getLeftTime(), 30, 1);
    later(31);
    ASSERT_TRUE(runUntil([&] { return !finished.empty(); })) << trace();
    EXPECT_EQ(finished, std::vector<int32_t>{101});
    EXPECT_EQ(rec->p_level, 1);
    EXPECT_FALSE(rec->getIsInConstructQueue());
    EXPECT_FALSE(q.getQueueByTechId(101));

    // The last level at once: a price of 0 sends the request without the confirmation window, and
    // reaching the maximum closes the window.
    pw->open(WndNameDefine::TECH_LEVELUP_WND_NAME, {rec});
    ASSERT_TRUE(runUntil([&] { return static_cast<bool>(t.m_levelupwnd); })) << trace();
    ASSERT_TRUE(tap(t.m_levelupwnd->gameObject()->findChildExact("info/right/action/immiteBtn"))) << trace();
    ASSERT_TRUE(runUntil([&] { return finished.size() == 2; })) << trace();
    EXPECT_EQ(rec->p_level, 2);
    EXPECT_FALSE(pw->isOpen("CommonResAndTimeCostWnd"));
    EXPECT_TRUE(runUntil([&] { return !pw->isOpen(WndNameDefine::TECH_LEVELUP_WND_NAME); })) << trace();
    research->with([](peer::PeerTechWorld& w) {
        EXPECT_TRUE(w.researches.empty());
        EXPECT_EQ(w.requests, (std::vector<std::pair<int32_t, uint8_t>>{{101, 0}, {101, 1}}));
    });
}

// Finishing at once for a price: the cost window shows what is paid (the time left, in gold) and its
// confirmation sends the finish, which raises the level; with the box that skips the question
// ticked, the next finish goes without the window.
TEST_F(TechEndToEndTest, FinishingAtOnceForAPriceAsksFirstUnlessTheQuestionIsSkipped) {
    tables.feed(R"({"tech_level_proto": {"1010001": {"needtime": 36000, "needlevel": 1},
                                         "1010002": {"needtime": 36000, "needlevel": 1},
                                         "1010003": {"needtime": 36000, "needlevel": 1}}})");
    assets->useContentLayouts("MessageBox", {"CommonResAndTimeCostWnd"});
    ASSERT_TRUE(bootToWorld()) << trace();
    TechManager& t = *Global::get<TechManager>();
    // Never researched: the window opens on a record of its own.
    ASSERT_FALSE(t.getTechDataByTechId(101));
    auto fresh = std::make_shared<TechVo>(101);
    const int32_t price = TechUtils::getTechLevelUpImmatiateCostGold(*fresh);
    ASSERT_GT(price, 0) << "ten hours cost nothing";

    pw->open(WndNameDefine::TECH_LEVELUP_WND_NAME, {fresh});
    ASSERT_TRUE(runUntil([&] { return static_cast<bool>(t.m_levelupwnd); })) << trace();
    EXPECT_EQ(t.m_levelupwnd->m_costLb->text(), std::to_string(price));
    auto click = [this](engine::GameObject* go) {
        ASSERT_TRUE(go);
        ASSERT_TRUE(tap(go));
    };
    click(t.m_levelupwnd->m_immiteBtn.get());
    ASSERT_TRUE(runUntil([&] { return pw->getWndByname("CommonResAndTimeCostWnd") != nullptr; })) << trace();
    auto* cost = dynamic_cast<CommonResAndTimeCostWnd*>(pw->getWndByname("CommonResAndTimeCostWnd"));
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->totalGold(), price);
    research->with([](peer::PeerTechWorld& w) { EXPECT_TRUE(w.requests.empty()) << "sent before the answer"; });

    // Confirmed, with the box ticked for the next time.
    cost->onClickChoose();
    click(cost->gameObject()->findChild("Node/BtnOk"));
    ASSERT_TRUE(runUntil([&] { return finished.size() == 1; })) << trace();
    TechVoPtr rec = t.getTechDataByTechId(101);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->p_level, 1);
    EXPECT_TRUE(runUntil([&] { return !pw->isOpen("CommonResAndTimeCostWnd"); })) << trace();

    // The question is skipped now: the finish goes at once.
    if (!t.m_levelupwnd) {
        pw->open(WndNameDefine::TECH_LEVELUP_WND_NAME, {rec});
        ASSERT_TRUE(runUntil([&] { return static_cast<bool>(t.m_levelupwnd); })) << trace();
    }
    click(t.m_levelupwnd->m_immiteBtn.get());
    ASSERT_TRUE(runUntil([&] { return finished.size() == 2; })) << trace();
    EXPECT_EQ(rec->p_level, 2);
    EXPECT_FALSE(pw->isOpen("CommonResAndTimeCostWnd"));
    research->with([](peer::PeerTechWorld& w) {
        EXPECT_EQ(w.requests, (std::vector<std::pair<int32_t, uint8_t>>{{101, 1}, {101, 1}}));
    });
    const auto sent = testing::sentTo<qz_net::tech_upgrade_c2s>(*peer);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].is_immediately, 1);
}

} // namespace
} // namespace tech_end_to_end_test
} // namespace kt
