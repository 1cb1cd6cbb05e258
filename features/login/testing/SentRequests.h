#pragma once
// The requests of one kind that the client posted to the loopback peer, decoded from the bytes the
// peer received, in the order they were sent.
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"

#include <vector>

namespace kt::testing {

template <class M> std::vector<M> sentTo(peer::GameServerPeer& peer) {
    std::vector<M> out;
    for (const peer::PeerRequest& rq : peer.requests()) {
        for (size_t i = 0; i < rq.ids.size() && i < rq.packets.size(); ++i) {
            M m;
            if (rq.ids[i] == M::MSG_ID && peer::decodeInto(m, rq.packets[i])) {
                out.push_back(m);
            }
        }
    }
    return out;
}

} // namespace kt::testing
