/*
 * Splits the event between a packet class, which handles the wire, and a manager, which holds
 * state and answers questions. A request goes through an inline send_ method to m_packet; answers
 * come back through the subscriptions made in the packet's constructor to the public recv_
 * methods. These fill m_data, and the queries work from it on each call, so the manager has no
 * derived results to keep in step. The public window refs connect the handlers to whichever
 * windows are open.
 */
#pragma once
// The score-table event's manager: its requests and replies, the state they fill, the queries of
// the tavern, the activity hub and the main screen, the red dot, and the way to the tavern's
// recruiting.
#include "core/BaseManager.h"
#include "defs/ScoreTableDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/score_table/ScoreTableData.h"
#include "net/ManagerPacket.h"
#include "protocol/score_table.h"

#include <cstdint>
#include <memory>

namespace kt {

class ScoreTableManager;
// Declared but not included, so that code using the manager does not have to pull in the window
// headers.
class ScoreTableWnd;
class ScoreTableRuleWnd;
class ScoreTableSeqWnd;

// Holds a plain pointer to the manager it serves, which must outlive it; being a member of that
// manager, it does.
class ScoreTablePacket : public ManagerPacket<ScoreTableManager> {
public:
    explicit ScoreTablePacket(ScoreTableManager* mgr);
    void send_score_table_open_panel_c2s();
    void send_score_table_turn_c2s(int32_t times);
    void send_score_table_recv_times_box_c2s(int32_t box_id);
    void send_score_table_open_seq_panel_c2s();
    void send_score_table_refresh_seq_panel_c2s();
    void send_score_table_recv_seq_rewards_c2s(int32_t seq_id);
    void send_score_table_recv_seq_number_box_c2s(int32_t box_id);
};

// The score table's windows, registered at set-up.
void registerScoreTableWindows();

// A single instance is looked up through Global by the tip callbacks and the window registration,
// so these keep no pointer to it themselves.
class ScoreTableManager : public BaseManager<ScoreTableManager> {
public:
    using TipType = ScoreTableDefine::SCORETABLE_TIP_TYPE;
    // The tavern's draw types the discount is asked for.
    static constexpr int32_t NORMAL_DRAW = 1;
    // Each draw type has its own count of ten-draws made, so the two can stand at different
    // discounts.
    static constexpr int32_t SPECIAL_DRAW = 2;
    // Means "no discount". getTenRecruitDisCount returns it outside the event and when no row
    // exists, and the check for a discount compares with it, so a table row that holds 1000 also
    // counts as none.
    static constexpr int32_t FULL_PRICE = 1000;

    ScoreTableManager();
    ~ScoreTableManager() override;

    // Replies and pushes.
    void recv_score_table_init_s2c(const qz_net::score_table_init_s2c& msg);
    void recv_score_table_reinit_s2c(const qz_net::score_table_reinit_s2c& msg);
    void recv_score_table_update_s2c(const qz_net::score_table_update_s2c& msg);
    void recv_score_table_pool_proto_update_s2c(const qz_net::score_table_pool_proto_update_s2c& msg);
    void recv_score_table_times_box_proto_update_s2c(const qz_net::score_table_times_box_proto_update_s2c& msg);
    void recv_score_table_seq_proto_update_s2c(const qz_net::score_table_seq_proto_update_s2c& msg);
    void recv_score_table_bought_records_s2c(const qz_net::score_table_bought_records_s2c& msg);
    void recv_score_table_result_s2c(const qz_net::score_table_result_s2c& msg);
    // Taking a times box involves two messages: this one records the id and updates the dot, while
    // the success message below brings the rewards to show. Neither handler relies on the other
    // having run first.
    void recv_score_table_add_recved_times_box_s2c(const qz_net::score_table_add_recved_times_box_s2c& msg);
    void recv_score_table_recv_times_box_success_s2c(const qz_net::score_table_recv_times_box_success_s2c& msg);
    void recv_score_table_seq_number_s2c(const qz_net::score_table_seq_number_s2c& msg);
    void recv_score_table_refresh_seq_number_s2c(const qz_net::score_table_refresh_seq_number_s2c& msg);
    // Sequence rewards and number boxes are split in the same way: an add_recved message for the
    // state, a success message for the rewards and the open window.
    void recv_score_table_add_recved_seq_id_s2c(const qz_net::score_table_add_recved_seq_id_s2c& msg);
    void recv_score_table_recv_seq_rewards_success_s2c(const qz_net::score_table_recv_seq_rewards_success_s2c& msg);
    void recv_score_table_add_recved_seq_number_box_s2c(const qz_net::score_table_add_recved_seq_number_box_s2c& msg);
    void
    recv_score_table_recv_seq_number_box_success_s2c(const qz_net::score_table_recv_seq_number_box_success_s2c& msg);
    void recv_score_table_turn_times_update_s2c(const qz_net::score_table_turn_times_update_s2c& msg);
    void recv_score_table_add_act_hero_horse_ids_s2c(const qz_net::score_table_add_act_hero_horse_ids_s2c& msg);
    void recv_score_table_seq_no_box_status_update_s2c(const qz_net::score_table_seq_no_box_status_update_s2c& msg);
    void recv_score_table_ten_recruit_times_update_s2c(const qz_net::score_table_ten_recruit_times_update_s2c& msg);
    void recv_score_table_add_bought_records_s2c(const qz_net::score_table_add_bought_records_s2c& msg);

