/*
 * Decides which activities are listed, which of them carry a red dot and what choosing one does.
 * getSortActivity lists the activity_proto rows that pass both ActivityTipManager and
 * passesListingRule. getRuleDot answers for a single type; getTipVisible combines those answers
 * for a whole button, and getTipsVisibleByType adapts them for one list row. onChooseTag may mark
 * an activity as seen in m_data, which refreshes the dots through updateTipVisible, and then opens
 * its window by name. The charge, recruiting and hero managers may be absent, and their activities
 * then count as not running.
 */
#include "features/activity/ActivityManager.h"
#include "defs/WndNameDefine.h"
#include "features/activity/ActivitySupport.h"

#include "core/Global.h"
#include "core/KetravoBehaviour.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/ActivityTipDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/BuildingDefine.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/OutPostDefine.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Text.h"
#include "features/activity/ActivityListWnds.h"
#include "features/activity/ActivityPanels.h"
#include "features/activity/ActivityServices.h"
#include "features/activity/ActivityTipManager.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/charging/ChargeManager.h"
#include "features/charging/StoreFlows.h"
#include "features/city/BuildingManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/TipSources.h"
#include "features/recruiting/NewBarManager.h"
#include "features/shops/BlackMarketData.h"
#include "platform/AndroidBridge.h"
#include "platform/Facebook.h"
#include "platform/PlatformBaseManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/accumulated_reward.h"
#include "tables/boss_activity.h"
#include "tables/growth_misc.h"
#include "tables/wild_map.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/WorldServices.h"

#include <algorithm>

namespace kt {

namespace {

using T = ActivityDefine::ActivityType;
using H = ActivityHooks;
using S = ActivityServices;

// One reminder serves two activity types: it lights the LIMITTIME rule and, in the list, the
// REETRICTGIFT row, whose tap acknowledges it.
constexpr int32_t LIMIT_ACTIVITY_REMINDER = static_cast<int32_t>(ActivityTipDefine::ActivityTipType::LIMIT_ACTIVITY);
// Compared with a strict greater-than: version 41 in Korean starts the native board, while version
// 40 goes on to the web page.
constexpr int32_t KOREAN_BOARD_VERSION = 40;
constexpr float LINK_DELAY_SEC = 0.01f;
// The community board's web page; a setting of the package, this its default.
constexpr const char* COMMUNITY_BOARD_KEY = "CONFIG_OF_COMMUNITY_BOARD_URL";
constexpr const char* COMMUNITY_BOARD_DEFAULT = "https://community.ketravo.example/board";

using activity_detail::typeNumber;

bool listedOpen(T t) {
    return Global::use<ActivityTipManager>().getActivityIsOpen(typeNumber(t));
}

// Passes false as the fallback, so a service that gives no answer reads as an activity that is not
// running.
bool ask(Hook<bool()> S::*hook, const char* what) {
    return H::callOr(what, hook, false);
}

// May be null, like newBar and heroes below; callers test the pointer before each use so that a
// missing manager turns into a plain "no".
const ChargeManager* charge() {
    return Global::get<ChargeManager>().get();
}

NewBarManager* newBar() {
    return Global::get<NewBarManager>() ? &Global::use<NewBarManager>() : nullptr;
}

HeroInfoManager* heroes() {
    return Global::get<HeroInfoManager>() ? &Global::use<HeroInfoManager>() : nullptr;
}

// Without a FunctionOpenManager the function counts as locked.
bool funcOpen(int32_t id) {
    return Global::get<FunctionOpenManager>() && Global::use<FunctionOpenManager>().getFuncIsopen(id);
}

// Runs after the delay on the game start's behaviour; at once when there is none (tests, the very
// early start).
void delayed(std::function<void()> action) {
    if (KetravoBehaviour* b = persistentBehaviour()) {
        b->DelayCall(LINK_DELAY_SEC, std::move(action));
    } else {
        action();
    }
}

// Settings and table rows name these links: they follow the one rule for links out of the game.
bool linkRefused(const std::string& url, const char* what) {
    // The result is inverted on purpose for the callers: true means stop. The refused address is
    // logged through redactUrl rather than as it stands.
    if (UtilsGame::linkAllowed(url)) {
        return false;
    }
    LoggerHelper::ErrorF("activity link refused ({}): not a web page of the package's hosts ({}): {}", what,
                         UtilsGame::allowedLinkHosts(), engine::redactUrl(url));
    return true;
}

void openWebLink(const std::string& url, const char* what) {
    if (!linkRefused(url, what)) {
        engine::Application::OpenURL(url);
    }
}

std::string setting(const char* key) {
    return ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, key);
}

} // namespace

