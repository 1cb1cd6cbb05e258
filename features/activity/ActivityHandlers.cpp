// The activity message handlers and requests: each handler keeps what its message says in the
// activity data, then closes or shows the windows its reply concerns and tells an open panel; an
// error message only shows its code.
#include "features/activity/ActivityManager.h"
#include "features/activity/ActivitySupport.h"

#include "defs/MainUIDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "features/activity/ActivityGiftCalls.h"
#include "features/activity/ActivityPanelCalls.h"
#include "features/charging/ChargeManager.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/UICenterManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/RewardWnd.h"

#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "protocol/acc_charge_activity.h"
#include "protocol/activity_gift.h"
#include "protocol/boss_win_count.h"
#include "protocol/dice.h"
#include "protocol/group_purchase.h"
#include "protocol/offer_fund_giftcard.h"
#include "protocol/social_page.h"
#include "tables/lord_level.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

namespace {

// Shows nothing when no FlyWordManager is registered: Global::get serves as the presence test and
// Global::use does the work. An error code that arrives at such a moment is dropped rather than
// kept for later.
void showError(int32_t code) {
    if (Global::get<FlyWordManager>()) {
        Global::use<FlyWordManager>().showSystemError(code);
    }
}

using Type = ActivityDefine::ActivityType;
using TipType = ActivityDefine::ActivityTipUpdateType;

using activity_detail::typeNumber;


// The two packs are deduced apart: P from the hook's own signature, A from the arguments given. A
// caller may therefore pass a value that merely converts to the hook's parameter type, and the
// first pack need not be spelled out.
template <class... P, class... A>
void panels(const char* what, Hook<void(P...)> ActivityPanelCalls::*call, A&&... args) {
    ActivityPanelHooks::call(what, call, std::forward<A>(args)...);
}

// The twin of panels() for the gift and fund windows. Its parameter matches hooks that return
// void, so openGiftOpened, which returns a bool, cannot go through here; its handler uses
// ActivityGiftHooks::callOr directly.
template <class... P, class... A> void gifts(const char* what, Hook<void(P...)> ActivityGiftCalls::*call, A&&... args) {
    ActivityGiftHooks::call(what, call, std::forward<A>(args)...);
}

// What an open panel shows has changed: the panel hears of it, then the activity's tip is drawn
// again to match.
template <class... P, class... A>
void panelsThenTip(ActivityManager& mgr, TipType tip, const char* what, Hook<void(P...)> ActivityPanelCalls::*call,
                   A&&... args) {
    panels(what, call, std::forward<A>(args)...);
    // The manager is given only the kind of tip, not the message. A handler must therefore have
    // stored the new state in m_data before it comes here, or the tip would be drawn from old
    // values.
    mgr.updateTipVisible(tip);
}

// The main screen's button of the accumulated gold spending: its dot, then whether it shows.
void refreshFeedBackButton() {
    // Without a UICenterManager there is no button to refresh, and the new state is already in the
    // activity data, so leaving early loses nothing.
    if (!Global::get<UICenterManager>()) {
        return;
    }
    const std::string key(MainUIDefine::FEEDBACKTIP);
    Global::use<UICenterManager>().UpdataTips(key, false);
    Global::use<UICenterManager>().UpdateBtnVisible(key);
}

// A gift's state has changed: its tip is drawn again first, then the open gift window hears of it.
template <class... P, class... A>
void tipThenGifts(ActivityManager& mgr, TipType tip, const char* what, Hook<void(P...)> ActivityGiftCalls::*call,
                  A&&... args) {
    // The order is the reverse of panelsThenTip(): here the tip is up to date by the time the
    // window's hook runs. Keep the two helpers apart when moving a handler from one to the other.
    mgr.updateTipVisible(tip);
    gifts(what, call, std::forward<A>(args)...);
}

// The accumulated gold spending has changed: its window, its tip and its main screen button.
template <class... P, class... A>
void spendingChanged(ActivityManager& mgr, Hook<void(P...)> ActivityGiftCalls::*call, A&&... args) {
    // The call differs with the message (state, gold or grade), while the tip and the button are
    // the same for the three. A new spending handler that changes stored data should end here, so
    // that window, tip and button do not drift apart.
    gifts("gold spending", call, std::forward<A>(args)...);
    mgr.updateTipVisible(TipType::ACCCOST);
    refreshFeedBackButton();
}

// The download gift's reward is the client's own: the option message carries none.
constexpr int32_t DOWNLOAD_GIFT_GOLD = 500;

// Unlike the other managers used here, PopWindowManager is used without a presence test, so it
// must exist before a handler that closes a window can run. A window that is not open gets no hide
// call.
void hideIfOpen(std::string_view wnd) {
    if (Global::use<PopWindowManager>().isOpen(wnd)) {
        Global::use<PopWindowManager>().hide(wnd, Args{});
    }
}

// Uses the form of openRewardWnd that takes the rewards alone. The level gifts do not come through
// here, because they pass a RewardKind as well.
void showRewards(const std::vector<qz_net::rw>& rewards) {
    openRewardWnd(rewards);
}

// Reads an activity's number as a tip's number. This holds only while ActivityType and
// ActivityTipUpdateType give the same value to the activities passed in, which are ACCCHARGE and
// ACCCHARGEHORSE. Renumbering one enum alone would still compile and would redraw the wrong tip.
TipType tipOf(int32_t type) {
    return static_cast<TipType>(type);
}

// The 3-day box of either accumulated charge was taken: its preview closes and the rewards show.
void accChargeBoxTaken(ActivityManager& mgr, int32_t type, const std::vector<qz_net::rw>& rewards) {
    // Both charges share this one preview window, so the type is not needed to close it. The type
    // matters further down, where it tells the panel which charge is meant and picks the tip.
    hideIfOpen(WndNameDefine::ACCCHARGE_BOX_WND_NAME);
    showRewards(rewards);
    panelsThenTip(mgr, tipOf(type), "accumulated charge", &ActivityPanelCalls::accChargeRewardGet, type);
}

// The 7-day choice was taken: every window but the scene's own closes before the result shows.
void accChargeChoiceTaken(ActivityManager& mgr, int32_t type, int32_t protoid) {
    hideIfOpen(WndNameDefine::ACCCHARGE_CHOOSE_WND_NAME);
    // The panel hears of the taken choice before the windows are closed on the next line. The
    // handlers have stored the new 7-day tag by then, so a panel that redraws at once finds it.
    panels("accumulated charge", &ActivityPanelCalls::accChargeRewardGet, type);
    // This has to come before the open() below: called afterwards, it would close the result
    // window along with the others.
    Global::use<PopWindowManager>().hideAllWithOutUIWnd();
    // The window is given a list of protoids, so the single one is wrapped in a vector of one
    // element. The id is a hero's for the plain charge and a mount's for the other; the same
    // window serves both.
    Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_RECRUIT_SUCCESS_WND_NAME,
                                         Args{std::vector<int32_t>{protoid}, 1, 2});
    mgr.updateTipVisible(tipOf(type));
}

} // namespace

