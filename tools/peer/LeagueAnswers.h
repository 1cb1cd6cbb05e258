#pragma once
// The peer's leagues and camps: the player's league and camp sent with the world initialisation;
// the league list on entry (with the player's pending applications) or the entry to the player's
// own league; a new league founded by the player (the league's state pushed before the success);
// an application to a league and its withdrawal; the acceptance of an application by a league's
// leader, answered at the client's next poll when that league accepts applications; and the flag
// changed by a member whose position may change it. Inside the player's league: the member list,
// the applications and the logs on request; an application accepted or refused (the applicant
// becomes a member, the count and the log follow); the free places of the positions, and a member
// appointed to one (the places, the member's position and the log follow). A request that breaks
// the rules (already in a league, no such league, a taken or empty name, an application twice, no
// right, no such member or applicant, no free place) is refused with the family's error. The
// league's personal shop: its goods on request, and a purchase that takes the price from the
// player's gold and counts the goods bought (the goods and the gold pushed before the success);
// a purchase of goods sold out or beyond the player's gold is refused with the shop's error. A
// donation to the player's camp takes its gold price and gives its medals (both pushed before the
// success); one beyond the player's gold, or of no known donation, is refused with the camp's error.
// The league ranking, another league's members and its public record on request (an unknown league
// is refused). The camp's seats and the mainland's on request; the free camp positions for a camp
// member and an appointment to one by a position that may appoint (the seats follow, and the
// player's own new position is pushed); the one-key refill of the league war action or energy to
// its cap (pushed before the success; refused when already full).
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/camp.h"
#include "protocol/league_admin.h"
#include "protocol/league_membership.h"
#include "protocol/league_shop.h"
#include "protocol/league_state.h"
#include "protocol/league_war_gathering.h"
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
struct PeerRole;
struct PeerWorld;

struct PeerLeague {
    qz_net::league_binfo info;
    // Applications are accepted by the league's leader at the client's next poll.
    bool acceptsApplications = false;
};

struct PeerLeagueWorld {
    std::vector<PeerLeague> leagues;
    int32_t nextLeagueId = 7001;
    // The player's league (0: none) and position, and the player's camp.
    int32_t leagueId = 0;
    int32_t position = 0;
    qz_net::force_init_s2c force;
    std::vector<int32_t> applied;
    std::vector<int32_t> invitedBy;
    // The positions that may change the flag; that may accept applications; that may appoint.
    std::set<int32_t> flagPositions{1, 2};
    std::set<int32_t> acceptPositions{1, 2};
    std::set<int32_t> appointPositions{1, 2};
    // The player's league from inside: its members (the player among them), the applications,
    // the free places of each position, the logs (oldest first) and the day's stamp they carry.
    std::vector<qz_net::league_member_info> members;
    std::vector<qz_net::league_apply_data> applicants;
    std::vector<qz_net::league_pos_left> placesLeft;
    std::vector<qz_net::league_log> logs;
    int32_t now = 1714600000;
    // The personal shop and the end of its period; the player's gold as the shop charges it.
    std::vector<qz_net::l_person_mall> personalGoods;
    int32_t personalEndLeft = -1;
    int32_t gold = 100;
    std::vector<int32_t> personalBuys;
    // The camp's donations by id: gold paid, personal medals gained; the player's medals.
    struct Donation {
        int32_t gold = 0;
        int32_t medal = 0;
    };
    std::map<int32_t, Donation> donations;
    int32_t medals = 0;
    std::vector<int32_t> donated;
    // Other leagues from outside: their members by league id (their record is in `leagues`).
    std::map<int32_t, std::vector<qz_net::league_member_info>> otherMembers;
    std::vector<int32_t> infoQueries;
    // The camp's seats (every camp member with the position held), the free places of each camp
    // position, the positions that may appoint, and the appointments asked for.
    std::vector<qz_net::force_pos> forceSeats;
    std::vector<qz_net::force_pos_left> forcePlacesLeft;
    std::set<int32_t> forceAppointPositions{1, 2};
    std::vector<qz_net::force_position_appoint_c2s> forceAppointments;
    std::vector<qz_net::mainland_position> mainlandSeats;
    // The player's mainland position (1: the king, who alone may appoint there) and its free places.
    int32_t mainlandPosition = 0;
    std::vector<qz_net::league_pos_left> mainlandPlacesLeft;
    // The league war action and energy with their caps, as the one-key refill sets them.
    int32_t action = 0;
    int32_t energy = 0;
    int32_t actionCap = 100;
    int32_t energyCap = 100;
    // What the client sent, in order.
    std::vector<qz_net::league_create_c2s> creates;
    std::vector<int32_t> applies;
    std::vector<int32_t> flagChanges;
    std::vector<int64_t> accepted;
    std::vector<int64_t> refused;
    std::vector<qz_net::league_appoint_c2s> appointments;
    int entries = 0;
};

