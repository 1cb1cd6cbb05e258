// A player against the loopback peer: the city's ranking building opens the overview with the
// player's own places; a row's detail button asks for that list once and shows it, and a second
// look comes from the cache until the overview closes. A row's view button inspects its player.
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/guide/GuideServices.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/login/testing/SentRequests.h"
#include "features/rankings/RankManager.h"
#include "features/rankings/RankWnds.h"
#include "features/world_map/testing/WorldEntry.h"
#include "protocol/inspection.h"
#include "tools/peer/ChatAnswers.h"
#include "tools/peer/RankAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/InspectionHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

qz_net::msg_rank_info servedRow(int32_t index, int64_t roleId, const char* name) {
    qz_net::msg_rank_info r;
    r.index = index;
    r.rank_id = 500 + index;
    r.roleid = roleId;
    r.role.roleid = roleId;
    r.role.rolename = name;
    r.rank_value = 100 - index;
    return r;
}

class RankEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // The windows tapped here are the shipped ones, on their own layouts.
        useShippedContent();
        assets->fixtures["Prefabs/UI/Rank/RankWnd.prefab"] = kt::testing::contentPath("Prefabs/UI/Rank/RankWnd.prefab");
        assets->fixtures["Prefabs/UI/Rank/RankDetailWnd.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Rank/RankDetailWnd.prefab");
        world.newRoleLevel = 32; // the lord for whom the package opens the rankings
        ranks = std::make_unique<peer::RankAnswers>(*peer, &world);
        ranks->with([](peer::PeerRankWorld& w) {
            w.lists[1] = {{servedRow(1, 71, "Ann"), servedRow(2, 72, "Ben")}, 0};
            w.lists[5] = {{servedRow(1, 73, "Cid"), servedRow(2, 74, "Dee"), servedRow(3, 75, "Eve")}, 2};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        ranks.reset();
        chat.reset();
        PopWindowManager::dropInstance();
    }
    template <class Fn> bool peerSays(Fn fn) {
        bool ok = false;
        ranks->with([&](peer::PeerRankWorld& w) { ok = fn(w); });
        return ok && !Global::get<HttpClientManager>()->inFlight();
    }
    std::unique_ptr<peer::RankAnswers> ranks;
    std::unique_ptr<peer::ChatAnswers> chat;
};

TEST_F(RankEndToEndTest, OpensTheOverviewAndALikesListOnce) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    ASSERT_TRUE(GuideHooks::get().send_rank_query_self_indexs_c2s);
    GuideHooks::get().send_rank_query_self_indexs_c2s();
    RankManager& mgr = Global::use<RankManager>();
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_rankwnd) && mgr.m_rankwnd->rows().size() == 2u; })) << trace();
    RankWnd& wnd = *mgr.m_rankwnd;
    ASSERT_TRUE(runUntil([&] { return wnd.grid()->GetCellById(GridDataId(int64_t{5})) != nullptr; })) << trace();

    auto* likes = dynamic_cast<RankTypeCell*>(wnd.grid()->GetCellById(GridDataId(int64_t{5})));
    ASSERT_TRUE(likes);
    engine::GameObject* btn = likes->gameObject()->findChild("detailbtn");
    ASSERT_TRUE(tap(btn));
    ASSERT_TRUE(runUntil([&] { return mgr.m_rankDetailwnd && mgr.m_rankDetailwnd->rows().size() == 3u; })) << trace();
    RankDetailWnd& detail = *mgr.m_rankDetailwnd;
    EXPECT_EQ(detail.shown()->self_index, 2);
    EXPECT_EQ(detail.rows()[2]->p_rolename, "Eve");
    EXPECT_TRUE(detail.gameObject()->findChild("recordbtn")->activeSelf());

    // Closed and looked at again: from the cache, no second request.
    engine::GameObject* close = detail.gameObject()->findChild("btnClose");
    ASSERT_TRUE(tap(close));
    ASSERT_TRUE(runUntil([&] { return !mgr.m_rankDetailwnd; })) << trace();
    ASSERT_TRUE(tap(btn));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_rankDetailwnd); })) << trace();
    EXPECT_TRUE(peerSays([](auto& w) { return w.asked == std::vector<int32_t>{5} && w.overviews == 1; }));

    // A kind past 8 bits goes as its low byte: 257 asks for the arena.
    mgr.send_rank_infos_c2s(257);
    ASSERT_TRUE(runUntil([&] { return peerSays([](auto& w) { return w.asked.size() == 2u; }); })) << trace();
    EXPECT_TRUE(peerSays([](auto& w) { return w.asked.back() == 1; }));
}

