#pragma once
// The peer's guilds: the player's guild, invitations and pending applications sent with the world
// initialisation; on entering the guild hall the guild list (with the player's applications) for
// a player without a guild, else the way in; a new guild founded by the player (the guild's state
// pushed before the success); an application to a guild and its withdrawal; a search by name;
// an invitation accepted (the player joins as a member, the guild's state before the success) or
// turned down; and the member list of the player's guild. A request that breaks the rules (already
// in a guild, no such guild, a taken or empty name, a badge not in the table's range, an
// application twice, no invitation) is refused with the family's error.
//
// A member donates once a day to one tier of the guild's donations (the contribution and the
// guild's experience grow, the day's tier and the record are pushed) and buys goods of the guild
// store for contribution, each goods a set number of times a period with its own amount and price
// for each purchase (the purchase count and the contribution pushed before the success). The
// player's contribution comes with the world initialisation, with the purchases of the period.
//
// The leader changes the guild's badge and name at once: a paid badge is paid in gold once and
// stays the guild's, a new name costs its own price (the guild's new state pushed before the
// success); the guild's bought badges are answered on request. A member asking for the next
// position sees its holders and takes a free place of it; the leader sees the members the
// leadership can pass to and hands it to one of them (the positions pushed before the success).
// The leader disbands the guild: it is gone, and the player is without a guild (pushed before the
// success); the peer keeps no guild passwords, so any is taken.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/guild_donation.h"
#include "protocol/guild_info.h"
#include "protocol/guild_membership.h"
#include "protocol/guild_promotion.h"
#include "protocol/kvobject.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerRole;
struct PeerWorld;

struct PeerGuild {
    qz_net::gbase_info info;
    int32_t exp = 0;
    std::vector<qz_net::guild_member_info> members;
};

// A donation tier: what it gives.
struct PeerDonateTier {
    int32_t contribution = 0;
    int32_t addexp = 0;
};

// Goods of the guild store: the resource received, the amount of each purchase and its price in
// contribution.
struct PeerStoreGoods {
    int32_t rewardType = 3;
    std::vector<int32_t> amounts;
    std::vector<int32_t> prices;
};

struct PeerGuildWorld {
    std::vector<PeerGuild> guilds;
    int64_t nextGuildId = 8001;
    // The player's guild (0: none) and position.
    int64_t guildId = 0;
    int32_t position = 0;
    std::vector<int64_t> applied;
    std::vector<int64_t> invitedBy;
    // The level a new guild starts at, and the notice it starts with.
    int32_t newGuildLevel = 1;
    std::string newGuildNotice;
    // What the client sent, in order.
    std::vector<qz_net::guild_create_c2s> creates;
    std::vector<int64_t> applies;
    std::vector<int64_t> accepts;
    std::vector<int64_t> inviteDeletes;
    std::vector<std::string> searches;
    int entries = 0;

    // The player's contribution, the day's donation (0: none yet) and the guild's record of them.
    int64_t contribution = 0;
    int32_t donateTag = 0;
    std::map<int32_t, PeerDonateTier> tiers{{1, {10, 20}}, {2, {30, 40}}, {3, {90, 120}}};
    std::vector<qz_net::gdonate_log> donateLogs;
    std::vector<int32_t> donations;
    // The store's goods by id and the purchases of the period.
    std::map<int32_t, PeerStoreGoods> store{{11, {3, {100, 200, 300}, {10, 20, 30}}}};
    std::map<int32_t, int32_t> bought;
    std::vector<int32_t> purchases;

    // The badges the guild paid for, the gold price of the paid ones, the price of a new name and
    // the player's gold that pays them; the changes the client asked for.
    std::vector<int32_t> boughtBadges;
    std::map<int32_t, int32_t> badgePrices{{2, 100}};
    int32_t renameCost = 100;
    int32_t gold = 1000;
    std::vector<qz_net::guild_change_badge_c2s> badgeChanges;