// The download gift starts out as already received. Panels are registered only when a
// PopWindowManager exists at this moment, so that manager has to be created first for them to be
// known.
ActivityManager::ActivityManager() : m_isGotDownLoadGift(true), m_packet(this) {
    if (Global::get<PopWindowManager>()) {
        registerActivityPanels();
    }
    // Looks the manager up on each call instead of capturing this, so a dot source that is asked
    // while no manager is registered answers false rather than using a dead pointer.
    const auto self = [] { return Global::get<ActivityManager>().get(); };
    constexpr int32_t CHARGE_GROUP = static_cast<int32_t>(ActivityDefine::ActivityShowType::CHARGE_ACTIVIYT);
    constexpr int32_t WONDERFUL_GROUP = static_cast<int32_t>(ActivityDefine::ActivityShowType::WONDERFULL_ACTIVITY);
    // The main ACTIVITY button covers the charge group, and the city's one covers the wonderful
    // group; each is lit by any matching rule in kDotOrder.
    m_tips += TipSources::add(MainUIDefine::ACTIVITY, [self] { return self() && self()->getTipVisible(CHARGE_GROUP); });
    m_tips += TipSources::add(MainUITipKeys::ACTIVITY_CITY,
                              [self] { return self() && self()->getTipVisible(WONDERFUL_GROUP); });
    m_tips += TipSources::add(MainUIDefine::GONGGAOTIP, [self] { return self() && self()->getIsFacePageShowTips(); });
    m_tips += TipSources::add(MainUITipKeys::button(MainUIDefine::WIFIDOWN),
                              [self] { return self() && !self()->IsGotDownLoadGift(); });
    // The accumulated gold spending's button shows while the activity runs; its dot, while a grade
    // waits to be claimed.
    m_tips += TipSources::add(MainUIDefine::FEEDBACKTIP, [self] { return self() && self()->getIsCanGetAccCostReward(); });
    m_tips += TipSources::add(MainUITipKeys::button(MainUIDefine::FEEDBACKTIP),
                              [self] { return self() && self()->getIsInAccCostAct(); });
}

ActivityManager::~ActivityManager() = default;

// --- Links.

void ActivityManager::gotoFaceBook() {
    // Sent at once, ahead of the delay and the link check, so it does not depend on the page being
    // opened.
    send_socially_upvote_c2s(static_cast<int32_t>(ActivityDefine::ActivityFacePageType::FACEBOOK));
    delayed([] {
        // openFacebookFunsUrl takes no address, so the configured link is checked here before the
        // call.
        if (linkRefused(setting("CONFIG_OF_FACEBOOK_LINK_URL"), "fan page")) {
            return;
        }
        UtilsGame::openFacebookFunsUrl();
    });
}

void ActivityManager::gotoApps() {
    delayed([] {
        const bool korean = GameLanguageManager::Instance().Lan() == ELanguage::KO;
        if (World::androidVersionCode() > KOREAN_BOARD_VERSION && korean) {
            AndroidBridge::call("startCommunityBoardHome");
            return;
        }
        const std::string url = setting(COMMUNITY_BOARD_KEY);
        if (url.empty()) {
            // The built-in address is the package's own; only a configured one is checked.
            engine::Application::OpenURL(COMMUNITY_BOARD_DEFAULT);
            return;
        }
        openWebLink(url, "community board");
    });
}

void ActivityManager::gotoAppsByWebPath(const std::string& webpath) {
    // The path is captured by value: the action may run after this method has returned, when the
    // caller's string could be gone.
    delayed([webpath] { openWebLink(webpath, "fan page row"); });
}

// --- Queries.

bool ActivityManager::getGoogleActivityIsOpen() const {
    const auto* pf = PlatformBaseManager::Instance().PF();
    // With no platform object, Google counts as supported; passesListingRule treats Facebook
    // support the same way.
    return !pf || pf->supportGoogle();
}

bool ActivityManager::getIsGrowthRewardAllget() const {
    // Compares counts, not single rewards: with 8 table rows, 7 received gives false and 8 gives
    // true. An empty table with nothing received also gives true, which takes the growth fund off
    // the list.
    return m_data.getGrowthRecvedCount() == Proto::growth_fund_proto::Instance().Count();
}

bool ActivityManager::getIsHaveCanGetAccTaskRewardByStar(int32_t star) const {
    bool can = false;
    // ListItem's callback returns nothing that could stop the walk, so the answer is gathered in a
    // flag. A reward counts when its row has this star, is not yet taken and its target is met:
    // target 5 with 5 tasks finished is enough.
    Proto::acc_quest_reward_proto::Instance().ListItem([&](const auto& row) {
        const auto id = Proto::decimalRowId<Proto::acc_quest_reward_proto>(row.id);
        if (id && row.star == star && !m_data.getAccTaskRewardIsGet(*id) &&
            m_data.getAccTaskFinishNum(row.star) >= row.targetnum) {
            can = true;
        }
    });
    return can;
}

int32_t ActivityManager::getActivityDiscountByType(const Proto::MayLackFixedRow<Proto::activity_discount_proto>& rate) {
    return activityDiscount(rate);
}

bool ActivityManager::getBeatBossIsCanRecved(int32_t times) const {
    // The number of wins is also the reward's id. With 3 wins, reward 3 can be claimed if it has
    // not been, and reward 5 cannot.
    return !m_data.getBeatBossIsRecved(times) && m_data.getBeatBossWinTimes() >= times;
}

