/*
 * Keeps the account's Google, Facebook and Game Center bindings and talks to the account server
 * about them. Requests pass through send, which adds the device id and time, picks the host and
 * hands the body to one of the reply handlers. Logins store the returned record in the fields;
 * checks and bind changes only report to their callbacks and leave the fields alone. The last host
 * used is remembered between requests until a reply arrives, and a separate pair of flags tracks
 * whether the device is marked as old locally and on the server.
 */
#include "platform/BindAccountInfo.h"

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/util/KeepSettings.h"
#include "core/util/TimeUtils.h"
#include "core/util/UtilsGame.h"
#include "engine/PlayerPrefs.h"
#include "net/HostUtil.h"
#include "platform/ChannelHttp.h"
#include "platform/PlatformManager.h"

#include <charconv>

namespace kt {

namespace {

// The code of a refused request: "info" as a number or as decimal text; 0 when it is neither.
int32_t codeOf(const engine::JsonValue& reply) {
    auto info = ChannelHttp::text(reply, "info");
    if (!info) {
        return BindAccountInfo::Err_Req_Error;
    }
    int32_t code = 0;
    const char* end = info->data() + info->size();
    auto r = std::from_chars(info->data(), end, code);
    // The whole text must be a number: "12" gives 12, while "12x", an empty text or a value beyond
    // 32 bits gives Err_Req_Error.
    return (r.ec == std::errc() && r.ptr == end) ? code : BindAccountInfo::Err_Req_Error;
}

void callCode(const BindAccountInfo::OnCode& cb, int32_t code) {
    if (cb) {
        cb(code);
    }
}

} // namespace

// Only the presence of the mark counts; its value is not read.
BindAccountInfo::BindAccountInfo() : isOldDevice(engine::PlayerPrefs::HasKey("old_device_flag_key")) {}

// Facebook counts on every channel, the second account only on its own: a Google binding alone
// does not count on iOS, nor a Game Center one elsewhere.
bool BindAccountInfo::isBind() const {
    if (isBindFacebook) {
        return true;
    }
    const bool iOS = PlatformManager::Instance().curPlatform().channelType == PlatformChannelType::IOS;
    return iOS ? isBindGameCenter : isBindGoogle;
}

void BindAccountInfo::reset() {
    resetFb();
    resetGoogle();
    resetGameCenter();
}

// Like the other two setters, this raises the flag whatever the id holds, and changes memory only;
// takeRecord instead derives the flags from the ids.
void BindAccountInfo::setFb(const std::string& fbid, const std::string& fbname) {
    fbId = fbid;
    fbName = fbname;
    isBindFacebook = true;
}

void BindAccountInfo::setGoogle(const std::string& googleId, const std::string& mail) {
    gid = googleId;
    gmail = mail;
    isBindGoogle = true;
}

void BindAccountInfo::setGameCenter(const std::string& id, const std::string& name) {
    gameCenterId = id;
    gameCenterName = name;
    isBindGameCenter = true;
}

void BindAccountInfo::resetFb() {
    fbId.clear();
    fbName.clear();
    isBindFacebook = false;
}

void BindAccountInfo::resetGoogle() {
    gid.clear();
    gmail.clear();
    isBindGoogle = false;
}

void BindAccountInfo::resetGameCenter() {
    gameCenterId.clear();
    gameCenterName.clear();
    isBindGameCenter = false;
}

// Splits "id#name" at the first '#', so "12#Ann#B" gives "12" and "Ann#B", and "12" alone gives an
// empty name. An empty text or "0" means no account. The outputs are cleared before the account is
// read, so it must not be the same string as either of them.
bool BindAccountInfo::checkFbAccount(const std::string& account, std::string& fbid, std::string& fbname) {
    fbid.clear();
    fbname.clear();
    if (account.empty() || account == "0") {
        return false;
    }
    size_t hash = account.find('#');
    fbid = account.substr(0, hash);
    if (hash != std::string::npos) {
        fbname = account.substr(hash + 1);
    }
    return true;
}

// Here the mail comes first and the id second, the reverse of the Facebook form, and anything
// after a second '#' is dropped.
bool BindAccountInfo::checkGoogleAccount(const std::string& account, std::string& mail, std::string& googleId) {
    mail.clear();
    googleId.clear();
    if (account.empty() || account == "0") {
        return false;
    }
    size_t first = account.find('#');
    mail = account.substr(0, first);
    if (first != std::string::npos) {
        size_t second = account.find('#', first + 1);
        // For "ab#77#x" the marks are at 2 and 5, so the id is 5 - 2 - 1 = 2 characters long:
        // "77".
        googleId = account.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    }
    return true;
}

// The local mark is written once, but the server is told again at each call until one of those
// requests has been answered.
void BindAccountInfo::setOldDevice() {
    if (!isOldDevice) {
        engine::PlayerPrefs::SetString(OldDeviceKey, "1");
        keepSettingsNow("the device's bound mark");
        isOldDevice = true;
    }
    if (!isOldDeviceOnServer) {
        updateOldDevice();
    }
}

std::string BindAccountInfo::getHost() {
    std::string url =
        ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_ACCOUNT_SERVER);
    // A remembered host means that an earlier request has had no reply yet, because it failed or
    // is still under way; fetchUrl then picks the address from the configured one and that host.
    if (!mLastHost.empty()) {
        url = HostUtilInternal::fetchUrl(url, mLastHost);
    }
    mLastHost = url;
    return url;
}

