#pragma once
// The peer's chat: a sent message is acknowledged and echoed as one chat message, over the push
// connection when one is open, else in the same answer. A private message's echo to its sender is
// marked as the sender's own and names the recipient. A message holding a refused word, or one to
// a name the peer does not know, is refused. Name checks answer whether the name is known.
// System broadcasts go out over the push connection. Inspections (by name or by id) answer the
// profile the world holds for the role, or an error; duels answer a result or a refusal.
// The voice service stores posted recordings and serves them back by the address it answered.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/battle_duel.h"
#include "protocol/broadcast.h"
#include "protocol/chat.h"
#include "protocol/inspection.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;

struct PeerChatWorld {
    // The player as the echo shows the writer.
    qz_net::display_role self;
    // Other roles by name (private recipients, name checks).
    std::map<std::string, qz_net::display_role> roles;
    // A message holding one of these is refused with `refuseCode`.
    std::vector<std::string> refusedWords;
    int32_t refuseCode = 10032;
    // The refusal of a private message to an unknown name.
    int32_t unknownRoleCode = 10100;
    // Echo over the push connection when it is open (else in the answer).
    bool echoOverPush = true;
    int32_t now = 1700000000;
    // Echoes that went over the push connection.
    int32_t pushedEchoes = 0;
    // Every message received, in order.
    std::vector<qz_net::chat_c2s> received;

    // Public profiles by role id; an inspection of a role without one is refused.
    std::map<int64_t, qz_net::inspect_role_base_s2c> profiles;
    int32_t inspectErrorCode = 10201;
    // Inspections received: role id (0 for one by name), name, type.
    struct Inspection {
        int64_t roleid = 0;
        std::string name;
        int32_t type = 0;
    };
    std::vector<Inspection> inspections;
    // A duel is refused with this code when not 0, else answered with `duelResult`.
    int32_t duelRefuseCode = 0;
    uint8_t duelResult = 1;
    std::vector<int64_t> duels;
};

class ChatAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    // Installs the chat answers on `peer`.
    explicit ChatAnswers(GameServerPeer& peer);

    void with(const std::function<void(PeerChatWorld&)>& fn);
    // Pushes a system broadcast; false without a push connection.
    bool broadcast(const qz_net::system_broadcast_s2c& msg);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onChat(const std::vector<uint8_t>& packet);
    Replies onCheckName(const std::vector<uint8_t>& packet);
    Replies onInspectByName(const std::vector<uint8_t>& packet);
    Replies onInspectById(const std::vector<uint8_t>& packet);
    Replies onDuel(const std::vector<uint8_t>& packet);
    Replies profileOf(int64_t roleid, int32_t type);

    GameServerPeer& m_peer;
    std::mutex m_mu;
    PeerChatWorld m_world;
};

struct VoiceUpload {
    std::string server;
    std::string roleid;
    size_t bytes = 0;
};

struct PeerVoiceWorld {
    // The address the answers start with (the peer's own by default).
    std::string publicBase;
    // Stored recordings by file name.
    std::map<std::string, std::vector<uint8_t>> files;
    std::vector<VoiceUpload> uploads;
    // Larger posts are refused.
    size_t maxBytes = 2 * 1024 * 1024;
};

// The voice server: "POST <base>/voice/upload?server=<id>&roleid=<id>" with the MP3 bytes answers
// the address of the stored recording as text; "GET <base>/voice/<name>" gives its bytes back.
class VoiceAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr const char* UPLOAD_PATH = "/voice/upload";
    static constexpr const char* FILES_PATH = "/voice/";

    // Adds the routes to the peer; call before the peer starts.
    void install(GameServerPeer& peer);
    void with(const std::function<void(PeerVoiceWorld&)>& fn);

private:
    std::mutex m_mu;
    PeerVoiceWorld m_world;
    GameServerPeer* m_peer = nullptr;
};

} // namespace kt::peer