// A row's view button and its head both ask for that player by name, as a look from outside the
// war (type 0); the inspection window opens on the answer.
TEST_F(RankEndToEndTest, ARowsViewButtonAndHeadInspectThatPlayer) {
    chat = std::make_unique<peer::ChatAnswers>(*peer);
    chat->with([](peer::PeerChatWorld& w) {
        const qz_net::inspect_role_base_s2c profile = testing::sameServerRole(75, "Eve");
        w.profiles[75] = profile;
        w.roles["Eve"] = profile.d_role;
    });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    RankManager& mgr = Global::use<RankManager>();
    mgr.send_rank_infos_c2s(5);
    ASSERT_TRUE(runUntil([&] { return mgr.m_rankDetailwnd && mgr.m_rankDetailwnd->rows().size() == 3u; })) << trace();
    RankDetailWnd& detail = *mgr.m_rankDetailwnd;
    ASSERT_TRUE(runUntil([&] { return detail.grid()->GetCellById(GridDataId(int64_t{503})) != nullptr; })) << trace();
    engine::GameObject* row = detail.grid()->GetCellById(GridDataId(int64_t{503}))->gameObject();

    for (const char* control : {"checkbtn", "role/frameSp/headSp"}) {
        SCOPED_TRACE(control);
        engine::GameObject* go = row->findChild(control);
        ASSERT_TRUE(go);
        const size_t before = testing::sentTo<qz_net::inspect_role_base_c2s>(*peer).size();
        ASSERT_TRUE(tap(go)) << trace();
        ASSERT_TRUE(runUntil([&] {
            return testing::sentTo<qz_net::inspect_role_base_c2s>(*peer).size() == before + 1 &&
                   Global::use<PopWindowManager>().getWndByname("CheckRoleWnd") != nullptr;
        })) << trace();
        const auto asked = testing::sentTo<qz_net::inspect_role_base_c2s>(*peer).back();
        EXPECT_EQ(asked.role_name, "Eve");
        EXPECT_EQ(asked.type, 0);
        ASSERT_TRUE(Global::use<CheckOtherManager>().otherData());
        EXPECT_EQ(Global::use<CheckOtherManager>().otherData()->d_role.roleid, 75);
        Global::use<PopWindowManager>().hide("CheckRoleWnd", {});
        ASSERT_TRUE(runUntil([] { return !Global::use<PopWindowManager>().isOpen("CheckRoleWnd"); })) << trace();
    }
}

// The add and chat pictures of a row answer no tap: a finger that goes down on one meets the
// list, and its drag scrolls the list as a drag between the rows does.
TEST_F(RankEndToEndTest, ADragFromARowsAddOrChatPictureScrollsTheList) {
    ranks->with([](peer::PeerRankWorld& w) {
        std::vector<qz_net::msg_rank_info> rows;
        for (int32_t i = 1; i <= 8; ++i) {
            rows.push_back(servedRow(i, 80 + i, "Player"));
        }
        w.lists[1] = {rows, 0};
    });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    RankManager& mgr = Global::use<RankManager>();
    mgr.send_rank_infos_c2s(1);
    ASSERT_TRUE(runUntil([&] { return mgr.m_rankDetailwnd && mgr.m_rankDetailwnd->rows().size() == 8u; })) << trace();
    RankDetailWnd& detail = *mgr.m_rankDetailwnd;
    ASSERT_TRUE(runUntil([&] { return detail.grid()->GetCellById(GridDataId(int64_t{501})) != nullptr; })) << trace();
    engine::GameObject* row = detail.grid()->GetCellById(GridDataId(int64_t{501}))->gameObject();
    for (const char* picture : {"addbtn", "chatbtn"}) {
        SCOPED_TRACE(picture);
        engine::GameObject* go = row->findChild(picture);
        ASSERT_TRUE(go && go->activeInHierarchy());
        const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(go);
        ASSERT_TRUE(aim.hit);
        EXPECT_EQ(aim.hit->name(), "touchwidget") << engine::ui::PlayerTap::pathOf(aim.hit);
        const float before = detail.grid()->getContainerPos().y;
        dragFrom(aim.at, {0, 80});
        EXPECT_GT(detail.grid()->getContainerPos().y, before + 20.0f);
        // Back to the top, for the next picture.
        dragFrom(aim.at, {0, -400});
        runUntil([] { return false; }, 500);
    }
}

} // namespace
} // namespace kt
