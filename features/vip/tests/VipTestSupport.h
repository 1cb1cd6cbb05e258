#pragma once
// The VIP feature on the charging test set-up: its manager in the registry, its window registered,
// its hooks installed by its own set-up entry, and a small table of four VIP levels.
#include "engine/Console.h"
#include "features/activity/ActivityServices.h"
#include "features/charging/tests/ChargeTestSupport.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/testing/AtOnceSetup.h"
#include "features/quests/QuestBoardServices.h"
#include "features/settings/SimpleWndManager.h"
#include "features/vip/Feature.h"
#include "features/vip/VIPManager.h"
#include "platform/PlatformServices.h"
#include "protocol/vip_turntable.h"

#include <string>

namespace kt::testing {

// Levels 0 to 3; gift 11 is sold at levels 1 and 3 (the later row wins), level 0 sells nothing.
inline constexpr const char* VIP_TABLES = R"({
  "vip_currency_proto": {"0": {"chargenum": 0}, "1": {"chargenum": 100}, "2": {"chargenum": 300},
                         "3": {"chargenum": 600}},
  "vip_type_proto": {"0": {"giftIds": [], "effectid": []},
                     "1": {"giftIds": [12, 11], "effectid": [[101, 0, 5], [102, 1, 7]]},
                     "2": {"giftIds": [21], "effectid": [[101, 0, 9]]},
                     "3": {"giftIds": [31, 11], "effectid": [[101, 0, 12]]}},
  "vip_gift_proto": {"11": {"item_protoId_1": 100, "item_count_1": 2, "item_protoId_3": 100, "item_count_3": 5,
                            "needrestype": 4, "needrescount": 50},
                     "12": {"item_protoId_1": 100, "item_count_1": 1, "needrestype": 4, "needrescount": 20},
                     "21": {"item_protoId_1": 100, "item_count_1": 3, "needrestype": 4, "needrescount": 80},
                     "31": {"item_protoId_1": 100, "item_count_1": 4, "needrestype": 4, "needrescount": 90}}
})";

class VipTest : public ChargeTest {
protected:
    void SetUp() override {
        ChargeTest::SetUp();
        tables.feed(VIP_TABLES);
        testing::registerAtOnce(features::vip::registerFeature);
    }
    void TearDown() override {
        ActivityHooks::reset();
        MainUIHooks::reset();
        QuestBoardHooks::reset();
        SimpleWndHooks::reset();
        PlatformHooks::reset();
        ChargeTest::TearDown();
    }
    VIPManager& vip() { return Global::use<VIPManager>(); }
    void standing(int32_t level, int32_t exp, std::vector<int32_t> bought = {}, int32_t waiting = 0) {
        receive(qz_net::vip_init_s2c(level, exp, std::move(bought), waiting));
    }
    // The requests of that name the test's missing network dropped so far: for want of a network
    // manager, or, once something made one in the registry, for want of its HTTP channel.
    static size_t sent(std::string_view name) {
        const std::string log = logText();
        size_t n = 0;
        for (const std::string& needle :
             {std::string(name) + " is not sent", "request " + std::string(name) + " not sent"}) {
            for (size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) {
                ++n;
            }
        }
        return n;
    }
};

} // namespace kt::testing
