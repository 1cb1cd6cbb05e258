// The four store flows against recorded order services and the recording SDK stand-ins: the
// answers each step takes, the repeats (host switches, backoff), the paid rule of each flow, one
// result per purchase, and what stays on the device.
#include "core/PlayerIds.h"
#include "core/lang/StringUtils.h"
#include "defs/AttrKeyDefine.h"
#include "engine/PlayerPrefs.h"
#include "features/charging/StoreFlows.h"
#include "features/charging/StoreOrders.h"
#include "features/charging/tests/ChargeTestSupport.h"
#include "features/login/account/PasswordSeal.h"
#include "features/login/loading/LoadingManager.h"
#include "net/HostUtil.h"
#include "net/NetSettings.h"
#include "platform/AndroidBridge.h"
#include "platform/ChannelHttp.h"
#include "platform/FakeActivity.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace kt {
namespace {

using engine::PlayerPrefs;

// Plays the order server, the clock and the store SDKs by hand, so every step of a purchase
// happens when the test says so. Requests are queued here with their two continuations, and pauses
// are listed with their actions instead of being waited for. A test starts a purchase, then calls
// answer or fail for the oldest request and runWaiting for the pauses, and reads the outcome from
// results. Settings, stored preferences, key paths and flow instances are shared by the whole
// process, so the fixture sets them up and puts them back.
struct Request {
    std::string method, url;
    StoreHttp::Form form;
    StoreHttp::OnText ok;
    StoreHttp::OnError err;
};

// The hooks set here capture this, so the default ones must be back before the fixture goes away;
// TearDown sees to that.
class StoreFlowTest : public testing::ChargeTest {
protected:
    void SetUp() override {
        ChargeTest::SetUp();
        // The overlay checks read the jobs of this manager, so it has to be installed before a
        // flow starts loading.
        Global::install<LoadingManager>();
        for (const auto& [key, value] : std::initializer_list<std::pair<std::string, std::string>>{
                 {AppConfig::CONFIG_OF_CHARGE_SERVER, "https://a.test"},
                 {AppConfig::CONFIG_OF_CHARGE_SUFFIX, ".demo"},
                 {AppConfig::CONFIG_OF_MYCARD_HOST, "https://a.test/api/mycard"},
                 {AppConfig::CONFIG_OF_BLUEPAY_HOST, "https://a.test"},
                 {OneStoreFlow::APPID_KEY, "app-1"}}) {
            setSetting(key, value);
        }
        // Gives a.test the alternative b.test, which the host-switch tests expect. The list takes
        // effect through parserHost, so the call must follow the new value.
        ConfigFileParser::Instance().addValue("HOST", "a.test", "a.test,b.test");
        HostUtil::parserHost();
        // The expected addresses are signed with makeSign as well, so the flow and the test share
        // this salt.
        StoreOrders::setSignSalt("salt-of-eighteen!!");
        // The ampersand and the spaces in the name show whether a flow encodes it for an address
        // or hands it to an SDK as it is.
        tables.feed(R"({"recharge_proto": {"1": {"type": 0, "price": 6, "itemdes": "Gold & 60", "tw_price": 150,
                          "kr_price": 1100, "onestore_id": "os_6", "applestore_id": "ios_6"}}})");
        auto& http = StoreHttp::current();
        http.get = [this](const std::string& url, float, StoreHttp::OnText ok, StoreHttp::OnError err) {
            requests.push_back({"GET", url, {}, std::move(ok), std::move(err)});
        };
        http.post = [this](const std::string& url, const StoreHttp::Form& form, StoreHttp::OnText ok,
                           StoreHttp::OnError err) {
            requests.push_back({"POST", url, form, std::move(ok), std::move(err)});
        };
        // Records the pause in seconds and keeps the action without running it. Time passes only
        // when a test calls runWaiting.
        http.after = [this](float s, std::function<void()> a) {
            delays.push_back(s);
            waiting.push_back(std::move(a));
        };
        // A new iOS flow reads its kept orders from the preferences, so records left by an earlier
        // test would turn up in this one.
        for (const char* key :
             {IosStoreFlow::SAVE_KEY_ORDER_INFO, IosStoreFlow::SAVE_KEY, IosStoreFlow::LAST_RECEIPT_DATA_KEY}) {
            PlayerPrefs::DeleteKey(key);
        }
        AndroidBridge::resetForTests();
        MyCardFlow::resetForTests();
    }
    // Key path and flow instances are put back first, then the hooks, the salt and the hosts. The
    // base class closes down last, because the steps before it still use the shared objects.
    void TearDown() override {
        PasswordSeal::setKeyPathForTests({});
        IosStoreFlow::setInstance(nullptr);
        MyCardFlow::setInstance(nullptr);
        OneStoreFlow::setInstance(nullptr);
        BluePayFlow::setInstance(nullptr);
        StoreHttp::useDefault();
        StoreOrders::setSignSalt("");
        StoreSdks::resetForTests();
        ConfigFileParser::Instance().addValue("HOST", "a.test", "a.test");
        HostUtil::parserHost();
        // The settings go back as they were: a later test of another fixture reads the product
        // ids without the suffix and the order hosts of the packaged configuration.
        for (const auto& [key, value] : m_settingsBefore) {
            ConfigFileParser::Instance().addValue(AppConfig::SECTION_SETTING, key, value);
        }
        ChargeTest::TearDown();
    }
    // Notes the former value before replacing it. Call it once per key in a test: values are put
    // back from oldest to newest, so a second note for a key would win with the test's own value.
    void setSetting(const std::string& key, const std::string& value) {
        auto& cfg = ConfigFileParser::Instance();
        m_settingsBefore.emplace_back(key, cfg.getValue(AppConfig::SECTION_SETTING, key));
        cfg.addValue(AppConfig::SECTION_SETTING, key, value);
    }
    std::vector<std::pair<std::string, std::string>> m_settingsBefore;
    // The device key's place under the test's folder.
    std::filesystem::path keyInTempDir() {
        // Makes no file, only points the seal at this place. The key itself appears there when
        // something is first sealed.
        const auto key = tempDir() / "keys" / "account_key.bin";
        PasswordSeal::setKeyPathForTests(key.string());
        return key;
    }
    // A flow charging recharge row 1 for the test's role.
    static void forTheTestRole(IosStoreFlow& flow) {
        // Sets directly what a purchase without an order record needs: charge id, role, server and
        // account. ProvideContent can then build its address from them, or saveLastState can store
        // them.
        flow.m_chargeId = "1";
        flow.m_roleid = "42";
        flow.m_serverid = "7";
        flow.m_account = "me";
    }
    // Answers the oldest request.
    void answer(const std::string& body) {
        ASSERT_FALSE(requests.empty());
        // The request leaves the queue before its continuation runs, because the continuation may
        // queue the next request at once.
        Request r = std::move(requests.front());
        requests.pop_front();
        r.ok(body);
    }
    void fail() {
        ASSERT_FALSE(requests.empty());
        Request r = std::move(requests.front());
        requests.pop_front();
        r.err("refused");
    }
    void runWaiting() {
        // The list is moved out before the actions run. An action that schedules another pause
        // adds it to the now empty list, where it waits for the next call, so one call is one
        // round of pauses.
        auto w = std::move(waiting);
        waiting.clear();
        for (auto& a : w) {
            a();
        }
    }
    // Looks for a job of the server-connection type, so other loading jobs do not count as the
    // overlay.
    static bool overlayUp() {
        const auto& jobs = Global::use<LoadingManager>().getLoading();
        return std::any_of(jobs.begin(), jobs.end(), [](const LoadingManager::LoadJob& j) {
            return j.p_type == Module::LoadingDefine::LoadingType::CONNECT_SERVER;
        });
    }
    // A callback that records every result it gets.
    StoreResult recorder() {
        // Appends and does not overwrite, so a purchase that reports twice shows as two entries.
        return [this](bool ok) { results.push_back(ok); };
    }

    // Oldest first. Tests take from the front to answer and from the back to set the newest
    // request aside.
    std::deque<Request> requests;
    // Collects every pause asked for, including those already run, so a test can compare the whole
    // backoff sequence.
    std::vector<float> delays;
    std::vector<std::function<void()>> waiting;
    std::vector<bool> results;
};

