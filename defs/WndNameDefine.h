/*
 * Spells each window key once and then groups the keys into sets, from which the treatment of a
 * window on opening, showing and closing is read. The sets are independent, so one key may stand
 * in several: ROLE_WND_NAME is in six. Some sets refine another, as the two darkness sets do for
 * the black layer and the world-camera blur set does for the blur layer. A key that is in none of
 * them gets no special treatment. Names and sets are compile-time constants, so membership cannot
 * change while the program runs.
 */
#pragma once
// Window names: the key under which every window is opened, closed, looked up and registered with
// its templates, and the sets of windows the window framework treats specially. A name is
// compared exactly, case included.
#include "defs/NameList.h"

#include <string_view>

namespace kt {

// The names stand above the sets because the initializer of a static member can only use members
// declared before it; a new name has to go above the first set that lists it. Since the sets refer
// to the constants, a changed text reaches them by itself, but a template still registered under
// the old text no longer matches. When adding a window, go through all the sets, as nothing checks
// that a needed entry is there.
class WndNameDefine {
public:
    // This name and the two after it are in none of the sets.
    static constexpr std::string_view UI_BG_NAME = "UIbg";
    static constexpr std::string_view UI_MODE_BG_NAME = "ui_mode_bg";
    static constexpr std::string_view UI_BACK_BTN_NAME = "BackBtn";
    // Stops the tutorial when it has opened, gets a collider of its own size and the black layer,
    // and closes with the shrink effect. It is not in the opening set, so it appears without the
    // scale-in.
    static constexpr std::string_view COMMON_DIALOG = "common_dialog";
    // Shares the black layer and the shrink effect with COMMON_DIALOG but not the rest: it gets no
    // collider of its own size, and it only hides the current tutorial step where COMMON_DIALOG
    // stops the tutorial.
    static constexpr std::string_view TOP_DIALOG = "top_dialog";
    // In the same five sets as FIELD_BUY_LEFT_COUNT_WND: scale-in on opening, shrink on closing,
    // own collider, black layer and tutorial stop. A change meant for both purchase windows has to
    // be made for each of them.
    static constexpr std::string_view BUY_MONEY_WND = "BuymoneyWnd";
    // Has the black layer and nothing else from the sets, so unlike BUY_MONEY_WND it lets the
    // tutorial move on when it opens.
    static constexpr std::string_view COMMON_RESANDTIME_COST = "CommonResAndTimeCostWnd";
    // The four names from here to LOGIN_VISIT_BOX are in no set; the black layer starts with
    // LOGIN_REGIST_GIFT.
    static constexpr std::string_view LOGIN = "Login";
    static constexpr std::string_view LOGINBG = "LoginBg";
    // The key is the beginning of "LoginRegistGift", so the two are kept apart only by comparing
    // the whole text; a prefix search would mix them up.
    static constexpr std::string_view LOGINRegist = "LoginRegist";
    static constexpr std::string_view LOGIN_VISIT_BOX = "LoginVisitBox";
    static constexpr std::string_view LOGIN_REGIST_GIFT = "LoginRegistGift";
    // The seven account names from here to LOGOUT_ACCOUNT_INFO_WND all have the black layer. Their
    // texts join the words with underscores, which belong to the key: "AccountInfoWnd" would not
    // find "Account_Info_Wnd".
    static constexpr std::string_view LOGIN_ACCOUNT_INFO_WND = "Login_Account_Info_Wnd";
    // The text is also the end of the login and logout account keys, so a search for a part of the
    // name would hit three windows.
    static constexpr std::string_view ACCOUNT_INFO_WND = "Account_Info_Wnd";
    static constexpr std::string_view ACCOUNT_BIND_WND = "Account_Bind_Wnd";
    static constexpr std::string_view ACCOUNT_TIPS_WND = "Account_Tips_Wnd";
    static constexpr std::string_view ACCOUNT_BIND_GIFT_WND = "Account_Bind_Gift_Wnd";
    static constexpr std::string_view ACCOUNT_UNBIND_CONFIRM_WND = "Account_UnBind_Confirm_Wnd";
    // Besides the black layer it hides the current tutorial step, which of all the names only this
    // one and TOP_DIALOG do through the hide set.
    static constexpr std::string_view LOGOUT_ACCOUNT_INFO_WND = "Logout_Account_Info_Wnd";
    // Scales in, shrinks away and has the black layer, and a tap on its background collider goes
    // to the click-outside hook. It is in no tutorial set, so opening it moves the tutorial on,
    // unlike the two purchase windows with the same effects.
    static constexpr std::string_view NOTICE = "Notice";
    static constexpr std::string_view SERVER_LIST = "ServerList";
    static constexpr std::string_view CREATE_ROLE = "CreateRole";
    // The text does not follow the constant: the window is registered as "VersionUpdateWnd", which
    // is the word to search for in templates and logs.
    static constexpr std::string_view LOAD_SCENE_WND = "VersionUpdateWnd";
    // "battle_wnd" is the tail of this key, so the two battle windows are distinct only in a
    // comparison of the whole text.
    static constexpr std::string_view AUTO_BATTLE_WND = "auto_battle_wnd";
    static constexpr std::string_view NORMAL_TIPS = "normalTips";
    // Has the black layer and is in no other set; the main screen and the world camera stay as
    // they are.
    static constexpr std::string_view CHAT_WND = "ChatWnd";
    // Three battle names lie close together: "battle_wnd" here, "BattleUI" in BATTLE_UI and the
    // number UIDefine::BATTLE_UI, which is an interface kind and no window key.
    static constexpr std::string_view BATTLE_WND = "battle_wnd";
    // Neither this nor the transfer variant is in a set, so the sets leave the main screen, the
    // cameras and the layers untouched for them.
    static constexpr std::string_view LOADING_WND = "LoadingWnd";
    static constexpr std::string_view LOADINGTRANSFER_WND = "LoadingTransferWnd";
    // This and BLACK_WND are themselves in no set, so neither is given a blur or black layer of
    // its own.
    static constexpr std::string_view BLUR_WND = "BlurWnd";
    static constexpr std::string_view BLACK_WND = "BlackWnd";
    // Switches the main-screen layer off but not the world camera. Once open it moves the tutorial
    // on and hides the step that is then shown.
    static constexpr std::string_view COLLEGE_WND = "CollegeWnd";
    // A first-level window, so it is stacked with the other five. It switches the world camera off
    // and has the blur layer, and it is the one first-level window that is not in the set
    // switching the main-screen layer off.
    static constexpr std::string_view SKILL_WND = "SkillWnd";
    // A tap on its background collider goes to the click-outside hook, and after opening it moves
    // the tutorial on and hides the new step. SKILL_WND has neither of these.
    static constexpr std::string_view SKILL_SHOW_WND = "SkillShowWnd";
    // First-level, and it switches off both the main-screen layer and the world camera. It has
    // neither the black nor the blur layer.
    static constexpr std::string_view PROMOTE_WND = "PromoteWnd";
    // In no set, unlike PROMOTE_WND. The small p in the middle belongs to the key.
    static constexpr std::string_view PROMOTE_PREVIEW_WND = "PromotepreviewWnd";
    // The capital N counts: "WorldWnd" would be a different name and would not match.
    static constexpr std::string_view OUTPOST_WND_NAME = "WorldWNd";
    // Hides the main screen and has the blur layer, without the black one. FRIEND_WND_NAME is in
    // exactly the same two sets.
    static constexpr std::string_view FIELD_REWARD = "FieldRewardWnd";
    // Its only set is the one that leaves the tutorial as it is; without that entry the opening of
    // the result would move the tutorial on.
    static constexpr std::string_view FIELD_RESULT_WND = "FieldResultWnd";
    // First-level, switches off the main-screen layer and the world camera, and has the black
    // layer. CHARGE_WND_NAME is in the same four sets.
    static constexpr std::string_view EMBATTLE_WND_NAME = "EmBattleWnd";
    static constexpr std::string_view FOLLOWER_WND_NAME = "FollowerWnd";
    // Treated exactly like BUY_MONEY_WND, including the tutorial stop, which stands before any
    // moving on.
    static constexpr std::string_view FIELD_BUY_LEFT_COUNT_WND = "FieldBuyLeftCountWnd";
    static constexpr std::string_view FIELD_SWAP_WND = "FieldSwapWnd";
    // Gets a collider of its own size and the black layer. The success windows that follow are
    // treated differently: they pass the tap to the click-outside hook instead.
    static constexpr std::string_view BOX_REWARD_WND = "BoxWnd";
    // Has the black layer at its darkest and passes background taps to the click-outside hook.
    // When it has opened, the tutorial moves on and the step then shown is hidden.
    static constexpr std::string_view BOX_REWARD_SUCCESS_WND = "BoxSuccessWnd";
    // In the same four sets as BOX_REWARD_SUCCESS_WND. The two must be kept in step, since the
    // title is no reason in the sets for a different treatment.
    static constexpr std::string_view BOX_REWARD_SUCCESS_WITH_TITLE_WND = "BoxSuccesswithTitleWnd";
    static constexpr std::string_view SERVERGIFT_ROB_SUCCESS_WND = "ServerGiftRobSuccessWnd";
    static constexpr std::string_view FIELD_STRATEGY_WND = "FieldStrategyWnd";
    // The text starts with "Changjing" and not with "Field", so a search for the field windows by
    // their text misses it. It has the black layer.
    static constexpr std::string_view FIELD_PROGRESS_WND = "ChangjingProgressWnd";
    // The text says Join where the constant says SHOW. It switches off the main-screen layer and
    // the world camera and has the blur layer; it is in no tutorial set, so its opening moves the
    // tutorial on.
    static constexpr std::string_view MUTILPLAYER_INSTANCE_SHOW_WND_NAME = "MutilPlayerJoinWnd";
    // Switches the same layer and camera off as the SHOW window but has no blur, and it leaves the
    // tutorial as it is.
    static constexpr std::string_view MUTILPLAYER_INSTANCE_WND_NAME = "MutilPlayerInstanceWnd";
    // Only has the black layer, so the main-screen layer and the world camera are not switched off
    // for it.
    static constexpr std::string_view MUTILPLAYER_INSTANCE_INV_WND_NAME = "MutilPlayerInstanceInvWnd";
    // In the same two sets as BOX_REWARD_WND: own collider and black layer.
    static constexpr std::string_view EVERYDAY_BOX_REWARD_WND = "EveryDayBoxWnd";
    // Stops the tutorial and has the black layer at its darkest. HERO_UPLEVEL_WND_NAME sounds
    // alike but is treated otherwise: it leaves the tutorial as it is and has no black layer.
    static constexpr std::string_view ROLE_LEVEL_UP_WND = "RoleLevelWnd";
    static constexpr std::string_view EXCHANGE_BUILDING_NAME = "ExchangeBuildingWnd";
    // In five sets: first-level, main-screen layer off, world camera off, blur layer, and it alone
    // has its blur picture taken from the world camera every time. The last set has a meaning only
    // because the window is in the blur set too, so the two entries belong together.
    static constexpr std::string_view EXCHANGE_WND_NAME = "ExchangeWnd";
    // The key has a capital C in "ExChange", as has the one of the show window, while
    // "ExchangeWnd" and "ExchangeBuildingWnd" have a small one.
    static constexpr std::string_view EXCHANGE_REWARD_WND = "ExChangeRewardWnd";
    static constexpr std::string_view EXCHANGE_SHOW_WND_NAME = "ExChangeShowWnd";
    // Hides the main screen, has the black layer and leaves the tutorial as it is, so a tutorial
    // step can carry on while the quest window is open.
    static constexpr std::string_view TASK_WND_NAME = "TaskWnd";
    // Has the black layer and passes background taps to the click-outside hook. Unlike
    // TASK_WND_NAME it neither hides the main screen nor holds the tutorial where it is.
    static constexpr std::string_view TASK_OBATIN_WND_NAME = "TaskObtainWnd";
    static constexpr std::string_view Mission_WND_NAME = "MissionWnd";
    // Switches off the main-screen layer and the world camera and leaves the tutorial as it is.
    static constexpr std::string_view LIBRARY_WND_NAME = "LibraryWnd";
    // Differs from the library window in all its sets: it hides the main screen and has the black
    // layer, but the world camera stays on and its opening moves the tutorial on.
    static constexpr std::string_view LIBRARY_ONE_WND_NAME = "LibraryOneWnd";
    // In six sets, more than the other names: first-level, main screen hidden, main-screen layer
    // off, world camera off, and both the black and the blur layer. A change to the handling of
    // one of these sets shows up here, which makes it a good window to try such a change on.
    static constexpr std::string_view ROLE_WND_NAME = "RoleWnd";
    // This and the resource window after it have the black layer and pass background taps to the
    // click-outside hook; they are in none of the other sets of ROLE_WND_NAME.
    static constexpr std::string_view ROLE_INFO_WND_NAME = "RoleInfoWnd";
    static constexpr std::string_view ROLE_RESINFO_WND_NAME = "RoleResInfoWnd";
    // Has the blur layer and is in no other set.
    static constexpr std::string_view SELECT_EQUIP_WND_NAME = "SelectEquipWnd";
    // The words are turned round in the text: the key is "RoleSelectWnd", not "SelectRoleWnd".
    static constexpr std::string_view SELECT_ROLE_WND_NAME = "RoleSelectWnd";
    // In no set, while RETURN_POINT_WND_NAME, which differs by one word, has the black layer.
    static constexpr std::string_view ROLE_POINT_RESET_WND_NAME = "ResetPointWnd";
    // The three HERO_EXP names have texts that start with "RoleExp", and all three have the black
    // layer. SWAP in the constant is "Rush" in the text.
    static constexpr std::string_view HERO_EXP_SWAP_WND_NAME = "RoleExpRushWnd";
    static constexpr std::string_view HERO_EXP_ITEM_WND_NAME = "RoleExpItemWnd";
    static constexpr std::string_view HERO_EXP_SWAP_TIP_WND_NAME = "RoleExpRushTipWnd";
    static constexpr std::string_view RETURN_POINT_WND_NAME = "ReturnPointWnd";
    static constexpr std::string_view EQUIP_GEM_STONE_WND_NAME = "EquipGemStoneSelectWnd";
    // The text is "EquipTipsWnd" without any sign of UN; searching the templates by the constant's
    // words would not find it. It has the black layer.
    static constexpr std::string_view UN_EQUIP_WND_NAME = "EquipTipsWnd";
    // Has the black layer, and a tap on its background collider goes to the click-outside hook.
    static constexpr std::string_view PROPO_TIP_WND_NAME = "PropoTipsWnd";
    // Hides the main screen and has the black layer. It is not in the set that switches the
    // main-screen layer off, so the two sets must not be taken for one.
    static constexpr std::string_view ITEM_WND_NAME = "ItemWnd";
    // Shrinks on closing but does not scale in on opening, as the opening set has only the two
    // purchase windows and the notice. It also has the black layer.
    static constexpr std::string_view ITEM_SELL_WND_NAME = "ItemSellWnd";
    static constexpr std::string_view ITEM_STRENGTH_WND = "StrengthWnd";
    // In no set, unlike the sell window with the shrink effect.
    static constexpr std::string_view ITEM_ONEKEY_SELL_WND = "OneKeySellWnd";
    // The small u in "Batchuse" belongs to the key, as in "CarduseWnd". This window has the black
    // layer; the card one is in no set.
    static constexpr std::string_view ITEM_BATCH_USE_WND = "BatchuseWnd";
    static constexpr std::string_view ITEM_BATCH_BUY_WND = "ItemBatchBuyWnd";
    static constexpr std::string_view ITEM_CARD_USE_WND = "CarduseWnd";
    static constexpr std::string_view ITEM_BOXPREVIEW_WND = "BoxPreviewWnd";
    // Has the black layer and passes background taps to the click-outside hook.
    static constexpr std::string_view ITEM_SUIT_WND = "SuitWnd";
    // Easily confused with CHOOSE_ITEM_WND, whose key is "ChooseItemWnd" with the words turned
    // round. They are two windows, both with the black layer.
    static constexpr std::string_view ITEM_CHOOSE_WND = "ItemChooseWnd";
    // This and the gem-stone variant after it have the black layer and leave the tutorial as it
    // is, so looking at an item in the middle of a step does not move the tutorial on.
    static constexpr std::string_view EQUIP_INFO_WND = "EquipInfoWnd";
    static constexpr std::string_view EQUIP_GEMSTONE_INFO_WND = "EquipGemStoneInfoWnd";
    static constexpr std::string_view ITEM_COST_CHOOSE_WND = "ItemCostChooseWnd";
    // The key is "OldBarWnd"; the plain "BarWnd" belongs to NEWBAR_WND_NAME. Taking the key from
    // the constant's words would give the other window.
    static constexpr std::string_view BAR_WND_NAME = "OldBarWnd";
    // Switches off the main-screen layer but not the world camera, and is in no other set.
    static constexpr std::string_view BAR_SELECT_WND_NAME = "BarSelectWnd";
    // A key of its own beside "BarRecruitSuccessWnd" of NEWBAR_RECRUIT_SUCCESS_WND_NAME: the
    // spelling and the small s set them apart. Only the other one is in the sets.
    static constexpr std::string_view BAR_RECUIT_SUCCESS_WND_NAME = "BarRecuitsuccessWnd";
    // The names from here to TRANSLATE_TIPS end in TIPS while their texts end in the singular
    // "Tip", and they are in no set.
    static constexpr std::string_view SCHOOL_SKILL_TIPS = "SchoolSkillTip";
    static constexpr std::string_view ITEM_TIPS = "ItemShowTip";
    static constexpr std::string_view RIDE_SKILL_TIPS = "RideSkillTip";
    static constexpr std::string_view TRANSLATE_TIPS = "TranslateTip";
    // EXPLAIN_WND and EXPLAIN_TIPS differ only in the ending of their texts; the window has the
    // black layer and the tip is in no set.
    static constexpr std::string_view EXPLAIN_WND = "ExplainWnd";
    static constexpr std::string_view EXPLAIN_TIPS = "ExplainTip";
    // The three interface names are keys of windows and are in no set. The sets that hide the main
    // screen list the windows that cause it and not the main screen itself.
    static constexpr std::string_view MAIN_UI = "MainUI";
    static constexpr std::string_view FIELD_UI = "FieldUI";
    static constexpr std::string_view BATTLE_UI = "BattleUI";
    // Has the black layer and leaves the tutorial as it is, so pausing a battle does not count as
    // the next tutorial step.
    static constexpr std::string_view BATTLE_PAUSE_WND = "BattlePauseWnd";
    // Hides the main screen and has the blur layer; its chat window is in no set and its gift
    // window only has the black layer.
    static constexpr std::string_view FRIEND_WND_NAME = "FriendWnd";
    static constexpr std::string_view FRIEND_CHAT_NAME = "FriendChatWnd";
    static constexpr std::string_view FRIEND_GIFT_WND_NAME = "FriendGiftWnd";
    static constexpr std::string_view CHECK_ROLE_WND_NAME = "CheckRoleWnd";
    // Switches off the main-screen layer and has the black layer, the same two sets as
    // SIGN_WND_NAME. The world camera stays on.
    static constexpr std::string_view MAIL_WND_NAME = "MailWnd";
    static constexpr std::string_view GUIDE_WND_NAME = "GuideWnd";
    static constexpr std::string_view FIRSTSCENARIO_WND_NAME = "FirstScenarioWnd";
    static constexpr std::string_view SCENARIOBOSS_WND_NAME = "ScenarioBossWnd";
    static constexpr std::string_view SCENARIOTALK_WND_NAME = "ScenarioTalkWnd";
    // Hides the main screen and switches off its layer, like BLACKMARKET_LIMIT_WND. The shop names
    // between them are in no set, apart from the purchase window with the black layer.
    static constexpr std::string_view BLACKMARKET_UIWND_NAME = "BlackMarketWnd";
    static constexpr std::string_view BLACKMARKET_COLLEGESHOP_WND = "CollegeShopWnd";
    static constexpr std::string_view BLACKMARKET_MALLSHOP_WND = "MallShopWnd";
    // The text "BuyGoodsWnd" names neither the market nor the mall, so it has to be searched for
    // by itself.
    static constexpr std::string_view BLACKMARKET_MALLSHOP_BUY_WND = "BuyGoodsWnd";
    static constexpr std::string_view BLACKMARKET_STONESHOP_WND = "StoneShopWnd";
    static constexpr std::string_view BLACKMARKET_RESSHOP_WND = "ResShopWnd";
    // In the same two sets as the market window itself, which the other shops are not, although
    // the name is built like theirs.
    static constexpr std::string_view BLACKMARKET_LIMIT_WND = "LimitShopWnd";
    static constexpr std::string_view RACING_WND_NAME = "RaceWnd";
    // Stops the tutorial and has the black layer. NEW_FUNCOPEN_WND has almost the same name but
    // the key "NewFuncOpenNoticeWnd", and it does not stop the tutorial.
    static constexpr std::string_view NEW_FUNC_OPEN_NAME = "NewFunctionWnd";
    // In the same two sets as NEW_FUNC_OPEN_NAME. The other two windows with GOOGLE in their names
    // do not stop the tutorial.
    static constexpr std::string_view NEW_GOOGLE_OPEN_NAME = "GoogleOpenWnd";
    // All names from here to ACTIVITY_SCORE_TABLE_NAME have the black layer, and only
    // DAILY_ACTIVITY_WND_NAME is in a second set. None is in a tutorial set, so each of them moves
    // the tutorial on when it has opened. An activity window added here needs its own entry in the
    // black-layer set.
    static constexpr std::string_view ACTIVITY_WANDERFUL_WND_NAME = "ActivityWanderFulWnd";
    static constexpr std::string_view ACTIVITY_CHARGE_WND_NAME = "ActivityChargeWnd";
    // Besides the black layer it passes background taps to the click-outside hook, as the one
    // activity window that does.
    static constexpr std::string_view DAILY_ACTIVITY_WND_NAME = "DailyActivityWnd";
    // The text is "FacePageWnd", not a form of the constant's words; FACEBOOK_WND_NAME is a
    // separate window.
    static constexpr std::string_view FANS_PAGE_WND_NAME = "FacePageWnd";
    static constexpr std::string_view ACTIVITY_GOOGLE_WND_NAME = "ActivityGoogleWnd";
    // Only has the black layer, so the notice lets the tutorial move on where NEW_FUNC_OPEN_NAME
    // stops it.
    static constexpr std::string_view NEW_FUNCOPEN_WND = "NewFuncOpenNoticeWnd";
    static constexpr std::string_view ACTIVITY_CARD_WND_NAME = "ActivityCardWnd";
    static constexpr std::string_view ACTIVITY_FOODSHOP_WND_NAME = "ActivityFoodShopWnd";
    static constexpr std::string_view ACTIVITY_SENDGOLD_WND_NAME = "ActivitySendGoldWnd";
    static constexpr std::string_view ACTIVITY_YAOSHAIZI_WND_NAME = "ActivityYaoShaiZiWnd";
    static constexpr std::string_view ACTIVITY_TASK_WND_NAME = "ActivityAccTaskWnd";
    static constexpr std::string_view ACTIVITY_BEAT_BOSS_WND_NAME = "ActivityAccBeatWnd";
    static constexpr std::string_view ACTIVITY_TEAM_REWARD_WND_NAME = "ActivityTeamRewardtWnd";
    // "ActivitySignWnd" and the plain "SignWnd" of SIGN_WND_NAME are two windows; only the latter
    // switches the main-screen layer off.
    static constexpr std::string_view ACTIVITY_SIGN_UP_WND_NAME = "ActivitySignWnd";
    static constexpr std::string_view ACTIVITY_OPEN_GIFT_NAME = "ActivityOpenGiftWnd";
    static constexpr std::string_view ACTIVITY_GROUP_UP_NAME = "ActivityGropupGiftWnd";
    static constexpr std::string_view ACTIVITY_FREE_TEN_DRAW_NAME = "ActivityFreeTenDrawWnd";
    // Three keys are about a bar discount: "ActivityBarDisLimitWnd" here,
    // "ActivityBarDiscountActWnd" in ACTIVITY_BAR_DISCOUNT_NAME and "NewBarDiscountWnd" in
    // NEWBAR_TEHUI_WND_NAME. The first two have the black layer and the third is in no set.
    static constexpr std::string_view ACTIVITY_BARDISCOUNT_LIMIT_NAME = "ActivityBarDisLimitWnd";
    static constexpr std::string_view ACTIVITY_ACC_CHARGE_NAME = "ActivityAccChargeWnd";
    static constexpr std::string_view ACTIVITY_ACC_CHARGE_HORSE_NAME = "ActivityAccChargeHorseWnd";
    static constexpr std::string_view ACTIVITY_HERO_EXP_CRIT_NAME = "ActivityHeroExpCritWnd";
    static constexpr std::string_view ACTIVITY_BUYMONEY_CRIT_NAME = "ActivityBuyMoneyCritWnd";
    // The key has "Collect" where the constant has COLLEGE, so use the constant and do not form
    // the text from its name.
    static constexpr std::string_view ACTIVITY_COLLEGE_DISCOUNT_NAME = "ActivityCollectDiscountWnd";
    static constexpr std::string_view ACTIVITY_PHY_DISCOUNT_NAME = "ActivityPhyDiscountWnd";
    static constexpr std::string_view ACTIVITY_EXP_RUSH_DISCOUNT_NAME = "ActivityExprushDiscountWnd";
    static constexpr std::string_view ACTIVITY_DOUBLE_VIP_NAME = "ActivityDoubleVIPExpWnd";
    static constexpr std::string_view ACTIVITY_LOGIN_GIFT_NAME = "ActivityLoginRewardWnd";
    static constexpr std::string_view ACTIVITY_ACC_TEN_DRAW_NAME = "ActivityAccTenDrawWnd";
    static constexpr std::string_view ACTIVITY_BAR_DISCOUNT_NAME = "ActivityBarDiscountActWnd";
    static constexpr std::string_view ACTIVITY_ACC_COST_GOLD_NAME = "ActivityAccCostGoldWnd";
    // A window apart from SCORETABLEWND_WND_NAME: this one has the black layer, that one switches
    // the world camera off.
    static constexpr std::string_view ACTIVITY_SCORE_TABLE_NAME = "ActivityScoreTableWnd";
    // The four names from here to ACTIVITY_CHARGESENDGOLD_WND_NAME have the black layer; the level
    // gift after them is in no set.
    static constexpr std::string_view ACCCHARGE_CHOOSE_WND_NAME = "AccChargeChooseWnd";
    static constexpr std::string_view ACCCHARGE_BOX_WND_NAME = "AccChargeBoxWnd";
    // Written "Shaizi" with a small z, while the activity window has "ShaiZi"; with exact
    // comparison the part cannot be copied from one key to the other.
    static constexpr std::string_view YAOSHAIZI_TIP_WND_NAME = "YaoShaiziTipWnd";
    static constexpr std::string_view ACTIVITY_CHARGESENDGOLD_WND_NAME = "ActivityChargeSendGoldWnd";
    static constexpr std::string_view ACTIVITY_LEVEL_GIFT_WND_NAME = "ActivityLevelGiftWnd";
    // The six names from here to CHANGE_NAME_TIP_WND_NAME have the black layer.
    static constexpr std::string_view SETTING_WND_NAME = "SettingWnd";
    // The one among these settings windows that passes background taps to the click-outside hook.
    static constexpr std::string_view GIFT_CODE_WND_NAME = "GiftCodeWnd";
    static constexpr std::string_view DOWNLOAD_GIFT_WND_NAME = "DownLoadGiftWnd";
    static constexpr std::string_view LANGUAGE_SETTING_WND_NAME = "LanguageSettingWnd";
    static constexpr std::string_view CHANGE_NAME_WND_NAME = "ChangeNameWnd";
    static constexpr std::string_view CHANGE_NAME_TIP_WND_NAME = "ChangeNameTipWnd";
    // First-level like EMBATTLE_WND_NAME and in the same four sets. The other charge windows are
    // not first-level, so they are not part of the stack that shows only its top window.
    static constexpr std::string_view CHARGE_WND_NAME = "ChargeWnd";
    static constexpr std::string_view FIRST_CHARGE_WND_NAME = "FirstChargeWnd";
    // In no set, while FIRST_CHARGE_WND_NAME and LIMITPACKET_WND_NAME on either side have the
    // black layer.
    static constexpr std::string_view NEW_LIMIT_CHARGE_WND_NAME = "NewLimitChargeWnd";
    static constexpr std::string_view LIMITPACKET_WND_NAME = "LimitPacketWnd";
    static constexpr std::string_view VIP_EFFECT_WND_NAME = "VipEffectWnd";
    static constexpr std::string_view CHARGE_SUCCESS_WND = "ChargeSuccessWnd";
    // Switches the main-screen layer off and has the black layer. The repair and the accumulated
    // reward windows only have the black layer.
    static constexpr std::string_view SIGN_WND_NAME = "SignWnd";
    // Leaves the tutorial as it is and passes background taps to the click-outside hook. It stands
    // between the sign windows but is treated like none of them.
    static constexpr std::string_view HERO_UPLEVEL_WND_NAME = "HeroUpLevelWnd";
    static constexpr std::string_view SIGN_REPAIR_WND_NAME = "RepairSignWnd";
    static constexpr std::string_view SIGN_ACC_REWARD_WND_NAME = "SignAccWnd";
    // Switches the main-screen layer off and is in both the black-layer and the blur-layer set, as
    // are only two others, ROLE_WND_NAME and GUILD_APPLY_WND_NAME. The arena windows after it only
    // have the black layer.
    static constexpr std::string_view ARENA_WND_NAME = "ArenaWnd";
    static constexpr std::string_view ARENA_EXPLAIN_WND_NAME = "ArenaExplainWnd";
    static constexpr std::string_view ARENA_RECORD_WND_NAME = "ArenaRecordWnd";
    static constexpr std::string_view ARENA_BREAK_WND_NAME = "ArenaBreakWnd";
    static constexpr std::string_view ARENA_SHOP_WND_NAME = "ArenaShopWnd";
    static constexpr std::string_view ARENA_TOP_RECORD_WND_NAME = "ArenaTopRecordWnd";
    static constexpr std::string_view RANK_WND_NAME = "RankWnd";
    static constexpr std::string_view RANK_DEAILWND_NAME = "RankDetailWnd";
    // Has the black layer and passes background taps to the click-outside hook; the rank windows
    // before it and the role picture windows after it only have the layer.
    static constexpr std::string_view ACHIEVEMENT_WND_NAME = "AchievementWnd";
    static constexpr std::string_view BUYICON_WND_NAME = "BuyIconWnd";
    static constexpr std::string_view CHANGEROLEFRAME_WND_NAME = "ChooseRoleFrameWnd";
    static constexpr std::string_view CHANGEROLEICONANDFRAME_WND_NAME = "ChangeRoleIconAndFrameWnd";
    static constexpr std::string_view CHANGEROLEGENDER_WND_NAME = "ChangeRoleGenderWnd";
    // Hides the main screen, switches its layer off and counts as a scene interface, so it stays
    // open when all other windows are closed. Code that relies on closing everything has to close
    // it by name. LEAGUEWAR_KINGUI_WND is in the same three sets.
    static constexpr std::string_view GUILD_WND_NAME = "GuildWnd";
    // The text says Join where the constant says APPLY. It hides the main screen and has both the
    // black and the blur layer, but it is no scene interface, so closing all windows closes it,
    // unlike GUILD_WND_NAME.
    static constexpr std::string_view GUILD_APPLY_WND_NAME = "GuildJoinWnd";
    // The names from here to GUILD_WELFARE_NAME all have the black layer. Only GUILD_FUNC_NAME
    // among them is in a further set, for a darker layer.
    static constexpr std::string_view GUILD_CREATE_SUCCESS_WND_NAME = "GuildCreateWnd";
    static constexpr std::string_view GUILD_MEMBER_LIST_WND_NAME = "GuildMemberListWnd";
    static constexpr std::string_view GUILD_MANAGER_WND_NAME = "GuildManageWnd";
    static constexpr std::string_view GUILD_ACTION_WND_NAME = "GuildActionWnd";
    // Three keys contain "Position": "GuildPositionWnd" to appoint, "GuildChangePositionWnd" to
    // change and "GuildAbdicatePositionWnd" to step down. They are separate windows.
    static constexpr std::string_view GUILD_APPOINT_WND_NAME = "GuildPositionWnd";
    static constexpr std::string_view GUILD_CHANGEPOS_WND_NAME = "GuildChangePositionWnd";
    static constexpr std::string_view GUILD_ABDICATE_WND_NAME = "GuildAbdicatePositionWnd";
    static constexpr std::string_view GUILD_RANK_WND_NAME = "GuildRankWnd";
    static constexpr std::string_view GUILD_CHANGE_FLAG_NAME = "GuildChangeFlagWnd";
    static constexpr std::string_view GUILD_QUIT_NAME = "GuildQuitTipWnd";
    static constexpr std::string_view GUILD_DISBAND_NAME = "GuildDisbandTipWnd";
    static constexpr std::string_view GUILD_TRANSFORM_NAME = "GuildTransTipWnd";
    static constexpr std::string_view GUILD_CHANGEPASSWORD_NAME = "GuildChangePasswordWnd";
    static constexpr std::string_view GUILD_CHANGE_NOTICE_NAME = "GuildExchangenoticeWnd";
    static constexpr std::string_view GUILD_LOG_NAME = "GuildLogWnd";
    // Has the darker black layer: between the darkest of the reward windows and the lighter one of
    // the other windows. It needs both entries, since the darkness set only refines the
    // black-layer set.
    static constexpr std::string_view GUILD_FUNC_NAME = "GuildFuncWnd";
    static constexpr std::string_view GUILD_CONSTRUCTION_NAME = "GuildConstructionWnd";
    static constexpr std::string_view GUILD_CONSTRUCTION_RECORD_NAME = "GuildConstructionRecordWnd";
    static constexpr std::string_view GUILD_WELFARE_NAME = "GuildWelfareWnd";
    // The shop and GUILD_TASK_WND_NAME are in no set, while the GUILD_TASK_DIS window after them
    // has the black layer.
    static constexpr std::string_view GUILD_SHOP_NAME = "GuildShopWnd";
    static constexpr std::string_view GUILD_TASK_WND_NAME = "GuildTaskWnd";
    static constexpr std::string_view GUILD_TASK_DIS_WND_NAME = "GuildTaskDisWnd";
    // The second of the two windows with the darker black layer.
    static constexpr std::string_view GUILD_ACTIVITY_WND_NAME = "GuildActivityWnd";
    // The key is "GuildBussinessUIWnd", with no trace of ESCORT. It hides the main screen and, as
    // a scene interface, stays open when the others are closed; PATA_UI_WND_NAME is in the same
    // two sets.
    static constexpr std::string_view GUILDESCORT_WND_NAME = "GuildBussinessUIWnd";
    // The six escort windows from here to GUILDESCORT_RECORD_NAME have the black layer. Their
    // texts start with "Guild" like those of other guild windows, so only the constants show that
    // they belong together.
    static constexpr std::string_view GUILDESCORT_GOODS_WND_NAME = "GuildEscortChooseWnd";
    static constexpr std::string_view GUILDESCORT_ACCEPT_SUCCESS_NAME = "GuildAcceptTipWnd";
    static constexpr std::string_view GUILDESCORT_TEAM_NAME = "GuildMakeTeamWnd";
    static constexpr std::string_view GUILDESCORT_TEAM_INFO_NAME = "GuildRobotWnd";
    // One of several result keys: "GuildResultWnd" is the escort's, "GuildBattleResultWnd" and
    // "GuildRoundResultWnd" belong to the guild battle.
    static constexpr std::string_view GUILDESCORT_RESULT_NAME = "GuildResultWnd";
    static constexpr std::string_view GUILDESCORT_RECORD_NAME = "GuildRecordWnd";
    // The text starts with "GuildBattle" although the constant belongs to the escort group, and it
    // ends in "Notice" instead of "Wnd". It is in no set.
    static constexpr std::string_view GUILDESCORT_REPLY_WAIT_NAME = "GuildBattleWaitNotice";
    static constexpr std::string_view GUILDDISSUASION_WND_NAME = "GuildDissuasionWnd";
    // Switches the main-screen layer off, stays open as a scene interface when the others are
    // closed, and leaves the tutorial as it is. The key is the plain "BarWnd".
    static constexpr std::string_view NEWBAR_WND_NAME = "BarWnd";
    // Leaves the tutorial as it is and is in no other set; the recycle and show windows after it
    // are in none.
    static constexpr std::string_view NEWBAR_RECRUIT_WND_NAME = "BarCardWnd";
    static constexpr std::string_view NEWBAR_RECYCLE_WND_NAME = "BarRecycleWnd";
    static constexpr std::string_view NEWBAR_SHOW_WND_NAME = "BarShowWnd";
    // Switches off the main-screen layer and the world camera and has the black layer. The text
    // says "Recuit" where the constant says INFO, and NEWBAR_RECRUIT_WND_NAME in turn is
    // "BarCardWnd", so the words alone mislead.
    static constexpr std::string_view NEWBAR_INFO_WND_NAME = "BarRecuitWnd";
    // Switches off the main-screen layer and the world camera; once open it moves the tutorial on
    // and hides the new step. The recruit window before it leaves the tutorial alone, so the step
    // changes with the success and not with the recruiting.
    static constexpr std::string_view NEWBAR_RECRUIT_SUCCESS_WND_NAME = "BarRecruitSuccessWnd";
    static constexpr std::string_view NEWBAR_TEHUI_WND_NAME = "NewBarDiscountWnd";
    // Switches off the main-screen layer and the world camera, the same two sets as RIDE_WND_NAME.
    static constexpr std::string_view HEROADVANCE_WND_NAME = "HeroAdvanceWnd";
    // Only has the black layer. The model preview, HERO_ADVANCE_MODELPRE_WND_NAME, is another
    // window that switches the world camera off instead.
    static constexpr std::string_view HEROADVANCE_PRE_WND_NAME = "HeroAdvancePreWnd";
    // Only this key, "RobMineUIWnd", hides the main screen; "RobMineWnd" and the record window
    // have the black layer. The letters UI decide which treatment applies.
    static constexpr std::string_view ROBMINE_UI_WND_NAME = "RobMineUIWnd";
    static constexpr std::string_view ROBMINE_WND_NAME = "RobMineWnd";
    static constexpr std::string_view ROBMINE_RECORD_WND_NAME = "RobMineRecordWnd";
    static constexpr std::string_view FOELETTER_WND_NAME = "FoeLetterWnd";
    // Hides the main screen and stays open as a scene interface, so returning by closing all
    // windows does not close it. Its two reward windows only have the black layer.
    static constexpr std::string_view PATA_UI_WND_NAME = "PataUIWnd";
    static constexpr std::string_view PATA_REWARD_WND_NAME = "PataRewardWnd";
    static constexpr std::string_view PATA_REWARD_BOX_WND_NAME = "PataBoxWnd";
    // A scene interface that stays open when the others are closed. Unlike the escort and the
    // tower interface it is not in the set that hides the main screen.
    static constexpr std::string_view GUILDBATTLE_UI_WND_NAME = "GuildBattleUIWnd";
    // The names from here to GUILDBATTLE_CHECK_RESULT_NAME have the black layer, with one
    // exception, GUILDBATTLE_BEGIN_WND_NAME, which is in no set.
    static constexpr std::string_view GUILDBATTLE_POINT_WND_NAME = "GuildPointInfoWnd";
    static constexpr std::string_view GUILDBATTLE_CHECK_TEAM_WND_NAME = "GuildCheckTeamWnd";
    static constexpr std::string_view GUILDBATTLE_APPLY_LIST_WND_NAME = "GuildBattleApplyListWnd";
    static constexpr std::string_view GUILDBATTLE_SCHEDULER_LIST_WND_NAME = "GuildCheckScheduleWnd";
    static constexpr std::string_view GUILDBATTLE_SELF_APPLY_LIST_WND_NAME = "GuildSighUpWnd";
    static constexpr std::string_view GUILDBATTLE_DETAIL_RESULT_WND_NAME = "GuildDetailResultWnd";
    // LAST in the constant is "Round" in the text.
    static constexpr std::string_view GUILDBATTLE_LAST_RESULT_WND_NAME = "GuildRoundResultWnd";
    // The plain key "GuildBattleWnd" is the beginning of no other key but close to
    // "GuildBattleUIWnd", which is the scene interface; this one is closed with the rest.
    static constexpr std::string_view GUILDBATTLE_BEGIN_WND_NAME = "GuildBattleWnd";
    static constexpr std::string_view GUILDBATTLE_APPLY_EXPLAIN_NAME = "GuildApplyExplainWnd";
    static constexpr std::string_view GUILDBATTLE_END_WND_NAME = "GuildBattleEndWnd";
    static constexpr std::string_view GUILDBATTLE_RESULT_NAME = "GuildBattleResultWnd";
    static constexpr std::string_view GUILDBATTLE_CHECK_RESULT_NAME = "GuildCheckBattleResultWnd";
    // In no set, although the name is built like the interfaces that stay open; closing all
    // windows closes this one. Its four companions have the black layer.
    static constexpr std::string_view GUILDBOSS_UIWND_NAME = "GuildBossUIWnd";
    static constexpr std::string_view GUILDBOSS_DAMAGE_RANK_WND_NAME = "GuildBossDamageRankWnd";
    static constexpr std::string_view GUILDBOSS_INFO_WND_NAME = "GuildBossInfoWnd";
    static constexpr std::string_view GUILDBOSS_SWAP_WND_NAME = "GuildBossSwapWnd";
    static constexpr std::string_view GUILDBOSS_RANK_WND_NAME = "GuildBossRankWnd";
    static constexpr std::string_view NEWGIFT_WND_NAME = "NewGiftWnd";
    static constexpr std::string_view MONTHACTIVITY_WND_NAME = "MonthActivityWnd";
    // The text "ActivityRecomendWnd" has no part in common with "MonthActivityWnd" but Activity
    // and Wnd. Both windows have the black layer.
    static constexpr std::string_view MONTHACTIVITY_NEW_WND_NAME = "ActivityRecomendWnd";
    // Switches off the main-screen layer and the world camera. The choosing and awakening windows
    // only have the black layer and the collection window is in no set.
    static constexpr std::string_view RIDE_WND_NAME = "RideWnd";
    static constexpr std::string_view RIDE_AWAKE_WND_NAME = "RideAwakeWnd";
    // Switches off the main-screen layer and the world camera and has the black layer, so it is
    // the ride window with its own dark background.
    static constexpr std::string_view RIDE_INFO_WND_NAME = "RideInfoWnd";
    // Has the black layer at its darkest. The preview with a role is a separate window without the
    // layer.
    static constexpr std::string_view RIDE_PRE_WND_NAME = "RidePreWnd";
    static constexpr std::string_view RIDE_CHOOSE_WND_NAME = "RideChooseWnd";
    static constexpr std::string_view RIDE_COLLECT_WND_NAME = "RideCollectWnd";
    // In the same two sets as RIDE_WND_NAME, so going from one to the other keeps the main-screen
    // layer and the world camera off.
    static constexpr std::string_view RIDE_WITH_ROLE_PRE_WND_NAME = "RideWithRolePreviewWnd";
    // Switches only the world camera off; the main-screen layer is left on, unlike with
    // HEROADVANCE_WND_NAME.
    static constexpr std::string_view HERO_ADVANCE_MODELPRE_WND_NAME = "HeroAdvanceModelPreviewWnd";
    static constexpr std::string_view FACEBOOK_WND_NAME = "FacebookWnd";
    // The turntable keys start with "ZhuanPan" and are in no set.
    static constexpr std::string_view TURNTABLE_WND_NAME = "ZhuanPanWnd";
    static constexpr std::string_view TURNTABLE_PRE_WND_NAME = "ZhuanPanRewardPreWnd";
    // The first of two variants with separate keys; the other has "WithRandom" in it. Both have
    // the black layer.
    static constexpr std::string_view COMMON_BOX_REWARD_WND_NAME = "CommonRewardBoxWnd";
    static constexpr std::string_view COMMON_BOX_REWARD_WND_WITH_RANDOM_NAME = "CommonRewardBoxWithRandomWnd";
    // A scene interface whose key ends in "UI" without "Wnd", so a rule that expects every key to
    // end in "Wnd" fails here. It stays open when the others are closed.
    static constexpr std::string_view GEM_CHALLENGE_UI_NAME = "GemChallengeUI";
    static constexpr std::string_view GEM_FRAGMENT_NAME = "GemFragmentWnd";
    static constexpr std::string_view GEM_RECORD_NAME = "GemRecordWnd";
    static constexpr std::string_view GEM_ROB_NAME = "GemRobWnd";
    // Has the black layer. The words stand in the order "GemChooseCost", while
    // ITEM_COST_CHOOSE_WND has "ItemCostChoose".
    static constexpr std::string_view GEM_CHOOSE_WND_NAME = "GemChooseCostWnd";
    static constexpr std::string_view EVALUATE_RECORD_WND_NAME = "EvaluateRecordWnd";
    static constexpr std::string_view EVALUATE_EXPLAIN_WND_NAME = "EvaluateExplainWnd";
    // Passes background taps to the click-outside hook without being in the black-layer set, so
    // the two sets do not depend on each other.
    static constexpr std::string_view GOOGLE_TIP_WND = "GoogleTipWnd";
    static constexpr std::string_view CROSSLIMIT_WND_NAME = "CrossLimitWnd";
    // Switches the world camera off and leaves the main-screen layer on.
    static constexpr std::string_view GOLDEGG_WND_NAME = "GoldEggWnd";
    static constexpr std::string_view GOLDEGG_RANK_WND_NAME = "GoldEggRankWnd";
    // This name and the next two say COMMON and SERVERGIFT, but their texts start with "GoldEgg";
    // a change to the gold egg templates therefore reaches windows used under other names. All
    // three have the black layer.
    static constexpr std::string_view COMMON_REWARD_WITH_GIFT_WND_NAME = "GoldEggTargetRewardWnd";
    static constexpr std::string_view COMMON_GIFT_WND_NAME_WND_NAME = "GoldEggOtherRewardWnd";
    // Has the black layer at its darkest, unlike the two GoldEgg keys before it. Its text is the
    // one of COMMON_GIFT_WND_NAME_WND_NAME with "Tip" put in before "Wnd".
    static constexpr std::string_view SERVERGIFT_ROB_WND_NAME = "GoldEggOtherRewardTipWnd";
    static constexpr std::string_view GOLDEGG_REWARD_PRE_WND_NAME = "GoldEggRewardPreWnd";
    static constexpr std::string_view GOLDEGG_EXPLAIN_WND_NAME = "GoldEggExplainWnd";
    static constexpr std::string_view ATTR_ADD_SHOW_WND_NAME = "AttrAddShowWnd";
    // This and DUNGEON_UI_WND_NAME are scene interfaces and stay open together when the others are
    // closed. The capital G in "DunGeon" belongs to all the dungeon keys.
    static constexpr std::string_view DUNGEON_FATE_WND_NAME = "DunGeonFateWnd";
    static constexpr std::string_view DUNGEON_UI_WND_NAME = "DunGeonWnd";
    // CHALLENGE in the constant is "Level" in the text. This window and the three after it have
    // the black layer and are closed with the rest.
    static constexpr std::string_view DUNGEON_CHALLENGE_WND_NAME = "DunGeonLevelWnd";
    static constexpr std::string_view DUNGEON_STATISTICS_WND_NAME = "DunGeonStatisticsWnd";
    static constexpr std::string_view DUNGEON_SHOP_WND_NAME = "DunGeonShopWnd";
    static constexpr std::string_view DUNGEON_TOP_RECORD_WND_NAME = "DunGeonTopRecordWnd";
    // The general key; "ConstructMultiUseWnd" and "AlchemyMultiUseWnd" are windows of their own
    // and contain it whole. All three have the black layer.
    static constexpr std::string_view MULTI_USE_WND = "MultiUseWnd";
    static constexpr std::string_view HERO_REBORN_WND = "HeroRebornWnd";
    static constexpr std::string_view HERO_UNPACK_WND = "HeroUnPackWnd";
    static constexpr std::string_view HERO_TRANSFER_WND = "HeroTransferWnd";
    // In no set.
    static constexpr std::string_view TEST_WND = "TestWnd";
    // The three exchange windows from here have the black layer; none of them is the "ExchangeWnd"
    // of EXCHANGE_WND_NAME, which is a first-level window.
    static constexpr std::string_view HEROEXCHANGE_MAIN_WND_NAME = "HeroExchangeMainWnd";
    static constexpr std::string_view HEROEXCHANGE_WND_NAME = "HeroExchangeWnd";
    static constexpr std::string_view HEROATTREXCHANGE_WND_NAME = "HeroAttrExchangeWnd";
    static constexpr std::string_view GUILDHELPWND_WND_NAME = "GuildHelpWnd";
    // Hides the main screen, and is in no other set.
    static constexpr std::string_view BUILDING_AREA_WND_NAME = "BuildingAreaWnd";
    // Has the black layer and leaves the tutorial as it is, so the opening of a new area does not
    // skip a step.
    static constexpr std::string_view AREAUNLOCK_NEWAREA_OPEN_WND_NAME = "AreaUnlockNewAreaOpenWnd";
    static constexpr std::string_view BUILDING_CREATECHOOSE_WND_NAME = "BuildingCreateChooseWnd";
    // Switches off the main-screen layer and the world camera, the same as
    // TECHBUILDINGWND_WND_NAME. TECH_LEVELUP_WND_NAME is built alike but only has the black layer.
    static constexpr std::string_view BUILDING_LEVELUP_WND_NAME = "BuildingLevelUpWnd";
    static constexpr std::string_view CONSTRUCT_SPEEDUP_WND_NAME = "ConstructSpeedUpWnd";
    static constexpr std::string_view CONSTRUCT_MULTIUSE_WND_NAME = "ConstructMultiUseWnd";
    // The spelling "Unenougth" is part of the key, and so is "UnEnougth" with a capital E in the
    // gem-stone key; one cannot be formed from the other.
    static constexpr std::string_view RES_UNENOUGTH_WND_NAME = "ResUnenougthWnd";
    static constexpr std::string_view RES_USEADD_WND_NAME = "ResUseAddWnd";
    static constexpr std::string_view MAINTOWERWND_WND_NAME = "MainTowerWnd";
    static constexpr std::string_view LORDINFOWND_WND_NAME = "LordInfoWnd";
    static constexpr std::string_view BUILDING_DETAIL_WND = "BuildingDetailWnd";
    static constexpr std::string_view BUILDINGRESWND_WND_NAME = "BuildingResWnd";
    static constexpr std::string_view BUILDING_WAREHOUSE_WND_NAME = "BuildingWarehouseWnd";
    // In no set, while its two helper windows for the drug and the batch use have the black layer.
    static constexpr std::string_view ALCHEMYWND_WND_NAME = "AlchemyWnd";
    static constexpr std::string_view ALCHEMY_DRUG_WND_NAME = "AlchemyExpDrugWnd";
    static constexpr std::string_view ALCHEMY_SPEED_UP_BATCH_USE_WND = "AlchemyMultiUseWnd";
    // Switches off the main-screen layer and the world camera. The four tech windows after it only
    // lie over it with the black layer.
    static constexpr std::string_view TECHBUILDINGWND_WND_NAME = "TechBuildingWnd";
    static constexpr std::string_view TECH_LEVELUP_WND_NAME = "TechLevelUpWnd";
    // The one tech window that passes background taps to the click-outside hook.
    static constexpr std::string_view TECH_INFO_WND_NAME = "TechInfoWnd";
    static constexpr std::string_view TECHHEROLIST_WND_NAME = "TechHeroListWnd";
    static constexpr std::string_view TECH_DETAIL_WND = "TechDetailWnd";
    static constexpr std::string_view COMMONTASK_WND_NAME = "CommconTaskWnd";
    // This and the preview after it have the black layer; the key of the preview is this one with
    // "Preview" put in before "Wnd".
    static constexpr std::string_view SPEEDUPGIFT_WND_NAME = "SpeedUpGiftWnd";
    static constexpr std::string_view SPEEDUPPREVIEW_WND_NAME = "SpeedUpGiftPreviewWnd";
    static constexpr std::string_view CHOOSE_ITEM_WND = "ChooseItemWnd";
    static constexpr std::string_view GEMSTONE_UNENOUGTH_WND_NAME = "GemStoneUnEnougthWnd";
    // Switches the world camera off. Its sequence and rule windows have the black layer instead
    // and leave the camera alone.
    static constexpr std::string_view SCORETABLEWND_WND_NAME = "ScoreTableWnd";
    static constexpr std::string_view SCORETABLESEQ_WND_NAME = "ScoreTableSeqWnd";
    static constexpr std::string_view SCORETABLE_RULE_WND_NAME = "ScoreTableRuleWnd";
    static constexpr std::string_view ITEM_TRANSFER_CARD_WND = "ItemTransferCardWnd";
    // The seven camp names from here to CAMP_DONATE_WND have the black layer.
    static constexpr std::string_view CAMP_JOIN_WND = "CampJoinWnd";
    static constexpr std::string_view CAMP_INFO_WND = "CampInfoWnd";
    static constexpr std::string_view CAMP_POSITION_LIST_WND = "CampPositionListWnd";
    static constexpr std::string_view CAMP_APPOINT_WND = "CampAppointWnd";
    // The only camp window that passes background taps to the click-outside hook.
    // CAMP_SUPPLEMENTENOUGTH_WND has the key "CampSuppleunEnougthWnd" and is not in that set.
    static constexpr std::string_view CAMP_SUPPLEMENT_WND = "CampSupplementWnd";
    static constexpr std::string_view CAMP_SUPPLEMENTENOUGTH_WND = "CampSuppleunEnougthWnd";
    static constexpr std::string_view CAMP_DONATE_WND = "CampDonateWnd";
    // All the LEAGUE names from here to LEAGUE_CHECK_OTHER_WND have the black layer and are in no
    // other set. They mirror guild windows in name, but the guild windows have keys and entries of
    // their own, so a change on one side does not reach the other.
    static constexpr std::string_view LEAGUE_JOIN_WND = "LeagueJoinWnd";
    static constexpr std::string_view LEAGUE_MANAGER_WND = "LeagueManagerWnd";
    static constexpr std::string_view LEAGUE_CHANGEFLAG_WND = "LeagueChangeFlagWnd";
    static constexpr std::string_view LEAGUE_ACTION_WND = "LeagueActionWnd";
    static constexpr std::string_view LEAGUE_APPOINT_WND = "LeagueAppointWnd";
    static constexpr std::string_view LEAGUE_CHANGEPASSWORD_WND = "LeagueChangePasswordWnd";
    static constexpr std::string_view LEAGUE_QUITTIP_WND = "LeagueQuitTipWnd";
    static constexpr std::string_view LEAGUE_DISBAND_WND = "LeagueDisbandTipWnd";
    static constexpr std::string_view LEAGUE_TRANSFERTIP_WND = "LeagueTransferTipWnd";
    static constexpr std::string_view LEAGUE_RANK_WND = "LeagueRankWnd";
    static constexpr std::string_view LEAGUE_MEMBER_WND = "LeagueMemberWnd";
    static constexpr std::string_view LEAGUE_CHANGENAME_WND = "LeagueChangeNameWnd";
    static constexpr std::string_view LEAGUE_POSITIONACTION_WND = "LeaguePositionActionWnd";
    static constexpr std::string_view LEAGUE_CHECK_OTHER_WND = "LeagueCheckOtherWnd";
    // The LEAGUEWAR names have the black layer too, with LEAGUEWAR_KINGUI_WND as the exception.
    static constexpr std::string_view LEAGUEWAR_CITY_WND = "LeagueWarCityWnd";
    static constexpr std::string_view LEAGUEWAR_CHECKSINGLETEAM_WND = "LeagueWarCheckSingleTeamWnd";
    static constexpr std::string_view LEAGUEWAR_BUYTIMES_WND = "LeagueWarBuyTimesWnd";
    static constexpr std::string_view LEAGUEWAR_DETAILRESULT_WND = "LeagueWarDetailResultWnd";
    static constexpr std::string_view LEAGUEWAR_SELFREPORT_WND = "LeagueWarSelfReportWnd";
    static constexpr std::string_view LEAGUEWAR_GATHER_WND = "LeagueWarGatherWnd";
    // "LeagueWarInviteWnd" and "LeagueWarInviteListWnd" are two windows with the same treatment.
    static constexpr std::string_view LEAGUEWAR_INVITE_WND = "LeagueWarInviteWnd";
    static constexpr std::string_view LEAGUEWAR_INVITELIST_WND = "LeagueWarInviteListWnd";
    static constexpr std::string_view LEAGUEWAR_ATTACKGATHERLIST_WND = "LeagueWarAttackGatherListWnd";
    static constexpr std::string_view LEAGUEWAR_SEASONEND_WND = "LeagueWarSeasonEndWnd";
    // Hides the main screen, switches its layer off and stays open as a scene interface, like
    // GUILD_WND_NAME. It is not in the camera set, so the world camera is not switched off for it.
    static constexpr std::string_view LEAGUEWAR_KINGUI_WND = "LeagueWarKingUIWnd";
    static constexpr std::string_view LEAGUEWAR_CITYREWARDRULE_WND = "LeagueWarCityRewardRuleWnd";
    static constexpr std::string_view LEAGUEWARTASK_WND_NAME = "LeagueWarTaskWnd";
    static constexpr std::string_view LEAGUEWARMSG_WND_NAME = "LeagueWarMsgWnd";
    static constexpr std::string_view MAINLAND_APPOINT_WND = "MainLandAppointWnd";
    static constexpr std::string_view MAINLAND_HISTORY_WND = "MainLandHistoryWnd";
    // The four shop windows at the end have the black layer and are in no other set.
    static constexpr std::string_view LEAGUEMALL_NORMALSHOP_WND = "LeagueMallNormalShopWnd";
    static constexpr std::string_view LEAGUEMALL_PERSONALSHOP_WND = "LeagueMallPersonalShopWnd";
    static constexpr std::string_view LEAGUEMALL_FORCESHOP_WND = "LeagueMallForceShopWnd";
    static constexpr std::string_view LEAGUEMALL_MAINLANDSHOP_WND = "LeagueMallMainLandShopWnd";

