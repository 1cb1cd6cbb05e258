#pragma once
// Server gifts: gifts another player's event reward left for the server's players, open until
// the server says one is gone. The oldest open gift is the one announced; a gift that arrives while
// the player is busy (a battle, a scene load, a tutorial) waits for the next quiet moment.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "protocol/records.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kt {

class ServerGiftRobWnd;
class ServerGiftRobSuccessWnd;

struct ServerGiftVo {
    int32_t p_gift_type = 0;
    int32_t p_gift_id = 0;
};

class ServerGiftData {
public:
    void initData(const std::vector<qz_net::server_gift>& gifts);
    void addNewGiftId(int32_t giftId, int32_t giftType) { p_giftlist.push_back({giftType, giftId}); }
    // The first gift of the id; nothing when there is none.
    void removeGiftId(int32_t giftId);
    bool getIsHaveCanGetGift() const { return !p_giftlist.empty(); }
    std::optional<ServerGiftVo> getCurrentShowGift() const;
    int32_t getCurrentShowGiftId() const { return p_giftlist.empty() ? 0 : p_giftlist.front().p_gift_id; }

    std::vector<ServerGiftVo> p_giftlist;
};

class ServerGiftManager : public BaseManager<ServerGiftManager> {
public:
    ServerGiftManager();
    ~ServerGiftManager() override;
    void initData(const std::vector<qz_net::server_gift>& gifts) { m_data.initData(gifts); }
    void addNewGiftId(int32_t giftId, int32_t giftType);
    // An open take window then moves on to the next gift, or closes when none is left.
    void removeGiftId(int32_t giftId);
    bool getIsHaveCanGetGift() const { return m_data.getIsHaveCanGetGift(); }
    std::optional<ServerGiftVo> getCurrentShowGift() const { return m_data.getCurrentShowGift(); }
    int32_t getCurrentShowGiftId() const { return m_data.getCurrentShowGiftId(); }

    // The announcement's gates: each announces only when the player is free to see it.
    void ShowNewGiftTip();
    void OnChangeSceneFin();
    void onFirstJoinGame();
    void onCloseGiftRewardWnd() { ShowNewGiftTip(); }
    // Opens the take window on the oldest gift, unless one is open already.
    void TrueShowNewGiftTip();

    const ServerGiftData& data() const { return m_data; }

    engine::Ref<ServerGiftRobWnd> m_rewardtipwnd;
    engine::Ref<ServerGiftRobSuccessWnd> m_rewardsuccesswnd;

private:
    ServerGiftData m_data;
};

} // namespace kt
