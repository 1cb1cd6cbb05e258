// The program's families (ketravo-peer) on what their battles and cards give: a won outpost's
// rewards reach the lord, the heroes of the line-up, the money and the bag, each pushed; a city
// unlock challenge starts the program's guard battle and its result moves the chain on; a mount's
// transfer card changes the mount and is refused for a mount the peer does not know; the opening
// battle the program opens (--first-battle) is a role's first entry only; joining names the push
// connection, on which every introduction is answered and followed by a numbered push; a team's
// start is its members' battle in the content's team instance.
#include "tools/peer/PeerFamily.h"

#include "protocol/bag_equipment.h"
#include "protocol/battle_duel.h"
#include "protocol/campaign_outpost.h"
#include "protocol/chat.h"
#include "protocol/city_area.h"
#include "protocol/connection.h"
#include "protocol/frame_function_ctrl.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/hero_exchange.h"
#include "protocol/hero_roster.h"
#include "protocol/login_request_info.h"
#include "protocol/mount.h"
#include "protocol/role_entry.h"
#include "protocol/role_stamina.h"
#include "protocol/team_lobby.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/CityUnlockAnswers.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/HeroRebornAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/LineupAnswers.h"
#include "tools/peer/MountAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerWorld.h"
#include "tools/peer/TeamAnswers.h"
#include "tools/peer/tests/PeerTestKeys.h"

#include "engine/testing/EngineFixture.h"
#include "protocol/NetMsgReader.h"

#include <algorithm>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace kt::peer;

