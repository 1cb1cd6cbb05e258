#pragma once
// The exchange ladder: which colleges are beaten and each college's counters of the day, the
// ladder's requests, and its windows (the ladder, one college, the exchange building). A challenge is answered by the
// shared battle start, which the campaign manager turns into a live battle; the result comes back here.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/campaign/exchange/ExChangeRewardWnd.h"
#include "features/campaign/exchange/ExChangeShowWnd.h"
#include "features/campaign/exchange/ExchangeBuildingWnd.h"
#include "features/campaign/exchange/ExchangeWnd.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <map>
#include <vector>

namespace qz_net {
struct orecord;
struct exchange_error_s2c;
struct exchange_init_s2c;
struct exchange_result_s2c;
struct exchange_update_s2c;
struct exchange_update_record_s2c;
struct exchange_hint_list_s2c;
struct exchange_hint_s2c;
struct exchange_records_update_s2c;
} // namespace qz_net

namespace kt {

struct ExChangeRecordData {
    int32_t m_chargeid = 0;
    int32_t m_challengetimes = 0;
    int32_t m_buytimes = 0;
};

class ExChangeData {
public:
    void initData(const std::vector<int32_t>& ids, const std::vector<qz_net::orecord>& records);
    // False when the id was beaten already.
    bool addData(int32_t id);
    // True when the record is new or its bought count changed.
    bool updateRecordData(const qz_net::orecord& record);
    void updateAllRecordData(const std::vector<qz_net::orecord>& records);
    bool getIsHave(int32_t id) const;
    int32_t getHadBuyTimes(int32_t chargeId) const;
    int32_t getLeftCount(int32_t chargeId) const;

    std::vector<int32_t> p_beatedCollegeIds;
    std::map<int32_t, ExChangeRecordData> p_recordData;
};

class ExChangeManager;

class ExChangePacket : public ManagerPacket<ExChangeManager> {
public:
    explicit ExChangePacket(ExChangeManager* mgr);
};

class ExChangeManager : public BaseManager<ExChangeManager>, public engine::Anchored {
public:
    ExChangeManager();

    bool getFinished(int32_t id) const { return m_data.getIsHave(id); }
    int32_t getLeftCount(int32_t chargeId) const { return m_data.getLeftCount(chargeId); }
    int32_t getDataBuyTimesByLevelId(int32_t chargeId) const { return m_data.getHadBuyTimes(chargeId); }

    void send_exchange_challenge_c2s(int32_t id);
    void send_exchange_buy_times_c2s(int32_t exchangeId, int32_t times);
    void send_exchange_hint_list_c2s(int32_t exchangeId);
    void send_exchange_hint_c2s(int32_t exchangeId, int64_t videoId);

    void recv_exchange_init_s2c(const qz_net::exchange_init_s2c& msg);
    void recv_exchange_result_s2c(const qz_net::exchange_result_s2c& msg);
    void recv_exchange_update_s2c(const qz_net::exchange_update_s2c& msg);
    void recv_exchange_update_record_s2c(const qz_net::exchange_update_record_s2c& msg);
    void recv_exchange_hint_list_s2c(const qz_net::exchange_hint_list_s2c& msg);
    void recv_exchange_hint_s2c(const qz_net::exchange_hint_s2c& msg);
    void recv_exchange_records_update_s2c(const qz_net::exchange_records_update_s2c& msg);

    ExChangeData& data() { return m_data; }
    const ExChangeData& data() const { return m_data; }

    engine::Ref<NewExChangeWnd> m_wnd;
    engine::Ref<ExChangeRewardWnd> m_rewardwnd;
    engine::Ref<ExchangeBuildingWnd> m_exchangebuildingwnd;
    engine::Ref<ExChangeShowWnd> m_showwnd;

private:
    ExChangePacket m_packet;
    ExChangeData m_data;
};

} // namespace kt
