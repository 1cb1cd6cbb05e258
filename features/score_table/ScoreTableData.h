#pragma once
// The score-table event as the server last reported it: the prize pool, the times boxes, the hero
// and mount sequences with their number boxes, what was received, and the ten-draws made per
// recruit type. Finders return pointers into the stored lists, valid until the next change of
// state; the ordered getters return sorted copies, so a reader never sees a list reordered under it.
#include "protocol/score_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt::scoretable {

struct ScoreTablePoolVo {
    explicit ScoreTablePoolVo(const qz_net::score_table_pool& r);
    int32_t p_index = 0;
    int32_t p_protoid = 0;
    int32_t p_count = 0;
    int32_t p_is_rare = 0;
    bool getIsRare() const { return p_is_rare == 1; }
};

struct ScoreTableTimesBoxVo {
    explicit ScoreTableTimesBoxVo(const qz_net::score_table_times_box& r);
    int32_t p_id = 0;
    int32_t p_turn_times = 0;
    std::vector<qz_net::rw> p_normal_rewards;
    std::vector<qz_net::rw> p_gift_rewards;
    int32_t p_gift_count = 0;
    int32_t p_box_des_type = 0;
};

struct ScoreTableSeqnoBoxVo {
    explicit ScoreTableSeqnoBoxVo(const qz_net::score_table_seq_no_box& r);
    int32_t p_id = 0;
    int32_t p_seq_id = 0;
    int32_t p_number = 0;
    std::vector<qz_net::rw> p_rewards;
    int32_t p_box_des_type = 0;
};

struct ScoreTableSeqprotoVo {
    explicit ScoreTableSeqprotoVo(const qz_net::score_table_seq_proto& r);
    int32_t p_seq_id = 0;
    std::string p_seq_word_key;
    std::vector<int32_t> p_hero_horse_ids;
    std::vector<qz_net::rw> p_seq_rewards;
    std::vector<ScoreTableSeqnoBoxVo> p_boxes;
    int32_t p_offer_no_number = 0;
    // The number boxes by number, lowest first (a copy).
    std::vector<ScoreTableSeqnoBoxVo> getOrderBoxData() const;
};

struct ScoreTableTurnRecordVo {
    explicit ScoreTableTurnRecordVo(const qz_net::score_table_turn_record& r);
    int32_t p_timestamp = 0;
    std::string p_server_name;
    qz_net::display_role p_role;
    int32_t p_protoId = 0;
    int32_t p_count = 0;
};

class ScoreTableData {
public:
    void initData(const qz_net::score_table_init_s2c& gg);
    void reinitData(const qz_net::score_table_reinit_s2c& gg);
    void updateData(const qz_net::score_table_update_s2c& gg);

    void updatePoolProto(const std::vector<qz_net::score_table_pool>& pools);
    void updateTimesBoxProto(const std::vector<qz_net::score_table_times_box>& boxes);
    void updateSeqproto(const std::vector<qz_net::score_table_seq_proto>& seqProto);
    void addActHeroHorseIds(const std::vector<int32_t>& herohorseIds);
    void addRecvedTimesBox(int32_t boxid) { p_recved_times_boxes.push_back(boxid); }
    void addRecvedSeqId(int32_t seqid) { p_recved_seq_ids.push_back(seqid); }
    void addRecvedSeqNumberBox(int32_t boxId) { p_recved_seq_boxes.push_back(boxId); }
    void updateTurnTimes(int32_t turntimes) { p_turn_times = turntimes; }
    void updateSeqNoBoxStatus(int32_t status) { p_seq_no_box_status = status; }
    // Only a recruit type the last full state listed is counted; others stay at none made.
    void updateActTenRecruitTimes(int32_t recruitType, int32_t times);

    bool getIsInActivity() const { return p_act_tag == 1; }
    int32_t getActLeftTime() const;
    int32_t getSelfTurnTimes() const { return p_turn_times; }
    const ScoreTablePoolVo* getScoreTurnPoolProtoData(int32_t index) const;
    std::vector<ScoreTablePoolVo> getOrderScoreTableRewardPools() const;
    std::vector<ScoreTableTimesBoxVo> getOrderTurnTimesBoxData() const;
    std::vector<ScoreTableSeqprotoVo> getAllScoreTableSeqOrderData() const;
    const ScoreTableTimesBoxVo* getBoxTurnTimesProtoData(int32_t boxId) const;
    bool getBoxTurnTimesRewardIsCanRecved(const ScoreTableTimesBoxVo& box) const {
        return p_turn_times >= box.p_turn_times;
    }
    bool getBoxTurnTimesRewardIsGet(int32_t boxId) const;
    bool getScoreTableSeqProtoIdIsActive(int32_t heroprotoId) const;
    bool getScoreTableSeqRewardIsGot(int32_t seqId) const;
    const ScoreTableSeqprotoVo* getScoreTableSeqData(int32_t seqId) const;
    const ScoreTableSeqprotoVo* getScoreTableSeqDataByBoxId(int32_t boxId) const;
    bool getScoreTableSeqBoxRewardIsGot(int32_t boxId) const;
    int32_t getActTenRecruitTimes(int32_t recruittype) const;
    bool getIsHaveunGetSeqBox() const { return p_seq_no_box_status == 1; }

    int32_t p_act_tag = 0;
    int32_t m_left_sec = 0;
    int32_t m_currenttime = 0;
    int32_t p_turn_times = 0;
    std::vector<ScoreTablePoolVo> p_pool;
    std::vector<ScoreTableTimesBoxVo> p_boxes;
    std::vector<int32_t> p_recved_times_boxes;
    std::vector<int32_t> p_act_hero_horse_ids;
    std::vector<ScoreTableSeqprotoVo> p_seq_proto;
    std::vector<int32_t> p_recved_seq_ids;
    std::vector<int32_t> p_recved_seq_boxes;
    int32_t p_seq_no_box_status = 0;
    std::vector<qz_net::st_act_ten_recruit_times> p_act_ten_recruit_times;

private:
    template <class M> void _initData(const M& gg);
};

} // namespace kt::scoretable
