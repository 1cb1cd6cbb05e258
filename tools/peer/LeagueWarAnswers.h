#pragma once
// The peer's league war: the war state and the camp's letter flags sent with the world
// initialisation; the war map and its refresh; a city's details, its signed-up gatherings and its
// report; a gathering started by the player's league at a city (the gathering item spent from the
// bag, the applied city, the player's gathering id and the city's new state pushed before the
// success, then the player's own gathering); a slot taken in a gathering; a gathering looked at;
// the player's gathering list; the calls to the league or the camp; the win-streak and magic
// purchases of the player's gathering (gold, caps, action points and energy checked; the gold
// and the new counters pushed before the success); the early start of a small city's gathering by
// its starter, which fights at once (the battle's start pushed, the gathering gone); a battle's
// duels and a duel's replay; the attackers of a defended gathering's city; the king city's help
// invitations by a camp position that may invite (pushed before the success); the camp member
// quests (sent at login; a complete, unclaimed quest's reward claimed, the quest pushed before the
// rewards); the camp's letter board
// with posting by a camp position that may leave messages; and the camps a player without one
// chooses from: their ranking, their information, and joining one that is not full (the new camp
// state pushed before the success; the camp itself is the league answers'). The throne: its holder for the king
// scene, the seasons of its history, and the king's mainland appointments of the other members of
// the king's league (the seats and free places are the league answers'). A request that breaks the rules (no
// league or camp, a city that cannot be gathered at, already gathering, no gathering item, a taken
// slot, no right) is refused with the family's error.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/camp.h"
#include "protocol/league_war_gathering.h"
#include "protocol/league_war_map.h"
#include "protocol/league_war_report.h"
#include "protocol/mainland.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
class ItemAnswers;
class LeagueAnswers;
struct PeerRole;
struct PeerWorld;

struct PeerWarCity {
    int32_t city = 0;
    int32_t type = 1;     // 1 small, 2 big, 3 king
    int32_t ownForce = 0; // the camp the city belongs to by the tables
    int32_t state = 2;    // as the server reports it to the player's league
    int32_t ownLeagueId = 0;
    std::string ownLeagueName;
    int32_t ownLeagueFlag = 0;
    int32_t ownLeagueForce = 0;
    int64_t ownFightForce = 0;
    int32_t protectCd = 0;
    int32_t gatherStartSec = 0;
    int32_t gatherId = 0;
};

struct PeerGathering {
    int32_t gatherId = 0;
    int32_t city = 0;
    int32_t leagueId = 0;
    std::string leagueName;
    int32_t leagueFlag = 0;
    int32_t force = 0;
    int32_t faction = 1;
    int32_t type = 2; // 1 a camp's, 2 a league's
    int32_t gatherLeftSec = 0;
    int64_t initRoleId = 0;
    int64_t fightForce = 0;
    std::vector<qz_net::l_war_t_member> members;
};