namespace {

using peer_test::ACK;
using peer_test::CMD_KEY;

// The ids of a request's replies, the acknowledgement left out.
std::vector<uint32_t> postPacket(GameServerPeer& peer, uint32_t sn, const std::vector<uint8_t>& packet) {
    // The numbered request info goes in the same body, after the packet. Callers pass a new number
    // for each request.
    auto body = GameServerPeer::body({packet, GameServerPeer::frame(qz_net::user_request_info_c2s("uid", "", "", sn))});
    httplib::Client client(GameServerPeer::HOST, peer.httpPort());
    auto r = client.Post("/web_cmd", std::string(body.begin(), body.end()), "application/octet-stream");
    std::vector<uint32_t> ids;
    // A failed request gives an empty list, the same as a reply that held the acknowledgement
    // alone, so tests that expect replies must ask for them by id.
    if (!r || r->status != 200) {
        return ids;
    }
    const std::string& b = r->body;
    // The body starts with two bytes that belong to no packet. Each packet then has its length at
    // bytes 2 and 3, its flag at byte 4 and its id at bytes 5 and 6, which is why the loop needs
    // seven readable bytes before it looks at one.
    size_t pos = 2;
    while (pos + 7 <= b.size()) {
        // Big-endian: bytes 0x01 and 0x2C give 300. The casts matter where char is signed, since a
        // byte from 0x80 up would otherwise widen to a negative number and spoil the sum.
        size_t len = (static_cast<uint8_t>(b[pos + 2]) << 8) | static_cast<uint8_t>(b[pos + 3]);
        const uint32_t id = (static_cast<uint8_t>(b[pos + 5]) << 8) | static_cast<uint8_t>(b[pos + 6]);
        if (id != ACK) {
            ids.push_back(id);
        }
        // The length counts from the flag on and leaves out the four bytes before it, so a packet
        // of length 7 at position 2 puts the next one at 13.
        pos += 4 + len;
    }
    return ids;
}

// The replies of a request as (id, packet) pairs, each packet as a handler is given one (flag, id,
// fields), the acknowledgement left out.
std::vector<std::pair<uint32_t, std::vector<uint8_t>>> postReplies(GameServerPeer& peer, uint32_t sn,
                                                                   const std::vector<uint8_t>& packet) {
    auto body = GameServerPeer::body({packet, GameServerPeer::frame(qz_net::user_request_info_c2s("uid", "", "", sn))});
    httplib::Client client(GameServerPeer::HOST, peer.httpPort());
    auto r = client.Post("/web_cmd", std::string(body.begin(), body.end()), "application/octet-stream");
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> out;
    if (!r || r->status != 200) {
        return out;
    }
    const std::string& b = r->body;
    size_t pos = 2;
    while (pos + 7 <= b.size()) {
        size_t len = (static_cast<uint8_t>(b[pos + 2]) << 8) | static_cast<uint8_t>(b[pos + 3]);
        const uint32_t id = (static_cast<uint8_t>(b[pos + 5]) << 8) | static_cast<uint8_t>(b[pos + 6]);
        // The fields are copied out here, so the whole packet has to lie inside the body; one cut
        // short by the end is left out instead of being read past it.
        if (id != ACK && pos + 4 + len <= b.size()) {
            // The copy starts at the flag, four bytes in, which is the form decodeInto is given in
            // the tests below.
            out.emplace_back(id, std::vector<uint8_t>(b.begin() + static_cast<std::ptrdiff_t>(pos + 4),
                                                      b.begin() + static_cast<std::ptrdiff_t>(pos + 4 + len)));
        }
        pos += 4 + len;
    }
    return out;
}

template <class M> std::vector<uint8_t> pack(const M& m) {
    return GameServerPeer::frame(m);
}

// The tests send 1 for a battle the player's side won and 2 for a lost one. The packet is built
// the same way whatever battle it ends.
std::vector<uint8_t> result(uint8_t winFaction) {
    qz_net::battle_result_c2s m;
    m.win_faction = winFaction;
    return pack(m);
}

size_t count(const std::vector<uint32_t>& ids, uint32_t id) {
    return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
}

// A running peer with its world and its families, one for each test or case. The members' order
// counts: families is built from peer and world, so both must be declared before it, and it is
// destroyed before them.
struct Program {
    explicit Program(PeerFamilies::Scope scope = PeerFamilies::Scope::Program)
        : families(peer, world, PeerKeys{"sign-salt", "login-sign-salt"}, scope) {
        // The peer starts only after the families are built. The outcome is kept in a flag because
        // a gtest ASSERT cannot be used in a constructor; each test asserts it before it sends
        // anything.
        started = peer.start();
    }
    // Stopping here, ahead of the members' own destruction, ends the serving while the families
    // and the world still exist.
    ~Program() { peer.stop(); }
    GameServerPeer peer{CMD_KEY};
    PeerWorld world;
    PeerFamilies families;
    bool started = false;
    uint32_t sn = 0;
    // The counter goes up before use, so the first request is number 1. Tests that need the
    // packets and not just the ids call postReplies with ++p.sn, which keeps both ways on one
    // sequence.
    std::vector<uint32_t> send(const std::vector<uint8_t>& packet) { return postPacket(peer, ++sn, packet); }
};

// Reads attribute 4001, the one the tests seed and check as experience, inside the family's
// with(). An id that no hero has gives -1, which cannot be mistaken for one of the expected
// totals.
int64_t expOf(HeroAnswers& heroes, int64_t id) {
    int64_t exp = -1;
    heroes.with([&](PeerHeroWorld& w) {
        for (const auto& h : w.heroes) {
            if (h.objectid == id) {
                exp = HeroAnswers::attrOf(h, 4001);
            }
        }
    });
    return exp;
}

class ProgramBattlesTest : public kt::testing::EngineTest {};

TEST_F(ProgramBattlesTest, AWonOutpostsRewardsReachTheLordTheLineUpsHeroesTheMoneyAndTheBag) {
    Program p;
    ASSERT_TRUE(p.started);
    constexpr int32_t ITEM = 300044;
    // Being constexpr, these can be used by value in the lambdas below without a capture.
    constexpr int64_t FIELDED = 501, BENCHED = 502;
    auto& heroes = p.families.get<HeroAnswers>();
    heroes.with([](PeerHeroWorld& w) {
        // Both heroes start with the same 7 experience, so the line-up is the only thing that can
        // make their totals differ later.
        for (int64_t id : {FIELDED, BENCHED}) {
            qz_net::ho h;
            h.objectid = id;
            h.attrs = {{4001, qz_net::KvValue(int64_t{7})}};
            w.heroes.push_back(h);
        }
    });
    p.families.get<LineupAnswers>().with([](PeerLineupWorld& w) { w.fields[2] = FIELDED; });
    p.families.get<BattleAnswers>().with([](PeerBattleWorld& w) {
        // Shared experience 10, the lord's 30, the heroes' 40, money and two of an item.
        w.rewards = {qz_net::rw(1, 10), qz_net::rw(9, 30), qz_net::rw(2, 40), qz_net::rw(3, 50), qz_net::rw(ITEM, 2)};
    });

    EXPECT_EQ(p.send(pack(qz_net::outpost_challenge_c2s(101))),
              std::vector<uint32_t>{qz_net::battle_data_init_s2c::MSG_ID});
    // The result names no battle; the peer ties it to the challenge sent just before, so the two
    // requests must stay in this order.
    const auto ids = p.send(result(1));
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), qz_net::outpost_result_s2c::MSG_ID);
    EXPECT_EQ(count(ids, qz_net::add_item_s2c::MSG_ID), 1u) << "the item's push";
    // The exact count also guards the benched hero: a push for it would make three.
    EXPECT_EQ(count(ids, qz_net::hero_update_statu_s2c::MSG_ID), 2u) << "the lord's and the fielded hero's";

    // 7 at the start, 10 shared and 40 for the heroes make 57. The lord's 30 must not show up
    // here.
    EXPECT_EQ(expOf(heroes, FIELDED), 7 + 10 + 40);
    EXPECT_EQ(expOf(heroes, BENCHED), 7) << "a hero off the line-up takes nothing";
    int32_t items = 0;
    p.families.get<ItemAnswers>().with([&](PeerItemWorld& w) {
        for (const auto& it : w.items) {
            // Counts are summed over the bag's records, so the check holds whether the two items
            // come as one stack or as two.
            items += it.rec.protoid == ITEM ? it.rec.count : 0;
        }
    });
    EXPECT_EQ(items, 2);

    // A lost battle gives nothing.
    EXPECT_EQ(p.send(pack(qz_net::outpost_challenge_c2s(101))),
              std::vector<uint32_t>{qz_net::battle_data_init_s2c::MSG_ID});
    // The rewards set above are still in the world, so only the lost result can be what holds them
    // back.
    const auto lost = p.send(result(2));
    EXPECT_EQ(count(lost, qz_net::hero_update_statu_s2c::MSG_ID) + count(lost, qz_net::add_item_s2c::MSG_ID), 0u);
    // Still the 57 of the won battle: neither the second challenge nor the defeat changed it.
    EXPECT_EQ(expOf(heroes, FIELDED), 57);
}

