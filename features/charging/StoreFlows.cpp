#include "features/charging/StoreFlows.h"

#include "core/Global.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/StringUtils.h"
#include "core/log/LoggerHelper.h"
#include "core/util/KeepSettings.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/WebRequest.h"
#include "features/charging/ChargeManager.h"
#include "features/charging/ChargeStore.h"
#include "features/charging/ChargingSupport.h"
#include "features/charging/StoreOrders.h"
#include "features/login/account/PasswordSeal.h"
#include "features/login/loading/LoadingManager.h"
#include "net/HostUtil.h"
#include "platform/AndroidBridge.h"
#include "platform/ChannelHttp.h"
#include "tables/RowLookup.h"
#include "tables/charge_gift.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"

#include <algorithm>

namespace kt {

namespace {

using LT = Module::LoadingDefine::LoadingType;
using engine::PlayerPrefs;

// The order services' requests have no limit of their own; the loader needs one, long enough that
// only a server that never answers reaches it (and the step then fails or repeats).
constexpr float OPEN_WAIT = 120.0f;

std::string setting(const char* key) {
    return ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, key);
}

std::vector<std::string> split(const std::string& s, const std::string& sep) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = s.find(sep, from);
        if (at == std::string::npos) {
            parts.push_back(s.substr(from));
            return parts;
        }
        parts.push_back(s.substr(from, at - from));
        from = at + sep.size();
    }
}

std::string before(const std::string& s, const std::string& sep) {
    const size_t at = s.find(sep);
    return at == std::string::npos ? s : s.substr(0, at);
}

std::string roleIdText() {
    return std::to_string(ChargeStore::roleId());
}

// A member as text; "" for null; none when missing or the body is no object.
std::optional<std::string> member(const std::optional<engine::JsonValue>& obj, const char* key) {
    if (!obj) {
        return std::nullopt;
    }
    return ChannelHttp::text(*obj, key);
}

bool hasNonNull(const std::optional<engine::JsonValue>& obj, const char* key) {
    if (!obj) {
        return false;
    }
    const engine::JsonValue* v = obj->get(key);
    return v && !v->isNull();
}

template <class T> std::shared_ptr<T>& currentFlow() {
    static std::shared_ptr<T> s;
    return s;
}

} // namespace

// ---------------------------------------------------------------------------------------------
StoreHttp& StoreHttp::current() {
    static StoreHttp http;
    if (!http.get) {
        useDefaultInto(http);
    }
    return http;
}

void StoreHttp::useDefault() {
    useDefaultInto(current());
}

void StoreHttp::useDefaultInto(StoreHttp& h) {
    h.get = [](const std::string& url, float wait, OnText ok, OnError err) {
        ChannelHttp::get(url, wait, std::move(ok), std::move(err));
    };
    h.post = [](const std::string& url, const Form& form, OnText ok, OnError err) {
        engine::WWWForm f;
        for (const auto& [k, v] : form) {
            f.AddField(k, v);
        }
        ChannelHttp::post(url, f, OPEN_WAIT, std::move(ok), std::move(err));
    };
    h.after = [](float seconds, std::function<void()> action) { ChannelHttp::after(seconds, std::move(action)); };
}

// ---------------------------------------------------------------------------------------------
// iOS store

IosStoreFlow* IosStoreFlow::instance() {
    return currentFlow<IosStoreFlow>().get();
}
void IosStoreFlow::setInstance(std::shared_ptr<IosStoreFlow> flow) {
    currentFlow<IosStoreFlow>() = std::move(flow);
}

SealKey& IosStoreFlow::orderKey() {
    static SealKey key("order key", "order_key.bin", false);
    return key;
}

IosStoreFlow::IosStoreFlow() {
    // Records are kept sealed, under the device's key or, bought while that could not be read,
    // under the orders' own key; one that opens under neither (damaged, or sealed under another
    // key) is dropped rather than submitted half-read. While either key cannot be read, what it
    // sealed does not open: they are paid orders, so they stay stored as they are for a start
    // that can read it.
    for (const std::string& sealed : StringUtils::GetStringArray(SAVE_KEY_ORDER_INFO)) {
        std::optional<std::string> record = PasswordSeal::open(sealed);
        if (!record) {
            record = orderKey().open(sealed);
        }
        if (!record) {
            if (!PasswordSeal::haveKey() || orderKey().unreadable()) {
                m_unopened.push_back(sealed);
                continue;
            }
            LoggerHelper::Error("iap: a kept order record does not open; it is dropped");
            continue;
        }
        const std::string id = before(*record, "###");
        if (m_orderInfo.emplace(id, *record).second) {
            m_orderSeq.push_back(id);
            m_sealed[id] = sealed;
        }
    }
    if (!m_unopened.empty()) {
        LoggerHelper::ErrorF("iap: {} kept order records cannot be opened while their key cannot be read; they are "
                             "kept for a later start",
                             m_unopened.size());
    }
}