// Connects the server messages to the manager. A recv_ method runs only if it is registered here,
// so a new handler needs its line in this list as well as its definition. What on() returns is
// collected in m_subs.
ActivityPacket::ActivityPacket(ActivityManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    // These error messages have no recv_ method of their own; this one call registers them
    // together. An error type added to the protocol must be added to this list, otherwise its code
    // is not shown to the player.
    onErrorTips<qz_net::level_pack_error_s2c, qz_net::snack_error_s2c, qz_net::growth_fund_error_s2c,
                qz_net::group_purchase_error_s2c, qz_net::acc_charge_error_s2c, qz_net::acc_quest_error_s2c,
                qz_net::acc_charge_horse_error_s2c, qz_net::dice_error_s2c, qz_net::k_g_boss_act_error_s2c,
                qz_net::acc_consume_gold_error_s2c, qz_net::open_gift_error_s2c, qz_net::login_gift_error_s2c>(m_mgr,
                                                                                                               m_subs);
    m_subs += d->on(m_mgr, &M::recv_level_pack_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_level_pack_add_s2c);
    m_subs += d->on(m_mgr, &M::recv_level_pack_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_level_pack_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_snack_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_snack_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_snack_physical_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_socially_google_favor_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_socially_google_rmder_status_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_socially_google_rmder_status_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_growth_fund_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_growth_fund_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_growth_fund_add_recved_s2c);
    m_subs += d->on(m_mgr, &M::recv_growth_fund_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_purchase_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_purchase_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_purchase_package_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_group_purchase_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_charge_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_charge_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_charge_3_day_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_charge_7_day_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_charge_activity_tag_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_charge_acc_days_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_quest_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_quest_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_quest_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_quest_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_quest_update_finish_count_s2c);
    m_subs += d->on(m_mgr, &M::recv_fandom_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_fandom_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_fandom_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_charge_horse_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_charge_horse_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_charge_horse_3_day_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_charge_horse_7_day_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_charge_horse_activity_tag_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_charge_horse_acc_days_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_charge_horse_acc_day_vip_exp_s2c);
    // These two handlers take the general player option messages, set_option_return_s2c and
    // init_option_s2c, and not types named after themselves. Registration is given only the
    // method, so the message type follows from the method's parameter; changing that parameter
    // changes what is listened to.
    m_subs += d->on(m_mgr, &M::recv_wifi_download_reward_s2c);
    m_subs += d->on(m_mgr, &M::recv_wifi_download_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_dice_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_dice_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_dice_open_panel_ok_s2c);
    m_subs += d->on(m_mgr, &M::recv_dice_throw_s2c);
    m_subs += d->on(m_mgr, &M::recv_dice_reset_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_dice_forward_s2c);
    m_subs += d->on(m_mgr, &M::recv_dice_recved_nums_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_dice_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_dice_rmder_tag_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_dice_close_result_panel_s2c);
    m_subs += d->on(m_mgr, &M::recv_k_g_boss_act_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_k_g_boss_act_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_k_g_boss_act_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_k_g_boss_act_win_times_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_k_g_boss_act_recv_reward_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_luxury_ten_hero_free_act_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_luxury_ten_hero_free_act_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_luxury_ten_hero_free_act_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_luxury_ten_hero_free_act_update_times_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_consume_gold_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_consume_gold_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_consume_gold_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_consume_gold_update_acc_s2c);
    m_subs += d->on(m_mgr, &M::recv_acc_consume_gold_reward_s2c);
    m_subs += d->on(m_mgr, &M::recv_open_gift_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_open_gift_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_open_gift_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_open_gift_update_count_s2c);
    m_subs += d->on(m_mgr, &M::recv_open_gift_open_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_open_gift_update_count_day_s2c);
    m_subs += d->on(m_mgr, &M::recv_login_gift_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_login_gift_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_login_gift_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_login_gift_recv_tag_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_login_gift_recv_success_s2c);
}

