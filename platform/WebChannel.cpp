/*
 * Turns a social login into a request to the account server, and a product choice into an order
 * request followed by the canvas payment dialog. Both are chains of asynchronous steps, so the
 * handlers that use this component are wrapped in `whileAlive`. The login callback is stored
 * before the first step. The payment callback is stored only once an order has been accepted, and
 * refusals before that point call it directly with false.
 */
#include "platform/WebChannel.h"

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "core/util/UtilsGame.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "platform/BindAccountInfo.h"
#include "platform/ElvaChat.h"
#include "platform/Facebook.h"
#include "platform/PlatformServices.h"
#include "platform/Sdks.h"

namespace kt {

void PlatformWebFBMgr::_Awake() {
    ChannelMgrOf::_Awake();
    // The name is copied once here; renaming the object later does not change `objName`.
    objName = gameObject()->name();
}

void PlatformWebFBMgr::login(std::function<void(bool)> loginCb) {
    // The callback is moved away here, so the handler below must answer through `answerLogin` and
    // not through the parameter.
    m_loginCb.replace(std::move(loginCb), "web login", false);
    FacebookHelper::instance().login(engine::whileAlive(this, [this](const std::string& answer) {
        std::string fbid, fbname;
        // Splits an answer of the form "12#Ann" into id "12" and name "Ann". An empty answer or
        // "0" is no account, and the login ends with false.
        if (!BindAccountInfo::checkFbAccount(answer, fbid, fbname)) {
            answerLogin(false);
            return;
        }
        loginToServer(fbid, fbname);
    }));
}

void PlatformWebFBMgr::loginToServer(const std::string& fbid, const std::string& fbname) {
    // The sign for this operation covers the social id, the time and the device id, in that order.
    // The name only travels in the address, percent-encoded. The time is read here, so each
    // attempt is signed afresh.
    SignedValues values{{"deviceid", UtilsGame::DeviceId()},
                        {"fbid", fbid},
                        {"fbname", fbname},
                        {"time", std::to_string(TimeUtils::GetTime())}};
    // Unlike the binding service's own replies, this one leaves the account server's last-host mark.
    sendLoginCheck(SignedRequests::url(SignedOp::WebFbLogin, BindAccountInfo::getHost(), values));
}

void PlatformWebFBMgr::switchAccount() {
    LoggerHelper::Error("web edition: switching the account is not offered");
}

void PlatformWebFBMgr::pay(const std::string& product_id, const std::string& /*product_name*/, int32_t /*rmb_money*/,
                           std::function<void(bool)> callback) {
    auto& cfg = ConfigFileParser::Instance();
    // Exactly "1" selects the test order path; an absent or different value gives the normal one.
    const bool debug = cfg.getValue(AppConfig::SECTION_SETTING, AppConfig::IS_CHARGE_DEBUG) == "1";
    const std::string base = cfg.getValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_CHARGE_SERVER) +
                             (debug ? "/api/facebook/ordertest/" : "/api/facebook/order/");
    const RoleValues r = RoleValues::now();
    const bool review = PlatformHooks::callOr("review flag", &PlatformServices::isIOSReview, false);
    const std::string url =
        base + ChannelHttp::fill("getid?roleid={0}&product_id={1}&serverid={2}&account={3}&isreview={4}",
                                 {r.roleId, product_id, r.serverId, r.account, review ? "1" : "0"});
    // Copies the callback because the success handler and the failure handler each need it, and
    // only one of them can run to a refusal. An empty callback is tolerated.
    auto refuse = [callback] {
        if (callback) {
            callback(false);
        }
    };
    ChannelHttp::get(url, REQUEST_WAIT_SECONDS,
                     engine::whileAlive(this,
                                        [this, callback, refuse](const std::string& body) {
                                            auto order = readWebOrder(body);
                                            if (!order) {
                                                refuse();
                                                return;
                                            }
                                            // The address comes from the server's answer: only a
                                            // web page may reach the payment dialog.
                                            if (!engine::text::isWebAddress(order->itemUrl)) {
                                                LoggerHelper::ErrorF(
                                                    "web payment refused: the item address is not a web address: {}",
                                                    engine::redactUrl(order->itemUrl));
                                                refuse();
                                                return;
                                            }
                                            // From here on the result goes through `answerPay`.
                                            // Storing the callback earlier would let a refused
                                            // order displace one that is already waiting in
                                            // `m_paycb`.
                                            m_paycb.replace(callback, "web payment", false);
                                            PlatformSdks::facebook().canvasPay(
                                                order->itemUrl, "purchaseitem", 1, order->orderId,
                                                engine::whileAlive(this, [this](const FacebookDialogResult& result) {
                                                    // Tested first so that the error text reaches the
                                                    // log; the cancelled or empty answer below also ends
                                                    // with false but is not logged.
                                                    if (result.missing || !result.error.empty()) {
                                                        LoggerHelper::InfoF("web payment: {}", result.error);
                                                        answerPay(false);
                                                        return;
                                                    }
                                                    if (result.cancelled || result.raw.empty()) {
                                                        answerPay(false);
                                                        return;
                                                    }
                                                    answerPay(paymentCompleted(result.raw));
                                                }));
                                        }),
                     [refuse](const std::string&) { refuse(); });
}

std::optional<PlatformWebFBMgr::WebOrder> PlatformWebFBMgr::readWebOrder(const std::string& body) {
    auto reply = ChannelHttp::parseObject(body);
    // A body that cannot be parsed and a reply that is not ok look the same to the caller. Missing
    // fields do not refuse the order here: they become "", and `pay` tests the item address
    // afterwards.
    if (!reply || !ChannelHttp::isOk(*reply)) {
        return std::nullopt;
    }
    return WebOrder{ChannelHttp::text(*reply, "itemurl").value_or(""),
                    ChannelHttp::text(*reply, "orderid").value_or("")};
}

bool PlatformWebFBMgr::paymentCompleted(const std::string& raw) {
    // Only a completed payment counts; a pending or failed one carries "status" too.
    auto obj = ChannelHttp::parseObject(raw);
    // Both fields are needed: {"payment_id":"1","status":"pending"} gives false, and so does a
    // "completed" status without a payment id.
    return obj && ChannelHttp::text(*obj, "payment_id") &&
           ChannelHttp::text(*obj, "status").value_or("") == PAYMENT_COMPLETED;
}

void PlatformWebFBMgr::showCS() {
    // The chat is set up at the first request for it, with the account known at that moment; later
    // requests only open the window.
    if (!ElvaChatUtil::IsInit()) {
        ElvaChatUtil::initWebGL(account);
    }
    ElvaChatManager::showWnd();
}

} // namespace kt
