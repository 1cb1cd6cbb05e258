// What the device keeps of the iOS store's purchases, on arbitrary bytes: the order records (each
// line of the input one record, sealed as the flow seals them, and one kept in the clear as a
// damaged store could hold it), the last receipt and the purchase under way, read back as the
// next start reads them; each request they make is answered with the same bytes.
//  - A record that does not open is dropped; the records kept are those that opened, one per
//    order id (the text before "###").
//  - Once submitted, a record without its three parts is gone from the device; what the flow
//    saves opens.
//  - A last receipt is either dropped (it does not open to its six texts) or posted, whole, to
//    the receipt address of the configured server.
//  - The purchase state reads back only from exactly five "#"-separated parts.
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/StringUtils.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "features/charging/StoreFlows.h"
#include "features/charging/StoreOrders.h"
#include "features/login/account/PasswordSeal.h"
#include "fuzz/FuzzSupport.h"
#include "platform/ChannelHttp.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using kt::engine::PlayerPrefs;

struct Request {
    std::string method, url;
    kt::StoreHttp::Form form;
    kt::StoreHttp::OnText ok;
};
std::deque<Request> requests;
std::vector<std::function<void()>> waiting;

void setUp() {
    static const bool once = [] {
        namespace fs = std::filesystem;
        const fs::path root = kt::fuzz::scratch("kept_purchases");
        kt::engine::Application::setPersistentDataPath((root / "files").string());
        const fs::path key = root / "account_key.bin";
        std::FILE* f = std::fopen(key.c_str(), "wb");
        kt::fuzz::check(f != nullptr);
        for (int i = 0; i < 32; ++i) {
            std::fputc(255 - i, f);
        }
        std::fclose(f);
        kt::PasswordSeal::setKeyPathForTests(key.string());
        (void)kt::engine::Engine::instance();
        auto& cfg = kt::ConfigFileParser::Instance();
        cfg.addValue(kt::AppConfig::SECTION_SETTING, kt::AppConfig::CONFIG_OF_CHARGE_SERVER, "https://pay.test");
        cfg.addValue(kt::AppConfig::SECTION_SETTING, kt::AppConfig::CONFIG_OF_CHARGE_SUFFIX, "1.2");
        kt::StoreOrders::setSignSalt("salt-of-eighteen!!");
        auto& http = kt::StoreHttp::current();
        http.get = [](const std::string& url, float, kt::StoreHttp::OnText ok, kt::StoreHttp::OnError) {
            requests.push_back({"GET", url, {}, std::move(ok)});
        };
        http.post = [](const std::string& url, const kt::StoreHttp::Form& form, kt::StoreHttp::OnText ok,
                       kt::StoreHttp::OnError) {
            requests.push_back({"POST", url, form, std::move(ok)});
        };
        http.after = [](float, std::function<void()> action) { waiting.push_back(std::move(action)); };
        return true;
    }();
    (void)once;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    while (out.size() < 8) {
        const size_t nl = text.find('\n', from);
        out.push_back(text.substr(from, nl == std::string::npos ? std::string::npos : nl - from));
        if (nl == std::string::npos) {
            break;
        }
        from = nl + 1;
    }
    return out;
}

std::string orderId(const std::string& record) {
    return record.substr(0, record.find("###"));
}

size_t parts(const std::string& s, const std::string& sep) {
    size_t n = 1;
    for (size_t at = s.find(sep); at != std::string::npos; at = s.find(sep, at + sep.size())) {
        ++n;
    }
    return n;
}

// Answers what the flow asked with `body`, and lets a few of its waits run out.
void serve(const std::string& body) {
    for (int round = 0; round < 4; ++round) {
        while (!requests.empty()) {
            Request r = std::move(requests.front());
            requests.pop_front();
            for (const auto& [key, value] : r.form) {
                if (key == "receipt_data") {
                    kt::fuzz::check(r.method == "POST" && r.url.starts_with(kt::IosStoreFlow::orderServerUrl()));
                }
            }
            if (r.ok) {
                r.ok(body);
            }
        }
        auto due = std::move(waiting);
        waiting.clear();
        for (auto& action : due) {
            action();
        }
    }
    requests.clear();
    waiting.clear();
}