std::string IosStoreFlow::getRealGoodsId(const std::string& goodsId) {
    const std::string suffix = setting(AppConfig::CONFIG_OF_CHARGE_SUFFIX);
    return suffix.empty() ? goodsId : goodsId + suffix;
}

std::string IosStoreFlow::orderServerUrl() {
    std::string suffix = setting(AppConfig::CONFIG_OF_CHARGE_SUFFIX);
    suffix.erase(std::remove(suffix.begin(), suffix.end(), '.'), suffix.end());
    return setting(AppConfig::CONFIG_OF_CHARGE_SERVER) + "/api/order/ios2" + suffix + "/";
}

std::string IosStoreFlow::orderRecordUrl() {
    return setting(AppConfig::CONFIG_OF_CHARGE_SERVER) + "/api/order/record/";
}

IosStoreFlow::Outcome IosStoreFlow::classify(bool transportError, const std::string& body) {
    if (transportError) {
        return {false, true};
    }
    const std::optional<engine::JsonValue> obj = ChannelHttp::parseObject(body);
    if (!hasNonNull(obj, "result")) {
        return {false, true};
    }
    const std::string result = member(obj, "result").value_or("");
    if (result == "ok") {
        return {true, false};
    }
    if (result == "error") {
        // A missing code counts like a null one: a rejection.
        return {member(obj, "code").value_or("") == "0", false};
    }
    return {false, false, false};
}

void IosStoreFlow::report(bool ok) {
    m_callBack.answer(ok);
}

void IosStoreFlow::Buy(const std::string& goodsId, const std::string& chargeId, StoreResult cb) {
    // The product id travels with the request only; the purchase state is the kept one's.
    (void)getRealGoodsId(goodsId);
    m_callBack.replace(std::move(cb), "iap");
    const std::string url = orderRecordUrl() + "do?" +
                            StoreOrders::query({{"serverid", ChargeStore::serverId()},
                                                {"account", ChargeStore::account()},
                                                {"roleid", roleIdText()},
                                                {"chargeid", chargeId},
                                                {"platform", "ios"}});
    tryGenOrderId(url, 1);
}

void IosStoreFlow::tryGenOrderId(const std::string& url, int attempt) {
    auto unusable = [this, url, attempt] {
        if (attempt == 1) {
            tryGenOrderId(HostUtil::switchUrl(url), 2);
            return;
        }
        report(false);
    };
    StoreHttp::current().get(
        url, 10.0f,
        [this, unusable](const std::string& body) {
            const auto obj = ChannelHttp::parseObject(body);
            if (!hasNonNull(obj, "result")) {
                unusable();
                return;
            }
            // This edition hands the order id to no store: the purchase ends here.
            report(false);
        },
        [unusable](const std::string&) { unusable(); });
}

std::optional<std::string> IosStoreFlow::getProductPrice(const std::string& goodsId) const {
    auto it = m_productInfo.find(getRealGoodsId(goodsId));
    if (it == m_productInfo.end()) {
        return std::nullopt;
    }
    return it->second;
}

void IosStoreFlow::ShowProductList(const std::string& s) {
    if (s.empty()) {
        return;
    }
    // The separator is the two characters backslash and "t", as the plug-in writes them.
    const std::vector<std::string> parts = split(s, "\\t");
    if (parts.size() != 2) {
        return;
    }
    m_productInfo[parts[0]] = parts[1];
}

