#pragma once
// Charging on the market's test set-up: its manager in the registry, its windows registered, a
// channel adapter that records purchases and answers when told, the store switches set per test,
// and a small recharge table.
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "features/charging/ChargeManager.h"
#include "features/charging/ChargeStore.h"
#include "features/shops/tests/ShopTestSupport.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kt::testing {

inline constexpr const char* CHARGE_TABLES = R"({
  "recharge_proto": {
    "1": {"type": 0, "price": 6, "us_price": 0.99, "itemdes": "Gold 60", "getgoldnum": 60, "vipexp": 60,
          "limit": 1, "order": 2, "goolgleplay_id": "gem_6", "applestore_id": "ios_6", "icon": "cz_1"},
    "2": {"type": 1, "price": 30, "us_price": 4.99, "itemdes": "Month card", "order": 1, "goolgleplay_id": "card_m"},
    "3": {"type": 2, "price": 98, "us_price": 15, "itemdes": "Super card", "order": 5, "goolgleplay_id": "card_s"},
    "5": {"type": 5, "price": 12, "us_price": 1.99, "itemdes": "Daily chest", "order": 3, "goolgleplay_id": "chest_d"},
    "13": {"type": 13, "price": 18, "us_price": 2.99, "itemdes": "Stamina card", "order": 4}},
  "mycard_recharge_proto": {"101": {"price": 150, "gold": 100, "add_gold": 20, "title": "MC 150"},
                            "102": {"price": 90, "gold": 60, "title": "MC 90"}},
  "privilege_card_proto": {"1": {"rewards": [[4, 100]]}, "2": {"rewards": [[4, 50]]}, "13": {"rewards": [[100, 2]]}},
  "group_purchase_proto": {"5": {"rewards": [100, 100], "rewards_count": [1, 2]}},
  "fresh_restrict_proto": {"7001": {"order": 1}, "7002": {"order": 2}}
})";

// A channel whose store purchases are recorded and answered by the test.
class RecordingChannel : public PlatformBase {
public:
    struct Purchase {
        std::string goodsid, chargeid;
        Args list;
    };
    explicit RecordingChannel(PlatformChannelType type) { channelType = type; }
    void charge(const std::string& goodsid, const std::string& chargeid, std::function<void(bool)> callback,
                const Args& list) override {
        purchases.push_back({goodsid, chargeid, list});
        pending = std::move(callback);
    }
    void answer(bool ok) {
        auto cb = std::move(pending);
        pending = nullptr;
        if (cb) {
            cb(ok);
        }
    }
    std::vector<Purchase> purchases;
    std::function<void(bool)> pending;
};

class ChargeTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // The client's own wiring, run by an earlier test of this program, fills the store flows
        // for the rest of the process: each charge test starts from none.
        StoreFlowHooks::reset();
        ChargeHooks::reset();
        tables.feed(CHARGE_TABLES);
        setSwitches({});
        Global::install<ChargeManager>();
        registerChargeWindows();
    }
    void TearDown() override {
        setSwitches({});
        StoreFlowHooks::reset();
        ChargeHooks::reset();
        PlatformManager::Instance().resetForTests();
        PlatformBaseManager::Instance().resetForTests();
        ShopTest::TearDown();
    }
    ChargeManager& charge() { return Global::use<ChargeManager>(); }
    static void setSwitches(const StoreSwitches& s) {
        auto& cfg = ConfigFileParser::Instance();
        cfg.addValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_SUPPORT_MYCARD, s.myCard ? "1" : "0");
        cfg.addValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_SUPPORT_ONESTORE, s.oneStore ? "1" : "0");
        cfg.addValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_SUPPORT_BLUEPAY, s.bluePay ? "1" : "0");
        cfg.addValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_SUPPORT_DEFAULT_RMB, s.defaultRmb ? "1" : "0");
    }
    std::shared_ptr<RecordingChannel> useChannel(PlatformChannelType type) {
        auto c = std::make_shared<RecordingChannel>(type);
        PlatformManager::Instance().install(c);
        return c;
    }
};

} // namespace kt::testing
