/*
 * Checks how answer families are put on a peer and share its world. A family is a name with an
 * install function; `PeerFamilies` makes the answers of a list for a given scope, and each of them
 * sets its request handlers on the peer and may add its part of the world initialisation to
 * `PeerWorld`. The tests post batches and compare the ids of the replies, first with a tiny family
 * made here, then with the full list, then with answers made by hand. The points held are the
 * order of the parts, a separate state for each peer, and parts that vanish with their answers.
 */
#include "tools/peer/PeerFamily.h"

#include "protocol/heartbeat_world_init.h"
#include "protocol/login_request_info.h"
#include "protocol/role_entry.h"
#include "protocol/technology.h"
#include "tools/peer/CityAnswers.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/LoginServices.h"
#include "tools/peer/MountAnswers.h"
#include "tools/peer/PeerWorld.h"
#include "tools/peer/TechAnswers.h"
#include "tools/peer/tests/PeerTestKeys.h"

#include "engine/testing/EngineFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <mutex>

using namespace kt::peer;

namespace {

using peer_test::CMD_KEY;
const PeerKeys KEYS{"sign-salt", "login-sign-salt"};
using peer_test::ACK;

// The ids of a batch's replies, the acknowledgement last.
std::vector<uint32_t> post(GameServerPeer& peer, uint32_t sn, const std::vector<std::vector<uint8_t>>& packets) {
    // Works on a copy, because the request information with the serial number has to be the last
    // packet of a batch.
    auto all = packets;
    all.push_back(GameServerPeer::frame(qz_net::user_request_info_c2s("uid", "", "", sn)));
    auto body = GameServerPeer::body(all);
    httplib::Client client(GameServerPeer::HOST, peer.httpPort());
    auto r = client.Post("/web_cmd", std::string(body.begin(), body.end()), "application/octet-stream");
    std::vector<uint32_t> ids;
    // A failed post gives an empty list. A good reply holds at least the acknowledgement, so the
    // comparison at the caller fails.
    if (!r || r->status != 200) {
        return ids;
    }
    const std::string& b = r->body;
    // The replies start after two bytes; each has four bytes of number and length before its body,
    // and the id follows the body's first byte.
    size_t pos = 2;
    while (pos + 7 <= b.size()) {
        size_t len = (static_cast<uint8_t>(b[pos + 2]) << 8) | static_cast<uint8_t>(b[pos + 3]);
        ids.push_back((static_cast<uint8_t>(b[pos + 5]) << 8) | static_cast<uint8_t>(b[pos + 6]));
        pos += 4 + len;
    }
    return ids;
}

std::vector<uint32_t> worldStart(GameServerPeer& peer, uint32_t sn) {
    return post(peer, sn, {GameServerPeer::frame(qz_net::init_module_c2s())});
}

// A request that no family of the peer's list answers.
struct Ping final : qz_net::base_message {
    static constexpr uint32_t MSG_ID = 65001;
    Ping() : base_message(MSG_ID) {}
    // The header is the entire message: a ping is told by its id alone.
    bool encode(qz_net::PacketStream& pack) const override {
        writeHeader(pack);
        return true;
    }
};

// A family as a new feature writes one: its world is the pings it had; it answers the n-th ping
// with n heartbeats, and the world initialisation carries one heartbeat per ping had.
class PingAnswers {
public:
    static const PeerFamily family;

