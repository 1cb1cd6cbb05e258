/*
 * Turns the server's hero exchange messages into local state, reward pop-ups and window refreshes,
 * and sends the exchange, attribute exchange and list refresh requests. The packet hooks the
 * manager's handlers to the message dispatcher when the manager is made. The handlers write what
 * the server reports into the data object, and some then redraw an open window, which reads that
 * data back. Sending a request changes nothing locally; the state moves when a reply comes. The
 * rule functions keep no state and work from the tables and their arguments.
 */
#include "features/hero_growth/exchange/HeroExchangeManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CommonValueDefine.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/hero_exchange.h"
#include "tables/ConstantTables.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/hero_growth.h"
#include "tables/servant_hero.h"
#include "tables/shared_constant.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/RewardWnd.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;

namespace {

// An empty reference means the window is not open; the reply then changes only the data.
void refresh(const engine::Ref<HeroExchangeView>& wnd) {
    if (wnd) {
        wnd->UpdateUI();
    }
}

} // namespace

// The list is replaced as a whole, so a pointer or iterator into the old entries does not survive
// this call.
void HeroExchangeData::SyncHeroAttrExchange(const std::vector<qz_net::attr_exchange>& list, int32_t leftSeconds,
                                            int32_t refreshTimes) {
    m_attrRefresh.sync(leftSeconds);
    m_attrExchangeRefreshCount = refreshTimes;
    m_AttrExchangeHeros = list;
}

HeroExchangePacket::HeroExchangePacket(HeroExchangeManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_hero_exchange_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_hero_exchange_reinit_s2c);
    // The error reply has no handler on the manager; it goes straight to the error tips.
    onErrorTips<qz_net::hero_exchange_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_hero_exchange_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_hero_exchange_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_hero_attr_exchange_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_hero_attr_exchange_success_s2c);
}

void HeroExchangePacket::send_hero_exchange_c2s(const std::vector<int64_t>& heroids, int32_t hero_protoid) {
    sendRequest(qz_net::hero_exchange_c2s(heroids, hero_protoid), true);
}

// The request carries the id in one byte, so a wider id must be checked first, as heroAttrExchange
// does.
void HeroExchangePacket::send_hero_atttr_exchange_c2s(uint8_t id, int32_t count) {
    sendRequest(qz_net::hero_attr_exchange_c2s(id, count), true);
}

// A refresh answers with the renewed list; the player keeps the window, so no overlay.
void HeroExchangePacket::send_hero_attr_exchange_refresh_c2s() {
    sendRequest(qz_net::hero_attr_exchange_refresh_c2s(), false);
}

// A missing row still gives a usable record, with an empty name and type 0, so callers need no
// null check. ATTR_ID holds the prototype id here, not the id of an owned hero, so it must not go
// into a request that takes hero ids.
World::BaseDataPtr HeroExchangeRules::tableOnlyHero(int32_t protoId) {
    auto d = std::make_shared<World::BaseData>();
    d->init(A::ATTR_PROTOID, World::AttrValue(protoId));
    d->init(A::ATTR_ID, World::AttrValue(int64_t{protoId}));
    d->init(A::ATTR_LEVEL, World::AttrValue(int32_t{1}));
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(int64_t{protoId}, "the hero shows without a name");
    d->init(A::ATTR_NAME, World::AttrValue(row ? std::string(row->name) : std::string()));
    d->init(A::ATTR_HERO_TYPE, World::AttrValue(row ? row->herotype : int32_t{0}));
    return d;
}

int32_t HeroExchangeRules::clearCDCost(int32_t leftSeconds) {
    // The exchange's cooldown is the unpacking's, priced from its rows.
    const auto cost =
        Proto::CommonData::find(Proto::fixed_rows::COMMON_HERO_UNPACK_FORCE_COST, "the clear price reads 0");
    const auto hours =
        Proto::CommonData::find(Proto::fixed_rows::COMMON_HERO_UNPACK_CD_TIME, "the clear price reads 0");
    if (!cost || !hours) {
        return 0;
    }
    return UIUtils::GetCostByTime(*cost, *hours, leftSeconds);
}

