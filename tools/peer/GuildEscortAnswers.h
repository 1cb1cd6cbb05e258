#pragma once
// The peer's cargo escort: the daily counts and red-dot flags sent with the world initialisation;
// the map (the other guilds' vans, the player's own while it runs, its seconds left and the
// player's state) answered for a query and a refresh; goods taken (counted, the state moved on),
// teams listed, joined and left, a van started (the team gone, the van on the map for the whole run);
// the client's word that its van arrived answered with the van's removal and the result, whose
// rewards are given to the player's stock when collected; a robbery of another guild's van won
// (counted, a share of its goods given) or refused; the player's and the guild's records listed
// together and a record's battles answered as held. Refusals answer the family's error. What the client sent is kept.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/guild_escort.h"
#include "protocol/guild_escort_goods.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

struct PeerGuildEscortWorld {
    // The settings, as the client's guild_common_proto row "1" has them.
    int32_t sendGoodsTimes = 3;
    int32_t robGoodsTimes = 3;
    int32_t sendGoodsTime = 600;
    int32_t recvedTimes = 0;
    int32_t robTimes = 0;
    uint8_t resultTip = 0;
    uint8_t invadeTip = 0;
    // The other guilds' vans on the map.
    std::vector<qz_net::g_cargo> cargos;
    // The player's run: the goods taken today, the goods carried now, the team, the van.
    std::vector<int32_t> goodsTaken;
    int32_t carried = 0;
    uint8_t state = 1;
    std::vector<qz_net::g_c_team> teams;
    int64_t selfGuildId = 0;
    int64_t nextCargoId = 90001;
    int64_t selfCargo = 0;
    int32_t selfLeftSec = 0;
    // What a run and a robbery give.
    std::vector<qz_net::rw> runRewards;
    std::vector<qz_net::rw> robRewards;
    std::vector<qz_net::rw> pendingRewards;
    int64_t money = 5000;
    // Records and the battles of each.
    std::vector<qz_net::g_c_role_record> records;
    std::vector<qz_net::g_c_guild_record> guildRecords;
    std::map<int64_t, std::vector<qz_net::battle_data>> recordBattles;
    // What the client sent, in order.
    std::vector<uint8_t> mapQueries;
    std::vector<int64_t> robs;
    std::vector<int64_t> hints;
    int32_t overs = 0;
    int32_t collects = 0;
    int32_t leaves = 0;
};

class GuildEscortAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t NO_GOODS = 15201;
    static constexpr int32_t TAKEN = 15202;
    static constexpr int32_t NO_VAN = 15203;
    static constexpr int32_t NO_ROB_LEFT = 15204;
    static constexpr int32_t NO_RECORD = 15205;
    static constexpr int32_t NOT_NOW = 15206;

    explicit GuildEscortAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~GuildEscortAnswers();
    GuildEscortAnswers(const GuildEscortAnswers&) = delete;
    GuildEscortAnswers& operator=(const GuildEscortAnswers&) = delete;

    void with(const std::function<void(PeerGuildEscortWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    template <class M> std::shared_ptr<M> map() const;
    std::shared_ptr<qz_net::g_cargo_update_state_s2c> state(uint8_t s);
    qz_net::MessagePtr give(const std::vector<qz_net::rw>& rewards);
    Replies onRecv(const std::vector<uint8_t>& packet);
    Replies onJoin(const std::vector<uint8_t>& packet);
    Replies onStart();
    Replies onLeave();
    Replies onOver();
    Replies onRob(const std::vector<uint8_t>& packet);
    Replies onHint(const std::vector<uint8_t>& packet);
    static Replies error(int32_t code);

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerGuildEscortWorld m_world;
    int64_t m_roleId = 0;
    std::string m_roleName;
};

} // namespace kt::peer
