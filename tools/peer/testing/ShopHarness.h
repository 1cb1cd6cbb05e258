#pragma once
// The whole client against the loopback peer's shops, for the tests of what the player buys: the
// peer's item and shop answers (made by `openShops`, gone once the client has stopped, after the
// answers of the feature under test, `dropFeatureAnswers`), a player holding 100 gold, and the
// gold the client shows.
#include "defs/AttrKeyDefine.h"
#include "features/player/MainCharManager.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/ShopAnswers.h"
#include "tools/peer/testing/ClientHarness.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace kt::testing {

class ShopHarness : public ClientHarness {
protected:
    static constexpr int64_t GOLD = 100;

    void TearDown() override {
        ClientHarness::TearDown();
        dropFeatureAnswers();
        shops.reset();
        items.reset();
    }
    // The answers of the feature under test, which may use the shops' and the items' answers.
    virtual void dropFeatureAnswers() {}
    void openShops() {
        items = std::make_unique<peer::ItemAnswers>(*peer);
        shops = std::make_unique<peer::ShopAnswers>(*peer, &world, items.get(), channels.get());
        std::lock_guard lock(world.mu);
        world.rolesOf("1001").front().gold = GOLD;
    }
    static int64_t gold() { return Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD); }

    std::unique_ptr<peer::ItemAnswers> items;
    std::unique_ptr<peer::ShopAnswers> shops;
};

} // namespace kt::testing
