#pragma once
// The peer's bag and its answers to the item requests: use, batch use, sell, batch sell, equip
// (a worn item asked again goes back to the bag), one-key wear (the best unworn piece per empty
// slot), enhance, compose, enchant attach and detach, box choice; and to the inspection of
// another player. By default the bag messages go before the success reply in the same answer;
// `bagFirst = false` sends the reply first. A refusal answers the family's error message.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// the locked accessors.
#include "protocol/base_message.h"
#include "protocol/records.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace qz_net {
struct inspect_role_base_s2c;
} // namespace qz_net

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;

// One item of the peer's bag: the server record and the few table facts the peer answers by.
struct PeerItem {
    qz_net::i rec;
    int32_t quality = 1;
    int32_t equipslot = 0;
};

struct PeerItemWorld {
    std::vector<PeerItem> items;
    int64_t nextItemId = 1000;
    // Bag messages before the success reply (else after).
    bool bagFirst = true;
    // The next enhancement fails (934) instead of succeeding.
    bool enhanceFails = false;
    // Hero id -> line-up position (5 the lord) for one-key wear; a hero not listed wears as the lord.
    std::map<int64_t, int32_t> heroField;
    // Fragment prototype -> (pieces needed, prototype it makes).
    std::map<int32_t, std::pair<int32_t, int32_t>> compose;
    // The answer to an inspection; none answers the inspection error.
    std::shared_ptr<qz_net::inspect_role_base_s2c> inspectReply;
    // Every request id the peer answered, in order.
    std::vector<uint32_t> answered;
};

class ItemAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    // Installs the item and inspection answers on `peer`.
    explicit ItemAnswers(GameServerPeer& peer);

    // Runs `fn` on the world under its lock.
    void with(const std::function<void(PeerItemWorld&)>& fn);
    // Adds an item with the next id and returns its id.
    int64_t addItem(int32_t protoid, int32_t count, int32_t slot, int32_t quality = 1, int32_t equipslot = 0);
    // The initial bag list, as the log-in sends it.
    std::shared_ptr<qz_net::base_message> initMessage();
    std::optional<PeerItem> item(int64_t id);
    // Puts a new item in the bag and returns the bag message that tells the client (for answers
    // of other families that hand out items).
    qz_net::MessagePtr give(int32_t protoid, int32_t count);

    using Replies = std::vector<qz_net::MessagePtr>;
    // The rules every item answer shares (the sale answers too): the family's error message, which
    // slots are worn, and the bag messages before or after the reply as the world says.
    static qz_net::MessagePtr refusal(int32_t errNo = 1);
    static bool isWorn(int32_t slot);
    static Replies inOrder(bool bagFirst, Replies bag, Replies reply);

private:
    Replies answer(uint32_t id, const std::vector<uint8_t>& packet);

    std::mutex m_mu;
    PeerItemWorld m_world;
};

} // namespace kt::peer
