#pragma once
// The mine seizing on the campaign's test set-up: five rob times a day, the player known by role
// id 77, and owned mines written in one line.
#include "core/PlayerIds.h"
#include "defs/AttrKeyDefine.h"
#include "features/campaign/mines/MineManager.h"
#include "features/campaign/tests/CampaignTestSupport.h"

#include <string>

namespace kt::testing {

inline constexpr int64_t MINE_SELF = 77;

inline qz_net::s_mine ownedMine(int32_t id, int64_t owner, int32_t left) {
    qz_net::s_mine m;
    m.id = id;
    m.owner.roleid = owner;
    m.owner.rolename = "owner" + std::to_string(owner);
    m.left_sec = left;
    return m;
}

class MineTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        tables.feed(R"({"mine_common_proto": {"1": {"times": 5}}})");
        Global::install<RobMineManager>();
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_ID, MINE_SELF);
        PlayerIds::joined(RoleId(MINE_SELF));
    }
    RobMineManager& mines() { return *Global::get<RobMineManager>(); }
    RobMineData& mineData() { return mines().data(); }
    void mapInfo(std::vector<qz_net::s_mine> list) {
        qz_net::seize_map_info_s2c m;
        m.mine_list = std::move(list);
        mineData().initMapData(m);
    }
};

} // namespace kt::testing
