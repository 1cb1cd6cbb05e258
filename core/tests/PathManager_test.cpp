/*
 * Checks the prefab paths that PathManager hands out, first with hand-picked names and totals,
 * then against a full copy of the registration table kept here as text. WINDOWS and PANELS pass
 * through split and trimmed into expectedTable, which looks up the "+T" codes in the map that
 * templateCodes builds from TEMPLATES. The result is an Expected, which the table test compares
 * name by name with what the manager returns. The tests only read the shared instance, so they can
 * run in any order. The last test covers the static path rules, which need no table.
 */
#include "core/assets/PathManager.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {
namespace {

// Samples a few names that show how lists are ordered and how unknown names are answered; the
// table test further down covers the rest.
TEST(PathManagerTest, TemplateListsInRegistrationOrder) {
    const PathManager& pm = *PathManager::Instance();
    // The counts in brackets on the folder lines of WINDOWS add up to this number, so a window
    // added to the manager needs a table entry, a new folder count and a new total here.
    EXPECT_EQ(pm.windowCount(), 372u);
    // PANELS gives 6 + 4 + 10 + 4 + 1 = 25.
    EXPECT_EQ(pm.panelCount(), 25u);
    // The window's own template comes first and the further ones follow in table order: "ItemWnd
    // (NewItemWnd) +T17 +T1 +T12" gives NewItemWnd, BaseWndTitleNode, itemCell, GemStonecell.
    EXPECT_EQ(pm.getWndPrefabPath("ItemWnd"),
              (std::vector<std::string>{"Prefabs/UI/Item/NewItemWnd.prefab", "Prefabs/UI/Base/BaseWndTitleNode.prefab",
                                        "Prefabs/UI/Item/itemCell.prefab", "Prefabs/UI/Equip/GemStonecell.prefab"}));
    // A further template can lie outside the UI folder: T28 is under "Prefabs/Item/", while the
    // window's own template is under "Prefabs/UI/Field/".
    EXPECT_EQ(
        pm.getWndPrefabPath("FieldResultWnd"),
        (std::vector<std::string>{"Prefabs/UI/Field/FieldResultWnd.prefab",
                                  "Prefabs/Item/jiesuan/JiesuanLosePrefab.prefab", "Prefabs/UI/Item/itemCell.prefab",
                                  "Prefabs/UI/Role/BaseRoleCell.prefab", "Prefabs/UI/Base/BaseDianZan.prefab"}));
    // Two names may share one file. Both dialogs are registered with MessageBox and no further
    // templates, so their whole lists are equal.
    EXPECT_EQ(pm.getWndPrefabPath("common_dialog"), pm.getWndPrefabPath("top_dialog"));
    // Here the shared file also comes with the same codes in the same order, +T4 +T2 +T14.
    EXPECT_EQ(pm.getWndPrefabPath("LeagueCheckOtherWnd"), pm.getWndPrefabPath("LeagueManagerWnd"));
    // This and the next window both use a file called WorldPanel, but in different folders, so the
    // folder has to come from the registration and not from the file name.
    EXPECT_EQ(pm.getWndPrefabPath("TestWnd").front(), "Prefabs/UI/College/WorldPanel.prefab");
    EXPECT_EQ(pm.getWndPrefabPath("WorldWNd").front(), "Prefabs/UI/Field/WorldPanel.prefab");
    // An unknown name gives a list with one empty string, not an empty list, so callers can't
    // detect it with empty(). "itemwnd" shows that the lookup is case-sensitive, and the empty
    // name is treated like any other unknown one.
    for (const char* unknown : {"auto_battle_wnd", "itemwnd", ""}) {
        EXPECT_EQ(pm.getWndPrefabPath(unknown), std::vector<std::string>{""}) << unknown;
    }
    // ASSERT stops the test here if the panel is missing, because the next check dereferences the
    // result.
    ASSERT_TRUE(pm.getWndPanelPrefabPath("RideLevelUpPanle"));
    // The key and the file are spelled differently, "RideLevelUpPanle" against "RideLevelupPanel".
    // Both spellings must stay as they are for the lookup and the path to match.
    EXPECT_EQ(*pm.getWndPanelPrefabPath("RideLevelUpPanle"),
              std::vector<std::string>{"Prefabs/UI/Ride/RideLevelupPanel.prefab"});
    // Windows and panels are looked up separately. A name not registered as a panel gives no value
    // at all, unlike the window query with its single empty string.
    EXPECT_FALSE(pm.getWndPanelPrefabPath("ItemWnd"));
    // Each query builds a new list.
    auto list = pm.getWndPrefabPath("ItemWnd");
    list[0] = "changed";
    EXPECT_EQ(pm.getWndPrefabPath("ItemWnd")[0], "Prefabs/UI/Item/NewItemWnd.prefab");
}

// Counts from the manager's side how many window lists hold each shared template, independently of
// the parser below, so a parsing mistake can't hide a wrong registration.
TEST(PathManagerTest, EachFurtherTemplateStandsInAsManyListsAsRegistered) {
    const PathManager& pm = *PathManager::Instance();
    std::map<std::string, int> lists;
    for (auto& w : pm.windowNames()) {
        auto paths = pm.getWndPrefabPath(w);
        // Index 0 is the window's own template and is left out. A window without further templates
        // has a list of one and adds nothing.
        for (size_t i = 1; i < paths.size(); ++i) {
            lists[paths[i]]++;
        }
    }
    // itemCell stands at 94 in TEMPLATES but 95 here, because ActivityLevelGiftWnd, the client's
    // own window, adds one more. The two BaseRoleCell files are separate templates in separate
    // folders and are counted apart.
    const std::map<std::string, int> expected = {{"UI/Item/itemCell.prefab", 95},
                                                 {"UI/Role/BaseRoleCell.prefab", 18},
                                                 {"UI/Bar/BaseRoleCell.prefab", 17},
                                                 {"UI/League/LeagueFlagCell.prefab", 12},
                                                 {"UI/Base/BaseDianZan.prefab", 10},
                                                 {"Item/choukatai/ModelDisplay.prefab", 8},
                                                 {"UI/Buildings/BuildingLeftNode.prefab", 8},
                                                 {"UI/MainUI/MiniChat.prefab", 3},
                                                 {"UI/Tech/TechWithStateCell.prefab", 1}};
    for (auto& [path, n] : expected) {
        // operator[] adds an entry with count 0 when no list holds the path, so a missing template
        // fails here and also enters the size checked below.
        EXPECT_EQ(lists["Prefabs/" + path], n) << path;
    }
    size_t total = 0;
    for (auto& [p, n] : lists) {
        total += static_cast<size_t>(n);
    }
    // This counts distinct paths, however often each is used. TEMPLATES lists them as T1 to T43.
    EXPECT_EQ(lists.size(), PathManager::FURTHER_TEMPLATE_COUNT);
    // The last column of TEMPLATES adds up to 242, and the itemCell of the level-gift window makes
    // it 243.
    EXPECT_EQ(total, 243u); // the sum of the registered list counts
}

// The registration table as the content is laid out for: one line per folder, "- folder (count):"
// and the names registered there with their first template, "Name" or "Name (FileName)", each
// followed by the codes of its further templates; a line that starts with blanks goes on the one
// before. Then the further templates by code. The activity list's level-gift window is the client's
// own, registered after the table's activity windows.
constexpr std::string_view WINDOWS = R"(
- "UI/UIbg/" (4): UIbg, ui_mode_bg (modebg), BackBtn (btnClose), BlackWnd (BlackPanel)
- "UI/Login/" (4): Login, LoginBg, LoginRegist (Login_main), LoginVisitBox (LoginVisitMsgBox)
- "UI/LoginRegistGift/" (1): LoginRegistGift (LoginGiftWnd)
- "UI/Account/" (7): Login_Account_Info_Wnd (AccountLoginWnd), Account_Bind_Gift_Wnd (BindGiftWnd), Account_Bind_Wnd
  (AccountBindWnd), Account_Info_Wnd (AccountWnd), Account_Tips_Wnd (AccountTipsWnd), Account_UnBind_Confirm_Wnd
  (AccountUnbindConfirmWnd), Logout_Account_Info_Wnd (AccountLogoutWnd)
- "UI/Notice/" (1): Notice (NoticeWnd)
- "UI/ServerList/" (1): ServerList (NewServerList)
- "UI/SelectRole/" (1): CreateRole
- "UI/MainUI/" (2): MainUI +T15, FieldUI
- "UI/Version/" (1): VersionUpdateWnd
- "UI/MessageBox/" (10): common_dialog (MessageBox), top_dialog (MessageBox), BuymoneyWnd (BuyMoneyWnd),
  CommonResAndTimeCostWnd, ExplainTip, ExplainWnd, GoogleTipWnd (GoogleTip), CommonRewardBoxWnd +T1,
  CommonRewardBoxWithRandomWnd +T1, MultiUseWnd
- "UI/Tips/" (1): normalTips (NormalTips)
- "UI/Battle/" (3): battle_wnd (BattleWnd), BattleUI, BattlePauseWnd
- "UI/Loading/" (3): LoadingWnd, LoadingTransferWnd, BlurWnd (Blur)
- "UI/College/" (6): CollegeWnd, SkillWnd, SkillShowWnd (SkillShowWnd2), PromoteWnd +T6, PromotepreviewWnd
  (PromotePreviewWnd), TestWnd (WorldPanel)
- "UI/Field/" (12): WorldWNd (WorldPanel), FieldRewardWnd +T1, BoxWnd +T1, BoxSuccessWnd +T1 +T5 +T3,
  ServerGiftRobSuccessWnd (BoxSuccessWnd) +T1 +T5 +T3, BoxSuccesswithTitleWnd +T1, FieldStrategyWnd (StrategyWnd),
  EveryDayBoxWnd +T1, RoleLevelWnd (RoleLevelUp), FieldResultWnd +T28 +T1 +T2 +T5, FieldSwapWnd (FieldSwapResultWnd)
  +T1, FieldBuyLeftCountWnd (BuyCountWnd)
- "UI/Progress/" (1): ChangjingProgressWnd
- "UI/MutilPlayerIntance/" (3): MutilPlayerJoinWnd +T1, MutilPlayerInstanceWnd +T10, MutilPlayerInstanceInvWnd
  (MutilPlayerInvWnd)
- "UI/EmBattle/" (3): EmBattleWnd +T17, FollowerWnd, SchoolSkillTip (EmBattleSkillInfoTip)
- "UI/ExChange/" (4): ExchangeWnd (NewExChangeWnd) +T27, ExChangeRewardWnd, ExChangeShowWnd, ExchangeBuildingWnd +T7
- "UI/Item/" (13): ItemWnd (NewItemWnd) +T17 +T1 +T12, ItemSellWnd +T1, OneKeySellWnd, BatchuseWnd, ItemBatchBuyWnd
  +T1, CarduseWnd, BoxPreviewWnd +T1, SuitWnd +T1, StrengthWnd (NewStrengthWnd), EquipTipsWnd (NewTipsWnd) +T35 +T1
  +T12, PropoTipsWnd (PropoTipWnd) +T23 +T1, ItemShowTip (ItemInfoTip), ItemChooseWnd +T3 +T1
- "UI/Task/" (4): TaskWnd (NewTaskWnd) +T1, TaskObtainWnd +T36, GuildTaskWnd +T41, GuildTaskDisWnd
- "UI/Mission/" (1): MissionWnd +T1
- "UI/Library/" (2): LibraryWnd, LibraryOneWnd (NewLibraryWnd)
- "UI/Role/" (10): RoleWnd +T1 +T10, RoleInfoWnd, RoleResInfoWnd, RoleSelectWnd, SelectEquipWnd (EquipSelectWnd)
  +T33 +T1, ResetPointWnd, RoleExpRushWnd, RoleExpItemWnd +T1, RoleExpRushTipWnd, ReturnPointWnd +T1
- "UI/Equip/" (5): EquipGemStoneSelectWnd +T34 +T1, EquipInfoWnd +T1 +T12, EquipGemStoneInfoWnd (EquipInfoWnd) +T1
  +T12, ItemCostChooseWnd +T1, ChooseItemWnd +T1
- "UI/Bar/" (10): OldBarWnd (BarWnd), BarSelectWnd, BarRecuitsuccessWnd (RecuitShowWnd), BarWnd (BarNewWnd) +T13
  +T29, BarCardWnd +T13 +T31, BarRecycleWnd +T3 +T10, BarShowWnd +T3 +T10, BarRecuitWnd +T6 +T10,
  BarRecruitSuccessWnd +T3 +T6, NewBarDiscountWnd (BarTeHuiWnd) +T13
- "UI/Chat/" (2): ChatWnd (NewChatWnd) +T21 +T5, TranslateTip (TranslatTips)
- "UI/Ride/" (8): RideSkillTip (RideSkillInfoTip), RideWnd, RideAwakeWnd (RideAwakenWnd) +T3 +T25, RideInfoWnd +T6,
  RidePreWnd (RideAdvancePreviewWnd) +T25, RideChooseWnd +T3, RideCollectWnd +T3 +T10, RideWithRolePreviewWnd +T6
- "UI/Friend/" (4): FriendWnd +T2, FriendChatWnd +T21 +T5, FriendGiftWnd +T1, CheckRoleWnd (RoleInfoCheckWnd) +T5
- "UI/Mail/" (1): MailWnd +T1
- "UI/Guide/" (4): GuideWnd, FirstScenarioWnd (ScenarioWnd), ScenarioBossWnd, ScenarioTalkWnd
- "UI/Race/" (1): RaceWnd
- "UI/NewFunc/" (2): NewFunctionWnd, GoogleOpenWnd
- "UI/BlackMarket/" (7): BlackMarketWnd (BlackMarketUI), CollegeShopWnd +T1, MallShopWnd +T1, BuyGoodsWnd +T23 +T1,
  StoneShopWnd +T1, ResShopWnd +T1, LimitShopWnd +T1
- "UI/Activity/" (35): ActivityWanderFulWnd +T16, ActivityCardWnd, ActivityFoodShopWnd, ActivitySendGoldWnd,
  ActivityYaoShaiZiWnd +T1, ActivityAccTaskWnd +T1, ActivityAccBeatWnd, ActivityTeamRewardtWnd, ActivitySignWnd,
  ActivityOpenGiftWnd, ActivityChargeWnd +T16, ActivityGropupGiftWnd +T1, ActivityFreeTenDrawWnd,
  ActivityAccChargeWnd, ActivityAccChargeHorseWnd, ActivityHeroExpCritWnd, ActivityBuyMoneyCritWnd,
  ActivityCollectDiscountWnd, ActivityPhyDiscountWnd, ActivityExprushDiscountWnd, ActivityDoubleVIPExpWnd,
  ActivityLoginRewardWnd +T1, ActivityAccTenDrawWnd, ActivityBarDiscountActWnd, ActivityBarDisLimitWnd,
  ActivityAccCostGoldWnd +T1, ActivityScoreTableWnd, AccChargeChooseWnd +T3, AccChargeBoxWnd +T1, YaoShaiziTipWnd
  +T1, ActivityChargeSendGoldWnd, DownLoadGiftWnd, MonthActivityWnd +T1, ActivityRecomendWnd,
  ActivityLevelGiftWnd +T1
- "UI/Activity/DailyActivity/" (4): NewFuncOpenNoticeWnd (NewfeatureNoticeWnd), DailyActivityWnd, FacePageWnd,
  ActivityGoogleWnd
- "UI/Setting/" (9): SettingWnd, ChangeNameWnd, ChangeNameTipWnd, GiftCodeWnd, LanguageSettingWnd, BuyIconWnd,
  ChooseRoleFrameWnd, ChangeRoleIconAndFrameWnd, ChangeRoleGenderWnd
- "UI/Charge/" (5): ChargeWnd (NewChargeWnd) +T1, FirstChargeWnd +T1, NewLimitChargeWnd +T1, ChargeSuccessWnd,
  VipEffectWnd
- "UI/LimitPacket/" (1): LimitPacketWnd +T1
- "UI/Sign/" (3): SignWnd +T1, RepairSignWnd +T1, SignAccWnd +T1
- "UI/Arena/" (6): ArenaWnd +T2 +T11, ArenaExplainWnd, ArenaRecordWnd +T2, ArenaBreakWnd, ArenaShopWnd +T1,
  ArenaTopRecordWnd
- "UI/Rank/" (4): RankWnd, RankDetailWnd, EvaluateRecordWnd, EvaluateExplainWnd
- "UI/HeroUpLevel/" (1): HeroUpLevelWnd
- "UI/Achievement/" (1): AchievementWnd +T1
- "UI/Guild/" (23): GuildWnd +T15, GuildJoinWnd +T22, GuildCreateWnd (GuildCreateSuccessWnd), GuildMemberListWnd,
  GuildManageWnd, GuildActionWnd, GuildPositionWnd, GuildChangePositionWnd +T2, GuildAbdicatePositionWnd +T2,
  GuildRankWnd, GuildChangeFlagWnd +T22, GuildQuitTipWnd, GuildDisbandTipWnd, GuildTransTipWnd,
  GuildChangePasswordWnd, GuildExchangenoticeWnd, GuildLogWnd, GuildFuncWnd, GuildConstructionWnd,
  GuildConstructionRecordWnd, GuildWelfareWnd +T1, GuildShopWnd, GuildActivityWnd
- "UI/GuildBusiness/" (8): GuildBussinessUIWnd +T11, GuildEscortChooseWnd, GuildAcceptTipWnd, GuildMakeTeamWnd,
  GuildRobotWnd, GuildResultWnd +T2 +T5, GuildRecordWnd, GuildBattleWaitNotice
- "UI/GuildBattle/" (13): GuildBattleUIWnd +T15, GuildPointInfoWnd +T1, GuildCheckTeamWnd +T2,
  GuildBattleApplyListWnd, GuildCheckScheduleWnd, GuildSighUpWnd +T2, GuildDetailResultWnd +T5, GuildRoundResultWnd,
  GuildBattleWnd +T37 +T4, GuildApplyExplainWnd, GuildBattleEndWnd, GuildBattleResultWnd, GuildCheckBattleResultWnd
- "UI/GuildBoss/" (5): GuildBossUIWnd +T11, GuildBossDamageRankWnd +T2 +T1, GuildBossInfoWnd +T1, GuildBossSwapWnd
  +T1, GuildBossRankWnd
- "UI/GuildDisuasion/" (1): GuildDissuasionWnd +T5
- "UI/HeroAdvance/" (3): HeroAdvanceWnd +T6 +T3 +T1, HeroAdvancePreWnd, HeroAdvanceModelPreviewWnd +T6
- "UI/RobMine/" (3): RobMineUIWnd +T11, RobMineWnd, RobMineRecordWnd
- "UI/Foe/" (1): FoeLetterWnd +T5
- "UI/Pata/" (3): PataUIWnd, PataRewardWnd +T1, PataBoxWnd +T1
- "UI/NewGift/" (1): NewGiftWnd +T1
- "UI/Facebook/" (1): FacebookWnd +T1
- "UI/ZhuanPan/" (2): ZhuanPanWnd +T1, ZhuanPanRewardPreWnd +T1
- "UI/Gem/" (5): GemChallengeUI, GemFragmentWnd +T1, GemRecordWnd, GemRobWnd +T2, GemChooseCostWnd +T1
- "UI/CrossLimit/" (1): CrossLimitWnd +T1
- "UI/GoldEgg/" (7): GoldEggWnd, GoldEggRankWnd +T2, GoldEggTargetRewardWnd +T1, GoldEggOtherRewardWnd +T1,
  GoldEggOtherRewardTipWnd, GoldEggRewardPreWnd +T1, GoldEggExplainWnd
- "UI/AttrAdd/" (1): AttrAddShowWnd +T1
- "UI/DunGeon/" (6): DunGeonWnd (DunGeonUIWnd), DunGeonFateWnd +T30 +T32 +T6, DunGeonLevelWnd +T2,
  DunGeonStatisticsWnd, DunGeonShopWnd +T1, DunGeonTopRecordWnd
- "UI/HeroReborn/" (4): HeroRebornWnd, HeroUnPackWnd +T3 +T1, HeroTransferWnd +T3 +T1, ItemTransferCardWnd +T3
- "UI/HeroExchange/" (3): HeroExchangeMainWnd +T9 +T7 +T8, HeroExchangeWnd +T3, HeroAttrExchangeWnd +T3 +T1
- "UI/Buildings/" (4): BuildingAreaWnd, BuildingCreateChooseWnd, BuildingLevelUpWnd +T7 +T8, BuildingDetailWnd
- "UI/Buildings/Construct/" (4): ConstructSpeedUpWnd +T18 +T1, ResUnenougthWnd (ResunenougthWnd) +T20 +T1,
  ConstructMultiUseWnd +T18, ResUseAddWnd +T20 +T1
- "UI/AreaUnlock/" (1): AreaUnlockNewAreaOpenWnd
- "UI/Buildings/MainTower/" (2): MainTowerWnd +T9 +T7 +T8, LordInfoWnd
- "UI/Buildings/ResBuilding/" (2): BuildingResWnd +T9 +T7 +T8, BuildingWarehouseWnd +T9 +T7 +T8
- "UI/Alchemy/" (3): AlchemyWnd (BuildingAlchemyWnd) +T9 +T7 +T8, AlchemyExpDrugWnd (AlchemyDrugWnd),
  AlchemyMultiUseWnd
- "UI/Tech/" (5): TechBuildingWnd +T9 +T7 +T8 +T19, TechHeroListWnd +T43 +T26, TechLevelUpWnd +T42, TechInfoWnd +T26
  +T19, TechDetailWnd
- "UI/CommonTask/" (1): CommconTaskWnd (CommonTaskWnd) +T1 +T38
- "UI/SpeedUpGift/" (2): SpeedUpGiftWnd +T1, SpeedUpGiftPreviewWnd +T1
- "UI/GuildHelp/" (1): GuildHelpWnd +T2
- "UI/GemStone/" (1): GemStoneUnEnougthWnd
- "UI/ScoreTable/" (3): ScoreTableWnd +T1, ScoreTableSeqWnd +T1 +T3, ScoreTableRuleWnd
- "UI/Camp/" (7): CampJoinWnd, CampInfoWnd, CampPositionListWnd, CampAppointWnd, CampSupplementWnd,
  CampSuppleunEnougthWnd +T1, CampDonateWnd +T1
- "UI/League/" (14): LeagueJoinWnd +T4, LeagueManagerWnd +T4 +T2 +T14, LeagueCheckOtherWnd (LeagueManagerWnd) +T4
  +T2 +T14, LeagueChangeFlagWnd +T4, LeagueActionWnd, LeagueAppointWnd, LeagueChangePasswordWnd, LeagueQuitTipWnd,
  LeagueDisbandTipWnd, LeagueTransferTipWnd, LeagueRankWnd +T24 +T4, LeagueMemberWnd +T2 +T14, LeagueChangeNameWnd,
  LeaguePositionActionWnd
- "UI/LeagueWar/" (14): LeagueWarCityWnd +T4 +T1, LeagueWarCheckSingleTeamWnd +T40 +T39 +T2, LeagueWarBuyTimesWnd,
  LeagueWarDetailResultWnd, LeagueWarSelfReportWnd, LeagueWarGatherWnd +T4, LeagueWarInviteWnd +T4,
  LeagueWarInviteListWnd +T24 +T4, LeagueWarAttackGatherListWnd +T4, LeagueWarSeasonEndWnd, LeagueWarKingUIWnd +T4,
  LeagueWarCityRewardRuleWnd, LeagueWarTaskWnd +T1, LeagueWarMsgWnd
- "UI/MainLand/" (2): MainLandAppointWnd, MainLandHistoryWnd
- "UI/LeagueMall/" (4): LeagueMallNormalShopWnd +T1, LeagueMallPersonalShopWnd +T1, LeagueMallForceShopWnd +T1,
  LeagueMallMainLandShopWnd +T1
)";
// Same layout as WINDOWS, read by the same parser. No panel here has a "+T" code, so each expected
// list holds just the panel's own path.
constexpr std::string_view PANELS = R"(
- "UI/Role/" (6): Attribute, MainMagic, Treasure, AddPoint, Advance, SoulPanel
- "UI/Ride/" (4): RideLevelUpPanle (RideLevelupPanel), RideAdvancePanel, RideSkillPanel, RideOtherAdvancePanel
  (RideotherAdvance)
