#pragma once
// The adapter of a distribution channel: its identity, the channel account of this device and
// the feature flags the rest of the client reads, and the channel's operations. The base class is
// the default adapter: it does nothing but complete `init`, `google_login` and `fb_login` at once.
#include "core/Args.h"
#include "engine/Ref.h"
#include "platform/BindAccountInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

enum class PlatformChannelType : int32_t {
    BrenvoGame = 0,
    IOS = 1,
    IOS_JB = 2,
    Android_GooglePlay = 3,
    Android_FB = 4,
    IOS_FB = 5,
    Test = 6,
    Android_Dastor = 7,
    IOS_Dastor = 8,
    Android_Dastor_YYB = 9,
    Android_Oblin = 10,
    Web_Facebook = 11,
    Android_Tovik = 12,
    Android_Zenra = 13,
    Android_Zenra_BT = 14,
};

class PlatformBase : public engine::Anchored {
public:
    using Action = std::function<void()>;
    using TextCallback = std::function<void(const std::string&)>;

    PlatformBase() = default;
    virtual ~PlatformBase() = default;
    PlatformBase(const PlatformBase&) = delete;
    PlatformBase& operator=(const PlatformBase&) = delete;

    PlatformChannelType channelType = PlatformChannelType::BrenvoGame;
    // The channel account of this device once logged in; none before.
    std::optional<std::string> Account;
    // The game's own account centre is used.
    bool NeedAccountSystem = true;
    // The expansion file is wanted.
    bool NeedFetchObb = false;
    // Facebook features exist.
    bool SupportFB = true;
    // The account-binding features are open.
    bool NeedBindAccount = true;
    // The login logs in with the device account by itself.
    bool AutoLogin = false;
    // The device's binding state and its account-server client.
    std::unique_ptr<BindAccountInfo> bindAccountInfo = std::make_unique<BindAccountInfo>();

    // Starts the channel SDK, then calls `ActComplete`.
    virtual void init(Action ActComplete);
    // The native SDK's report of its start.
    virtual void initCb(const std::string& result);
    virtual void uninit();
    // Logs the device in: on success `Account` is set and `loginComplete` runs, else `loginFaild`.
    // The base calls neither.
    virtual void login(Action loginComplete, Action loginFaild);
    virtual void login_cb(const std::string& account);
    // The player's Google account as "mail#id", or the empty text when there is none.
    virtual void google_login(TextCallback loginComplete);
    // The player's Facebook account as "id#name", or the empty text.
    virtual void fb_login(TextCallback loginComplete);
    virtual void fb_login_cb(const std::string& account);
    virtual void logout();
    // Buys a store product; `list` holds the game server's id (text), the account (text) and the
    // role id (int64_t). The base never calls `callback`.
    virtual void charge(const std::string& goodsid, const std::string& chargeid, std::function<void(bool)> callback,
                        const Args& list);
    // The store's completed purchase: the purchase record as the only element.
    virtual void charge_cb(const std::vector<std::string>& list);
    virtual void charge_faild();
    virtual void create_role();
    virtual void join_game();
    virtual void tutorial_complete();
    // True when the channel SDK takes the quit request over (no quit prompt of the game's own).
    virtual bool exit();
};

} // namespace kt