// The send methods of this packet only send. They do not touch the activity data, so a claimed
// gift keeps its stored state until a message from the server changes it, and a refused claim
// leaves nothing to undo.
void ActivityPacket::send_level_pack_receive_c2s(int32_t level) {
    sendRequest(qz_net::level_pack_receive_c2s(level));
}
void ActivityPacket::send_snack_eat_c2s() {
    sendRequest(qz_net::snack_eat_c2s{});
}
void ActivityPacket::send_socially_upvote_c2s(int32_t type) {
    sendRequest(qz_net::socially_upvote_c2s(type));
}
void ActivityPacket::send_socially_google_favor_c2s() {
    sendRequest(qz_net::socially_google_favor_c2s{});
}
void ActivityPacket::send_growth_fund_reward_c2s(int32_t level) {
    sendRequest(qz_net::growth_fund_reward_c2s(level));
}
void ActivityPacket::send_acc_charge_3_day_rewards_c2s() {
    sendRequest(qz_net::acc_charge_3_day_rewards_c2s{});
}
void ActivityPacket::send_acc_charge_7_day_rewards_c2s(int32_t id) {
    sendRequest(qz_net::acc_charge_7_day_rewards_c2s(id));
}
void ActivityPacket::send_acc_quest_rewards_c2s(int32_t id) {
    sendRequest(qz_net::acc_quest_rewards_c2s(id));
}
// The mount's charge has its own pair of requests beside those of the plain charge. They are
// separate message types, so a caller picks the charge by the method and not by an argument.
void ActivityPacket::send_acc_charge_horse_3_day_rewards_c2s() {
    sendRequest(qz_net::acc_charge_horse_3_day_rewards_c2s{});
}
void ActivityPacket::send_acc_charge_horse_7_day_rewards_c2s(int32_t id) {
    sendRequest(qz_net::acc_charge_horse_7_day_rewards_c2s(id));
}
void ActivityPacket::send_dice_open_panel_c2s() {
    sendRequest(qz_net::dice_open_panel_c2s{});
}
void ActivityPacket::send_dice_throw_c2s() {
    sendRequest(qz_net::dice_throw_c2s{});
}
void ActivityPacket::send_dice_reset_c2s() {
    sendRequest(qz_net::dice_reset_c2s{});
}
void ActivityPacket::send_dice_forward_c2s() {
    sendRequest(qz_net::dice_forward_c2s{});
}
void ActivityPacket::send_k_g_boss_act_recv_reward_c2s(int32_t times) {
    // The boss box's claim shows no wait overlay.
    sendRequest(qz_net::k_g_boss_act_recv_reward_c2s(times), false);
}
void ActivityPacket::send_acc_consume_gold_reward_c2s(int32_t grade) {
    // The request carries the grade in one unsigned byte, so 0 to 255 are the values that survive
    // the cast below. Without this test 256 would be sent as 0 and -1 as 255, and the claim would
    // name a different grade from the one the caller meant.
    if (grade < 0 || grade > 255) {
        LoggerHelper::ErrorF("activity: spending grade {} does not fit the request; it is not sent", grade);
        return;
    }
    sendRequest(qz_net::acc_consume_gold_reward_c2s(static_cast<uint8_t>(grade)));
}
void ActivityPacket::send_open_gift_open_c2s() {
    sendRequest(qz_net::open_gift_open_c2s{});
}
void ActivityPacket::send_login_gift_recv_c2s() {
    sendRequest(qz_net::login_gift_recv_c2s{});
}

// Level packs.
namespace {

// A level gift the client can show and claim: a known state, and a level some pack of the content
// unlocks. Anything else would light a dot that no cell answers, so it is logged and left out.
bool levelGiftUsable(const qz_net::level_pack& p, const char* msg) {
    // States 1, 2 and 3 pass; 0 and 4, for example, do not. This test comes first, so a gift that
    // is wrong in both state and level is logged once, for its state.
    if (p.tag < 1 || p.tag > 3) {
        LoggerHelper::ErrorF("activity: {} carries level gift state {} for level {}; it is ignored", msg, p.tag,
                             p.level);
        return false;
    }
    bool known = false;
    // ListItem gives no way here to stop early, so the rows after a match are visited too. The
    // "known ||" keeps the result true once a row has matched: with rows for levels 10, 20 and 30
    // and a gift of level 20, the third row does not reset it.
    Proto::level_pack_proto::Instance().ListItem(
        [&](const Proto::level_pack_protoItem& row) { known = known || row.level == p.level; });
    if (!known) {
        LoggerHelper::ErrorF("activity: {} names level {}, which no level_pack_proto row unlocks; it is ignored", msg,
                             p.level);
    }
    return known;
}

} // namespace

void ActivityManager::recv_level_pack_init_s2c(const qz_net::level_pack_init_s2c& m) {
    // The list is filtered into a copy because the message is const. Of three gifts with states 1,
    // 0 and 2, all of known levels, the first and the third are kept, in their order.
    std::vector<qz_net::level_pack> usable;
    usable.reserve(m.list.size());
    for (const auto& p : m.list) {
        if (levelGiftUsable(p, "level_pack_init_s2c")) {
            usable.push_back(p);
        }
    }
    // Called even when no gift passed the test, so an empty or wholly rejected list still sets up
    // the data, with no gifts in it.
    m_data.initLevelGiftData(usable);
}
void ActivityManager::recv_level_pack_add_s2c(const qz_net::level_pack_add_s2c& m) {
    if (levelGiftUsable(m.data, "level_pack_add_s2c")) {
        m_data.addLevelGiftData(m.data);
    }
    // Runs whether or not the gift was stored. For an ignored gift the tip is simply drawn again
    // from unchanged data.
    updateTipVisible(TipType::LEVELGIFT);
}
void ActivityManager::recv_level_pack_rewards_s2c(const qz_net::level_pack_rewards_s2c& m) {
    // Shows the rewards and nothing else. The gift's own state is not marked here; it changes when
    // level_pack_update_s2c arrives. The kind tells the reward window that these come from a level
    // gift.
    openRewardWnd(RewardKind::FROME_LEVELGIFT, m.rewards);
}
void ActivityManager::recv_level_pack_update_s2c(const qz_net::level_pack_update_s2c& m) {
    // The state is tested as in levelGiftUsable(), but the level is not looked up in the table
    // again: the init and add handlers did that before storing a gift. Here it is enough that a
    // gift of that level is stored, which the next branch checks.
    if (m.data.tag < 1 || m.data.tag > 3) {
        LoggerHelper::ErrorF("activity: level_pack_update_s2c carries level gift state {} for level {}; it is ignored",
                             m.data.tag, m.data.level);
    } else if (!m_data.hasLevelGift(m.data.level)) {
        LoggerHelper::WarningF("activity: level_pack_update_s2c names level {}, which no stored level gift has; "
                               "nothing changes",
                               m.data.level);
    } else {
        // The data changes before the window is told, so a window that reads the stored gifts
        // while handling the call sees the new state.
        m_data.updateLevelGiftData(m.data);
        // The braces around the tag only widen it to the hook's int32_t. Should the field ever
        // become a type whose values might not fit, the compiler would reject this line instead of
        // cutting the value.
        gifts("level gifts", &ActivityGiftCalls::levelGiftStateChange, m.data.level, int32_t{m.data.tag});
    }
    // Reached from each of the three branches, including the two that changed nothing.
    updateTipVisible(TipType::LEVELGIFT);
}

