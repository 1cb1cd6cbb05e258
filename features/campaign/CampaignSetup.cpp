#include "features/campaign/CampaignSetup.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/lineup/DefenceSkillSets.h"
#include "defs/BuildingDefine.h"
#include "defs/GameValueDefine.h"
#include "defs/UIDefine.h"
#include "engine/GameObject.h"
#include "features/campaign/FieldHudServices.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/field/FieldUI.h"
#include "features/campaign/field/WorldMapUI.h"
#include "features/campaign/mines/MineManager.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/campaign/tower/PataManager.h"
#include "features/city/CityServices.h"
#include "features/city/map/BuildingEntries.h"
#include "features/city/map/CityMapServices.h"
#include "features/guide/GuideServices.h"
#include "features/hero_window/RoleAddPointPanel.h"
#include "features/items/TaskObtainWnd.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/MainUITouches.h"
#include "features/world_map/HeadServices.h"
#include "features/world_map/WorldMapServices.h"
#include "tables/RowLookup.h"
#include "tables/field_outpost.h"
#include "tables/wild_map.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/text/PlayerText.h"
#include "world/WorldServices.h"

namespace kt {

void installCampaignServices() {
    auto& leave = Services<BattleLeaveServices>::get();
    leave.getLastFieldSceneId = [] { return Global::use<FiledManager>().getLastFieldSceneId(); };
    leave.showLastField = [] { Global::use<FiledManager>().showLastField(); };
    leave.showField = [](int32_t fieldId, int32_t level) { Global::use<FiledManager>().showField(fieldId, level); };
    leave.outpostStars = [](int32_t outpostId) {
        const auto* level =
            Proto::findRowF<Proto::wild_outpost_proto>(outpostId, "outpost {}: its result shows no stars", outpostId);
        const auto* process = level ? Proto::findRowF<Proto::outpost_process_proto>(
                                          level->type, "outpost {}: its result shows no stars", outpostId)
                                    : nullptr;
        return process ? process->star : 0;
    };
    leave.outpostInstanceId = [](int32_t outpostId) {
        const auto* level =
            Proto::findRowF<Proto::wild_outpost_proto>(outpostId, "outpost {}: its replay has no instance", outpostId);
        return level ? level->instanceId : 0;
    };
    leave.replayOutpostId = [](int32_t) { return Global::use<OutPostManager>().getCurReplayOutPostId(); };
    leave.joinLastTowerScene = [] { Global::use<PataManager>().JoinLastTowerScene(); };

    auto& map = WorldMapHooks::get();
    map.showField = [](int32_t fieldId, int32_t level) { Global::use<FiledManager>().showField(fieldId, level); };
    map.getLevelIsOpen = [](int32_t levelId) { return Global::use<OutPostManager>().getLevelIsOpen(levelId); };

    auto& world = World::WorldHooks::get();
    world.fieldSceneLeave = [](World::MapType t) { Global::use<FiledManager>().onSceneLeave(static_cast<int32_t>(t)); };
    world.isInField = [] { return Global::use<FiledManager>().IsInField(); };
    world.leaveTowerScene = [](bool isActive) { Global::use<PataManager>().leaveTowerScene(isActive); };

    // The main screen's world-map and field modes: the map's and the field's behaviour on their
    // panels, and their taps on the touch surface.
    auto& hud = MainUIHooks::get();
    hud.attachWorldMapUI = [](engine::GameObject& panel) -> WorldMapPanel* { return panel.AddComponent<WorldMapUI>(); };
    hud.attachFieldUI = [](engine::GameObject& panel) -> FieldPanel* { return panel.AddComponent<FieldUI>(); };
    MainUITouches::add(UIDefine::UITYPE_MAINUI_WORLD_MAP, [](engine::GameObject& touchArea) -> engine::Behaviour* {
        return touchArea.GetOrAddComponent<WorldTouch>();
    });
    MainUITouches::add(UIDefine::UITYPE_WNDUI_FILED, [](engine::GameObject& touchArea) -> engine::Behaviour* {
        return touchArea.GetOrAddComponent<FieldTouch>();
    });

    // The hero window's super points lead to the real-mode campaign.
    RolePointHooks::get().onGotoRealLevel = [] { Global::use<OutPostManager>().onGotoRealLevel(); };

    // The items' sources: whether a level or a world-map scene is open, and the way to a field,
    // one of its levels or its limited shop.
    auto& sources = ItemSourceHooks::get();
    sources.getLevelIsUnlock = [](int32_t levelId) { return Global::use<OutPostManager>().getLevelIsUnlock(levelId); };
    sources.getIsSingleFieldType = [](int32_t playerType) { return OutPostManager::getIsSingleFieldType(playerType); };
    sources.getWorldMapIsOpen = [](int32_t sceneId) {
        return Global::use<OutPostManager>().getWorldMapIsOpen(sceneId);
    };
    sources.showField = [](int32_t sceneId, int32_t levelId) {
        Global::use<FiledManager>().showField(sceneId, levelId);
    };
    sources.setViewPortTo = [](int32_t levelId, std::function<void()> done) {
        Global::use<FiledManager>().setViewPortTo(levelId, std::move(done));
    };
    sources.setViewPoartToShop = [](int32_t sceneId) { Global::use<FiledManager>().setViewPoartToShop(sceneId); };
    sources.onChooseLimitShop = [] { Global::use<FiledManager>().onChooseLimitShop(); };

    Services<FlyWordHooks>::get().openBuyChallengeWnd = [](int32_t leftType) {
        Global::use<OutPostManager>().openBuyChallengeWnd(static_cast<OutPostDefine::OutPostBuyLeftType>(leftType));
    };

    // The tower's floor plates read the tower's progress.
    auto& heads = HeadHooks::get();
    heads.pataOutpostIdByLevel = [](int32_t level) { return Global::use<PataManager>().getOutpostIdByLevel(level); };
    heads.pataCurrentLevel = [] { return Global::use<PataManager>().getCurrentLevel(); };

    // The team instances answer the campaign's team questions and the chat's team links.
    installTeamInstanceServices();
    // The mine seizing: the mine plates read the owned mines; the field tells it of entry and
    // leave; the city, the shortcuts and the battle flow reach it; the line-up passes its skills.
    heads.mineRecord = [](int32_t mineId) -> std::optional<MineHeadRecord> {
        const RobMineVo* mine = Global::use<RobMineManager>().getMineDataByProtoId(mineId);
        if (!mine) {
            return std::nullopt;
        }
        // The owner's name is their own text: the plate shows it as written, never as markup.
        return MineHeadRecord{mine->p_owner.roleid, PlayerText::literal(mine->p_owner.rolename), mine->getLeftTime()};
    };
    auto& fieldHud = FieldHudHooks::get();
    // The field screen of the main screen answers the field's calls while it shows.
    fieldHud.onJoinField = [](int32_t fieldId, int32_t outpostId) {
        if (FieldUI* ui = FieldUI::current()) {
            ui->onJoinField(fieldId, outpostId);
        }
    };
    fieldHud.setTowerorFieldType = [](int32_t type, int32_t params) {
        if (FieldUI* ui = FieldUI::current()) {
            ui->setTowerorFieldType(type, params);
        }
    };
    fieldHud.updatePointer = [](bool inView, float x, float y, bool isOutpost) {
        if (FieldUI* ui = FieldUI::current()) {
            ui->updatePointer(inView, x, y, isOutpost);
        }
    };
    fieldHud.onChooseLimitShop = [](engine::Behaviour* touch, engine::GameObject* shop) {
        if (auto* t = dynamic_cast<FieldTouch*>(touch)) {
            t->onChooseLimitShop(shop);
        }
    };
    fieldHud.mineJoinScene = [] { Global::use<RobMineManager>().onJoinScene(); };
    fieldHud.mineSceneLeave = [](int32_t newMapType) { Global::use<RobMineManager>().onSceneLeave(newMapType); };
    leave.robMineRefreshMap = [](int32_t) { Global::use<RobMineManager>().send_seize_refresh_map_c2s(false); };
    CityHooks::get().robMineTipVisible = [] { return Global::use<RobMineManager>().getTipVisible(); };
    // The city's mine building: the field at once while its list is held, else the list first.
    BuildingEntries::add(static_cast<int32_t>(BuildingDefine::BuildingType::ZIYUANMIJING), [](const CityMapBuilding&) {
        RobMineManager& mines = Global::use<RobMineManager>();
        if (mines.getMineDataIsInit()) {
            Global::use<FiledManager>().showField(GameValueDefine::ROBMINE_FIELD_ID, 0);
        } else {
            mines.send_seize_join_map_c2s();
        }
        return true;
    });
    auto& guide = GuideHooks::get();
    guide.getMineDataIsInit = [] { return Global::use<RobMineManager>().getMineDataIsInit(); };
    guide.send_seize_join_map_c2s = [] { Global::use<RobMineManager>().send_seize_join_map_c2s(); };
    DefenceSkillSets::add(DefenceSkillSets::Mode::ROBMINE, [](const qz_net::slot_skill& slot) {
        Global::use<RobMineManager>().onChangeEquipSkill(slot);
    });
}

} // namespace kt
