#include "features/campaign/Feature.h"

#include "core/FeatureSetup.h"
#include "features/campaign/CampaignSetup.h"
#include "features/campaign/ExChangeManager.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/MineManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/PataManager.h"
#include "features/campaign/TeamInstanceManager.h"
#include "features/equipment/EquipCommon.h"
#include "features/guide/GuideServices.h"
#include "features/items/ItemServices.h"
#include "features/lord/LordServices.h"
#include "features/mainui/MainUIServices.h"

namespace kt::features::campaign {

void registerFeature(FeatureSetup& setup) {
    setup.manager<OutPostManager>();
    setup.manager<FiledManager>();
    setup.manager<PataManager>();
    setup.manager<MutilPlayerInstanceManager>();
    setup.manager<RobMineManager>();
    setup.manager<ExChangeManager>();
    // After the world map's own: the campaign fills the world map's field questions.
    setup.provides([] { installCampaignServices(); });
    // The campaign's progress for the tutorial's conditions, the lord's exchange question, the
    // equipment's sources and the inspection; the main screen's and the tutorial's ways to the
    // world map and the fields.
    setup.provides([] {
        auto& guide = GuideHooks::get();
        guide.getLevelIsOpen = [](int32_t levelId) { return outPostManager().getLevelIsOpen(levelId); };
        guide.firstKillNum = [] { return outPostManager().getPassLevelNum(); };
        guide.fieldBoxCanGet = [](int32_t boxId) {
            return outPostManager().getBoxIsCanGet(boxId) && !outPostManager().getBoxIsHadGet(boxId);
        };
        guide.mulLevelIsPass = [](int32_t levelId) { return mutilPlayerMgr().getLevelIsPass(levelId); };
        guide.mulBoxCanGet = [](int32_t boxId) {
            return mutilPlayerMgr().getBoxIsOpen(boxId) && mutilPlayerMgr().getBoxLeftTime(boxId) == 0;
        };
        guide.exchangeFinished = [](int32_t levelId) { return exChangeManager().getFinished(levelId); };
        guide.pataLevelIsPass = [](int32_t levelId) { return pataManager().getoutpostIdIsPass(levelId); };
        guide.openWorldscene = [] { outPostManager().openWorldscene(); };
        guide.showField = [](int32_t fieldId, int32_t level) { filedManager().showField(fieldId, level); };
        LordHooks::get().exchangeFinished = [](int32_t levelId) { return exChangeManager().getFinished(levelId); };
        auto& equip = EquipHooks::get();
        equip.getAllLevelIdscanGetTaskId = [](int32_t id) { return outPostManager().getAllLevelIdscanGetTaskId(id); };
        equip.getAllLevelIdscanGetProtoId = [](int32_t id) { return outPostManager().getAllLevelIdscanGetProtoId(id); };
        ItemHooks::get().currentFieldId = [] { return filedManager().FieldId(); };
        auto& hud = MainUIHooks::get();
        hud.isInField = [] { return filedManager().IsInField(); };
        hud.mainFieldType = [] { return static_cast<int32_t>(filedManager().p_mainFieldType()); };
        hud.backToMainField = [] { filedManager().backToMainField(); };
        hud.openWorldscene = [] { outPostManager().openWorldscene(); };
    });
}

} // namespace kt::features::campaign