// Food.
void ActivityManager::recv_snack_init_s2c(const qz_net::snack_init_s2c& m) {
    // The first value is only stored: no window is told and no tip is drawn. Later changes go
    // through snack_update_s2c, which does both.
    m_data.setFoodType(m.can_eat_type);
}
void ActivityManager::recv_snack_update_s2c(const qz_net::snack_update_s2c& m) {
    // The new type is stored first, because foodTypeChange carries no argument and the window has
    // to read the value from elsewhere.
    m_data.updateFoodType(m.can_eat_type);
    gifts("food window", &ActivityGiftCalls::foodTypeChange);
    updateTipVisible(TipType::FOOD);
}
void ActivityManager::recv_snack_physical_update_s2c(const qz_net::snack_physical_update_s2c& m) {
    // Only the flying text depends on the FlyWordManager. The window is told of the meal in either
    // case, so it does not keep waiting for an answer when the text cannot be shown.
    if (Global::get<FlyWordManager>()) {
        Global::use<FlyWordManager>().showSystemTips(
            UIUtils::lanStr("ACTIVITY_LANGUAGE_FOOD_GOT", {std::to_string(m.add_physical)}));
    }
    // Nothing is stored for a meal here. What can be eaten next arrives separately, in
    // snack_update_s2c.
    gifts("food window", &ActivityGiftCalls::foodEatSuccess);
}

// Store-page favour.
void ActivityManager::recv_socially_google_favor_rewards_s2c(const qz_net::socially_google_favor_rewards_s2c& m) {
    // The rewards alone do not change the stored reminder status or its tip;
    // recv_socially_google_rmder_status_update_s2c does that when its own message comes.
    showRewards(m.rewards);
}
void ActivityManager::recv_socially_google_rmder_status_init_s2c(
    const qz_net::socially_google_rmder_status_init_s2c& m) {
    m_data.initGoogleState(m.status);
}
void ActivityManager::recv_socially_google_rmder_status_update_s2c(
    const qz_net::socially_google_rmder_status_update_s2c& m) {
    m_data.updateGoogleState(m.status);
    updateTipVisible(TipType::GOOGLE);
}

// Growth fund.
void ActivityManager::recv_growth_fund_init_s2c(const qz_net::growth_fund_init_s2c& m) {
    m_data.reinitGrowthData(m.tag, m.recved_list);
}
void ActivityManager::recv_growth_fund_update_s2c(const qz_net::growth_fund_update_s2c& m) {
    // Replaces the whole state of the fund, the tag and the list of taken levels, with what the
    // message holds. A level missing from the new list therefore counts as not taken, even if it
    // was added earlier.
    m_data.reinitGrowthData(m.tag, m.recved_list);
    gifts("growth fund", &ActivityGiftCalls::growthBuyChange);
    updateTipVisible(TipType::GROWTHCANGE);
}
void ActivityManager::recv_growth_fund_add_recved_s2c(const qz_net::growth_fund_add_recved_s2c& m) {
    // Adds one level to those already stored, where the update above replaces the list. The level
    // goes to the window as well, so it can redraw that one entry.
    m_data.addGrowthRecved(m.level);
    gifts("growth fund", &ActivityGiftCalls::growthLevelTaken, m.level);
    updateTipVisible(TipType::GROWTHCANGE);
}
void ActivityManager::recv_growth_fund_rewards_s2c(const qz_net::growth_fund_rewards_s2c& m) {
    // Only opens the reward window. The level is marked as taken by growth_fund_add_recved_s2c, so
    // this handler does not depend on which of the two messages comes first.
    showRewards(m.rewards);
}

// Group purchase.
void ActivityManager::recv_group_purchase_init_s2c(const qz_net::group_purchase_init_s2c& m) {
    m_data.initGrouppurchaseData(m.list);
}
void ActivityManager::recv_group_purchase_update_s2c(const qz_net::group_purchase_update_s2c& m) {
    // Does the same as the init handler: the full list of packages is set again from the message.
    // Neither tells a window; the update of a single package below does.
    m_data.initGrouppurchaseData(m.list);
}
void ActivityManager::recv_group_purchase_package_update_s2c(const qz_net::group_purchase_package_update_s2c& m) {
    // The package is stored before the ChargeManager is called, because that call passes only the
    // id and whoever handles it has to look the package up.
    m_data.updateoneGrouppurchaseData(m.data);
    if (Global::get<ChargeManager>()) {
        Global::use<ChargeManager>().onGrouppurchaseUpdate(m.data.id);
    }
}
void ActivityManager::recv_group_purchase_rewards_s2c(const qz_net::group_purchase_rewards_s2c& m) {
    // The CONNECT_SERVER loading display is taken down before the reward window opens, so it does
    // not stay in front of the rewards. With no LoadingManager that step is skipped and the
    // rewards show all the same.
    if (Global::get<LoadingManager>()) {
        Global::use<LoadingManager>().HideLoading(Module::LoadingDefine::LoadingType::CONNECT_SERVER);
    }
    showRewards(m.rewards);
}