TEST_F(ProgramBattlesTest, AnUnlockChallengeStartsTheGuardBattleAndItsResultMovesTheChainOn) {
    // Both chains go through the same steps and differ in their packets' ids and in the counter
    // they move; grid picks that counter at the end.
    struct Case {
        const char* name;
        bool grid;
        std::vector<uint8_t> challenge;
        uint32_t resultId, updateId;
    } cases[] = {
        {"area", false, pack(qz_net::area_unlock_challenge_c2s(7001)), qz_net::area_unlock_result_s2c::MSG_ID,
         qz_net::area_unlock_update_s2c::MSG_ID},
        {"grid", true, pack(qz_net::grid_unlock_challenge_c2s(8001)), qz_net::grid_unlock_result_s2c::MSG_ID,
         qz_net::grid_unlock_update_s2c::MSG_ID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new peer for each case, so the beaten count starts afresh and no battle of the case
        // before is left pending.
        Program p;
        ASSERT_TRUE(p.started);
        auto& unlock = p.families.get<CityUnlockAnswers>();
        size_t attackers = 0, defenders = 0;
        // The guard battle's sides are counted by members and not by teams, since a team without
        // members would give nobody to fight.
        unlock.with([&](PeerCityUnlockWorld& w) {
            for (const auto& t : w.live.attack) {
                attackers += t.members.size();
            }
            for (const auto& t : w.live.defense) {
                defenders += t.members.size();
            }
        });
        EXPECT_GT(attackers, 0u);
        EXPECT_GT(defenders, 0u);

        // A lost fight first: the result without progress; then the win moves the chain.
        EXPECT_EQ(p.send(c.challenge), std::vector<uint32_t>{qz_net::battle_data_init_s2c::MSG_ID});
        // The whole list is compared, so an update sent after a defeat would fail here as an extra
        // id.
        EXPECT_EQ(p.send(result(2)), std::vector<uint32_t>{c.resultId});
        EXPECT_EQ(p.send(c.challenge), std::vector<uint32_t>{qz_net::battle_data_init_s2c::MSG_ID});
        // The result comes first and the update second; the comparison fixes that order too.
        EXPECT_EQ(p.send(result(1)), (std::vector<uint32_t>{c.resultId, c.updateId}));
        size_t beaten = 0;
        unlock.with([&](PeerCityUnlockWorld& w) { beaten = c.grid ? w.grids.beaten : w.areas.beaten; });
        // Two fights but one step: the defeat before the win must not have counted.
        EXPECT_EQ(beaten, 1u);
        // The next battle result is an outpost's again.
        EXPECT_EQ(p.send(pack(qz_net::outpost_challenge_c2s(101))),
                  std::vector<uint32_t>{qz_net::battle_data_init_s2c::MSG_ID});
        // The same packet that ended the unlock battle now ends an outpost's, which shows that the
        // unlock challenge did not stay pending once it was won.
        EXPECT_EQ(p.send(result(1)).front(), qz_net::outpost_result_s2c::MSG_ID);
    }
}

TEST_F(ProgramBattlesTest, AMountsTransferCardChangesTheMountAndRefusesAnUnknownOne) {
    Program p(PeerFamilies::Scope::Every);
    ASSERT_TRUE(p.started);
    auto& mounts = p.families.get<MountAnswers>();
    mounts.with([](PeerMountWorld& w) { w.horses = {MountAnswers::horse(11, 951, 3)}; });
    // Looks up attribute 3014 of the mount with this id, which holds its kind. It stays -1 if
    // there is no such mount or the value is not an int32_t, so a change of the attribute's type
    // fails the test as well.
    auto protoOf = [&](int64_t id) {
        int32_t proto = -1;
        mounts.with([&](PeerMountWorld& w) {
            for (const auto& h : w.horses) {
                for (const auto& kv : h.attrs) {
                    if (h.horseid == id && kv.key == 3014 && kv.value.get_if<int32_t>()) {
                        proto = *kv.value.get_if<int32_t>();
                    }
                }
            }
        });
        return proto;
    };
    EXPECT_EQ(
        p.send(pack(qz_net::hero_transfer_horse_c2s(11, 952))),
        (std::vector<uint32_t>{qz_net::horse_update_s2c::MSG_ID, qz_net::hero_transfer_horse_success_s2c::MSG_ID}));
    EXPECT_EQ(protoOf(11), 952);
    // Two different refusals: mount 12 is not in the world, and mount 11 is already of kind 952
    // after the transfer above, so the second depends on that step having run.
    for (const auto& [horse, proto] : {std::pair<int64_t, int32_t>{12, 952}, {11, 952}}) {
        SCOPED_TRACE(horse);
        EXPECT_EQ(p.send(pack(qz_net::hero_transfer_horse_c2s(horse, proto))),
                  std::vector<uint32_t>{qz_net::hero_transfer_error_s2c::MSG_ID});
    }
    // An error reply alone would not show that the mount was left as it was, so its kind is read
    // again.
    EXPECT_EQ(protoOf(11), 952);
}

// The program's world with its first battle opens the scripted battle at a role's first entry; the
// same role's later entries (another run, a reconnection) are the main city.
TEST_F(ProgramBattlesTest, TheFirstBattleOpensAtARolesFirstEntryOnly) {
    Program p;
    ASSERT_TRUE(p.started);
    {
        // The peer is already running, so the world is changed under its mutex. The block lets go
        // of the lock before the first request goes out.
        std::lock_guard lock(p.world.mu);
        p.world.plotOpen = 1;
    }
    // The id is copied out in a lambda so that the lock ends with it and is not held across the
    // posts that follow.
    const int64_t role = [&] {
        std::lock_guard lock(p.world.mu);
        return p.world.rolesOf("1001").front().roleid;
    }();
    // One whole entry: the join, then the module request whose replies carry the plot packet. An
    // empty optional means that no such packet came, which the tests below keep apart from one
    // that came closed.
    auto enter = [&] {
        p.send(pack(qz_net::role_join_game_c2s(role, "")));
        std::optional<qz_net::plot_script_battle_data_s2c> plot;
        for (const auto& [id, packet] : postReplies(p.peer, ++p.sn, pack(qz_net::init_module_c2s()))) {
            if (id == qz_net::plot_script_battle_data_s2c::MSG_ID) {
                plot.emplace();
                EXPECT_TRUE(decodeInto(*plot, packet));
            }
        }
        return plot;
    };
    const auto first = enter();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->is_open, 1);
    ASSERT_EQ(first->attack.size(), 1u);
    EXPECT_EQ(first->attack[0].roleid, role);
    const auto again = enter();
    ASSERT_TRUE(again);
    // A later entry still gets the packet, but closed and without attackers, so the client is told
    // that there is no scripted battle.
    EXPECT_EQ(again->is_open, 0);
    EXPECT_TRUE(again->attack.empty());
}

