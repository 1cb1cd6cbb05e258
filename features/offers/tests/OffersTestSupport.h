/*
 * Puts the offers feature on top of the charging fixture and lets a test set its state with one
 * call. The helpers pack, rw, packs, offer and gifts build the server's messages and hand them to
 * receive(), so the managers are filled by their own handlers and not written to directly. Time is
 * part of that state: the wall clock is set in SetUp and moved by advance(), which is how
 * countdowns run down and the order of packs changes. The feature's entry fills hooks shared
 * beyond one test, so TearDown has to undo them before the base fixture goes.
 */
#pragma once
// The offers on the charging test set-up: the feature's own set-up entry (its managers, windows and
// hooks), the reward and hero windows recorded on blank layouts, and small tables of login-gift
// days, packs with their layout types, and a featured hero.
#include "core/Global.h"
#include "core/assets/PathManager.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "features/activity/ActivityServices.h"
#include "features/campaign/RewardWndSources.h"
#include "features/charging/tests/ChargeTestSupport.h"
#include "features/guide/GuideServices.h"
#include "features/offers/Feature.h"
#include "features/offers/LimitPacketManager.h"
#include "features/offers/MonthActivityManager.h"
#include "features/offers/NewGiftManager.h"
#include "features/player/testing/AtOnceSetup.h"
#include "features/world_map/WorldMapServices.h"

#include <string>

namespace kt::testing {

// Three login days; packs 8 (order 1), 9 and 10 (order 2) of pack type 1 (left) and 11 of type 2;
// hero card 300100 (type 6), mount 300200 (type 7), a plain item 300300.
inline constexpr const char* OFFER_TABLES = R"({
  "fresh_gift_proto": {"1": {"rewardsId": [4, 100], "rewardsCount": [10, 1]},
                       "2": {"rewardsId": [4], "rewardsCount": [20]},
                       "3": {"rewardsId": [4, 100, 4, 100, 4], "rewardsCount": [30, 1, 2, 3, 4]}},
  "time_limit_pack_proto": {"8": {"type": 1, "percent": 300, "rewards": [[100, 3], [4, 100]], "order": 1},
                            "9": {"type": 1, "percent": 200, "rewards": [[100, 1]], "order": 2},
                            "10": {"type": 1, "percent": 150, "rewards": [[4, 5], [100, 1], [4, 6]], "order": 2},
                            "11": {"type": 2, "percent": 500, "rewards": [], "order": 3}},
  "time_limit_pack_type_proto": {"1": {"direction": 1, "roletextpath": "tex_a", "isturn": 1, "rect": [400, 500],
                                       "texturepos": [-200, 10], "color": [255, 0, 0], "bgcolor": [0, 255, 0]},
                                 "2": {"direction": 2, "roletextpath": "tex_b", "isturn": 0, "rect": [300, 200],
                                       "texturepos": [150, 0], "color": [0, 0, 255], "bgcolor": [255, 255, 255]}},
  "recharge_proto": {"8": {"type": 20, "price": 6, "us_price": 0.99, "itemdes": "Pack 8", "vipexp": 60,
                           "goolgleplay_id": "pack_8"},
                     "9": {"type": 20, "price": 6, "us_price": 0.99, "itemdes": "Pack 9", "vipexp": 60},
                     "10": {"type": 20, "price": 6, "us_price": 0.99, "itemdes": "Pack 10", "vipexp": 60},
                     "11": {"type": 20, "price": 6, "us_price": 0.99, "itemdes": "Pack 11", "vipexp": 60},
                     "21": {"type": 21, "price": 30, "us_price": 4.99, "itemdes": "Hero offer", "vipexp": 300,
                            "goolgleplay_id": "hero_21"}},
  "item_proto": {"100": {"name": "Axe", "type": 1, "quality": 2},
                 "300100": {"name": "Hero card", "type": 6, "quality": 4},
                 "300200": {"name": "Mount", "type": 7, "quality": 4},
                 "300300": {"name": "Plain", "type": 1, "quality": 1}},
  "servant_hero_proto": {"300100": {"name": "Hero", "star": 4, "quality": 4},
                         "300101": {"name": "Six", "star": 6, "quality": 5}}
})";

