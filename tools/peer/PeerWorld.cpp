/*
 * Gives each user id its roles on first use and builds the world initialisation from the parts
 * families have set. Parts are stored in the order set, but eachPart visits them in the order of
 * peerFamilyList(), so attributes and messages follow the list however the answers were made.
 * Nothing here locks `mu`: the caller holds it.
 */
#include "tools/peer/PeerWorld.h"

#include "tools/peer/PeerFamily.h"

#include <algorithm>

namespace kt::peer {

std::vector<PeerRole>& PeerWorld::rolesOf(const std::string& uid) {
    auto it = roles.find(uid);
    if (it == roles.end()) {
        // The empty entry stays in the map, so later calls find it and add no first role, even
        // once the switch is off.
        if (newUsersWithoutRole) {
            return roles[uid];
        }
        PeerRole r;
        r.roleid = nextRoleId++;
        r.name = "Lord " + uid;
        r.level = newRoleLevel;
        it = roles.emplace(uid, std::vector<PeerRole>{r}).first;
        serversWithRoles[uid].push_back(servers.empty() ? "s1" : servers.front().serverId);
    }
    return it->second;
}

void PeerWorld::setLoginPart(std::string_view family, PeerLoginPart part) {
    auto it = std::find_if(loginParts.begin(), loginParts.end(), [&](const auto& p) { return p.first == family; });
    // Taking away a part that was never set does nothing. Replacing one keeps its place, which
    // decides the order among unlisted families.
    if (part.empty()) {
        if (it != loginParts.end()) {
            loginParts.erase(it);
        }
    } else if (it != loginParts.end()) {
        it->second = std::move(part);
    } else {
        loginParts.emplace_back(std::string(family), std::move(part));
    }
}

namespace {

// The parts in the list's order, then those of families the list does not name; with each, the
// list's entry (null for the unnamed).
template <class Fn> void eachPart(std::vector<std::pair<std::string, PeerLoginPart>>& parts, Fn&& fn) {
    const auto list = peerFamilyList();
    for (const PeerFamily* family : list) {
        auto it = std::find_if(parts.begin(), parts.end(), [&](const auto& p) { return p.first == family->name; });
        // A family without a part is still visited, with null, so that loginMessages can fall back
        // on its `absent`.
        fn(family, it == parts.end() ? nullptr : &it->second);
    }
    for (auto& entry : parts) {
        const std::string& name = entry.first;
        const bool listed =
            std::any_of(list.begin(), list.end(), [&](const PeerFamily* family) { return family->name == name; });
        if (!listed) {
            fn(nullptr, &entry.second);
        }
    }
}

} // namespace

std::vector<qz_net::kvobject> PeerWorld::loginAttrs() {
    std::vector<qz_net::kvobject> out;
    eachPart(loginParts, [&](const PeerFamily*, PeerLoginPart* part) {
        if (part && part->attrs) {
            for (auto& a : part->attrs()) {
                out.push_back(std::move(a));
            }
        }
    });
    return out;
}

std::vector<std::shared_ptr<qz_net::base_message>> PeerWorld::loginMessages(const PeerRole& role) {
    std::vector<std::shared_ptr<qz_net::base_message>> out;
    eachPart(loginParts, [&](const PeerFamily* family, PeerLoginPart* part) {
        std::vector<std::shared_ptr<qz_net::base_message>> messages;
        // A part with only attributes still leaves the messages to `absent`; a part whose
        // `messages` returns an empty list silences it.
        if (part && part->messages) {
            messages = part->messages(role);
        } else if (family && family->absent) {
            messages = family->absent(role);
        }
        for (auto& m : messages) {
            out.push_back(std::move(m));
        }
    });
    return out;
}

} // namespace kt::peer