- "UI/Activity/" (10): YaoShaiZi, PhyDiscount, ExprushDiscount, CollectDiscount, AccBeat, AccTenDraw,
  BarDiscountActPanel, AccCostGold, ChristmasGift, AccLogin
- "UI/Equip/" (4): EquipInfoTip, EquipChange, EquipSource, EquipGemStoneChange
- "UI/LeagueWar/" (1): LeagueMessagePanel
)";
// Each row holds a code, a quoted path and the number of lists that use it. The path already has
// its top folder and ".prefab", so only "Prefabs/" is put in front. The parser does not read the
// number, so changing it alone alters no test result.
constexpr std::string_view TEMPLATES = R"(
| T1 | "UI/Item/itemCell.prefab" | 94 |
| T2 | "UI/Role/BaseRoleCell.prefab" | 18 |
| T3 | "UI/Bar/BaseRoleCell.prefab" | 17 |
| T4 | "UI/League/LeagueFlagCell.prefab" | 12 |
| T5 | "UI/Base/BaseDianZan.prefab" | 10 |
| T6 | "Item/choukatai/ModelDisplay.prefab" | 8 |
| T7 | "UI/Buildings/BuildingLeftNode.prefab" | 8 |
| T8 | "UI/Buildings/BuildingInfolNode.prefab" | 7 |
| T9 | "UI/Buildings/BuildinglevelUpBar.prefab" | 6 |
| T10 | "UI/BuyTitleTwo.prefab" | 6 |
| T11 | "UI/EmBattle/BaseSkillCell.prefab" | 4 |
| T12 | "UI/Equip/GemStonecell.prefab" | 4 |
| T13 | "UI/BuyTitle.prefab" | 3 |
| T14 | "UI/League/LeagueMemberPanelCell.prefab" | 3 |
| T15 | "UI/MainUI/MiniChat.prefab" | 3 |
| T16 | "UI/Activity/ActivityCell.prefab" | 2 |
| T17 | "UI/Base/BaseWndTitleNode.prefab" | 2 |
| T18 | "UI/Buildings/Construct/ConstructQueueBar.prefab" | 2 |
| T19 | "UI/Buildings/Construct/Constructqueue.prefab" | 2 |
| T20 | "UI/Buildings/Construct/Rescell.prefab" | 2 |
| T21 | "UI/Chat/NewChatCell.prefab" | 2 |
| T22 | "UI/Guild/FlagCell.prefab" | 2 |
| T23 | "UI/Item/BaseItemInfo.prefab" | 2 |
| T24 | "UI/League/LeagueCell.prefab" | 2 |
| T25 | "UI/Ride/RideSkillCell.prefab" | 2 |
| T26 | "UI/Tech/TechWithEffectCell.prefab" | 2 |
| T27 | "Item/jiaoliutai/jiaoliutaiPrefab.prefab" | 1 |
| T28 | "Item/jiesuan/JiesuanLosePrefab.prefab" | 1 |
| T29 | "Item/kapai/kapaiPrefab.prefab" | 1 |
| T30 | "Item/kapai2/kapai2Prefab.prefab" | 1 |
| T31 | "UI/Bar/CardPanel.prefab" | 1 |
| T32 | "UI/DunGeon/DunGeonFatePanel.prefab" | 1 |
| T33 | "UI/Equip/EquipChange.prefab" | 1 |
| T34 | "UI/Equip/EquipGemStoneChange.prefab" | 1 |
| T35 | "UI/Equip/EquipInfoTip.prefab" | 1 |
| T36 | "UI/Equip/EquipSource.prefab" | 1 |
| T37 | "UI/GuildBattle/WinFlyTips.prefab" | 1 |
| T38 | "UI/Item/resCell.prefab" | 1 |
| T39 | "UI/LeagueWar/LeagueSelfBuyNode.prefab" | 1 |
| T40 | "UI/LeagueWar/LeagueTeamMemberCell.prefab" | 1 |
| T41 | "UI/Task/TaskCell.prefab" | 1 |
| T42 | "UI/Tech/TechCell.prefab" | 1 |
| T43 | "UI/Tech/TechWithStateCell.prefab" | 1 |
)";