void IosStoreFlow::saveOrders() {
    // Records that could not be opened go back as they were; a record is sealed once and keeps
    // that form. A paid order must outlive the process even while the device's key cannot be
    // read, and must never be stored in the clear: it is then sealed under the orders' own key,
    // a file beside the device's (so a copy of the settings store alone still opens nothing).
    // Only when neither key can be had does it stay in memory, under way with the order server,
    // stored as soon as a later try finds a key.
    std::vector<std::string> stored = m_unopened;
    size_t unsealed = 0;
    for (const std::string& id : m_orderSeq) {
        auto it = m_sealed.find(id);
        if (it == m_sealed.end()) {
            std::string sealed = PasswordSeal::seal(m_orderInfo.at(id));
            if (sealed.empty()) {
                sealed = orderKey().seal(m_orderInfo.at(id));
            }
            if (sealed.empty()) {
                ++unsealed;
                continue;
            }
            it = m_sealed.emplace(id, std::move(sealed)).first;
        }
        stored.push_back(it->second);
    }
    for (auto it = m_sealed.begin(); it != m_sealed.end();) {
        it = m_orderInfo.count(it->first) ? std::next(it) : m_sealed.erase(it);
    }
    StringUtils::SetStringArray(SAVE_KEY_ORDER_INFO, stored);
    keepSettingsNow("the kept order records");
    if (unsealed == 0) {
        return;
    }
    LoggerHelper::ErrorF("iap: {} order records cannot be sealed under any key; they are kept in memory and "
                         "stored once a key can be had",
                         unsealed);
    if (m_saveRetryOn) {
        return;
    }
    m_saveRetryOn = true;
    StoreHttp::current().after(SAVE_RETRY_SECONDS, engine::whileAlive(this, [this] {
                                   m_saveRetryOn = false;
                                   saveOrders();
                               }));
}

void IosStoreFlow::ProvideContentWithOrder(const std::string& s) {
    const std::string id = before(s, "###");
    if (m_orderInfo.count(id)) {
        return;
    }
    m_orderInfo[id] = s;
    m_orderSeq.push_back(id);
    saveOrders();
    processOrder(s);
}

void IosStoreFlow::processOrder(const std::string& record) {
    const std::vector<std::string> parts = split(record, "###");
    const std::string id = parts[0];
    if (parts.size() != 3) {
        // Nothing can ever submit it: it goes, and the purchase fails.
        LoggerHelper::Error("iap: an order record without its three parts is dropped");
        m_orderReq.erase(id);
        m_orderInfo.erase(id);
        m_orderSeq.erase(std::remove(m_orderSeq.begin(), m_orderSeq.end(), id), m_orderSeq.end());
        saveOrders();
        report(false);
        return;
    }
    const std::optional<std::string> sign = StoreOrders::makeSign({parts[0], parts[1], parts[2]});
    if (!sign) {
        // Kept for a later run with the salt configured.
        report(false);
        return;
    }
    m_orderReq.insert(id);
    const std::string url = orderServerUrl() + "sumbit?" +
                            StoreOrders::query({{"orderid", parts[0]}, {"pf_orderid", parts[1]}, {"sign", *sign}});
    const std::string pf = parts[1];
    postReceipt(url, parts[2], std::make_shared<StoreBackoff>(), [this, id, pf](Outcome o, const std::string&) {
        if (!o.definite) {
            // Neither accepted nor rejected: the order stays kept for the next submission, and the
            // caller is not left waiting.
            LoggerHelper::Error("iap: the order server's answer to a receipt is neither ok nor error");
            m_orderReq.erase(id);
            report(false);
            return;
        }
        processComplete(id, pf, o.result);
    });
}

void IosStoreFlow::postReceipt(const std::string& url, const std::string& receipt,
                               std::shared_ptr<StoreBackoff> backoff,
                               std::function<void(Outcome, const std::string& url)> onOutcome) {
    auto handle = [this, url, receipt, backoff, onOutcome](Outcome o) {
        if (o.retry) {
            // Again on the next host, after a pause that grows while the server keeps failing.
            StoreHttp::current().after(backoff->next(), [this, url, receipt, backoff, onOutcome] {
                postReceipt(HostUtil::switchUrl(url), receipt, backoff, onOutcome);
            });
            return;
        }
        onOutcome(o, url);
    };
    StoreHttp::current().post(
        url, {{"receipt_data", receipt}}, [handle](const std::string& body) { handle(classify(false, body)); },
        [handle](const std::string&) { handle(classify(true, "")); });
}

void IosStoreFlow::processComplete(const std::string& orderId, const std::string& pfOrderId, bool result) {
    if (result) {
        report(true);
    } else {
        cancelOrder(orderId, pfOrderId);
    }
    m_orderReq.erase(orderId);
    m_orderInfo.erase(orderId);
    m_orderSeq.erase(std::remove(m_orderSeq.begin(), m_orderSeq.end(), orderId), m_orderSeq.end());
    saveOrders();
}

void IosStoreFlow::cancelOrder(const std::string& orderId, const std::string& pfOrderId) {
    const std::string url = orderRecordUrl() + "update?" +
                            StoreOrders::query({{"orderid", orderId}, {"op", "2"}, {"pf_orderid", pfOrderId}});
    sendCancelOrder(url, 1);
}

