// A guild member against the loopback peer: asks the guild for help with a queue (a second
// request for the same queue is refused and changes nothing), then opens the help window from the
// main screen and helps one member's request and then all of them, the peer counting each help
// and the contribution obtained today.
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "features/city/CityServices.h"
#include "features/guild/GuildManager.h"
#include "features/guild_help/GuildHelpManager.h"
#include "features/guild_help/GuildHelpWnd.h"
#include "features/guild_help/tests/GuildHelpRequest.h"
#include "features/mainui/MainUIServices.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/GuildAnswers.h"
#include "tools/peer/GuildHelpAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace kt {
namespace guild_help_end_to_end_test {

constexpr int64_t HARBOR = 8100;
constexpr int32_t QUEUE = 31;

qz_net::guild_q_help request(int32_t id, const char* asker, int32_t cur, int32_t max) {
    return testing::helpRequest(id, asker, 1, 101, 4, cur, max);
}

class GuildHelpEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        tables.feed(R"({"build_com_proto": {"9": {"values": [200]}},
                        "guild_pos_proto": {"6": {"name": "Member", "competence": [], "order": 6}}})");
        guilds = std::make_unique<peer::GuildAnswers>(*peer, &world);
        guilds->with([](peer::PeerGuildWorld& w) {
            w.joinOne(HARBOR, "Harbor");
            w.position = peer::GuildAnswers::MEMBER;
        });
        help = std::make_unique<peer::GuildHelpAnswers>(*peer, &world);
        help->with([](peer::PeerGuildHelpWorld& w) {
            w.poolSize = 2;
            w.others = {request(41, "Ann", 1, 3), request(42, "Ben", 2, 3)};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        help.reset();
        guilds.reset();
        // A window manager made again while the client's windows went with the harness would carry
        // the harness's scheduler, gone by now, into the next test.
        PopWindowManager::dropInstance();
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
    template <class Fn> bool peerSays(Fn fn) {
        bool ok = false;
        help->with([&](peer::PeerGuildHelpWorld& w) { ok = fn(w); });
        return ok && !Global::get<HttpClientManager>()->inFlight();
    }

    std::unique_ptr<peer::GuildAnswers> guilds;
    std::unique_ptr<peer::GuildHelpAnswers> help;
};

TEST_F(GuildHelpEndToEndTest, AMemberAsksForHelpAndHelpsTheOthers) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildHelpManager& mgr = Global::use<GuildHelpManager>();
    EXPECT_TRUE(mgr.getTipsVisiable()) << "the help pool came with the world";
    EXPECT_TRUE(Global::use<GuildManager>().GetIsHaveGuild());

    // Asking: the queue counts as asked only once the server confirms it.
    ASSERT_TRUE(CityHooks::get().send_guild_queue_help_apply_c2s);
    CityHooks::get().send_guild_queue_help_apply_c2s(QUEUE);
    ASSERT_TRUE(runUntil([&] { return mgr.getQueueIsHadApplyHelp(QUEUE); })) << trace();
    EXPECT_TRUE(MainUIHooks::get().isHelpApplied(QUEUE));
    EXPECT_FALSE(CityHooks::get().getQueueIsHadApplyHelp(QUEUE + 1));
    CityHooks::get().send_guild_queue_help_apply_c2s(QUEUE);
    ASSERT_TRUE(runUntil([&] { return peerSays([](auto& w) { return w.applies.size() == 2u; }); })) << trace();
    EXPECT_EQ(mgr.data().m_applied_queue_ids, std::vector<int32_t>{QUEUE}) << "the refusal adds nothing";

    // Helping: the window from the main screen's help button.
    MainUIHooks::get().guildHelpOpenWnd();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_guildhelpwnd); })) << trace();
    GuildHelpWnd& wnd = *mgr.m_guildhelpwnd;
    ASSERT_TRUE(runUntil([&] { return wnd.otherGrid()->GetCellById(GridDataId(int64_t{41})) != nullptr; })) << trace();
    ASSERT_EQ(wnd.selfList().size(), 1u) << "the queue just asked for";
    EXPECT_TRUE(wnd.gameObject()->findChild("allhelpbtn")->activeSelf());
    engine::GameObject* ann = wnd.otherGrid()->GetCellById(GridDataId(int64_t{41}))->gameObject();
    ASSERT_TRUE(tap(ann->findChild("helpbtn")));
    ASSERT_TRUE(runUntil([&] { return wnd.otherList().size() == 2u && wnd.otherList()[0]->p_cur_count == 2; }))
        << trace();
    EXPECT_EQ(text(ann, "progressLb"), "(2/3)");
    ASSERT_TRUE(runUntil([&] { return text(wnd.gameObject(), "self/progressLb") == "(10/200)"; })) << trace();
    EXPECT_TRUE(runUntil([&] { return tipSeen("Help sent."); })) << trace();

    // All at once: both requests reach their most and leave the list.
    ASSERT_TRUE(tap(wnd.gameObject()->findChild("allhelpbtn")));
    ASSERT_TRUE(runUntil([&] { return wnd.otherList().empty(); })) << trace();
    EXPECT_TRUE(runUntil([&] { return tipSeen("You helped everyone."); })) << trace();
    EXPECT_TRUE(
        peerSays([](auto& w) { return w.helps == std::vector<int32_t>{41} && w.helpAlls == 1 && w.obtToday == 30; }));

    // Closing the window tells the peer.
    ASSERT_TRUE(tap(wnd.gameObject()->findChild("btnClose")));
    ASSERT_TRUE(runUntil([&] { return !mgr.m_guildhelpwnd && peerSays([](auto& w) { return w.closes == 1; }); }))
        << trace();
}