// A client's end of the push connection: what it sends and the packets it reads, as (id, packet).
struct PushClient {
    // The constructor only records whether the connection was made; the test asserts it before
    // sending. The object owns the socket and its reader's callback holds this, so it must be
    // neither copied nor moved.
    explicit PushClient(uint16_t port) : fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(port);
        inet_pton(AF_INET, GameServerPeer::HOST, &sa.sin_addr);
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0;
    }
    ~PushClient() { ::close(fd); }
    void send(const qz_net::base_message& m) {
        const auto p = GameServerPeer::frame(m);
        // MSG_NOSIGNAL turns a write to a connection the peer has closed into an error the check
        // reports, where SIGPIPE would end the whole test run.
        EXPECT_EQ(::send(fd, p.data(), p.size(), MSG_NOSIGNAL), static_cast<ssize_t>(p.size()));
    }
    // The ids read until `n` have come (or two seconds have passed).
    std::vector<uint32_t> readUntil(size_t n) {
        std::vector<uint8_t> buf(4096);
        // 200 polls of at most 10 ms each bound a silent wait to about two seconds. The loop ends
        // sooner once enough packets are in.
        for (int i = 0; i < 200 && got.size() < n; ++i) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) {
                const ssize_t size = ::recv(fd, buf.data(), buf.size(), 0);
                // Zero means the peer closed the connection and a negative size is an error; what
                // was read until then is still returned.
                if (size <= 0) {
                    break;
                }
                // One read may hold part of a packet or several. The reader splits the stream and
                // calls its callback for each body, which is what makes got grow.
                reader.Read(buf.data(), static_cast<int32_t>(size), 0);
            }
        }
        // All packets since the connection opened are listed, not just new ones, and there can be
        // more than n when one read brought several.
        std::vector<uint32_t> ids;
        for (const auto& [id, packet] : got) {
            ids.push_back(id);
        }
        return ids;
    }
    int fd;
    bool connected = false;
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> got;
    // The body starts at the flag, so the id is in bytes 1 and 2, high byte first. The body is
    // copied because the span only views the reader's data.
    QZNetLib::NetMsgReader reader{[this](std::span<const uint8_t> body) {
        got.emplace_back((body[1] << 8) | body[2], std::vector<uint8_t>(body.begin(), body.end()));
    }};
};