// What the manager should return for one table. The names are kept beside the map because a map
// sorts its keys and would lose the registration order.
struct Expected {
    std::vector<std::string> names; // in registration order
    // Keyed by registered name, with the name's own template first. If a name stood twice in the
    // table, the later list would replace the earlier one, while names would hold both.
    std::map<std::string, std::vector<std::string>> lists;
};

// Strips blanks only, not tabs or line breaks. The result is an own copy, so it doesn't depend on
// the viewed text staying alive, and a text of nothing but blanks becomes empty.
std::string trimmed(std::string_view s) {
    // The emptiness check must come first, since front() on an empty view is undefined.
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return std::string(s);
}

// Returns one piece more than there are separators, so the result is never empty, and neighbouring
// separators give an empty piece. Split at the bars, "| T7 | x | 8 |" gives five pieces: empty,
// "T7", "x", "8", empty.
std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    // The body moves start past the separator before the loop searches again. Searching from the
    // old start would find the same separator without end.
    for (size_t at = s.find(sep); at != std::string_view::npos; at = s.find(sep, start)) {
        out.push_back(trimmed(s.substr(start, at - start)));
        start = at + 1;
    }
    // The rest after the last separator. If the text ends with one, start equals the length, which
    // substr accepts, and the piece is empty.
    out.push_back(trimmed(s.substr(start)));
    return out;
}

