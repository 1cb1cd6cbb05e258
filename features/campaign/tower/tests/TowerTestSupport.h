#pragma once
// The tower manager on the campaign's test set-up, with the progress of tower 801 as the server
// sends it and the tower's hooks emptied after each test.
#include "features/campaign/tests/CampaignTestSupport.h"
#include "features/campaign/tower/PataManager.h"
#include "features/campaign/tower/TowerServices.h"
#include "protocol/treasure_outpost_tower.h"

namespace kt::testing {

class TowerTest : public CampaignTest {
protected:
    static constexpr int32_t TOWER = 801;

    void SetUp() override {
        CampaignTest::SetUp();
        Global::install<PataManager>();
    }
    void TearDown() override {
        TowerHooks::reset();
        CampaignTest::TearDown();
    }
    PataManager& tower() { return *Global::get<PataManager>(); }
    // Tower 801's next floor (0: every floor passed).
    void progress(int32_t cur) {
        qz_net::tower_init_s2c m;
        m.towers = {qz_net::tower_data(TOWER, cur)};
        receive(m);
    }
};

} // namespace kt::testing
