#pragma once
// The client booted against the loopback peer with one pack for sale: the peer's shop answers
// (with its items) sell pack 1 for 60 gold to a player holding 100, and the push connection's
// address rides in the game server's first answer. `packRow` is the pack's recharge_proto row.
// With it, what both charging roads look at besides the gold and the tips: the waiting overlay.
#include "features/login/loading/LoadingManager.h"
#include "tools/peer/testing/ShopHarness.h"

#include <algorithm>
#include <string>

namespace kt::testing {

class ChargeHarness : public ShopHarness {
protected:
    static constexpr int32_t PACK = 1;

    void sellOnePack(const std::string& packRow) {
        tables.feed(R"({"recharge_proto": {"1": )" + packRow + "}}");
        openShops();
        shops->with([](peer::PeerShopWorld& w) {
            w.chargeIds = {PACK};
            w.packs[PACK] = {"gem_6", 60, 1};
        });
        announcePushConnection();
    }
    // The purchase's waiting overlay (the connecting-to-server loading job) is up.
    static bool overlayUp() {
        const auto& jobs = Global::use<LoadingManager>().getLoading();
        return std::any_of(jobs.begin(), jobs.end(), [](const LoadingManager::LoadJob& j) {
            return j.p_type == Module::LoadingDefine::LoadingType::CONNECT_SERVER;
        });
    }
};

} // namespace kt::testing