// With 3, 1 and 2 copies of the heroes asked for, the answer is 1: the scarcest hero decides.
int32_t HeroExchangeRules::exchangeNumber(const std::vector<int32_t>& heroList,
                                          const std::function<int32_t(int32_t)>& countOf) {
    // An entry asking for no hero can never be made: starting from 0 keeps a reused cell from
    // carrying over the number of the entry it showed before.
    if (heroList.empty() || !countOf) {
        return 0;
    }
    int32_t num = countOf(heroList.front());
    for (size_t i = 1; i < heroList.size(); ++i) {
        num = std::min(num, countOf(heroList[i]));
    }
    return std::max(num, 0);
}

int32_t HeroExchangeRules::freeRefreshesLeft(int32_t dailyTimes, int32_t used) {
    // Subtracted in 64 bits so that extreme inputs cannot overflow. With 3 a day, 1 used leaves 2,
    // and 5 used leaves 0 rather than -2.
    const int64_t left = int64_t{dailyTimes} - int64_t{used};
    return left <= 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
}

HeroExchangeManager::HeroExchangeManager() : m_packet(this) {}

void HeroExchangeManager::heroAttrExchange(int32_t id, int32_t num) {
    // Without this check the cast below would wrap: 256 would become 0 and ask for another entry.
    if (id < 0 || id > UINT8_MAX) {
        LoggerHelper::ErrorF("attribute exchange: entry id {} does not fit the request", id);
        return;
    }
    m_packet.send_hero_atttr_exchange_c2s(static_cast<uint8_t>(id), num);
}

void HeroExchangeManager::recv_hero_exchange_init_s2c(const qz_net::hero_exchange_init_s2c& msg) {
    m_data.SyncExchangeTime(msg.exchange_cd);
    m_data.SyncHeroAttrExchange(msg.attr_exchange_list, msg.attr_left_sec, msg.attr_refresh_times);
}

void HeroExchangeManager::recv_hero_exchange_reinit_s2c(const qz_net::hero_exchange_reinit_s2c& msg) {
    m_data.SyncExchangeTime(msg.exchange_cd);
    m_data.SyncHeroAttrExchange(msg.attr_exchange_list, msg.attr_left_sec, msg.attr_refresh_times);
}

// Only the clock is set; the exchange window reads the time left from it in its own Update.
void HeroExchangeManager::recv_hero_exchange_update_s2c(const qz_net::hero_exchange_update_s2c& msg) {
    m_data.SyncExchangeTime(msg.exchange_cd);
}

void HeroExchangeManager::recv_hero_exchange_success_s2c(const qz_net::hero_exchange_success_s2c& msg) {
    const std::vector<World::BaseDataPtr> heroes{HeroExchangeRules::tableOnlyHero(msg.protoid)};
    openRewardWnd(RewardKind{REWARD_TYPE}, {}, {.heroes = heroes});
    // The cooldown is synced before the refresh, because UpdateUI reads it to decide whether the
    // exchange button is enabled.
    m_data.SyncExchangeTime(msg.exchange_cd);
    refresh(m_wnd);
}

void HeroExchangeManager::recv_hero_attr_exchange_update_s2c(const qz_net::hero_attr_exchange_update_s2c& msg) {
    // Only a refresh the message marks with 1 shows the success tip; others renew the list
    // silently.
    if (msg.is_manually == 1) {
        Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("REFRESH_SUCCESS_NOTICE");
    }
    m_data.SyncHeroAttrExchange(msg.attr_exchange_list, msg.attr_left_sec, msg.attr_refresh_times);
    refresh(m_attrWnd);
}

// The reply brings the items but no new list. The refresh is still needed, since the entries count
// the player's remaining heroes again when they are redrawn.
void HeroExchangeManager::recv_hero_attr_exchange_success_s2c(const qz_net::hero_attr_exchange_success_s2c& msg) {
    openRewardWnd(msg.items);
    refresh(m_attrWnd);
}

} // namespace kt
