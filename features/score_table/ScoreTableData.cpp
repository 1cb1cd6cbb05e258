/*
 * Keeps the client's copy of the score-table event and answers questions about it. A full message
 * replaces the whole state through _initData, while the smaller updates replace one list, append
 * an id or set one number. Lists of server records pass through refill, which turns them into the
 * Vo types. Readers then search those lists by id or take sorted copies, and the stored order
 * stays as the server sent it.
 */
#include "features/score_table/ScoreTableData.h"

#include "core/util/TimeUtils.h"

#include <algorithm>

namespace kt::scoretable {

namespace {

// A plain membership test, so an id that was appended twice to a received list does no harm.
template <class T> bool contains(const std::vector<T>& list, T v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The old elements are destroyed first, so a pointer from a finder must not be held across a
// refill. An empty record list leaves an empty result. The Vo constructors are explicit, which
// emplace_back can call directly.
template <class Vo, class Rec> void refill(std::vector<Vo>& out, const std::vector<Rec>& records) {
    out.clear();
    out.reserve(records.size());
    for (const Rec& r : records) {
        out.emplace_back(r);
    }
}

} // namespace

ScoreTablePoolVo::ScoreTablePoolVo(const qz_net::score_table_pool& r)
    : p_index(r.index), p_protoid(r.protoid), p_count(r.count), p_is_rare(r.is_rare) {}

ScoreTableTimesBoxVo::ScoreTableTimesBoxVo(const qz_net::score_table_times_box& r)
    : p_id(r.id), p_turn_times(r.turn_times), p_normal_rewards(r.normal_rewards), p_gift_rewards(r.gift_rewards),
      p_gift_count(r.gift_count), p_box_des_type(r.box_des_type) {}

ScoreTableSeqnoBoxVo::ScoreTableSeqnoBoxVo(const qz_net::score_table_seq_no_box& r)
    : p_id(r.id), p_seq_id(r.seq_id), p_number(r.number), p_rewards(r.rewards), p_box_des_type(r.box_des_type) {}

// The boxes are filled in the body because each record has to be converted to its Vo type, while
// the other lists are taken over as they are.
ScoreTableSeqprotoVo::ScoreTableSeqprotoVo(const qz_net::score_table_seq_proto& r)
    : p_seq_id(r.seq_id), p_seq_word_key(r.seq_word_key), p_hero_horse_ids(r.hero_horse_ids),
      p_seq_rewards(r.seq_rewards), p_offer_no_number(r.offer_no_number) {
    refill(p_boxes, r.boxes);
}

std::vector<ScoreTableSeqnoBoxVo> ScoreTableSeqprotoVo::getOrderBoxData() const {
    auto out = p_boxes;
    // The stable sort keeps boxes with equal numbers in the order the server sent them.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.p_number < b.p_number; });
    return out;
}

ScoreTableTurnRecordVo::ScoreTableTurnRecordVo(const qz_net::score_table_turn_record& r)
    : p_timestamp(r.timestamp), p_server_name(r.server_name), p_role(r.role), p_protoId(r.item_protoid),
      p_count(r.item_count) {}

// The three full-state messages are separate types with the same field names, so one template
// serves them all. Every list is replaced, not merged: an id added since the last full state
// survives only if the new message contains it.
template <class M> void ScoreTableData::_initData(const M& gg) {
    p_act_tag = gg.act_tag;
    m_left_sec = gg.left_sec;
    // The local time is stored together with the seconds left, because getActLeftTime needs both.
    // Changing one without the other would shift the countdown.
    m_currenttime = TimeUtils::GetTime();
    p_turn_times = gg.turn_times;
    refill(p_pool, gg.pool);
    refill(p_boxes, gg.boxes);
    p_recved_times_boxes = gg.recved_times_boxes;
    p_act_hero_horse_ids = gg.act_hero_horse_ids;
    refill(p_seq_proto, gg.seq_proto);
    p_recved_seq_ids = gg.recved_seq_ids;
    p_recved_seq_boxes = gg.recved_seq_boxes;
    p_seq_no_box_status = gg.seq_no_box_status;
    p_act_ten_recruit_times = gg.act_ten_recruit_times;
}

void ScoreTableData::initData(const qz_net::score_table_init_s2c& gg) {
    _initData(gg);
}
void ScoreTableData::reinitData(const qz_net::score_table_reinit_s2c& gg) {
    _initData(gg);
}
void ScoreTableData::updateData(const qz_net::score_table_update_s2c& gg) {
    _initData(gg);
}

// Only the pool changes here. The received lists, the turn count and the countdown keep their
// values, as they do in the two updates below.
void ScoreTableData::updatePoolProto(const std::vector<qz_net::score_table_pool>& pools) {
    refill(p_pool, pools);
}
void ScoreTableData::updateTimesBoxProto(const std::vector<qz_net::score_table_times_box>& boxes) {
    refill(p_boxes, boxes);
}
void ScoreTableData::updateSeqproto(const std::vector<qz_net::score_table_seq_proto>& seqProto) {
    refill(p_seq_proto, seqProto);
}
// This appends where the neighbouring updates replace, so ids that are already active stay active.
void ScoreTableData::addActHeroHorseIds(const std::vector<int32_t>& herohorseIds) {
    p_act_hero_horse_ids.insert(p_act_hero_horse_ids.end(), herohorseIds.begin(), herohorseIds.end());
}

void ScoreTableData::updateActTenRecruitTimes(int32_t recruitType, int32_t times) {
    for (auto& r : p_act_ten_recruit_times) {
        // The first entry of a type is the one changed, and getActTenRecruitTimes also reads the
        // first, so the two agree even if a type is listed twice.
        if (r.recruit_type == recruitType) {
            r.times = times;
            return;
        }
    }
}

int32_t ScoreTableData::getActLeftTime() const {
    // Nothing counts m_left_sec down; the remainder is worked out from the stored pair at each
    // call.
    return TimeUtils::getLeftTime(m_currenttime, m_left_sec);
}

const ScoreTablePoolVo* ScoreTableData::getScoreTurnPoolProtoData(int32_t index) const {
    for (const auto& p : p_pool) {
        // The index is the server's own field and not a position in the vector, so the pool may
        // arrive in any order.
        if (p.p_index == index) {
            return &p;
        }
    }
    return nullptr;
}

std::vector<ScoreTablePoolVo> ScoreTableData::getOrderScoreTableRewardPools() const {
    auto out = p_pool;
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.p_index < b.p_index; });
    return out;
}

