#pragma once
// The peer's guild queue help: the player's queues that asked for help (sent with the world
// initialisation, with the help pool); a queue asked for help once (a second request for the same
// queue is refused) becomes one of the player's own requests; the other members' requests, each
// helped one at a time or all at once until it holds its most helps (then it leaves the list),
// each help giving the player contribution up to the daily limit; and the panel with both lists.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/guild_help.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerRole;
struct PeerWorld;

struct PeerGuildHelpWorld {
    std::vector<int32_t> applied;
    int32_t poolSize = 0;
    std::vector<qz_net::guild_q_help> own;
    std::vector<qz_net::guild_q_help> others;
    int32_t obtToday = 0;
    int32_t perHelp = 10;
    int32_t dailyLimit = 200;
    int32_t ownMaxHelps = 5;
    int32_t nextId = 500;
    // What the client sent, in order.
    std::vector<int32_t> applies;
    std::vector<int32_t> helps;
    int helpAlls = 0;
    int closes = 0;
};

class GuildHelpAnswers {
public:
    static const PeerFamily family;

    static constexpr int32_t APPLIED_BEFORE = 33001;
    static constexpr int32_t NO_SUCH_REQUEST = 33002;

    explicit GuildHelpAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~GuildHelpAnswers();
    GuildHelpAnswers(const GuildHelpAnswers&) = delete;
    GuildHelpAnswers& operator=(const GuildHelpAnswers&) = delete;

    void with(const std::function<void(PeerGuildHelpWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages(const PeerRole& role);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onQuery();
    Replies onApply(const std::vector<uint8_t>& packet);
    Replies onHelp(const std::vector<uint8_t>& packet);
    Replies onHelpAll();
    // One help of the request at `index`: its new counts (or its leaving) and the contribution.
    void helpOne(size_t index, Replies& out);
    static Replies error(int32_t code);

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerGuildHelpWorld m_world;
    int64_t m_roleId = 0;
    std::string m_roleName;
};

} // namespace kt::peer