// Accumulated charge.
void ActivityManager::recv_acc_charge_init_s2c(const qz_net::acc_charge_init_s2c& m) {
    // Init only fills the data. The reinit handler stores the same five values and then redraws
    // the tip.
    m_data._initAccChargeData(m.activity_tag, m.recv_tag_3, m.recv_tag_7, m.acc_charge_days, m.left_sec);
}
void ActivityManager::recv_acc_charge_reinit_s2c(const qz_net::acc_charge_reinit_s2c& m) {
    m_data._initAccChargeData(m.activity_tag, m.recv_tag_3, m.recv_tag_7, m.acc_charge_days, m.left_sec);
    updateTipVisible(TipType::ACCCHARGE);
}
void ActivityManager::recv_acc_charge_3_day_rewards_s2c(const qz_net::acc_charge_3_day_rewards_s2c& m) {
    // The 3-day tag has to be stored before the helper runs, since the helper tells the panel and
    // redraws the tip, and neither call carries the new tag.
    m_data.updateAccChargetag_3(m.recv_tag_3);
    // The activity goes along as a number because the panel call takes one. The helper turns the
    // same number back into a tip type through tipOf().
    accChargeBoxTaken(*this, typeNumber(Type::ACCCHARGE), m.rewards);
}
void ActivityManager::recv_acc_charge_7_day_rewards_s2c(const qz_net::acc_charge_7_day_rewards_s2c& m) {
    // Stored first for the same reason as the 3-day tag: the panel and the tip are refreshed
    // inside the helper, which is given only the activity and the hero's id.
    m_data.updateAccChargetag_7(m.recv_tag_7);
    accChargeChoiceTaken(*this, typeNumber(Type::ACCCHARGE), m.hero_protoid);
}
void ActivityManager::recv_acc_charge_activity_tag_update_s2c(const qz_net::acc_charge_activity_tag_update_s2c& m) {
    m_data.updateAccChargeData(m);
    // A change of the activity itself reaches the panel through accChargeRewardGet, the same call
    // that follows a claimed box. A panel handling that call must not take it as proof that a
    // reward was just given.
    panelsThenTip(*this, TipType::ACCCHARGE, "accumulated charge", &ActivityPanelCalls::accChargeRewardGet,
                  typeNumber(Type::ACCCHARGE));
}
void ActivityManager::recv_acc_charge_acc_days_update_s2c(const qz_net::acc_charge_acc_days_update_s2c& m) {
    // Changes only the number of charged days; the tags of the 3-day and 7-day rewards keep their
    // stored values.
    m_data.updateAccChargeDays(m.acc_charge_days);
    panelsThenTip(*this, TipType::ACCCHARGE, "accumulated charge", &ActivityPanelCalls::accChargeDaysUpdate,
                  typeNumber(Type::ACCCHARGE));
}

// Accumulated quests.
void ActivityManager::recv_acc_quest_init_s2c(const qz_net::acc_quest_init_s2c& m) {
    // The three counts are passed one after another, for stars 3, 4 and 5. Keep that order when
    // touching the call, since swapped counts of the same type would still compile.
    m_data._initAccTaskData(m.activity_tag, m.star_3_count, m.star_4_count, m.star_5_count, m.recved_reward_ids,
                            m.left_sec);
}
void ActivityManager::recv_acc_quest_reinit_s2c(const qz_net::acc_quest_reinit_s2c& m) {
    m_data._initAccTaskData(m.activity_tag, m.star_3_count, m.star_4_count, m.star_5_count, m.recved_reward_ids,
                            m.left_sec);
    updateTipVisible(TipType::ACCTASK);
}
void ActivityManager::recv_acc_quest_rewards_s2c(const qz_net::acc_quest_rewards_s2c& m) {
    // The id is recorded as taken before the panel hears it, so a panel that asks the data whether
    // this reward was claimed gets a yes.
    m_data.addAccTaskGetRewardId(m.reward_id);
    showRewards(m.rewards);
    panelsThenTip(*this, TipType::ACCTASK, "accumulated quests", &ActivityPanelCalls::accTaskGetReward, m.reward_id);
}
void ActivityManager::recv_acc_quest_update_s2c(const qz_net::acc_quest_update_s2c& m) {
    // Stores the same values as the reinit handler, but also tells an open panel, which the reinit
    // does not.
    m_data._initAccTaskData(m.activity_tag, m.star_3_count, m.star_4_count, m.star_5_count, m.recved_reward_ids,
                            m.left_sec);
    panelsThenTip(*this, TipType::ACCTASK, "accumulated quests", &ActivityPanelCalls::accTaskOpenCloseUpdate);
}
void ActivityManager::recv_acc_quest_update_finish_count_s2c(const qz_net::acc_quest_update_finish_count_s2c& m) {
    // Updates the count of one star class and leaves the others alone. With star 4 and count 2,
    // the data and the panel both receive that pair, and the counts for stars 3 and 5 stay as they
    // were.
    m_data.updateAccTaskFinishCount(m.star, m.count);
    panelsThenTip(*this, TipType::ACCTASK, "accumulated quests", &ActivityPanelCalls::accTaskUpdateCount, m.star,
                  m.count);
}

// Fan page.
void ActivityManager::recv_fandom_init_s2c(const qz_net::fandom_init_s2c& m) {
    m_data.setFacePageTag(m.activity_tag);
}
void ActivityManager::recv_fandom_reinit_s2c(const qz_net::fandom_reinit_s2c& m) {
    m_data.setFacePageTag(m.activity_tag);
}
void ActivityManager::recv_fandom_update_s2c(const qz_net::fandom_update_s2c& m) {
    // The three fan page messages store the tag in the same way; this is the one that also redraws
    // the tip.
    m_data.setFacePageTag(m.activity_tag);
    updateTipVisible(TipType::FACEPAGE);
}

