#pragma once
// The four store flows of the editions: the iOS store, MyCard, the ONE store and BluePay. Each asks
// its order service for an order, hands it to the store's SDK, reports the SDK's answer back and
// gives its caller one result.
//
// Shared rules: query values are percent-encoded (the sign covers the raw values); order hosts
// must be https outside a debug build (the web layer refuses others); a request that is repeated
// goes to the next alternative host; repeats that go on until answered back off from 1 s doubling
// to 60 s; a reply without the keys a step reads ends the purchase as failed; a caller hears at
// most one result. Receipts and order records stay on the device sealed, never in the clear, and
// the submission address is rebuilt from the configuration rather than stored.
#include "engine/Ref.h"
#include "features/charging/ChargeStore.h"
#include "platform/StoreSdk.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kt {

namespace engine {
class JsonValue;
}
class SealKey;

// How the flows reach the network and wait; tests install recording stand-ins.
struct StoreHttp {
    using OnText = std::function<void(const std::string& body)>;
    using OnError = std::function<void(const std::string& error)>;
    using Form = std::vector<std::pair<std::string, std::string>>;
    std::function<void(const std::string& url, float waitSeconds, OnText, OnError)> get;
    std::function<void(const std::string& url, const Form& form, OnText, OnError)> post;
    std::function<void(float seconds, std::function<void()>)> after;

    static StoreHttp& current();
    // The web layer's requests and the loader's clock.
    static void useDefault();

private:
    static void useDefaultInto(StoreHttp& h);
};

// The pause before each further try of a request repeated until answered.
class StoreBackoff {
public:
    float next() {
        const float d = m_delay;
        m_delay = std::min(m_delay * 2.0f, MAX_DELAY);
        return d;
    }
    static constexpr float FIRST_DELAY = 1.0f;
    static constexpr float MAX_DELAY = 60.0f;

private:
    float m_delay = FIRST_DELAY;
};

// What a store flow hands its caller.
using StoreResult = std::function<void(bool)>;

// ---------------------------------------------------------------------------------------------
// Anchored: the save retry is handed to a timer that outlives a dropped flow.
class IosStoreFlow : public StoreSdkReceiver, public engine::Anchored {
public:
    static constexpr const char* SAVE_KEY_ORDER_INFO = "SAVE_KEY_ORDER_INFO";
    static constexpr const char* SAVE_KEY = "KEY_IOS_IAP_STATE";
    static constexpr const char* LAST_RECEIPT_DATA_KEY = "KEY_IOS_LAST_RECEIPT";

    // What a receipt post's answer means: accepted, rejected, post again, or nothing definite.
    struct Outcome {
        bool result = false;
        bool retry = false;
        bool definite = true;
    };
    // `transportError` for a failed request; otherwise the answer's body.
    static Outcome classify(bool transportError, const std::string& body);

    // Loads the kept order records.
    IosStoreFlow();
    // The key of the kept orders bought while the device's key could not be read.
    static SealKey& orderKey();
    static IosStoreFlow* instance();
    static void setInstance(std::shared_ptr<IosStoreFlow> flow);

    static std::string getRealGoodsId(const std::string& goodsId);
    static std::string orderServerUrl();
    static std::string orderRecordUrl();

    void Buy(const std::string& goodsId, const std::string& chargeId, StoreResult cb);
    std::optional<std::string> getProductPrice(const std::string& goodsId) const;
    // Starts the resubmission of kept orders, one every 5 s; again is a no-op.
    void reset();

    // The store plug-in's callbacks.
    void ShowProductList(const std::string& s);
    void ProvideContentWithOrder(const std::string& s);
    void ProvideContent(const std::string& s);
    void payfaild(const std::string& s);
    bool onStoreCallback(const std::string& method, const std::string& payload) override;

    void saveLastState();
    bool loadLastState();
    void clearLastState();
    void clearLastReceiptData();
    void checkLastReceiptData();

    // Product id, charge id, role id, server id, account of the purchase under way.
    std::string m_lastGoodId, m_chargeId, m_roleid, m_serverid, m_account;
    const std::map<std::string, std::string>& orderInfo() const { return m_orderInfo; }
    const std::set<std::string>& orderReq() const { return m_orderReq; }
    bool waiting() const { return m_callBack.waiting(); }

private:
    void tryGenOrderId(const std::string& url, int attempt);
    void processOrder(const std::string& record);
    void postReceipt(const std::string& url, const std::string& receipt, std::shared_ptr<StoreBackoff> backoff,
                     std::function<void(Outcome, const std::string& url)> onOutcome);
    void processComplete(const std::string& orderId, const std::string& pfOrderId, bool result);
    void submitWithState(const std::string& orderId, const std::string& receipt);
    void onStateOutcome(Outcome o);
    void cancelOrder(const std::string& orderId, const std::string& pfOrderId);
    void sendCancelOrder(const std::string& url, int attempt);
    void onUpdate();
    void saveOrders();
    void report(bool ok);