    // Requests.
    void send_score_table_open_panel_c2s() { m_packet.send_score_table_open_panel_c2s(); }
    // m_packet is private, so outside code sends its requests through these forwards.
    void send_score_table_turn_c2s(int32_t times) { m_packet.send_score_table_turn_c2s(times); }
    void send_score_table_recv_times_box_c2s(int32_t id) { m_packet.send_score_table_recv_times_box_c2s(id); }
    void send_score_table_open_seq_panel_c2s() { m_packet.send_score_table_open_seq_panel_c2s(); }
    void send_score_table_refresh_seq_panel_c2s() { m_packet.send_score_table_refresh_seq_panel_c2s(); }
    void send_score_table_recv_seq_rewards_c2s(int32_t id) { m_packet.send_score_table_recv_seq_rewards_c2s(id); }
    void send_score_table_recv_seq_number_box_c2s(int32_t id) { m_packet.send_score_table_recv_seq_number_box_c2s(id); }

    // Navigation.
    void onOpenScoreTableWnd(std::shared_ptr<const qz_net::score_table_bought_records_s2c> data);
    // Only sends the request. The window is not opened by this call but by
    // recv_score_table_seq_number_s2c, so do not expect m_scoretableseqwnd to be set by it.
    void onOpenScoreTableSeqWnd(int32_t openformtype);
    // In the main city the tavern is brought up directly; from any other scene it is left to a
    // callback on the scene change.
    void onGoToBarToDraw();
    void updateTipsVisible(TipType tiptype);