int32_t ActivityManager::getBeatBossBeforeRecvedTimes(int32_t times) {
    // Finds the largest reward id strictly below the given one, whatever the table's order. With
    // ids 1, 3 and 5, asking for 5 gives 3, and asking for 1 gives 0 because nothing lies below
    // it.
    int32_t best = 0;
    Proto::k_g_boss_act_rewards_proto::Instance().ListItem([&](const auto& row) {
        const auto id = Proto::decimalRowId<Proto::k_g_boss_act_rewards_proto>(row.id);
        if (id && *id < times) {
            best = std::max(best, *id);
        }
    });
    return best;
}

bool ActivityManager::getIsCanGetAccCostReward() const {
    // Grades are looked at only while the activity runs, so an unclaimed grade lights nothing once
    // it has ended.
    if (!m_data.getIsInAccCostAct()) {
        return false;
    }
    bool can = false;
    Proto::acccost_proto::Instance().ListItem([&](const auto& row) {
        const auto grade = Proto::decimalRowId<Proto::acccost_proto>(row.id);
        if (grade && m_data.getIsCanGetAccCostReward(*grade)) {
            can = true;
        }
    });
    return can;
}

bool ActivityManager::getOpenGiftIsFinish() const {
    // True while gifts are still left to open: with 5 table rows, 3 opened gives true and 5 opened
    // gives false. The CHRISTMAS_GIFT dot relies on this meaning.
    return m_data.getIsInOpenGiftAct() && m_data.getOpenGiftCount() < Proto::christmas_gift_proto::Instance().Count();
}

// --- Red dots.

int32_t ActivityManager::getShowTypeByActivityType(int32_t activitytype) {
    // The row is allowed to be missing; such a type gets show type 0 instead of an error.
    const auto* row = Proto::findRow<Proto::activity_proto>(activitytype, Proto::mayLack);
    return row ? row->show_type : 0;
}

bool ActivityManager::getNeedShowTipByShowType(int32_t activitytype, int32_t showType) {
    // A show type of -1 matches every activity and skips the table lookup.
    return showType == -1 || showType == getShowTypeByActivityType(activitytype);
}

namespace {

// The types of the dot rules, in the order they are tested.
constexpr T kDotOrder[] = {T::FOOD,
                           T::CARD,
                           T::VIPEXP,
                           T::TEAM,
                           T::REETRICTGIFT,
                           T::LIMITTIME,
                           T::GOOGLE,
                           T::GROWTHUP,
                           T::ACCCHARGE,
                           T::ACCCHARGEHORSE,
                           T::ACCTASK,
                           T::FREETENDRAW,
                           T::FACEPAGE,
                           T::SING_UP,
                           T::BUYPHYDISCOUNT,
                           T::EXPRUSHDISCOUNT,
                           T::COLLECTSHOPDISCOUNT,
                           T::BUY_MONEY,
                           T::VIPEXP_DOUBLE,
                           T::CHARGE_SEND_GOLD,
                           T::HEROEXPCRIT,
                           T::YAOSHAIZI,
                           T::BEATBOSS,
                           T::DRAWREWARD,
                           T::BARDISCOUNT,
                           T::ACCCOST,
                           T::CHRISTMAS_GIFT,
                           T::CHRISTMAS_LOGIN,
                           T::SCORE_TABLE};

// The fallback of 0 means no experience to collect, so no dot.
int32_t vipCanGetExp() {
    return H::callOr("VIP experience", &S::getVipCanGetExp, 0);
}

} // namespace