    std::map<std::string, std::string> m_productInfo;
    std::map<std::string, std::string> m_orderInfo; // order id -> record, in id order
    std::vector<std::string> m_orderSeq;            // order ids in arrival (or load) order
    std::set<std::string> m_orderReq;
    std::map<std::string, std::string> m_sealed; // order id -> its stored sealed form
    std::vector<std::string> m_unopened;         // stored records no key could open, kept as they are
    PurchaseCaller m_callBack;
    bool m_jobOn = false;
    bool m_saveRetryOn = false;
    // Whether the receipt under way is the one stored for resubmission.
    bool m_lastReceiptKept = false;
    static constexpr float SAVE_RETRY_SECONDS = 5.0f;
};

// ---------------------------------------------------------------------------------------------
class MyCardFlow : public StoreSdkReceiver {
public:
    static bool isSupport();
    static std::string host();
    static std::string price(const std::string& chargeId);
    static MyCardFlow* instance();
    static void setInstance(std::shared_ptr<MyCardFlow> flow);
    static bool isInActivity() { return s_isInActivity; }
    static void checkActivity();
    static void resetForTests() { s_isInActivity = false; }

    explicit MyCardFlow(std::string objName);

    void checkActivityCallBack(bool state);
    void Buy(const std::string& chargeId, StoreResult cb);
    void BuyMyCard(const std::string& chargeId, StoreResult cb);
    void PayCompleted(const std::string& result);
    void PayCancel(const std::string& result);
    bool onStoreCallback(const std::string& method, const std::string& payload) override;

    const std::string& objName() const { return m_objName; }
    const std::string& oriFacTradeSeq() const { return m_oriFacTradeSeq; }
    bool waiting() const { return m_callBack.waiting(); }

private:
    void getAuthCode(const std::string& chargeId, const std::string& goodsName, int type, StoreResult cb);
    void tryCheckOrder(const std::string& tradeSeq, int act, std::function<void(bool ok)> answered);
    void report(bool ok);

    static inline bool s_isInActivity = false;
    std::string m_objName;
    std::string m_oriFacTradeSeq;
    PurchaseCaller m_callBack;
};

// ---------------------------------------------------------------------------------------------
class OneStoreFlow : public StoreSdkReceiver {
public:
    static constexpr const char* APPID_KEY = "CONFIG_OF_ONESTORE_APPID";
    static bool isSupport();
    static std::string host();
    // The won price in the Korean currency format ("₩1,100").
    static std::string price(const std::string& chargeId);
    static std::string formatWon(int64_t value);
    static OneStoreFlow* instance();
    static void setInstance(std::shared_ptr<OneStoreFlow> flow);

    // Makes the SDK's adapter when there is an activity.
    OneStoreFlow(std::string objName, bool haveActivity);

    void Buy(int32_t chargeId, StoreResult cb);
    void PaymentResponse(const std::string& response);
    void PaymentError(const std::string& message);
    bool onStoreCallback(const std::string& method, const std::string& payload) override;
    void exit();

    const std::string& orderId() const { return m_orderid; }
    bool waiting() const { return m_waitingCB; }
    OneStoreAdapter* adapter() const { return m_adapter.get(); }

private:
    void genOrderId(const std::string& url, int32_t chargeId, int attempt);
    void updateOrder(int op);
    void updateOrderSend(const std::string& url, int op, std::shared_ptr<StoreBackoff> backoff);
    void chargeCB(bool result);

    std::string m_objName;
    std::shared_ptr<OneStoreAdapter> m_adapter;
    PurchaseCaller m_chargeCB;
    bool m_waitingCB = false;
    std::string m_orderid;
};

// ---------------------------------------------------------------------------------------------
class BluePayFlow {
public:
    static constexpr int TypeBluePay = 1;
    static constexpr int TypeBlueCoins = 2;
    static bool isSupport();
    static std::string host();
    static BluePayFlow* instance();
    static void setInstance(std::shared_ptr<BluePayFlow> flow);

    void pay() { getTid("bluepay"); }
    void blueCoins() { getTid("bluecoins"); }

private:
    void getTid(const std::string& nativeMethod);
};

// The flows of the build's switches, made when the native bridge exists (the iOS flow always),
// and the charge dispatch's hooks pointed at them.
void installStoreFlows();

} // namespace kt