class LeagueAnswers {
public:
    static const PeerFamily family;

    static constexpr int32_t ALREADY_IN_LEAGUE = 13601;
    static constexpr int32_t NO_SUCH_LEAGUE = 13602;
    static constexpr int32_t NAME_REFUSED = 13603;
    static constexpr int32_t APPLIED_BEFORE = 13604;
    static constexpr int32_t NOT_IN_LEAGUE = 13605;
    static constexpr int32_t NO_RIGHT = 13606;
    static constexpr int32_t NO_SUCH_ROLE = 13607;
    static constexpr int32_t NO_PLACE_LEFT = 13608;
    static constexpr int32_t MALL_SOLD_OUT = 13801;
    static constexpr int32_t MALL_NO_GOLD = 13802;
    static constexpr int32_t DONATE_REFUSED = 13501;
    static constexpr int32_t CAMP_NO_RIGHT = 13502;
    static constexpr int32_t CAMP_NO_SUCH_ROLE = 13503;
    static constexpr int32_t CAMP_NO_PLACE_LEFT = 13504;
    static constexpr int32_t NOT_IN_CAMP = 13505;
    static constexpr int32_t SUPPLY_FULL = 13701;
    static constexpr int32_t MAINLAND_NO_RIGHT = 13901;

    explicit LeagueAnswers(GameServerPeer& peer, PeerWorld* world = nullptr, ItemAnswers* items = nullptr);
    ~LeagueAnswers();
    LeagueAnswers(const LeagueAnswers&) = delete;
    LeagueAnswers& operator=(const LeagueAnswers&) = delete;

    void with(const std::function<void(PeerLeagueWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages(const PeerRole& role);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onPoll();
    // The request handlers, each called with the world locked and the request decoded.
    Replies onEnter();
    Replies onCreate(const qz_net::league_create_c2s& m);
    Replies onApply(const qz_net::league_apply_c2s& m);
    Replies onCancelApply(const qz_net::league_cancel_apply_c2s& m);
    Replies onChangeFlag(const qz_net::league_change_flag_c2s& m);
    Replies onQueryMembers();
    Replies onQueryApplications();
    Replies onQueryLogs();
    Replies onAcceptApply(const qz_net::league_accept_apply_c2s& m);
    Replies onRefuseApply(const qz_net::league_refuse_apply_c2s& m);
    Replies onQueryPlacesLeft(const qz_net::league_query_position_left_c2s& m);
    Replies onAppoint(const qz_net::league_appoint_c2s& m);
    Replies onPersonalShop();
    Replies onPersonalBuy(const qz_net::league_mall_person_buy_c2s& m);
    Replies onDonate(const qz_net::force_donate_c2s& m);
    Replies onQueryRank();
    Replies onQueryOtherMembers(const qz_net::league_query_members_c2s& m);
    Replies onQueryLeagueInfo(const qz_net::league_query_league_info_c2s& m);
    Replies onCampSeats();
    Replies onCampPlacesLeft(const qz_net::force_query_position_left_c2s& m);
    Replies onCampAppoint(const qz_net::force_position_appoint_c2s& m);
    Replies onMainlandSeats();
    Replies onMainlandPlacesLeft(const qz_net::mainland_query_position_left_c2s& m);
    Replies onOneKeyRefill(bool action);
    qz_net::league_member_info* member(int64_t roleId);
    void addLog(uint16_t subtype, std::vector<std::string> args);
    PeerLeague* find(int32_t leagueId);
    // The player made a member of the league at the position: the whole league state as one update.
    qz_net::MessagePtr joined(const PeerLeague& league, int32_t position);
    static Replies error(int32_t code);
    // An M filled by `fill` for a member of a league; refused outside one.
    template <class M, class F> Replies insideLeague(F fill);
    // Takes the application from `roleId` off the list and has `answer` answer it, given the
    // player's league, the application, and the pushes of its removal and of the count left; refused
    // outside a league, without the right to accept, or with no such application.
    template <class F> Replies answerApplication(int64_t roleId, F answer);
    // The camp seat of `roleId` when the player's camp position may appoint to it; null, with the
    // error in `refusal`, outside a camp, without the right, or with no such seat.
    qz_net::force_pos* appointableSeat(int64_t roleId, int32_t& refusal);
    // A league's members as its records list them: the player's own league from inside.
    std::vector<qz_net::league_member_info> membersOf(int32_t leagueId) const;

    GameServerPeer& m_peer;
    PeerWorld* m_peerWorld;
    ItemAnswers* m_items;
    std::mutex m_mu;
    PeerLeagueWorld m_world;
    int64_t m_roleId = 0;
    std::string m_roleName;
    int32_t m_roleTitle = 0;
};

} // namespace kt::peer