// Rules come in two main kinds. Some light while something waits to be claimed; others light while
// an event runs and its window has not been opened yet, which the p_..._Check flags record. A new
// type needs a case here and an entry in kDotOrder to light anything.
bool ActivityManager::getRuleDot(int32_t type) const {
    const ActivityData& d = m_data;
    switch (static_cast<T>(type)) {
    case T::FOOD:
        return listedOpen(T::FOOD) && d.getFoodType() != 0;
    case T::CARD:
        return listedOpen(T::CARD) && charge() && charge()->getIshaveUngetCard();
    case T::VIPEXP:
        return listedOpen(T::VIPEXP) && vipCanGetExp() > 0;
    case T::TEAM: {
        if (!listedOpen(T::TEAM) || !Global::get<MutilPlayerInstanceManager>()) {
            return false;
        }
        bool waiting = false;
        const MutilPlayerInstanceManager& team = Global::use<MutilPlayerInstanceManager>();
        // A team box lights the dot when it is of the MUL_BOX kind, has been opened and has no
        // time left; boxes still counting down do not.
        Proto::wild_box_proto::Instance().ListItem([&](const auto& row) {
            const auto id = Proto::decimalRowId<Proto::wild_box_proto>(row.id);
            if (id && row.type == static_cast<int32_t>(OutPostDefine::OutPostBoxType::MUL_BOX) &&
                team.getBoxIsOpen(*id) && team.getBoxLeftTime(*id) == 0) {
                waiting = true;
            }
        });
        return waiting;
    }
    case T::REETRICTGIFT:
        return listedOpen(T::REETRICTGIFT) && charge() && charge()->getRestrictGiftState() == 1;
    case T::LIMITTIME:
        return listedOpen(T::LIMITTIME) && Global::use<ActivityTipManager>().getIsHaveTip(LIMIT_ACTIVITY_REMINDER);
    case T::GOOGLE:
        // All four conditions must hold: platform support, the activity being open, the function
        // being unlocked and state 1.
        return getGoogleActivityIsOpen() && listedOpen(T::GOOGLE) &&
               funcOpen(FunctionOpenDefine::FUNCTION_OPEN_ID_GOOGLE) && d.getGoogleState() == 1;
    case T::GROWTHUP:
        return listedOpen(T::GROWTHUP) && d.getIsCanGetGrowthReward();
    case T::ACCCHARGE:
        // Lit by an unclaimed day-3 or day-7 reward, or by a window not yet seen. On day 4 with
        // reward 3 taken and the window seen, 4 > 2 fails on the claim and 4 > 6 is false, so the
        // dot is off; on day 7 it returns until reward 7 is taken.
        return d.getIsInAccChargeActivity() &&
               ((d.getAccChargeDays() > 2 && !d.getAccChargeIsGetbyType(3)) ||
                (d.getAccChargeDays() > 6 && !d.getAccChargeIsGetbyType(7)) || !d.p_isacc_charge_Check);
    case T::ACCCHARGEHORSE:
        // The same day-3 and day-7 rule as the accumulated charge, on its own counters and its own
        // seen flag.
        return d.getIsInAccChargeHorseActivity() &&
               ((d.getAccChargeHorseDays() > 2 && !d.getAccChargeHorseIsGetbyType(3)) ||
                (d.getAccChargeHorseDays() > 6 && !d.getAccChargeHorseIsGetbyType(7)) || !d.p_isacc_charge_horseCheck);
    case T::ACCTASK: {
        bool can = false;
        // Checks the rewards of all stars, each against the finished count of its own star,
        // whereas getIsHaveCanGetAccTaskRewardByStar looks at one star.
        Proto::acc_quest_reward_proto::Instance().ListItem([&](const auto& row) {
            const auto id = Proto::decimalRowId<Proto::acc_quest_reward_proto>(row.id);
            if (id && !d.getAccTaskRewardIsGet(*id) && d.getAccTaskFinishNum(row.star) >= row.targetnum) {
                can = true;
            }
        });
        return can;
    }
    case T::FREETENDRAW: {
        NewBarManager* bar = newBar();
        // The seen flag of this event lives in NewBarManager, not in ActivityData.
        return bar && bar->getIsInFree10DrawActivity() && !bar->getIsFree10DrawCheck();
    }
    case T::FACEPAGE:
        return getIsFacePageShowTips();
    case T::SING_UP:
        return ask(&S::signTipVisible, "sign-in") && listedOpen(T::SING_UP);
    case T::BUYPHYDISCOUNT:
        return ask(&S::getIsInPhyAct, "stamina discount") && !d.p_discount_phy_Check;
    case T::EXPRUSHDISCOUNT:
        return heroes() && heroes()->getIsInExpRushAct() && !d.p_discount_exprush_Check;
    case T::COLLECTSHOPDISCOUNT:
        return ask(&S::getIsInCollegeDisCountAct, "college discount") && !d.p_discount_collect_Check;
    case T::BUY_MONEY:
        return ask(&S::getIsInGTMAct, "gold-to-money activity") && !d.p_buymoney_Check;
    case T::VIPEXP_DOUBLE:
        return charge() && charge()->getIsInDoubleVipExpAct() && !d.p_vipexpdouble_Check;
    case T::CHARGE_SEND_GOLD:
        return charge() && charge()->getIsInChargeSendGoldAct() && !d.p_chargesendgold_Check;
    case T::HEROEXPCRIT:
        return heroes() && heroes()->getIsInExpRushCrtAct() && !d.p_heroexpcrit_Check;
    case T::YAOSHAIZI:
        return d.getIsDiceCanUse();
    case T::BEATBOSS: {
        if (!d.getIsInBeatBossAct()) {
            return false;
        }
        bool can = false;
        Proto::k_g_boss_act_rewards_proto::Instance().ListItem([&](const auto& row) {
            const auto id = Proto::decimalRowId<Proto::k_g_boss_act_rewards_proto>(row.id);
            // The row id is the number of wins needed. With 4 wins and reward 1 already taken, id
            // 3 lights the dot and id 5 does not.
            if (id && !d.getBeatBossIsRecved(*id) && *id <= d.getBeatBossWinTimes()) {
                can = true;
            }
        });
        return can;
    }
    case T::DRAWREWARD:
        return d.getIsInDrawTenHeroAct() && !d.p_drawtenhero_Check;
    case T::BARDISCOUNT: {
        NewBarManager* bar = newBar();
        return bar && bar->getIsInDiscountAct() && !d.p_bardiscountact_Check;
    }
    case T::ACCCOST:
        // Seeing the window is not enough to turn this dot off: it stays lit as long as a spending
        // grade can be claimed.
        return d.getIsInAccCostAct() && (!d.p_acccost_Check || getIsCanGetAccCostReward());
    case T::CHRISTMAS_GIFT:
        return d.getIsInOpenGiftAct() && getOpenGiftIsFinish();
    case T::CHRISTMAS_LOGIN:
        return d.getIsInLoginGiftAct() && !d.getLoginGiftIsHadGet();
    case T::SCORE_TABLE:
        // The activity must be running and unseen, and a discount must exist for argument 1 or
        // argument 2; the second is asked only if the first says no.
        return ask(&S::scoreTableIsInActivity, "score table") && !d.p_scoretable_Check &&
               (H::callOr("ten-recruit discount", &S::getActTenRecruitIshaveDisCount, false, 1) ||
                H::callOr("ten-recruit discount", &S::getActTenRecruitIshaveDisCount, false, 2));
    default:
        return false;
    }
}