// Accumulated charge for a mount.
void ActivityManager::recv_acc_charge_horse_init_s2c(const qz_net::acc_charge_horse_init_s2c& m) {
    // The same values as for the plain charge, with the day's VIP experience added at the end. The
    // two charges are stored through separate methods, so a change to one does not reach the
    // other.
    m_data._initAccChargeHorseData(m.activity_tag, m.recv_tag_3, m.recv_tag_7, m.acc_charge_days, m.left_sec,
                                   m.day_vip_exp);
}
void ActivityManager::recv_acc_charge_horse_reinit_s2c(const qz_net::acc_charge_horse_reinit_s2c& m) {
    m_data._initAccChargeHorseData(m.activity_tag, m.recv_tag_3, m.recv_tag_7, m.acc_charge_days, m.left_sec,
                                   m.day_vip_exp);
    updateTipVisible(TipType::ACCCHARGEHORSE);
}
void ActivityManager::recv_acc_charge_horse_3_day_rewards_s2c(const qz_net::acc_charge_horse_3_day_rewards_s2c& m) {
    m_data.updateAccChargeHorsetag_3(m.recv_tag_3);
    accChargeBoxTaken(*this, typeNumber(Type::ACCCHARGEHORSE), m.rewards);
}
void ActivityManager::recv_acc_charge_horse_7_day_rewards_s2c(const qz_net::acc_charge_horse_7_day_rewards_s2c& m) {
    // From here the course is that of the plain charge. Only the stored tag, the activity number
    // and the protoid, a mount's instead of a hero's, differ.
    m_data.updateAccChargeHorsetag_7(m.recv_tag_7);
    accChargeChoiceTaken(*this, typeNumber(Type::ACCCHARGEHORSE), m.horse_protoid);
}
void ActivityManager::recv_acc_charge_horse_activity_tag_update_s2c(
    const qz_net::acc_charge_horse_activity_tag_update_s2c& m) {
    m_data.updateAccChargeHorseData(m);
    panelsThenTip(*this, TipType::ACCCHARGEHORSE, "accumulated charge", &ActivityPanelCalls::accChargeRewardGet,
                  typeNumber(Type::ACCCHARGEHORSE));
}
void ActivityManager::recv_acc_charge_horse_acc_days_update_s2c(const qz_net::acc_charge_horse_acc_days_update_s2c& m) {
    m_data.updateAccChargeHorseDays(m.acc_charge_days);
    panelsThenTip(*this, TipType::ACCCHARGEHORSE, "accumulated charge", &ActivityPanelCalls::accChargeDaysUpdate,
                  typeNumber(Type::ACCCHARGEHORSE));
}
void ActivityManager::recv_acc_charge_horse_acc_day_vip_exp_s2c(const qz_net::acc_charge_horse_acc_day_vip_exp_s2c& m) {
    m_data.updateAccChargeHorseDayVipExp(m.day_vip_exp);
    // No activity number is passed, unlike the other accumulated charge calls: the day's VIP
    // experience belongs to the mount's charge alone, so the hook has nothing to tell apart.
    panelsThenTip(*this, TipType::ACCCHARGEHORSE, "accumulated charge", &ActivityPanelCalls::accChargeHorseDayVipExp);
}

// The download gift rides on the player options.
void ActivityManager::recv_wifi_download_reward_s2c(const qz_net::set_option_return_s2c& m) {
    // Any code but 0 counts as a failure. The flag, the window and the button then stay as they
    // are, so the player can try again.
    if (m.errcode != 0) {
        showError(m.errcode);
        return;
    }
    // Set before the window closes and the button is refreshed, so code that asks about the gift
    // during those steps already finds it taken.
    m_isGotDownLoadGift = true;
    hideIfOpen(WndNameDefine::DOWNLOAD_GIFT_WND_NAME);
    // The reward list is built here with one entry, 500 gold, because the reply brings no rewards
    // to show. This only displays them; no balance is changed in this handler.
    openRewardWnd({qz_net::rw(ResourceTypeDefine::GOLD, DOWNLOAD_GIFT_GOLD)});
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdateBtnVisible(std::string(MainUIDefine::WIFIDOWN));
    }
}
void ActivityManager::recv_wifi_download_init_s2c(const qz_net::init_option_s2c& m) {
    // The options arrive as one list of keys and values, and those that do not belong to the gift
    // are passed over. If the gift's key is absent, the flag keeps the value it had.
    for (const auto& kv : m.kv) {
        if (kv.key != DOWNLOAD_GIFT_OPTION) {
            continue;
        }
        // get_if yields a null pointer when the value holds another type, so an option stored as a
        // number, for example, ends in the error branch instead of being read as a yes or no.
        if (const bool* taken = kv.value.get_if<bool>()) {
            // Only a stored "no" clears the flag. A stored "yes" changes nothing and relies on the
            // flag's earlier value, so this handler can make the gift available but cannot take it
            // away.
            if (!*taken) {
                m_isGotDownLoadGift = false;
            }
        } else {
            LoggerHelper::Error("activity: the download gift option is not a yes or no; the gift stays hidden");
        }
    }
}

// Dice board.
void ActivityManager::recv_dice_init_s2c(const qz_net::dice_init_s2c& m) {
    m_data._initDiceData(m.reward_list, m.recved_nums, m.rmder_tag);
}
void ActivityManager::recv_dice_reinit_s2c(const qz_net::dice_reinit_s2c& m) {
    m_data._initDiceData(m.reward_list, m.recved_nums, m.rmder_tag);
    // The board is told that its data was replaced, but no tip is drawn here; the dice tip follows
    // the reminder tag, in recv_dice_rmder_tag_update_s2c.
    panels("dice board", &ActivityPanelCalls::diceReinit);
}
void ActivityManager::recv_dice_open_panel_ok_s2c(const qz_net::dice_open_panel_ok_s2c&) {}
void ActivityManager::recv_dice_throw_s2c(const qz_net::dice_throw_s2c& m) {
    // The result of a throw is not stored. The whole message goes to the panel, so if no panel is
    // open to take it, it leaves no trace in the activity data.
    panels("dice board", &ActivityPanelCalls::diceThrowFinish, m);
}
void ActivityManager::recv_dice_reset_success_s2c(const qz_net::dice_reset_success_s2c&) {
    hideIfOpen(WndNameDefine::YAOSHAIZI_TIP_WND_NAME);
}
void ActivityManager::recv_dice_forward_s2c(const qz_net::dice_forward_s2c&) {}
void ActivityManager::recv_dice_recved_nums_update_s2c(const qz_net::dice_recved_nums_update_s2c& m) {
    // Passes on an addition, not a new total: add_num joins what was already received, while the
    // init and reinit messages set recved_nums outright.
    m_data.addDiceRecvedData(m.add_num);
    hideIfOpen(WndNameDefine::YAOSHAIZI_TIP_WND_NAME);
}
void ActivityManager::recv_dice_rewards_s2c(const qz_net::dice_rewards_s2c& m) {
    // Also handed to the panel whole and not stored. The rewards are not opened from here either,
    // so showing them is left to whoever handles diceSureGo.
    panels("dice board", &ActivityPanelCalls::diceSureGo, m);
}
void ActivityManager::recv_dice_rmder_tag_update_s2c(const qz_net::dice_rmder_tag_update_s2c& m) {
    m_data.updateDiceRmderTag(m.rmder_tag);
    updateTipVisible(TipType::YAOSHAIZI);
}
void ActivityManager::recv_dice_close_result_panel_s2c(const qz_net::dice_close_result_panel_s2c&) {
    // Asks for the close without testing for an open window, where the two handlers above go
    // through hideIfOpen(). PopWindowManager gets the request either way.
    Global::use<PopWindowManager>().hide(WndNameDefine::YAOSHAIZI_TIP_WND_NAME, Args{});
}

