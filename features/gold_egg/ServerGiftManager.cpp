/*
 * Keeps the open gifts in arrival order and puts the front one before the player. The gates differ
 * only in what they ask of the world and the announcement window; each ends in TrueShowNewGiftTip,
 * which opens the take window on a copy of the front gift. Showing a gift does not remove it: that
 * is left to removeGiftId.
 */
#include "features/gold_egg/ServerGiftManager.h"

#include "core/Global.h"
#include "defs/WndNameDefine.h"
#include "features/gold_egg/ServerGiftWnds.h"
#include "features/world_map/WorldManager.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <memory>

namespace kt {

// Replaces the whole list and announces nothing. The entry is filled by position, type before id,
// the reverse of addNewGiftId's parameters.
void ServerGiftData::initData(const std::vector<qz_net::server_gift>& gifts) {
    p_giftlist.clear();
    for (const auto& g : gifts) {
        p_giftlist.push_back({g.gift_type, g.gift_id});
    }
}

void ServerGiftData::removeGiftId(int32_t giftId) {
    auto it = std::find_if(p_giftlist.begin(), p_giftlist.end(),
                           [giftId](const ServerGiftVo& g) { return g.p_gift_id == giftId; });
    if (it != p_giftlist.end()) {
        p_giftlist.erase(it);
    }
}

std::optional<ServerGiftVo> ServerGiftData::getCurrentShowGift() const {
    if (p_giftlist.empty()) {
        return std::nullopt;
    }
    return p_giftlist.front();
}

ServerGiftManager::ServerGiftManager() = default;
ServerGiftManager::~ServerGiftManager() = default;

// The list must shrink before the window is told, because onFinishGiftId reads the front again:
// with 71 and 72 listed, removing 71 moves the window to 72, while the other order would show 71
// once more.
void ServerGiftManager::removeGiftId(int32_t giftId) {
    m_data.removeGiftId(giftId);
    if (m_rewardtipwnd) {
        m_rewardtipwnd->onFinishGiftId();
    }
}

void ServerGiftManager::addNewGiftId(int32_t giftId, int32_t giftType) {
    m_data.addNewGiftId(giftId, giftType);
    ShowNewGiftTip();
}

void ServerGiftManager::ShowNewGiftTip() {
    if (Global::get<WorldManager>() && Global::use<WorldManager>().getIsCanShowTip()) {
        TrueShowNewGiftTip();
    }
}

void ServerGiftManager::OnChangeSceneFin() {
    // While the announcements are open the gift just stays listed, for a later gate to offer.
    if (!Global::get<PopWindowManager>() || Global::use<PopWindowManager>().isOpen(WndNameDefine::NOTICE)) {
        return;
    }
    if (Global::get<WorldManager>() && Global::use<WorldManager>().getIsCanShowTipWithOutLoading()) {
        TrueShowNewGiftTip();
    }
}

void ServerGiftManager::onFirstJoinGame() {
    if (Global::get<WorldManager>() && Global::use<WorldManager>().getIsCanShowTipWithOutLoading()) {
        TrueShowNewGiftTip();
    }
}

void ServerGiftManager::TrueShowNewGiftTip() {
    if (!Global::get<PopWindowManager>() || m_data.p_giftlist.empty()) {
        return;
    }
    // An open (or opening) take window stays on its gift.
    if (m_rewardtipwnd || Global::use<PopWindowManager>().isOpen(WndNameDefine::SERVERGIFT_ROB_WND_NAME)) {
        return;
    }
    // The window's opener looks for exactly this pointer type, const included, so the two must
    // change together.
    Global::use<PopWindowManager>().open(WndNameDefine::SERVERGIFT_ROB_WND_NAME,
                                         Args{std::make_shared<const ServerGiftVo>(m_data.p_giftlist.front())});
}

} // namespace kt
