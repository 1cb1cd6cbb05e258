#pragma once
// The arena ladder: the player's rank and challenges, the rivals the server proposes, the
// purchase of challenges, the records and replays, the honour shop's data and the red dots; the
// main window opened on the rivals' arrival and kept up to date while it shows. A challenge is a
// live battle started by the shared battle start; its result comes back here for the battle flow.
#include "core/BaseManager.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/arena/ArenaData.h"
#include "net/ManagerPacket.h"

#include <cstdint>

namespace qz_net {
struct slot_skill;
}

namespace kt {

class ArenaManager;
class ArenaWnd;
class ArenaRecordWnd;
class ArenaExplainWnd;
class ArenaBreakWnd;
class ArenaShopWnd;
class ArenaTopRecordWnd;

class ArenaPacket : public ManagerPacket<ArenaManager> {
public:
    explicit ArenaPacket(ArenaManager* mgr);
    void send_arena_request_rivals_c2s();
    void send_arena_refresh_rivals_c2s();
    void send_arena_challenge_c2s(int64_t rivalId);
    void send_arena_buy_times_c2s(int32_t buytimes);
    void send_arena_records_list_c2s();
    void send_arena_record_c2s(int64_t videoid);
    void send_arena_mall_query_c2s();
    void send_arena_mall_refresh_c2s();
    void send_arena_mall_buy_c2s(int32_t goodId);
    void send_arena_query_top_records_c2s();
};

class ArenaManager : public BaseManager<ArenaManager>, public engine::Anchored {
public:
    static constexpr std::string_view WND = WndNameDefine::ARENA_WND_NAME;
    static constexpr int32_t BUILDING_TYPE = 105;

    ArenaManager();

    void send_arena_request_rivals_c2s() { m_packet.send_arena_request_rivals_c2s(); }
    void send_arena_refresh_rivals_c2s() { m_packet.send_arena_refresh_rivals_c2s(); }
    void send_arena_challenge_c2s(int64_t rivalId) { m_packet.send_arena_challenge_c2s(rivalId); }
    void send_arena_buy_times_c2s(int32_t buytimes) { m_packet.send_arena_buy_times_c2s(buytimes); }
    void send_arena_records_list_c2s() { m_packet.send_arena_records_list_c2s(); }
    void send_arena_record_c2s(int64_t videoid) { m_packet.send_arena_record_c2s(videoid); }
    void send_arena_mall_query_c2s() { m_packet.send_arena_mall_query_c2s(); }
    void send_arena_mall_refresh_c2s() { m_packet.send_arena_mall_refresh_c2s(); }
    void send_arena_mall_buy_c2s(int32_t goodId) { m_packet.send_arena_mall_buy_c2s(goodId); }
    void send_arena_query_top_records_c2s() { m_packet.send_arena_query_top_records_c2s(); }

    // Entering: false asks for rivals (their arrival opens the window); true opens the window at
    // once when a rival group is held, else does nothing.
    void openWnd(bool direct);
    // The shared buy-count dialog for challenges (`type`: 1 from the buy button, 2 when a
    // challenge found none left).
    void buyChallengeTimes(int32_t type);
    void callbackBuyTimes(int32_t count) { send_arena_buy_times_c2s(count); }
    // A rival's challenge button: with no challenge left the purchase opens and nothing is sent.
    void onChallenge(int64_t rivalId);

    int32_t getLeftCount() const { return m_data.getLeftCount(); }
    int32_t getBoughtChallengeNum() const { return m_data.p_buy_times; }
    bool getIsHaveWin() const { return m_data.getIsHaveWin(); }
    int32_t getMyArenaDailyRewardId() const { return arenaDailyRewardId(m_data.p_cur_rank); }
    bool getIsBought(int32_t id) const { return m_data.getIsBought(id); }
    int32_t getNormalRefreshTime() const { return m_data.p_next_refresh_hour; }
    int32_t getNormalRefreshCountTimes() const { return m_data.p_refreshtimes; }
    int32_t getWeekRefreshTime() const;
    int32_t getMonthRefreshTime() const;
    std::vector<int32_t> getGoodsByType(int32_t type) const { return m_data.getGoodsByType(type); }
    bool getIsHaveUnCheckVideo() const { return m_data.getIsHaveUnCheckVideo(); }
    bool getIsHaveNewTopcheck() const;
    bool getTipVisible() const { return getIsHaveUnCheckVideo() || getIsHaveNewTopcheck(); }
    void updateTipVisible();
    bool getIsHaveTopRankNama() const { return m_data.getIsHaveTopRankNama(); }
    std::string getTopRankName() const { return m_data.getTopRankName(); }
    void onChangeEquipSkill(const qz_net::slot_skill& slotskill);

    void recv_arena_init_s2c(const qz_net::arena_init_s2c& msg);
    void recv_arena_cur_rank_update_s2c(const qz_net::arena_cur_rank_update_s2c& msg);
    void recv_arena_break_best_rank_s2c(const qz_net::arena_break_best_rank_s2c& msg);
    void recv_arena_times_update_s2c(const qz_net::arena_times_update_s2c& msg);
    void recv_arena_rivals_s2c(const qz_net::arena_rivals_s2c& msg);
    void recv_arena_rivals_update_s2c(const qz_net::arena_rivals_update_s2c& msg);
    void recv_arena_records_list_s2c(const qz_net::arena_records_list_s2c& msg);
    void recv_arena_record_s2c(const qz_net::arena_record_s2c& msg);
    void recv_arena_battle_result_s2c(const qz_net::arena_battle_result_s2c& msg);
    void recv_arena_buy_times_success_s2c(const qz_net::arena_buy_times_success_s2c& msg);
    void recv_arena_video_check_tag_update_s2c(const qz_net::arena_video_check_tag_update_s2c& msg);
    void recv_arena_update_have_won_s2c(const qz_net::arena_update_have_won_s2c& msg);
    void recv_arena_mall_info_s2c(const qz_net::arena_mall_info_s2c& msg);
    void recv_arena_mall_refresh_times_update_s2c(const qz_net::arena_mall_refresh_times_update_s2c& msg);
    void recv_arena_mall_refresh_s2c(const qz_net::arena_mall_refresh_s2c& msg);
    void recv_arena_mall_add_bought_s2c(const qz_net::arena_mall_add_bought_s2c& msg);
    void recv_arena_return_top_records_s2c(const qz_net::arena_return_top_records_s2c& msg);
    void recv_arena_top_check_tag_s2c(const qz_net::arena_top_check_tag_s2c& msg);
    void recv_arena_king_name_init_s2c(const qz_net::arena_king_name_init_s2c& msg);
    void recv_arena_king_name_reinit_s2c(const qz_net::arena_king_name_reinit_s2c& msg);
    void recv_arena_king_name_update_s2c(const qz_net::arena_king_name_update_s2c& msg);

    ArenaData& data() { return m_data; }
    const ArenaData& data() const { return m_data; }

    engine::Ref<ArenaWnd> m_wnd;
    engine::Ref<ArenaRecordWnd> m_recordWnd;
    engine::Ref<ArenaTopRecordWnd> m_topRecordWnd;
    engine::Ref<ArenaExplainWnd> m_explainWnd;
    engine::Ref<ArenaBreakWnd> m_breakWnd;
    engine::Ref<ArenaShopWnd> m_shopWnd;

private:
    ArenaPacket m_packet;
    ArenaData m_data;
    engine::Connections m_tips;
};

// The arena's windows, with the window manager of the start that runs it.
void registerArenaWindows();

} // namespace kt