// --- iOS store -----------------------------------------------------------------------------

TEST_F(StoreFlowTest, ReceiptAnswersAreClassified) {
    // The first column marks a post that got no answer. That, an unreadable body and a missing or
    // null result all ask for a retry. An error with code 0, as text or number, counts as
    // accepted; other error codes, or none, are a final rejection. An unknown result such as
    // "later" is neither retried nor definite.
    struct Case {
        bool transport;
        const char* body;
        bool result, retry, definite;
    } cases[] = {
        {true, "", false, true, true},
        {false, "not json", false, true, true},
        {false, R"({"code":"0"})", false, true, true},
        {false, R"({"result":null})", false, true, true},
        {false, R"({"result":"ok"})", true, false, true},
        {false, R"({"result":"error","code":"0"})", true, false, true},
        {false, R"({"result":"error","code":0})", true, false, true},
        {false, R"({"result":"error","code":"7"})", false, false, true},
        {false, R"({"result":"error","code":null})", false, false, true},
        {false, R"({"result":"error"})", false, false, true},
        {false, R"({"result":"later"})", false, false, false},
    };
    for (const Case& c : cases) {
        const auto o = IosStoreFlow::classify(c.transport, c.body);
        EXPECT_EQ(o.result, c.result) << c.body;
        EXPECT_EQ(o.retry, c.retry) << c.body;
        EXPECT_EQ(o.definite, c.definite) << c.body;
    }
}

TEST_F(StoreFlowTest, IosOrderIdEndsThePurchaseAndAnUnreachableServerIsTriedOnTheNextHostOnce) {
    IosStoreFlow flow;
    flow.Buy("ios_6", "1", recorder());
    ASSERT_EQ(requests.size(), 1u);
    // rfind with position 0 matches at the start alone, so this is a prefix check. The server and
    // role values after it are left out of the comparison.
    EXPECT_EQ(requests[0].url.rfind("https://a.test/api/order/record/do?serverid=", 0), 0u) << requests[0].url;
    EXPECT_NE(requests[0].url.find("&chargeid=1&platform=ios"), std::string::npos);
    answer(R"({"result":"ok","orderid":"o-1"})");
    // Getting the order id ends the purchase with false, and no further request goes out; a
    // payment is reported later through the ProvideContent calls.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(requests.empty());

    results.clear();
    flow.Buy("ios_6", "1", recorder());
    // A failed connection moves the request to b.test without a pause. The unreadable answer from
    // there then ends the purchase instead of causing a third request.
    fail();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url.rfind("https://b.test/api/order/record/do?", 0), 0u) << requests[0].url;
    answer("<html>");
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(requests.empty());
}

TEST_F(StoreFlowTest, IosPricesAreKeptUnderTheSuffixedProductId) {
    IosStoreFlow flow;
    // The separator here is a backslash followed by the letter t, two characters. The next call
    // uses a real tab, which is not taken as a separator, so ios_7 gets no price.
    flow.ShowProductList("ios_6.demo\\tUS$0.99");
    flow.ShowProductList("ios_7.demo\tUS$1.99");
    flow.ShowProductList("");
    // The lookup adds the configured suffix itself: asking for ios_6 finds the price listed for
    // ios_6.demo.
    EXPECT_EQ(flow.getProductPrice("ios_6"), std::optional<std::string>("US$0.99"));
    EXPECT_EQ(flow.getProductPrice("ios_7"), std::nullopt);
    EXPECT_EQ(IosStoreFlow::orderServerUrl(), "https://a.test/api/order/ios2demo/");
}

