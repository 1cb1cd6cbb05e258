/*
 * Keeps the tavern state the server sends and answers questions about it from memory. Init and
 * update messages overwrite their whole group of fields, while the collection lists can also grow
 * and shrink entry by entry between inits. Seconds left go through NewBarCountdown::start on
 * arrival and are worked out again at each read, so nothing here ticks or sends a notice when a
 * time runs out. Star and bonus questions are answered by two free functions that look up each
 * prototype's hero row.
 */
#include "features/recruiting/NewBarData.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "protocol/hero_discount_shop.h"
#include "protocol/hero_recruit.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"

#include <algorithm>

namespace kt {

// Both fields belong to one moment and must change together, because value() adds them. 60 seconds
// arriving at second 1000 read as 15 at second 1045 and as 0 from second 1060 on.
void NewBarCountdown::start(int32_t seconds) {
    leftSec = seconds;
    arrival = TimeUtils::GetTime();
}

int32_t NewBarCountdown::value() const {
    return TimeUtils::getLeftTime(arrival, leftSec);
}

namespace {
bool hasId(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
} // namespace

// Both id lists are replaced, not merged, so a repeated init leaves no ids of the former one
// behind.
void NewBarData::InitData(const qz_net::recruit_init_s2c& msg) {
    m_normal.start(msg.left_sec_normal);
    m_luxury.start(msg.left_sec_luxury);
    // One arrival time for both: the message came at one moment.
    m_luxury.arrival = m_normal.arrival;
    m_normal_cost_draw_tag = msg.normal_cost_draw_tag;
    m_luxury_cost_draw_tag = msg.luxury_cost_draw_tag;
    m_collect_protoids = msg.collect_protoids;
    m_prompt_protoids = msg.prompt_protoids;
}

// The conditional yields a reference to the member itself, so start() changes the stored countdown
// and not a copy.
void NewBarData::UpdateLeftTime(int32_t type, int32_t leftSec) {
    (type == NORMAL ? m_normal : m_luxury).start(leftSec);
}

void NewBarData::UpdateFirstCostDraw(int32_t type, int32_t tag) {
    (type == NORMAL ? m_normal_cost_draw_tag : m_luxury_cost_draw_tag) = tag;
}

// Tag 0 means the first paid draw is still open; any other value counts as made.
bool NewBarData::getDrawTypeIsFirst(int32_t type) const {
    return (type == NORMAL ? m_normal_cost_draw_tag : m_luxury_cost_draw_tag) == 0;
}

int32_t NewBarData::GetfreeTime(int32_t type) const {
    return (type == NORMAL ? m_normal : m_luxury).value();
}

// With both lists empty, ids {7, 7} leave {7, 7} collected but only {7} marked new.
void NewBarData::AddNewProto(const qz_net::recruit_add_collect_protoids_s2c& msg) {
    for (int32_t id : msg.collect_protoids) {
        m_collect_protoids.push_back(id);
        if (!hasId(m_prompt_protoids, id)) {
            m_prompt_protoids.push_back(id);
        }
    }
}

void NewBarData::DeletePromptProtos(const std::vector<int32_t>& protoids) {
    for (int32_t id : protoids) {
        // The search starts afresh for each id, since erase invalidates iterators. Only the first
        // match goes, which is enough while the list holds an id once; an unknown id is passed
        // over.
        auto it = std::find(m_prompt_protoids.begin(), m_prompt_protoids.end(), id);
        if (it != m_prompt_protoids.end()) {
            m_prompt_protoids.erase(it);
        }
    }
}

bool NewBarData::GetIsHadCollected(int32_t protoId) const {
    return hasId(m_collect_protoids, protoId);
}

bool NewBarData::GetIsNewHeroProto(int32_t protoId) const {
    return hasId(m_prompt_protoids, protoId);
}

// The loop only writes debug lines; the answer comes from hasProtoOfStar.
bool NewBarData::GetIsHaveNewProtoByStar(int32_t star) const {
    for (int32_t id : m_prompt_protoids) {
        LoggerHelper::Debug("----GetIsHaveNewProtoByStar-:" + std::to_string(id), false, 0);
    }
    return hasProtoOfStar(m_prompt_protoids, star);
}

OrderedMap<int32_t, int32_t> NewBarData::GetAddAttrs() const {
    return collectionBonusOf(m_collect_protoids);
}

bool hasProtoOfStar(const std::vector<int32_t>& protoids, int32_t star) {
    for (int32_t id : protoids) {
        const auto* row = Proto::findRow<Proto::servant_hero_proto>(id, "the new collection entry is passed over");
        if (!row) {
            continue;
        }
        if (row->star == star) {
            return true;
        }
    }
    return false;
}

OrderedMap<int32_t, int32_t> collectionBonusOf(const std::vector<int32_t>& protoids) {
    OrderedMap<int32_t, int32_t> sums;
    for (int32_t id : protoids) {
        const auto* row = Proto::findRow<Proto::servant_hero_proto>(id, "the collected prototype adds no bonus");
        if (!row) {
            continue;
        }
        // Values of one attribute type add up: rows (5, 10), (6, 3), (5, 10) give 5 -> 20 and 6 ->
        // 3. The sum is taken unsigned because signed overflow is undefined; it wraps instead.
        if (int32_t* sum = sums.find(row->attr_type)) {
            *sum = static_cast<int32_t>(static_cast<uint32_t>(*sum) + static_cast<uint32_t>(row->attr_value));
        } else {
            sums.put(row->attr_type, row->attr_value);
        }
    }
    return sums;
}

void NewBarData::initActData(const qz_net::recruit_limit_act_init_s2c& msg) {
    p_status = msg.status;
    m_act.start(msg.left_sec);
}

void NewBarData::updateActData(const qz_net::recruit_limit_act_update_s2c& msg) {
    p_status = msg.status;
    m_act.start(msg.left_sec);
}

void NewBarData::setDiscounts(std::vector<NewBarDiscount>& into, const std::vector<qz_net::h_discount>& list) {
    into.clear();
    for (const auto& d : list) {
        // The braces fill NewBarDiscount by position, so this order must follow its field order.
        into.push_back({d.num, d.protoid, d.left_count});
    }
}

void NewBarData::initDiscountData(const qz_net::hero_discount_init_s2c& msg) {
    setDiscounts(p_herodiscount, msg.list);
    m_discount.start(msg.cd);
}

void NewBarData::updateDiscountData(const qz_net::hero_discount_update_s2c& msg) {
    setDiscounts(p_herodiscount, msg.list);
    m_discount.start(msg.cd);
}

// getIsInDiscountAct looks at the tag alone, so a countdown reaching 0 does not end the activity;
// the next message does.
void NewBarData::initDiscountActData(const qz_net::hero_discount_act_tag_init_s2c& msg) {
    m_discount_act_tag = msg.act_tag;
    m_discount_act.start(msg.left_sec);
}

void NewBarData::updateDiscountActData(const qz_net::hero_discount_act_tag_update_s2c& msg) {
    m_discount_act_tag = msg.act_tag;
    m_discount_act.start(msg.left_sec);
}

// Luxury comes before normal in the parameters, and both are int32_t, so a swap would compile
// unnoticed. The check flag is not touched and survives these messages.
void NewBarData::setFree10Draw(int32_t tag, int32_t leftSec, int32_t luxury, int32_t normal) {
    m_free10draw_activity_tag = tag;
    m_free10draw.start(leftSec);
    p_left_times_luxury = luxury;
    p_left_times_normal = normal;
}

void NewBarData::initFree10DrawDatas(const qz_net::recruit_free_10_draw_init_s2c& m) {
    setFree10Draw(m.activity_tag, m.left_sec, m.left_times_luxury, m.left_times_normal);
}

void NewBarData::reinitFree10DrawDatas(const qz_net::recruit_free_10_draw_reinit_s2c& m) {
    setFree10Draw(m.activity_tag, m.left_sec, m.left_times_luxury, m.left_times_normal);
}

void NewBarData::updateFree10DrawDatas(const qz_net::recruit_free_10_draw_update_s2c& m) {
    setFree10Draw(m.activity_tag, m.left_sec, m.left_times_luxury, m.left_times_normal);
}

void NewBarData::updatefree10drawlefttimes(int32_t type, int32_t count) {
    (type == NORMAL ? p_left_times_normal : p_left_times_luxury) = count;
}

int32_t NewBarData::getFree10DrawLeftTimes(int32_t type) const {
    return type == NORMAL ? p_left_times_normal : p_left_times_luxury;
}

} // namespace kt
