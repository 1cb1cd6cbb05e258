/*
 * Holds the constant data from which the window and panel template lists are built, with no logic
 * of its own. Two tables of folder lines give each name its first template by folder and file and
 * its further ones by code. The codes index a shared list of paths, and the last table names
 * registrations that nothing opens. The tables depend on each other by text and position alone, so
 * the compiler notices neither a mistyped name nor a code for the wrong path. They hold only
 * literals and integers, so they are ready before any static object's constructor runs.
 */
#include "core/assets/PathManager.h"

namespace kt {

// Window and panel template registrations, one line per folder: the names registered with their first
// template in that folder, each as "Name", "Name (FileName)" when the file is named otherwise, then
// the codes of its further templates ("+T1" is the first of FURTHER_TEMPLATES).
const PathManager::FolderLine PathManager::WND_LINES[] = {
    {"UI/UIbg/", 4, "UIbg, ui_mode_bg (modebg), BackBtn (btnClose), BlackWnd (BlackPanel)"},
    {"UI/Login/", 4, "Login, LoginBg, LoginRegist (Login_main), LoginVisitBox (LoginVisitMsgBox)"},
    {"UI/LoginRegistGift/", 1, "LoginRegistGift (LoginGiftWnd)"},
    {"UI/Account/", 7,
     "Login_Account_Info_Wnd (AccountLoginWnd), Account_Bind_Gift_Wnd (BindGiftWnd), Account_Bind_Wnd "
     "(AccountBindWnd), Account_Info_Wnd (AccountWnd), Account_Tips_Wnd (AccountTipsWnd), Account_UnBind_Confirm_Wnd "
     "(AccountUnbindConfirmWnd), Logout_Account_Info_Wnd (AccountLogoutWnd)"},
    {"UI/Notice/", 1, "Notice (NoticeWnd)"},
    {"UI/ServerList/", 1, "ServerList (NewServerList)"},
    {"UI/SelectRole/", 1, "CreateRole"},
    {"UI/MainUI/", 2, "MainUI +T15, FieldUI"},
    {"UI/Version/", 1, "VersionUpdateWnd"},
    {"UI/MessageBox/", 10,
     "common_dialog (MessageBox), top_dialog (MessageBox), BuymoneyWnd (BuyMoneyWnd), CommonResAndTimeCostWnd, "
     "ExplainTip, ExplainWnd, GoogleTipWnd (GoogleTip), CommonRewardBoxWnd +T1, CommonRewardBoxWithRandomWnd +T1, "
     "MultiUseWnd"},
    {"UI/Tips/", 1, "normalTips (NormalTips)"},
    {"UI/Battle/", 3, "battle_wnd (BattleWnd), BattleUI, BattlePauseWnd"},
    {"UI/Loading/", 3, "LoadingWnd, LoadingTransferWnd, BlurWnd (Blur)"},
    {"UI/College/", 6,
     "CollegeWnd, SkillWnd, SkillShowWnd (SkillShowWnd2), PromoteWnd +T6, PromotepreviewWnd (PromotePreviewWnd), "
     "TestWnd (WorldPanel)"},
    {"UI/Field/", 12,
     "WorldWNd (WorldPanel), FieldRewardWnd +T1, BoxWnd +T1, BoxSuccessWnd +T1 +T5 +T3, ServerGiftRobSuccessWnd "
     "(BoxSuccessWnd) +T1 +T5 +T3, BoxSuccesswithTitleWnd +T1, FieldStrategyWnd (StrategyWnd), EveryDayBoxWnd +T1, "
     "RoleLevelWnd (RoleLevelUp), FieldResultWnd +T28 +T1 +T2 +T5, FieldSwapWnd (FieldSwapResultWnd) +T1, "
     "FieldBuyLeftCountWnd (BuyCountWnd)"},
    {"UI/Progress/", 1, "ChangjingProgressWnd"},
    {"UI/MutilPlayerIntance/", 3,
     "MutilPlayerJoinWnd +T1, MutilPlayerInstanceWnd +T10, MutilPlayerInstanceInvWnd (MutilPlayerInvWnd)"},
    {"UI/EmBattle/", 3, "EmBattleWnd +T17, FollowerWnd, SchoolSkillTip (EmBattleSkillInfoTip)"},
    {"UI/ExChange/", 4,
     "ExchangeWnd (NewExChangeWnd) +T27, ExChangeRewardWnd, ExChangeShowWnd, ExchangeBuildingWnd +T7"},
    {"UI/Item/", 13,
     "ItemWnd (NewItemWnd) +T17 +T1 +T12, ItemSellWnd +T1, OneKeySellWnd, BatchuseWnd, ItemBatchBuyWnd +T1, "
     "CarduseWnd, BoxPreviewWnd +T1, SuitWnd +T1, StrengthWnd (NewStrengthWnd), EquipTipsWnd (NewTipsWnd) +T35 +T1 "
     "+T12, PropoTipsWnd (PropoTipWnd) +T23 +T1, ItemShowTip (ItemInfoTip), ItemChooseWnd +T3 +T1"},
    {"UI/Task/", 4, "TaskWnd (NewTaskWnd) +T1, TaskObtainWnd +T36, GuildTaskWnd +T41, GuildTaskDisWnd"},
    {"UI/Mission/", 1, "MissionWnd +T1"},
    {"UI/Library/", 2, "LibraryWnd, LibraryOneWnd (NewLibraryWnd)"},
    {"UI/Role/", 10,
     "RoleWnd +T1 +T10, RoleInfoWnd, RoleResInfoWnd, RoleSelectWnd, SelectEquipWnd (EquipSelectWnd) +T33 +T1, "
     "ResetPointWnd, RoleExpRushWnd, RoleExpItemWnd +T1, RoleExpRushTipWnd, ReturnPointWnd +T1"},
    {"UI/Equip/", 5,
     "EquipGemStoneSelectWnd +T34 +T1, EquipInfoWnd +T1 +T12, EquipGemStoneInfoWnd (EquipInfoWnd) +T1 +T12, "
     "ItemCostChooseWnd +T1, ChooseItemWnd +T1"},
    {"UI/Bar/", 10,
     "OldBarWnd (BarWnd), BarSelectWnd, BarRecuitsuccessWnd (RecuitShowWnd), BarWnd (BarNewWnd) +T13 +T29, BarCardWnd "
     "+T13 +T31, BarRecycleWnd +T3 +T10, BarShowWnd +T3 +T10, BarRecuitWnd +T6 +T10, BarRecruitSuccessWnd +T3 +T6, "
     "NewBarDiscountWnd (BarTeHuiWnd) +T13"},
    {"UI/Chat/", 2, "ChatWnd (NewChatWnd) +T21 +T5, TranslateTip (TranslatTips)"},
    {"UI/Ride/", 8,
     "RideSkillTip (RideSkillInfoTip), RideWnd, RideAwakeWnd (RideAwakenWnd) +T3 +T25, RideInfoWnd +T6, RidePreWnd "
     "(RideAdvancePreviewWnd) +T25, RideChooseWnd +T3, RideCollectWnd +T3 +T10, RideWithRolePreviewWnd +T6"},
    {"UI/Friend/", 4, "FriendWnd +T2, FriendChatWnd +T21 +T5, FriendGiftWnd +T1, CheckRoleWnd (RoleInfoCheckWnd) +T5"},
    {"UI/Mail/", 1, "MailWnd +T1"},
    {"UI/Guide/", 4, "GuideWnd, FirstScenarioWnd (ScenarioWnd), ScenarioBossWnd, ScenarioTalkWnd"},
    {"UI/Race/", 1, "RaceWnd"},
    {"UI/NewFunc/", 2, "NewFunctionWnd, GoogleOpenWnd"},
    {"UI/BlackMarket/", 7,
     "BlackMarketWnd (BlackMarketUI), CollegeShopWnd +T1, MallShopWnd +T1, BuyGoodsWnd +T23 +T1, StoneShopWnd +T1, "
     "ResShopWnd +T1, LimitShopWnd +T1"},
    {"UI/Activity/", 35,
     "ActivityWanderFulWnd +T16, ActivityCardWnd, ActivityFoodShopWnd, ActivitySendGoldWnd, ActivityYaoShaiZiWnd +T1, "
     "ActivityAccTaskWnd +T1, ActivityAccBeatWnd, ActivityTeamRewardtWnd, ActivitySignWnd, ActivityOpenGiftWnd, "
     "ActivityChargeWnd +T16, ActivityGropupGiftWnd +T1, ActivityFreeTenDrawWnd, ActivityAccChargeWnd, "
     "ActivityAccChargeHorseWnd, ActivityHeroExpCritWnd, ActivityBuyMoneyCritWnd, ActivityCollectDiscountWnd, "
     "ActivityPhyDiscountWnd, ActivityExprushDiscountWnd, ActivityDoubleVIPExpWnd, ActivityLoginRewardWnd +T1, "
     "ActivityAccTenDrawWnd, ActivityBarDiscountActWnd, ActivityBarDisLimitWnd, ActivityAccCostGoldWnd +T1, "
     "ActivityScoreTableWnd, AccChargeChooseWnd +T3, AccChargeBoxWnd +T1, YaoShaiziTipWnd +T1, "
     "ActivityChargeSendGoldWnd, DownLoadGiftWnd, MonthActivityWnd +T1, ActivityRecomendWnd, "
     "ActivityLevelGiftWnd +T1"},
    {"UI/Activity/DailyActivity/", 4,
     "NewFuncOpenNoticeWnd (NewfeatureNoticeWnd), DailyActivityWnd, FacePageWnd, ActivityGoogleWnd"},
    {"UI/Setting/", 9,
     "SettingWnd, ChangeNameWnd, ChangeNameTipWnd, GiftCodeWnd, LanguageSettingWnd, BuyIconWnd, ChooseRoleFrameWnd, "
     "ChangeRoleIconAndFrameWnd, ChangeRoleGenderWnd"},
    {"UI/Charge/", 5,
     "ChargeWnd (NewChargeWnd) +T1, FirstChargeWnd +T1, NewLimitChargeWnd +T1, ChargeSuccessWnd, VipEffectWnd"},
    {"UI/LimitPacket/", 1, "LimitPacketWnd +T1"},
    {"UI/Sign/", 3, "SignWnd +T1, RepairSignWnd +T1, SignAccWnd +T1"},
    {"UI/Arena/", 6,
     "ArenaWnd +T2 +T11, ArenaExplainWnd, ArenaRecordWnd +T2, ArenaBreakWnd, ArenaShopWnd +T1, ArenaTopRecordWnd"},
    {"UI/Rank/", 4, "RankWnd, RankDetailWnd, EvaluateRecordWnd, EvaluateExplainWnd"},
    {"UI/HeroUpLevel/", 1, "HeroUpLevelWnd"},
    {"UI/Achievement/", 1, "AchievementWnd +T1"},
    {"UI/Guild/", 23,
     "GuildWnd +T15, GuildJoinWnd +T22, GuildCreateWnd (GuildCreateSuccessWnd), GuildMemberListWnd, GuildManageWnd, "
     "GuildActionWnd, GuildPositionWnd, GuildChangePositionWnd +T2, GuildAbdicatePositionWnd +T2, GuildRankWnd, "
     "GuildChangeFlagWnd +T22, GuildQuitTipWnd, GuildDisbandTipWnd, GuildTransTipWnd, GuildChangePasswordWnd, "
     "GuildExchangenoticeWnd, GuildLogWnd, GuildFuncWnd, GuildConstructionWnd, GuildConstructionRecordWnd, "
     "GuildWelfareWnd +T1, GuildShopWnd, GuildActivityWnd"},
    {"UI/GuildBusiness/", 8,
     "GuildBussinessUIWnd +T11, GuildEscortChooseWnd, GuildAcceptTipWnd, GuildMakeTeamWnd, GuildRobotWnd, "
     "GuildResultWnd +T2 +T5, GuildRecordWnd, GuildBattleWaitNotice"},
    {"UI/GuildBattle/", 13,
     "GuildBattleUIWnd +T15, GuildPointInfoWnd +T1, GuildCheckTeamWnd +T2, GuildBattleApplyListWnd, "
     "GuildCheckScheduleWnd, GuildSighUpWnd +T2, GuildDetailResultWnd +T5, GuildRoundResultWnd, GuildBattleWnd +T37 "
     "+T4, GuildApplyExplainWnd, GuildBattleEndWnd, GuildBattleResultWnd, GuildCheckBattleResultWnd"},
    {"UI/GuildBoss/", 5,
     "GuildBossUIWnd +T11, GuildBossDamageRankWnd +T2 +T1, GuildBossInfoWnd +T1, GuildBossSwapWnd +T1, "
     "GuildBossRankWnd"},
    {"UI/GuildDisuasion/", 1, "GuildDissuasionWnd +T5"},
    {"UI/HeroAdvance/", 3, "HeroAdvanceWnd +T6 +T3 +T1, HeroAdvancePreWnd, HeroAdvanceModelPreviewWnd +T6"},
    {"UI/RobMine/", 3, "RobMineUIWnd +T11, RobMineWnd, RobMineRecordWnd"},
    {"UI/Foe/", 1, "FoeLetterWnd +T5"},
    {"UI/Pata/", 3, "PataUIWnd, PataRewardWnd +T1, PataBoxWnd +T1"},
    {"UI/NewGift/", 1, "NewGiftWnd +T1"},
    {"UI/Facebook/", 1, "FacebookWnd +T1"},
    {"UI/ZhuanPan/", 2, "ZhuanPanWnd +T1, ZhuanPanRewardPreWnd +T1"},
    {"UI/Gem/", 5, "GemChallengeUI, GemFragmentWnd +T1, GemRecordWnd, GemRobWnd +T2, GemChooseCostWnd +T1"},
    {"UI/CrossLimit/", 1, "CrossLimitWnd +T1"},
    {"UI/GoldEgg/", 7,
     "GoldEggWnd, GoldEggRankWnd +T2, GoldEggTargetRewardWnd +T1, GoldEggOtherRewardWnd +T1, GoldEggOtherRewardTipWnd, "
     "GoldEggRewardPreWnd +T1, GoldEggExplainWnd"},
    {"UI/AttrAdd/", 1, "AttrAddShowWnd +T1"},
    {"UI/DunGeon/", 6,
     "DunGeonWnd (DunGeonUIWnd), DunGeonFateWnd +T30 +T32 +T6, DunGeonLevelWnd +T2, DunGeonStatisticsWnd, "
     "DunGeonShopWnd +T1, DunGeonTopRecordWnd"},
    {"UI/HeroReborn/", 4, "HeroRebornWnd, HeroUnPackWnd +T3 +T1, HeroTransferWnd +T3 +T1, ItemTransferCardWnd +T3"},
    {"UI/HeroExchange/", 3, "HeroExchangeMainWnd +T9 +T7 +T8, HeroExchangeWnd +T3, HeroAttrExchangeWnd +T3 +T1"},
    {"UI/Buildings/", 4, "BuildingAreaWnd, BuildingCreateChooseWnd, BuildingLevelUpWnd +T7 +T8, BuildingDetailWnd"},
    {"UI/Buildings/Construct/", 4,
     "ConstructSpeedUpWnd +T18 +T1, ResUnenougthWnd (ResunenougthWnd) +T20 +T1, ConstructMultiUseWnd +T18, "
     "ResUseAddWnd +T20 +T1"},
    {"UI/AreaUnlock/", 1, "AreaUnlockNewAreaOpenWnd"},
    {"UI/Buildings/MainTower/", 2, "MainTowerWnd +T9 +T7 +T8, LordInfoWnd"},
    {"UI/Buildings/ResBuilding/", 2, "BuildingResWnd +T9 +T7 +T8, BuildingWarehouseWnd +T9 +T7 +T8"},
    {"UI/Alchemy/", 3,
     "AlchemyWnd (BuildingAlchemyWnd) +T9 +T7 +T8, AlchemyExpDrugWnd (AlchemyDrugWnd), AlchemyMultiUseWnd"},
    {"UI/Tech/", 5,
     "TechBuildingWnd +T9 +T7 +T8 +T19, TechHeroListWnd +T43 +T26, TechLevelUpWnd +T42, TechInfoWnd +T26 +T19, "
     "TechDetailWnd"},
    {"UI/CommonTask/", 1, "CommconTaskWnd (CommonTaskWnd) +T1 +T38"},
    {"UI/SpeedUpGift/", 2, "SpeedUpGiftWnd +T1, SpeedUpGiftPreviewWnd +T1"},
    {"UI/GuildHelp/", 1, "GuildHelpWnd +T2"},
    {"UI/GemStone/", 1, "GemStoneUnEnougthWnd"},
    {"UI/ScoreTable/", 3, "ScoreTableWnd +T1, ScoreTableSeqWnd +T1 +T3, ScoreTableRuleWnd"},
    {"UI/Camp/", 7,
     "CampJoinWnd, CampInfoWnd, CampPositionListWnd, CampAppointWnd, CampSupplementWnd, CampSuppleunEnougthWnd +T1, "
     "CampDonateWnd +T1"},
    {"UI/League/", 14,
     "LeagueJoinWnd +T4, LeagueManagerWnd +T4 +T2 +T14, LeagueCheckOtherWnd (LeagueManagerWnd) +T4 +T2 +T14, "
     "LeagueChangeFlagWnd +T4, LeagueActionWnd, LeagueAppointWnd, LeagueChangePasswordWnd, LeagueQuitTipWnd, "
     "LeagueDisbandTipWnd, LeagueTransferTipWnd, LeagueRankWnd +T24 +T4, LeagueMemberWnd +T2 +T14, "
     "LeagueChangeNameWnd, LeaguePositionActionWnd"},
    {"UI/LeagueWar/", 14,
     "LeagueWarCityWnd +T4 +T1, LeagueWarCheckSingleTeamWnd +T40 +T39 +T2, LeagueWarBuyTimesWnd, "
     "LeagueWarDetailResultWnd, LeagueWarSelfReportWnd, LeagueWarGatherWnd +T4, LeagueWarInviteWnd +T4, "
     "LeagueWarInviteListWnd +T24 +T4, LeagueWarAttackGatherListWnd +T4, LeagueWarSeasonEndWnd, LeagueWarKingUIWnd "
     "+T4, LeagueWarCityRewardRuleWnd, LeagueWarTaskWnd +T1, LeagueWarMsgWnd"},
    {"UI/MainLand/", 2, "MainLandAppointWnd, MainLandHistoryWnd"},
    {"UI/LeagueMall/", 4,
     "LeagueMallNormalShopWnd +T1, LeagueMallPersonalShopWnd +T1, LeagueMallForceShopWnd +T1, "
     "LeagueMallMainLandShopWnd +T1"},
};
// In UI/Field/, "BoxSuccessWnd +T1 +T5 +T3" puts the BoxSuccessWnd file at position 0, then
// itemCell, BaseDianZan and the UI/Bar/ BaseRoleCell at 1, 2 and 3. The codes stand in the order
// the window's open function expects, not in numeric order, as "+T28 +T1 +T2 +T5" of
// FieldResultWnd shows, so sorting them would hand over the wrong templates. Two names may share
// one file, as common_dialog and top_dialog share MessageBox. The number beside a folder counts
// its names, not its templates, and has to be changed by hand with each name added or removed,
// while the constant below follows the array.
const size_t PathManager::WND_LINE_COUNT = sizeof(WND_LINES) / sizeof(WND_LINES[0]);

// Panels use the same line format in a table of their own, so a folder such as UI/Role/ may stand
// in both tables. No entry here carries a further code, so each panel has one template, at
// position 0. A file name in brackets is needed even where only the case differs, as with
// BuymoneyWnd (BuyMoneyWnd) above. The names are keys matched letter by letter, so
// RideLevelUpPanle can change only together with whatever asks for it. Split literals are joined
// with nothing between them: the part ending in "AccCostGold, " must keep its comma and space
// before "ChristmasGift".
const PathManager::FolderLine PathManager::PANEL_LINES[] = {
    {"UI/Role/", 6, "Attribute, MainMagic, Treasure, AddPoint, Advance, SoulPanel"},
    {"UI/Ride/", 4,
     "RideLevelUpPanle (RideLevelupPanel), RideAdvancePanel, RideSkillPanel, RideOtherAdvancePanel (RideotherAdvance)"},
    {"UI/Activity/", 10,
     "YaoShaiZi, PhyDiscount, ExprushDiscount, CollectDiscount, AccBeat, AccTenDraw, BarDiscountActPanel, AccCostGold, "
     "ChristmasGift, AccLogin"},
    {"UI/Equip/", 4, "EquipInfoTip, EquipChange, EquipSource, EquipGemStoneChange"},
    {"UI/LeagueWar/", 1, "LeagueMessagePanel"},
};
// The header declares the arrays without a bound, so their length is known only here and code
// elsewhere needs these counts to know where to stop. The value is 5, one per folder line,
// although those lines register 25 names. The four UI/Equip/ panels are also the further templates
// T33 to T36, which windows load by code: SelectEquipWnd has +T33, the same EquipChange file that
// the panel EquipChange registers. Moving or renaming one of these files therefore means changing
// both the panel line and the path in FURTHER_TEMPLATES, or the window and the panel would look in
// different places.
const size_t PathManager::PANEL_LINE_COUNT = sizeof(PANEL_LINES) / sizeof(PANEL_LINES[0]);

// A code is a position counted from one: +T1 is element 0 and +T43 is element 42. New paths
// therefore go at the end. A path inserted before T2 would push the UI/Role/ BaseRoleCell to T3,
// so that FriendWnd's +T2 loads the inserted path, and the later codes would be off by one as
// well. The T labels at the line ends are plain comments and must be kept in step by hand. T2 and
// T3 share a file name but lie in different folders, so they are not interchangeable. Paths here
// carry folder and extension, unlike the names in the folder lines.
const char* const PathManager::FURTHER_TEMPLATES[] = {
    "UI/Item/itemCell.prefab",                         // T1
    "UI/Role/BaseRoleCell.prefab",                     // T2
    "UI/Bar/BaseRoleCell.prefab",                      // T3
    "UI/League/LeagueFlagCell.prefab",                 // T4
    "UI/Base/BaseDianZan.prefab",                      // T5
    "Item/choukatai/ModelDisplay.prefab",              // T6
    "UI/Buildings/BuildingLeftNode.prefab",            // T7
    "UI/Buildings/BuildingInfolNode.prefab",           // T8
    "UI/Buildings/BuildinglevelUpBar.prefab",          // T9
    "UI/BuyTitleTwo.prefab",                           // T10
    "UI/EmBattle/BaseSkillCell.prefab",                // T11
    "UI/Equip/GemStonecell.prefab",                    // T12
    "UI/BuyTitle.prefab",                              // T13
    "UI/League/LeagueMemberPanelCell.prefab",          // T14
    "UI/MainUI/MiniChat.prefab",                       // T15
    "UI/Activity/ActivityCell.prefab",                 // T16
    "UI/Base/BaseWndTitleNode.prefab",                 // T17
    "UI/Buildings/Construct/ConstructQueueBar.prefab", // T18
    "UI/Buildings/Construct/Constructqueue.prefab",    // T19
    "UI/Buildings/Construct/Rescell.prefab",           // T20
    "UI/Chat/NewChatCell.prefab",                      // T21
    "UI/Guild/FlagCell.prefab",                        // T22
    "UI/Item/BaseItemInfo.prefab",                     // T23
    "UI/League/LeagueCell.prefab",                     // T24
    "UI/Ride/RideSkillCell.prefab",                    // T25
    "UI/Tech/TechWithEffectCell.prefab",               // T26
    "Item/jiaoliutai/jiaoliutaiPrefab.prefab",         // T27
    "Item/jiesuan/JiesuanLosePrefab.prefab",           // T28
    "Item/kapai/kapaiPrefab.prefab",                   // T29
    "Item/kapai2/kapai2Prefab.prefab",                 // T30
    "UI/Bar/CardPanel.prefab",                         // T31
    "UI/DunGeon/DunGeonFatePanel.prefab",              // T32
    "UI/Equip/EquipChange.prefab",                     // T33
    "UI/Equip/EquipGemStoneChange.prefab",             // T34
    "UI/Equip/EquipInfoTip.prefab",                    // T35
    "UI/Equip/EquipSource.prefab",                     // T36
    "UI/GuildBattle/WinFlyTips.prefab",                // T37
    "UI/Item/resCell.prefab",                          // T38
    "UI/LeagueWar/LeagueSelfBuyNode.prefab",           // T39
    "UI/LeagueWar/LeagueTeamMemberCell.prefab",        // T40
    "UI/Task/TaskCell.prefab",                         // T41
    "UI/Tech/TechCell.prefab",                         // T42
    "UI/Tech/TechWithStateCell.prefab",                // T43
};
// Since codes start at one, this count is also the highest code a folder line may use, now 43.
// Removing the last path would leave +T43 of TechHeroListWnd pointing past the end, and removing
// one from the middle would make the codes after it mean their neighbours. To replace a template
// for all its users, change the path in place: T1 alone serves windows from CommonRewardBoxWnd to
// LeagueMallMainLandShopWnd. To replace it for one window, write another code at the same place in
// that window's entry, so that the templates after it keep their positions.
const size_t PathManager::FURTHER_TEMPLATE_COUNT = sizeof(FURTHER_TEMPLATES) / sizeof(FURTHER_TEMPLATES[0]);

// One list serves both tables: window names come first, panel names follow the inner comment, and
// an entry does not say which kind it is. The panel part covers the whole UI/Activity/ panel line,
// all ten names. An entry speaks of a name, not of its files: MissionWnd stands here, yet its +T1
// item cell is still needed by windows that do open, such as BoxWnd. Names and files cross over in
// UI/Bar/, where OldBarWnd has the file BarWnd, while the opened name BarWnd has the file
// BarNewWnd. Spelling matters too: BarRecuitsuccessWnd is listed, BarRecruitSuccessWnd is not.
const PathManager::NeverOpened PathManager::NEVER_OPENED[] = {
    {"UIbg", "the backdrop a window loads when it asks for one (needBg); no window asks"},
    {"ui_mode_bg", "the mode backdrop a window loads when it asks for one (needModeBg); no window asks"},
    {"BackBtn", "the back button object; nothing loads it"},
    {"VersionUpdateWnd", "the version check runs as a behaviour of the launcher's loading screen, not as a window"},
    {"normalTips", "the floating tips are the fly-word manager's; nothing opens this window"},
    {"battle_wnd",
     "the battle screen is BattleUI; nothing calls the battle mode's switch (UIManager::setUI(2)) that would "
     "open this name, and no open function is registered for it"},
    {"FollowerWnd", "no open function is registered for it and nothing opens it"},
    {"StrengthWnd", "no open function is registered for it and nothing opens it"},
    {"MissionWnd", "no open function is registered for it and nothing opens it"},
    {"OldBarWnd", "the tavern is BarWnd; no open function is registered for this name"},
    {"BarSelectWnd", "the tavern is BarWnd; no open function is registered for this name"},
    {"BarRecuitsuccessWnd", "a draw's result is BarRecruitSuccessWnd; no open function is registered for this name"},
    // The activities show as windows of their own (UI/Activity/...Wnd); no tab frame asks for these.
    {"YaoShaiZi", "the dice activity is the window ActivityYaoShaiZiWnd; no tab asks for this panel"},
    {"PhyDiscount", "the discount activity is the window ActivityPhyDiscountWnd; no tab asks for this panel"},
    {"ExprushDiscount", "the discount activity is the window ActivityExprushDiscountWnd; no tab asks for this panel"},
    {"CollectDiscount", "the discount activity is the window ActivityCollectDiscountWnd; no tab asks for this panel"},
    {"AccBeat", "the boss activity is the window ActivityAccBeatWnd; no tab asks for this panel"},
    {"AccTenDraw", "the ten-draw activity is the window ActivityAccTenDrawWnd; no tab asks for this panel"},
    {"BarDiscountActPanel", "the tavern discount is the window ActivityBarDiscountActWnd; no tab asks for this panel"},
    {"AccCostGold", "the spending activity is the window ActivityAccCostGoldWnd; no tab asks for this panel"},
    {"ChristmasGift", "the open gift is the window ActivityOpenGiftWnd; no tab asks for this panel"},
    {"AccLogin", "the login reward is the window ActivityLoginRewardWnd; no tab asks for this panel"},
};
// Entries have to follow the code that opens windows. Once something opens a listed name, its
// entry must go, or the content check would not ask for its templates and a missing one would show
// only when the window is opened. In the other direction, a registered name that nothing opens and
// that is not listed makes the check ask for templates that need not ship. A name must be spelled
// here as in its folder line, and when a registration is renamed or removed its entry has to
// change with it, because nothing ties the two together at compile time.
const size_t PathManager::NEVER_OPENED_COUNT = sizeof(NEVER_OPENED) / sizeof(NEVER_OPENED[0]);

} // namespace kt
