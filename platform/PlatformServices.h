#pragma once
// What the channel layer needs of the layers above it (the player's state, the login, the loading
// overlay, the settings, the game start), installed at set-up as Services<PlatformServices>, and
// the operator values the channels use, as settings with test values.
//
// Values that depend on the player are read at the moment of each request or report, so a hook
// answers what holds now; "none" stands for a missing attribute, no chosen server, no account.
#include "core/Services.h"
#include "defs/LoadingDefine.h"
#include "ui/windows/DialogManager.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kt {

// One placement row of the rewarded-video table.
struct AdInfoRow {
    std::string id; // config id, a decimal integer
    int32_t AdId = 0;
    int32_t PlatformId = 0;
    int32_t ChannelId = 0;
    std::string PlacementId;
    int32_t MaxTimes = 0;
    int32_t CD = 0;
    int32_t Available = 0;
    std::vector<int32_t> RequestTiming;
    std::vector<int32_t> RequestParams;
    std::string Desc;
};

// The loading overlay types the channel layer shows (connecting, waiting for an ad).
using ChannelLoadingType = Module::LoadingDefine::LoadingType;

struct PlatformServices {
    // Filled by player.
    // The player's attribute as an integer or as text; none when the player has no such attribute.
    Hook<std::optional<int64_t>(int32_t key)> playerAttrInt;
    Hook<std::optional<std::string>(int32_t key)> playerAttrText;
    // The maximum stamina of the lord's level; none without a player store.
    Hook<std::optional<int32_t>()> maxPhysical;
    // Filled by vip.
    Hook<int32_t()> vipLevel;
    // Filled by guild.
    // The player's guild name; none when not in a guild.
    Hook<std::optional<std::string>()> guildName;

    // Filled by login.
    // The chosen game server; none before one is chosen.
    Hook<std::optional<std::string>()> serverId;
    Hook<std::optional<std::string>()> serverName;
    // The account name of the current login, and the account of the remembered account record
    // of the current login (none when no record matches).
    Hook<std::string()> currentAccount;
    Hook<std::optional<std::string>()> currentAccountRecord;
    // The logged-in user id of the login.
    Hook<std::string()> loginUid;
    // Shows a nickname in the login window when it is open.
    Hook<void(const std::string& nickname)> updateNickname;

    // The blocking overlay of a type.
    Hook<void(ChannelLoadingType type)> showLoading;
    Hook<void(ChannelLoadingType type)> hideLoading;

    // Filled by the core wiring.
    // The game start: restart at the login scene, quit the application, ask before restarting.
    Hook<void(bool kickedOut)> restartGame;
    Hook<void(bool proactive)> exitGame;
    Hook<void()> showRestartGameTips;
    // The launcher's store-review flag.
    Hook<bool()> isIOSReview;

    // A top dialog (false when one is already open) and a queued common dialog.
    Hook<bool(const DialogArgs& args)> showTopDialog;
    Hook<void(const DialogArgs& args)> showCommonDialog;
    // The floating tip of a text, and of a language key.
    Hook<void(const std::string& text)> showSystemTips;
    Hook<void(const std::string& key)> showTipsOfKey;
    // A language text.
    Hook<std::string(const std::string& key)> languageText;
    // The rows of the rewarded-video table, in file order.
    Hook<std::vector<AdInfoRow>()> adInfoRows;
    // The meal times of the stamina-gain notices: [hour, minute, second] per time.
    Hook<std::vector<std::vector<int32_t>>()> mealTimes;
    // The language is Arabic, and a key's text of the localization table (none when unknown).
    Hook<bool()> isArabic;
    Hook<std::optional<std::string>(const std::string& key)> localizationWord;

    // Filled by settings.
    // The player's notification switches; none while the settings manager is not registered.
    Hook<std::optional<bool>()> phyFullNoticeOpen;
    Hook<std::optional<bool>()> phyGetNoticeOpen;
};

using PlatformHooks = Services<PlatformServices>;

// Operator values: the services' addresses and ids that belong to the operator, with test values.
// None of them is a secret; the signing salt is the transport's (NetSettings), never logged.
struct PlatformSettings {
    // The link every Facebook share and invitation carries, and the invitation image.
    std::string facebookLinkUrl = "https://fb.ketravo.invalid/app";
    std::string facebookImageUrl = "https://fb.ketravo.invalid/invite.png";
    // The game's Facebook page, asked about by the page-like check on the iPhone.
    std::string facebookPageId = "100000000000001";
    // The Facebook app id when the configuration names none.
    std::string facebookAppId = "100000000000000";
    // The Mobile Ads app ids of the two store editions and the test device of ad requests.
    std::string admobAppIdGooglePlay = "ca-app-pub-0000000000000000~0000000001";
    std::string admobAppIdIOS = "ca-app-pub-0000000000000000~0000000002";
    std::string admobTestDeviceId = "KETRAVO-TEST-DEVICE";
    // The push server when the configuration names none.
    std::string defaultPushServerUrl = "https://push.ketravo.invalid";
    // The advert-info service when the configuration names none.
    std::string defaultAdvertInfoUrl = "https://advert.ketravo.invalid";

    // The values in force, and the test values again (tests).
    static PlatformSettings& get();
    static void reset() { get() = PlatformSettings{}; }
};

// The player's role (the joined one, 0 before the join) and the attributes the channels read, 0 or
// "" when missing.
int64_t playerRoleId();
std::string playerRoleName();
int32_t playerLevel();
// A language text through the hooks ("" while none is installed).
std::string channelText(const std::string& key);

} // namespace kt
