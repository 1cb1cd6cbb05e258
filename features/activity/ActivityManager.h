/*
 * Routes activity traffic in both directions and answers questions about the result. A request
 * enters at a send_ method of ActivityManager and leaves through its m_packet, while server
 * messages arrive at the recv_ handlers. Most queries read the one ActivityData object, m_data, so
 * a query gives the state as of the last change to that object. The red-dot methods and the
 * feature callbacks sit on the same manager, next to the references to the list windows. Member
 * order matters too, because the packet, the data and the signal connections are built and
 * destroyed in the order they are declared.
 */
#pragma once
// The activity hub's one owner: the activity data, the requests and the message handlers of every
// activity, the red-dot rules, the listed activities and their order, the choice of a listed
// activity, the links out of the game, and the open list windows it keeps current.
//
// The handlers keep the activity data; what a handler also shows belongs to the activity's own
// window and is added with it.
#include "core/BaseManager.h"
#include "defs/ActivityDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/activity/ActivityData.h"
#include "net/ManagerPacket.h"
#include "protocol/activity.h"
#include "protocol/heartbeat_world_init.h"
#include "tables/FixedRows.h"
#include "tables/activity.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

// Needed before ActivityPacket, which names the manager as a template argument and takes a pointer
// to it. The packet class in turn has to be complete before the manager, which holds one by value.
class ActivityManager;
// Forward declarations are enough for the window references in this header, so files that include
// it do not depend on the window headers. Code that calls into a window must include that window's
// own header.
class ActivityWonderfulWnd;
class ActivityChargeTotalWnd;
class DailyActivityWnd;

// The sending half of the hub. Outside callers use the methods of the same names on
// ActivityManager, since the manager's packet member is private. A new request therefore needs a
// declaration here and a forwarding method there.
class ActivityPacket : public ManagerPacket<ActivityManager> {
public:
    // Runs while the manager is still being constructed, before its m_data exists. It may keep the
    // pointer, but must not read activity data through it.
    explicit ActivityPacket(ActivityManager* mgr);
    void send_level_pack_receive_c2s(int32_t level);
    void send_snack_eat_c2s();
    void send_socially_upvote_c2s(int32_t type);
    void send_socially_google_favor_c2s();
    void send_growth_fund_reward_c2s(int32_t level);
    void send_acc_charge_3_day_rewards_c2s();
    // The argument is a hero prototype id, while the horse version below takes a horse prototype
    // id. Both are plain int32_t, so the compiler does not notice one passed for the other.
    void send_acc_charge_7_day_rewards_c2s(int32_t heroProtoid);
    void send_acc_quest_rewards_c2s(int32_t rewardId);
    void send_acc_charge_horse_3_day_rewards_c2s();
    void send_acc_charge_horse_7_day_rewards_c2s(int32_t horseProtoid);
    void send_dice_open_panel_c2s();
    void send_dice_throw_c2s();
    void send_dice_reset_c2s();
    void send_dice_forward_c2s();
    void send_k_g_boss_act_recv_reward_c2s(int32_t recvTimes);
    void send_acc_consume_gold_reward_c2s(int32_t grade);
    void send_open_gift_open_c2s();
    void send_login_gift_recv_c2s();
};

// Inherits from a base templated on itself, so the base can work with the concrete manager type
// without a virtual call. Methods marked static need no manager object; the const ones read its
// state without changing its own members.
class ActivityManager : public BaseManager<ActivityManager> {
public:
    using Type = ActivityDefine::ActivityType;
    using TipType = ActivityDefine::ActivityTipUpdateType;
    using Row = Proto::activity_protoItem;

    // The player option that records the download gift as taken.
    static constexpr uint32_t DOWNLOAD_GIFT_OPTION = 105;

    // Constructor and destructor are only declared here, so their definitions can sit in a source
    // file where the window types behind the Ref members are complete.
    ActivityManager();
    // The override compiles only because the base destructor is virtual, so deleting the manager
    // through a base pointer also runs this one.
    ~ActivityManager() override;

