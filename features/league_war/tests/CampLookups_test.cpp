// The camp look-ups: camp and position names with the empty mark for what the tables do not know,
// the camp constants, and how many action or energy items fit under the cap now.
#include "features/league_war/tests/LeagueWarTestSupport.h"

#include "defs/AttrKeyDefine.h"
#include "features/camp/CampData.h"
#include "features/camp/CampSupplyWnds.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemVo.h"
#include "features/league_war/CampLookups.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/item.h"
#include "protocol/player_state.h"

#include <gtest/gtest.h>

namespace kt {
namespace camp_lookups_test {

using testing::LeagueWarTest;

// The action cap is 100, the energy cap 30. Item 201 gives 10 action points, 202 names energy
// although it is an action item, 203 gives nothing, 204 is energy (5 each), 205 is no supply,
// 206 is 201 again (held once).
constexpr const char* SUPPLY_TABLES = R"({
  "force_proto": {"1": {"name_key": "FORCE_NAME_1"}},
  "force_common_proto": {"6": {"values": [100]}, "7": {"values": [30]}, "8": {"values": []}},
  "item_proto": {
    "201": {"type": 0, "detailtype": 271, "use_param": [[23, 10]]},
    "202": {"type": 0, "detailtype": 271, "use_param": [[24, 10]]},
    "203": {"type": 0, "detailtype": 271, "use_param": [[23, 0]]},
    "204": {"type": 0, "detailtype": 272, "use_param": [[24, 5]]},
    "205": {"type": 0, "detailtype": 100, "use_param": [[23, 10]]},
    "206": {"type": 0, "detailtype": 271, "use_param": [[23, 10]]}
  }
})";

class CampLookupsTest : public LeagueWarTest {
protected:
    void SetUp() override {
        LeagueWarTest::SetUp();
        tables.feed(SUPPLY_TABLES);
        if (!Global::get<ItemManager>()) {
            Global::install<ItemManager>();
        }
    }
    void setAttr(int32_t key, int32_t value) {
        qz_net::object_update_s2c m;
        m.attrs = {qz_net::kvobject(key, qz_net::KvValue(int32_t{value}))};
        receive(m);
    }
    void holding(int32_t proto, int32_t count) {
        qz_net::init_onhands_item_s2c m;
        qz_net::i r;
        r.itemid = proto;
        r.protoid = proto;
        r.count = count;
        r.slot = proto;
        m.items = {r};
        receive(m);
    }
};

TEST_F(CampLookupsTest, NamesOfCampsAndPositionsWithTheEmptyMarkForUnknownOnes) {
    EXPECT_EQ(getCampName(1), "Crimson Camp");
    EXPECT_EQ(getCampName(0), "None");
    EXPECT_EQ(getCampPositionName(3), "Army General");
    EXPECT_EQ(getCampPositionName(9), "None");
    EXPECT_EQ(campConstValue(Proto::fixed_rows::CAMP_CONST_VALUE_MAXACTION), 100);
    EXPECT_EQ(campConstValue(Proto::fixed_rows::CAMP_CONST_VALUE_LEAVEMESSAGECOST), 0) << "a row without values";
    EXPECT_EQ(campConstValue(Proto::fixed_rows::CAMP_CONST_VALUE_JOINCD), 0) << "no row";
}

TEST_F(CampLookupsTest, ASupplyItemIsUsedOnlyAsFarAsWholeItemsFitUnderTheCap) {
    struct Case {
        int32_t proto, count, action, energy, usable;
    } cases[] = {
        {201, 5, 75, 0, 2},  // 25 left: two whole items of 10
        {206, 1, 75, 0, 1},  // no more than held
        {201, 5, 100, 0, 0}, // at the cap
        {201, 5, 130, 0, 0}, // above it: nothing, never a negative count
        {202, 5, 0, 0, 0},   // an action item naming energy
        {203, 5, 0, 0, 0},   // an item that gives nothing
        {204, 9, 0, 12, 3},  // energy: 18 left, three of 5
        {205, 5, 0, 0, 0},   // not a supply item
    };
    for (const Case& c : cases) {
        holding(c.proto, c.count);
        setAttr(AttrKeyDefine::ATTR_SELF_ACTION, c.action);
        setAttr(AttrKeyDefine::ATTR_SELF_ENERGY, c.energy);
        ItemVoPtr item = Global::use<ItemManager>().getItemDataByProto(c.proto);
        ASSERT_TRUE(item) << c.proto;
        EXPECT_EQ(std::max(0, CampUtil::getMaxActionOrEnergyCanUsedNums(*item)), c.usable)
            << c.proto << " at " << c.action;
    }
}

} // namespace camp_lookups_test
} // namespace kt
