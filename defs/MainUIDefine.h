/*
 * Gathers the main screen's marker names as compile-time string constants, so callers share one
 * spelling and a mistyped constant fails to compile, whereas a mistyped literal would not. The
 * class has no state and no methods, and the constants need no start-up code or call order. As
 * inline constants they can be included from many source files without duplicate definitions.
 */
#pragma once
// Names of the notification markers and buttons of the main screen; the main screen refreshes the
// one it is given, or all of them for the empty name.
#include <cstdint>
#include <string_view>

namespace kt {

// No constant here is empty, because the empty name already means a refresh of all markers. The
// texts are also distinct, so an added one must differ from the rest to stay distinguishable.
class MainUIDefine {
public:
    // Compare whole names: this text is also the ending of "CommonTaskTip" and "LeagueTaskTip", so
    // a suffix or substring test would match all three.
    static constexpr std::string_view TASKTIP = "TaskTip";
    static constexpr std::string_view COMMONTASKTIP = "CommonTaskTip";
    static constexpr std::string_view FRIENDBTN = "FriendBtnTip";
    static constexpr std::string_view RACINGBTN = "RacingBtnTip";
    static constexpr std::string_view ROLEBTN = "RoleBtnTip";
    static constexpr std::string_view PACKETBTN = "PacketBtnTip";
    static constexpr std::string_view EMAILTITLE = "EmailTitleTip";
    static constexpr std::string_view NEWBARTITLE = "NewBarTitleTip";
    // The text has no "Tip" ending, like "BlackActivity" and "WifiDown", so a marker name can't be
    // recognised by that ending.
    static constexpr std::string_view NEWBARACTIVITY = "NewBarActivity";
    static constexpr std::string_view ARENATITLE = "ArenaTitleTip";
    static constexpr std::string_view ACTIVITY = "ActivityBtnTip";
    static constexpr std::string_view FIRSTCHARGE = "FirstChargeTip";
    static constexpr std::string_view GIFTCODE = "GiftCodeTip";
    static constexpr std::string_view SIGN = "SignBtnTip";
    static constexpr std::string_view EMBATTLEBTN = "EmbattleBtnTip";
    static constexpr std::string_view ACHIEVEBTN = "AchieveBtnTip";
    static constexpr std::string_view FIELDPROGRESSBTN = "FieldProgressTip";
    static constexpr std::string_view GUILDTITLE = "GuildTitleTip";
    static constexpr std::string_view ROBMINE = "RobMineTip";
    static constexpr std::string_view MSGBTN = "MsgBtnTip";
    static constexpr std::string_view NEWGIFTTIP = "NewGameBtnTip";
    static constexpr std::string_view HEROSELLTTIP = "HeroSellBtnTip";
    static constexpr std::string_view FACEBOOKTIP = "FacebookBtnTip";
    static constexpr std::string_view BUYPHYTIP = "BuyPhyTip";
    static constexpr std::string_view BLACKACTIVITY = "BlackActivity";
    static constexpr std::string_view WIFIDOWN = "WifiDown";
    static constexpr std::string_view MONEYCRITTIP = "MoneyCritTip";
    static constexpr std::string_view GOLDTIP = "GoldTip";
    static constexpr std::string_view ZHUANPANTIP = "ZhuanPanBtnTip";
    static constexpr std::string_view GEMTITLETIP = "GemTitleTip";
    static constexpr std::string_view RANKTITLETIP = "RankTitleTip";
    static constexpr std::string_view FEEDBACKTIP = "FeedBackTip";
    static constexpr std::string_view CROSSLIMITTIP = "CrossLimitTip";
    static constexpr std::string_view GOLDEGGTIP = "GoldEggTip";
    static constexpr std::string_view GONGGAOTIP = "GonggaoTip";
    static constexpr std::string_view LIMITPACKETTIP = "LimitPacketTip";
    static constexpr std::string_view DUNGEONTTIP = "DungeonTip";
    static constexpr std::string_view HEROEXCHANGETIP = "HeroExchangeTip";
    static constexpr std::string_view SPEED_UP_GIFT_TIP = "SpeedUpGiftTip";
    // The underscores are part of the text. SPEED_UP_GIFT_TIP has them only in its identifier and
    // its text is "SpeedUpGiftTip", so a text can't be derived from its identifier.
    static constexpr std::string_view GUILD_HELP_TIP = "Guild_Help_Tip";
    static constexpr std::string_view SCORE_TABLE_TIP = "ScoreTableTip";
    static constexpr std::string_view CAMP_REPORT = "Camp_Report_Tip";
    static constexpr std::string_view LEAGUE_GATHER_TIP = "League_Gather_Tip";
    static constexpr std::string_view LEAGUETIP = "LeagueTip";
    static constexpr std::string_view LEAGUETASKTIP = "LeagueTaskTip";
    static constexpr std::string_view LEAGUELETTER = "LeagueLetterTip";
};

} // namespace kt