    // --- Handlers.
    void recv_level_pack_init_s2c(const qz_net::level_pack_init_s2c& m);
    // Handlers receive the message by const reference and do not own it. Whatever has to outlive
    // the call must be copied, normally into m_data, and not kept as a pointer or reference into
    // m.
    void recv_level_pack_add_s2c(const qz_net::level_pack_add_s2c& m);
    void recv_level_pack_rewards_s2c(const qz_net::level_pack_rewards_s2c& m);
    void recv_level_pack_update_s2c(const qz_net::level_pack_update_s2c& m);
    void recv_snack_init_s2c(const qz_net::snack_init_s2c& m);
    void recv_snack_update_s2c(const qz_net::snack_update_s2c& m);
    void recv_snack_physical_update_s2c(const qz_net::snack_physical_update_s2c& m);
    void recv_socially_google_favor_rewards_s2c(const qz_net::socially_google_favor_rewards_s2c& m);
    void recv_socially_google_rmder_status_init_s2c(const qz_net::socially_google_rmder_status_init_s2c& m);
    void recv_socially_google_rmder_status_update_s2c(const qz_net::socially_google_rmder_status_update_s2c& m);
    void recv_growth_fund_init_s2c(const qz_net::growth_fund_init_s2c& m);
    void recv_growth_fund_update_s2c(const qz_net::growth_fund_update_s2c& m);
    void recv_growth_fund_add_recved_s2c(const qz_net::growth_fund_add_recved_s2c& m);
    void recv_growth_fund_rewards_s2c(const qz_net::growth_fund_rewards_s2c& m);
    void recv_group_purchase_init_s2c(const qz_net::group_purchase_init_s2c& m);
    void recv_group_purchase_update_s2c(const qz_net::group_purchase_update_s2c& m);
    void recv_group_purchase_package_update_s2c(const qz_net::group_purchase_package_update_s2c& m);
    void recv_group_purchase_rewards_s2c(const qz_net::group_purchase_rewards_s2c& m);
    void recv_acc_charge_init_s2c(const qz_net::acc_charge_init_s2c& m);
    void recv_acc_charge_reinit_s2c(const qz_net::acc_charge_reinit_s2c& m);
    void recv_acc_charge_3_day_rewards_s2c(const qz_net::acc_charge_3_day_rewards_s2c& m);
    void recv_acc_charge_7_day_rewards_s2c(const qz_net::acc_charge_7_day_rewards_s2c& m);
    void recv_acc_charge_activity_tag_update_s2c(const qz_net::acc_charge_activity_tag_update_s2c& m);
    void recv_acc_charge_acc_days_update_s2c(const qz_net::acc_charge_acc_days_update_s2c& m);
    void recv_acc_quest_init_s2c(const qz_net::acc_quest_init_s2c& m);
    void recv_acc_quest_reinit_s2c(const qz_net::acc_quest_reinit_s2c& m);
    void recv_acc_quest_rewards_s2c(const qz_net::acc_quest_rewards_s2c& m);
    void recv_acc_quest_update_s2c(const qz_net::acc_quest_update_s2c& m);
    void recv_acc_quest_update_finish_count_s2c(const qz_net::acc_quest_update_finish_count_s2c& m);
    void recv_fandom_init_s2c(const qz_net::fandom_init_s2c& m);
    void recv_fandom_reinit_s2c(const qz_net::fandom_reinit_s2c& m);
    void recv_fandom_update_s2c(const qz_net::fandom_update_s2c& m);
    void recv_acc_charge_horse_init_s2c(const qz_net::acc_charge_horse_init_s2c& m);
    void recv_acc_charge_horse_reinit_s2c(const qz_net::acc_charge_horse_reinit_s2c& m);
    void recv_acc_charge_horse_3_day_rewards_s2c(const qz_net::acc_charge_horse_3_day_rewards_s2c& m);
    void recv_acc_charge_horse_7_day_rewards_s2c(const qz_net::acc_charge_horse_7_day_rewards_s2c& m);
    void recv_acc_charge_horse_activity_tag_update_s2c(const qz_net::acc_charge_horse_activity_tag_update_s2c& m);
    void recv_acc_charge_horse_acc_days_update_s2c(const qz_net::acc_charge_horse_acc_days_update_s2c& m);
    void recv_acc_charge_horse_acc_day_vip_exp_s2c(const qz_net::acc_charge_horse_acc_day_vip_exp_s2c& m);
    // Takes the answer to a general option change, not a message of its own, so the option it
    // reports need not be the download gift. DOWNLOAD_GIFT_OPTION (105) is the number that tells
    // the gift apart.
    void recv_wifi_download_reward_s2c(const qz_net::set_option_return_s2c& m);
    // Also fed by a general option message, the initial one. Until a handler has written the flag,
    // IsGotDownLoadGift() returns its starting value, true.
    void recv_wifi_download_init_s2c(const qz_net::init_option_s2c& m);
    void recv_dice_init_s2c(const qz_net::dice_init_s2c& m);
    void recv_dice_reinit_s2c(const qz_net::dice_reinit_s2c& m);
    void recv_dice_open_panel_ok_s2c(const qz_net::dice_open_panel_ok_s2c& m);
    void recv_dice_throw_s2c(const qz_net::dice_throw_s2c& m);
    void recv_dice_reset_success_s2c(const qz_net::dice_reset_success_s2c& m);
    void recv_dice_forward_s2c(const qz_net::dice_forward_s2c& m);
    void recv_dice_recved_nums_update_s2c(const qz_net::dice_recved_nums_update_s2c& m);
    void recv_dice_rewards_s2c(const qz_net::dice_rewards_s2c& m);
    void recv_dice_rmder_tag_update_s2c(const qz_net::dice_rmder_tag_update_s2c& m);
    void recv_dice_close_result_panel_s2c(const qz_net::dice_close_result_panel_s2c& m);
    void recv_k_g_boss_act_init_s2c(const qz_net::k_g_boss_act_init_s2c& m);
    void recv_k_g_boss_act_reinit_s2c(const qz_net::k_g_boss_act_reinit_s2c& m);
    void recv_k_g_boss_act_update_s2c(const qz_net::k_g_boss_act_update_s2c& m);
    void recv_k_g_boss_act_win_times_update_s2c(const qz_net::k_g_boss_act_win_times_update_s2c& m);
    void recv_k_g_boss_act_recv_reward_success_s2c(const qz_net::k_g_boss_act_recv_reward_success_s2c& m);
    void recv_luxury_ten_hero_free_act_init_s2c(const qz_net::luxury_ten_hero_free_act_init_s2c& m);
    void recv_luxury_ten_hero_free_act_reinit_s2c(const qz_net::luxury_ten_hero_free_act_reinit_s2c& m);
    void recv_luxury_ten_hero_free_act_update_s2c(const qz_net::luxury_ten_hero_free_act_update_s2c& m);
    void recv_luxury_ten_hero_free_act_update_times_s2c(const qz_net::luxury_ten_hero_free_act_update_times_s2c& m);
    void recv_acc_consume_gold_init_s2c(const qz_net::acc_consume_gold_init_s2c& m);
    void recv_acc_consume_gold_reinit_s2c(const qz_net::acc_consume_gold_reinit_s2c& m);
    void recv_acc_consume_gold_update_s2c(const qz_net::acc_consume_gold_update_s2c& m);
    void recv_acc_consume_gold_update_acc_s2c(const qz_net::acc_consume_gold_update_acc_s2c& m);
    void recv_acc_consume_gold_reward_s2c(const qz_net::acc_consume_gold_reward_s2c& m);
    void recv_open_gift_init_s2c(const qz_net::open_gift_init_s2c& m);
    void recv_open_gift_reinit_s2c(const qz_net::open_gift_reinit_s2c& m);
    void recv_open_gift_update_s2c(const qz_net::open_gift_update_s2c& m);
    void recv_open_gift_update_count_s2c(const qz_net::open_gift_update_count_s2c& m);
    void recv_open_gift_open_success_s2c(const qz_net::open_gift_open_success_s2c& m);
    void recv_open_gift_update_count_day_s2c(const qz_net::open_gift_update_count_day_s2c& m);
    void recv_login_gift_init_s2c(const qz_net::login_gift_init_s2c& m);
    void recv_login_gift_reinit_s2c(const qz_net::login_gift_reinit_s2c& m);
    void recv_login_gift_update_s2c(const qz_net::login_gift_update_s2c& m);
    void recv_login_gift_recv_tag_update_s2c(const qz_net::login_gift_recv_tag_update_s2c& m);
    void recv_login_gift_recv_success_s2c(const qz_net::login_gift_recv_success_s2c& m);

