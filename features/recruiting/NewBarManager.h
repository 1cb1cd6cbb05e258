#pragma once
// The hero recruiting tavern's manager: owns the tavern's requests and its state, registers the
// tavern's seven windows and keeps the open ones, handles every recruiting and hero discount
// message, and answers the rest of the client: what a ten-draw costs and how a draw is asked for
// (free ten-draw, half-price card), which tavern activities run, when the tavern's red dots show,
// and the hero lists other features offer for choosing.
#include "core/BaseManager.h"
#include "core/OrderedMap.h"
#include "defs/ActivityDefine.h"
#include "defs/BarDefine.h"
#include "defs/BuildingDefine.h"
#include "defs/NewBarDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/items/ItemVo.h"
#include "features/recruiting/NewBarData.h"
#include "features/recruiting/NewBarHeroLists.h"
#include "features/recruiting/NewBarWindows.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qz_net {
class kvobject;
struct rw;
struct recruit_error_s2c;
struct recruit_success_s2c;
struct recruit_init_s2c;
struct recruit_free_update_s2c;
struct recruit_add_collect_protoids_s2c;
struct recruit_delete_prompt_star_s2c;
struct recruit_sell_success_s2c;
struct recruit_update_first_cost_draw_s2c;
struct recruit_limit_act_init_s2c;
struct recruit_limit_act_update_s2c;
struct recruit_free_10_draw_init_s2c;
struct recruit_free_10_draw_reinit_s2c;
struct recruit_free_10_draw_update_s2c;
struct recruit_free_10_draw_update_left_times_s2c;
struct recruit_get_horse_by_card_success_s2c;
struct recruit_get_hero_by_card_success_s2c;
struct hero_discount_error_s2c;
struct hero_discount_init_s2c;
struct hero_discount_update_s2c;
struct hero_discount_buy_success_s2c;
struct hero_discount_act_tag_init_s2c;
struct hero_discount_act_tag_update_s2c;
} // namespace qz_net

namespace kt {

class NewBarManager;

// The tavern's requests, and the registration of the manager's message handlers.
class NewBarPacket : public ManagerPacket<NewBarManager> {
public:
    explicit NewBarPacket(NewBarManager* mgr);

    void send_recruit_draw_c2s(uint8_t type, int16_t times, int32_t cardSlot);
    void send_recruit_sell_hero_c2s(const std::vector<int64_t>& heroids);
    // Sent without the loading lock.
    void send_recruit_check_collect_c2s();
    void send_hero_discount_buy_c2s(uint8_t num, int32_t protoid);
    void send_recruit_get_horse_by_card_c2s(int32_t protoid, int32_t cardSlot);
    void send_recruit_get_hero_by_card_c2s(int32_t protoid, int32_t cardSlot);
};

class NewBarManager : public BaseManager<NewBarManager> {
public:
    using Tip = int32_t;
    static constexpr int32_t DRAW_NORMAL = static_cast<int32_t>(NewBarDefine::NewBarDrawType::NORMAL);
    static constexpr int32_t DRAW_LUXURY = static_cast<int32_t>(NewBarDefine::NewBarDrawType::SPECIAL);
    static constexpr int32_t TAVERN_BUILDING = static_cast<int32_t>(BuildingDefine::BuildingType::JIUGUAN);
    static constexpr int32_t FREETENDRAW_TIP = static_cast<int32_t>(ActivityDefine::ActivityTipUpdateType::FREETENDRAW);
    static constexpr int32_t DRAWREWARD_TIP = static_cast<int32_t>(ActivityDefine::ActivityTipUpdateType::DRAWREWARD);
    // The use-card marker of a card exchange's result window: the recruit was paid by an item.
    static constexpr int32_t CARD_EXCHANGE_MARKER = static_cast<int32_t>(BarDefine::BarRecurtIsUseCard::ITEM);

    NewBarManager();

