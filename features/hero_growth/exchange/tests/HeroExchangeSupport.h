#pragma once
// The client against the loopback peer for the hero exchange's end-to-end tests: the roster holds
// heroes 501 on of the six-star kind "Six" (601) to be given, "Wanted" (602) is a kind to be had,
// and the peer's exchange answers start a cooldown of an hour and a half. The peer's answers go
// once the peer has stopped, since a request in flight reads them.
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/HeroExchangeAnswers.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/testing/ClientHarness.h"

#include <cstdint>
#include <memory>

namespace kt::testing {

class HeroExchangeHarness : public ClientHarness {
protected:
    static constexpr int32_t GIVEN_KIND = 601;
    static constexpr int32_t WANTED_KIND = 602;

    void TearDown() override {
        ClientHarness::TearDown();
        exchange.reset();
        heroes.reset();
        tables.clear();
    }
    // `count` heroes of the kind to be given, 501 to 500 + count.
    void holdHeroesToGive(int64_t count) {
        tables.feed(R"({"servant_hero_proto": {"601": {"name": "Six", "star": 6, "herotype": 2},
                                                "602": {"name": "Wanted", "star": 6, "herotype": 2}}})");
        heroes = std::make_unique<peer::HeroAnswers>(*peer, &world);
        exchange = std::make_unique<peer::HeroExchangeAnswers>(*peer, &world, *heroes);
        heroes->with([count](peer::PeerHeroWorld& w) {
            for (int64_t id = 501; id <= 500 + count; ++id) {
                qz_net::ho h;
                h.objectid = id;
                h.attrs = {peer::kv<uint8_t>(1004, uint8_t(2)), peer::kv<int16_t>(2002, int16_t(1)),
                           peer::kv<int32_t>(3014, GIVEN_KIND)};
                w.heroes.push_back(h);
            }
        });
        exchange->with([](peer::PeerHeroExchangeWorld& w) { w.exchangeCooldown = 5400; });
        announcePushConnection();
    }

    std::unique_ptr<peer::HeroAnswers> heroes;
    std::unique_ptr<peer::HeroExchangeAnswers> exchange;
};

} // namespace kt::testing
