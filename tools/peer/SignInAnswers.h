#pragma once
// The peer's monthly sign-in: the month's signed days and taken boxes (sent with the world
// initialisation), a sign for today, a make-up of a missed day for its gold, and the boxes that
// open at their numbers of signed days. The rewards reach the player: gold is pushed as the
// player's attribute, items go to the bag.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/sign_in_speedup.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
class ItemAnswers;
struct PeerRole;
struct PeerWorld;

struct PeerSignInBox {
    // Signed days it needs; 0: every day of the month.
    int32_t need = 0;
    std::vector<qz_net::rw> rewards;
};

struct PeerSignInWorld {
    std::vector<int32_t> signedDays;
    std::vector<int32_t> takenBoxes;
    // Today's day of the month and the month's days; 0: the peer's clock (UTC).
    int32_t today = 0;
    int32_t monthDays = 0;
    // The player's gold; below 0, the role's own at the world initialisation.
    int32_t gold = -1;
    // Day -> rewards (a day without an entry gives 10 gold); day -> make-up cost (10 unless told).
    std::map<int32_t, std::vector<qz_net::rw>> dayRewards;
    std::map<int32_t, int32_t> remedyCost;
    std::map<int32_t, PeerSignInBox> boxes;
    // What the client sent, in order.
    std::vector<int32_t> signs;
    std::vector<int32_t> remedies;
    std::vector<int32_t> boxRequests;
};

class SignInAnswers {
public:
    static const PeerFamily family;

    static constexpr int32_t NOT_TODAY = 12101;
    static constexpr int32_t ALREADY_SIGNED = 12102;
    static constexpr int32_t NOT_MISSED = 12103;
    static constexpr int32_t GOLD_NOT_ENOUGH = 10035;
    static constexpr int32_t BOX_NOT_READY = 12104;

    explicit SignInAnswers(GameServerPeer& peer, PeerWorld* world = nullptr, ItemAnswers* items = nullptr);
    ~SignInAnswers();
    SignInAnswers(const SignInAnswers&) = delete;
    SignInAnswers& operator=(const SignInAnswers&) = delete;

    void with(const std::function<void(PeerSignInWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages(const PeerRole& role);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onSign(const std::vector<uint8_t>& packet);
    Replies onRemedy(const std::vector<uint8_t>& packet);
    Replies onBox(const std::vector<uint8_t>& packet);
    // The rewards applied to the world with their pushes appended; the reward message to send after.
    qz_net::MessagePtr give(const std::vector<qz_net::rw>& rewards, int32_t type, Replies& out,
                            bool goldChanged = false);
    std::vector<qz_net::rw> dayRewards(int32_t day) const;
    int32_t today() const;
    int32_t monthDays() const;
    qz_net::MessagePtr goldUpdate() const;
    static Replies error(int32_t code);

    PeerWorld* m_peerWorld;
    ItemAnswers* m_items;
    std::mutex m_mu;
    PeerSignInWorld m_world;
};

} // namespace kt::peer