TEST_F(GuildHelpEndToEndTest, AFingerBringsThePlayersLaterRequestsIntoTheOwnView) {
    // More of the player's own requests than the own view holds at once.
    constexpr int OWN = 8;
    help->with([](peer::PeerGuildHelpWorld& w) {
        for (int i = 0; i < OWN; ++i) {
            w.own.push_back(request(600 + i, "Me", i % 3, 5));
        }
    });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    GuildHelpManager& mgr = Global::use<GuildHelpManager>();
    MainUIHooks::get().guildHelpOpenWnd();
    ASSERT_TRUE(runUntil([&] { return mgr.m_guildhelpwnd && mgr.m_guildhelpwnd->selfList().size() == OWN; }))
        << trace();
    GuildHelpWnd& wnd = *mgr.m_guildhelpwnd;
    QVGridList* own = wnd.selfGrid();
    ASSERT_TRUE(own);
    const auto* panel = wnd.gameObject()->findChild("self/contentview")->GetComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(panel);
    const auto inView = [&](int index) {
        QVBaseCell* cell = own->GetCellByIndex(index);
        if (!cell) {
            return false;
        }
        float bottom = std::numeric_limits<float>::max();
        float top = std::numeric_limits<float>::lowest();
        for (const engine::Vector3& c : panel->worldCorners()) {
            bottom = std::min(bottom, c.y);
            top = std::max(top, c.y);
        }
        const float y = cell->gameObject()->transform()->position().y;
        return y > bottom && y < top;
    };
    const auto lastInView = [&] { return inView(OWN - 1); };
    ASSERT_FALSE(lastInView()) << "the last request starts below the view";
    // A finger on the middle of whichever request shows (a row's parts take no tap of their own),
    // moving up a row and a half at a time.
    for (int i = 0; i < 6 && !lastInView(); ++i) {
        int shown = 0;
        while (shown < OWN && !inView(shown)) {
            ++shown;
        }
        ASSERT_LT(shown, OWN) << "no request of the own list shows to drag";
        dragFrom(engine::ui::PlayerTap::aim(own->GetCellByIndex(shown)->gameObject()).at, {0, 100}, 8, 6);
        runUntil([&] { return !own->isTweening() && !own->isCoasting(); }, 3000);
    }
    EXPECT_TRUE(lastInView()) << "dragging the own list shows its last request";
}

} // namespace guild_help_end_to_end_test
} // namespace kt
