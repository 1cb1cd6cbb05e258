#include "features/dungeon/Feature.h"

#include "battle/flow/BattleFlowServices.h"
#include "core/FeatureSetup.h"
#include "features/city/CityServices.h"
#include "features/city/map/BuildingEntries.h"
#include "features/city/map/CityMapRecords.h"
#include "features/dungeon/DunGeonManager.h"
#include "features/equipment/EquipCommon.h"
#include "features/guide/GuideServices.h"
#include "features/items/ItemPopupServices.h"
#include "features/items/sources/TaskObtainWnd.h"
#include "features/mainui/BoxRewardServices.h"
#include "world/WorldServices.h"

namespace kt::features::dungeon {

namespace {

// The city's ways in (the building, the main screen's shortcut): straight in once the server has
// checked the status since the dungeon was last left, else the check first, whose answer enters.
void enterFromCity() {
    DunGeonManager& mgr = Global::use<DunGeonManager>();
    if (mgr.getDungeonIsHadCheck()) {
        mgr.onGoToDunGeon();
    } else {
        mgr.send_dungeon_check_status_c2s();
    }
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<DunGeonManager>();
    setup.windows([] { registerDunGeonWindows(); });
    setup.provides([] {
        // Back from a dungeon fight, and the scene torn down for another one.
        BattleLeaveHooks::get().dungeonBack = [](bool won) { Global::use<DunGeonManager>().onBackFromBattle(won); };
        World::WorldHooks::get().leaveDunGeonScene = [](bool isActive) {
            Global::use<DunGeonManager>().leaveDunGeonScene(isActive);
        };
        // The box preview's dungeon boxes.
        auto& boxes = BoxRewardHooks::get();
        boxes.getBoxIsHadGet = [](int32_t id) { return Global::use<DunGeonManager>().getBoxIsHadGet(id); };
        boxes.getBoxIsCanGet = [](int32_t id) { return Global::use<DunGeonManager>().getBoxIsCanGet(id); };
        boxes.send_dungeon_recv_box_c2s = [](int32_t id) {
            Global::use<DunGeonManager>().send_dungeon_recv_box_c2s(id);
        };
        // The red dot over the city's dungeon building, and its tap.
        CityHooks::get().dungeonTipsVisible = [] { return Global::use<DunGeonManager>().getTipsVisible(); };
        BuildingEntries::add(DunGeonManager::BUILDING_TYPE, [](const CityMapBuilding&) {
            enterFromCity();
            return true;
        });
        // The soul panels of the hero window.
        auto& equip = EquipHooks::get();
        equip.send_soul_wear_c2s = [](int32_t src, int32_t field) {
            Global::use<DunGeonManager>().send_soul_wear_c2s(src, field);
        };
        equip.send_soul_enhance_c2s = [](int32_t slot, const std::vector<int32_t>& consume) {
            Global::use<DunGeonManager>().send_soul_enhance_c2s(slot, consume);
        };
        // The tutorial's questions and its pull to the dungeon.
        auto& guide = GuideHooks::get();
        guide.dungeonIsChecked = [] { return Global::use<DunGeonManager>().getIsclickdungeon(); };
        guide.getDungeonIsHadCheck = [] { return Global::use<DunGeonManager>().getDungeonIsHadCheck(); };
        guide.send_dungeon_check_status_c2s = [] { Global::use<DunGeonManager>().send_dungeon_check_status_c2s(); };
        guide.onGoToDunGeon = [] { Global::use<DunGeonManager>().onGoToDunGeon(); };
        // The item windows: a redraw paid with a fate card, the way to more souls, an item's source.
        auto& popups = ItemPopupHooks::get();
        popups.send_dungeon_change_fate_c2s = [](int32_t slot) {
            Global::use<DunGeonManager>().send_dungeon_change_fate_c2s(slot);
        };
        popups.send_dungeon_check_status_c2s = [] { Global::use<DunGeonManager>().send_dungeon_check_status_c2s(); };
        ItemSourceHooks::get().onGoToDunGeon = [] { Global::use<DunGeonManager>().onGoToDunGeon(); };
    });
}

} // namespace kt::features::dungeon
