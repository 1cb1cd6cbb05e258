#pragma once
// The peer's lord profile, college and library: role creation (a proposed name for a class, then
// the new role under the account that authenticated last), name and gender, icon and frame
// changes, icon purchases, college study and library reading, each refused with its family's
// error where the player cannot do it; and their start-up messages (bought icons, owned frames,
// the rename tag, books read). The player's changed attributes go before the success reply in
// one answer.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

struct PeerLordWorld {
    // Proposed names by class type (1 male, 2 female).
    std::map<int32_t, std::string> randomNames{{1, "Aldric"}, {2, "Brenna"}};
    std::vector<int32_t> boughtIcons;
    // Paid icons and their gold prices; every other icon is free.
    std::map<int32_t, int32_t> iconPrices;
    std::vector<int32_t> frames{1};
    uint8_t renameTag = 0;
    uint8_t gender = 1;
    int32_t gold = 100;
    // College skills: their cost in credit (resource 5); an unknown skill is refused.
    std::map<int32_t, int32_t> skillCosts;
    std::vector<int32_t> learnt;
    int32_t credit = 1000;
    // Library books: their price in credit; each read adds 10 to the lord's force (attribute 3001).
    std::map<int32_t, int32_t> bookPrices;
    std::vector<int32_t> books;
    // What the peer saw.
    std::vector<std::string> createdNames;
    std::vector<std::string> renames;
    std::vector<int32_t> createdClasses;
    std::vector<uint32_t> answered;
};

class LordAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t ERR_NAME = 10101;
    static constexpr int32_t ERR_ICON = 13201;
    static constexpr int32_t ERR_FRAME = 16801;
    static constexpr int32_t ERR_SCHOOL = 7201;
    static constexpr int32_t ERR_LIBRARY = 9011;

    // With the login's world, role creation adds to its roles and the start-up messages join the
    // world initialisation while this lives.
    explicit LordAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~LordAnswers();
    LordAnswers(const LordAnswers&) = delete;
    LordAnswers& operator=(const LordAnswers&) = delete;

    void with(const std::function<void(PeerLordWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies answer(uint32_t id, const std::vector<uint8_t>& packet);
    Replies onCreate(const std::vector<uint8_t>& packet);
    qz_net::MessagePtr lordSkills();

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerLordWorld m_world;
};

} // namespace kt::peer
