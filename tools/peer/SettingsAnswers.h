#pragma once
// The peer's answers to the settings requests. A gift code it knows gives its rewards once; a
// code it does not know, or one already used, is refused with an error code. Buying a rename card
// adds one card; a rename uses a card and answers the success reply followed by the attribute
// update that carries the new name (the player's name changes only through that update); a
// rename without a card, or to a name already taken, is refused: only acknowledged, its code
// recorded (the server's refusal of a name is another feature's message).
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/records.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;

struct PeerSettingsWorld {
    // Gift codes the peer honours, each with its rewards.
    std::map<std::string, std::vector<qz_net::rw>> giftCodes;
    std::set<std::string> usedCodes;
    int32_t unknownCodeErrno = 12001;
    int32_t usedCodeErrno = 12002;
    // The player's name and rename cards; names other roles hold.
    std::string name = "Lord";
    int32_t renameCards = 0;
    std::set<std::string> takenNames;
    int32_t noCardErrno = 12101;
    int32_t takenNameErrno = 12102;
    // Every gift code and rename asked, in order; the refusals' codes.
    std::vector<std::string> codesAsked;
    std::vector<std::string> renamesAsked;
    std::vector<int32_t> refusals;
};

class SettingsAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    // Installs the gift-code and renaming answers on `peer`.
    explicit SettingsAnswers(GameServerPeer& peer);

    void with(const std::function<void(PeerSettingsWorld&)>& fn);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onGiftCode(const std::vector<uint8_t>& packet);
    Replies onRename(const std::vector<uint8_t>& packet);
    Replies onBuyCard();

    std::mutex m_mu;
    PeerSettingsWorld m_world;
};

} // namespace kt::peer