    // Sets two hooks, both calling back into this object: the route adds a ping and answers, the
    // login part only reads the count. The part is called with `world->mu` held and then takes
    // `m_mu`, so code holding `m_mu` must never ask for the world's lock.
    PingAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
        peer.onRequest(Ping::MSG_ID, [this](const PeerRequest&, const std::vector<uint8_t>&) {
            std::lock_guard lock(m_mu);
            // Counts before it answers, so the first ping gets one heartbeat and the second two.
            return beats(++m_pings);
        });
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) {
                                std::lock_guard lock(m_mu);
                                return beats(m_pings);
                            }});
    }
    // Setting an empty part under the name takes the entry out of the world. Without this the
    // world would keep a function that points at a destroyed object.
    ~PingAnswers() {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
    int pings() {
        std::lock_guard lock(m_mu);
        return m_pings;
    }

private:
    // Zero gives no messages, so a peer that had no pings adds nothing to the world
    // initialisation.
    static std::vector<qz_net::MessagePtr> beats(int n) {
        std::vector<qz_net::MessagePtr> out;
        for (int i = 0; i < n; ++i) {
            out.push_back(std::make_shared<qz_net::heart_beat_s2c>());
        }
        return out;
    }
    PeerWorld* m_peerWorld;
    // Guards the count, which the peer's handlers change while the test reads it from its own
    // thread through `pings`.
    std::mutex m_mu;
    int m_pings = 0;
};

// `constinit` makes the compiler insist on a constant initialiser, so the entry is complete before
// any code runs and a list may refer to it without regard to the order of start-up. `f.peer()` and
// `f.world()` pass on the objects the `PeerFamilies` was made with.
constinit const PeerFamily PingAnswers::family{
    .name = "ping",
    .install = [](PeerFamilies& f) { f.make<PingAnswers>(f.peer(), &f.world()); },
};

// The login family comes along because the world start is answered with it; the ping family is the
// one under test.
constexpr const PeerFamily* kPingList[] = {&LoginServices::family, &PingAnswers::family};

// One peer with its world and the families of a list on it.
struct PeerUnderTest {
    // The families are installed before the peer starts, so no request can arrive ahead of its
    // handler. Whether the start worked is kept in `started`, as a constructor can't use `ASSERT`.
    explicit PeerUnderTest(PeerFamilies::Scope scope, std::span<const PeerFamily* const> list = peerFamilyList())
        : families(peer, world, KEYS, scope, list) {
        started = peer.start();
    }
    // Stops the peer before the members go, so no request runs into answers that are being
    // destroyed.
    ~PeerUnderTest() { peer.stop(); }
    // The order of the members matters: `families` uses `peer` and `world`, so it is declared
    // after them and destroyed before them. Its answers still lock the world while they go.
    GameServerPeer peer{CMD_KEY};
    PeerWorld world;
    PeerFamilies families;
    bool started = false;
};

class PeerFamiliesTest : public kt::testing::EngineTest {};

const uint32_t BEAT = qz_net::heart_beat_s2c::MSG_ID;

TEST_F(PeerFamiliesTest, AListedFamilyAnswersItsRouteAndStartsItsWorldFreshOnEachPeer) {
    auto first = std::make_unique<PeerUnderTest>(PeerFamilies::Scope::Every, kPingList);
    ASSERT_TRUE(first->started);
    EXPECT_EQ(first->families.names(), (std::vector<std::string_view>{"login", "ping"}));
    const auto ping = GameServerPeer::frame(Ping());
    EXPECT_EQ(post(first->peer, 1, {ping}), (std::vector<uint32_t>{BEAT, ACK}));
    EXPECT_EQ(post(first->peer, 2, {ping}), (std::vector<uint32_t>{BEAT, BEAT, ACK}));
    // Its part of the world initialisation follows the listed families' (the roster alone here).
    auto start = worldStart(first->peer, 3);
    ASSERT_GE(start.size(), 5u);
    // Two pings were had, so two heartbeats stand between the roster and the day's message: role,
    // roster, beat, beat, day. Only these five are compared; more may follow.
    EXPECT_EQ(std::vector<uint32_t>(start.begin(), start.begin() + 5),
              (std::vector<uint32_t>{qz_net::init_role_info_s2c::MSG_ID, HeroAnswers::lordOnlyRoster({})->msgid, BEAT,
                                     BEAT, qz_net::server_day_init_s2c::MSG_ID}));

    // A second peer, while the first still runs, and then alone: each its own pings.
    auto second = std::make_unique<PeerUnderTest>(PeerFamilies::Scope::Every, kPingList);
    ASSERT_TRUE(second->started);
    EXPECT_EQ(post(second->peer, 1, {ping}), (std::vector<uint32_t>{BEAT, ACK}));
    // The first peer had two pings and the second one. Had they shared a count, the second peer's
    // first answer would have held three heartbeats.
    EXPECT_EQ(first->families.get<PingAnswers>().pings(), 2);
    first.reset();
    EXPECT_EQ(second->families.get<PingAnswers>().pings(), 1);

    // The world's part goes with the families.
    GameServerPeer peer{CMD_KEY};
    PeerWorld world;
    auto families = std::make_unique<PeerFamilies>(peer, world, KEYS, PeerFamilies::Scope::Every, kPingList);
    // The login family sets no part of its own, so the only entry is the ping's.
    EXPECT_EQ(world.loginParts.size(), 1u);
    families.reset();
    EXPECT_TRUE(world.loginParts.empty());
}