// Entries the caller passed as "deviceid" or "time" are overwritten. Each call also moves the
// remembered host, so build a URL only for a request that is really sent.
std::string BindAccountInfo::requestUrl(SignedOp op, SignedValues values) {
    values["deviceid"] = UtilsGame::DeviceId();
    values["time"] = std::to_string(TimeUtils::GetTime());
    return SignedRequests::url(op, getHost(), values);
}

// Both callbacks are called without a check and must be set; optional callbacks are tested by the
// handlers that wrap them. The remembered host is static, shared by all requests.
void BindAccountInfo::send(SignedOp op, SignedValues values, Kind kind,
                           std::function<void(const std::string& body)> onReply,
                           std::function<void(const std::string& error)> onFailure) {
    const std::string url = requestUrl(op, std::move(values));
    const float wait = op == SignedOp::OldDevice ? OLD_DEVICE_WAIT_SECONDS : REQUEST_WAIT_SECONDS;
    ChannelHttp::get(
        url, wait,
        [onReply = std::move(onReply)](const std::string& body) {
            // Any reply brings the next request back to the configured address.
            mLastHost.clear();
            // Runs after the host is cleared, so a request started inside it, such as the
            // old-device one from takeRecord, begins at the configured address.
            onReply(body);
        },
        [url, kind, onFailure = std::move(onFailure)](const std::string& error) {
            const char* head = kind == Kind::Login   ? "login url:"
                               : kind == Kind::Bind  ? "bind url "
                               : kind == Kind::Check ? "checkBind url:"
                                                     : nullptr;
            // Kind::Unbind has no heading, so failed unbind, new-game and old-device requests
            // leave no line here.
            if (head) {
                LoggerHelper::InfoF("{}{} error:{}", head, ChannelHttp::forLog(url), error);
            }
            onFailure(error);
        });
}

BindAccountInfo::Reply BindAccountInfo::readReply(const std::string& body) {
    auto reply = ChannelHttp::parseObject(body);
    if (!reply) {
        return {};
    }
    if (!ChannelHttp::isOk(*reply)) {
        return {Reply::Kind::Refused, codeOf(*reply), {}};
    }
    // The code is only a filler for a granted reply; a missing "info" becomes an empty text, which
    // the handlers must expect.
    return {Reply::Kind::Granted, Err_Req_Error, ChannelHttp::text(*reply, "info").value_or("")};
}

std::optional<BindAccountInfo::Record> BindAccountInfo::readRecord(const std::string& recordText) {
    auto record = ChannelHttp::parseObject(recordText);
    if (!record) {
        return std::nullopt;
    }
    // The indexes below follow the order of these names, and the braces follow the member order of
    // Record, so a new field has to be placed consistently in all three.
    auto v = ChannelHttp::texts(*record, {"uid", "gmail", "gid", "fbid", "fbname", "gamecenterid", "gamecentername"});
    if (!v) {
        return std::nullopt;
    }
    // "olddevice" is read apart from the required names: a record without it is accepted and
    // counts as not old.
    return Record{(*v)[0], (*v)[1], (*v)[2], (*v)[3],
                  (*v)[4], (*v)[5], (*v)[6], ChannelHttp::text(*record, "olddevice").value_or("") == "1"};
}

