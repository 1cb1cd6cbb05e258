// What the native side hands the game, on arbitrary bytes: the download service's status text,
// and the payload of every message the bridge object's receivers know (the channel SDKs' logins
// and payments, the store plug-ins' callbacks with the iOS store's "order###receipt", the relay
// layer's start result), delivered to the bridge object as the activity delivers them.
//  - A download status is the text before its first "@", with sizes only for "code@got@total".
//  - Every method is taken by some receiver.
//  - A store callback makes requests only to the configured order services; a receipt is posted
//    only to the receipt address of the configured server, and is kept on the device sealed,
//    never in the clear.
//  - A caller of the store flows hears at most one result.
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/StringUtils.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "features/charging/StoreFlows.h"
#include "features/charging/StoreOrders.h"
#include "features/login/account/PasswordSeal.h"
#include "fuzz/FuzzSupport.h"
#include "launcher/update/BundleDownloader.h"
#include "platform/AndroidBridge.h"
#include "platform/FakeActivity.h"
#include "platform/NativeMessages.h"
#include "platform/PlatformAdapters.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformManager.h"
#include "platform/PublisherManagers.h"
#include "platform/StoreChannelManagers.h"
#include "platform/StoreSdk.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* ORDER_SERVER = "https://pay.test";
constexpr const char* MYCARD_HOST = "https://mycard.test/api/mycard";

// The methods of every receiver on the bridge object and on the relay layer's handler.
constexpr const char* BRIDGE_METHODS[] = {
    "sdk_init", "login_callback", "fb_login_callback", "purchase", "purchase_faild", "faild_orders",
    "fb_share_callback", "fb_invit_callback", "fb_check_pagelike",
    // the store plug-ins
    "ShowProductList", "ProvideContentWithOrder", "ProvideContent", "payfaild", "PayCompleted", "PayCancel",
    "PaymentResponse", "PaymentError",
    // the publisher editions
    "zenra_login_success", "zenra_login_faild", "zenra_pay_success", "zenra_pay_faild", "zenra_pay_cancel",
    "zenrabt_login_success", "zenrabt_login_faild", "zenrabt_pay_success", "zenrabt_pay_faild", "zenrabt_pay_cancel",
    "jx_login_success", "jx_login_faild", "jx_pay_success", "jx_pay_faild", "jx_pay_cancel", "dastorLoginCb",
    "dastorPayCb",
    // the store editions
    "yyb_login_success", "yyb_login_faild", "yyb_logout", "yyb_pay_success", "yyb_pay_faild", "yyb_nickname",
    "oblinLoginCB", "oblinLogoutCB", "oblinReTokenCB", "oblinPayCB", "oblinPayConsumeCB"};
constexpr const char* RELAY_METHODS[] = {"onInitResult", "onLoginSuccess", "onLoginFailed", "onLogout"};

struct Seen {
    std::string method, url;
    kt::StoreHttp::Form form;
};
std::vector<Seen> seen;
std::vector<bool> results;

void setUp() {
    static const bool once = [] {
        namespace fs = std::filesystem;
        const fs::path root = kt::fuzz::scratch("bridge_messages");
        kt::engine::Application::setPersistentDataPath((root / "files").string());
        const fs::path key = root / "account_key.bin";
        std::FILE* f = std::fopen(key.c_str(), "wb");
        kt::fuzz::check(f != nullptr);
        for (int i = 0; i < 32; ++i) {
            std::fputc(i, f);
        }
        std::fclose(f);
        kt::PasswordSeal::setKeyPathForTests(key.string());

        (void)kt::engine::Engine::instance();
        auto& cfg = kt::ConfigFileParser::Instance();
        cfg.addValue(kt::AppConfig::SECTION_SETTING, kt::AppConfig::CONFIG_OF_ACCOUNT_SERVER, "https://acc.test");
        cfg.addValue(kt::AppConfig::SECTION_SETTING, kt::AppConfig::CONFIG_OF_CHARGE_SERVER, ORDER_SERVER);
        cfg.addValue(kt::AppConfig::SECTION_SETTING, kt::AppConfig::CONFIG_OF_CHARGE_SUFFIX, "1.2");
        cfg.addValue(kt::AppConfig::SECTION_SETTING, kt::AppConfig::CONFIG_OF_MYCARD_HOST, MYCARD_HOST);
        cfg.addValue(kt::AppConfig::SECTION_SETTING, kt::AppConfig::CONFIG_OF_SUPPORT_MYCARD, "1");
        cfg.addValue(kt::AppConfig::SECTION_SETTING, kt::AppConfig::CONFIG_OF_SUPPORT_ONESTORE, "1");
        kt::StoreOrders::setSignSalt("salt-of-eighteen!!");

        auto& http = kt::StoreHttp::current();
        http.get = [](const std::string& url, float, kt::StoreHttp::OnText, kt::StoreHttp::OnError) {
            seen.push_back({"GET", url, {}});
        };
        http.post = [](const std::string& url, const kt::StoreHttp::Form& form, kt::StoreHttp::OnText,
                       kt::StoreHttp::OnError) {
            seen.push_back({"POST", url, form});
        };
        http.after = [](float, std::function<void()>) {};

        kt::PlatformManager::Instance().install(kt::PlatformManager::makeAdapter(kt::PlatformAndroidGooglePlay::name));
        auto* bridge = kt::engine::GameObject::Create(kt::AndroidBridge::str_ObjName);
        bridge->AddComponent<kt::AndroidBridge>();
        kt::PlatformZenraMgr::addToScene(bridge);
        kt::PlatformZenraBTMgr::addToScene(bridge);
        kt::PlatformTovikMgr::addToScene(bridge);
        kt::PlatformXqMgr::addToScene(bridge);
        kt::PlatformYYBMgr::addToScene(bridge);
        kt::PlatformOblinMgr::addToScene(bridge);

        auto* relay = kt::engine::GameObject::Create("relay")->AddComponent<kt::PlatformInterface>();
        relay->setPlatformProtocal(kt::PlatformType::PLATFORM_TYPE_PELMAR);
        return true;
    }();
    (void)once;
}

