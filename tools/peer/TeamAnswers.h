#pragma once
// The peer's team instances: a team is created with the client as its leader, a friend invited
// joins it at once (ready), a ready team's start is answered with its live team battle (fought by
// the members' lords when the world says so; the program's is `teamBattle`, on the content's team
// instance), and the window's exit is confirmed. A join of a listed team puts the client in as a
// member. The team battle's result is the team's win with each member's share of the damage (whole
// permille, the rest to the first), a random drop each and the resources the win gives every member. Readiness, moves between positions, kicks,
// quitting and disbanding change the team as the server would.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/battle_duel.h"
#include "protocol/team_instance.h"
#include "protocol/team_lobby.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kt::peer {

struct PeerFamily;
struct PeerWorld;
class GameServerPeer;

struct PeerTeamWorld {
    // The client's role, the leader of the teams it creates (0: the role the client joined the game
    // with, when the answers have the login's world).
    int64_t selfId = 0;
    std::string selfName = "Me";
    // The friends the client may invite, by role id (their names and power).
    std::vector<qz_net::group_f> friends;
    // The open teams of each level, and the leader a join of one of them meets.
    std::map<int32_t, std::vector<qz_net::group_o>> open;
    qz_net::group_member_o openLeader;
    // The battle a started team fights (its type is made the team battle's).
    qz_net::battle_data_init_s2c live;
    // On: the attacking teams of that battle are the members', as the server makes them: the team
    // at place k of the list is the member's at battle position k, its role id the member's and its
    // leader the member's lord (object id role × 10 + 1); a place no member holds sends no team.
    bool attackersAreTheMembers = false;
    // The client's team as the peer keeps it.
    int64_t groupId = 0;
    int32_t outpostId = 0;
    std::vector<qz_net::group_member_o> members;
    // What the client asked for, by message name, in order.
    std::vector<std::string> requests;
    std::vector<uint8_t> closedWithBattle;
};

class TeamAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr uint8_t TEAM_BATTLE = 2;
    static constexpr int32_t NOT_ALL_READY = 10441;
    static constexpr int64_t FIRST_GROUP = 900;
    // The content's team level and the battle instance its fights are played in.
    static constexpr int32_t TEAM_LEVEL = 401;
    static constexpr int32_t TEAM_INSTANCE = 2;

    // Installs the team answers on `peer`; with the login's world, the client's role is the joined one.
    explicit TeamAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    // The program's team battle, in the content's team instance: three attacking teams, each a
    // lord who casts Arrow Rain by hand with two archers, against the Goblin King alone; a full
    // team fells the king in about a minute of battle time, the king felling the first team's
    // archers meanwhile.
    static qz_net::battle_data_init_s2c teamBattle();
    TeamAnswers(const TeamAnswers&) = delete;
    TeamAnswers& operator=(const TeamAnswers&) = delete;

    void with(const std::function<void(PeerTeamWorld&)>& fn);

private:
    // The client's role: the world's, else the joined one (read before the world's lock is taken).
    int64_t selfRole();
    std::vector<qz_net::MessagePtr> innerInfo();
    std::vector<qz_net::MessagePtr> membersUpdate();
    std::shared_ptr<qz_net::group_outpost_result_s2c> teamResult() const;
    void leadByMembers(qz_net::battle_data_init_s2c& battle) const;

    PeerWorld* m_peerWorld = nullptr;
    std::mutex m_mu;
    PeerTeamWorld m_world;
};

} // namespace kt::peer