bool ActivityManager::getTipVisible(int32_t showType) const {
    for (T t : kDotOrder) {
        // The show type is tested first, so rules of other groups are not evaluated. The first lit
        // rule ends the search, which makes the order matter for cost but not for the result.
        if (getNeedShowTipByShowType(typeNumber(t), showType) && getRuleDot(typeNumber(t))) {
            return true;
        }
    }
    return false;
}

// Dots of single list rows, which differ from the button's rules in a few types. VIPEXP and
// SING_UP skip the open test, since getSortActivity lists open activities only. LEVELGIFT is
// handled here but is not in kDotOrder, so it lights its row without lighting a button.
bool ActivityManager::getTipsVisibleByType(int32_t type) const {
    switch (static_cast<T>(type)) {
    case T::LEVELGIFT:
        return m_data.getIsHaveCangetLevelGift();
    case T::VIPEXP:
        return vipCanGetExp() > 0;
    case T::REETRICTGIFT:
        // This row also carries the limited-time reminder, because tapping it is what sends the
        // acknowledgement in onChooseTag.
        return getRuleDot(typeNumber(T::REETRICTGIFT)) ||
               (listedOpen(T::LIMITTIME) && Global::use<ActivityTipManager>().getIsHaveTip(LIMIT_ACTIVITY_REMINDER));
    case T::LIMITTIME:
        // No dot on this row even while its rule is lit; the reminder is shown on the REETRICTGIFT
        // row instead.
        return false;
    case T::SING_UP:
        return ask(&S::signTipVisible, "sign-in");
    default:
        break;
    }
    const bool inRules =
        std::find(std::begin(kDotOrder), std::end(kDotOrder), static_cast<T>(type)) != std::end(kDotOrder);
    // A type outside kDotOrder gets no dot, so the row and the button rest on the same set of
    // rules.
    return inRules && getRuleDot(type);
}

// Turns an update kind into the id of the row to refresh, for
// ActivityTotalListWnd::updateTipVisible. The two numberings differ for the kinds in the switch,
// so passing a kind straight to a cell lookup could hit the wrong row.
int32_t ActivityManager::getTipsTypeByUpdateType(int32_t type) {
    switch (static_cast<TipType>(type)) {
    case TipType::LEVELGIFT:
        return typeNumber(T::LEVELGIFT);
    case TipType::FOOD:
        return typeNumber(T::FOOD);
    case TipType::CARD:
        return typeNumber(T::CARD);
    case TipType::VIPEXP:
        return typeNumber(T::VIPEXP);
    case TipType::TEAM:
        return typeNumber(T::TEAM);
    case TipType::RESTRICT:
    // Both kinds concern the same row, so both refresh it.
    case TipType::CHECKRESTRICT:
        return typeNumber(T::REETRICTGIFT);
    case TipType::GOOGLE:
        return typeNumber(T::GOOGLE);
    case TipType::GROWTHCANGE:
        return typeNumber(T::GROWTHUP);
    default:
        break;
    }
    // From the accumulated charge on, an update kind is the number of its activity type.
    if ((type >= typeNumber(T::ACCCHARGE) && type <= typeNumber(T::ACCCOST)) || type == typeNumber(T::CHRISTMAS_GIFT) ||
        type == typeNumber(T::CHRISTMAS_LOGIN) || type == typeNumber(T::CHARGE_SEND_GOLD) ||
        type == typeNumber(T::SCORE_TABLE)) {
        // Relies on the two enums sharing their numbers in this range. A new kind beyond ACCCOST
        // has to be added to the condition, or it falls through to the sign-in row.
        return type;
    }
    // Any kind not recognised above refreshes the sign-in row.
    return typeNumber(T::SING_UP);
}