// The record is read completely before anything is assigned, so a false result leaves uid, the ids
// and the flags as they were.
bool BindAccountInfo::takeRecord(const std::string& recordText, std::string& uid) {
    auto record = readRecord(recordText);
    if (!record) {
        return false;
    }
    uid = record->uid;
    gmail = record->gmail;
    gid = record->gid;
    fbId = record->fbId;
    fbName = record->fbName;
    gameCenterId = record->gameCenterId;
    gameCenterName = record->gameCenterName;
    // An empty id means unbound, so a login also lowers flags left over from a previous account.
    isBindGoogle = !gid.empty();
    isBindFacebook = !fbId.empty();
    isBindGameCenter = !gameCenterId.empty();
    // Skipped once the server has answered an old-device request; until then a record carrying the
    // mark sets it on this device too and sends that request.
    if (!isOldDeviceOnServer && record->oldDevice) {
        setOldDevice();
    }
    return true;
}

void BindAccountInfo::login(SignedOp op, SignedValues values, OnAccount onSuccess, OnCode onError) {
    // The reply handler writes to this object and is therefore tied to its lifetime; the failure
    // handler holds only onError and needs no object.
    send(op, std::move(values), Kind::Login,
         engine::whileAlive(this,
                            [this, onSuccess, onError](const std::string& body) {
                                const Reply reply = readReply(body);
                                if (reply.kind == Reply::Kind::Unreadable) {
                                    LoggerHelper::Error("login reply unreadable");
                                    callCode(onError, Err_Req_Error);
                                    return;
                                }
                                if (reply.kind == Reply::Kind::Refused) {
                                    LoggerHelper::InfoF("login error: {}", reply.code);
                                    callCode(onError, reply.code);
                                    return;
                                }
                                std::string uid;
                                if (!takeRecord(reply.info, uid)) {
                                    LoggerHelper::Error("login reply: the account record is unreadable or incomplete");
                                    callCode(onError, Err_Req_Error);
                                    return;
                                }
                                if (onSuccess) {
                                    // By now the ids and bind flags describe the new account, so
                                    // the callback may read them. The uid is not stored here, only
                                    // handed on.
                                    onSuccess(uid);
                                }
                            }),
         [onError](const std::string&) { callCode(onError, Err_Req_Error); });
}

// Has three outcomes: onSuccess(true) when the granted "info" is "0", onSuccess(false) for any
// other granted text, including an empty one, and onError for a refused or unreadable reply or a
// failed request. The refusal code is not passed on.
void BindAccountInfo::check(SignedOp op, SignedValues values, OnFree onSuccess, OnDone onError) {
    auto fail = [onError] {
        if (onError) {
            onError();
        }
    };
    send(
        op, std::move(values), Kind::Check,
        [onSuccess, fail](const std::string& body) {
            const Reply reply = readReply(body);
            if (reply.kind != Reply::Kind::Granted) {
                fail();
                return;
            }
            if (onSuccess) {
                onSuccess(reply.info == "0");
            }
        },
        [fail](const std::string&) { fail(); });
}

// Serves bind, unbind and new game. A granted reply calls onAccount when it is set and onSuccess
// only otherwise, never both. The bind fields stay untouched, so the new state has to be set with
// the setters or resets, or by the next login.
void BindAccountInfo::change(SignedOp op, SignedValues values, Kind kind, OnDone onSuccess, OnCode onError,
                             OnAccount onAccount) {
    send(
        op, std::move(values), kind,
        [kind, onSuccess, onError, onAccount](const std::string& body) {
            const Reply reply = readReply(body);
            if (reply.kind == Reply::Kind::Unreadable) {
                // Every kind other than Bind logs under the "fbBind" heading, so Google unbinds
                // and new games appear there too.
                LoggerHelper::Error(kind == Kind::Bind ? "Bind error: unreadable reply"
                                                       : "fbBind error: unreadable reply");
                callCode(onError, Err_Req_Error);
                return;
            }
            if (reply.kind == Reply::Kind::Refused) {
                LoggerHelper::InfoF("{}{}", kind == Kind::Bind ? "Bind error: " : "fbBind error: ", reply.code);
                callCode(onError, reply.code);
                return;
            }
            if (onAccount) {
                onAccount(reply.info);
            } else if (onSuccess) {
                onSuccess();
            }
        },
        [onError](const std::string&) { callCode(onError, Err_Req_Error); });
}