    // --- Requests.
    void send_level_pack_receive_c2s(int32_t level) {
        m_packet.send_level_pack_receive_c2s(level);
    }
    // Like the other requests, this returns nothing, so the caller cannot tell from the call
    // whether the server accepted it. Results have to be taken from the handlers' side, and a
    // caller should not treat a reward as granted just because the send returned.
    void send_snack_eat_c2s() {
        m_packet.send_snack_eat_c2s();
    }
    void send_socially_upvote_c2s(int32_t type) {
        m_packet.send_socially_upvote_c2s(type);
    }
    void send_socially_google_favor_c2s() {
        m_packet.send_socially_google_favor_c2s();
    }
    void send_growth_fund_reward_c2s(int32_t level) {
        m_packet.send_growth_fund_reward_c2s(level);
    }
    void send_acc_charge_3_day_rewards_c2s() {
        m_packet.send_acc_charge_3_day_rewards_c2s();
    }
    // The id becomes heroProtoid in the packet: it names the chosen hero, not the activity or a
    // day.
    void send_acc_charge_7_day_rewards_c2s(int32_t id) {
        m_packet.send_acc_charge_7_day_rewards_c2s(id);
    }
    // The id becomes rewardId in the packet, which is a different numbering from the star that
    // getAccTaskFinishNum() takes.
    void send_acc_quest_rewards_c2s(int32_t id) {
        m_packet.send_acc_quest_rewards_c2s(id);
    }
    void send_acc_charge_horse_3_day_rewards_c2s() {
        m_packet.send_acc_charge_horse_3_day_rewards_c2s();
    }
    // The id becomes horseProtoid in the packet, so a hero id from the method without "horse" in
    // its name does not belong here.
    void send_acc_charge_horse_7_day_rewards_c2s(int32_t id) {
        m_packet.send_acc_charge_horse_7_day_rewards_c2s(id);
    }
    void send_dice_open_panel_c2s() {
        m_packet.send_dice_open_panel_c2s();
    }
    void send_dice_throw_c2s() {
        m_packet.send_dice_throw_c2s();
    }
    void send_dice_reset_c2s() {
        m_packet.send_dice_reset_c2s();
    }
    void send_dice_forward_c2s() {
        m_packet.send_dice_forward_c2s();
    }
    void send_k_g_boss_act_recv_reward_c2s(int32_t times) {
        m_packet.send_k_g_boss_act_recv_reward_c2s(times);
    }
    void send_acc_consume_gold_reward_c2s(int32_t grade) {
        m_packet.send_acc_consume_gold_reward_c2s(grade);
    }
    void send_open_gift_open_c2s() {
        m_packet.send_open_gift_open_c2s();
    }
    void send_login_gift_recv_c2s() {
        m_packet.send_login_gift_recv_c2s();
    }

