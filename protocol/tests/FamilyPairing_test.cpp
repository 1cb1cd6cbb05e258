// The pairing of requests and replies, the server's unasked pushes and the channel of each message,
// as the generated classes carry them, for the messages that break the usual id-after-request rule.
#include "protocol/battle_check.h"
#include "protocol/battle_duel.h"
#include "protocol/connection.h"
#include "protocol/dungeon.h"
#include "protocol/exchange_ladder.h"
#include "protocol/friend.h"
#include "protocol/guild_war_battle.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/hero_points.h"
#include "protocol/item_use_training.h"
#include "protocol/login_request_info.h"

#include <gtest/gtest.h>

namespace {

using Ids = std::vector<uint32_t>;

struct Pairing {
    const char* name;
    Ids answers;
    Ids replies;
    bool push;
    qz_net::Channel channel;
};

template <class M> Pairing pairingOf() {
    return {M::NAME, Ids(M::ANSWERS.begin(), M::ANSWERS.end()), Ids(M::REPLIES.begin(), M::REPLIES.end()), M::PUSH,
            M::CHANNEL};
}

TEST(FamilyPairing, IrregularPairsPushesAndChannels) {
    using qz_net::Channel;
    struct Case {
        Pairing got;
        Ids answers;
        Ids replies;
        bool push;
        Channel channel;
    };
    const std::vector<Case> cases = {
        // Entering the ladder is answered 20 ids on; the fate update after the request comes unasked.
        {pairingOf<qz_net::dungeon_enter_s2c>(), {3079}, {}, false, Channel::Both},
        {pairingOf<qz_net::dungeon_fate_update_s2c>(), {}, {}, true, Channel::Both},
        {pairingOf<qz_net::dungeon_enter_c2s>(), {}, {3071, 3099}, false, Channel::Post},
        // Battle results answer the common battle report, and the battle start answers the
        // challenges of many families.
        {pairingOf<qz_net::exchange_result_s2c>(), {222}, {}, false, Channel::Both},
        {pairingOf<qz_net::battle_data_init_s2c>(),
         {792, 883, 1100, 1252, 1903, 2657, 3305, 3344},
         {},
         false,
         Channel::Both},
        // The initialisation is answered by pushes; its last one is also its answer.
        {pairingOf<qz_net::init_module_c2s>(), {}, {16, 33, 81, 82}, false, Channel::Post},
        {pairingOf<qz_net::init_role_finish_s2c>(), {18}, {}, true, Channel::Both},
        // The request information is acknowledged two ids on.
        {pairingOf<qz_net::user_request_info_s2c>(), {19}, {}, false, Channel::Both},
        // The answer to placing points has the id after the update push, not after the request.
        {pairingOf<qz_net::point_dispatch_c2s>(), {}, {1051, 1056}, false, Channel::Post},
        // Where the server speaks first, the request answers it.
        {pairingOf<qz_net::verifier_say_hello_s2c>(), {}, {72}, true, Channel::Both},
        {pairingOf<qz_net::verifier_say_hello_c2s>(), {71}, {}, false, Channel::Post},
        // The heartbeat and the connection's own messages go on the push connection only.
        {pairingOf<qz_net::heart_beat_c2s>(), {}, {47}, false, Channel::Tcp},
        {pairingOf<qz_net::heart_beat_s2c>(), {46}, {}, false, Channel::Tcp},
        {pairingOf<qz_net::tcp_serial_number_ack_c2s>(), {}, {}, false, Channel::Tcp},
        // The address of the push connection comes before the connection, in a posted reply.
        {pairingOf<qz_net::tcp_connect_s2c>(), {}, {}, true, Channel::Post},
        {pairingOf<qz_net::update_loading_c2s>(), {}, {}, false, Channel::Both},
        // A league war overview is answered by the guild war's overview.
        {pairingOf<qz_net::guild_war_battle_overview_s2c>(), {1979, 3730}, {}, false, Channel::Both},
        {pairingOf<qz_net::friend_be_apply_s2c>(), {}, {}, true, Channel::Both},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.got.name);
        EXPECT_EQ(c.got.answers, c.answers);
        EXPECT_EQ(c.got.replies, c.replies);
        EXPECT_EQ(c.got.push, c.push);
        EXPECT_EQ(c.got.channel, c.channel);
    }
}

} // namespace
