#pragma once
// What the server tells the client about the tavern: the free-draw countdowns of the two draw
// types, whether each type's first paid draw was made, the hero collection (collected prototypes
// and those still marked new), the limited recruiting activity, the hero discount offers with
// their refresh countdown, the discount activity and the free ten-draw activity.
//
// Every "seconds left" the server sends becomes a countdown against the device's Unix clock: it is
// evaluated when read (seconds left + arrival - now, never below 0), so no timer runs. Draw type 1
// is the normal draw; every other value reads and writes the luxury fields.
#include "core/OrderedMap.h"
#include "defs/NewBarDefine.h"

#include <cstdint>
#include <vector>

namespace qz_net {
struct h_discount;
struct recruit_init_s2c;
struct recruit_add_collect_protoids_s2c;
struct recruit_limit_act_init_s2c;
struct recruit_limit_act_update_s2c;
struct hero_discount_init_s2c;
struct hero_discount_update_s2c;
struct hero_discount_act_tag_init_s2c;
struct hero_discount_act_tag_update_s2c;
struct recruit_free_10_draw_init_s2c;
struct recruit_free_10_draw_reinit_s2c;
struct recruit_free_10_draw_update_s2c;
} // namespace qz_net

namespace kt {

// Seconds left as sent, and the device's Unix second when they arrived.
struct NewBarCountdown {
    int32_t leftSec = 0;
    int32_t arrival = 0;

    void start(int32_t seconds);
    // max(0, leftSec + arrival - now), computed without overflow.
    int32_t value() const;
};

// The collection bonus of collected prototypes: attribute type -> summed value, in first-seen
// order; a prototype collected twice counts twice, one without a hero row adds nothing (logged).
OrderedMap<int32_t, int32_t> collectionBonusOf(const std::vector<int32_t>& protoids);
// Whether one of the prototypes has a hero row of that star.
bool hasProtoOfStar(const std::vector<int32_t>& protoids, int32_t star);

// One discount offer: its slot number, the hero prototype and the purchases left.
struct NewBarDiscount {
    int32_t num = 0;
    int32_t protoid = 0;
    int32_t left_count = 0;
};

class NewBarData {
public:
    static constexpr int32_t NORMAL = static_cast<int32_t>(NewBarDefine::NewBarDrawType::NORMAL);

    void InitData(const qz_net::recruit_init_s2c& msg);
    void UpdateLeftTime(int32_t type, int32_t leftSec);
    void UpdateFirstCostDraw(int32_t type, int32_t tag);
    bool getDrawTypeIsFirst(int32_t type) const;
    int32_t GetfreeTime(int32_t type) const;

    // Collection. Collected ids may repeat (each copy counts); the new list holds each id once.
    void AddNewProto(const qz_net::recruit_add_collect_protoids_s2c& msg);
    void DeletePromptProtos(const std::vector<int32_t>& protoids);
    bool GetIsHadCollected(int32_t protoId) const;
    int32_t GetCollectNum() const { return static_cast<int32_t>(m_collect_protoids.size()); }
    bool GetIsNewHeroProto(int32_t protoId) const;
    bool GetIsHaveNewHero() const { return !m_prompt_protoids.empty(); }
    bool GetIsHaveNewProtoByStar(int32_t star) const;
    // Attribute type -> summed collection bonus, in first-seen order; an id without a hero row
    // adds nothing (logged).
    OrderedMap<int32_t, int32_t> GetAddAttrs() const;
    const std::vector<int32_t>& collectProtoids() const { return m_collect_protoids; }
    const std::vector<int32_t>& promptProtoids() const { return m_prompt_protoids; }

    // Limited recruiting activity: running while its countdown is above 0.
    void initActData(const qz_net::recruit_limit_act_init_s2c& msg);
    void updateActData(const qz_net::recruit_limit_act_update_s2c& msg);
    int32_t getLeftTime() const { return m_act.value(); }
    bool getIsInActivity() const { return getLeftTime() > 0; }
    int32_t status() const { return p_status; }

    // Hero discount offers, in server order, and their refresh countdown.
    void initDiscountData(const qz_net::hero_discount_init_s2c& msg);
    void updateDiscountData(const qz_net::hero_discount_update_s2c& msg);
    const std::vector<NewBarDiscount>& getDiscountData() const { return p_herodiscount; }
    int32_t getDiscountLeftTime() const { return m_discount.value(); }

    void initDiscountActData(const qz_net::hero_discount_act_tag_init_s2c& msg);
    void updateDiscountActData(const qz_net::hero_discount_act_tag_update_s2c& msg);
    bool getIsInDiscountAct() const { return m_discount_act_tag == 1; }
    int32_t getDiscountActLeftTime() const { return m_discount_act.value(); }

    // Free ten-draw activity: the three messages store alike.
    void initFree10DrawDatas(const qz_net::recruit_free_10_draw_init_s2c& msg);
    void reinitFree10DrawDatas(const qz_net::recruit_free_10_draw_reinit_s2c& msg);
    void updateFree10DrawDatas(const qz_net::recruit_free_10_draw_update_s2c& msg);
    void updatefree10drawlefttimes(int32_t type, int32_t count);
    bool getIsInFree10DrawActivity() const { return m_free10draw_activity_tag == 1; }
    int32_t getFree10DrawLeftTimes(int32_t type) const;
    int32_t getFree10DrawActivityLeftTime() const { return m_free10draw.value(); }
    bool getIsFree10DrawCheck() const { return m_free10draw_ischeck; }
    void setFree10DrawCheck(bool check) { m_free10draw_ischeck = check; }

private:
    void setFree10Draw(int32_t tag, int32_t leftSec, int32_t luxury, int32_t normal);
    static void setDiscounts(std::vector<NewBarDiscount>& into, const std::vector<qz_net::h_discount>& list);

    NewBarCountdown m_normal;
    NewBarCountdown m_luxury;
    int32_t m_normal_cost_draw_tag = 0;
    int32_t m_luxury_cost_draw_tag = 0;
    std::vector<int32_t> m_collect_protoids;
    std::vector<int32_t> m_prompt_protoids;
    int32_t p_status = 0;
    NewBarCountdown m_act;
    std::vector<NewBarDiscount> p_herodiscount;
    NewBarCountdown m_discount;
    int32_t m_discount_act_tag = 0;
    NewBarCountdown m_discount_act;
    int32_t m_free10draw_activity_tag = 0;
    NewBarCountdown m_free10draw;
    int32_t p_left_times_luxury = 0;
    int32_t p_left_times_normal = 0;
    bool m_free10draw_ischeck = false;
};

} // namespace kt