    // First-level windows: the framework stacks them and shows only the top one.
    static constexpr NameList WNDS_FIRST_LEVEL{CHARGE_WND_NAME, ROLE_WND_NAME,     EMBATTLE_WND_NAME,
                                               SKILL_WND,       EXCHANGE_WND_NAME, PROMOTE_WND};
    // Windows that hide the main screen while one of them is showing.
    static constexpr NameList WNDS_HIDE_MAIN_UI{BLACKMARKET_LIMIT_WND,  GUILD_APPLY_WND_NAME,   GUILD_WND_NAME,
                                                GUILDESCORT_WND_NAME,   ROBMINE_UI_WND_NAME,    PATA_UI_WND_NAME,
                                                BLACKMARKET_UIWND_NAME, FRIEND_WND_NAME,        TASK_WND_NAME,
                                                ITEM_WND_NAME,          ROLE_WND_NAME,          FIELD_REWARD,
                                                LIBRARY_ONE_WND_NAME,   BUILDING_AREA_WND_NAME, LEAGUEWAR_KINGUI_WND};
    // Windows that switch the main-screen layer off while one of them is showing.
    static constexpr NameList WNDS_MAINUI_LAYER_CLOSE{NEWBAR_RECRUIT_SUCCESS_WND_NAME,
                                                      PROMOTE_WND,
                                                      BLACKMARKET_UIWND_NAME,
                                                      ARENA_WND_NAME,
                                                      EXCHANGE_WND_NAME,
                                                      SIGN_WND_NAME,
                                                      CHARGE_WND_NAME,
                                                      MAIL_WND_NAME,
                                                      ROLE_WND_NAME,
                                                      RIDE_WND_NAME,
                                                      COLLEGE_WND,
                                                      EMBATTLE_WND_NAME,
                                                      BAR_SELECT_WND_NAME,
                                                      NEWBAR_WND_NAME,
                                                      NEWBAR_INFO_WND_NAME,
                                                      LIBRARY_WND_NAME,
                                                      MUTILPLAYER_INSTANCE_WND_NAME,
                                                      MUTILPLAYER_INSTANCE_SHOW_WND_NAME,
                                                      GUILD_WND_NAME,
                                                      HEROADVANCE_WND_NAME,
                                                      BLACKMARKET_LIMIT_WND,
                                                      RIDE_INFO_WND_NAME,
                                                      RIDE_WITH_ROLE_PRE_WND_NAME,
                                                      TECHBUILDINGWND_WND_NAME,
                                                      BUILDING_LEVELUP_WND_NAME,
                                                      LEAGUEWAR_KINGUI_WND};
    // Windows that switch the world camera off while one of them is showing.
    static constexpr NameList WNDS_CAMERA_CLOSE{HEROADVANCE_WND_NAME,
                                                ROLE_WND_NAME,
                                                RIDE_WND_NAME,
                                                PROMOTE_WND,
                                                EMBATTLE_WND_NAME,
                                                NEWBAR_INFO_WND_NAME,
                                                LIBRARY_WND_NAME,
                                                MUTILPLAYER_INSTANCE_WND_NAME,
                                                MUTILPLAYER_INSTANCE_SHOW_WND_NAME,
                                                SKILL_WND,
                                                NEWBAR_RECRUIT_SUCCESS_WND_NAME,
                                                EXCHANGE_WND_NAME,
                                                CHARGE_WND_NAME,
                                                RIDE_INFO_WND_NAME,
                                                RIDE_WITH_ROLE_PRE_WND_NAME,
                                                HERO_ADVANCE_MODELPRE_WND_NAME,
                                                GOLDEGG_WND_NAME,
                                                TECHBUILDINGWND_WND_NAME,
                                                BUILDING_LEVELUP_WND_NAME,
                                                SCORETABLEWND_WND_NAME};
    // Windows that close with a shrink effect instead of at once.
    static constexpr NameList WNDS_CLOSE_EFFECTS{
        COMMON_DIALOG, ITEM_SELL_WND_NAME, FIELD_BUY_LEFT_COUNT_WND, BUY_MONEY_WND, NOTICE, TOP_DIALOG};
    // Windows that play a scale-in effect right after opening.
    static constexpr NameList WNDS_OPEN_EFFECTS{FIELD_BUY_LEFT_COUNT_WND, BUY_MONEY_WND, NOTICE};
    // Windows that get a collider of their own size once opened.
    static constexpr NameList WNDS_ADDAUTO_COLLIDER{BOX_REWARD_WND, EVERYDAY_BOX_REWARD_WND, COMMON_DIALOG,
                                                    FIELD_BUY_LEFT_COUNT_WND, BUY_MONEY_WND};
    // Windows whose background collider passes a tap to the click-outside hook.
    static constexpr NameList WNDS_CLOSE_COLLIDER{BOX_REWARD_SUCCESS_WND,  BOX_REWARD_SUCCESS_WITH_TITLE_WND,
                                                  SKILL_SHOW_WND,          NOTICE,
                                                  GOOGLE_TIP_WND,          ROLE_RESINFO_WND_NAME,
                                                  GIFT_CODE_WND_NAME,      ROLE_INFO_WND_NAME,
                                                  TASK_OBATIN_WND_NAME,    PROPO_TIP_WND_NAME,
                                                  ITEM_SUIT_WND,           ACHIEVEMENT_WND_NAME,
                                                  TECH_INFO_WND_NAME,      CAMP_SUPPLEMENT_WND,
                                                  DAILY_ACTIVITY_WND_NAME, HERO_UPLEVEL_WND_NAME};
    // Scene interface windows, left open when every other window is closed.
    static constexpr NameList WNDS_SCENE_UI_WND{PATA_UI_WND_NAME,      GEM_CHALLENGE_UI_NAME, DUNGEON_UI_WND_NAME,
                                                DUNGEON_FATE_WND_NAME, NEWBAR_WND_NAME,       GUILDBATTLE_UI_WND_NAME,
                                                GUILDESCORT_WND_NAME,  GUILD_WND_NAME,        LEAGUEWAR_KINGUI_WND};
    // Windows with the black layer behind them.
    static constexpr NameList WNDS_BLACK_SCRREN{GUILDHELPWND_WND_NAME,
                                                PROPO_TIP_WND_NAME,
                                                GUILD_APPLY_WND_NAME,
                                                ITEM_BATCH_USE_WND,
                                                ITEM_BATCH_BUY_WND,
                                                FIELD_PROGRESS_WND,
                                                EXPLAIN_WND,
                                                FRIEND_GIFT_WND_NAME,
                                                BUYICON_WND_NAME,
                                                ITEM_BOXPREVIEW_WND,
                                                RACING_WND_NAME,
                                                ACHIEVEMENT_WND_NAME,
                                                CHARGE_SUCCESS_WND,
                                                RANK_WND_NAME,
                                                RANK_DEAILWND_NAME,
                                                ARENA_BREAK_WND_NAME,
                                                ARENA_EXPLAIN_WND_NAME,
                                                ARENA_SHOP_WND_NAME,
                                                ARENA_TOP_RECORD_WND_NAME,
                                                ARENA_RECORD_WND_NAME,
                                                ARENA_WND_NAME,
                                                FIRST_CHARGE_WND_NAME,
                                                NEW_FUNC_OPEN_NAME,
                                                NEW_GOOGLE_OPEN_NAME,
                                                SIGN_ACC_REWARD_WND_NAME,
                                                SIGN_WND_NAME,
                                                SIGN_REPAIR_WND_NAME,
                                                ACTIVITY_WANDERFUL_WND_NAME,
                                                CHARGE_WND_NAME,
                                                GIFT_CODE_WND_NAME,
                                                LANGUAGE_SETTING_WND_NAME,
                                                CHANGE_NAME_WND_NAME,
                                                CHANGE_NAME_TIP_WND_NAME,
                                                SETTING_WND_NAME,
                                                ROLE_INFO_WND_NAME,
                                                ROLE_RESINFO_WND_NAME,
                                                BLACKMARKET_MALLSHOP_BUY_WND,
                                                MAIL_WND_NAME,
                                                FIELD_STRATEGY_WND,
                                                CHAT_WND,
                                                FIELD_SWAP_WND,
                                                TASK_WND_NAME,
                                                UN_EQUIP_WND_NAME,
                                                ITEM_STRENGTH_WND,
                                                COMMON_DIALOG,
                                                COMMON_RESANDTIME_COST,
                                                TOP_DIALOG,
                                                DOWNLOAD_GIFT_WND_NAME,
                                                ITEM_SELL_WND_NAME,
                                                FIELD_BUY_LEFT_COUNT_WND,
                                                BATTLE_PAUSE_WND,
                                                ROLE_WND_NAME,
                                                ITEM_WND_NAME,
                                                EMBATTLE_WND_NAME,
                                                BUY_MONEY_WND,
                                                BOX_REWARD_WND,
                                                BOX_REWARD_SUCCESS_WND,
                                                BOX_REWARD_SUCCESS_WITH_TITLE_WND,
                                                ROLE_LEVEL_UP_WND,
                                                MUTILPLAYER_INSTANCE_INV_WND_NAME,
                                                EVERYDAY_BOX_REWARD_WND,
                                                NOTICE,
                                                LOGIN_REGIST_GIFT,
                                                LOGIN_ACCOUNT_INFO_WND,
                                                ACCOUNT_BIND_GIFT_WND,
                                                ACCOUNT_BIND_WND,
                                                ACCOUNT_INFO_WND,
                                                ACCOUNT_TIPS_WND,
                                                ACCOUNT_UNBIND_CONFIRM_WND,
                                                GUILD_MEMBER_LIST_WND_NAME,
                                                GUILD_CHANGE_FLAG_NAME,
                                                GUILD_FUNC_NAME,
                                                GUILD_LOG_NAME,
                                                GUILD_MANAGER_WND_NAME,
                                                GUILD_QUIT_NAME,
                                                GUILD_ACTION_WND_NAME,
                                                GUILD_APPOINT_WND_NAME,
                                                GUILD_CHANGEPOS_WND_NAME,
                                                GUILD_ABDICATE_WND_NAME,
                                                GUILD_CHANGE_NOTICE_NAME,
                                                GUILD_CHANGEPASSWORD_NAME,
                                                GUILD_CONSTRUCTION_NAME,
                                                GUILD_CONSTRUCTION_RECORD_NAME,
                                                GUILD_CREATE_SUCCESS_WND_NAME,
                                                GUILD_DISBAND_NAME,
                                                GUILD_RANK_WND_NAME,
                                                GUILD_TRANSFORM_NAME,
                                                GUILD_WELFARE_NAME,
                                                GUILDDISSUASION_WND_NAME,
                                                FACEBOOK_WND_NAME,
                                                GUILD_ACTIVITY_WND_NAME,
                                                GUILD_TASK_DIS_WND_NAME,
                                                ITEM_SUIT_WND,
                                                CHANGEROLEFRAME_WND_NAME,
                                                CHANGEROLEICONANDFRAME_WND_NAME,
                                                CHANGEROLEGENDER_WND_NAME,
                                                GUILDESCORT_TEAM_INFO_NAME,
                                                GUILDESCORT_ACCEPT_SUCCESS_NAME,
                                                GUILDESCORT_GOODS_WND_NAME,
                                                GUILDESCORT_RECORD_NAME,
                                                GUILDESCORT_RESULT_NAME,
                                                GUILDESCORT_TEAM_NAME,
                                                ROBMINE_RECORD_WND_NAME,
                                                ROBMINE_WND_NAME,
                                                PATA_REWARD_WND_NAME,
                                                PATA_REWARD_BOX_WND_NAME,
                                                RIDE_PRE_WND_NAME,
                                                HEROADVANCE_PRE_WND_NAME,
                                                NEWGIFT_WND_NAME,
                                                GUILDBATTLE_POINT_WND_NAME,
                                                GUILDBATTLE_CHECK_TEAM_WND_NAME,
                                                GUILDBATTLE_APPLY_LIST_WND_NAME,
                                                GUILDBATTLE_SCHEDULER_LIST_WND_NAME,
                                                GUILDBATTLE_SELF_APPLY_LIST_WND_NAME,
                                                GUILDBATTLE_DETAIL_RESULT_WND_NAME,
                                                GUILDBATTLE_LAST_RESULT_WND_NAME,
                                                GUILDBATTLE_APPLY_EXPLAIN_NAME,
                                                GUILDBATTLE_END_WND_NAME,
                                                GUILDBATTLE_RESULT_NAME,
                                                GUILDBATTLE_CHECK_RESULT_NAME,
                                                GUILDBOSS_DAMAGE_RANK_WND_NAME,
                                                GUILDBOSS_INFO_WND_NAME,
                                                GUILDBOSS_SWAP_WND_NAME,
                                                GUILDBOSS_RANK_WND_NAME,
                                                NEWBAR_INFO_WND_NAME,
                                                ACCCHARGE_CHOOSE_WND_NAME,
                                                ACCCHARGE_BOX_WND_NAME,
                                                RETURN_POINT_WND_NAME,
                                                RIDE_AWAKE_WND_NAME,
                                                RIDE_CHOOSE_WND_NAME,
                                                ITEM_CHOOSE_WND,
                                                HERO_EXP_SWAP_WND_NAME,
                                                HERO_EXP_ITEM_WND_NAME,
                                                HERO_EXP_SWAP_TIP_WND_NAME,
                                                LIBRARY_ONE_WND_NAME,
                                                YAOSHAIZI_TIP_WND_NAME,
                                                ACTIVITY_CHARGESENDGOLD_WND_NAME,
                                                COMMON_BOX_REWARD_WND_NAME,
                                                COMMON_BOX_REWARD_WND_WITH_RANDOM_NAME,
                                                GEM_CHOOSE_WND_NAME,
                                                GEM_RECORD_NAME,
                                                MONTHACTIVITY_NEW_WND_NAME,
                                                EVALUATE_RECORD_WND_NAME,
                                                EVALUATE_EXPLAIN_WND_NAME,
                                                GOLDEGG_RANK_WND_NAME,
                                                COMMON_REWARD_WITH_GIFT_WND_NAME,
                                                COMMON_GIFT_WND_NAME_WND_NAME,
                                                SERVERGIFT_ROB_WND_NAME,
                                                GOLDEGG_REWARD_PRE_WND_NAME,
                                                GOLDEGG_EXPLAIN_WND_NAME,
                                                ATTR_ADD_SHOW_WND_NAME,
                                                EQUIP_INFO_WND,
                                                EQUIP_GEMSTONE_INFO_WND,
                                                TASK_OBATIN_WND_NAME,
                                                DUNGEON_CHALLENGE_WND_NAME,
                                                DUNGEON_SHOP_WND_NAME,
                                                DUNGEON_STATISTICS_WND_NAME,
                                                ITEM_COST_CHOOSE_WND,
                                                MONTHACTIVITY_WND_NAME,
                                                ACTIVITY_CARD_WND_NAME,
                                                ACTIVITY_FOODSHOP_WND_NAME,
                                                ACTIVITY_SENDGOLD_WND_NAME,
                                                ACTIVITY_YAOSHAIZI_WND_NAME,
                                                ACTIVITY_TASK_WND_NAME,
                                                ACTIVITY_BEAT_BOSS_WND_NAME,
                                                ACTIVITY_TEAM_REWARD_WND_NAME,
                                                ACTIVITY_SIGN_UP_WND_NAME,
                                                ACTIVITY_OPEN_GIFT_NAME,
                                                ACTIVITY_CHARGE_WND_NAME,
                                                ACTIVITY_GROUP_UP_NAME,
                                                ACTIVITY_FREE_TEN_DRAW_NAME,
                                                CROSSLIMIT_WND_NAME,
                                                DAILY_ACTIVITY_WND_NAME,
                                                FANS_PAGE_WND_NAME,
                                                ACTIVITY_GOOGLE_WND_NAME,
                                                ACTIVITY_ACC_CHARGE_NAME,
                                                ACTIVITY_ACC_CHARGE_HORSE_NAME,
                                                ACTIVITY_HERO_EXP_CRIT_NAME,
                                                ACTIVITY_BUYMONEY_CRIT_NAME,
                                                ACTIVITY_COLLEGE_DISCOUNT_NAME,
                                                ACTIVITY_PHY_DISCOUNT_NAME,
                                                ACTIVITY_EXP_RUSH_DISCOUNT_NAME,
                                                ACTIVITY_DOUBLE_VIP_NAME,
                                                ACTIVITY_LOGIN_GIFT_NAME,
                                                ACTIVITY_ACC_TEN_DRAW_NAME,
                                                ACTIVITY_BAR_DISCOUNT_NAME,
                                                ACTIVITY_BARDISCOUNT_LIMIT_NAME,
                                                ACTIVITY_ACC_COST_GOLD_NAME,
                                                LIMITPACKET_WND_NAME,
                                                NEW_FUNCOPEN_WND,
                                                MAINLAND_APPOINT_WND,
                                                MAINLAND_HISTORY_WND,
                                                CHECK_ROLE_WND_NAME,
                                                MULTI_USE_WND,
                                                HERO_REBORN_WND,
                                                HERO_UNPACK_WND,
                                                HERO_TRANSFER_WND,
                                                HEROEXCHANGE_MAIN_WND_NAME,
                                                LORDINFOWND_WND_NAME,
                                                HEROEXCHANGE_WND_NAME,
                                                BUILDING_DETAIL_WND,
                                                HEROATTREXCHANGE_WND_NAME,
                                                CONSTRUCT_MULTIUSE_WND_NAME,
                                                CONSTRUCT_SPEEDUP_WND_NAME,
                                                RES_UNENOUGTH_WND_NAME,
                                                RES_USEADD_WND_NAME,
                                                VIP_EFFECT_WND_NAME,
                                                RIDE_INFO_WND_NAME,
                                                ALCHEMY_DRUG_WND_NAME,
                                                ALCHEMY_SPEED_UP_BATCH_USE_WND,
                                                TECH_INFO_WND_NAME,
                                                AREAUNLOCK_NEWAREA_OPEN_WND_NAME,
                                                SPEEDUPGIFT_WND_NAME,
                                                SPEEDUPPREVIEW_WND_NAME,
                                                CHOOSE_ITEM_WND,
                                                TECH_DETAIL_WND,
                                                TECH_LEVELUP_WND_NAME,
                                                TECHHEROLIST_WND_NAME,
                                                DUNGEON_TOP_RECORD_WND_NAME,
                                                BUILDING_CREATECHOOSE_WND_NAME,
                                                GEMSTONE_UNENOUGTH_WND_NAME,
                                                EQUIP_GEM_STONE_WND_NAME,
                                                SCORETABLESEQ_WND_NAME,
                                                SCORETABLE_RULE_WND_NAME,
                                                LOGOUT_ACCOUNT_INFO_WND,
                                                ACTIVITY_SCORE_TABLE_NAME,
                                                ITEM_TRANSFER_CARD_WND,
                                                CAMP_JOIN_WND,
                                                CAMP_INFO_WND,
                                                CAMP_POSITION_LIST_WND,
                                                CAMP_APPOINT_WND,
                                                CAMP_SUPPLEMENT_WND,
                                                CAMP_SUPPLEMENTENOUGTH_WND,
                                                CAMP_DONATE_WND,
                                                LEAGUE_JOIN_WND,
                                                LEAGUE_MANAGER_WND,
                                                LEAGUE_CHANGEFLAG_WND,
                                                LEAGUE_ACTION_WND,
                                                LEAGUE_APPOINT_WND,
                                                LEAGUE_CHANGEPASSWORD_WND,
                                                LEAGUEWAR_INVITE_WND,
                                                LEAGUE_CHECK_OTHER_WND,
                                                LEAGUE_QUITTIP_WND,
                                                LEAGUE_DISBAND_WND,
                                                LEAGUE_TRANSFERTIP_WND,
                                                LEAGUE_RANK_WND,
                                                LEAGUE_MEMBER_WND,
                                                LEAGUE_CHANGENAME_WND,
                                                LEAGUE_POSITIONACTION_WND,
                                                LEAGUEWAR_BUYTIMES_WND,
                                                LEAGUEWAR_DETAILRESULT_WND,
                                                LEAGUEWAR_SELFREPORT_WND,
                                                LEAGUEWAR_GATHER_WND,
                                                LEAGUEWAR_INVITELIST_WND,
                                                LEAGUEWAR_ATTACKGATHERLIST_WND,
                                                LEAGUEWAR_SEASONEND_WND,
                                                LEAGUEWAR_CITYREWARDRULE_WND,
                                                LEAGUEWARMSG_WND_NAME,
                                                LEAGUEWARTASK_WND_NAME,
                                                LEAGUEWAR_CITY_WND,
                                                LEAGUEWAR_CHECKSINGLETEAM_WND,
                                                LEAGUEMALL_NORMALSHOP_WND,
                                                LEAGUEMALL_PERSONALSHOP_WND,
                                                LEAGUEMALL_FORCESHOP_WND,
                                                LEAGUEMALL_MAINLANDSHOP_WND};
    // Windows with the blur layer behind them.
    static constexpr NameList WNDS_BLUR_SCRREN{
        GUILD_APPLY_WND_NAME, ARENA_WND_NAME, SELECT_EQUIP_WND_NAME,
        EXCHANGE_WND_NAME,    ROLE_WND_NAME,  FRIEND_WND_NAME,
        FIELD_REWARD,         SKILL_WND,      MUTILPLAYER_INSTANCE_SHOW_WND_NAME};
    // Windows whose blur picture is always taken from the world camera.
    static constexpr NameList WNDS_MUST_MAIN_BLUR_SCRREN{EXCHANGE_WND_NAME};
    // The tutorial as a window finishes opening: these windows stop it, these hide its current
    // step, these leave it as it is; every other window moves it on, and of those these hide the
    // step shown as well.
    static constexpr NameList WNDS_GUIDE_STOP{COMMON_DIALOG,     BUY_MONEY_WND,      FIELD_BUY_LEFT_COUNT_WND,
                                              ROLE_LEVEL_UP_WND, NEW_FUNC_OPEN_NAME, NEW_GOOGLE_OPEN_NAME};
    // The four tutorial sets have no name in common, so the order in which they are tested does
    // not matter. Keep it that way: a name in two of them would get the treatment of whichever is
    // tested first.
    static constexpr NameList WNDS_GUIDE_HIDE{TOP_DIALOG, LOGOUT_ACCOUNT_INFO_WND};
    // A window has to be listed here to be neutral. One left out of all four sets is not ignored
    // but moves the tutorial on, so a window that can open in the middle of a step belongs here.
    static constexpr NameList WNDS_GUIDE_KEEP{TASK_WND_NAME,
                                              MUTILPLAYER_INSTANCE_WND_NAME,
                                              BATTLE_PAUSE_WND,
                                              NEWBAR_RECRUIT_WND_NAME,
                                              LIBRARY_WND_NAME,
                                              FIELD_RESULT_WND,
                                              HERO_UPLEVEL_WND_NAME,
                                              EQUIP_INFO_WND,
                                              EQUIP_GEMSTONE_INFO_WND,
                                              NEWBAR_WND_NAME,
                                              AREAUNLOCK_NEWAREA_OPEN_WND_NAME};
    // These still move the tutorial on; the difference from an unlisted window is that the step
    // reached is then hidden. WNDS_GUIDE_HIDE, in contrast, hides the current step without moving
    // on.
    static constexpr NameList WNDS_GUIDE_NEXT_AND_HIDE{COLLEGE_WND, NEWBAR_RECRUIT_SUCCESS_WND_NAME, SKILL_SHOW_WND,
                                                       BOX_REWARD_SUCCESS_WND, BOX_REWARD_SUCCESS_WITH_TITLE_WND};
    // Windows with the black layer at its darkest behind them, and the ones a little less dark;
    // every other window with the layer has it lighter.
    static constexpr NameList WNDS_BLACK_DARKEST{
        BOX_REWARD_SUCCESS_WND, SERVERGIFT_ROB_SUCCESS_WND, BOX_REWARD_SUCCESS_WITH_TITLE_WND,
        ROLE_LEVEL_UP_WND,      SERVERGIFT_ROB_WND_NAME,    RIDE_PRE_WND_NAME};
    // Has no name in common with WNDS_BLACK_DARKEST, so a window has one darkness whichever set is
    // tested first. Both names are in WNDS_BLACK_SCRREN too, which is what gives them the layer at
    // all.
    static constexpr NameList WNDS_BLACK_DARKER{GUILD_FUNC_NAME, GUILD_ACTIVITY_WND_NAME};
};

} // namespace kt
