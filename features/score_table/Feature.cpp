/*
 * Connects the score table to the rest of the client by registering its manager and windows and
 * filling in hooks that other features own. Those features call a hook and never name the manager,
 * which keeps the dependency pointing one way. Nearly every hook forwards to ScoreTableManager,
 * looked up afresh on each call, so no hook holds a pointer to it.
 */
#include "features/score_table/Feature.h"

#include "core/FeatureSetup.h"
#include "features/activity/ActivityServices.h"
#include "features/gold_egg/RewardWithGiftWnds.h"
#include "features/mainui/BoxRewardServices.h"
#include "features/mainui/MainUIServices.h"
#include "features/recruiting/NewBarServices.h"
#include "features/score_table/ScoreTableManager.h"
#include "features/shops/BuyresMananger.h"

namespace kt::features::score_table {

// The manager, the windows and the hooks are handed over as separate steps. The last two are
// lambdas, so their bodies run when FeatureSetup calls them and not at this point.
void registerFeature(FeatureSetup& setup) {
    setup.manager<ScoreTableManager>();
    setup.windows([] { registerScoreTableWindows(); });
    setup.provides([] {
        auto& act = ActivityHooks::get();
        act.scoreTableIsInActivity = [] { return Global::use<ScoreTableManager>().getIsInActivity(); };
        act.getActTenRecruitIshaveDisCount = [](int32_t type) {
            return Global::use<ScoreTableManager>().getActTenRecruitIshaveDisCountByType(type);
        };
        // The number-box window opens with the sequence's completeness worked out by the sequence
        // window, so it is read from the record it was given.
        auto& box = BoxRewardHooks::get();
        box.getScoreTableSeqBoxRewardIsGot = [](int32_t id) {
            return Global::use<ScoreTableManager>().getScoreTableSeqBoxRewardIsGot(id);
        };
        box.getScoreTableSeqIsActive = [](const ScoreTableSeqprotoVo& seq) { return seq.p_isActive; };
        box.send_score_table_recv_seq_number_box_c2s = [](int32_t id) {
            Global::use<ScoreTableManager>().send_score_table_recv_seq_number_box_c2s(id);
        };
        // The milestone reward windows show a turn-count box from the score table's own record.
        auto& gifts = RewardWithGiftHooks::get();
        // An id without a box gives nullopt, so the caller can tell "no such box" from a box with
        // empty rewards. The found pointer is used at once and not kept.
        gifts.getScoreTableBox = [](int32_t id) -> std::optional<ScoreTableGiftBox> {
            const auto* box = Global::use<ScoreTableManager>().getBoxTurnTimesProtoData(id);
            if (!box) {
                return std::nullopt;
            }
            return ScoreTableGiftBox{box->p_normal_rewards, box->p_gift_rewards, box->p_gift_count, box->p_turn_times};
        };
        gifts.getScoreTableBoxIsGet = [](int32_t id) {
            return Global::use<ScoreTableManager>().getBoxTurnTimesRewardIsGet(id);
        };
        gifts.getScoreTableBoxIsCanRecved = [](int32_t id) {
            const auto* box = Global::use<ScoreTableManager>().getBoxTurnTimesProtoData(id);
            // The null test comes first, so an unknown id answers false and is never dereferenced.
            // Whether the box was already received is a separate question, answered by the hook
            // above.
            return box && Global::use<ScoreTableManager>().getBoxTurnTimesRewardIsCanRecved(*box);
        };
        gifts.send_score_table_recv_times_box_c2s = [](int32_t id) {
            Global::use<ScoreTableManager>().send_score_table_recv_times_box_c2s(id);
        };
        BuyResHooks::get().onGoToBarToDraw = [] { Global::use<ScoreTableManager>().onGoToBarToDraw(); };
        MainUIHooks::get().scoreTableOpenWnd = [] { Global::use<ScoreTableManager>().onOpenScoreTableWnd(nullptr); };
        auto& bar = NewBarHooks::get();
        // This is the same getter that the activity hook uses, so the tavern and the activity
        // screens agree on whether the event is running.
        bar.getScoreTableInActivity = [] { return Global::use<ScoreTableManager>().getIsInActivity(); };
        bar.getScoreTableTipsVisible = [] { return Global::use<ScoreTableManager>().getTipsVisiable(); };
        bar.onOpenScoreTableSeqWnd = [](int32_t from) {
            Global::use<ScoreTableManager>().onOpenScoreTableSeqWnd(from);
        };
        bar.getTenRecruitDisCount = [](int32_t type) {
            return Global::use<ScoreTableManager>().getTenRecruitDisCount(type);
        };
    });
}

} // namespace kt::features::score_table
