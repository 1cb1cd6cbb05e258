/*
 * Wires the treasure and gem stone managers into the client at start-up. Other features own tables
 * of callable hooks (equipment, item popups, item sources, tower, heads, guide, battle leaving,
 * world), and this code fills them with small forwarding lambdas, so those features need not
 * include the treasure managers. Control runs from a hook's caller through the lambda to a manager
 * fetched with Global::use at the moment of the call. No lambda here keeps a manager pointer or
 * state of its own.
 */
#include "features/treasures/Feature.h"

#include "battle/flow/BattleFlowServices.h"
#include "core/FeatureSetup.h"
#include "defs/BuildingDefine.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/outposts/TreasureOutpostServices.h"
#include "features/campaign/tower/TowerServices.h"
#include "features/city/map/BuildingEntries.h"
#include "features/equipment/EquipCommon.h"
#include "features/guide/GuideServices.h"
#include "features/items/ItemPopupServices.h"
#include "features/items/sources/TaskObtainWnd.h"
#include "features/treasures/GemManager.h"
#include "features/treasures/GemStoneManager.h"
#include "features/world_map/HeadServices.h"
#include "world/WorldServices.h"

namespace kt::features::treasures {
namespace {

// A tap on the abyss building enters the treasure outposts.
void addTreasureEntry() {
    // The tapped building is not read, so whichever one of this type is tapped, the call passes
    // outpost id 0.
    BuildingEntries::add(static_cast<int32_t>(BuildingDefine::BuildingType::SHENYUAN), [](const CityMapBuilding&) {
        Global::use<GemManager>().onGoToOutpost(0);
        return true;
    });
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<GemManager>();
    setup.manager<GemStoneManager>();
    setup.windows([] {
        registerTreasureWindows();
        registerGemStoneWindows();
    });
    setup.provides([] { addTreasureEntry(); });
    // Wearing and enhancing treasures for the equipment and item windows; the treasure outposts'
    // state for the tower, the item sources and the floor plates; the return after a rob fight.
    setup.provides([] {
        // This has to stay a reference: with a plain auto the assignments below would fill a local
        // copy and the equipment windows would never see them.
        auto& equip = EquipHooks::get();
        equip.send_treasure_equip_c2s = [](int32_t src, int32_t des) {
            Global::use<GemManager>().send_treasure_equip_c2s(src, des);
        };
        equip.send_treasure_enhance_c2s = [](int32_t slot, int32_t card) {
            Global::use<GemManager>().send_treasure_enhance_c2s(slot, card);
        };
        equip.getAllLevelIdscanGetTreasureClip = [](int32_t protoId) {
            return Global::use<OutPostManager>().getAllLevelIdscanGetTreasureClip(protoId);
        };
        // The item popups have their own hook table, so the enhance request is set a second time;
        // both entries end in the same GemManager call.
        ItemPopupHooks::get().send_treasure_enhance_c2s = [](int32_t slot, int32_t card) {
            Global::use<GemManager>().send_treasure_enhance_c2s(slot, card);
        };
        TowerHooks::get().getOutPostIsChallenged = [](int32_t id) {
            return Global::use<GemManager>().getOutPostIsChallenged(id);
        };
        // Item sources and the floor plates below ask the same getOutPostIsOpen that
        // GemChallengeCell uses for its lock mark, so they agree on which outposts are open.
        ItemSourceHooks::get().getOutPostIsOpen = [](int32_t id) {
            return Global::use<GemManager>().getOutPostIsOpen(id);
        };
        HeadHooks::get().gemOutPostIsOpen = [](int32_t id) { return Global::use<GemManager>().getOutPostIsOpen(id); };
        // The gem stones of the equipment and item windows: every socket request, the drills'
        // purchase and the two ways to more stones.
        equip.send_gem_stone_punch_c2s = [](int32_t slot) {
            Global::use<GemStoneManager>().send_gem_stone_punch_c2s(slot);
        };
        equip.send_gem_stone_inlay_c2s = [](int32_t slot, int32_t gem, uint8_t hole) {
            Global::use<GemStoneManager>().send_gem_stone_inlay_c2s(slot, gem, hole);
        };
        equip.sendGemStoneRemove = [](int32_t slot, int32_t hole) {
            // The hook takes the hole as int32_t and the request as uint8_t, so only the low eight
            // bits survive: 3 stays 3, but 256 would arrive as 0 and -1 as 255. Callers must keep
            // it within 0 to 255. The compose hook for equipped stones narrows in the same way.
            Global::use<GemStoneManager>().send_gem_stone_remove_c2s(slot, static_cast<uint8_t>(hole));
        };
        equip.sendGemStoneComposeInBag = [](int32_t slot) {
            Global::use<GemStoneManager>().send_gem_stone_compose_in_bag_c2s(slot);
        };
        equip.sendGemStoneComposeInEquip = [](int32_t slot, int32_t hole) {
            Global::use<GemStoneManager>().send_gem_stone_compose_in_equip_c2s(slot, static_cast<uint8_t>(hole));
        };
        equip.onGoFiledGetGemStone = [] { Global::use<GemStoneManager>().onGoFiledGetGemStone(0); };
        // The argument is dropped here, so a call with 5 still passes 0; the item source hook of
        // the same name further down forwards its id.
        equip.onGoBuyGemStone = [](int32_t) { Global::use<GemStoneManager>().onGoBuyGemStone(0); };
        ItemPopupHooks::get().send_gem_stone_buy_drill_c2s = [](int32_t count) {
            Global::use<GemStoneManager>().send_gem_stone_buy_drill_c2s(count);
        };
        ItemSourceHooks::get().onGoBuyGemStone = [](int32_t proto) {
            Global::use<GemStoneManager>().onGoBuyGemStone(proto);
        };
        BattleLeaveHooks::get().gemBackFromRob = [] { Global::use<GemManager>().onBackFromRobBattle(); };
        // The treasure outpost scene: shown from the item sources and the tutorial, re-entered
        // after its fights, released when the scene manager leaves it.
        BattleLeaveHooks::get().gemJoinLastTowerScene = [] { Global::use<GemManager>().JoinLastTowerScene(); };
        ItemSourceHooks::get().onGoToOutpost = [](int32_t id) { Global::use<GemManager>().onGoToOutpost(id); };
        GuideHooks::get().gemOnGoToOutpost = [](int32_t id) { Global::use<GemManager>().onGoToOutpost(id); };
        World::WorldHooks::get().gemLeaveTowerScene = [](bool isActive, bool isfromui) {
            Global::use<GemManager>().leaveTowerScene(isActive, isfromui);
        };
        // The tower's level question is answered by getLevelInOwnRun, so the two names differ
        // across the hook.
        TowerHooks::get().getTreasureLevelByOutpostId = [](int32_t id) {
            return Global::use<GemManager>().getLevelInOwnRun(id);
        };
        // The campaign's challenge window for a treasure outpost: its tries, fights and purchases.
        auto& outposts = TreasureOutpostHooks::get();
        outposts.getLeftCount = [](int32_t id) { return Global::use<GemManager>().getLeftChallengeTimes(id); };
        outposts.sendChallenge = [](int32_t id) { Global::use<GemManager>().send_treasure_outpost_challenge_c2s(id); };
        outposts.sendSweep = [](int32_t id, int32_t times) {
            Global::use<GemManager>().send_treasure_outpost_sweep_c2s(id, times);
        };
        // Type comes first and id second. Both are int32_t, so swapped arguments would compile
        // without complaint.
        outposts.openBuyChallengeWnd = [](int32_t type, int32_t id) {
            Global::use<GemManager>().openBuyChallengeWnd(type, id);
        };
    });
}

} // namespace kt::features::treasures