// Refreshes one row in whichever list windows are set, then the main button, then the activity
// building in the city. Call it after the data has changed, because the rows and buttons work out
// their dots from the current state.
void ActivityManager::updateTipVisible(int32_t type) {
    if (m_wonderfulwnd) {
        m_wonderfulwnd->updateTipVisible(type, false);
    }
    if (m_chargetotalwnd) {
        m_chargetotalwnd->updateTipVisible(type, false);
    }
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdataTips(std::string(MainUIDefine::ACTIVITY), false);
    }
    if (Global::get<BuildingManager>()) {
        Global::use<BuildingManager>().updateBuildingTipVisibleByBuildingType(
            static_cast<int32_t>(BuildingDefine::BuildingType::HUODONG), 0);
    }
}

void ActivityManager::updateDailyActivityTip(int32_t type) {
    if (m_dailyWnd) {
        m_dailyWnd->updateTipVisible(type);
    }
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdataTips(std::string(MainUIDefine::GONGGAOTIP), false);
    }
}

// Generates one setter per seen flag. The flag is written before the refresh, since getRuleDot
// reads it during that refresh; the other way round the dot would stay lit. The tip argument must
// be the update kind that getTipsTypeByUpdateType maps to the same activity, or another row is
// refreshed.
#define KT_ACTIVITY_SEEN(setter, flag, tip)                                                                            \
    void ActivityManager::setter() {                                                                                   \
        m_data.flag = true;                                                                                            \
        updateTipVisible(TipType::tip);                                                                                \
    }
KT_ACTIVITY_SEEN(setAccChargeCheck, p_isacc_charge_Check, ACCCHARGE)
KT_ACTIVITY_SEEN(setAccChargeHorseCheck, p_isacc_charge_horseCheck, ACCCHARGEHORSE)
KT_ACTIVITY_SEEN(setDiscountPhyCheck, p_discount_phy_Check, BUYPHYDISCOUNT)
KT_ACTIVITY_SEEN(setDiscountExpRushCheck, p_discount_exprush_Check, EXPRUSHDISCOUNT)
KT_ACTIVITY_SEEN(setDiscountCollectCheck, p_discount_collect_Check, COLLECTSHOPDISCOUNT)
KT_ACTIVITY_SEEN(setBuyMoneyCheck, p_buymoney_Check, BUY_MONEY)
KT_ACTIVITY_SEEN(setVIPExpDoubelCheck, p_vipexpdouble_Check, VIPEXP_DOUBLE)
KT_ACTIVITY_SEEN(setHeroExpCritCheck, p_heroexpcrit_Check, HEROEXPCRIT)
KT_ACTIVITY_SEEN(setDrawTenHeroCheck, p_drawtenhero_Check, DRAWREWARD)
KT_ACTIVITY_SEEN(setBarDicountActCheck, p_bardiscountact_Check, BARDISCOUNT)
KT_ACTIVITY_SEEN(setAccCostActCheck, p_acccost_Check, ACCCOST)
KT_ACTIVITY_SEEN(setChargeSendGoldCheck, p_chargesendgold_Check, CHARGE_SEND_GOLD)
KT_ACTIVITY_SEEN(setScoreTableCheck, p_scoretable_Check, SCORE_TABLE)
#undef KT_ACTIVITY_SEEN

// --- Listed activities.