// Maps codes such as "T1" to paths without "Prefabs/" and without quotes.
std::map<std::string, std::string> templateCodes() {
    std::map<std::string, std::string> codes;
    for (const std::string& row : split(TEMPLATES, '\n')) {
        const std::vector<std::string> cells = split(row, '|');
        // The raw string starts and ends with a line break, which gives empty rows with a single
        // cell; they are skipped here. In a real row the bar at the front makes cell 0 empty, so
        // the code is cell 1 and the path cell 2.
        if (cells.size() >= 3 && !cells[1].empty()) {
            // Starting at 1 and taking two characters fewer drops both quotes: the 20 characters
            // of T13's cell become the 18 of UI/BuyTitle.prefab.
            codes[cells[1]] = cells[2].substr(1, cells[2].size() - 2); // without the quotes
        }
    }
    return codes;
}

// Turns a table text into the expected names and lists in two passes: first wrapped lines are
// joined into one line per folder, then each folder line is cut into its entries. Entries can wrap
// anywhere between words, so they can't be read before the joining.
Expected expectedTable(std::string_view text) {
    // Kept for the whole call, because the lookups below use iterators into this map.
    const auto codes = templateCodes();
    std::vector<std::string> folders;
    for (const std::string& line : split(text, '\n')) {
        // rfind with position 0 only tests whether the line begins with "- ". split has already
        // removed the indentation of wrapped lines, so this mark is what tells a new folder from a
        // continuation.
        if (line.rfind("- ", 0) == 0) {
            folders.push_back(line.substr(2));
        } else if (!line.empty()) {
            // The blank stands in for the line break, so that "FieldSwapWnd (FieldSwapResultWnd)"
            // and the "+T1" on the next line stay two words. The text must open with a folder
            // line, since back() needs an element.
            folders.back() += " " + line;
        }
    }
    Expected out;
    for (const std::string& line : folders) {
        // The search starts at 1 to pass the opening quote at index 0. For a line starting
        // "UI/Equip/" (4): with its quotes, close is 10, the folder is the 9 characters between,
        // the number is read from index 13, and the entries start at 17.
        const size_t close = line.find('"', 1);
        // The folder keeps its slash at the end, so a file name can be appended directly.
        const std::string folder = line.substr(1, close - 1);
        // Finds the bracket that closes the count. Brackets around file names are not followed by
        // a colon, so they don't match.
        const size_t colon = line.find("): ");
        // stoul reads the digits and stops at the closing bracket.
        const size_t count = std::stoul(line.substr(line.find('(', close) + 1));
        const std::vector<std::string> entries = split(std::string_view(line).substr(colon + 3), ',');
        // Guards the table text itself: a lost comma or a dropped name shows up here under its
        // folder, before it appears as a puzzling difference from the manager.
        EXPECT_EQ(entries.size(), count) << folder;
        for (const std::string& entry : entries) {
            // The words are the name, then perhaps a file name in brackets, then the codes. They
            // must be parted by single blanks, because a double one would give an empty word, on
            // which front() below is undefined.
            std::vector<std::string> words = split(entry, ' ');
            // Without brackets the file is called the same as the window or panel.
            std::string file = words[0];
            size_t next = 1;
            if (next < words.size() && words[next].front() == '(') {
                // Drops the brackets: "(NewItemWnd)" becomes "NewItemWnd".
                file = words[next].substr(1, words[next].size() - 2);
                ++next;
            }
            // For ItemWnd in "UI/Item/" this gives "Prefabs/UI/Item/NewItemWnd.prefab".
            std::vector<std::string> list{"Prefabs/" + folder + file + ".prefab"};
            for (; next < words.size(); ++next) {
                // substr(1) drops the plus sign, so "+T17" is looked up as "T17".
                const auto code = codes.find(words[next].substr(1));
                // EXPECT is used because gtest's ASSERT macros return without a value and can't
                // stand in a function that returns one. The code therefore runs on after an
                // unknown code, and the next line must not read the end iterator.
                EXPECT_NE(code, codes.end()) << words[next];
                list.push_back("Prefabs/" + (code == codes.end() ? std::string() : code->second));
            }
            // The registered name is recorded, not the file name, since it is what callers ask
            // for.
            out.names.push_back(words[0]);
            out.lists[words[0]] = std::move(list);
        }
    }
    return out;
}