TEST_F(StoreFlowTest, AnAcceptedReceiptPaysOnceAndLeavesNothingStored) {
    IosStoreFlow flow;
    flow.Buy("ios_6", "1", recorder());
    answer(R"({"result":"ok","orderid":"o-1"})");
    results.clear();
    // A caller waits again, as the charge cell does while the store sheet is up.
    flow.Buy("ios_6", "1", recorder());
    // Drops the order-id request of the second Buy, so the queue holds nothing but the receipt
    // post. The caller stays waiting.
    requests.clear();
    results.clear();

    flow.ProvideContentWithOrder("o-1###pf-1###RECEIPT-BYTES");
    // The same order delivered twice gives one post, because its id is noted as under way from the
    // first.
    flow.ProvideContentWithOrder("o-1###pf-1###RECEIPT-BYTES");
    ASSERT_EQ(requests.size(), 1u);
    const Request& post = requests[0];
    EXPECT_EQ(post.method, "POST");
    // The receipt is part of the signature but not of the address; it travels in the form.
    EXPECT_EQ(post.url, "https://a.test/api/order/ios2demo/sumbit?orderid=o-1&pf_orderid=pf-1&sign=" +
                            *StoreOrders::makeSign({"o-1", "pf-1", "RECEIPT-BYTES"}));
    ASSERT_EQ(post.form.size(), 1u);
    EXPECT_EQ(post.form[0], (std::pair<std::string, std::string>("receipt_data", "RECEIPT-BYTES")));
    // Kept until answered, and sealed: the receipt is not in the store in the clear.
    EXPECT_TRUE(PlayerPrefs::HasKey(IosStoreFlow::SAVE_KEY_ORDER_INFO));
    EXPECT_EQ(PlayerPrefs::GetString(IosStoreFlow::SAVE_KEY_ORDER_INFO).find("RECEIPT"), std::string::npos);
    EXPECT_EQ(flow.orderReq().count("o-1"), 1u);

    // An error with code 0 means success here: the caller hears true, no cancellation is sent, and
    // both the record and the under-way note go.
    answer(R"({"result":"error","code":"0"})");
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(requests.empty()) << "no cancellation";
    EXPECT_TRUE(flow.orderInfo().empty());
    EXPECT_TRUE(flow.orderReq().empty());
    EXPECT_TRUE(IosStoreFlow().orderInfo().empty()) << "the record is gone from the device too";
}

TEST_F(StoreFlowTest, ARejectedReceiptIsCancelledAndFailsAndFailingPostsBackOffOnTheNextHost) {
    IosStoreFlow flow;
    // Nobody is waiting at this point: a receipt is posted whether or not a purchase was started
    // in this run.
    flow.ProvideContentWithOrder("o-2###pf-2###R");
    // The server fails fast: each repeat waits longer, up to a minute, on the host's alternative.
    for (int i = 0; i < 8; ++i) {
        fail();
        ASSERT_TRUE(requests.empty()) << "no post before the pause";
        runWaiting();
        ASSERT_EQ(requests.size(), 1u);
        // Every repeat goes to b.test; the flow does not swing back to a.test between failures.
        EXPECT_EQ(requests[0].url.rfind("https://b.test/api/order/ios2demo/sumbit?", 0), 0u);
    }
    // The pause doubles from 1 to 32 seconds; the next step would be 64 and is held at 60.
    EXPECT_EQ(delays, (std::vector<float>{1, 2, 4, 8, 16, 32, 60, 60}));
    // A waiting caller hears the rejection once the cancellation is answered.
    flow.Buy("ios_6", "1", recorder());
    // The new purchase's order-id request stands behind the receipt post. It is set aside so that
    // the next answers reach the post and then the cancellation.
    Request buy = std::move(requests.back());
    requests.pop_back();
    // Code 7 is a definite rejection, so the flow cancels the order with op=2, starting at a.test
    // again, before it tells the caller.
    answer(R"({"result":"error","code":"7"})");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url.rfind("https://a.test/api/order/record/update?orderid=o-2&op=2&pf_orderid=pf-2", 0), 0u)
        << requests[0].url;
    answer(R"({"result":"ok"})");
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(flow.orderInfo().empty());
}

TEST_F(StoreFlowTest, KeptOrdersAreResubmittedOnePerRunAfterARestart) {
    {
        IosStoreFlow first;
        first.ProvideContentWithOrder("o-1###pf-1###R1");
        first.ProvideContentWithOrder("o-2###pf-2###R2");
    }
    // Both posts are dropped unanswered, as if the game had closed in between, so both orders stay
    // stored.
    requests.clear();
    IosStoreFlow flow;
    ASSERT_EQ(flow.orderInfo().size(), 2u);
    // Resetting twice must not start two jobs, which would resubmit orders twice as fast as meant.
    flow.reset();
    flow.reset();
    ASSERT_EQ(waiting.size(), 1u) << "one job however often it is started";
    EXPECT_EQ(delays.back(), 5.0f);
    // Each run submits one kept order and schedules the next run: first o-1, then o-2, then
    // nothing, since both are still unanswered.
    runWaiting();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].url.find("orderid=o-1&"), std::string::npos);
    runWaiting();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[1].url.find("orderid=o-2&"), std::string::npos);
    runWaiting();
    EXPECT_EQ(requests.size(), 2u) << "orders under way are skipped";
}