void downloadStatus(std::string_view text) {
    const kt::DownloadStatus st = kt::DownloadStatus::parse(text);
    kt::fuzz::check(st.code == text.substr(0, text.find('@')));
    if (st.received || st.total) {
        kt::fuzz::check(std::count(text.begin(), text.end(), '@') == 2);
    }
}

// The store flows of this input, made afresh: nothing one input leaves behind reaches the next.
void freshStoreFlows() {
    kt::IosStoreFlow::setInstance(nullptr);
    kt::MyCardFlow::setInstance(nullptr);
    kt::OneStoreFlow::setInstance(nullptr);
    kt::StoreSdks::resetForTests();
    kt::installStoreFlows();
    kt::fuzz::check(kt::IosStoreFlow::instance() && kt::MyCardFlow::instance() && kt::OneStoreFlow::instance());
}

// Every request goes to a configured service; a receipt only to the receipt address.
void checkRequests() {
    const std::string receiptAddress = kt::IosStoreFlow::orderServerUrl();
    for (const Seen& s : seen) {
        const bool known =
            s.url.starts_with(std::string(ORDER_SERVER) + "/") || s.url.starts_with(std::string(MYCARD_HOST) + "/");
        kt::fuzz::check(known);
        for (const auto& [key, value] : s.form) {
            if (key == "receipt_data") {
                kt::fuzz::check(s.method == "POST" && s.url.starts_with(receiptAddress));
            }
        }
    }
}

// What the device keeps of a purchase opens under the device's key and does not hold the
// payload (receipt and order) in the clear.
void checkKept(const std::string& text) {
    const size_t sep = text.find("###");
    const std::string receipt = sep == std::string::npos ? std::string() : text.substr(sep + 3);
    std::vector<std::string> kept = kt::StringUtils::GetStringArray(kt::IosStoreFlow::SAVE_KEY_ORDER_INFO);
    for (const char* key : {kt::IosStoreFlow::LAST_RECEIPT_DATA_KEY, kt::IosStoreFlow::SAVE_KEY}) {
        if (kt::engine::PlayerPrefs::HasKey(key)) {
            kept.push_back(kt::engine::PlayerPrefs::GetString(key));
        }
    }
    for (const std::string& k : kept) {
        kt::fuzz::check(kt::PasswordSeal::open(k).has_value());
        if (receipt.size() >= 8) {
            kt::fuzz::check(k.find(receipt) == std::string::npos);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    setUp();
    const std::string text(kt::fuzz::asText(data, size));
    downloadStatus(text);

    seen.clear();
    results.clear();
    freshStoreFlows();
    kt::IosStoreFlow* ios = kt::IosStoreFlow::instance();
    // A purchase under way, so that the receipt callback reaches its post.
    ios->m_lastGoodId = "ios_6";
    ios->m_chargeId = "1";
    ios->m_roleid = "42";
    ios->m_serverid = "7";
    ios->m_account = "acc";
    ios->saveLastState();
    ios->Buy("ios_6", "1", [](bool ok) { results.push_back(ok); });
    for (const char* method : BRIDGE_METHODS) {
        kt::fuzz::check(kt::NativeMessages::deliver(kt::AndroidBridge::str_ObjName, method, text));
    }
    const std::string handler = std::string("relay/") + kt::PlatformInterface::msgHandlerName;
    for (const char* method : RELAY_METHODS) {
        kt::fuzz::check(kt::NativeMessages::deliver(handler, method, text));
    }
    kt::fuzz::check(results.size() <= 1);
    checkRequests();
    checkKept(text);

    for (const char* key :
         {kt::IosStoreFlow::SAVE_KEY_ORDER_INFO, kt::IosStoreFlow::SAVE_KEY, kt::IosStoreFlow::LAST_RECEIPT_DATA_KEY}) {
        kt::engine::PlayerPrefs::DeleteKey(key);
    }
    if (kt::AndroidBridge::fakeActivity()) {
        kt::AndroidBridge::fakeActivity()->clearCalls();
    }
    return 0;
}
