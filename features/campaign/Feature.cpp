#include "features/campaign/Feature.h"

#include "core/FeatureSetup.h"
#include "defs/BuildingDefine.h"
#include "features/campaign/CampaignSetup.h"
#include "features/campaign/ExChangeManager.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/MineManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/PataManager.h"
#include "features/campaign/TeamInstanceManager.h"
#include "features/city/map/BuildingEntries.h"
#include "features/equipment/EquipCommon.h"
#include "features/guide/GuideServices.h"
#include "features/items/ItemServices.h"
#include "features/lord/LordServices.h"
#include "features/mainui/MainUIServices.h"

namespace kt::features::campaign {
namespace {

// A tap on the adventure building opens the world map of the campaign.
void addAdventureEntry() {
    BuildingEntries::add(static_cast<int32_t>(BuildingDefine::BuildingType::MAOXIAN), [](const CityMapBuilding&) {
        Global::use<OutPostManager>().openWorldscene();
        return true;
    });
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<OutPostManager>();
    setup.manager<FiledManager>();
    setup.manager<PataManager>();
    setup.manager<MutilPlayerInstanceManager>();
    setup.manager<RobMineManager>();
    setup.manager<ExChangeManager>();
    // After the world map's own: the campaign fills the world map's field questions.
    setup.provides([] { installCampaignServices(); });
    setup.provides([] { addAdventureEntry(); });
    // The campaign's progress for the tutorial's conditions, the lord's exchange question, the
    // equipment's sources and the inspection; the main screen's and the tutorial's ways to the
    // world map and the fields.
    setup.provides([] {
        auto& guide = GuideHooks::get();
        guide.getLevelIsOpen = [](int32_t levelId) { return Global::use<OutPostManager>().getLevelIsOpen(levelId); };
        guide.firstKillNum = [] { return Global::use<OutPostManager>().getPassLevelNum(); };
        guide.fieldBoxCanGet = [](int32_t boxId) {
            return Global::use<OutPostManager>().getBoxIsCanGet(boxId) &&
                   !Global::use<OutPostManager>().getBoxIsHadGet(boxId);
        };
        guide.mulLevelIsPass = [](int32_t levelId) {
            return Global::use<MutilPlayerInstanceManager>().getLevelIsPass(levelId);
        };
        guide.mulBoxCanGet = [](int32_t boxId) {
            return Global::use<MutilPlayerInstanceManager>().getBoxIsOpen(boxId) &&
                   Global::use<MutilPlayerInstanceManager>().getBoxLeftTime(boxId) == 0;
        };
        guide.exchangeFinished = [](int32_t levelId) { return Global::use<ExChangeManager>().getFinished(levelId); };
        guide.pataLevelIsPass = [](int32_t levelId) { return Global::use<PataManager>().getoutpostIdIsPass(levelId); };
        guide.openWorldscene = [] { Global::use<OutPostManager>().openWorldscene(); };
        guide.showField = [](int32_t fieldId, int32_t level) { Global::use<FiledManager>().showField(fieldId, level); };
        LordHooks::get().exchangeFinished = [](int32_t levelId) {
            return Global::use<ExChangeManager>().getFinished(levelId);
        };
        auto& equip = EquipHooks::get();
        equip.getAllLevelIdscanGetTaskId = [](int32_t id) {
            return Global::use<OutPostManager>().getAllLevelIdscanGetTaskId(id);
        };
        equip.getAllLevelIdscanGetProtoId = [](int32_t id) {
            return Global::use<OutPostManager>().getAllLevelIdscanGetProtoId(id);
        };
        ItemHooks::get().currentFieldId = [] { return Global::use<FiledManager>().FieldId(); };
        auto& hud = MainUIHooks::get();
        hud.isInField = [] { return Global::use<FiledManager>().IsInField(); };
        hud.mainFieldType = [] { return static_cast<int32_t>(Global::use<FiledManager>().p_mainFieldType()); };
        hud.backToMainField = [] { Global::use<FiledManager>().backToMainField(); };
        hud.openWorldscene = [] { Global::use<OutPostManager>().openWorldscene(); };
    });
}

} // namespace kt::features::campaign