TEST_F(StoreFlowTest, AReceiptWithoutOrderRecordNeedsTheKeptPurchaseState) {
    IosStoreFlow flow;
    // The log already holds earlier lines, so its length is noted and only what comes after is
    // searched.
    const size_t mark = testing::CoreTest::logText().size();
    flow.Buy("ios_6", "1", recorder());
    requests.clear();
    // Without the ### separator there is no order id to read, so the waiting caller gets false and
    // nothing is posted.
    flow.ProvideContent("no-separator-SECRET");
    EXPECT_EQ(results, std::vector<bool>{false});
    flow.Buy("ios_6", "1", recorder());
    requests.clear();
    // The separator is there this time, but Buy does not leave a charge id that this path could
    // use, and no state was saved, so the purchase fails as well.
    flow.ProvideContent("o-3###SECRET");
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    const std::string log = testing::CoreTest::logText().substr(mark);
    EXPECT_NE(log.find("iap call back error"), std::string::npos);
    EXPECT_NE(log.find("iap chargeid == null error"), std::string::npos);
    EXPECT_EQ(log.find("SECRET"), std::string::npos) << "receipts are not logged";

    // A state of four parts is no state.
    PlayerPrefs::SetString(IosStoreFlow::SAVE_KEY, "a#b#c#d");
    EXPECT_FALSE(flow.loadLastState());

    // A full state has five parts. The account contains & and = to show that it reaches the
    // address encoded and cannot start a parameter of its own.
    flow.m_lastGoodId = "ios_6.demo";
    flow.m_chargeId = "1";
    flow.m_roleid = "42";
    flow.m_serverid = "7";
    flow.m_account = "me&chargeid=9";
    flow.saveLastState();
    flow.m_chargeId.clear();
    flow.Buy("ios_6", "1", recorder());
    requests.clear();
    results.clear();
    // Cleared once more after Buy, so the charge id in the address below can come only from the
    // saved state.
    flow.m_chargeId.clear();
    flow.ProvideContent("o-3###SECRET");
    ASSERT_EQ(requests.size(), 1u);
    // The signature covers the plain values, account included, in this order, while the address
    // carries the account encoded as me%26chargeid%3D9. Signing the encoded form would give
    // another signature.
    EXPECT_EQ(requests[0].url, "https://a.test/api/order/ios2demo//order?server_id=7&uid=me%26chargeid%3D9&roleid=42"
                               "&chargeid=1&order_id=o-3&sign=" +
                                   *StoreOrders::makeSign({"7", "me&chargeid=9", "42", "1", "o-3", "SECRET"}));
    // The saved state is used up by this post. From here on the sealed last receipt keeps the
    // purchase until the server accepts it.
    EXPECT_FALSE(PlayerPrefs::HasKey(IosStoreFlow::SAVE_KEY));
    ASSERT_TRUE(PlayerPrefs::HasKey(IosStoreFlow::LAST_RECEIPT_DATA_KEY));
    const std::string kept = PlayerPrefs::GetString(IosStoreFlow::LAST_RECEIPT_DATA_KEY);
    EXPECT_EQ(kept.find("SECRET"), std::string::npos);
    EXPECT_EQ(kept.find("a.test"), std::string::npos) << "no address is kept";
    answer(R"({"result":"ok"})");
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(PlayerPrefs::HasKey(IosStoreFlow::LAST_RECEIPT_DATA_KEY));
}

TEST_F(StoreFlowTest, AKeptLastReceiptIsPostedAgainToTheConfiguredServer) {
    {
        IosStoreFlow first;
        forTheTestRole(first);
        first.saveLastState();
        first.ProvideContent("o-4###R4");
    }
    requests.clear();
    IosStoreFlow flow;
    flow.checkLastReceiptData();
    ASSERT_EQ(requests.size(), 1u);
    // The stored record holds no address, so the server part comes from the settings in force at
    // the time of the repeat.
    EXPECT_EQ(requests[0].url.rfind("https://a.test/api/order/ios2demo//order?server_id=7&uid=me", 0), 0u);
    EXPECT_EQ(requests[0].form[0].second, "R4");

    // This value is plain text with an address in it, not a sealed record. It is removed without a
    // post, so a stored address does not choose where a receipt goes.
    PlayerPrefs::SetString(IosStoreFlow::LAST_RECEIPT_DATA_KEY, "http://evil.test/x#####R4");
    requests.clear();
    flow.checkLastReceiptData();
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(PlayerPrefs::HasKey(IosStoreFlow::LAST_RECEIPT_DATA_KEY));
}

TEST_F(StoreFlowTest, AKeptReceiptIsOnDiskAtOnceAndWaitsForAKeyThatCannotBeRead) {
    namespace fs = std::filesystem;
    const fs::path key = keyInTempDir();
    {
        IosStoreFlow first;
        forTheTestRole(first);
        first.saveLastState();
        first.ProvideContent("o-5###R5");
    }
    requests.clear();
    const std::string kept = PlayerPrefs::GetString(IosStoreFlow::LAST_RECEIPT_DATA_KEY);
    ASSERT_FALSE(kept.empty());
    PlayerPrefs::close(); // what a kill leaves: only what reached the file

    // The key's place holds something that cannot be read: the receipt is neither posted nor dropped.
    std::string keyBytes;
    {
        // The same bytes have to come back later: a newly made key could not open what this one
        // sealed.
        std::ifstream in(key, std::ios::binary);
        keyBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A folder under the key's name makes reading the file fail, and reset makes the seal look at
    // the place again instead of using the key it already has.
    fs::remove(key);
    fs::create_directories(key);
    PasswordSeal::reset();
    IosStoreFlow flow;
    flow.checkLastReceiptData();
    EXPECT_TRUE(requests.empty());
    // An unreadable key is treated differently from a bad record: the receipt is left exactly as
    // stored, to be tried again.
    EXPECT_EQ(PlayerPrefs::GetString(IosStoreFlow::LAST_RECEIPT_DATA_KEY), kept);

    fs::remove_all(key);
    std::ofstream(key, std::ios::binary) << keyBytes;
    PasswordSeal::reset();
    flow.checkLastReceiptData();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].form[0].second, "R5");
}

