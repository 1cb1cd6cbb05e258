/*
 * Installs the chosen families in list order, then fills their starting worlds, and on destruction
 * takes the made objects down in reverse.
 */
#include "tools/peer/PeerFamily.h"

#include <algorithm>

namespace kt::peer {

PeerFamilies::PeerFamilies(GameServerPeer& peer, PeerWorld& world, PeerKeys keys, Scope scope,
                           std::span<const PeerFamily* const> list)
    : m_peer(peer), m_world(world), m_keys(std::move(keys)) {
    std::vector<const PeerFamily*> made;
    for (const PeerFamily* family : list) {
        if (scope == Scope::Program && !family->inProgram) {
            continue;
        }
        if (family->install) {
            family->install(*this);
        }
        m_names.push_back(family->name);
        made.push_back(family);
    }
    // A second pass, so that a starting world can reach every family installed, even one later in
    // the list.
    if (scope == Scope::Program) {
        for (const PeerFamily* family : made) {
            if (family->startingWorld) {
                family->startingWorld(*this);
            }
        }
    }
}

PeerFamilies::~PeerFamilies() {
    // The later families may hold on to the earlier ones' answers (a campaign on its battles).
    while (!m_made.empty()) {
        // Popped one by one because the container's own destructor need not go from back to front.
        m_made.pop_back();
    }
}

bool PeerFamilies::has(std::string_view family) const {
    return std::find(m_names.begin(), m_names.end(), family) != m_names.end();
}

} // namespace kt::peer