// The world initialisation's parts in the order the client has always had them, from the parts
// the families' answers set (the lord alone for a peer without hero answers).
std::vector<uint32_t> partsInTheirOrder(PeerWorld& world) {
    // Written out here instead of taken from the families, so that a changed order there shows up
    // as a failure.
    static const char* const order[] = {
        "hero",          "tavern",       "mount",        "lineup",        "city",         "cityUnlock", "cityQueue",
        "tech",          "campaign",     "tower",        "arena",         "world",        "alchemy",    "lord",
        "internalQuest", "quest",        "mine",         "heroReborn",    "heroExchange", "treasures",  "league",
        "league_war",    "dungeon",      "guild",        "friends",       "mail",         "guild_boss", "guild_escort",
        "guild_help",    "guild_bounty", "guild_quest",  "shops",         "cross_limit",  "guild_war",  "activity",
        "vip",           "racing",       "gold_egg",     "score_table",   "evaluate",     "offers",     "sign_in",
        "lucky_wheel",   "achievements", "speedup_gift", "activity_gifts", "level_gifts"};
    // Held through the whole function, because the parts are read and called under the world's
    // lock.
    std::lock_guard lock(world.mu);
    for (const auto& [name, part] : world.loginParts) {
        // A part whose name is not in `order` would be left out of the result unnoticed, so it is
        // a failure of its own.
        EXPECT_NE(std::find(std::begin(order), std::end(order), name), std::end(order)) << name;
    }
    std::vector<uint32_t> ids;
    const PeerRole role;
    for (const char* name : order) {
        auto it = std::find_if(world.loginParts.begin(), world.loginParts.end(),
                               [&](const auto& p) { return p.first == name; });
        std::vector<qz_net::MessagePtr> messages;
        if (it != world.loginParts.end() && it->second.messages) {
            messages = it->second.messages(role);
        } else if (std::string_view(name) == "hero") {
            messages = {HeroAnswers::lordOnlyRoster(role)};
        }
        for (const auto& m : messages) {
            ids.push_back(m->msgid);
        }
    }
    return ids;
}