TEST_F(StoreFlowTest, PaidOrdersOutliveAKeyThatCannotBeRead) {
    namespace fs = std::filesystem;
    const fs::path key = keyInTempDir();
    {
        IosStoreFlow first;
        first.ProvideContentWithOrder("o-1###pf-1###R1");
    }
    requests.clear();
    // Each kept order is one entry of the array, so the entries can be compared one by one.
    const std::vector<std::string> keptBefore = StringUtils::GetStringArray(IosStoreFlow::SAVE_KEY_ORDER_INFO);
    ASSERT_EQ(keptBefore.size(), 1u);
    std::string keyBytes;
    {
        std::ifstream in(key, std::ios::binary);
        keyBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::remove(key);
    fs::create_directories(key);
    PasswordSeal::reset();
    // Joins id and opened record into one string, so one comparison shows which orders a flow
    // could open and what they hold.
    auto idsOf = [](const IosStoreFlow& flow) {
        std::vector<std::string> ids;
        for (const auto& [id, record] : flow.orderInfo()) {
            ids.push_back(id + "=" + record);
        }
        return ids;
    };

    // A start that cannot read the key keeps the record it cannot open, and a purchase made now is
    // submitted and stored at once, sealed under the orders' own key: neither in the clear nor as
    // an empty seal, nor only in memory.
    {
        IosStoreFlow flow;
        // The flow opens no order here, yet it must carry the closed entry along when it stores
        // the next one; the check on kept[0] proves that.
        EXPECT_TRUE(flow.orderInfo().empty());
        flow.ProvideContentWithOrder("o-2###pf-2###R2");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].form[0].second, "R2");
        const std::vector<std::string> kept = StringUtils::GetStringArray(IosStoreFlow::SAVE_KEY_ORDER_INFO);
        ASSERT_EQ(kept.size(), 2u);
        EXPECT_EQ(kept[0], keptBefore[0]) << "the unopened record as it was";
        EXPECT_TRUE(waiting.empty()) << "nothing waits to be stored";
        const std::string stored = PlayerPrefs::GetString(IosStoreFlow::SAVE_KEY_ORDER_INFO);
        EXPECT_EQ(stored.find("###"), std::string::npos);
        // The order's own text: a sealed value is base64, which holds no '-', so this cannot turn up by
        // chance as two letters like the receipt's "R2" can.
        EXPECT_EQ(stored.find("pf-2"), std::string::npos);
    }
    // What a kill leaves while the key still cannot be read: the new order opens under its own key,
    // the older one waits for the device's.
    PlayerPrefs::close();
    // Without this the new flow could use the order key still in memory, and the test would not
    // show that the key reached the disk.
    IosStoreFlow::orderKey().reset();
    EXPECT_EQ(idsOf(IosStoreFlow()), (std::vector<std::string>{"o-2=o-2###pf-2###R2"}));

    // The key reads again: both are there.
    fs::remove_all(key);
    std::ofstream(key, std::ios::binary) << keyBytes;
    PasswordSeal::reset();
    IosStoreFlow::orderKey().reset();
    // Each record is opened with the key that sealed it, the device's for o-1 and the orders' own
    // for o-2, and both end up in one list.
    EXPECT_EQ(idsOf(IosStoreFlow()), (std::vector<std::string>{"o-1=o-1###pf-1###R1", "o-2=o-2###pf-2###R2"}));
}

TEST_F(StoreFlowTest, AnOrderNoKeySealsIsStoredByALaterTryOfItsFlowOnly) {
    namespace fs = std::filesystem;
    const fs::path key = keyInTempDir();
    // The orders' own key lies beside the device's key, so both places have to be blocked before
    // an order cannot be sealed at all.
    const fs::path orderKey = tempDir() / "keys" / "order_key.bin";
    // A key's place holding a folder cannot be read; an empty place has a key made on sealing.
    auto keysReadable = [&](bool readable) {
        // Both places are emptied on every call, so a readable state means new keys. That is fine
        // in this test, which never opens something sealed under earlier ones.
        fs::remove_all(key);
        fs::remove_all(orderKey);
        if (!readable) {
            fs::create_directories(key);
            fs::create_directories(orderKey);
        }
        PasswordSeal::reset();
        IosStoreFlow::orderKey().reset();
    };
    keysReadable(false);

    {
        IosStoreFlow flow;
        flow.ProvideContentWithOrder("o-7###pf-7###R7");
        // With neither key usable nothing is written, not even the plain text. One retry is
        // scheduled after 5 seconds, and the post itself does not wait for it.
        EXPECT_TRUE(StringUtils::GetStringArray(IosStoreFlow::SAVE_KEY_ORDER_INFO).empty());
        ASSERT_EQ(waiting.size(), 1u);
        EXPECT_EQ(delays.back(), 5.0f);
        keysReadable(true);
        runWaiting();
        EXPECT_EQ(StringUtils::GetStringArray(IosStoreFlow::SAVE_KEY_ORDER_INFO).size(), 1u);
        // Once the order is stored no further retry is scheduled.
        EXPECT_TRUE(waiting.empty());
    }

    // A flow dropped before its retry comes stores nothing when the retry does.
    PlayerPrefs::DeleteKey(IosStoreFlow::SAVE_KEY_ORDER_INFO);
    keysReadable(false);
    {
        IosStoreFlow flow;
        flow.ProvideContentWithOrder("o-8###pf-8###R8");
        // The scheduled action outlives its flow, which ends with this block. When it runs it has
        // to notice that the flow is gone and leave the store alone.
        ASSERT_EQ(waiting.size(), 1u);
    }
    keysReadable(true);
    runWaiting();
    EXPECT_TRUE(StringUtils::GetStringArray(IosStoreFlow::SAVE_KEY_ORDER_INFO).empty());
    // Forgets the order key made in this test's folder, so that a later test does not seal with
    // it.
    IosStoreFlow::orderKey().reset();
}

TEST_F(StoreFlowTest, AReceiptPostedWithoutAKeyLeavesTheKeptOneAsItIs) {
    namespace fs = std::filesystem;
    const fs::path key = keyInTempDir();
    {
        IosStoreFlow first;
        forTheTestRole(first);
        first.ProvideContent("o-5###R5");
    }
    requests.clear();
    const std::string kept = PlayerPrefs::GetString(IosStoreFlow::LAST_RECEIPT_DATA_KEY);
    ASSERT_FALSE(kept.empty());
    fs::remove(key);
    fs::create_directories(key);
    PasswordSeal::reset();

    IosStoreFlow flow;
    forTheTestRole(flow);
    // The post goes out although its receipt cannot be sealed. The stored record belongs to o-5
    // and must not be overwritten.
    flow.ProvideContent("o-6###R6");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].form[0].second, "R6");
    EXPECT_EQ(PlayerPrefs::GetString(IosStoreFlow::LAST_RECEIPT_DATA_KEY), kept);
    // Normally an accepted receipt removes the stored record. Here the accepted one is o-6, which
    // was not stored, so removing the record would lose o-5.
    answer(R"({"result":"ok"})");
    EXPECT_EQ(PlayerPrefs::GetString(IosStoreFlow::LAST_RECEIPT_DATA_KEY), kept) << "the older receipt still waits";
}