    // Draws.
    void onRecruitDraw(int32_t type, int32_t times);
    void send_recruit_draw_c2s(int32_t type, int32_t times, int32_t cardSlot);
    // The half-price ten-draw card the player holds (luxury draw only).
    ItemVoPtr getCard(int32_t type) const;
    int32_t getTenDrawCost(int32_t type) const;

    // Countdowns and activities.
    int32_t GetfreeTime(int32_t type) const { return m_data.GetfreeTime(type); }
    bool getDrawTypeIsFirst(int32_t type) const { return m_data.getDrawTypeIsFirst(type); }
    bool getIsInActivity() const { return m_data.getIsInActivity(); }
    int32_t getLeftTime() const { return m_data.getLeftTime(); }
    bool getIsInFree10DrawActivity() const { return m_data.getIsInFree10DrawActivity(); }
    int32_t getFree10DrawLeftTimes(int32_t type) const { return m_data.getFree10DrawLeftTimes(type); }
    int32_t getFree10DrawActivityLeftTime() const { return m_data.getFree10DrawActivityLeftTime(); }
    bool getIsFree10DrawCheck() const;
    void setFree10DrawCheck(bool check);
    bool getIsInDiscountAct() const { return m_data.getIsInDiscountAct(); }
    int32_t getDiscountActLeftTime() const { return m_data.getDiscountActLeftTime(); }

    // Requests of other windows.
    void send_send_hero_discount_buy_c2s(int32_t num, int32_t protoid);
    void send_recruit_sell_hero_c2s(const std::vector<int64_t>& heroids);
    void OnSellRideSuccess();
    void send_recruit_get_hero_by_card_c2s(int32_t protoid, int32_t cardSlot);
    void send_recruit_get_horse_by_card_c2s(int32_t protoid, int32_t cardSlot);
    void send_recruit_check_collect_c2s();

    // Collection.
    bool GetIsHadCollected(int32_t protoId) const { return m_data.GetIsHadCollected(protoId); }
    int32_t GetCollectNum() const { return m_data.GetCollectNum(); }
    // Shown heroes of the hero table (isshow 1, herotype 2).
    int32_t GetCollectTotalNum() const;
    OrderedMap<int32_t, int32_t> GetAllAddAttrs() const { return m_data.GetAddAttrs(); }
    bool GetIsHaveNewHero() const { return m_data.GetIsHaveNewHero(); }
    bool GetIsNewHeroProto(int32_t protoId) const { return m_data.GetIsNewHeroProto(protoId); }
    bool GetIsHaveNewProtoByStar(int32_t star) const { return m_data.GetIsHaveNewProtoByStar(star); }

    // Hero lists of the roster as it stands (line-up heroes and the lord never in them).
    HeroRecords GetAllCansellHero() const { return NewBarHeroLists::GetAllCansellHero(heroListSource()); }
    HeroRecords GetAllCanLevelUpRideHeros(const World::BaseData& ride) const {
        return NewBarHeroLists::GetAllCanLevelUpRideHeros(heroListSource(), ride);
    }
    HeroRecords GetAllCanUnPackHeros() const { return NewBarHeroLists::GetAllCanUnPackHeros(heroListSource()); }
    HeroRecords GetAllCanExchangeHeros() const { return NewBarHeroLists::GetAllCanExchangeHeros(heroListSource()); }
    HeroRecords GetAllCanDirectTransferData() const {
        return NewBarHeroLists::GetAllCanDirectTransferData(heroListSource());
    }
    HeroRecords GetAllUnBattleHerosExpectOne(const std::vector<int64_t>* exclude) const {
        return NewBarHeroLists::GetAllUnBattleHerosExpectOne(heroListSource(), exclude);
    }
    static int32_t getNextProtoId(int32_t protoId, bool forward, int32_t type) {
        return NewBarHeroLists::getNextProtoId(protoId, forward, type);
    }
    // The roster and its questions, read at the time of the call.
    static HeroListSource heroListSource();