// Boss activity.
void ActivityManager::recv_k_g_boss_act_init_s2c(const qz_net::k_g_boss_act_init_s2c& m) {
    m_data._initBeatBossData(m.win_times, m.recved_times, m.act_tag, m.left_sec);
}
void ActivityManager::recv_k_g_boss_act_reinit_s2c(const qz_net::k_g_boss_act_reinit_s2c& m) {
    m_data._initBeatBossData(m.win_times, m.recved_times, m.act_tag, m.left_sec);
}
void ActivityManager::recv_k_g_boss_act_update_s2c(const qz_net::k_g_boss_act_update_s2c& m) {
    // Init, reinit and update store the same four values. This is the one that tells the panel and
    // redraws the tip.
    m_data._initBeatBossData(m.win_times, m.recved_times, m.act_tag, m.left_sec);
    panelsThenTip(*this, TipType::BEATBOSS, "beat the boss", &ActivityPanelCalls::beatBossActChange);
}
void ActivityManager::recv_k_g_boss_act_win_times_update_s2c(const qz_net::k_g_boss_act_win_times_update_s2c& m) {
    m_data.updateBeatBossWinTimes(m.win_times);
    panelsThenTip(*this, TipType::BEATBOSS, "beat the boss", &ActivityPanelCalls::beatBossProgressChange);
}
void ActivityManager::recv_k_g_boss_act_recv_reward_success_s2c(const qz_net::k_g_boss_act_recv_reward_success_s2c& m) {
    // The claimed step is stored before the panel is told, because beatBossProgressChange has no
    // argument and is also used for new wins; the panel can only learn what changed from the data.
    m_data.addBeatBossRecved(m.add_recved_times);
    panels("beat the boss", &ActivityPanelCalls::beatBossProgressChange);
    // The claim was sent from the shared reward box; it closes whether or not it is still open.
    Global::use<PopWindowManager>().hide(WndNameDefine::COMMON_BOX_REWARD_WND_NAME, Args{});
    // Opened after the box has been closed, so that the close request above cannot concern the new
    // window. The tip comes last, once the stored claim and the windows agree.
    showRewards(m.rewards);
    updateTipVisible(TipType::BEATBOSS);
}

// Free ten-hero draw.
void ActivityManager::recv_luxury_ten_hero_free_act_init_s2c(const qz_net::luxury_ten_hero_free_act_init_s2c& m) {
    m_data._initDrawTenHeroData(m.act_tag, m.left_sec, m.luxury_times);
}
void ActivityManager::recv_luxury_ten_hero_free_act_reinit_s2c(const qz_net::luxury_ten_hero_free_act_reinit_s2c& m) {
    m_data._initDrawTenHeroData(m.act_tag, m.left_sec, m.luxury_times);
}
void ActivityManager::recv_luxury_ten_hero_free_act_update_s2c(const qz_net::luxury_ten_hero_free_act_update_s2c& m) {
    m_data._initDrawTenHeroData(m.act_tag, m.left_sec, m.luxury_times);
    // Tells the panel only. The DRAWREWARD tip is redrawn in the handler below, when the number of
    // draws changes.
    panels("ten-hero draw", &ActivityPanelCalls::drawTenHeroActChange);
}
void ActivityManager::recv_luxury_ten_hero_free_act_update_times_s2c(
    const qz_net::luxury_ten_hero_free_act_update_times_s2c& m) {
    m_data.updateDrawTimes(m.luxury_times);
    panelsThenTip(*this, TipType::DRAWREWARD, "ten-hero draw", &ActivityPanelCalls::drawTenHeroProgressChange);
}

// Accumulated gold spending.
void ActivityManager::recv_acc_consume_gold_init_s2c(const qz_net::acc_consume_gold_init_s2c& m) {
    m_data._initAccCostData(m.act_tag, m.left_sec, m.acc_consume_gold, m.reced_grade_list);
}
void ActivityManager::recv_acc_consume_gold_reinit_s2c(const qz_net::acc_consume_gold_reinit_s2c& m) {
    m_data._initAccCostData(m.act_tag, m.left_sec, m.acc_consume_gold, m.reced_grade_list);
}
void ActivityManager::recv_acc_consume_gold_update_s2c(const qz_net::acc_consume_gold_update_s2c& m) {
    // The same four values as in init and reinit, but followed by the refresh of window, tip and
    // button, which those two leave out.
    m_data._initAccCostData(m.act_tag, m.left_sec, m.acc_consume_gold, m.reced_grade_list);
    spendingChanged(*this, &ActivityGiftCalls::accCostActChange);
}
void ActivityManager::recv_acc_consume_gold_update_acc_s2c(const qz_net::acc_consume_gold_update_acc_s2c& m) {
    // Sets the amount from the message in place of the stored one. It is the accumulated total,
    // not the sum just spent.
    m_data.updateAccConsumeGold(m.acc_consume_gold);
    spendingChanged(*this, &ActivityGiftCalls::accCostGoldChange);
}
void ActivityManager::recv_acc_consume_gold_reward_s2c(const qz_net::acc_consume_gold_reward_s2c& m) {
    // Taken before the windows hear of it, so they draw the grade as taken.
    m_data.addAccCostGrade(m.grade);
    spendingChanged(*this, &ActivityGiftCalls::accCostGradeTaken, static_cast<int32_t>(m.grade));
    // The reward window opens last, after the spending window, the tip and the main screen button
    // show the grade as taken.
    showRewards(m.rewards);
}

