#include "features/treasures/Feature.h"

#include "battle/flow/BattleFlowServices.h"
#include "core/FeatureSetup.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/TowerServices.h"
#include "features/campaign/TreasureOutpostServices.h"
#include "features/equipment/EquipCommon.h"
#include "features/items/ItemPopupServices.h"
#include "features/items/TaskObtainWnd.h"
#include "features/treasures/GemManager.h"
#include "features/world_map/HeadServices.h"

namespace kt::features::treasures {

void registerFeature(FeatureSetup& setup) {
    setup.manager<GemManager>();
    setup.windows([] { registerTreasureWindows(); });
    // Wearing and enhancing treasures for the equipment and item windows; the treasure outposts'
    // state for the tower, the item sources and the floor plates; the return after a rob fight.
    setup.provides([] {
        auto& equip = EquipHooks::get();
        equip.send_treasure_equip_c2s = [](int32_t src, int32_t des) {
            gemManager().send_treasure_equip_c2s(src, des);
        };
        equip.send_treasure_enhance_c2s = [](int32_t slot, int32_t card) {
            gemManager().send_treasure_enhance_c2s(slot, card);
        };
        equip.getAllLevelIdscanGetTreasureClip = [](int32_t protoId) {
            return outPostManager().getAllLevelIdscanGetTreasureClip(protoId);
        };
        ItemPopupHooks::get().send_treasure_enhance_c2s = [](int32_t slot, int32_t card) {
            gemManager().send_treasure_enhance_c2s(slot, card);
        };
        TowerHooks::get().getOutPostIsChallenged = [](int32_t id) { return gemManager().getOutPostIsChallenged(id); };
        ItemSourceHooks::get().getOutPostIsOpen = [](int32_t id) { return gemManager().getOutPostIsOpen(id); };
        HeadHooks::get().gemOutPostIsOpen = [](int32_t id) { return gemManager().getOutPostIsOpen(id); };
        Services<BattleLeaveServices>::get().gemBackFromRob = [] { gemManager().onBackFromRobBattle(); };
        // The campaign's challenge window for a treasure outpost: its tries, fights and purchases.
        auto& outposts = TreasureOutpostHooks::get();
        outposts.getLeftCount = [](int32_t id) { return gemManager().getLeftChallengeTimes(id); };
        outposts.sendChallenge = [](int32_t id) { gemManager().send_treasure_outpost_challenge_c2s(id); };
        outposts.sendSweep = [](int32_t id, int32_t times) { gemManager().send_treasure_outpost_sweep_c2s(id, times); };
        outposts.openBuyChallengeWnd = [](int32_t type, int32_t id) { gemManager().openBuyChallengeWnd(type, id); };
    });
}

} // namespace kt::features::treasures
