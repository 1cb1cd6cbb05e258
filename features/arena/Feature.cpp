#include "features/arena/Feature.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/lineup/DefenceSkillSets.h"
#include "core/FeatureSetup.h"
#include "defs/BuildingDefine.h"
#include "features/arena/ArenaManager.h"
#include "features/arena/ArenaWnd.h"
#include "features/city/CityServices.h"
#include "features/city/map/BuildingEntries.h"
#include "features/guide/GuideServices.h"
#include "features/items/ItemServices.h"
#include "features/player/GuideTargetFinders.h"
#include "features/quests/InternalQuestServices.h"

namespace kt::features::arena {
namespace {

// A tap on the arena building opens the arena's main window.
void addArenaEntry() {
    BuildingEntries::add(static_cast<int32_t>(BuildingDefine::BuildingType::JINGJICHANG), [](const CityMapBuilding&) {
        Global::use<ArenaManager>().openWnd(false);
        return true;
    });
}

} // namespace
// The tutorial's target in the arena window: the challenge button of the rival cell at an index.
void installGuideTargets() {
    static engine::Connection target;
    target = GuideTargets::add(GuideTargets::AreaType::ARENA_CHALLENGE,
                               guide_targets::inWindow<ArenaWnd>(ArenaManager::WND, [](ArenaWnd& w, int32_t index) {
                                   return w.getGuideWidget(index);
                               }));
}

void registerFeature(FeatureSetup& setup) {
    setup.manager<ArenaManager>();
    setup.windows([] { registerArenaWindows(); });
    setup.provides([] { addArenaEntry(); });
    // The ways into the arena (the building, the tutorial, the quests, an inspection's duel and the
    // return from an arena fight), its red dot on the building, the tutorial's arena-win question,
    // and the line-up's skill changes for the open main window.
    setup.provides([] {
        BattleLeaveHooks::get().arenaOpenWnd = [](int32_t) { Global::use<ArenaManager>().openWnd(false); };
        CityHooks::get().arenaTipVisible = [] { return Global::use<ArenaManager>().getTipVisible(); };
        auto& guide = GuideHooks::get();
        guide.arenaOpenWnd = [](bool direct) { Global::use<ArenaManager>().openWnd(direct); };
        guide.isBeatArena = [] { return Global::use<ArenaManager>().getIsHaveWin(); };
        InternalQuestHooks::get().arenaOpenWnd = [](bool direct) { Global::use<ArenaManager>().openWnd(direct); };
        ItemHooks::get().openArenaWnd = [](bool direct) { Global::use<ArenaManager>().openWnd(direct); };
        DefenceSkillSets::add(DefenceSkillSets::Mode::ARENA, [](const qz_net::slot_skill& slot) {
            Global::use<ArenaManager>().onChangeEquipSkill(slot);
        });
    });
    setup.provides(installGuideTargets);
}

} // namespace kt::features::arena
