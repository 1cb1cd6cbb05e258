/*
 * Serves the page's like, share and invite requests with handlers registered in the constructor.
 * Each one holds `m_mu` from its first access to `m_world` until its reply is built, so the
 * counters, the like state and the invited list change together. Nothing is sent at login: the
 * client learns the like state by asking for it.
 */
#include "tools/peer/SocialPageAnswers.h"

#include "protocol/social_page.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"

#include <algorithm>

namespace kt::peer {

SocialPageAnswers::SocialPageAnswers(GameServerPeer& peer) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::facebook_like_init_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        ++m_world.likeQueries;
        return likeState();
    });
    peer.onRequest(qz_net::facebook_like_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        ++m_world.likes;
        // A repeated like still raises `likes` and gets its result, but the fan count moves only
        // the first time.
        if (!m_world.liked) {
            m_world.liked = true;
            ++m_world.fansCount;
        }
        return Replies{std::make_shared<qz_net::facebook_like_result_s2c>()};
    });
    peer.onRequest(qz_net::facebook_share_c2s::MSG_ID, [this](const PeerRequest&, const P&) {
        std::lock_guard lock(m_mu);
        ++m_world.shares;
        auto rewards = std::make_shared<qz_net::facebook_share_rewards_s2c>();
        rewards->rewards = m_world.shareRewards;
        return Replies{std::make_shared<qz_net::facebook_share_s2c>(), rewards};
    });
    peer.onRequest(qz_net::facebook_invite_c2s::MSG_ID, [this](const PeerRequest&, const P& p) {
        qz_net::facebook_invite_c2s m;
        std::lock_guard lock(m_mu);
        if (!decodeInto(m, p)) {
            return Replies{};
        }
        // The list is kept as sent, duplicates included; only `invited` is made unique.
        m_world.invitations.push_back(m.invite_list);
        // Each id is looked up after the previous one was added, so repeats within one request
        // collapse too: with `a` invited, a request for `b, a, b` leaves `a, b`.
        for (const auto& id : m.invite_list) {
            if (std::find(m_world.invited.begin(), m_world.invited.end(), id) == m_world.invited.end()) {
                m_world.invited.push_back(id);
            }
        }
        auto out = std::make_shared<qz_net::facebook_invite_result_s2c>();
        out->invite_list = m_world.invited;
        return Replies{out};
    });
}

void SocialPageAnswers::with(const std::function<void(PeerSocialWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// Called with `m_mu` already held, so it must not lock it again.
SocialPageAnswers::Replies SocialPageAnswers::likeState() {
    auto out = std::make_shared<qz_net::facebook_like_init_s2c>();
    out->liked = m_world.liked ? 1 : 0;
    out->fans_count = m_world.fansCount;
    return {out};
}

} // namespace kt::peer
