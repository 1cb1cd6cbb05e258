#pragma once
// Head icons: the paid icons bought, the rule of what tapping an icon does (wear it, offer to buy
// it, or nothing for the icon worn), the icon requests and replies, and the icon shop window.
// The icon worn is the player's attribute 3020, which the server changes.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <vector>

namespace qz_net {
struct icon_error_s2c;
struct icon_init_s2c;
struct icon_buy_success_s2c;
struct icon_add_s2c;
struct icon_change_success_s2c;
} // namespace qz_net

namespace Proto {
struct icon_protoItem;
}

namespace kt {

class BuyIconManager;
class BuyIconWnd;

struct BuyIconData {
    std::vector<int32_t> m_boughtIconIds;
};

class BuyIconPacket : public ManagerPacket<BuyIconManager> {
public:
    explicit BuyIconPacket(BuyIconManager* mgr);
    void send_icon_buy_c2s(int32_t charge_icon);
    void send_icon_change_c2s(int32_t icon);
};

class BuyIconManager : public BaseManager<BuyIconManager> {
public:
    BuyIconManager();

    bool getIconIsBought(int32_t iconId) const;
    // A free icon always; a paid one once bought; an icon the table lacks never.
    bool getIconIsHave(int32_t iconId) const;
    void send_icon_buy_c2s(int32_t iconId) { m_packet.send_icon_buy_c2s(iconId); }
    void send_icon_change_c2s(int32_t iconId) { m_packet.send_icon_change_c2s(iconId); }
    // What tapping an icon does: nothing for the icon worn, wear an owned one, else the purchase
    // dialog whose OK buys it. An icon the table lacks is neither worn nor bought.
    void onChooseIcon(int32_t iconId);
    // Whether the table row is listed for the player's gender, and as which kind (0 free, 1 paid).
    static bool isOffered(const Proto::icon_protoItem& row, int32_t gender);
    BuyIconData& data() { return m_data; }

    void recv_icon_init_s2c(const qz_net::icon_init_s2c& msg);
    void recv_icon_buy_success_s2c(const qz_net::icon_buy_success_s2c& msg);
    void recv_icon_add_s2c(const qz_net::icon_add_s2c& msg);
    void recv_icon_change_success_s2c(const qz_net::icon_change_success_s2c& msg);

    engine::Ref<BuyIconWnd> m_wnd;

private:
    BuyIconPacket m_packet;
    BuyIconData m_data;
};

} // namespace kt