void orderRecords(const std::string& text) {
    const std::vector<std::string> records = lines(text);
    std::vector<std::string> kept;
    std::set<std::string> ids;
    for (const std::string& r : records) {
        kept.push_back(kt::PasswordSeal::seal(r));
        ids.insert(orderId(r));
    }
    kept.push_back(records.front()); // in the clear: does not open
    if (!kt::StringUtils::SetStringArray(kt::IosStoreFlow::SAVE_KEY_ORDER_INFO, kept)) {
        return; // over the store's size limit
    }

    auto flow = std::make_shared<kt::IosStoreFlow>();
    std::set<std::string> loaded;
    for (const auto& [id, record] : flow->orderInfo()) {
        kt::fuzz::check(orderId(record) == id && ids.count(id) == 1);
        loaded.insert(id);
    }
    kt::fuzz::check(loaded == ids);
    flow->reset();
    serve(text);
    // What the flow saved opens; the record kept in the clear stays only until the flow saves.
    for (const std::string& sealed : kt::StringUtils::GetStringArray(kt::IosStoreFlow::SAVE_KEY_ORDER_INFO)) {
        kt::fuzz::check(kt::PasswordSeal::open(sealed).has_value() || sealed == records.front());
    }
    for (const auto& [id, record] : flow->orderInfo()) {
        kt::fuzz::check(parts(record, "###") == 3 || !flow->orderReq().count(id));
    }
}

void lastReceipt(const std::string& text) {
    for (const std::string& stored : {kt::PasswordSeal::seal(text), text}) {
        if (!PlayerPrefs::SetString(kt::IosStoreFlow::LAST_RECEIPT_DATA_KEY, stored)) {
            continue;
        }
        kt::IosStoreFlow flow;
        flow.checkLastReceiptData();
        const auto obj = kt::ChannelHttp::parseObject(kt::PasswordSeal::open(stored).value_or(""));
        const auto fields =
            obj ? kt::ChannelHttp::texts(*obj, {"server_id", "uid", "roleid", "chargeid", "order_id", "receipt"})
                : std::nullopt;
        if (!fields) {
            kt::fuzz::check(!PlayerPrefs::HasKey(kt::IosStoreFlow::LAST_RECEIPT_DATA_KEY) && requests.empty());
            continue;
        }
        bool posted = false;
        for (const Request& r : requests) {
            for (const auto& [key, value] : r.form) {
                posted = posted || (key == "receipt_data" && value == (*fields)[5]);
            }
        }
        kt::fuzz::check(posted || (*fields)[5].empty() || requests.empty());
        serve(text);
    }
    PlayerPrefs::DeleteKey(kt::IosStoreFlow::LAST_RECEIPT_DATA_KEY);
}

void purchaseState(const std::string& text) {
    if (!PlayerPrefs::SetString(kt::IosStoreFlow::SAVE_KEY, kt::PasswordSeal::seal(text))) {
        return;
    }
    kt::IosStoreFlow flow;
    const bool read = flow.loadLastState();
    kt::fuzz::check(read == (parts(text, "#") == 5));
    if (read) {
        kt::fuzz::check(flow.m_lastGoodId + "#" + flow.m_chargeId + "#" + flow.m_roleid + "#" + flow.m_serverid + "#" +
                            flow.m_account ==
                        text);
    }
    PlayerPrefs::DeleteKey(kt::IosStoreFlow::SAVE_KEY);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    setUp();
    const std::string text(kt::fuzz::asText(data, size));
    orderRecords(text);
    PlayerPrefs::DeleteKey(kt::IosStoreFlow::SAVE_KEY_ORDER_INFO);
    lastReceipt(text);
    purchaseState(text);
    return 0;
}