bool ActivityManager::passesListingRule(int32_t type) const {
    // With this payment flow supported, the CARD and GROWTHUP rows are withheld.
    const bool bluePay = BluePayFlow::isSupport();
    switch (static_cast<T>(type)) {
    case T::CARD:
        return !bluePay;
    case T::LIMITTIME:
        return newBar() && newBar()->getIsInActivity();
    case T::GOOGLE:
        return funcOpen(FunctionOpenDefine::FUNCTION_OPEN_ID_GOOGLE) && getGoogleActivityIsOpen();
    case T::GROWTHUP:
        // The growth fund leaves the list once the number of received rewards equals the table's
        // row count.
        return !bluePay && !getIsGrowthRewardAllget();
    case T::HEROSELL:
        return ask(&S::monthActivityIsOpen, "monthly hero sale");
    case T::ACCCHARGE:
        return m_data.getIsInAccChargeActivity();
    case T::FACEPAGE: {
        const auto* pf = PlatformBaseManager::Instance().PF();
        // Needs the Facebook switch as well as platform support, where a missing platform object
        // counts as support.
        return FaceBookUtil::isFacebookShow() && (!pf || pf->supportFB());
    }
    case T::ACCTASK:
        return m_data.getIsInAccTaskActivity();
    case T::FREETENDRAW:
        return newBar() && newBar()->getIsInFree10DrawActivity();
    case T::BUYPHYDISCOUNT:
        return ask(&S::getIsInPhyAct, "stamina discount");
    case T::EXPRUSHDISCOUNT:
        return heroes() && heroes()->getIsInExpRushAct();
    case T::COLLECTSHOPDISCOUNT:
        return ask(&S::getIsInCollegeDisCountAct, "college discount");
    case T::ACCCHARGEHORSE:
        return m_data.getIsInAccChargeHorseActivity();
    case T::BUY_MONEY:
        return ask(&S::getIsInGTMAct, "gold-to-money activity");
    case T::VIPEXP_DOUBLE:
        return charge() && charge()->getIsInDoubleVipExpAct();
    case T::HEROEXPCRIT:
        return heroes() && heroes()->getIsInExpRushCrtAct();
    case T::BEATBOSS:
        return m_data.getIsInBeatBossAct();
    case T::DRAWREWARD:
        return m_data.getIsInDrawTenHeroAct();
    case T::BARDISCOUNT:
        return newBar() && newBar()->getIsInDiscountAct();
    case T::ACCCOST:
        return m_data.getIsInAccCostAct();
    case T::CROSS_LIMIT:
    case T::GOLD_EGG:
        // These two are kept off the list even when ActivityTipManager reports them open.
        return false;
    case T::CHRISTMAS_GIFT:
        return m_data.getIsInOpenGiftAct();
    case T::CHRISTMAS_LOGIN:
        return m_data.getIsInLoginGiftAct();
    case T::LIMIT_ONCE:
        return charge() && charge()->getIsHaveUnCharged();
    case T::LIMIT_PACKET:
        return ask(&S::limitPacketIsInActivity, "limited packs");
    case T::CHARGE_SEND_GOLD:
        return charge() && charge()->getIsInChargeSendGoldAct();
    case T::SCORE_TABLE:
        return ask(&S::scoreTableIsInActivity, "score table");
    default:
        // A type without a rule of its own is listed whenever ActivityTipManager says it is open.
        return true;
    }
}

// Three-way comparison: orders 2 and 5 give -1, so the smaller order comes first in the list.
int ActivityManager::CompareActivity(const Row& one, const Row& two) {
    if (one.order > two.order) {
        return 1;
    }
    return one.order < two.order ? -1 : 0;
}

// The pointers lead into the activity_proto table itself, so nothing is copied here; a caller that
// keeps data copies it, as rowsOf does. A show type of -1 takes every group.
std::vector<const ActivityManager::Row*> ActivityManager::getSortActivity(int32_t showType) const {
    std::vector<const Row*> out;
    Proto::activity_proto::Instance().ListItem([&](const Row& row) {
        if (showType != -1 && showType != row.show_type) {
            return;
        }
        const auto type = Proto::decimalRowId<Proto::activity_proto>(row.id);
        // The row id is the activity type. An id that is not a decimal number drops the row before
        // either of the two open checks is asked.
        if (!type || !Global::use<ActivityTipManager>().getActivityIsOpen(*type) || !passesListingRule(*type)) {
            return;
        }
        out.push_back(&row);
    });
    // Stable, so that rows of one order keep their file order.
    std::stable_sort(out.begin(), out.end(), [](const Row* a, const Row* b) { return CompareActivity(*a, *b) < 0; });
    return out;
}

int32_t ActivityManager::getFirstTag() const {
    const auto list = getSortActivity(-1);
    // Returns 0 when nothing is listed, so callers have to treat 0 as no activity.
    if (list.empty()) {
        return 0;
    }
    return Proto::decimalRowId<Proto::activity_proto>(list.front()->id).value_or(0);
}