struct PeerLeagueWarWorld {
    std::vector<PeerWarCity> cities;
    std::vector<PeerGathering> gatherings;
    int32_t nextGatherId = 9001;
    // The player's force's applied cities and the player's gathering (0: none).
    std::vector<int32_t> gatheredCitys;
    int32_t gatherId = 0;
    int32_t gatherCity = 0;
    int32_t seasonDay = 1;
    int32_t seasonGoingToEnd = 0;
    // Seconds a new gathering gathers for, and its slots.
    int32_t gatherSeconds = 600;
    int32_t maxSlots = 10;
    // The bag item a gathering costs; 0: gathering is free.
    int32_t gatherItem = 0;
    // The camp's letter board and its flags; the camp positions that may post.
    std::vector<qz_net::force_board> boards;
    // The camp's war events the letter box lists beside the board.
    std::vector<qz_net::l_war_event> events;
    int32_t nextBoardId = 1;
    int32_t boardTag = 0;
    int32_t eventTag = 0;
    std::set<int32_t> postPositions{1, 2, 3, 4};
    int32_t mainlandPosition = 13;
    // The player's counters in the gathering, their caps, the gold prices per unit (win streak,
    // its reserve, magic, its reserve) and the action points and energy a reserve unit takes.
    int32_t straights = 3;
    int32_t straightTimes = 0;
    int32_t skillRecovers = 0;
    int32_t skillRecoverTimes = 0;
    int32_t maxStraights = 22;
    int32_t maxSkillRecovers = 3;
    int32_t prices[4] = {100, 50, 200, 80};
    int32_t action = 100;
    int32_t energy = 15;
    int32_t actionCost = 10;
    int32_t energyCost = 5;
    // The leagues that may be invited to help at the king city, those invited, the limit, and the
    // camp positions that may invite.
    std::vector<qz_net::league_base_data> invitable;
    std::vector<int32_t> invited;
    int32_t maxInvites = 3;
    std::set<int32_t> invitePositions{1, 2};
    // The camp member quests with their targets and rewards, sent with the world initialisation.
    std::vector<qz_net::f_quest> quests;
    std::map<int32_t, int32_t> questTargets;
    std::vector<qz_net::rw> questRewards;
    int32_t questLeftSec = 3600;
    std::vector<int32_t> questClaims;
    // The last war's battles of each city, by city, as a city's report tab asks for them.
    std::map<int32_t, std::vector<qz_net::l_war_report>> cityReports;
    // The duels of the reported battles and the replay each duel's video plays (one for all).
    std::vector<qz_net::l_war_details> details;
    qz_net::battle_data replay;
    std::vector<int64_t> hints;
    // The throne: its holder (role id 0: empty), the holder's lord figure, league and camp; the
    // seasons of its history; the mainland appointments asked for.
    qz_net::display_role god;
    int32_t godProtoid = 0;
    qz_net::league_base_data godLeague;
    int32_t godForce = 0;
    std::vector<qz_net::epic> epics;
    std::vector<qz_net::mainland_position_appoint_c2s> mainlandAppoints;
    // The camps as their ranking and their information show them.
    std::vector<qz_net::force_rank> campRanking;
    std::vector<qz_net::force_info> campInfos;
    // What the client sent, in order.
    std::vector<int32_t> gathers;
    std::vector<qz_net::league_war_join_gather_c2s> joins;
    std::vector<qz_net::league_war_call_league_c2s> calls;
    std::vector<qz_net::league_war_buy_straight_c2s> straightBuys;
    std::vector<qz_net::league_war_buy_skill_recover_c2s> magicBuys;
    std::vector<int32_t> starts;
    std::vector<std::string> posts;
    int detailsAsked = 0;
    int boardsAsked = 0;
    int campRankingsAsked = 0;
    std::vector<int32_t> campInfoQueries;
    std::vector<int32_t> campJoins;
};

class LeagueWarAnswers {
public:
    static const PeerFamily family;

    static constexpr int32_t NOT_IN_LEAGUE = 11901;
    static constexpr int32_t NO_SUCH_CITY = 11902;
    static constexpr int32_t CANNOT_GATHER = 11903;
    static constexpr int32_t ALREADY_GATHERING = 11904;
    static constexpr int32_t NO_SUCH_GATHER = 11905;
    static constexpr int32_t SLOT_TAKEN = 11906;
    static constexpr int32_t NO_GATHER_ITEM = 11935;
    static constexpr int32_t NOT_IN_GATHER = 11936;
    static constexpr int32_t OVER_CAP = 11937;
    static constexpr int32_t NO_GOLD = 11938;
    static constexpr int32_t CANNOT_START = 11939;
    static constexpr int32_t QUEST_NOT_CLAIMABLE = 13851;
    static constexpr int32_t LETTER_NO_RIGHT = 13871;
    static constexpr int32_t LETTER_EMPTY = 13872;
    static constexpr int32_t MAINLAND_NO_PLACE_LEFT = 13902;
    static constexpr int32_t MAINLAND_NO_SUCH_ROLE = 13903;
    static constexpr int32_t NO_SUCH_CAMP = 13506;
    static constexpr int32_t CAMP_FULL = 13507;

