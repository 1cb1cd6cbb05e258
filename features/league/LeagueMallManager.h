/*
 * Splits the work between a packet, which sends the requests and subscribes to the replies, and a
 * manager, which receives those replies and holds the window slots. Callers use the manager's send
 * methods, which forward to the packet; the packet's subscriptions lead back to the manager's recv
 * methods. The two classes therefore point at each other, and their construction order matters.
 */
#pragma once
// The league shops: the shop requests, the list replies that open the shop windows, the single-goods
// updates passed to the open window, and the purchase success that closes the buy dialog.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/league/LeagueMallWnds.h"
#include "net/ManagerPacket.h"
#include "protocol/league_shop.h"

#include <cstdint>

namespace kt {

// Declared ahead because the packet names the manager as template argument and constructor
// parameter, while the manager holds its packet by value and needs that class complete.
class LeagueMallManager;

class LeagueMallPacket : public ManagerPacket<LeagueMallManager> {
public:
    explicit LeagueMallPacket(LeagueMallManager* mgr);
    void send_league_mall_normal_c2s();
    void send_league_mall_person_c2s();
    void send_league_mall_force_c2s();
    void send_league_mall_mainland_c2s();
    void send_league_mall_normal_buy_c2s(int32_t id, int32_t count);
    void send_league_mall_person_buy_c2s(int32_t id);
    void send_league_mall_force_buy_c2s(int32_t id);
    void send_league_mall_mainland_buy_c2s(int32_t id);
};

class LeagueMallManager : public BaseManager<LeagueMallManager> {
public:
    LeagueMallManager();

    void send_league_mall_normal_c2s() { m_packet.send_league_mall_normal_c2s(); }
    void send_league_mall_person_c2s() { m_packet.send_league_mall_person_c2s(); }
    void send_league_mall_force_c2s() { m_packet.send_league_mall_force_c2s(); }
    void send_league_mall_mainland_c2s() { m_packet.send_league_mall_mainland_c2s(); }
    // A count below 1 is sent as 1: a purchase is of one piece at least.
    void send_league_mall_normal_buy_c2s(int32_t id, int32_t count) {
        m_packet.send_league_mall_normal_buy_c2s(id, count < 1 ? 1 : count);
    }
    void send_league_mall_person_buy_c2s(int32_t id) { m_packet.send_league_mall_person_buy_c2s(id); }
    void send_league_mall_force_buy_c2s(int32_t id) { m_packet.send_league_mall_force_buy_c2s(id); }
    void send_league_mall_mainland_buy_c2s(int32_t id) { m_packet.send_league_mall_mainland_buy_c2s(id); }
    // The list request of a camp shop cell (CampDefine::CampShopType); false for another type.
    bool openCampShop(int32_t shopType);

    // The recv methods are public because the packet, a separate class, binds them by member
    // pointer.
    void recv_league_mall_normal_s2c(const qz_net::league_mall_normal_s2c& msg);
    void recv_league_mall_normal_buy_success_s2c(const qz_net::league_mall_normal_buy_success_s2c& msg);
    void recv_league_mall_normal_update_data_s2c(const qz_net::league_mall_normal_update_data_s2c& msg);
    void recv_league_mall_person_s2c(const qz_net::league_mall_person_s2c& msg);
    void recv_league_mall_person_buy_success_s2c(const qz_net::league_mall_person_buy_success_s2c& msg);
    void recv_league_mall_person_update_data_s2c(const qz_net::league_mall_person_update_data_s2c& msg);
    void recv_league_mall_force_s2c(const qz_net::league_mall_force_s2c& msg);
    void recv_league_mall_force_buy_success_s2c(const qz_net::league_mall_force_buy_success_s2c& msg);
    void recv_league_mall_force_update_data_s2c(const qz_net::league_mall_force_update_data_s2c& msg);
    void recv_league_mall_mainland_s2c(const qz_net::league_mall_mainland_s2c& msg);
    void recv_league_mall_mainland_buy_success_s2c(const qz_net::league_mall_mainland_buy_success_s2c& msg);
    void recv_league_mall_mainland_update_data_s2c(const qz_net::league_mall_mainland_update_data_s2c& msg);

    // The constructor hands these slots to the window registration, and no method of this class
    // assigns them. A slot can be empty, so test it before use.
    engine::Ref<LeagueMallNormalShopWnd> m_normalshopwnd;
    engine::Ref<LeagueMallPersonalShopWnd> m_personalshopwnd;
    engine::Ref<LeagueMallForceShopWnd> m_forceshopwnd;
    engine::Ref<LeagueMallMainLandShopWnd> m_mainlandshopwnd;

private:
    void onBuySuccess();
    // Declared after the window slots, so that they are already constructed when the packet
    // subscribes the handlers that read them, and the packet is destroyed before they are. Moving
    // it above them would reverse both.
    LeagueMallPacket m_packet;
};

} // namespace kt