TEST_F(PeerFamiliesTest, TheListsFamiliesAnswerTheWorldStartInTheirOrderAndTheirRoutesOnTheirOwnWorld) {
    // What differs between the scopes: the program has its starting buildings and no mounts, the
    // full list has mounts and an empty city.
    struct Case {
        PeerFamilies::Scope scope;
        bool mounts;          // the families the program does not serve yet
        size_t cityBuildings; // the program's starting world
    };
    const Case cases[] = {
        {PeerFamilies::Scope::Program, false, CityAnswers::starterBuildings().size()},
        {PeerFamilies::Scope::Every, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scope == PeerFamilies::Scope::Program ? "program" : "every family");
        PeerUnderTest first(c.scope);
        ASSERT_TRUE(first.started);
        EXPECT_TRUE(first.families.has("login"));
        EXPECT_TRUE(first.families.has("city"));
        EXPECT_EQ(first.families.has("mount"), c.mounts);
        EXPECT_EQ(first.families.find<MountAnswers>() != nullptr, c.mounts);
        size_t buildings = 0;
        // The world is handed to a function rather than returned, so the size is copied out and no
        // reference to the world is kept.
        first.families.get<CityAnswers>().with([&](PeerCityWorld& w) { buildings = w.buildings.size(); });
        EXPECT_EQ(buildings, c.cityBuildings);

        const auto expected = partsInTheirOrder(first.world);
        const auto start = worldStart(first.peer, 1);
        // Strictly more than the parts plus one, so that the index of the day's message, `1 +
        // expected.size()`, is still inside the reply.
        ASSERT_GT(start.size(), expected.size() + 1);
        EXPECT_EQ(start.front(), qz_net::init_role_info_s2c::MSG_ID);
        EXPECT_EQ(std::vector<uint32_t>(start.begin() + 1, start.begin() + 1 + static_cast<ptrdiff_t>(expected.size())),
                  expected);
        EXPECT_EQ(start[1 + expected.size()], qz_net::server_day_init_s2c::MSG_ID);

        // A technology finished at once: the record, then the success.
        EXPECT_EQ(post(first.peer, 2, {GameServerPeer::frame(qz_net::tech_upgrade_c2s(7, uint8_t(1)))}),
                  (std::vector<uint32_t>{qz_net::tech_add_s2c::MSG_ID, qz_net::tech_upgrade_success_s2c::MSG_ID, ACK}));
        // Another peer's technologies start from none.
        PeerUnderTest second(c.scope);
        ASSERT_TRUE(second.started);
        size_t firstTechs = 0, secondTechs = 0;
        first.families.get<TechAnswers>().with([&](PeerTechWorld& w) { firstTechs = w.techs.size(); });
        second.families.get<TechAnswers>().with([&](PeerTechWorld& w) { secondTechs = w.techs.size(); });
        EXPECT_EQ(firstTechs, 1u);
        EXPECT_EQ(secondTechs, 0u);
    }
}

// Feature tests make answers by hand, in any order: their parts still come in the list's order,
// and each goes with its answers (the roster falls back to the lord alone).
TEST_F(PeerFamiliesTest, HandMadeAnswersSetTheirPartsInTheListsOrderWhileTheyLive) {
    // The peer is never started: the parts are read straight from the world, without a request.
    GameServerPeer peer{CMD_KEY};
    PeerWorld world;
    // Made as technology, city, heroes, the reverse of the order expected below, so an order that
    // merely followed their making would fail.
    auto tech = std::make_unique<TechAnswers>(peer, &world);
    auto city = std::make_unique<CityAnswers>(peer, &world);
    auto heroes = std::make_unique<HeroAnswers>(peer, &world);
    const PeerRole role;
    // Reads the messages anew on each call, under the lock, so the same function shows the state
    // before and after answers are dropped.
    auto ids = [&] {
        std::lock_guard lock(world.mu);
        std::vector<uint32_t> out;
        for (const auto& m : world.loginMessages(role)) {
            out.push_back(m->msgid);
        }
        return out;
    };
    // Strings the messages of several parts together as ids, in the order given.
    auto of = [](std::initializer_list<std::vector<qz_net::MessagePtr>> parts) {
        std::vector<uint32_t> out;
        for (const auto& p : parts) {
            for (const auto& m : p) {
                out.push_back(m->msgid);
            }
        }
        return out;
    };
    EXPECT_EQ(ids(), of({heroes->initMessages(role), city->initMessages(), tech->initMessages()}));
    // The city's part disappears without a trace, while the dropped heroes leave the lord's roster
    // in first place.
    city.reset();
    heroes.reset();
    EXPECT_EQ(ids(), of({{HeroAnswers::lordOnlyRoster(role)}, tech->initMessages()}));
}

} // namespace