// --- MyCard --------------------------------------------------------------------------------

TEST_F(StoreFlowTest, MyCardPaysOnlyWhatTheSdkAndTheOrderServiceBothConfirm) {
    EXPECT_EQ(MyCardFlow::price("1"), "NT$150(MyCard)");
    // Paid needs all three: returnCode 1, payResult 3, each as text or number, and an ok from the
    // order service. The service is told act=1 when the SDK reports success and act=3 when it does
    // not; in the latter case its ok does not turn the purchase into a paid one.
    struct Case {
        const char* sdk;
        const char* check;
        const char* act;
        bool paid;
    } cases[] = {
        {R"({"facTradeSeq":"T9","returnCode":"1","payResult":"3"})", R"({"result":"ok"})", "1", true},
        {R"({"facTradeSeq":"T9","returnCode":1,"payResult":3})", R"({"result":"ok"})", "1", true},
        {R"({"facTradeSeq":"T9","returnCode":"1","payResult":"3"})", R"({"result":"fail"})", "1", false},
        {R"({"facTradeSeq":"T9","returnCode":"1","payResult":"0"})", R"({"result":"ok"})", "3", false},
        {R"({"facTradeSeq":"T9","returnCode":"0","payResult":"3"})", R"({"result":"ok"})", "3", false},
    };
    FakeActivity* activity = AndroidBridge::fakeActivity();
    ASSERT_TRUE(activity);
    for (const Case& c : cases) {
        // A new flow for each case, so no caller or trade number carries over from the one before.
        MyCardFlow flow(AndroidBridge::str_ObjName);
        results.clear();
        flow.Buy("1", recorder());
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].url.rfind("https://a.test/api/mycard/auth/show?serverid=", 0), 0u);
        // The name is encoded for the address: "Gold & 60" becomes Gold%20%26%2060. A bare & would
        // end the parameter early.
        EXPECT_NE(requests[0].url.find("&chargeid=1&goodsname=Gold%20%26%2060&type=1"), std::string::npos)
            << requests[0].url;
        answer(R"({"result":"ok","tradeseq":"AUTH-T","authcode":"AC","sandbox":"true"})");
        const FakeActivity::Call* start = activity->last("StartPayment");
        ASSERT_TRUE(start);
        // The first argument names the bridge object, through which the SDK's callbacks come back
        // to the flow.
        EXPECT_EQ(nativeString(start->args.at(0)), AndroidBridge::str_ObjName);
        EXPECT_EQ(nativeString(start->args.at(1)), "AC");
        EXPECT_EQ(nativeString(activity->last("SetIsTestServer")->args.at(0)), "true");

        // The SDK's answer brings its own trade number, T9, and the check uses that one and not
        // AUTH-T from the order service.
        flow.PayCompleted(c.sdk);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_NE(requests[0].url.find(std::string("/check/client?tradeseq=T9&act=") + c.act), std::string::npos)
            << requests[0].url;
        // The check is repeated, with a growing pause, until the service answers.
        fail();
        runWaiting();
        answer(c.check);
        EXPECT_EQ(results, std::vector<bool>{c.paid}) << c.sdk << " " << c.check;
        // A late second callback reports to nobody.
        flow.PayCompleted(c.sdk);
        // The late callback is still checked with the service, but the first result has already
        // used up the caller.
        answer(c.check);
        EXPECT_EQ(results.size(), 1u);
    }
}

TEST_F(StoreFlowTest, MyCardCancelsWithTheAuthTradeNumberAndFailsUnusableAnswers) {
    MyCardFlow flow(AndroidBridge::str_ObjName);
    flow.BuyMyCard("101", recorder());
    // This entry point sends type=2 where Buy sends type=1, and 101 is not a row of the recharge
    // table fed above.
    EXPECT_NE(requests[0].url.find("&chargeid=101&goodsname=MC%20150&type=2"), std::string::npos) << requests[0].url;
    answer(R"({"result":"ok","tradeseq":"AUTH-T","authcode":"AC","sandbox":"false"})");
    // The cancel message holds no trade number, so the flow falls back on the one it got with the
    // authorisation, and reports act=2.
    flow.PayCancel("{}");
    EXPECT_NE(requests[0].url.find("tradeseq=AUTH-T&act=2"), std::string::npos);
    answer(R"({"result":"ok"})");
    EXPECT_EQ(results, std::vector<bool>{false});

    // A refusal, an unreadable body and an ok without authcode must each end the purchase, since
    // there is nothing to start the SDK with.
    for (const char* auth : {R"({"result":"fail"})", "nope", R"({"result":"ok","tradeseq":"T"})"}) {
        results.clear();
        flow.Buy("1", recorder());
        answer(auth);
        EXPECT_EQ(results, std::vector<bool>{false}) << auth;
    }
    results.clear();
    flow.Buy("1", recorder());
    answer(R"({"result":"ok","tradeseq":"AUTH-T","authcode":"AC","sandbox":"false"})");
    // Without facTradeSeq there is no trade to check, so the caller gets false at once and no
    // request is sent.
    flow.PayCompleted(R"({"returnCode":"1"})");
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(requests.empty());
}