void IosStoreFlow::sendCancelOrder(const std::string& url, int attempt) {
    auto unusable = [this, url, attempt](const std::string& why) {
        if (attempt == 1) {
            sendCancelOrder(HostUtil::switchUrl(url), 2);
            return;
        }
        LoggerHelper::Info("send cacel order faild!!!" + why);
        report(false);
    };
    StoreHttp::current().get(
        url, 10.0f,
        [this, unusable](const std::string& body) {
            if (!hasNonNull(ChannelHttp::parseObject(body), "result")) {
                unusable("");
                return;
            }
            LoggerHelper::Info("send cacel order faild!!!");
            report(false);
        },
        [unusable](const std::string& error) { unusable(error); });
}

void IosStoreFlow::payfaild(const std::string& s) {
    cancelOrder(s, "");
}

void IosStoreFlow::ProvideContent(const std::string& s) {
    const std::vector<std::string> parts = split(s, "###");
    loadLastState();
    if (parts.size() != 2 || m_chargeId.empty()) {
        // The text carries the receipt: it is not logged.
        LoggerHelper::Error(parts.size() != 2 ? "iap call back error: the text is not an order and a receipt"
                                              : "iap chargeid == null error: no purchase state is kept");
        report(false);
        m_chargeId.clear();
        return;
    }
    submitWithState(parts[0], parts[1]);
    clearLastState();
}

void IosStoreFlow::submitWithState(const std::string& orderId, const std::string& receipt) {
    const std::optional<std::string> sign =
        StoreOrders::makeSign({m_serverid, m_account, m_roleid, m_chargeId, orderId, receipt});
    if (!sign) {
        report(false);
        m_chargeId.clear();
        return;
    }
    // Kept for a restart: the fields the post needs, sealed; the address is rebuilt from the
    // configuration, so a changed store cannot send the receipt elsewhere.
    engine::JsonValue last = engine::JsonValue::object();
    last.set("server_id", engine::JsonValue(m_serverid));
    last.set("uid", engine::JsonValue(m_account));
    last.set("roleid", engine::JsonValue(m_roleid));
    last.set("chargeid", engine::JsonValue(m_chargeId));
    last.set("order_id", engine::JsonValue(orderId));
    last.set("receipt", engine::JsonValue(receipt));
    const std::string sealed = PasswordSeal::seal(engine::toJsonText(last));
    // Without a key nothing is kept (never in the clear), and a receipt kept before stays as it is.
    m_lastReceiptKept = !sealed.empty();
    if (m_lastReceiptKept) {
        PlayerPrefs::SetString(LAST_RECEIPT_DATA_KEY, sealed);
        keepSettingsNow("the receipt kept for resubmission");
    } else {
        LoggerHelper::Error("iap: the receipt cannot be kept for resubmission without the device's key; it is "
                            "posted now only");
    }
    const std::string url = orderServerUrl() + "/order?" +
                            StoreOrders::query({{"server_id", m_serverid},
                                                {"uid", m_account},
                                                {"roleid", m_roleid},
                                                {"chargeid", m_chargeId},
                                                {"order_id", orderId},
                                                {"sign", *sign}});
    postReceipt(url, receipt, std::make_shared<StoreBackoff>(),
                [this](Outcome o, const std::string&) { onStateOutcome(o); });
}

void IosStoreFlow::onStateOutcome(Outcome o) {
    if (!o.definite) {
        LoggerHelper::Error("iap: the order server's answer to a receipt is neither ok nor error");
        report(false);
        return;
    }
    if (!o.result) {
        LoggerHelper::Error("iap error url: " + orderServerUrl() + "/order (rejected)");
    }
    if (m_lastReceiptKept) {
        clearLastReceiptData();
    }
    report(o.result);
    m_chargeId.clear();
}

void IosStoreFlow::checkLastReceiptData() {
    if (!PlayerPrefs::HasKey(LAST_RECEIPT_DATA_KEY)) {
        return;
    }
    const std::optional<std::string> text = PasswordSeal::open(PlayerPrefs::GetString(LAST_RECEIPT_DATA_KEY));
    const std::optional<engine::JsonValue> last = text ? ChannelHttp::parseObject(*text) : std::nullopt;
    const auto fields =
        last ? ChannelHttp::texts(*last, {"server_id", "uid", "roleid", "chargeid", "order_id", "receipt"})
             : std::nullopt;
    if (!fields) {
        if (!text && !PasswordSeal::haveKey()) {
            // A paid receipt is never dropped for a key that cannot be read now.
            LoggerHelper::Error("iap: the kept last receipt cannot be opened without the device's key; it is kept "
                                "for a later start");
            return;
        }
        LoggerHelper::Error("iap: the kept last receipt does not open; it is dropped");
        clearLastReceiptData();
        return;
    }
    m_serverid = (*fields)[0];
    m_account = (*fields)[1];
    m_roleid = (*fields)[2];
    m_chargeId = (*fields)[3];
    submitWithState((*fields)[4], (*fields)[5]);
}

