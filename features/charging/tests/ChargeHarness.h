#pragma once
// The client booted against the loopback peer with one pack for sale: the peer's shop answers
// (with its items) sell pack 1 for 60 gold to a player holding 100, and the push connection's
// address rides in the game server's first answer. `packRow` is the pack's recharge_proto row.
// With it, what both charging roads look at: the gold, the tips shown and the waiting overlay.
#include "defs/AttrKeyDefine.h"
#include "features/login/loading/LoadingManager.h"
#include "features/player/MainCharManager.h"
#include "protocol/connection.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/ShopAnswers.h"
#include "tools/peer/testing/ClientHarness.h"

#include <algorithm>
#include <memory>
#include <string>

namespace kt::testing {

class ChargeHarness : public ClientHarness {
protected:
    static constexpr int32_t PACK = 1;

    void sellOnePack(const std::string& packRow) {
        tables.feed(R"({"recharge_proto": {"1": )" + packRow + "}}");
        items = std::make_unique<peer::ItemAnswers>(*peer);
        shops = std::make_unique<peer::ShopAnswers>(*peer, &world, items.get(), channels.get());
        shops->with([](peer::PeerShopWorld& w) {
            w.chargeIds = {PACK};
            w.packs[PACK] = {"gem_6", 60, 1};
        });
        {
            std::lock_guard lock(world.mu);
            world.rolesOf("1001").front().gold = 100;
        }
        peer->addToNextReply(std::make_shared<qz_net::tcp_connect_s2c>(peer::GameServerPeer::HOST, peer->tcpPort(), 1));
    }
    static int64_t gold() { return Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD); }
    bool tipShown(const std::string& text) {
        const auto& t = tipsShown();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    // The purchase's waiting overlay (the connecting-to-server loading job) is up.
    static bool overlayUp() {
        const auto& jobs = Global::use<LoadingManager>().getLoading();
        return std::any_of(jobs.begin(), jobs.end(), [](const LoadingManager::LoadJob& j) {
            return j.p_type == Module::LoadingDefine::LoadingType::CONNECT_SERVER;
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        shops.reset();
        items.reset();
    }

    std::unique_ptr<peer::ItemAnswers> items;
    std::unique_ptr<peer::ShopAnswers> shops;
};

} // namespace kt::testing
