/*
 * Wires the campaign into the client at set-up. registerFeature registers the campaign's managers,
 * then queues callbacks that install its services, its city building entry, the tutorial's target
 * finders and the hooks through which the guide, lord, equipment, item and main screen code
 * question the campaign. Those features hold plain function slots and need not know the managers.
 * The installed lambdas keep no state of their own: each looks its manager up through Global when
 * it is called, not when it is installed.
 */
#include "features/campaign/Feature.h"

#include "core/FeatureSetup.h"
#include "defs/BuildingDefine.h"
#include "defs/WndNameDefine.h"
#include "features/campaign/CampaignSetup.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/exchange/ExChangeManager.h"
#include "features/campaign/mines/MineManager.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/campaign/team/TeamInstanceWnd.h"
#include "features/campaign/tower/PataManager.h"
#include "features/city/map/BuildingEntries.h"
#include "features/equipment/EquipCommon.h"
#include "features/guide/GuideServices.h"
#include "features/items/ItemServices.h"
#include "features/lord/LordServices.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/GuideTargetFinders.h"

namespace kt::features::campaign {
namespace {

// A tap on the adventure building opens the world map of the campaign.
void addAdventureEntry() {
    // The entry hangs on the building type, so it serves whichever building has that type; the
    // tapped building itself is not looked at.
    BuildingEntries::add(static_cast<int32_t>(BuildingDefine::BuildingType::MAOXIAN), [](const CityMapBuilding&) {
        Global::use<OutPostManager>().openWorldscene();
        return true;
    });
}

} // namespace
// The tutorial's targets in the field, each after the field camera moved to it: an outpost's
// monster, the door of a second field, a box, the tower's entrance, and a floor of the tower that
// shows; and a team's entry in the team instance window.
void installGuideTargets() {
    using Area = GuideTargets::AreaType;
    using guide_targets::idOf;
    using guide_targets::scenePoint;
    // Static, so the connections outlive this call. They are emptied before new ones are added,
    // which lets a second run start from a fresh set instead of piling up finders.
    static engine::Connections targets;
    targets = {};
    // Shared by two area types, so both frame an outpost the same way. A parameter that yields no
    // id gives null before the camera is touched.
    const GuideTargets::Finder monster = [](const std::string& p) -> engine::GameObject* {
        const auto level = idOf(p);
        if (!level) {
            return nullptr;
        }
        auto& field = Global::use<FiledManager>();
        field.setViewPoartToOutPostId(*level);
        // The record is asked for again rather than using the position returned by the camera
        // move: a missing outpost is then a null pointer and cannot be mistaken for a real place
        // at the zero point.
        const FieldVoPtr vo = field.getMonsterDataByLevelID(*level);
        return vo ? scenePoint(vo->position()) : nullptr;
    };
    targets += GuideTargets::add(Area::FIELD_MONSTER, monster);
    targets += GuideTargets::add(Area::FIELD_MONSTER_ROW, monster);
    targets += GuideTargets::add(Area::FIELD_ENTRY, [](const std::string& p) -> engine::GameObject* {
        const auto field = idOf(p);
        return field ? Global::use<FiledManager>().setViewPoartToFieldDoor(*field) : nullptr;
    });
    targets += GuideTargets::add(Area::FIELDBOX, [](const std::string& p) -> engine::GameObject* {
        const auto box = idOf(p);
        const engine::Vector3 at = box ? Global::use<FiledManager>().setViewPoartToBox(*box) : engine::Vector3::zero();
        // The zero point is the answer for a box the field does not hold.
        return at == engine::Vector3::zero() ? nullptr : scenePoint(at);
    });
    targets += GuideTargets::add(Area::PATA_ENTRY, [](const std::string& p) -> engine::GameObject* {
        const auto tower = idOf(p);
        return tower ? Global::use<FiledManager>().setViewPoartToPata(*tower) : nullptr;
    });
    // Unlike the field finders this one moves no camera; it asks the tower's manager for the floor
    // and passes its answer on.
    targets += GuideTargets::add(Area::PATA_LEVEL_CHOOSE, [](const std::string& p) -> engine::GameObject* {
        const auto level = idOf(p);
        return level ? Global::use<PataManager>().getTowerByLevelId(*level) : nullptr;
    });
    targets += GuideTargets::add(Area::MULTEAMLIST, guide_targets::inWindow<MutilPlayerInstanceWnd>(
                                                        WndNameDefine::MUTILPLAYER_INSTANCE_WND_NAME,
                                                        [](MutilPlayerInstanceWnd& w, int32_t index) {
                                                            return w.getWidgetByIndex(index);
                                                        }));
}

void registerFeature(FeatureSetup& setup) {
    // The managers come before the callbacks below, whose lambdas reach them through Global.
    setup.manager<OutPostManager>();
    setup.manager<FiledManager>();
    setup.manager<PataManager>();
    setup.manager<MutilPlayerInstanceManager>();
    setup.manager<RobMineManager>();
    setup.manager<ExChangeManager>();
    // After the world map's own: the campaign fills the world map's field questions.
    setup.provides([] { installCampaignServices(); });
    setup.provides([] { addAdventureEntry(); });
    setup.provides(installGuideTargets);
    // The campaign's progress for the tutorial's conditions, the lord's exchange question, the
    // equipment's sources and the inspection; the main screen's and the tutorial's ways to the
    // world map and the fields.
    setup.provides([] {
        // The hooks are filled in one callback, and each slot holds one function, so assigning a
        // slot again replaces its answer.
        auto& guide = GuideHooks::get();
        guide.getLevelIsOpen = [](int32_t levelId) { return Global::use<OutPostManager>().getLevelIsOpen(levelId); };
        guide.firstKillNum = [] { return Global::use<OutPostManager>().getPassLevelNum(); };
        guide.fieldBoxCanGet = [](int32_t boxId) {
            // Both questions are needed: a box that has been reached but already claimed must
            // answer no, or a tutorial condition on it would still hold after the claim.
            return Global::use<OutPostManager>().getBoxIsCanGet(boxId) &&
                   !Global::use<OutPostManager>().getBoxIsHadGet(boxId);
        };
        guide.mulLevelIsPass = [](int32_t levelId) {
            return Global::use<MutilPlayerInstanceManager>().getLevelIsPass(levelId);
        };
        guide.mulBoxCanGet = [](int32_t boxId) {
            // A team box counts as claimable only when it is open and its remaining time is
            // exactly 0; an open box that still has time to run answers no.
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
        // Cast to a plain number, so the main screen can compare the field's type without knowing
        // the campaign's enum.
        hud.mainFieldType = [] { return static_cast<int32_t>(Global::use<FiledManager>().p_mainFieldType()); };
        hud.backToMainField = [] { Global::use<FiledManager>().backToMainField(); };
        hud.openWorldscene = [] { Global::use<OutPostManager>().openWorldscene(); };
    });
}

} // namespace kt::features::campaign