void IosStoreFlow::saveLastState() {
    const std::string state = m_lastGoodId + "#" + m_chargeId + "#" + m_roleid + "#" + m_serverid + "#" + m_account;
    PlayerPrefs::SetString(SAVE_KEY, PasswordSeal::seal(state));
    keepSettingsNow("the purchase in progress");
}

bool IosStoreFlow::loadLastState() {
    if (!PlayerPrefs::HasKey(SAVE_KEY)) {
        return false;
    }
    const std::optional<std::string> state = PasswordSeal::open(PlayerPrefs::GetString(SAVE_KEY));
    if (!state) {
        return false;
    }
    const std::vector<std::string> parts = split(*state, "#");
    if (parts.size() != 5) {
        return false;
    }
    m_lastGoodId = parts[0];
    m_chargeId = parts[1];
    m_roleid = parts[2];
    m_serverid = parts[3];
    m_account = parts[4];
    return true;
}

void IosStoreFlow::clearLastState() {
    PlayerPrefs::DeleteKey(SAVE_KEY);
    keepSettingsNow("the end of the purchase in progress");
}

void IosStoreFlow::clearLastReceiptData() {
    PlayerPrefs::DeleteKey(LAST_RECEIPT_DATA_KEY);
    keepSettingsNow("the removal of the kept receipt");
}

void IosStoreFlow::reset() {
    if (m_jobOn) {
        return;
    }
    m_jobOn = true;
    StoreHttp::current().after(5.0f, [this] { onUpdate(); });
}

void IosStoreFlow::onUpdate() {
    for (const std::string& id : m_orderSeq) {
        if (!m_orderReq.count(id)) {
            processOrder(m_orderInfo.at(id));
            break;
        }
    }
    StoreHttp::current().after(5.0f, [this] { onUpdate(); });
}

