/*
 * Opens the customer-service pages of the chat SDK and tells it who the player is. ElvaChatUtil
 * talks to the SDK and starts it once under the isInit flag; ElvaChatManager decides whether the
 * channel uses it, logs the player in and opens pages through open. That path starts the chat if
 * needed, shows the loading overlay, waits a moment, then reads the player's data and picks the
 * page. Until isLogin is set, the conversation and FAQ pages get only the device id.
 */
#include "platform/ElvaChat.h"

#include "core/PlayerIds.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/util/UtilsGame.h"
#include "platform/ChannelHttp.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformServices.h"
#include "platform/PlatformSupport.h"
#include "platform/Sdks.h"

namespace kt {

namespace {

using platform_detail::setting;

CsCustomData customData(const std::string& account, const std::string& deviceId, const std::string& serverId,
                        const std::string& vipLevel, const std::string& level) {
    CsCustomData d;
    d.values["account"] = account;
    d.values["deviceId"] = deviceId;
    d.values["level"] = level;
    // The vip level reaches the SDK only as a tag, such as "vip3", not among the values.
    d.tags = {"vip" + vipLevel, serverId};
    return d;
}

CsCustomData deviceOnly(const std::string& deviceId) {
    CsCustomData d;
    d.values["deviceId"] = deviceId;
    return d;
}

struct Player {
    std::string account, deviceId, roleName, roleId, serverId, vip, level;
    // Taken fresh on each call, since level and server can change between two openings; with no
    // server chosen, serverId is an empty text.
    static Player now() {
        Player p;
        p.account = PlatformHooks::callOr("login", &PlatformServices::loginUid, std::string());
        p.deviceId = UtilsGame::DeviceId();
        p.roleName = playerRoleName();
        p.roleId = std::to_string(playerRoleId());
        p.serverId = PlatformHooks::callOr("chosen server", &PlatformServices::serverId, std::nullopt).value_or("");
        p.vip = std::to_string(PlatformHooks::callOr("vip level", &PlatformServices::vipLevel, 0));
        p.level = std::to_string(playerLevel());
        return p;
    }
};

} // namespace

void ElvaChatUtil::init() {
    if (isInit) {
        return;
    }
    const std::string key = setting(AppConfig::CONFIG_OF_HS_KEY);
    const std::string domain = setting(AppConfig::CONFIG_OF_HS_DOMAIN);
    const std::string appId = setting(AppConfig::CONFIG_OF_HS_PLATFROM);
    // Without a domain the SDK is not started and isInit stays false, so a later call reads the
    // settings again.
    if (!domain.empty()) {
        PlatformSdks::customerService().init(key, domain, appId);
        isInit = true;
    }
}

void ElvaChatUtil::login(const std::string& roleId, const std::string& roleName, const std::string& serverId) {
    if (!isInit) {
        return;
    }
    auto& sdk = PlatformSdks::customerService();
    sdk.setUserId(roleId);
    sdk.setUserName(roleName);
    sdk.setServerId(serverId);
}

void ElvaChatUtil::showCS(const std::string& account, const std::string& deviceId, const std::string& roleName,
                          const std::string& roleId, const std::string& serverId, const std::string& vipLevel,
                          const std::string& level) {
    // init returns at once when the chat already runs, so a page can be asked for without starting
    // the chat beforehand.
    init();
    PlatformSdks::customerService().showElva(roleName, roleId, serverId, "", "1",
                                             customData(account, deviceId, serverId, vipLevel, level));
}

void ElvaChatUtil::showCS(const std::string& deviceId) {
    init();
    PlatformSdks::customerService().showElva("", "", "", "", "1", deviceOnly(deviceId));
}

void ElvaChatUtil::showFAQSection(const std::string& sectionId) {
    init();
    PlatformSdks::customerService().showFAQSection(sectionId);
}

void ElvaChatUtil::showFAQ(const std::string& account, const std::string& deviceId, const std::string& /*roleName*/,
                           const std::string& /*roleId*/, const std::string& serverId, const std::string& vipLevel,
                           const std::string& level) {
    // Unlike showCS, this does not call init; starting the chat is left to the caller.
    PlatformSdks::customerService().showFAQList(customData(account, deviceId, serverId, vipLevel, level));
}

void ElvaChatUtil::showFAQ(const std::string& deviceId) {
    PlatformSdks::customerService().showFAQList(deviceOnly(deviceId));
}

void ElvaChatUtil::initWebGL(const std::string& account) {
    if (isInit) {
        return;
    }
    PlatformSdks::webPage().call("elvaInit", {account, "fb-user", ""});
    // The flag is the one init checks, so whichever start comes first wins and a later init does
    // not start the customer-service SDK as well.
    isInit = true;
}

void ElvaChatUtil::initWebGL(const std::string& account, const std::string& rolename, const std::string& hstag) {
    if (isInit) {
        return;
    }
    PlatformSdks::webPage().call("elvaInit", {account, rolename, hstag});
    isInit = true;
}

void ElvaChatManager::init() {
    // Channels with their own service, or with none, do not start the chat from here; a missing
    // manager counts as support.
    if (auto* pf = PlatformBaseManager::Instance().PF(); pf && (pf->supportCustomCS() || !pf->supportCS())) {
        return;
    }
    if (!ElvaChatUtil::IsInit()) {
        ElvaChatUtil::init();
    }
    // A role may become known only after the chat has started; since open calls init each time,
    // the login is caught up on then.
    if (!isLogin && PlayerIds::role().known()) {
        login();
    }
}

void ElvaChatManager::login() {
    // Returning before isLogin is set leaves the login open for a later try; on Web_Facebook it is
    // never made here, so pages fall back to the device id.
    if (PlatformManager::Instance().curPlatform().channelType == PlatformChannelType::Web_Facebook ||
        !ElvaChatUtil::IsInit()) {
        return;
    }
    isLogin = true;
    const Player p = Player::now();
    ElvaChatUtil::login(p.roleId, p.roleName, p.serverId);
}

void ElvaChatManager::showWnd() {
    open(Page::Conversation);
}

void ElvaChatManager::showService() {
    open(Page::Faq);
}

void ElvaChatManager::showPrivacy() {
    open(Page::Privacy);
}

void ElvaChatManager::open(Page page) {
    if (auto* pf = PlatformBaseManager::Instance().PF(); pf && !pf->supportCS()) {
        // The web edition's manager has its own service, and comes here from its showCS.
        if (!pf->supportCustomCS()) {
            return;
        }
    }
    init();
    PlatformHooks::call("loading overlay", &PlatformServices::showLoading, ChannelLoadingType::CONNECT_SERVER);
    ChannelHttp::after(PAGE_DELAY_SECONDS, [page] {
        // The player is read when the wait ends, not when the page is asked for, so a login
        // finished in between is still used.
        const Player p = Player::now();
        switch (page) {
        case Page::Conversation:
            if (isLogin) {
                ElvaChatUtil::showCS(p.account, p.deviceId, p.roleName, p.roleId, p.serverId, p.vip, p.level);
            } else {
                ElvaChatUtil::showCS(p.deviceId);
            }
            break;
        case Page::Faq:
            if (isLogin) {
                ElvaChatUtil::showFAQ(p.account, p.deviceId, p.roleName, p.roleId, p.serverId, p.vip, p.level);
            } else {
                ElvaChatUtil::showFAQ(p.deviceId);
            }
            break;
        case Page::Privacy: {
            const std::string section = setting(AppConfig::CONFIG_OF_ELVA_FAQ_ID);
            if (section.empty()) {
                // With no FAQ section configured, the overlay comes down first because showService
                // runs open from the start, which raises it again and waits once more.
                PlatformHooks::call("loading overlay", &PlatformServices::hideLoading,
                                    ChannelLoadingType::CONNECT_SERVER);
                showService();
                return;
            }
            ElvaChatUtil::showFAQSection(section);
            break;
        }
        }
        PlatformHooks::call("loading overlay", &PlatformServices::hideLoading, ChannelLoadingType::CONNECT_SERVER);
    });
}

} // namespace kt
