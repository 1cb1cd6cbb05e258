#pragma once
// The peer's social page: the page like (with its fan count), the share and the friends invited,
// as the server keeps them for the role. A like is counted once and answered; a share is answered
// with its rewards; an invitation adds the ids not invited yet and answers the whole list.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/shared_records.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace kt::peer {

class GameServerPeer;

struct PeerSocialWorld {
    bool liked = false;
    int32_t fansCount = 0;
    std::vector<std::string> invited;
    std::vector<qz_net::rw> shareRewards;
    // What the client sent, in order.
    int likeQueries = 0;
    int likes = 0;
    int shares = 0;
    std::vector<std::vector<std::string>> invitations;
};

class SocialPageAnswers {
public:
    explicit SocialPageAnswers(GameServerPeer& peer);
    SocialPageAnswers(const SocialPageAnswers&) = delete;
    SocialPageAnswers& operator=(const SocialPageAnswers&) = delete;

    void with(const std::function<void(PeerSocialWorld&)>& fn);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies likeState();

    std::mutex m_mu;
    PeerSocialWorld m_world;
};

} // namespace kt::peer
