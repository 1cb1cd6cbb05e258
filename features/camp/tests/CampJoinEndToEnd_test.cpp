// The camp ranking from the main city against the loopback peer: a tap on a camp's king asks for
// the king's profile as seen from the camps; a camp without a king asks for nothing.
#include "features/camp/CampManager.h"
#include "features/camp/CampWindows.h"
#include "features/world_map/testing/WorldEntry.h"
#include "protocol/camp.h"
#include "protocol/inspection.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <span>

namespace kt {
namespace {

// Boots the client to the city against the loopback peer, opens the camp ranking with two
// hand-built camps and taps both king labels. The ranking is passed straight to the window as an
// argument, so the peer does not have to answer for it. The peer's recorded requests are what the
// test judges, read back by inspections(), and they are cleared after the window is up so that
// just the taps' requests remain.
class CampJoinEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
    }
    // The profile requests that reached the peer: (role id, type).
    std::vector<std::pair<int64_t, int32_t>> inspections() {
        std::vector<std::pair<int64_t, int32_t>> out;
        for (const auto& rq : peer->requests()) {
            // The ids and the packets of a request are parallel lists, so the loop stops at the
            // shorter one.
            for (size_t i = 0; i < rq.ids.size() && i < rq.packets.size(); ++i) {
                if (rq.ids[i] != qz_net::inspect_role_base_generic_c2s::MSG_ID) {
                    continue;
                }
                qz_net::inspect_role_base_generic_c2s m;
                // Decoding starts at the fourth byte of the recorded packet, so a matching packet
                // has to hold at least three bytes. One that fails to decode is left out of the
                // result.
                auto ps = qz_net::PacketStream::view(std::span<const uint8_t>(rq.packets[i]).subspan(3));
                if (m.decode(ps)) {
                    out.emplace_back(m.roleid, m.type);
                }
            }
        }
        return out;
    }
};

TEST_F(CampJoinEndToEndTest, ATapOnACampsKingAsksForTheKingsProfileAsSeenFromTheCamps) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    auto rank = std::make_shared<qz_net::force_rank_s2c>();
    qz_net::force_rank withKing;
    withKing.force = 1;
    withKing.king.roleid = 4242;
    withKing.king.rolename = "Rex";
    qz_net::force_rank without;
    without.force = 2;
    rank->rank = {withKing, without};
    Global::use<PopWindowManager>().open(
        WndNameDefine::CAMP_JOIN_WND,
        Args{CampJoinWnd::SECOND_CAMP_TAG, std::shared_ptr<const qz_net::force_rank_s2c>(rank)});
    CampManager& mgr = Global::use<CampManager>();
    QVGridList* grid = nullptr;
    ASSERT_TRUE(runUntil([&] {
        grid = mgr.m_joinwnd && mgr.m_joinwnd->listPanel() ? mgr.m_joinwnd->listPanel()->grid() : nullptr;
        return grid && grid->GetCellById(GridDataId(int64_t{2}));
    })) << trace();
    peer->clearRecords();
    // Camp 2, which has no king, is tapped first. A request sent for it would stand in the list
    // beside 4242 and break the equality below, so waiting for the king's request covers both
    // taps.
    for (int64_t force : {2, 1}) {
        engine::GameObject* king = grid->GetCellById(GridDataId(force))->gameObject()->findChild("kingLb");
        ASSERT_TRUE(tap(king));
    }
    ASSERT_TRUE(runUntil([&] { return !inspections().empty(); })) << trace();
    EXPECT_EQ(inspections(), (std::vector<std::pair<int64_t, int32_t>>{{4242, 2}}));
}

} // namespace
} // namespace kt