    // --- Flags.
    bool IsGotDownLoadGift() const {
        return m_isGotDownLoadGift;
    }
    // Held only as a member that starts false, so a newly built manager reports the page as not
    // clicked until the setter is called.
    bool HasClickedFansPageUI() const {
        return m_hasClickedFansPageUI;
    }
    // Passing true makes getIsFacePageShowTips() false from then on, whatever the activity data
    // says; passing false hands the decision back to the data. It does not redraw a dot by itself.
    void setHasClickedFansPageUI(bool v) {
        m_hasClickedFansPageUI = v;
    }

    // --- Links out of the game, each after a short delay; only links that
    // UtilsGame::linkAllowed lets through open.
    void gotoFaceBook();
    void gotoApps();
    // The link opens after the call has returned, so the path must be copied for the delayed step.
    // A captured reference could outlive a temporary string passed by the caller.
    void gotoAppsByWebPath(const std::string& webpath);

    // --- Queries.
    bool getGoogleActivityIsOpen() const;
    int32_t getLevelGiftDataTag(int32_t level) const {
        return m_data.getLevelGiftDataTag(level);
    }
    int32_t getEatFoodType() const {
        return m_data.getFoodType();
    }
    // Only a tag of exactly 1 counts as charged; 0, 2 or a negative value all give false. This
    // reads the field directly, so a change in what p_growth_tag holds must be made here as well.
    bool getIsChargeGrowth() const {
        return m_data.p_growth_tag == 1;
    }
    bool getIsGetGrowthReward(int32_t level) const {
        return m_data.getIsGetGrowthReward(level);
    }
    bool getIsGrowthRewardAllget() const;
    bool getIsGrouppurchaseCanBuy(int32_t id) const {
        return m_data.getIsGrouppurchaseCanBuy(id);
    }
    // Returns a number although the ActivityData method it calls has "Is" in its name; do not
    // treat the result as a yes or no.
    int32_t getGrouppurchaseLeftTime(int32_t id) const {
        return m_data.getIsGrouppurchaseLeftTime(id);
    }
    bool getIsInAccChargeActivity() const {
        return m_data.getIsInAccChargeActivity();
    }
    int32_t getAccChargeDays() const {
        return m_data.getAccChargeDays();
    }
    bool getAccChargeIsGetbyType(int32_t type) const {
        return m_data.getAccChargeIsGetbyType(type);
    }
    int32_t getAccChargeLeftTimes() const {
        return m_data.getAccChargeLeftTimes();
    }
    bool getIsInAccChargeHorseActivity() const {
        return m_data.getIsInAccChargeHorseActivity();
    }
    int32_t getAccChargeHorseDays() const {
        return m_data.getAccChargeHorseDays();
    }
    bool getAccChargeHorseIsGetbyType(int32_t type) const {
        return m_data.getAccChargeHorseIsGetbyType(type);
    }
    int32_t getAccChargeHorseLeftTimes() const {
        return m_data.getAccChargeHorseLeftTimes();
    }
    int32_t getAccChargeHorseDayVipExp() const {
        return m_data.getAccChargeHorseDayVipExp();
    }
    bool getIsInAccTaskActivity() const {
        return m_data.getIsInAccTaskActivity();
    }
    int32_t getAccTaskLeftTimes() const {
        return m_data.getAccTaskLeftTimes();
    }
    int32_t getAccTaskFinishNum(int32_t star) const {
        return m_data.getAccTaskFinishNum(star);
    }
    bool getAccTaskRewardIsGet(int32_t id) const {
        return m_data.getAccTaskRewardIsGet(id);
    }
    bool getIsHaveCanGetAccTaskRewardByStar(int32_t star) const;
    // The percent of the full price a discount activity charges (50 without its rate).
    static int32_t getActivityDiscountByType(const Proto::MayLackFixedRow<Proto::activity_discount_proto>& rate);
    int32_t getCurrentDiceNum() const {
        return m_data.getCurrentDiceNum();
    }
    bool getIsDicePass(int32_t num) const {
        return m_data.getIsDicePass(num);
    }
    bool getIsDiceGetReward(int32_t num) const {
        return m_data.getIsDiceGetReward(num);
    }
    // The optional can be empty, so test it before reading the pair; dereferencing an empty one is
    // undefined behaviour.
    std::optional<std::pair<int32_t, int32_t>> getDiceRewardData(int32_t num) const {
        return m_data.getDiceRewardId(num);
    }
    bool getIsDiceCanUse() const {
        return m_data.getIsDiceCanUse();
    }
    int32_t getBeatBossWinTimes() const {
        return m_data.getBeatBossWinTimes();
    }
    bool getBeatBossIsRecved(int32_t times) const {
        return m_data.getBeatBossIsRecved(times);
    }
    bool getIsInBeatBossAct() const {
        return m_data.getIsInBeatBossAct();
    }
    int32_t getBeatBossLeftTime() const {
        return m_data.getBeatBossLeftTime();
    }
    bool getBeatBossIsCanRecved(int32_t times) const;
    static int32_t getBeatBossBeforeRecvedTimes(int32_t times);
    int32_t getDrawTenHeroDrawTimes() const {
        return m_data.getDrawTenHeroDrawTimes();
    }
    bool getIsInDrawTenHeroAct() const {
        return m_data.getIsInDrawTenHeroAct();
    }
    int32_t getDrawTenHeroLeftTime() const {
        return m_data.getDrawTenHeroLeftTime();
    }
    bool getIsInAccCostAct() const {
        return m_data.getIsInAccCostAct();
    }
    int32_t getAccCostLeftTime() const {
        return m_data.getAccCostLeftTime();
    }
    int32_t getAccCostConsumeGold() const {
        return m_data.getAccCostConsumeGold();
    }
    bool getAccCostIsReceved(int32_t grade) const {
        return m_data.getAccCostIsReceved(grade);
    }
    // Forwards to the ActivityData method getIsCanGetAccCostReward(grade). The manager's own
    // method of that name takes no grade, so the two classes use one name for different questions.
    bool getIsCanGetAccCostRewardByGrade(int32_t grade) const {
        return m_data.getIsCanGetAccCostReward(grade);
    }
    bool getIsCanGetAccCostReward() const;
    bool getIsInOpenGiftAct() const {
        return m_data.getIsInOpenGiftAct();
    }
    int32_t getOpenGiftLeftTime() const {
        return m_data.getOpenGiftLeftTime();
    }
    int32_t getOpenGiftCount() const {
        return m_data.getOpenGiftCount();
    }
    bool getOpenGiftIsFinish() const;
    bool getIsInLoginGiftAct() const {
        return m_data.getIsInLoginGiftAct();
    }
    int32_t getLoginGiftLeftTime() const {
        return m_data.getLoginGiftLeftTime();
    }
    bool getLoginGiftIsHadGet() const {
        return m_data.getLoginGiftIsHadGet();
    }
    // Both conditions must hold: the page has not been clicked and the data asks for a tip. With
    // the clicked flag true the data is not even consulted, because && stops at the first false
    // operand.
    bool getIsFacePageShowTips() const {
        return !m_hasClickedFansPageUI && m_data.getIsFacePageShowTips();
    }

