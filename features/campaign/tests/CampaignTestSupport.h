#pragma once
// The campaign's managers on the player state's test set-up, with a small campaign written in the
// test: a main scene (1) of a normal chain, a difficult scene (2) behind level 105 and lord level
// 10, a closed scene (3), a team scene (4), a nightmare level with a daily cap of 3 wins, the
// placements of the main scene's outposts, and the maps the scenes load (a mine map among them),
// whose camera stands ten units above the ground looking straight down.
#include "battle/flow/BattleManager.h"
#include "core/assets/ResourceManager.h"
#include "features/campaign/CampaignServices.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/RewardWndSources.h"
#include "features/login/loading/LoadingManager.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "protocol/campaign_outpost.h"

namespace kt::testing {

inline constexpr const char* CAMPAIGN_TABLES = R"({
  "out_scene_proto": {
    "1": {"prelevelid": 0, "rolelevel_restrict": 1, "fieldtype": 1, "mapid": 20001, "name": "Meadow"},
    "2": {"prelevelid": 105, "rolelevel_restrict": 10, "fieldtype": 1, "difficulty": 1, "mapid": 20002},
    "3": {"prelevelid": 0, "rolelevel_restrict": -1, "fieldtype": 1, "mapid": 20003},
    "4": {"prelevelid": 0, "rolelevel_restrict": 1, "fieldtype": 2, "mapid": 20004},
    "5": {"prelevelid": 104, "rolelevel_restrict": 1, "fieldid": 0, "name": "Hills"},
    "6": {"prelevelid": 104, "rolelevel_restrict": 1, "fieldid": 5, "name": "Cave"},
    "7": {"prelevelid": 104, "rolelevel_restrict": 1, "fieldid": 0, "name": "Coast"}
  },
  "wild_outpost_proto": {
    "101": {"sceneId": 1, "player_type": 1, "type": 1, "totalcount": 5, "is_effect": 1, "model_id": 11, "can_buy_times": 1},
    "102": {"sceneId": 1, "player_type": 1, "type": 1, "totalcount": 5, "is_effect": 1, "model_id": 12},
    "103": {"sceneId": 1, "player_type": 1, "type": 1, "totalcount": 5, "is_effect": 1, "model_id": 11},
    "104": {"sceneId": 1, "player_type": 1, "type": 4, "totalcount": 5, "is_effect": 1, "model_id": 13},
    "201": {"sceneId": 2, "player_type": 5, "type": 1, "totalcount": 3, "is_effect": 1},
    "301": {"sceneId": 3, "player_type": 1, "type": 1, "totalcount": 5, "is_effect": 1},
    "302": {"sceneId": 3, "player_type": 1, "type": 1, "totalcount": 5, "is_effect": 1},
    "401": {"sceneId": 4, "player_type": 2, "per_levelid": 0, "is_effect": 1, "model_id": 14},
    "402": {"sceneId": 4, "player_type": 2, "per_levelid": 401, "is_effect": 1, "model_id": 14},
    "701": {"sceneId": 1, "player_type": 4, "type": 1, "is_effect": 0},
    "901": {"sceneId": 1, "player_type": 9, "type": 1, "totalcount": 5, "is_effect": 0}
  },
  "outpost_process_proto": {"1": {"star": 3}, "4": {"star": 5}},
  "common_data_proto": {"6": {"value": 3}},
  "wild_box_proto": {
    "31": {"sceneid": 1, "type": 1, "process": 6, "levelid": 5001},
    "32": {"sceneid": 1, "type": 2, "process": 0, "levelid": 5002}
  },
  "map_monsterproto": {
    "101": {"posx": 0, "posz": 0, "scax": 1, "level": 101},
    "102": {"posx": 10, "posz": 0, "scax": 1, "level": 102},
    "103": {"posx": 400, "posz": 0, "scax": 1, "level": 103},
    "104": {"posx": 800, "posz": 0, "scax": 1, "level": 104},
    "401": {"posx": 0, "posz": 5, "scax": 1, "level": 401},
    "402": {"posx": 900, "posz": 0, "scax": 1, "level": 402}
  },
  "map_proto": {
    "20001": {"maptype": 2, "path": "Scenes/Meadow", "cameraP": [0, 10, 0], "cameraR": [90, 0, 0], "cameraFOV": 60, "cameraBackground": [0, 0, 0, 255], "fogColor": [0, 0, 0, 255]},
    "20002": {"maptype": 2, "path": "Scenes/Field_2", "cameraP": [0, 10, 0], "cameraR": [90, 0, 0], "cameraFOV": 60, "cameraBackground": [0, 0, 0, 255], "fogColor": [0, 0, 0, 255]},
    "20003": {"maptype": 2, "path": "Scenes/Field_3", "cameraP": [0, 10, 0], "cameraR": [90, 0, 0], "cameraFOV": 60, "cameraBackground": [0, 0, 0, 255], "fogColor": [0, 0, 0, 255]},
    "20004": {"maptype": 3, "path": "Scenes/Team", "cameraP": [0, 10, 0], "cameraR": [90, 0, 0], "cameraFOV": 60, "cameraBackground": [0, 0, 0, 255], "fogColor": [0, 0, 0, 255]},
    "20008": {"maptype": 2, "path": "Scenes/Mine", "cameraP": [0, 10, 0], "cameraR": [90, 0, 0], "cameraFOV": 60, "cameraBackground": [0, 0, 0, 255], "fogColor": [0, 0, 0, 255]}
  },
  "model_config": {"11": {"prefab": "m_a", "scale": 1}, "12": {"prefab": "m_b", "scale": 1},
                   "13": {"prefab": "m_c", "scale": 1}, "14": {"prefab": "m_d", "scale": 1}}
})";

class CampaignTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The resource index outlives the engine's reset between tests: a scene an earlier test
        // left loading would stay in its live table, and this test's load of the same scene would
        // wait on it for good.
        ResourceManager::resetInstance();
        tables.feed(CAMPAIGN_TABLES);
        Global::install<LoadingManager>();
        Global::install<BattleManager>();
        Global::install<FiledManager>();
        Global::install<OutPostManager>();
    }
    void TearDown() override {
        CampaignHooks::reset();
        foundRewardSources();
        PlayerTest::TearDown();
        // The tests stand in for hooks of the battle flow, the world map and the city, and reset
        // them when done, emptying what an earlier end-to-end test of the program had wired; a
        // struct then filled in part by a later set-up is not put back by the next client boot.
        foundServices.restore();
    }
    // Before the set-up's own installs.
    SavedServices foundServices;
    std::function<void()> foundRewardSources = saveRewardWndSources();
    OutPostManager& outposts() { return *Global::get<OutPostManager>(); }
    OutPostData& data() { return Global::get<OutPostManager>()->data(); }

    // The progress a new session starts with: level 101 beaten, 102 next, 201 the next difficult
    // level, 901 the next nightmare level with two wins today.
    void initProgress(std::vector<int32_t> beaten = {101}) {
        qz_net::outpost_init_s2c m;
        m.last_beaten_outpostid = 101;
        m.next_outpostid = 102;
        m.next_purgatory_outpostid = 201;
        m.next_nightmare_outpostid = 901;
        m.today_nightmare_times = 2;
        m.outpost_ids = std::move(beaten);
        m.process = {qz_net::scene_process(1, 6)};
        receive(m);
    }
};

inline qz_net::orecord record(int32_t level, int32_t used, int32_t bought) {
    qz_net::orecord r;
    r.outpost_id = level;
    r.challenge_times = used;
    r.buy_times = bought;
    return r;
}

} // namespace kt::testing