TEST_F(StoreFlowTest, MyCardActivityStateRefreshesOnlyOnAChange) {
    // The activity calls are static, so the test installs a flow as the shared instance first.
    MyCardFlow::setInstance(std::make_shared<MyCardFlow>(AndroidBridge::str_ObjName));
    MyCardFlow::checkActivity();
    EXPECT_EQ(requests[0].url, "https://a.test/api/mycard/activity/check");
    answer(R"({"result":"ok"})");
    EXPECT_TRUE(MyCardFlow::isInActivity());
    MyCardFlow::checkActivity();
    // An unreadable answer is no news: the state stays on until a readable one says otherwise.
    answer("garbage");
    EXPECT_TRUE(MyCardFlow::isInActivity());
    MyCardFlow::checkActivity();
    answer(R"({"result":"no"})");
    EXPECT_FALSE(MyCardFlow::isInActivity());
}

// --- ONE store -----------------------------------------------------------------------------

TEST_F(StoreFlowTest, OneStorePaysOnlyAConfirmedPaidOrder) {
    // The three escaped bytes are the won sign in UTF-8. The literal is split because a hex escape
    // takes in all hex digits that follow, so the 1 of the amount would be read as part of it.
    EXPECT_EQ(OneStoreFlow::price("1"), "\xE2\x82\xA9"
                                        "1,100");
    EXPECT_EQ(OneStoreFlow::formatWon(0), "\xE2\x82\xA9"
                                          "0");
    EXPECT_EQ(OneStoreFlow::formatWon(1234567), "\xE2\x82\xA9"
                                                "1,234,567");
    // Codes "0000" and "0" count as paid by the SDK and are reported with op=1. Another code, an
    // answer without one and the error callback give op=0, and then even an ok from the server
    // leaves the purchase unpaid.
    struct Case {
        const char* method;
        const char* sdk;
        const char* update;
        const char* op;
        bool paid;
    } cases[] = {
        {"PaymentResponse", R"({"result":{"code":"0000"}})", R"({"result":"ok"})", "1", true},
        {"PaymentResponse", R"({"result":{"code":"0"}})", R"({"result":"ok"})", "1", true},
        {"PaymentResponse", R"({"result":{"code":"0"}})", R"({"result":"fail"})", "1", false},
        {"PaymentResponse", R"({"result":{"code":"1"}})", R"({"result":"ok"})", "0", false},
        {"PaymentResponse", R"({"nothing":1})", R"({"result":"ok"})", "0", false},
        {"PaymentError", R"({"errorCode":"9"})", R"({"result":"ok"})", "0", false},
    };
    for (const Case& c : cases) {
        // The second argument says whether there is an activity; with true the flow has an
        // adapter, here the recording one.
        OneStoreFlow flow(AndroidBridge::str_ObjName, true);
        auto* sdk = dynamic_cast<RecordingOneStoreAdapter*>(flow.adapter());
        ASSERT_TRUE(sdk);
        results.clear();
        flow.Buy(1, recorder());
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].url.rfind("https://a.test/api/onestore/order/genOrder?serverid=", 0), 0u);
        answer(R"({"result":"ok","tid":"TID-1"})");
        ASSERT_EQ(sdk->requests.size(), 1u);
        // The SDK gets the name unencoded, and the tid from the order server stands fourth, which
        // ties the payment to that order.
        EXPECT_EQ(sdk->requests[0], (std::vector<std::string>{"app-1", "os_6", "Gold & 60", "TID-1", ""}));
        flow.onStoreCallback(c.method, c.sdk);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].url, std::string("https://a.test/api/onestore/order/update?orderid=TID-1&op=") + c.op);
        answer(c.update);
        EXPECT_EQ(results, std::vector<bool>{c.paid}) << c.sdk << " " << c.update;
        // A second SDK answer is reported to the server, not again to the caller.
        flow.onStoreCallback(c.method, c.sdk);
        answer(c.update);
        EXPECT_EQ(results.size(), 1u);
    }
}

TEST_F(StoreFlowTest, OneStoreFailuresBeforeThePayment) {
    OneStoreFlow flow(AndroidBridge::str_ObjName, true);
    // Row 99 is not in the recharge table, so the purchase fails before any order is asked for.
    flow.Buy(99, recorder());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(requests.empty());

    results.clear();
    flow.Buy(1, recorder());
    // The order request is tried on a.test and once on b.test. The second failure ends the
    // purchase, with no pause in between.
    fail();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url.rfind("https://b.test/api/onestore/order/genOrder?", 0), 0u);
    fail();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(requests.empty());

    // A refusal, a JSON null and an ok without tid all end the purchase before the SDK is asked.
    for (const char* order : {R"({"result":"no"})", "null", R"({"result":"ok"})"}) {
        results.clear();
        flow.Buy(1, recorder());
        answer(order);
        EXPECT_EQ(results, std::vector<bool>{false}) << order;
    }
    // Without an activity there is no adapter: the purchase fails instead of hanging.
    OneStoreFlow bare(AndroidBridge::str_ObjName, false);
    results.clear();
    bare.Buy(1, recorder());
    answer(R"({"result":"ok","tid":"TID-2"})");
    EXPECT_EQ(results, std::vector<bool>{false});
    // Failing updates go on, backing off, to the next host.
    OneStoreFlow flow2(AndroidBridge::str_ObjName, true);
    results.clear();
    flow2.Buy(1, recorder());
    answer(R"({"result":"ok","tid":"TID-3"})");
    // From here the payment is made, so the update is repeated until it gets a usable answer. Both
    // a failed connection and an unreadable body lead to another try, after 1 and then 2 seconds,
    // and the caller hears nothing meanwhile.
    flow2.PaymentResponse(R"({"result":{"code":"0"}})");
    fail();
    runWaiting();
    answer("not json");
    runWaiting();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url, "https://b.test/api/onestore/order/update?orderid=TID-3&op=1");
    answer(R"({"result":"ok"})");
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(delays, (std::vector<float>{1, 2}));
}

// --- BluePay -------------------------------------------------------------------------------