// Picks the window name and, for events that light until seen, sets the seen flag first. The flag
// is set even when there is no PopWindowManager to open the window afterwards.
void ActivityManager::onChooseTag(int32_t tag) {
    std::string_view wnd;
    switch (static_cast<T>(tag)) {
    case T::LEVELGIFT:
        // The level gifts light their row's dot, so their row leads to where they are claimed.
        wnd = WndNameDefine::ACTIVITY_LEVEL_GIFT_WND_NAME;
        break;
    case T::FOOD:
        wnd = WndNameDefine::ACTIVITY_FOODSHOP_WND_NAME;
        break;
    case T::CARD:
        wnd = WndNameDefine::ACTIVITY_CARD_WND_NAME;
        break;
    case T::VIPEXP:
        wnd = WndNameDefine::ACTIVITY_SENDGOLD_WND_NAME;
        break;
    case T::TEAM:
        wnd = WndNameDefine::ACTIVITY_TEAM_REWARD_WND_NAME;
        break;
    case T::REETRICTGIFT:
        // Opens no window from here: a waiting reminder is acknowledged with a message, and
        // without one the tap has no effect.
        if (Global::use<ActivityTipManager>().getIsHaveTip(LIMIT_ACTIVITY_REMINDER)) {
            Global::use<ActivityTipManager>().send_event_reminder_check_c2s(LIMIT_ACTIVITY_REMINDER);
        }
        return;
    case T::LIMITTIME:
        wnd = WndNameDefine::ACTIVITY_BARDISCOUNT_LIMIT_NAME;
        break;
    case T::GROWTHUP:
        wnd = WndNameDefine::ACTIVITY_GROUP_UP_NAME;
        break;
    case T::HEROSELL:
        wnd = WndNameDefine::MONTHACTIVITY_WND_NAME;
        break;
    case T::ACCCHARGE:
        setAccChargeCheck();
        wnd = WndNameDefine::ACTIVITY_ACC_CHARGE_NAME;
        break;
    case T::ACCTASK:
        wnd = WndNameDefine::ACTIVITY_TASK_WND_NAME;
        break;
    case T::FREETENDRAW:
        if (NewBarManager* bar = newBar()) {
            // This flag belongs to NewBarManager, so it is set there and not through one of the
            // generated setters.
            bar->setFree10DrawCheck(true);
        }
        wnd = WndNameDefine::ACTIVITY_FREE_TEN_DRAW_NAME;
        break;
    case T::BUYPHYDISCOUNT:
        setDiscountPhyCheck();
        wnd = WndNameDefine::ACTIVITY_PHY_DISCOUNT_NAME;
        break;
    case T::EXPRUSHDISCOUNT:
        setDiscountExpRushCheck();
        wnd = WndNameDefine::ACTIVITY_EXP_RUSH_DISCOUNT_NAME;
        break;
    case T::COLLECTSHOPDISCOUNT:
        setDiscountCollectCheck();
        wnd = WndNameDefine::ACTIVITY_COLLEGE_DISCOUNT_NAME;
        break;
    case T::ACCCHARGEHORSE:
        setAccChargeHorseCheck();
        wnd = WndNameDefine::ACTIVITY_ACC_CHARGE_HORSE_NAME;
        break;
    case T::SING_UP:
        wnd = WndNameDefine::ACTIVITY_SIGN_UP_WND_NAME;
        break;
    case T::BUY_MONEY:
        setBuyMoneyCheck();
        wnd = WndNameDefine::ACTIVITY_BUYMONEY_CRIT_NAME;
        break;
    case T::VIPEXP_DOUBLE:
        setVIPExpDoubelCheck();
        wnd = WndNameDefine::ACTIVITY_DOUBLE_VIP_NAME;
        break;
    case T::HEROEXPCRIT:
        setHeroExpCritCheck();
        wnd = WndNameDefine::ACTIVITY_HERO_EXP_CRIT_NAME;
        break;
    case T::YAOSHAIZI:
        wnd = WndNameDefine::ACTIVITY_YAOSHAIZI_WND_NAME;
        break;
    case T::BEATBOSS:
        // No seen flag here: the dot follows unclaimed rewards, so opening the window does not
        // clear it.
        wnd = WndNameDefine::ACTIVITY_BEAT_BOSS_WND_NAME;
        break;
    case T::DRAWREWARD:
        setDrawTenHeroCheck();
        wnd = WndNameDefine::ACTIVITY_ACC_TEN_DRAW_NAME;
        break;
    case T::BARDISCOUNT:
        setBarDicountActCheck();
        wnd = WndNameDefine::ACTIVITY_BAR_DISCOUNT_NAME;
        break;
    case T::ACCCOST:
        // Clears the unseen half of the rule; a claimable grade keeps the dot lit after this.
        setAccCostActCheck();
        wnd = WndNameDefine::ACTIVITY_ACC_COST_GOLD_NAME;
        break;
    case T::CHRISTMAS_GIFT:
        wnd = WndNameDefine::ACTIVITY_OPEN_GIFT_NAME;
        break;
    case T::CHRISTMAS_LOGIN:
        wnd = WndNameDefine::ACTIVITY_LOGIN_GIFT_NAME;
        break;
    case T::LIMIT_ONCE:
        wnd = WndNameDefine::NEW_LIMIT_CHARGE_WND_NAME;
        break;
    case T::LIMIT_PACKET:
        wnd = WndNameDefine::LIMITPACKET_WND_NAME;
        break;
    case T::CHARGE_SEND_GOLD:
        setChargeSendGoldCheck();
        wnd = WndNameDefine::ACTIVITY_CHARGESENDGOLD_WND_NAME;
        break;
    case T::SCORE_TABLE:
        setScoreTableCheck();
        wnd = WndNameDefine::ACTIVITY_SCORE_TABLE_NAME;
        break;
    default:
        // Types without a case end here and open nothing. Among them are NOTICE, GOOGLE, FACEPAGE
        // and FUNC_OPEN, whose windows are opened by DailyActivityTypeCell::onClickDetail.
        return;
    }
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(wnd, {});
    }
}

void ActivityManager::HideActivtyTotalWnd() {
    // Each list is hidden only if its window pointer is set, so the call does nothing when neither
    // is there.
    if (m_wonderfulwnd) {
        Global::use<PopWindowManager>().hide(WndNameDefine::ACTIVITY_WANDERFUL_WND_NAME, {});
    }
    if (m_chargetotalwnd) {
        Global::use<PopWindowManager>().hide(WndNameDefine::ACTIVITY_CHARGE_WND_NAME, {});
    }
}

} // namespace kt
