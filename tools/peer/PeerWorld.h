#pragma once
// The loopback peer's small world: game servers of the server list, accounts of the account
// centre, the roles of each user and their attributes to begin with, announcements, and the
// switches tests use to steer the login answers, and each answer family's part of the world
// initialisation (the families keep the rest of their world in their answers). Plain structs
// under one lock; tests arrange them before or while the client runs and read what the peer
// recorded.
#include "protocol/kvobject.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qz_net {
class base_message;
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
    int32_t lordProto = 1; // a lord of the shipped lord_hero_proto
    int32_t displayId = 0; // the lord's model (attribute 3006); 0: the record carries none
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

// A family's part of the world initialisation, which its answers set while they live.
struct PeerLoginPart {
    // Messages after the role's record, before the end of the initialisation.
    std::function<std::vector<std::shared_ptr<qz_net::base_message>>(const PeerRole& role)> messages{};
    // Attributes of the role's record (the server sends every attribute a role has).
    std::function<std::vector<qz_net::kvobject>()> attrs{};

    bool empty() const { return !attrs && !messages; }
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
    int32_t newRoleLevel = 1;                                         // the level of the role a new user is given
    std::map<std::string, std::vector<PeerRole>> roles;               // by user id
    std::map<std::string, std::vector<std::string>> serversWithRoles; // by user id
    std::vector<PeerAnnouncement> announcements{{"Welcome", "The loopback server is open.", 1}};
    int nextUid = 20001;
    int64_t nextRoleId = 700001;

    // Steering switches.
    int32_t authFailReason = 0;       // non-zero: authentication refused with this reason
    int32_t joinFailErrno = 0;        // non-zero: joining refused with this code
    uint8_t plotOpen = 0;             // 1: a role's first entry is the opening scenario's battle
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
    // Joining the game names the push connection's address, as the game server does; a new
    // connection is then given the chat times over itself (the program's default, not tests').
    bool pushChannel = false;
    // Each family's part of the world initialisation, by family name (PeerFamily.h): set and
    // taken away by the family's answers under `mu`.
    std::vector<std::pair<std::string, PeerLoginPart>> loginParts;
    // New user ids start without a role (role creation comes first).
    bool newUsersWithoutRole = false;
    // The role the next creation makes, where set: a prepared account's role (its id, name and
    // state), which its player meets again once through the role creation.
    std::optional<PeerRole> roleOnCreation;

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

    // Under `mu`. Sets a family's part of the world initialisation; an empty part takes it away.
    void setLoginPart(std::string_view family, PeerLoginPart part);
    // Under `mu`. The role record's attributes and the messages after it of every family's part,
    // in the order of the family list: a family without a part gives what the list says it gives
    // then; parts of families not in the list follow, in the order they were set.
    std::vector<qz_net::kvobject> loginAttrs();
    std::vector<std::shared_ptr<qz_net::base_message>> loginMessages(const PeerRole& role);
};

} // namespace kt::peer