// A base for tests that need offers but no server. A test sends a state first and opens windows
// afterwards, since the windows draw what the managers hold.
class OffersTest : public ChargeTest {
protected:
    // The reward sources as the program's wiring left them, put back after the feature's own entry.
    std::function<void()> putBackRewardSources = saveRewardWndSources();
    // The tables and the clock are in place before the feature is registered, and the base set-up
    // runs before all of it because it provides the tables and assets used here.
    void SetUp() override {
        ChargeTest::SetUp();
        tables.feed(OFFER_TABLES);
        // setWallClock takes milliseconds. The product does not fit in 32 bits, so the factor is
        // widened before it is multiplied.
        engine::Time::setWallClock(int64_t{1767225600} * 1000, 0);
        // These windows belong to other features. Each of their prefab paths gets a blank layout,
        // so an opening goes through and its arguments can be checked without the real content.
        for (const char* name : {"BoxSuccessWnd", "RideInfoWnd", "BarRecuitWnd"}) {
            registerWnd(name);
            for (const std::string& path : Global::use<PathManager>().getWndPrefabPath(name)) {
                assets->templates[path] = engine::PrefabIO::blank(path);
            }
        }
        // Runs the feature's own entry, so the managers, windows and hooks under test are wired as
        // that entry wires them.
        testing::registerAtOnce(features::offers::registerFeature);
    }
    // The hooks are static and would otherwise carry this test's wiring into the next one. The
    // reward sources are put back from a copy taken when the fixture was constructed, which is
    // before SetUp registered the feature.
    void TearDown() override {
        ActivityHooks::reset();
        GuideHooks::reset();
        WorldMapHooks::reset();
        putBackRewardSources();
        ChargeTest::TearDown();
    }
    // Moves the wall clock on from where it stands, so calls add up: 40 and then 110 make 150
    // seconds. The widening keeps large steps from overflowing when they are turned into
    // milliseconds.
    static void advance(int32_t seconds) {
        engine::Time::setWallClock(engine::Time::utcNowMs() + int64_t{seconds} * 1000, 0);
    }
    // left is in seconds, counted from the message's arrival. A tag of 1 marks the pack as bought.
    static qz_net::tl_pack_info pack(int32_t id, int32_t left, uint8_t tag = 0) {
        qz_net::tl_pack_info p;
        p.chargeid = id;
        p.tag = tag;
        p.left_sec = left;
        return p;
    }
    // Sends the initial message, which sets the list and both tags. Mind the order of the last two
    // arguments: the buy tag comes before the activity tag, so packs(list, 2, 0) means buy tag 2
    // with the activity off.
    void packs(std::vector<qz_net::tl_pack_info> list, uint8_t buyTag = 1, uint8_t act = 1) {
        qz_net::time_limit_pack_init_s2c m;
        m.act_tag = act;
        m.charge_list = std::move(list);
        m.buy_tag = buyTag;
        receive(m);
    }
    static qz_net::rw rw(int32_t proto, int32_t count) {
        qz_net::rw r;
        r.protoid = proto;
        r.count = count;
        return r;
    }
    // The charge id is fixed to 21, the hero offer's row in recharge_proto, where the windows find
    // its VIP experience and its SKU. By default the hero is new, as the recommendation requires.
    void offer(uint8_t status, int32_t left, int32_t hero, std::vector<qz_net::rw> rewards, uint8_t bought,
               uint8_t isNew = 1) {
        qz_net::month_act_init_s2c m;
        m.status = status;
        m.left_sec = left;
        m.hero_item_protoid = hero;
        m.rewards = std::move(rewards);
        m.buy_tag = bought;
        m.chargeid = 21;
        m.is_new_hero = isNew;
        receive(m);
    }
    // Sends the login days reached and the days already received as a whole; the table's three
    // days are not a limit for either.
    void gifts(int32_t days, std::vector<int32_t> received) {
        qz_net::fresh_gift_init_s2c m;
        m.login_days = days;
        m.recved_list = std::move(received);
        receive(m);
    }
    // Asks for the sorted list anew on each call, so two calls with advance() between them can
    // differ without a new message.
    static std::vector<int32_t> order() {
        std::vector<int32_t> ids;
        for (const auto& p : Global::use<LimitPacketManager>().data().getOrderedPackInfos()) {
            ids.push_back(p->p_chargeid);
        }
        return ids;
    }
};

} // namespace kt::testing
