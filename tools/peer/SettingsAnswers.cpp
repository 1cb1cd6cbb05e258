/*
 * Answers gift codes, renames and rename card purchases from one state that tests arrange through
 * `with`. Each handler holds m_mu from start to end, so a check and the change it allows cannot be
 * split by another request. Gift codes and renames are logged before they are judged, and a
 * refusal's code is logged as well. Buying a card feeds the count that a rename later draws on.
 */
#include "tools/peer/PeerShared.h"
#include "tools/peer/SettingsAnswers.h"

#include "protocol/offer_fund_giftcard.h"
#include "protocol/player_state.h"
#include "protocol/role_client_state.h"
#include "protocol/role_stamina.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"

namespace kt::peer {

constinit const PeerFamily SettingsAnswers::family{
    .name = "settings",
    .install = [](PeerFamilies& f) { f.make<SettingsAnswers>(f.peer()); },
    .inProgram = false,
};

SettingsAnswers::SettingsAnswers(GameServerPeer& peer) {
    peer.onRequest(qz_net::giftcard_get_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& packet) { return onGiftCode(packet); });
    peer.onRequest(qz_net::pay_to_rename_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& packet) { return onRename(packet); });
    peer.onRequest(qz_net::buy_rename_card_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>&) { return onBuyCard(); });
}

void SettingsAnswers::with(const std::function<void(PeerSettingsWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

SettingsAnswers::Replies SettingsAnswers::onGiftCode(const std::vector<uint8_t>& packet) {
    qz_net::giftcard_get_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.codesAsked.push_back(m.cardstr);
    auto it = m_world.giftCodes.find(m.cardstr);
    int32_t refused = 0;
    // insert both tests and marks the code: its second is false when the code was already there.
    // It runs only for known codes, so unknown ones do not enter usedCodes. The same code sent
    // twice gives the rewards, then usedCodeErrno.
    if (it == m_world.giftCodes.end()) {
        refused = m_world.unknownCodeErrno;
    } else if (!m_world.usedCodes.insert(m.cardstr).second) {
        refused = m_world.usedCodeErrno;
    }
    // 0 means accepted, so the configured error codes must not be 0; an unknown code would
    // otherwise reach it->second with no entry behind it.
    if (refused != 0) {
        m_world.refusals.push_back(refused);
        return {errorOf<qz_net::giftcard_errno_s2c>(refused)};
    }
    auto rewards = std::make_shared<qz_net::giftcard_rewards_s2c>();
    rewards->rewards = it->second;
    return {rewards};
}

SettingsAnswers::Replies SettingsAnswers::onRename(const std::vector<uint8_t>& packet) {
    qz_net::pay_to_rename_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.renamesAsked.push_back(m.name);
    int32_t refused = 0;
    // The card is tested first, so a player without one gets noCardErrno even for a taken name.
    // The player's current name counts as taken.
    if (m_world.renameCards < 1) {
        refused = m_world.noCardErrno;
    } else if (m.name == m_world.name || m_world.takenNames.count(m.name) != 0) {
        refused = m_world.takenNameErrno;
    }
    if (refused != 0) {
        // The server's refusal of a name is another feature's message: only the acknowledgement.
        m_world.refusals.push_back(refused);
        return {};
    }
    // Reached only after both checks, so a refused rename costs no card.
    --m_world.renameCards;
    m_world.name = m.name;
    auto done = std::make_shared<qz_net::pay_to_rename_success_s2c>();
    done->name = m.name;
    auto update = std::make_shared<qz_net::object_update_s2c>();
    update->attrs.emplace_back(ATTR_NAME, qz_net::KvValue(m.name));
    return {done, update};
}

SettingsAnswers::Replies SettingsAnswers::onBuyCard() {
    std::lock_guard lock(m_mu);
    ++m_world.renameCards;
    return {std::make_shared<qz_net::buy_rename_card_success_s2c>()};
}

} // namespace kt::peer
