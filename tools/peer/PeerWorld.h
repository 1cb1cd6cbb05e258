#pragma once
// The loopback peer's small world: game servers of the server list, accounts of the account
// centre, the roles of each user and their attributes to begin with, announcements, and the
// switches tests use to steer the login answers. Plain structs under one lock; tests arrange
// them before or while the client runs and read what the peer recorded.
#include "protocol/kvobject.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace qz_net {
struct base_message;
}

namespace kt::peer {

struct PeerServer {
    std::string uniqueServerId = "1";
    std::string serverId = "s1";
    std::string name = "Peer One";
    uint32_t state = 4; // recommended
    std::string maintained;
    std::string group = "Loopback";
    int32_t groupIndex = 1;
    // The server's addresses (its port is the peer's own).
    std::vector<std::string> domains{"127.0.0.1"};
};

struct PeerRole {
    int64_t roleid = 0;
    std::string name;
    int32_t protoid = 1;
    int32_t level = 1;
    int32_t vip = 0;
    int32_t gold = 100;
    int32_t stamina = 60;
    int64_t copper = 5000;
    int64_t fightForce = 1200;
    int32_t icon = 1;
    int32_t frame = 1;
    int32_t title = 0;
    int32_t lordProto = 10001;
};

struct PeerAccount {
    std::string name;
    std::string passwordDigest; // lower-case MD5 hex, as the client sends it
    std::string uid;
    bool visitor = false;
    std::optional<int32_t> lastServer;
};

struct PeerAnnouncement {
    std::string caption;
    std::string content;
    int32_t order = 1;
};

// One account-centre or login-service request as the peer saw it (form or query decoded).
struct LoginRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> params;
};

struct PeerWorld {
    std::mutex mu;
    std::vector<PeerServer> servers{PeerServer{}};
    std::map<std::string, PeerAccount> accounts;                      // by name
    std::map<std::string, std::vector<PeerRole>> roles;               // by user id
    std::map<std::string, std::vector<std::string>> serversWithRoles; // by user id
    std::vector<PeerAnnouncement> announcements{{"Welcome", "The loopback server is open.", 1}};
    int nextUid = 20001;
    int64_t nextRoleId = 700001;

    // Steering switches.
    int32_t authFailReason = 0;       // non-zero: authentication refused with this reason
    int32_t joinFailErrno = 0;        // non-zero: joining refused with this code
    uint8_t plotOpen = 0;             // the opening scenario's switch in the first-entry message
    bool accountCenterSilent = false; // the account centre never answers in time
    int serverListGarbage = 0;        // the next n server-list answers are unreadable
    int serverListStatus = 0;         // non-zero: the server list answers this HTTP status
    std::string probeAnswer = "request_get_method_not_open";
    // The first this many probes answer only once a later probe has come (at most 5 s of real
    // time): the client must have given up on them, however slowly its clock runs.
    int32_t probesHeld = 0;
    std::condition_variable probeCame;
    int announcementStatus = 0; // non-zero: the announcement service answers this status
    bool registerGiftOnInit = true;
    uint8_t registerGiftTag = 0;
    // The hero state of the world initialisation for a role (the hero answers install it); unset,
    // the roster is the lord alone.
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>(const PeerRole& role)> heroInit;
    // The tavern's and the mounts' start-up messages, after the heroes' (their answers install them).
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>()> tavernInit;
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>()> mountInit;
    // The line-up's start-up messages (its answers install them).
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>()> lineupInit;
    // The technologies' start-up message and the map the role joins (their answers install them).
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>()> techInit;
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>()> worldInit;
    // The city's start-up messages: buildings, construct queues, city effects (the city answers install them).
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>()> cityInit;
    // The city's area and grid unlocking progress (the city unlock answers install it).
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>()> cityUnlockInit;
    // The resource buildings' output (the city queue answers install it).
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>()> cityQueueInit;
    // The alchemy's drug countdowns and the attribute boosts (the alchemy answers install them).
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>()> alchemyInit;
    // The campaign's progress and today's records (the campaign answers install them).
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>()> campaignInit;
    // The towers' progress (the tower answers install it).
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>()> towerInit;
    // The mine seizing's rob times and reminders (the mine answers install them).
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>()> mineInit;
    // The lord profile's start-up messages: icons, frames, the rename tag, books (the lord answers install them).
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>()> lordInit;
    // The lord's own attributes (gender, credit, gold), part of the role's attribute record at the
    // world initialisation, as the server sends every attribute a role has (the lord answers install it).
    std::function<std::vector<qz_net::kvobject>()> lordAttrs;
    // The internal quests offered to the role (the internal quest answers install it).
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>()> internalQuestInit;
    // The player's own quests of the quest board (the quest answers install them).
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>()> questInit;
    // The reborn cooldowns (the hero reborn answers install them).
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>()> rebornInit;
    // The hero exchange cooldown and attribute exchange list (the hero exchange answers install them).
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>()> exchangeInit;
    // New user ids start without a role (role creation comes first).
    bool newUsersWithoutRole = false;

    // What the peer saw.
    std::vector<LoginRequest> requests;
    int serverListRequests = 0;
    int probes = 0;
    int announcementRequests = 0;
    std::vector<std::string> authUids; // user ids of accepted authentications
    std::vector<int64_t> joinedRoles;
    int worldInits = 0;

    // A user's roles, made with one role to begin with (the name from the user id).
    std::vector<PeerRole>& rolesOf(const std::string& uid);
};

} // namespace kt::peer
