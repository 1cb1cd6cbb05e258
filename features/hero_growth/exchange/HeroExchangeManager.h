#pragma once
// The hero exchange (five six-star heroes for one of the player's choice, then a server cooldown)
// and the attribute exchange (sets of named heroes for items, from a list the server renews on a
// timer or on a paid refresh): the mirrored state, the requests and the replies.
#include "core/BaseManager.h"
#include "defs/RewardGetDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/hero_growth/reborn/HeroRebornManager.h"
#include "net/ManagerPacket.h"
#include "protocol/records.h"
#include "ui/windows/BaseWnd.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace qz_net {
struct hero_exchange_init_s2c;
struct hero_exchange_reinit_s2c;
struct hero_exchange_error_s2c;
struct hero_exchange_success_s2c;
struct hero_exchange_update_s2c;
struct hero_attr_exchange_update_s2c;
struct hero_attr_exchange_success_s2c;
} // namespace qz_net

namespace kt {

class HeroExchangeManager;

class HeroExchangeData {
public:
    void SyncExchangeTime(int32_t leftTime) { m_exchangeCD.sync(leftTime); }
    int32_t getExchangeCDLeftTime() const { return m_exchangeCD.leftTime(); }
    void SyncHeroAttrExchange(const std::vector<qz_net::attr_exchange>& list, int32_t leftSeconds,
                              int32_t refreshTimes);
    int32_t getAttrExchangeRefreshLeftTime() const { return m_attrRefresh.leftTime(); }
    int32_t GetAttrExchangeRefreshCount() const { return m_attrExchangeRefreshCount; }
    const std::vector<qz_net::attr_exchange>& GetAttrExchangeHeros() const { return m_AttrExchangeHeros; }

private:
    CooldownClock m_exchangeCD;
    CooldownClock m_attrRefresh;
    int32_t m_attrExchangeRefreshCount = 0;
    std::vector<qz_net::attr_exchange> m_AttrExchangeHeros;
};

class HeroExchangePacket : public ManagerPacket<HeroExchangeManager> {
public:
    explicit HeroExchangePacket(HeroExchangeManager* mgr);
    void send_hero_exchange_c2s(const std::vector<int64_t>& heroids, int32_t hero_protoid);
    void send_hero_atttr_exchange_c2s(uint8_t id, int32_t count);
    void send_hero_attr_exchange_refresh_c2s();
};

// The rules the exchange windows show, apart from their widgets.
struct HeroExchangeRules {
    // A prototype the player does not own, shown from its hero row alone at level 1.
    static World::BaseDataPtr tableOnlyHero(int32_t protoId);
    // The price of skipping `leftSeconds` of the exchange cooldown, from the full cost and the full
    // length in hours of the shared settings (rows 102 and 101); 0 when either row is missing or
    // the length is 0.
    static int32_t clearCDCost(int32_t leftSeconds);
    // How many times an attribute exchange entry can be made now: the fewest qualifying copies of
    // any prototype it asks for, and 0 for an entry that asks for none.
    static int32_t exchangeNumber(const std::vector<int32_t>& heroList,
                                  const std::function<int32_t(int32_t protoId)>& countOf);
    // Free refreshes left today.
    static int32_t freeRefreshesLeft(int32_t dailyTimes, int32_t used);
};

// An exchange window as the manager refreshes it on a reply; the windows themselves are built
// above the heroes, beside the city buildings they belong to.
class HeroExchangeView : public BaseWnd {
public:
    virtual void UpdateUI() {}
};

class HeroExchangeManager : public BaseManager<HeroExchangeManager> {
public:
    static constexpr int32_t REWARD_TYPE = static_cast<int32_t>(RewardGetDefine::RewardGetType::FROM_COMMON);

    HeroExchangeManager();

    void HeroExchange(const std::vector<int64_t>& heroIds, int32_t resultProtoId) {
        m_packet.send_hero_exchange_c2s(heroIds, resultProtoId);
    }
    bool IsInHeroExchangeCD() const { return m_data.getExchangeCDLeftTime() > 0; }
    void heroAttrExchange(int32_t id, int32_t num);
    void AttrExchangeRefresh() { m_packet.send_hero_attr_exchange_refresh_c2s(); }

    void recv_hero_exchange_init_s2c(const qz_net::hero_exchange_init_s2c& msg);
    void recv_hero_exchange_reinit_s2c(const qz_net::hero_exchange_reinit_s2c& msg);
    void recv_hero_exchange_update_s2c(const qz_net::hero_exchange_update_s2c& msg);
    void recv_hero_exchange_success_s2c(const qz_net::hero_exchange_success_s2c& msg);
    void recv_hero_attr_exchange_update_s2c(const qz_net::hero_attr_exchange_update_s2c& msg);
    void recv_hero_attr_exchange_success_s2c(const qz_net::hero_attr_exchange_success_s2c& msg);

    HeroExchangeData& data() { return m_data; }

    // The open building, exchange and attribute exchange windows, kept by their registrations.
    engine::Ref<BaseWnd> m_mainwnd;
    engine::Ref<HeroExchangeView> m_wnd;
    engine::Ref<HeroExchangeView> m_attrWnd;

private:
    HeroExchangePacket m_packet;
    HeroExchangeData m_data;
};

} // namespace kt
