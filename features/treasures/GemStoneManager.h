#pragma once
// The gem stones set into equipment: drilling a socket, setting a stone into a socket and taking
// it out, composing stones in the bag, in a socket or from the lower stones held, and buying
// drills. The manager keeps no state of its own: the sockets live in the item's attributes, which
// the item messages change; each success here only tells the open item windows and closes the
// windows the step is over for.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/items/ItemUtil.h"
#include "net/ManagerPacket.h"

#include <cstdint>

namespace qz_net {
struct gem_stone;
struct gem_stone_error_s2c;
struct gem_stone_punch_success_s2c;
struct gem_stone_punch_fail_s2c;
struct gem_stone_inlay_success_s2c;
struct gem_stone_remove_success_s2c;
struct gem_stone_compose_in_bag_success_s2c;
struct gem_stone_compose_in_equip_success_s2c;
struct gem_stone_buy_drill_success_s2c;
struct gem_stone_auto_compose_success_s2c;
} // namespace qz_net

namespace kt {

class GemStoneManager;
class GemStoneUnEnougthWnd;

// The shortfall window's name with each start's window manager (the feature's set-up entry). The
// stone choice window is the equipment feature's own.
void registerGemStoneWindows();

class GemStonePacket : public ManagerPacket<GemStoneManager> {
public:
    explicit GemStonePacket(GemStoneManager* mgr);
};

class GemStoneManager : public BaseManager<GemStoneManager>, public engine::Anchored {
public:
    static constexpr int32_t CHARGE_SHOP_TAB = 3;

    GemStoneManager();

    void send_gem_stone_punch_c2s(int32_t equipSlot);
    void send_gem_stone_buy_drill_c2s(int32_t count);
    void send_gem_stone_inlay_c2s(int32_t equipSlot, int32_t gemSlot, uint8_t holeIndex);
    void send_gem_stone_remove_c2s(int32_t equipSlot, uint8_t holeIndex);
    void send_gem_stone_compose_in_bag_c2s(int32_t slot);
    void send_gem_stone_compose_in_equip_c2s(int32_t equipSlot, uint8_t holeIndex);
    void send_gem_stone_auto_compose_c2s(int32_t targetProtoId, int32_t targetCount);

    void recv_gem_stone_punch_success_s2c(const qz_net::gem_stone_punch_success_s2c& msg);
    void recv_gem_stone_punch_fail_s2c(const qz_net::gem_stone_punch_fail_s2c& msg);
    void recv_gem_stone_inlay_success_s2c(const qz_net::gem_stone_inlay_success_s2c& msg);
    void recv_gem_stone_remove_success_s2c(const qz_net::gem_stone_remove_success_s2c& msg);
    void recv_gem_stone_compose_in_bag_success_s2c(const qz_net::gem_stone_compose_in_bag_success_s2c& msg);
    void recv_gem_stone_compose_in_equip_success_s2c(const qz_net::gem_stone_compose_in_equip_success_s2c& msg);
    void recv_gem_stone_buy_drill_success_s2c(const qz_net::gem_stone_buy_drill_success_s2c& msg);
    void recv_gem_stone_auto_compose_success_s2c(const qz_net::gem_stone_auto_compose_success_s2c& msg);

    // The two ways to more stones: the charge window's shop tab, and the field of the current
    // nightmare outpost. The stone asked for does not narrow either.
    void onGoBuyGemStone(int32_t protoId);
    void onGoFiledGetGemStone(int32_t protoId);

    engine::Ref<GemStoneUnEnougthWnd> m_gemstoneunenougthwnd;

private:
    GemStonePacket m_packet;
};

// One socket of an equipment item, as the equipment windows ask about it. A socket number the
// item does not list is neither drilled nor holds a stone.
namespace gemsocket {
bool getIsGemStoneOpen(const GemStoneVo& socket);
bool getIsHaveGemStone(const GemStoneVo& socket);
// The socket's record (drilled, with or without a stone), or none.
const qz_net::gem_stone* getGemStone(const GemStoneVo& socket);
// Not drilled, and the next one to drill.
bool getIsNextOpen(const GemStoneVo& socket);
} // namespace gemsocket

} // namespace kt