std::vector<ScoreTableTimesBoxVo> ScoreTableData::getOrderTurnTimesBoxData() const {
    auto out = p_boxes;
    // Unlike the other ordered getters this one puts the highest first: boxes at 10, 50 and 30
    // turns come out as 50, 30, 10.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a.p_turn_times > b.p_turn_times; });
    return out;
}

std::vector<ScoreTableSeqprotoVo> ScoreTableData::getAllScoreTableSeqOrderData() const {
    auto out = p_seq_proto;
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.p_seq_id < b.p_seq_id; });
    return out;
}

const ScoreTableTimesBoxVo* ScoreTableData::getBoxTurnTimesProtoData(int32_t boxId) const {
    for (const auto& b : p_boxes) {
        if (b.p_id == boxId) {
            return &b;
        }
    }
    return nullptr;
}

bool ScoreTableData::getBoxTurnTimesRewardIsGet(int32_t boxId) const {
    // Only the list of received ids is consulted, so the answer does not depend on the box still
    // being in p_boxes.
    return contains(p_recved_times_boxes, boxId);
}
bool ScoreTableData::getScoreTableSeqProtoIdIsActive(int32_t heroprotoId) const {
    return contains(p_act_hero_horse_ids, heroprotoId);
}
bool ScoreTableData::getScoreTableSeqRewardIsGot(int32_t seqId) const {
    return contains(p_recved_seq_ids, seqId);
}
bool ScoreTableData::getScoreTableSeqBoxRewardIsGot(int32_t boxId) const {
    return contains(p_recved_seq_boxes, boxId);
}

const ScoreTableSeqprotoVo* ScoreTableData::getScoreTableSeqData(int32_t seqId) const {
    for (const auto& s : p_seq_proto) {
        if (s.p_seq_id == seqId) {
            return &s;
        }
    }
    return nullptr;
}

// Returns the sequence that holds the box, not the box itself. Ownership is decided by which
// p_boxes list contains the id; the box's own p_seq_id is not read.
const ScoreTableSeqprotoVo* ScoreTableData::getScoreTableSeqDataByBoxId(int32_t boxId) const {
    for (const auto& s : p_seq_proto) {
        for (const auto& b : s.p_boxes) {
            if (b.p_id == boxId) {
                return &s;
            }
        }
    }
    return nullptr;
}

int32_t ScoreTableData::getActTenRecruitTimes(int32_t recruittype) const {
    for (const auto& r : p_act_ten_recruit_times) {
        if (r.recruit_type == recruittype) {
            return r.times;
        }
    }
    // Zero means either that no ten-draw was made or that the type is not listed; a caller cannot
    // tell the two apart.
    return 0;
}

} // namespace kt::scoretable