// Open gift.
void ActivityManager::recv_open_gift_init_s2c(const qz_net::open_gift_init_s2c& m) {
    m_data._initOpenGiftData(m.act_tag, m.left_sec, m.count);
}
void ActivityManager::recv_open_gift_reinit_s2c(const qz_net::open_gift_reinit_s2c& m) {
    m_data._initOpenGiftData(m.act_tag, m.left_sec, m.count);
    // Redraws the tip but does not tell an open gift window, which the update handler below does
    // through tipThenGifts().
    updateTipVisible(TipType::CHRISTMAS_GIFT);
}
void ActivityManager::recv_open_gift_update_s2c(const qz_net::open_gift_update_s2c& m) {
    m_data._initOpenGiftData(m.act_tag, m.left_sec, m.count);
    tipThenGifts(*this, TipType::CHRISTMAS_GIFT, "open gift", &ActivityGiftCalls::openGiftChange);
}
void ActivityManager::recv_open_gift_update_count_s2c(const qz_net::open_gift_update_count_s2c& m) {
    // Stores the count in the same way as recv_open_gift_update_count_day_s2c, but leaves the
    // window alone and only redraws the tip.
    m_data.updateOpenGiftCount(m.count);
    updateTipVisible(TipType::CHRISTMAS_GIFT);
}
void ActivityManager::recv_open_gift_open_success_s2c(const qz_net::open_gift_open_success_s2c& m) {
    // An open window keeps the rewards for the end of its opening; otherwise they show at once.
    if (!ActivityGiftHooks::callOr("open gift", &ActivityGiftCalls::openGiftOpened, false, m)) {
        showRewards(m.rewards);
    }
}
void ActivityManager::recv_open_gift_update_count_day_s2c(const qz_net::open_gift_update_count_day_s2c& m) {
    m_data.updateOpenGiftCount(m.count);
    tipThenGifts(*this, TipType::CHRISTMAS_GIFT, "open gift", &ActivityGiftCalls::openGiftChange);
}

// Login gift.
void ActivityManager::recv_login_gift_init_s2c(const qz_net::login_gift_init_s2c& m) {
    // Stores the state without redrawing the tip or telling the window; reinit adds the tip, and
    // update adds both.
    m_data._initLoginGiftData(m.act_tag, m.left_sec, m.recv_tag);
}
void ActivityManager::recv_login_gift_reinit_s2c(const qz_net::login_gift_reinit_s2c& m) {
    m_data._initLoginGiftData(m.act_tag, m.left_sec, m.recv_tag);
    updateTipVisible(TipType::CHRISTMAS_LOGIN);
}
void ActivityManager::recv_login_gift_update_s2c(const qz_net::login_gift_update_s2c& m) {
    m_data._initLoginGiftData(m.act_tag, m.left_sec, m.recv_tag);
    tipThenGifts(*this, TipType::CHRISTMAS_LOGIN, "login gift", &ActivityGiftCalls::loginGiftChange);
}
void ActivityManager::recv_login_gift_recv_tag_update_s2c(const qz_net::login_gift_recv_tag_update_s2c& m) {
    // Changes only the claim tag. The activity's state and its remaining time stay as the last
    // full message set them.
    m_data.updateLoginGiftRecvTag(m.recv_tag);
    tipThenGifts(*this, TipType::CHRISTMAS_LOGIN, "login gift", &ActivityGiftCalls::loginGiftChange);
}
void ActivityManager::recv_login_gift_recv_success_s2c(const qz_net::login_gift_recv_success_s2c& m) {
    // Shows the rewards only. The claim itself is recorded through login_gift_recv_tag_update_s2c,
    // which also refreshes the tip and the window.
    showRewards(m.rewards);
}

// The callbacks of the features that own what a gift or panel window shows.
void ActivityManager::onCardUpdate() {
    // Like the callbacks after it, this passes the news on and stores nothing, since the data
    // belongs to the feature that calls. No tip is redrawn here either.
    gifts("charge cards", &ActivityGiftCalls::cardUpdate);
}
void ActivityManager::onVIPEXPStateChange() {
    gifts("VIP experience gift", &ActivityGiftCalls::vipExpChange);
}
void ActivityManager::onGroupoutpostBoxUpdate(int32_t boxId) {
    // The id travels with the call, so the window can tell which team box changed without
    // comparing its whole list.
    gifts("team reward boxes", &ActivityGiftCalls::teamBoxUpdate, boxId);
}
void ActivityManager::onSignUpdate(int32_t newaddacc) {
    // Sends newaddacc on unchanged, as onSignAccUpdate() does, but through a different hook, so a
    // panel can treat the two events differently.
    panels("sign-in", &ActivityPanelCalls::signUpdate, newaddacc);
}
void ActivityManager::onDayChange() {
    // Day and month changes carry no value. A panel that handles them has to read the date and the
    // sign-in state for itself.
    panels("sign-in", &ActivityPanelCalls::signDayChange);
}
void ActivityManager::onMonthChange() {
    panels("sign-in", &ActivityPanelCalls::signMonthChange);
}
void ActivityManager::onSignAccUpdate(int32_t newaddacc) {
    panels("sign-in", &ActivityPanelCalls::signAccUpdate, newaddacc);
}

} // namespace kt