void BindAccountInfo::deviceLogin(OnAccount onSuccess, OnCode onError) {
    // No account values are needed: the device id added by requestUrl identifies the player.
    login(SignedOp::DeviceLogin, {}, std::move(onSuccess), std::move(onError));
}

void BindAccountInfo::googleLogin(const std::string& mail, const std::string& googleId, OnAccount onSuccess,
                                  OnCode onError) {
    login(SignedOp::GoogleLogin, {{"gmail", mail}, {"gid", googleId}}, std::move(onSuccess), std::move(onError));
}

void BindAccountInfo::fbLogin(const std::string& fbid, OnAccount onSuccess, OnCode onError) {
    login(SignedOp::FbLogin, {{"fbid", fbid}}, std::move(onSuccess), std::move(onError));
}

void BindAccountInfo::gameCenterLogin(const std::string& id, OnAccount onSuccess, OnCode onError) {
    login(SignedOp::GameCenterLogin, {{"id", id}}, std::move(onSuccess), std::move(onError));
}

void BindAccountInfo::checkGoogleBind(const std::string& mail, const std::string& googleId, OnFree onSuccess,
                                      OnDone onError) {
    check(SignedOp::CheckGoogleBind, {{"gmail", mail}, {"gid", googleId}}, std::move(onSuccess), std::move(onError));
}

void BindAccountInfo::checkFbBind(const std::string& fbid, OnFree onSuccess, OnDone onError) {
    check(SignedOp::CheckFbBind, {{"fbid", fbid}}, std::move(onSuccess), std::move(onError));
}

void BindAccountInfo::checkGameCenterBind(const std::string& id, OnFree onSuccess, OnDone onError) {
    check(SignedOp::CheckGameCenterBind, {{"id", id}}, std::move(onSuccess), std::move(onError));
}

void BindAccountInfo::googleBind(const std::string& mail, const std::string& googleId, OnDone onSuccess,
                                 OnCode onError) {
    change(SignedOp::GoogleBind, {{"gmail", mail}, {"gid", googleId}}, Kind::Bind, std::move(onSuccess),
           std::move(onError));
}

void BindAccountInfo::fbBind(const std::string& fbid, const std::string& fbname, OnDone onSuccess, OnCode onError) {
    change(SignedOp::FbBind, {{"fbid", fbid}, {"fbname", fbname}}, Kind::Bind, std::move(onSuccess),
           std::move(onError));
}

void BindAccountInfo::gameCenterBind(const std::string& id, const std::string& name, OnDone onSuccess, OnCode onError) {
    change(SignedOp::GameCenterBind, {{"id", id}, {"name", name}}, Kind::Bind, std::move(onSuccess),
           std::move(onError));
}

void BindAccountInfo::googleUnBind(OnDone onSuccess, OnCode onError) {
    // Names no account either; the server gets only the operation, the device id and the time.
    change(SignedOp::GoogleUnBind, {}, Kind::Unbind, std::move(onSuccess), std::move(onError));
}

void BindAccountInfo::fbUnBind(OnDone onSuccess, OnCode onError) {
    change(SignedOp::FbUnBind, {}, Kind::Unbind, std::move(onSuccess), std::move(onError));
}

void BindAccountInfo::gameCenterUnBind(OnDone onSuccess, OnCode onError) {
    change(SignedOp::GameCenterUnBind, {}, Kind::Unbind, std::move(onSuccess), std::move(onError));
}

void BindAccountInfo::newGame(OnAccount onSuccess, OnCode onError) {
    // The callback goes into the onAccount place because the reply's "info" is wanted as text. It
    // is passed on unparsed, not read as a record, so the fields still describe the previous
    // account.
    change(SignedOp::NewGame, {}, Kind::Unbind, nullptr, std::move(onError), std::move(onSuccess));
}

void BindAccountInfo::updateOldDevice() {
    // Any reply sets the flag, as its body is not read. A failed request is ignored and leaves the
    // flag down, so the next setOldDevice sends it again.
    send(SignedOp::OldDevice, {}, Kind::Unbind,
         engine::whileAlive(this, [this](const std::string&) { isOldDeviceOnServer = true; }),
         [](const std::string&) {});
}

} // namespace kt