bool IosStoreFlow::onStoreCallback(const std::string& method, const std::string& payload) {
    if (method == "ShowProductList") {
        ShowProductList(payload);
    } else if (method == "ProvideContentWithOrder") {
        ProvideContentWithOrder(payload);
    } else if (method == "ProvideContent") {
        ProvideContent(payload);
    } else if (method == "payfaild") {
        payfaild(payload);
    } else {
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// MyCard

namespace {
// The packaged configuration names the service; this is the fallback of a build without it.
constexpr const char* DEFAULT_MYCARD_HOST = "https://mycard.ketravo.invalid/api/mycard";
constexpr const char* DEFAULT_BLUEPAY_HOST = "https://bluepay.ketravo.invalid:9001";
} // namespace

bool MyCardFlow::isSupport() {
    return setting(AppConfig::CONFIG_OF_SUPPORT_MYCARD) == "1";
}

std::string MyCardFlow::host() {
    const std::string h = setting(AppConfig::CONFIG_OF_MYCARD_HOST);
    return h.empty() ? DEFAULT_MYCARD_HOST : h;
}

std::string MyCardFlow::price(const std::string& chargeId) {
    const auto* row = Proto::findRow<Proto::recharge_proto>(chargeId, Proto::mayLack);
    if (!row) {
        return {};
    }
    return "NT$" + std::to_string(row->tw_price) + "(MyCard)";
}

MyCardFlow* MyCardFlow::instance() {
    return currentFlow<MyCardFlow>().get();
}
void MyCardFlow::setInstance(std::shared_ptr<MyCardFlow> flow) {
    currentFlow<MyCardFlow>() = std::move(flow);
}

MyCardFlow::MyCardFlow(std::string objName) : m_objName(std::move(objName)) {}

void MyCardFlow::checkActivity() {
    MyCardFlow* flow = instance();
    if (!flow) {
        return;
    }
    StoreHttp::current().get(
        host() + "/activity/check", OPEN_WAIT,
        [flow](const std::string& body) {
            const auto obj = ChannelHttp::parseObject(body);
            if (!obj) {
                LoggerHelper::Warning("mycard: the activity check's answer is no JSON object");
                return;
            }
            flow->checkActivityCallBack(ChannelHttp::isOk(*obj));
        },
        [](const std::string&) {});
}

void MyCardFlow::checkActivityCallBack(bool state) {
    if (state == s_isInActivity) {
        return;
    }
    s_isInActivity = state;
    if (Global::get<ChargeManager>()) {
        Global::use<ChargeManager>().updateWnd();
    }
}

void MyCardFlow::report(bool ok) {
    // Each purchase reports once: a late or repeated SDK callback finds no caller.
    m_callBack.answer(ok);
}

void MyCardFlow::Buy(const std::string& chargeId, StoreResult cb) {
    const auto* row = Proto::findRow<Proto::recharge_proto>(chargeId, Proto::mayLack);
    getAuthCode(chargeId, row ? std::string(row->itemdes) : std::string(), 1, std::move(cb));
}

void MyCardFlow::BuyMyCard(const std::string& chargeId, StoreResult cb) {
    const auto* row = Proto::findRow<Proto::mycard_recharge_proto>(chargeId, Proto::mayLack);
    getAuthCode(chargeId, row ? std::string(row->title) : std::string(), 2, std::move(cb));
}

void MyCardFlow::getAuthCode(const std::string& chargeId, const std::string& goodsName, int type, StoreResult cb) {
    m_callBack.replace(std::move(cb), "mycard");
    const std::string url = host() + "/auth/show?" +
                            StoreOrders::query({{"serverid", ChargeStore::serverId()},
                                                {"roleid", roleIdText()},
                                                {"account", ChargeStore::account()},
                                                {"chargeid", chargeId},
                                                {"goodsname", goodsName},
                                                {"type", std::to_string(type)}});
    StoreHttp::current().get(
        url, OPEN_WAIT,
        [this](const std::string& body) {
            const auto obj = ChannelHttp::parseObject(body);
            if (!obj || !ChannelHttp::isOk(*obj)) {
                report(false);
                return;
            }
            const auto keys = ChannelHttp::texts(*obj, {"tradeseq", "authcode", "sandbox"});
            if (!keys) {
                LoggerHelper::Error("mycard: the auth answer lacks its keys");
                report(false);
                return;
            }
            m_oriFacTradeSeq = (*keys)[0];
            try {
                AndroidBridge::callStatic("SetIsTestServer", (*keys)[2]);
                AndroidBridge::callStatic("StartPayment", m_objName, (*keys)[1]);
            } catch (const std::exception& e) {
                LoggerHelper::ErrorF("mycard: the payment did not start: {}", e.what());
                report(false);
            }
        },
        [this](const std::string& error) {
            LoggerHelper::WarningF("mycard: the auth request failed: {}", error);
            report(false);
        });
}

void MyCardFlow::PayCompleted(const std::string& result) {
    // The SDK's text carries the trade number: only the event is logged.
    LoggerHelper::Info("mycard pay complete");
    const auto obj = ChannelHttp::parseObject(result);
    const auto keys = obj ? ChannelHttp::texts(*obj, {"facTradeSeq", "returnCode", "payResult"}) : std::nullopt;
    if (!keys) {
        LoggerHelper::Error("mycard: the payment result lacks its keys");
        report(false);
        return;
    }
    const bool paid = (*keys)[1] == "1" && (*keys)[2] == "3";
    // Paid only when the order service confirms it too.
    tryCheckOrder((*keys)[0], paid ? 1 : 3, [this, paid](bool ok) { report(paid && ok); });
}

void MyCardFlow::PayCancel(const std::string&) {
    tryCheckOrder(m_oriFacTradeSeq, 2, [this](bool) { report(false); });
}

void MyCardFlow::tryCheckOrder(const std::string& tradeSeq, int act, std::function<void(bool ok)> answered) {
    const std::string url =
        host() + "/check/client?" + StoreOrders::query({{"tradeseq", tradeSeq}, {"act", std::to_string(act)}});
    auto backoff = std::make_shared<StoreBackoff>();
    auto attempt = std::make_shared<std::function<void()>>();
    *attempt = [url, answered, backoff, weak = std::weak_ptr(attempt)] {
        auto again = [backoff, weak] {
            if (auto a = weak.lock()) {
                StoreHttp::current().after(backoff->next(), [a] { (*a)(); });
            }
        };
        auto keep = weak.lock();
        StoreHttp::current().get(
            url, OPEN_WAIT,
            [answered, again, keep](const std::string& body) {
                const auto obj = ChannelHttp::parseObject(body);
                if (!obj) {
                    again();
                    return;
                }
                answered(ChannelHttp::isOk(*obj));
            },
            [again, keep](const std::string&) { again(); });
    };
    (*attempt)();
}

bool MyCardFlow::onStoreCallback(const std::string& method, const std::string& payload) {
    if (method == "PayCompleted") {
        PayCompleted(payload);
    } else if (method == "PayCancel") {
        PayCancel(payload);
    } else {
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// ONE store

bool OneStoreFlow::isSupport() {
    return setting(AppConfig::CONFIG_OF_SUPPORT_ONESTORE) == "1";
}

std::string OneStoreFlow::host() {
    return setting(AppConfig::CONFIG_OF_CHARGE_SERVER) + "/api/onestore/order";
}

std::string OneStoreFlow::formatWon(int64_t value) {
    // The won has no minor unit; groups of three digits, the sign before the symbol.
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return std::string(negative ? "-" : "") + "\xE2\x82\xA9" + grouped;
}

std::string OneStoreFlow::price(const std::string& chargeId) {
    const auto* row = Proto::findRow<Proto::recharge_proto>(chargeId, Proto::mayLack);
    return row ? formatWon(row->kr_price) : std::string();
}

OneStoreFlow* OneStoreFlow::instance() {
    return currentFlow<OneStoreFlow>().get();
}
void OneStoreFlow::setInstance(std::shared_ptr<OneStoreFlow> flow) {
    currentFlow<OneStoreFlow>() = std::move(flow);
}

OneStoreFlow::OneStoreFlow(std::string objName, bool haveActivity) : m_objName(std::move(objName)) {
    if (haveActivity) {
        m_adapter = StoreSdks::makeOneStoreAdapter(m_objName);
    }
}

void OneStoreFlow::chargeCB(bool result) {
    if (!m_waitingCB) {
        return;
    }
    m_waitingCB = false;
    m_chargeCB.answer(result);
}

void OneStoreFlow::Buy(int32_t chargeId, StoreResult cb) {
    if (!Proto::findRow<Proto::recharge_proto>(int64_t{chargeId})) {
        if (cb) {
            cb(false);
        }
        return;
    }
    m_waitingCB = true;
    m_chargeCB.replace(std::move(cb), "onestore");
    const std::string url = host() + "/genOrder?" +
                            StoreOrders::query({{"serverid", ChargeStore::serverId()},
                                                {"roleid", roleIdText()},
                                                {"account", ChargeStore::account()},
                                                {"chargeid", std::to_string(chargeId)}});
    genOrderId(url, chargeId, 1);
}

void OneStoreFlow::genOrderId(const std::string& url, int32_t chargeId, int attempt) {
    StoreHttp::current().get(
        url, OPEN_WAIT,
        [this, chargeId](const std::string& body) {
            const auto obj = ChannelHttp::parseObject(body);
            if (!obj || !ChannelHttp::isOk(*obj)) {
                chargeCB(false);
                return;
            }
            const auto tid = ChannelHttp::text(*obj, "tid");
            if (!tid || tid->empty()) {
                LoggerHelper::Error("onestore: the order answer lacks its order id");
                chargeCB(false);
                return;
            }
            m_orderid = *tid;
            if (!m_adapter) {
                LoggerHelper::Error("onestore: no payment adapter (the flow started without an activity)");
                chargeCB(false);
                return;
            }
            const auto* row = Proto::findRow<Proto::recharge_proto>(chargeId, Proto::mayLack);
            if (!row) {
                chargeCB(false);
                return;
            }
            m_adapter->requestPayment(
                {setting(APPID_KEY), std::string(row->onestore_id), std::string(row->itemdes), m_orderid, ""});
        },
        [this, url, chargeId, attempt](const std::string&) {
            if (attempt == 1) {
                genOrderId(HostUtil::switchUrl(url), chargeId, 2);
                return;
            }
            chargeCB(false);
        });
}

void OneStoreFlow::PaymentResponse(const std::string& response) {
    // The response carries the purchase's token: it is not logged.
    const auto obj = ChannelHttp::parseObject(response);
    const engine::JsonValue* result = obj ? obj->get("result") : nullptr;
    std::optional<std::string> code =
        result && result->isObject() ? ChannelHttp::text(*result, "code") : std::optional<std::string>{};
    if (!code) {
        LoggerHelper::Error("onestore: the payment response lacks its code; the order is reported unpaid");
    }
    updateOrder(code && (*code == "0" || *code == "0000") ? 1 : 0);
}

void OneStoreFlow::PaymentError(const std::string&) {
    LoggerHelper::Info("onestore: the payment failed");
    updateOrder(0);
}

void OneStoreFlow::updateOrder(int op) {
    const std::string url =
        host() + "/update?" + StoreOrders::query({{"orderid", m_orderid}, {"op", std::to_string(op)}});
    updateOrderSend(url, op, std::make_shared<StoreBackoff>());
}

void OneStoreFlow::updateOrderSend(const std::string& url, int op, std::shared_ptr<StoreBackoff> backoff) {
    auto again = [this, url, op, backoff] {
        StoreHttp::current().after(
            backoff->next(), [this, url, op, backoff] { updateOrderSend(HostUtil::switchUrl(url), op, backoff); });
    };
    StoreHttp::current().get(
        url, OPEN_WAIT,
        [this, op, again](const std::string& body) {
            const auto obj = ChannelHttp::parseObject(body);
            if (!obj) {
                again();
                return;
            }
            // An unpaid order the server acknowledges is still no purchase.
            chargeCB(op == 1 && ChannelHttp::isOk(*obj));
        },
        [again](const std::string&) { again(); });
}

void OneStoreFlow::exit() {
    if (m_adapter) {
        m_adapter->exit();
    }
}

bool OneStoreFlow::onStoreCallback(const std::string& method, const std::string& payload) {
    if (method == "PaymentResponse") {
        PaymentResponse(payload);
    } else if (method == "PaymentError") {
        PaymentError(payload);
    } else {
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// BluePay

bool BluePayFlow::isSupport() {
    return setting(AppConfig::CONFIG_OF_SUPPORT_BLUEPAY) == "1";
}

std::string BluePayFlow::host() {
    const std::string h = setting(AppConfig::CONFIG_OF_BLUEPAY_HOST);
    return h.empty() ? DEFAULT_BLUEPAY_HOST : h;
}

BluePayFlow* BluePayFlow::instance() {
    return currentFlow<BluePayFlow>().get();
}
void BluePayFlow::setInstance(std::shared_ptr<BluePayFlow> flow) {
    currentFlow<BluePayFlow>() = std::move(flow);
}

void BluePayFlow::getTid(const std::string& nativeMethod) {
    const std::string role = roleIdText();
    const std::string url = host() + "/api/bluepay/auth/do?" +
                            StoreOrders::query({{"serverid", ChargeStore::serverId()}, {"roleid", role}});
    if (Global::get<LoadingManager>()) {
        Global::use<LoadingManager>().ShowLoading(LT::CONNECT_SERVER);
    }
    auto done = [nativeMethod, role](std::optional<std::string> tid) {
        if (Global::get<LoadingManager>()) {
            Global::use<LoadingManager>().HideLoading(LT::CONNECT_SERVER);
        }
        if (!tid) {
            return;
        }
        bool ok = false;
        try {
            ok = nativeBool(AndroidBridge::call(nativeMethod, *tid, role, std::string("Gems")));
        } catch (const std::exception& e) {
            LoggerHelper::ErrorF("bluepay: the payment did not start: {}", e.what());
        }
        if (!ok) {
            guardedSystemTip("CHARGE_FAILD");
        }
    };
    StoreHttp::current().get(
        url, OPEN_WAIT,
        [done](const std::string& body) {
            const auto obj = ChannelHttp::parseObject(body);
            if (!obj || !ChannelHttp::isOk(*obj)) {
                done(std::nullopt);
                return;
            }
            auto tid = ChannelHttp::text(*obj, "tid");
            if (!tid || tid->empty()) {
                LoggerHelper::Error("bluepay: the order answer lacks its transaction id");
                done(std::nullopt);
                return;
            }
            done(tid);
        },
        [done](const std::string& error) {
            LoggerHelper::WarningF("bluepay: the order request failed: {}", error);
            done(std::nullopt);
        });
}

// ---------------------------------------------------------------------------------------------

void installStoreFlows() {
    if (!IosStoreFlow::instance()) {
        auto flow = std::make_shared<IosStoreFlow>();
        StoreSdks::addReceiver(flow);
        IosStoreFlow::setInstance(flow);
    }
    if (AndroidBridge::instance()) {
        const std::string obj = AndroidBridge::str_ObjName;
        if (MyCardFlow::isSupport() && !MyCardFlow::instance()) {
            auto flow = std::make_shared<MyCardFlow>(obj);
            StoreSdks::addReceiver(flow);
            MyCardFlow::setInstance(flow);
        }
        if (OneStoreFlow::isSupport() && !OneStoreFlow::instance()) {
            // The bridge's activity is there from its first use on.
            auto flow = std::make_shared<OneStoreFlow>(obj, true);
            StoreSdks::addReceiver(flow);
            OneStoreFlow::setInstance(flow);
        }
        if (BluePayFlow::isSupport() && !BluePayFlow::instance()) {
            BluePayFlow::setInstance(std::make_shared<BluePayFlow>());
        }
    }
}

} // namespace kt
