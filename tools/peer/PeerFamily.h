#pragma once
// The peer grows by answer families. Each answers file (tools/peer/*Answers.cpp, and the login's
// and the channel's services) declares one `PeerFamily`: its name and the function that makes its
// answers on a peer. Those answers add their routes (message ids and HTTP paths) to the peer, keep
// their part of the world (their own state, which tests reach through the answers' `with`) and,
// with the login's world, set their part of the world initialisation (PeerWorld::setLoginPart),
// which they take away again when they go. PeerFamilyList.cpp holds the one list of families, in
// build order; `PeerFamilies` makes the families of that list on one peer and owns them.
//
// Tests may still make single answers by hand: a family's answers do not depend on the list.
#include "protocol/base_message.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace kt::peer {

class GameServerPeer;
class PeerFamilies;
struct PeerRole;
struct PeerWorld;

// The salts the operator's services sign with (the program takes them from the client's network
// settings, tests give their own).
struct PeerKeys {
    std::string signSalt;      // channel services and translations
    std::string loginSignSalt; // the game server's authentication
};

struct PeerFamily {
    // The family's name: its place in the list and the key of its part of the world initialisation.
    std::string_view name{};
    // Makes the family's answers with `PeerFamilies::make` (reaching earlier families' answers
    // with `find` or `get`).
    void (*install)(PeerFamilies& families) = nullptr;
    // The program's starting world for the family, set once every family is made (null: none).
    void (*startingWorld)(PeerFamilies& families) = nullptr;
    // What the world initialisation carries for the family while none of its answers set their
    // part (null: nothing).
    std::vector<qz_net::MessagePtr> (*absent)(const PeerRole& role) = nullptr;
    // Whether the program (ketravo-peer) serves the family; some are made only by tests so far.
    bool inProgram = true;
};

// The families in build order (PeerFamilyList.cpp). Their order is also the order of their parts
// of the world initialisation; a message id answered by two families goes to the later one.
std::span<const PeerFamily* const> peerFamilyList();

// The families of a list made on one peer and its world, before the peer starts. They are taken
// away in the reverse order when this goes, so it must go before the peer and the world.
class PeerFamilies {
public:
    enum class Scope {
        Every,   // every family of the list, each with a fresh world
        Program, // the families the program serves, with the program's starting world
    };

    PeerFamilies(GameServerPeer& peer, PeerWorld& world, PeerKeys keys, Scope scope = Scope::Every,
                 std::span<const PeerFamily* const> list = peerFamilyList());
    ~PeerFamilies();
    PeerFamilies(const PeerFamilies&) = delete;
    PeerFamilies& operator=(const PeerFamilies&) = delete;

    GameServerPeer& peer() { return m_peer; }
    PeerWorld& world() { return m_world; }
    const PeerKeys& keys() const { return m_keys; }
    // The names of the families made, in the order made.
    const std::vector<std::string_view>& names() const { return m_names; }
    bool has(std::string_view family) const;

    // Makes answers that live as long as the families do (for a family's `install`).
    template <class T, class... Args> T& make(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        T& made = *object;
        m_made.push_back({std::type_index(typeid(T)), std::move(object)});
        return made;
    }
    // Answers of a type made so far (the first made), or null.
    template <class T> T* find() {
        for (auto& m : m_made) {
            if (m.type == std::type_index(typeid(T))) {
                return static_cast<T*>(m.object.get());
            }
        }
        return nullptr;
    }
    // Answers of a type an earlier family made; a family that needs them is listed after it.
    template <class T> T& get() {
        if (T* found = find<T>()) {
            return *found;
        }
        throw std::logic_error(std::string("peer family made before the answers it needs: ") + typeid(T).name());
    }

private:
    struct Made {
        std::type_index type;
        std::shared_ptr<void> object;
    };
    GameServerPeer& m_peer;
    PeerWorld& m_world;
    PeerKeys m_keys;
    std::vector<std::string_view> m_names;
    std::vector<Made> m_made;
};

} // namespace kt::peer
