#pragma once
// The peer's chat: a sent message is acknowledged and echoed as one chat message, over the push
// connection when one is open, else in the same answer. A private message's echo to its sender is
// marked as the sender's own and names the recipient. A message holding a refused word, or one to
// a name the peer does not know, is refused. Name checks answer whether the name is known.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/chat.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kt::peer {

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
};

class ChatAnswers {
public:
    // Installs the chat answers on `peer`.
    explicit ChatAnswers(GameServerPeer& peer);

    void with(const std::function<void(PeerChatWorld&)>& fn);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onChat(const std::vector<uint8_t>& packet);
    Replies onCheckName(const std::vector<uint8_t>& packet);

    GameServerPeer& m_peer;
    std::mutex m_mu;
    PeerChatWorld m_world;
};

} // namespace kt::peer