    // Queries.
    bool getIsInActivity() const { return m_data.getIsInActivity(); }
    int32_t getActLeftTime() const { return m_data.getActLeftTime(); }
    int32_t getSelfTurnTimes() const { return m_data.getSelfTurnTimes(); }
    const scoretable::ScoreTablePoolVo* getScoreTurnPoolProtoData(int32_t index) const {
        return m_data.getScoreTurnPoolProtoData(index);
    }
    // Returned by value, so a push that arrives later does not change the list a caller is walking
    // through.
    std::vector<scoretable::ScoreTableSeqprotoVo> getAllScoreTableSeqOrderData() const {
        return m_data.getAllScoreTableSeqOrderData();
    }
    int32_t getLastTurnTimes(int32_t thistimes) const;
    const scoretable::ScoreTableTimesBoxVo* getBoxTurnTimesProtoData(int32_t boxId) const {
        return m_data.getBoxTurnTimesProtoData(boxId);
    }
    bool getBoxTurnTimesRewardIsCanRecved(const scoretable::ScoreTableTimesBoxVo& box) const {
        return m_data.getBoxTurnTimesRewardIsCanRecved(box);
    }
    bool getBoxTurnTimesRewardIsGet(int32_t boxId) const { return m_data.getBoxTurnTimesRewardIsGet(boxId); }
    bool getScoreTableSeqProtoIdIsActive(int32_t id) const { return m_data.getScoreTableSeqProtoIdIsActive(id); }
    bool getScoreTableSeqIsActive(const scoretable::ScoreTableSeqprotoVo& seqproto) const;
    bool getScoreTableSeqRewardIsGot(int32_t seqId) const { return m_data.getScoreTableSeqRewardIsGot(seqId); }
    // Can be null for an id that is not known, so test it before use, as getLastSeqBoxNums does.
    const scoretable::ScoreTableSeqprotoVo* getScoreTableSeqData(int32_t seqId) const {
        return m_data.getScoreTableSeqData(seqId);
    }
    const scoretable::ScoreTableSeqprotoVo* getScoreTableSeqDataByBoxId(int32_t boxId) const {
        return m_data.getScoreTableSeqDataByBoxId(boxId);
    }
    int32_t getLastSeqBoxNums(int32_t seqid, int32_t boxid) const;
    bool getScoreTableSeqBoxRewardIsGot(int32_t boxId) const { return m_data.getScoreTableSeqBoxRewardIsGot(boxId); }
    int32_t getActTenRecruitTimes(int32_t type) const { return m_data.getActTenRecruitTimes(type); }
    int32_t getTenRecruitDisCount(int32_t recruittype) const;
    // False outside the event too, because the price asked for is then FULL_PRICE.
    bool getActTenRecruitIshaveDisCountByType(int32_t recruittype) const {
        return getTenRecruitDisCount(recruittype) != FULL_PRICE;
    }
    // One type can still have a discount after the other has used up its rows, so both are asked.
    bool getActTenRecruitIshaveDisCount() const {
        return getActTenRecruitIshaveDisCountByType(NORMAL_DRAW) || getActTenRecruitIshaveDisCountByType(SPECIAL_DRAW);
    }
    bool getIsHaveCanGetTimesBoxReward() const;
    bool getIsHaveCanGetSeqReward() const;
    bool getIsHaveunGetSeqBox() const { return m_data.getIsHaveunGetSeqBox(); }
    bool getTipsVisiable() const;

    // A times box's stretch of the turns bar: the part filled since the next lower box, and
    // whether the box's turns are reached.
    struct BoxProgress {
        // Runs from 0 to 1 over this box's stretch alone, not over the whole bar; 1 goes with
        // finished.
        float value = 0;
        bool finished = false;
    };
    BoxProgress getBoxProgress(const scoretable::ScoreTableTimesBoxVo& box) const;
    // The bar's row (most turns first) a first show scrolls to: the lowest box waiting to be
    // received, else just past the highest box received, else past the last box.
    int32_t getFirstShowBoxRow() const;

    const scoretable::ScoreTableData& data() const { return m_data; }
    // Window registration hands the address of this object to the table window, so it has to stay
    // in place for as long as that window reads it.
    scoretable::ScoreTableData& data() { return m_data; }
    int32_t openFromType() const { return m_scoreseqopen_fromtype; }

    // An empty ref means the window is not there. Handlers then leave out the window step, except
    // for the bought records, which open the table window instead.
    engine::Ref<ScoreTableWnd> m_scoretablewnd;
    engine::Ref<ScoreTableRuleWnd> m_rulewnd;
    engine::Ref<ScoreTableSeqWnd> m_scoretableseqwnd;

private:
    void fullStateChanged();
    void showRewards(const std::vector<qz_net::rw>& rewards);

    // Members are built in the order declared, so this one is constructed before m_data. Its
    // constructor may therefore subscribe with the manager's pointer but must not read the state.
    ScoreTablePacket m_packet;
    scoretable::ScoreTableData m_data;
    // The origin given to the last onOpenScoreTableSeqWnd, 0 before the first call. It is kept
    // after the window opens and changes only with the next call.
    int32_t m_scoreseqopen_fromtype = 0;
    // Keeps the two tip registrations from the constructor together with the manager that answers
    // them.
    engine::Connections m_tips;
};

} // namespace kt
