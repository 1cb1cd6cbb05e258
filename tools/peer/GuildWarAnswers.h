#pragma once
// The peer's guild war: the player's applications, team and report tag, and the bought win
// streaks, sent with the world initialisation; the war map for a query and a refresh alike; a
// point's details with its state for the player's guild; the guilds that applied for a point
// (the answer to an applications query); applying and cancelling (the applied point pushed before
// the success); the own team, joining (the team id pushed) and quitting; win-streak purchases
// (the first for a point adds an entry, later ones update it); the point's round when the client
// checks an ongoing battle: its about-to-begin notice before it has begun, its fights once they
// are under way, the war's end once it is over; the round of a report; a fight's replay; and the
// own reports, which clear the new-report tag. Pushes a test asks for (an ongoing battle) go out
// with the client's next poll. Refusals (an unknown point, no team, a taken slot, no round) answer the family's
// error. What the client sent is kept.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/guild_war_battle.h"
#include "protocol/guild_war_map.h"
#include "protocol/guild_war_team.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

// A point's round as the server runs it.
struct PeerGuildWarRound {
    enum class Stage { AboutToBegin, Fighting, Ended };
    Stage stage = Stage::AboutToBegin;
    qz_net::guild_war_about_to_begin_s2c begin;
    qz_net::guild_war_battle_overview_s2c overview;
    qz_net::guild_war_battle_end_s2c end;
};

struct PeerGuildWarWorld {
    std::vector<qz_net::g_war_p_data> points;
    // The player's guild as the war knows it.
    int64_t guildId = 0;
    std::vector<int32_t> applied;
    int32_t teamId = 0;
    // The player's guild position, and the player as a team member shows (from the role that
    // logged in).
    int32_t position = 1;
    qz_net::display_role self;
    int32_t newReportTag = 0;
    std::vector<qz_net::g_war_point_straight> straights;
    // The guilds that applied for each point.
    std::map<int32_t, std::vector<qz_net::g_war_g_base>> appliedGuilds;
    // The members of each point's own team, and the team ids by point.
    std::map<int32_t, std::vector<qz_net::g_war_t_member>> teams;
    std::map<int32_t, int32_t> teamIds;
    int32_t applyLeftSec = 3600;
    int32_t warLeftSec = 7200;
    std::map<int32_t, PeerGuildWarRound> rounds;
    std::map<int64_t, qz_net::battle_data> replays;
    std::vector<qz_net::g_war_self_report> selfReports;
    // What the client sent, in order.
    int32_t mapQueries = 0;
    int32_t refreshes = 0;
    std::vector<int32_t> detailQueries;
    std::vector<int32_t> applies;
    std::vector<int32_t> ongoingChecks;
    std::vector<std::pair<int32_t, int32_t>> straightBuys;
    std::vector<int64_t> hints;
};

class GuildWarAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t NO_POINT = 19501;
    static constexpr int32_t NO_TEAM = 19502;
    static constexpr int32_t NO_ROUND = 19503;
    static constexpr int32_t SLOT_TAKEN = 19504;

    explicit GuildWarAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~GuildWarAnswers();
    GuildWarAnswers(const GuildWarAnswers&) = delete;
    GuildWarAnswers& operator=(const GuildWarAnswers&) = delete;

    void with(const std::function<void(PeerGuildWarWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();
    // The server's notice that a point's round is on, sent with the next poll.
    void pushOngoing(int32_t point);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    using P = std::vector<uint8_t>;
    template <class M> Replies mapOf();
    Replies onDetails(const P& packet);
    Replies onApply(const P& packet);
    Replies onCancel(const P& packet);
    Replies onSelfTeam(const P& packet);
    Replies onJoin(const P& packet);
    Replies onCheckOngoing(const P& packet);
    Replies onStraightBuy(const P& packet);
    static Replies error(int32_t code);
    bool knownPoint(int32_t point) const;

    GameServerPeer& m_peer;
    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerGuildWarWorld m_world;
    Replies m_pending;
};

} // namespace kt::peer