    // --- Red dots.
    static int32_t getShowTypeByActivityType(int32_t activitytype);
    // Activity type comes first and show type second. Both are int32_t, so swapped arguments
    // compile without complaint and simply ask about the wrong pair.
    static bool getNeedShowTipByShowType(int32_t activitytype, int32_t showType);
    // Expects a show type, whereas getTipsVisibleByType() below expects a type. The names differ
    // by little and the parameters are both int32_t, so check which number is at hand before
    // choosing.
    bool getTipVisible(int32_t showType) const;
    bool getTipsVisibleByType(int32_t type) const;
    // The dot of one row of the rule table (the main screen's rule).
    bool getRuleDot(int32_t type) const;
    // Takes an update type, the numbering that TipType names, and returns a plain int32_t. The
    // result should not be passed back to updateTipVisible(), which expects the update type
    // itself.
    static int32_t getTipsTypeByUpdateType(int32_t type);
    void updateTipVisible(TipType type) {
        updateTipVisible(static_cast<int32_t>(type));
    }
    // Does the work for both overloads. The enum overload above must keep its cast to int32_t:
    // without it the call would match that same overload again and recurse without end.
    void updateTipVisible(int32_t type);
    void updateDailyActivityTip(int32_t type);
    void setAccChargeCheck();
    void setAccChargeHorseCheck();
    void setDiscountPhyCheck();
    void setDiscountExpRushCheck();
    void setDiscountCollectCheck();
    void setBuyMoneyCheck();
    void setVIPExpDoubelCheck();
    void setHeroExpCritCheck();
    void setDrawTenHeroCheck();
    void setBarDicountActCheck();
    void setAccCostActCheck();
    void setChargeSendGoldCheck();
    void setScoreTableCheck();