// The program names its push connection when a role joins, as the game server does, unless the
// world leaves it out (ketravo-peer --no-push-channel). Each introduction there, the first and a
// reconnection's, is answered and brought up to date with the chat times, numbered on.
TEST_F(ProgramBattlesTest, JoiningNamesThePushConnectionWhereEachIntroductionGetsANumberedPush) {
    for (const bool pushChannel : {true, false}) {
        SCOPED_TRACE(pushChannel ? "push channel" : "no push channel");
        Program p;
        ASSERT_TRUE(p.started);
        // The setting has to be in place before the join below, whose replies are where the push
        // connection is named or left out.
        const int64_t role = [&] {
            std::lock_guard lock(p.world.mu);
            p.world.pushChannel = pushChannel;
            return p.world.rolesOf("1001").front().roleid;
        }();
        std::vector<qz_net::tcp_connect_s2c> named;
        for (const auto& [id, packet] : postReplies(p.peer, ++p.sn, pack(qz_net::role_join_game_c2s(role, "")))) {
            if (id == qz_net::tcp_connect_s2c::MSG_ID) {
                // A new element is added for each such packet and decoded in place, so a
                // connection named twice would show in the size.
                EXPECT_TRUE(decodeInto(named.emplace_back(), packet));
            }
        }
        if (!pushChannel) {
            EXPECT_TRUE(named.empty());
            continue;
        }
        ASSERT_EQ(named.size(), 1u);
        EXPECT_EQ(named[0].server_ip, GameServerPeer::HOST);
        EXPECT_EQ(named[0].server_port, p.peer.tcpPort());
        EXPECT_EQ(named[0].conn_type, 1);

        // Each turn is a connection of its own: the client is destroyed at the end of the turn, so
        // the second one is a reconnection by the same role.
        for (const uint32_t sn : {1u, 2u}) {
            SCOPED_TRACE(sn);
            PushClient client(named[0].server_port);
            ASSERT_TRUE(client.connected);
            // The introduction carries the last number the client has seen: 0 on the first
            // connection, answered with 1, then 1 on the second, answered with 2.
            client.send(qz_net::tcp_connect_c2s(1, role, "1001", "", CMD_KEY, sn - 1));
            EXPECT_EQ(client.readUntil(3), (std::vector<uint32_t>{qz_net::tcp_connect_success_s2c::MSG_ID,
                                                                  qz_net::tcp_serial_number_s2c::MSG_ID,
                                                                  qz_net::chat_times_reinit_s2c::MSG_ID}));
            qz_net::tcp_serial_number_s2c number;
            // The check of the ids above does not stop the test, so the size is asserted before
            // got[1], the serial number's packet, is read.
            ASSERT_EQ(client.got.size(), 3u);
            ASSERT_TRUE(decodeInto(number, client.got[1].second));
            EXPECT_EQ(number.sn, sn);
        }
        EXPECT_EQ(p.peer.tcpConnects().size(), 2u);
    }
}