    LeagueWarAnswers(GameServerPeer& peer, PeerWorld* world, LeagueAnswers* leagues, ItemAnswers* items = nullptr);
    ~LeagueWarAnswers();
    LeagueWarAnswers(const LeagueWarAnswers&) = delete;
    LeagueWarAnswers& operator=(const LeagueWarAnswers&) = delete;

    void with(const std::function<void(PeerLeagueWarWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages(const PeerRole& role);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    using P = std::vector<uint8_t>;
    // The player's league, its name and flag, camp and camp position, as the league answers hold them.
    struct Player {
        int32_t leagueId = 0;
        std::string leagueName;
        int32_t leagueFlag = 0;
        int32_t force = 0;
        int32_t forcePosition = 0;
    };
    Player player();
    // The request handlers, given the request decoded and called with the world locked; but the
    // report reads nothing of the world, and the own gathering list, the purchases and the mainland
    // appointments lock it themselves, never while the league answers' world is locked.
    Replies onMap(bool refresh);
    Replies onDetails(const qz_net::league_war_city_details_c2s& m);
    Replies onGather(const qz_net::league_war_gather_c2s& m, const Player& me);
    Replies onJoin(const qz_net::league_war_join_gather_c2s& m, const Player& me);
    Replies onQueryGather(const qz_net::league_war_query_gather_c2s& m);
    Replies onGatherList(const qz_net::league_war_query_gather_list_c2s& m);
    Replies onReport(const qz_net::league_war_query_report_c2s& m);
    Replies onSelfGatherList();
    Replies onCall(const qz_net::league_war_call_league_c2s& m);
    Replies onBuy(int32_t gatherid, int64_t first, int64_t second, bool magic);
    Replies onStart(const qz_net::league_war_start_battle_c2s& m);
    Replies onBattleDetails(const qz_net::league_war_battle_details_c2s& m);
    Replies onInvited(bool candidates);
    Replies onInvite(const qz_net::league_war_invite_league_to_help_c2s& m, const Player& me);
    Replies onUninvite(const qz_net::league_war_delete_invited_league_c2s& m, const Player& me);
    Replies invite(int32_t league, bool add, const Player& me);
    Replies onAttackList(const qz_net::league_war_query_gather_attack_list_c2s& m);
    Replies onQuestClaim(const qz_net::force_member_quest_rewards_c2s& m);
    Replies onHint(const qz_net::league_war_hint_c2s& m);
    Replies onBoard();
    Replies onLetters();
    Replies onPost(const qz_net::force_letter_add_board_message_c2s& m, const Player& me);
    Replies onGod();
    Replies onEpic();
    Replies onMainlandAppoint(const qz_net::mainland_position_appoint_c2s& m);
    Replies onCampRanking();
    Replies onCampInfo(const qz_net::force_query_info_c2s& m);
    // Locks this world to check the camp, then the league answers' world to change the player's.
    Replies onCampJoin(const qz_net::force_join_c2s& m);
    PeerWarCity* city(int32_t id);
    PeerGathering* gathering(int32_t id);
    qz_net::l_war_t_member self(int32_t index, int32_t forcePosition) const;
    qz_net::MessagePtr selfGather(const PeerGathering& g) const;
    template <class M> std::shared_ptr<M> details(const PeerWarCity& c) const;
    // Spends one gathering item from the bag; false when there is none. The bag's push joins `out`.
    bool spendGatherItem(Replies& out);
    static Replies error(int32_t code);

    PeerWorld* m_peerWorld;
    LeagueAnswers* m_leagues;
    ItemAnswers* m_items;
    std::mutex m_mu;
    PeerLeagueWarWorld m_world;
    qz_net::display_role m_role;
};

} // namespace kt::peer