    // Red dots.
    bool getTipVisible() const;
    bool getIsHaveFreeChance() const;
    bool getIsHaveDiscountHero() const;
    void updateTipVisible(Tip kind);
    void onScoreTableDrawStateChange();
    // Title bars and the windows under the result window.
    void onBackShowTitle();
    void setOtherWndForShow(bool show);
    NewBarWindow* getBarWnd() const { return m_wnd.get(); }

    NewBarData& data() { return m_data; }
    const NewBarData& data() const { return m_data; }

    // Handlers.
    void recv_recruit_success_s2c(const qz_net::recruit_success_s2c& msg);
    void recv_recruit_init_s2c(const qz_net::recruit_init_s2c& msg);
    void recv_recruit_free_update_s2c(const qz_net::recruit_free_update_s2c& msg);
    void recv_recruit_add_collect_protoids_s2c(const qz_net::recruit_add_collect_protoids_s2c& msg);
    void recv_recruit_delete_prompt_star_s2c(const qz_net::recruit_delete_prompt_star_s2c& msg);
    void recv_recruit_sell_success_s2c(const qz_net::recruit_sell_success_s2c& msg);
    void recv_recruit_update_first_cost_draw_s2c(const qz_net::recruit_update_first_cost_draw_s2c& msg);
    void recv_recruit_limit_act_init_s2c(const qz_net::recruit_limit_act_init_s2c& msg);
    void recv_recruit_limit_act_update_s2c(const qz_net::recruit_limit_act_update_s2c& msg);
    void recv_hero_discount_init_s2c(const qz_net::hero_discount_init_s2c& msg);
    void recv_hero_discount_update_s2c(const qz_net::hero_discount_update_s2c& msg);
    void recv_hero_discount_buy_success_s2c(const qz_net::hero_discount_buy_success_s2c& msg);
    void recv_hero_discount_act_tag_init_s2c(const qz_net::hero_discount_act_tag_init_s2c& msg);
    void recv_hero_discount_act_tag_update_s2c(const qz_net::hero_discount_act_tag_update_s2c& msg);
    void recv_recruit_free_10_draw_init_s2c(const qz_net::recruit_free_10_draw_init_s2c& msg);
    void recv_recruit_free_10_draw_reinit_s2c(const qz_net::recruit_free_10_draw_reinit_s2c& msg);
    void recv_recruit_free_10_draw_update_s2c(const qz_net::recruit_free_10_draw_update_s2c& msg);
    void recv_recruit_free_10_draw_update_left_times_s2c(const qz_net::recruit_free_10_draw_update_left_times_s2c& msg);
    void recv_recruit_get_horse_by_card_success_s2c(const qz_net::recruit_get_horse_by_card_success_s2c& msg);
    void recv_recruit_get_hero_by_card_success_s2c(const qz_net::recruit_get_hero_by_card_success_s2c& msg);

    // The text of reward records: name, "<", proto id, ">", count, records joined without
    // separators (the tavern's and the mounts' sale tips).
    static std::string rewardText(const std::vector<qz_net::rw>& rewards);

    // The open windows (set by the open functions, cleared by the close functions).
    engine::Ref<NewBarWindow> m_wnd;
    engine::Ref<NewBarWindow> m_recruitwnd;
    engine::Ref<NewBarWindow> m_recyclewnd;
    engine::Ref<NewBarWindow> m_collectwnd;
    engine::Ref<NewBarWindow> m_infownd;
    engine::Ref<NewBarWindow> m_successwnd;
    engine::Ref<NewBarWindow> m_discountwnd;

private:
    void onCardExchanged(int32_t protoid);
    void refreshMainAndCity();

    NewBarPacket m_packet;
    NewBarData m_data;
    // The main screen's tavern red dots, answered while the manager lives.
    engine::Connections m_tips;
};

} // namespace kt