// The program's outpost battle is the joined role's: its lord leads the attackers, against two
// waves of the defence.
TEST_F(ProgramBattlesTest, AnOutpostChallengeIsFoughtByTheJoinedRolesLordAgainstTwoWaves) {
    Program p;
    ASSERT_TRUE(p.started);
    const int64_t role = [&] {
        std::lock_guard lock(p.world.mu);
        return p.world.rolesOf("1001").front().roleid;
    }();
    // The join comes first because the attackers checked below are those of the joined role.
    p.send(pack(qz_net::role_join_game_c2s(role, "")));
    std::optional<qz_net::battle_data_init_s2c> battle;
    for (const auto& [id, packet] : postReplies(p.peer, ++p.sn, pack(qz_net::outpost_challenge_c2s(101)))) {
        if (id == qz_net::battle_data_init_s2c::MSG_ID) {
            battle.emplace();
            EXPECT_TRUE(decodeInto(*battle, packet));
        }
    }
    ASSERT_TRUE(battle);
    ASSERT_EQ(battle->attack.size(), 1u);
    EXPECT_EQ(battle->attack[0].roleid, role);
    // The lord is found by its place, location 5, and not by its index, so the order of the
    // members does not matter.
    const auto leader = std::find_if(battle->attack[0].members.begin(), battle->attack[0].members.end(),
                                     [](const qz_net::hero_bdata& m) { return m.location == 5; });
    ASSERT_NE(leader, battle->attack[0].members.end());
    // In the peer's world a lord's object id is its role's id with a 1 appended: role 123 would
    // have lord 1231.
    EXPECT_EQ(leader->hero_info.objectid, role * 10 + 1);
    std::vector<uint8_t> waves;
    for (const auto& team : battle->defense) {
        waves.push_back(team.sn);
    }
    // Comparing the whole list checks the number of waves, their numbering and their order at
    // once.
    EXPECT_EQ(waves, (std::vector<uint8_t>{1, 2}));
}

