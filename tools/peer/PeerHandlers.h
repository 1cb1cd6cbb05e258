#pragma once
// Serving a family's requests from its members: the packet decoded as the message a handler takes,
// the family's world locked around it, so that each handler holds only what its answer needs.
#include "protocol/base_message.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <utility>
#include <vector>

namespace kt::peer {

// Serves the request M, which `answer` is given decoded; a packet that does not decode goes
// unanswered.
template <class M, class F> void onDecoded(GameServerPeer& peer, F answer) {
    peer.onRequest(M::MSG_ID, [answer = std::move(answer)](const PeerRequest&, const std::vector<uint8_t>& packet) {
        M m;
        if (!decodeInto(m, packet)) {
            return std::vector<qz_net::MessagePtr>{};
        }
        return answer(m);
    });
}

// Serves requests with the members of the answers object `A`, each under the object's lock: the
// members that take a request message answer their message's id and are given it decoded; those
// that take nothing, and callables, answer the ids they are set for.
template <class A> class LockedHandlers {
public:
    using Replies = std::vector<qz_net::MessagePtr>;

    LockedHandlers(GameServerPeer& peer, A* owner, std::mutex& mu) : m_peer(peer), m_owner(owner), m_mu(mu) {}

    template <class... M> void operator()(Replies (A::*... fns)(const M&)) const { (serve(fns), ...); }
    void operator()(std::initializer_list<std::pair<uint32_t, Replies (A::*)()>> handlers) const {
        for (const auto& [id, fn] : handlers) {
            (*this)(id, [owner = m_owner, fn] { return (owner->*fn)(); });
        }
    }
    template <class F> void operator()(uint32_t id, F answer) const {
        m_peer.onRequest(id, [&mu = m_mu, answer = std::move(answer)](const PeerRequest&, const std::vector<uint8_t>&) {
            std::lock_guard lock(mu);
            return answer();
        });
    }

private:
    template <class M> void serve(Replies (A::*fn)(const M&)) const {
        onDecoded<M>(m_peer, [owner = m_owner, &mu = m_mu, fn](const M& m) {
            std::lock_guard lock(mu);
            return (owner->*fn)(m);
        });
    }

    GameServerPeer& m_peer;
    A* m_owner;
    std::mutex& m_mu;
};

} // namespace kt::peer