TEST_F(StoreFlowTest, BluePayHandsTheTransactionToTheNativeSide) {
    FakeActivity* activity = AndroidBridge::fakeActivity();
    ASSERT_TRUE(activity);
    // The role id 42 is expected both in the request and as the native call's second argument.
    setAttr(AttrKeyDefine::ATTR_ID, 42);
    PlayerIds::joined(RoleId(42));
    BluePayFlow flow;
    // The fail tip belongs to a native call that reports false. When the order answer is unusable,
    // neither the native call nor a tip follows, but the overlay still has to go.
    struct Case {
        bool coins;
        const char* answer;
        bool nativeOk;
        bool called, failTip;
    } cases[] = {
        {false, R"({"result":"ok","tid":"BP1"})", true, true, false},
        {true, R"({"result":"ok","tid":"BP1"})", true, true, false},
        {false, R"({"result":"ok","tid":"BP1"})", false, true, true},
        {false, R"({"result":"no"})", true, false, false},
        {false, R"({"result":"ok"})", true, false, false},
        {false, "oops", true, false, false},
    };
    for (const Case& c : cases) {
        const char* method = c.coins ? "bluecoins" : "bluepay";
        activity->respond(method, NativeValue(c.nativeOk));
        // The activity keeps counting across the cases, so the check compares with the count from
        // before this one.
        const size_t before = activity->count(method);
        // Reading the tips empties them, so the comparison at the end sees this case's tips alone.
        tips();
        c.coins ? flow.blueCoins() : flow.pay();
        EXPECT_TRUE(overlayUp());
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].url, "https://a.test/api/bluepay/auth/do?serverid=&roleid=42");
        answer(c.answer);
        EXPECT_FALSE(overlayUp()) << c.answer;
        EXPECT_EQ(activity->count(method), before + (c.called ? 1 : 0)) << c.answer;
        if (c.called) {
            const auto& args = activity->last(method)->args;
            EXPECT_EQ(nativeString(args.at(0)), "BP1");
            EXPECT_EQ(nativeString(args.at(1)), "42");
            EXPECT_EQ(nativeString(args.at(2)), "Gems");
        }
        EXPECT_EQ(tips(), c.failTip ? std::vector<std::string>{"Top-up failed"} : std::vector<std::string>{});
    }
}

// --- The dispatch's hooks ------------------------------------------------------------------

TEST_F(StoreFlowTest, OnlyHttpsOrderHostsAreAcceptedOutsideADebugBuild) {
    EXPECT_TRUE(ChannelHttp::acceptable("https://pay.example.test/api/bluepay/auth/do"));
    // Compared with the debug flag and not with a fixed value, so the test holds in either kind of
    // build.
    EXPECT_EQ(ChannelHttp::acceptable("http://pay.example.test:9001/api/bluepay/auth/do"), NetSettings::isDebugMode());
    EXPECT_EQ(BluePayFlow::host(), "https://a.test");
    // Written straight to the configuration: the value from before the test was already noted by
    // setSetting in SetUp, and TearDown puts that one back.
    ConfigFileParser::Instance().addValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_BLUEPAY_HOST, "");
    EXPECT_EQ(BluePayFlow::host().rfind("https://", 0), 0u);
    ConfigFileParser::Instance().addValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_MYCARD_HOST, "");
    EXPECT_EQ(MyCardFlow::host().rfind("https://", 0), 0u);
}

TEST_F(StoreFlowTest, ANewPurchaseDropsTheCallerItReplacesWithoutAnAnswer) {
    std::vector<bool> first;
    auto firstCb = [&first](bool ok) { first.push_back(ok); };
    IosStoreFlow ios;
    ios.Buy("ios_6", "1", firstCb);
    ios.Buy("ios_6", "1", recorder());
    MyCardFlow myCard(AndroidBridge::str_ObjName);
    myCard.Buy("1", firstCb);
    myCard.Buy("1", recorder());
    OneStoreFlow oneStore(AndroidBridge::str_ObjName, true);
    oneStore.Buy(1, firstCb);
    oneStore.Buy(1, recorder());
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(results.empty());
    // Each flow holds one caller at a time. The newer one has taken the place, and the replaced
    // one is dropped without being told false.
    EXPECT_TRUE(ios.waiting() && myCard.waiting() && oneStore.waiting());
    // The next result of each flow, whichever purchase it belongs to, reaches the newer caller once.
    while (!requests.empty()) {
        // The loop ends because these requests stop after one try on the other host. Six purchases
        // are under way, yet each flow has a single caller to tell, hence three results below.
        fail();
        runWaiting();
    }
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
}

TEST_F(StoreFlowTest, ASecondChargeBeforeTheFirstResultKeepsItsOverlayAndGetsTheNextResult) {
    StoreSwitches on;
    on.myCard = true;
    // The switch and the channel together send the charge to MyCard, whose hook is replaced below.
    setSwitches(on);
    useChannel(PlatformChannelType::Android_GooglePlay);
    MyCardFlow flow(AndroidBridge::str_ObjName);
    // The hook holds the flow by reference, so the flow must live as long as charges may still
    // reach it.
    StoreFlowHooks::get().myCardBuy = [&flow](const std::string& id, std::function<void(bool)> done) {
        flow.Buy(id, std::move(done));
    };
    std::vector<std::string> said;
    charge().doCharge(1, [&said](bool ok) { said.push_back(ok ? "first 1" : "first 0"); });
    charge().doCharge(1, [&said](bool ok) { said.push_back(ok ? "second 1" : "second 0"); });
    EXPECT_TRUE(said.empty()) << "nobody hears of the replaced purchase";
    EXPECT_TRUE(overlayUp());
    EXPECT_TRUE(tips().empty());
    // Both order requests are still under way: replacing the caller does not withdraw the first
    // request.
    ASSERT_EQ(requests.size(), 2u);
    // The first purchase's order request fails: that result is the newer caller's.
    fail();
    // Results are not matched to purchases. The first request's failure goes to whoever waits now,
    // the second caller, and takes down the overlay and shows the tip once.
    EXPECT_EQ(said, std::vector<std::string>{"second 0"});
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(tips(), std::vector<std::string>{"Top-up failed"});
    // The second purchase's answer finds no caller.
    fail();
    EXPECT_EQ(said.size(), 1u);
}

} // namespace
} // namespace kt