    // Promotion: the position each rises to (none past the top) and the places of each position,
    // as the packaged positions have them; the requests the client sent.
    std::map<int32_t, int32_t> promotesTo{{6, 5}, {5, 4}, {4, 3}, {3, 2}, {2, 1}};
    std::map<int32_t, int32_t> places{{1, 1}, {2, 2}, {3, 4}, {4, 6}, {5, 10}};
    int promoteQueries = 0;
    int promotions = 0;
    std::vector<int64_t> abdications;
    int disbands = 0;

    // The world of a player in one guild, of level 1 until the caller says otherwise: the guild,
    // for the rest of its record.
    PeerGuild& joinOne(int64_t id, std::string name) {
        PeerGuild g;
        g.info.guildid = id;
        g.info.guildname = std::move(name);
        g.info.guild_level = 1;
        guilds = {std::move(g)};
        guildId = id;
        return guilds.front();
    }
};

class GuildAnswers {
public:
    static const PeerFamily family;

    static constexpr int32_t ALREADY_IN_GUILD = 14001;
    static constexpr int32_t NO_SUCH_GUILD = 14002;
    static constexpr int32_t NAME_REFUSED = 14003;
    static constexpr int32_t APPLIED_BEFORE = 14004;
    static constexpr int32_t NOT_IN_GUILD = 14005;
    static constexpr int32_t NOT_INVITED = 14006;
    static constexpr int32_t DONATED_TODAY = 14007;
    static constexpr int32_t NO_SUCH_TIER = 14008;
    static constexpr int32_t NO_SUCH_GOODS = 14009;
    static constexpr int32_t SOLD_OUT = 14010;
    static constexpr int32_t TOO_LITTLE_CONTRIBUTION = 14011;
    static constexpr int32_t NO_RIGHT = 14012;
    static constexpr int32_t NO_GOLD = 14013;
    static constexpr int32_t NO_PLACE = 14014;
    static constexpr int32_t NO_SUCH_MEMBER = 14015;

    static constexpr int32_t LEADER = 1;
    static constexpr int32_t MEMBER = 6;

    explicit GuildAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~GuildAnswers();
    GuildAnswers(const GuildAnswers&) = delete;
    GuildAnswers& operator=(const GuildAnswers&) = delete;

    void with(const std::function<void(PeerGuildWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages(const PeerRole& role);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onEnter();
    Replies onCreate(const std::vector<uint8_t>& packet);
    Replies onApply(const std::vector<uint8_t>& packet);
    Replies onCancelApply(const std::vector<uint8_t>& packet);
    Replies onSearch(const std::vector<uint8_t>& packet);
    Replies onAcceptInvite(const std::vector<uint8_t>& packet);
    Replies onDeleteInvite(const std::vector<uint8_t>& packet);
    Replies onQueryInfo();
    Replies onDonate(const std::vector<uint8_t>& packet);
    Replies onQueryDonateInfo();
    Replies onStoreBuy(const std::vector<uint8_t>& packet);
    Replies onQueryOwnPayBadge();
    Replies onChangeBadge(const std::vector<uint8_t>& packet);
    Replies onQueryPromote();
    Replies onPromoteUp();
    Replies onAbdicate(const std::vector<uint8_t>& packet);
    Replies onDisband();
    // The player's new position: the attribute, the member row and the roster's change.
    void movePlayer(PeerGuild& guild, int32_t position, Replies& out);
    qz_net::kvobject contributionAttr() const;
    qz_net::MessagePtr contributionUpdate() const;
    PeerGuild* find(int64_t guildId);
    // The player made a member of the guild at the position: the member added to the guild and
    // the guild's whole state for the player.
    qz_net::MessagePtr join(PeerGuild& guild, int32_t position);
    qz_net::MessagePtr initOf(const PeerGuild* guild) const;
    static Replies error(int32_t code);

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerGuildWorld m_world;
    int64_t m_roleId = 0;
    std::string m_roleName;
    int32_t m_roleTitle = 0;
    int32_t m_roleLevel = 1;
    int64_t m_fight = 0;
};

} // namespace kt::peer