// Compares whole tables, so a change to a registration in the manager needs the same change in the
// text above.
TEST(PathManagerTest, EveryNameIsRegisteredWithTheTemplatesOfTheTable) {
    const PathManager& pm = *PathManager::Instance();
    const Expected windows = expectedTable(WINDOWS);
    // Compares order as well as content; a window registered in another place fails here even if
    // its list is right.
    EXPECT_EQ(pm.windowNames(), windows.names);
    for (const std::string& name : windows.names) {
        EXPECT_EQ(pm.getWndPrefabPath(name), windows.lists.at(name)) << name;
    }
    const Expected panels = expectedTable(PANELS);
    EXPECT_EQ(pm.panelNames(), panels.names);
    for (const std::string& name : panels.names) {
        // Wrapping the expected list in an optional lets a missing panel fail as a plain mismatch,
        // with nothing dereferenced.
        EXPECT_EQ(pm.getWndPanelPrefabPath(name), std::optional(panels.lists.at(name))) << name;
    }
}

// These functions build a path from their arguments alone. They differ in whether they add an
// extension and whether they start with "Prefabs/", which is what a caller has to get right.
TEST(PathManagerTest, FixedRules) {
    EXPECT_EQ(PathManager::getUIPrefabPath("Item/itemCell"), "Prefabs/UI/Item/itemCell.prefab");
    EXPECT_EQ(PathManager::getItemModelPrefab("choukatai/ModelDisplay"), "Prefabs/Item/choukatai/ModelDisplay.prefab");
    EXPECT_EQ(PathManager::getModelPrefab("m1"), "Prefabs/Creature/m1.prefab");
    EXPECT_EQ(PathManager::getMapPrefab("S", "t"), "Prefabs/Scenes/S/t.prefab");
    // The light map lies beside the map's prefab and differs only in its extension.
    EXPECT_EQ(PathManager::getSceneLightMapPath("S", "t"), "Prefabs/Scenes/S/t.exr");
    EXPECT_EQ(PathManager::getShaderPath("ui/MobileBlur"), "Shader/ui/MobileBlur.shader");
    // Skill sounds are named without an extension and get ".mp3" here, while the UI effect sound
    // below must be passed with its extension.
    EXPECT_EQ(PathManager::getSkillSound("hit"), "Sound/Skill/hit.mp3");
    EXPECT_EQ(PathManager::getUIEffectSound("click.mp3"), "Sound/UIEffect/click.mp3");
    // Equipment meshes and materials give an empty path here even though a name is passed.
    EXPECT_EQ(PathManager::getEquipMeshResource("x"), "");
    EXPECT_EQ(PathManager::getEquipMaterialResource("x"), "");
    EXPECT_EQ(PathManager::getHeroTexture("h"), "ArtResource/UI/texture/role/h.png");
    EXPECT_EQ(PathManager::getTextureMaterialPath("h"), "ArtResource/UI/texture/h.mat");
    // This path and the head path below come without the "Prefabs/" that getUIPrefabPath puts in
    // front.
    EXPECT_EQ(PathManager::getMainUIBroadLabelPath(), "UI/MainUI/BroadLabel.prefab");
    EXPECT_EQ(PathManager::getHeadPath(), "UI/ThingHead/BaseHead.prefab");
    // An empty name is not rejected; it gives the folder followed by a bare ".prefab".
    EXPECT_EQ(PathManager::getUIEffectsPath(""), "Prefabs/PublishEffects/UI/.prefab");
}

} // namespace
} // namespace kt