    // --- Listed activities and the choice of one.
    std::vector<const Row*> getSortActivity(int32_t showType) const;
    // Returns an int, not a bool. Given directly to std::sort it would misorder rows, since any
    // nonzero result, say -1 or 1, converts to true and would read as "less" both ways. Compare
    // the result with 0 instead.
    static int CompareActivity(const Row& one, const Row& two);
    int32_t getFirstTag() const;
    void onChooseTag(int32_t tag);
    // Whether an activity of the type is listed now (the listing rule alone).
    bool passesListingRule(int32_t type) const;

    // --- Callbacks of the features that own what an activity window shows.
    void onCardUpdate();
    void onVIPEXPStateChange();
    void onGroupoutpostBoxUpdate(int32_t boxId);
    // No window of the hub shows the restricted gift: nothing to redraw.
    void onRestrictStateChange() {}
    // The sign-in feature's changes, for the open sign-in window.
    void onSignUpdate(int32_t newaddacc);
    void onDayChange();
    void onMonthChange();
    void onSignAccUpdate(int32_t newaddacc);

    // For a feature that must close both activity lists at once; none does yet.
    void HideActivtyTotalWnd();

    // Gives write access to the manager's own data, not a copy. A change made through it raises no
    // event here, so the caller must also refresh any dot or window that depends on it. The
    // reference is valid only as long as the manager.
    ActivityData& data() {
        return m_data;
    }
    // Chosen when the manager is const, so such a caller can read the data but cannot change it.
    const ActivityData& data() const {
        return m_data;
    }

    engine::Ref<ActivityWonderfulWnd> m_wonderfulwnd;
    // Public like its neighbours, so code outside the manager can set or clear it. A list window
    // need not be open, so test the reference before calling through it.
    engine::Ref<ActivityChargeTotalWnd> m_chargetotalwnd;
    engine::Ref<DailyActivityWnd> m_dailyWnd;

private:
    // Starts true, so the gift counts as taken until the manager learns otherwise. There is no
    // public setter; only the manager's own code can change it.
    bool m_isGotDownLoadGift = true;
    // Declared before m_data, so it is constructed earlier and destroyed later. Neither its
    // constructor nor its destructor may touch the activity data through the manager pointer.
    ActivityPacket m_packet;
    ActivityData m_data;
    bool m_hasClickedFansPageUI = false;
    // Declared last and therefore destroyed first, while m_data, m_packet and the window
    // references still exist. Keep it last, so that a connected callback cannot outlive the
    // members it uses.
    engine::Connections m_tips;
};

} // namespace kt