// The program's team battle is the team's: the joined role leads the team it creates, its lord
// leads the attacking team of its battle position, in the content's team instance; a battle
// position that no member holds sends no team.
TEST_F(ProgramBattlesTest, ATeamsStartIsItsMembersBattleInTheTeamInstanceLedByTheJoinedRolesLord) {
    Program p;
    ASSERT_TRUE(p.started);
    const int64_t role = [&] {
        std::lock_guard lock(p.world.mu);
        return p.world.rolesOf("1001").front().roleid;
    }();
    p.send(pack(qz_net::role_join_game_c2s(role, "")));
    qz_net::group_create_c2s create;
    // The level chosen here is echoed in the team's info below; the start request itself carries
    // no level.
    create.outpostid = TeamAnswers::TEAM_LEVEL;
    std::optional<qz_net::group_inner_info_s2c> created;
    for (const auto& [id, packet] : postReplies(p.peer, ++p.sn, pack(create))) {
        if (id == qz_net::group_inner_info_s2c::MSG_ID) {
            created.emplace();
            EXPECT_TRUE(decodeInto(*created, packet));
        }
    }
    ASSERT_TRUE(created);
    EXPECT_EQ(created->outpostid, TeamAnswers::TEAM_LEVEL);
    ASSERT_EQ(created->members.size(), 1u);
    EXPECT_EQ(created->members[0].roleid, role);
    EXPECT_EQ(created->members[0].identity, 1) << "the creator leads";

    std::optional<qz_net::battle_data_init_s2c> battle;
    // The start names neither team nor role, so it relies on the join and the creation sent before
    // it.
    for (const auto& [id, packet] : postReplies(p.peer, ++p.sn, pack(qz_net::group_start_battle_c2s()))) {
        if (id == qz_net::battle_data_init_s2c::MSG_ID) {
            battle.emplace();
            EXPECT_TRUE(decodeInto(*battle, packet));
        }
    }
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->battle_type, TeamAnswers::TEAM_BATTLE);
    EXPECT_EQ(battle->instance_protoid, TeamAnswers::TEAM_INSTANCE);
    ASSERT_EQ(battle->attack.size(), 1u) << "one member, one attacking team";
    // Battle positions count from 1, and the creator, alone in the team, holds the first.
    EXPECT_EQ(battle->attack[0].index, 1);
    EXPECT_EQ(battle->attack[0].roleid, role);
    const auto leader = std::find_if(battle->attack[0].members.begin(), battle->attack[0].members.end(),
                                     [](const qz_net::hero_bdata& m) { return m.location == 5; });
    ASSERT_NE(leader, battle->attack[0].members.end());
    EXPECT_EQ(leader->hero_info.objectid, role * 10 + 1);
    // A single defending team here, where the outpost battle has two waves.
    ASSERT_EQ(battle->defense.size(), 1u);
    EXPECT_FALSE(battle->defense[0].members.empty());
}

} // namespace
