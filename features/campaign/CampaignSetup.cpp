/*
 * Ties the campaign's windows and managers to the rest of the game by registrations and hook
 * assignments. A campaign window is registered with a callback that unpacks the argument list it
 * is opened with and passes the values on together with the loaded layouts. News from the field
 * manager goes to the field screen, its touch surface and the mine manager, if they exist at that
 * moment. The battle flow, world map, main screen, item sources, guide and city receive lambdas
 * that look their manager up when called, so a manager must be registered by the time a hook runs,
 * not when it is assigned.
 */
#include "features/campaign/CampaignSetup.h"

#include "core/log/LoggerHelper.h"
#include "features/campaign/CampaignWindows.h"
#include "features/campaign/field/FieldSceneWnds.h"
#include "features/campaign/outposts/BuyCountWnd.h"
#include "features/campaign/outposts/FieldResultWnd.h"
#include "features/campaign/outposts/FieldRewardWnd.h"
#include "features/campaign/outposts/FieldSwapResultWnd.h"
#include "features/campaign/outposts/RoleLevelUpWnd.h"
#include "features/campaign/outposts/StrategyWnd.h"
#include "protocol/campaign_outpost.h"
#include "ui/windows/WindowRegistration.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/lineup/DefenceSkillSets.h"
#include "defs/BuildingDefine.h"
#include "defs/GameValueDefine.h"
#include "defs/UIDefine.h"
#include "engine/GameObject.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/field/FieldUI.h"
#include "features/campaign/field/WorldMapUI.h"
#include "features/campaign/mines/MineManager.h"
#include "features/campaign/team/TeamInstanceManager.h"
#include "features/campaign/tower/PataManager.h"
#include "features/city/CityServices.h"
#include "features/city/map/BuildingEntries.h"
#include "features/city/map/CityMapRecords.h"
#include "features/guide/GuideServices.h"
#include "features/hero_window/points/RoleAddPointPanel.h"
#include "features/items/sources/TaskObtainWnd.h"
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
#include "world/scene/SceneManager.h"

namespace kt {

namespace {

// The slot is a pointer to the OutPostManager member that refers to the open window, which is how
// the manager's handlers further down reach it. The fill callback is what differs from window to
// window; the layer is Wnd unless the caller names another.
template <class WndT, class SlotT>
void registerOne(std::string_view name, engine::Ref<SlotT> OutPostManager::*slot,
                 std::function<void(WndT&, const Args&)> fill, WindowLayer layer = WindowLayer::Wnd) {
    LayoutWindowCalls<WndT> calls;
    calls.opened = [fill = std::move(fill)](WndT& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // Layouts are stored before the fill callback runs, because the callbacks read them back
        // through layout(n). With the order reversed a first opening would find no layouts. An
        // empty fill callback is allowed and leaves just the layouts.
        wnd.keepLayouts(objs);
        if (fill) {
            fill(wnd, list);
        }
    };
    registerWindow<WndT>(name, layer, slot, std::move(calls));
}

} // namespace

// The fill callbacks define the argument order that code opening these windows must keep. Simple
// values are read with a fallback, so a short list still opens the window; the results that have
// no sensible default are tested first and logged when missing.
void registerCampaignWindows(OutPostManager& mgr) {
    using M = OutPostManager;
    // The opening arguments are ignored: this window is set to world map 1 whenever it is filled.
    registerOne<FieldWorldWnd>(WndNameDefine::OUTPOST_WND_NAME, &M::m_worldWnd,
                               [](FieldWorldWnd& w, const Args&) { w.setWorldMaoId(1); });
    registerOne<FieldRewardWnd>(WndNameDefine::FIELD_REWARD, &M::m_rewardWnd, [](FieldRewardWnd& w, const Args& list) {
        const int32_t level = argOr<int32_t>(list, 0, 0);
        // The chosen level goes into the manager's shared data before the window is filled, so
        // anything reached from setLevelId that reads m_chooseOutPostId already finds the new
        // level and not the one opened before.
        Global::use<OutPostManager>().data().m_chooseOutPostId = level;
        w.setLevelId(level, w.layout(0));
    });
    registerOne<BoxRewardWnd>(WndNameDefine::BOX_REWARD_WND, &M::m_boxrewardWnd, [](BoxRewardWnd& w, const Args& list) {
        w.setBoxId(argOr<int32_t>(list, 0, 0), w.layout(0));
    });
    registerOne<BoxSuccessWnd>(WndNameDefine::BOX_REWARD_SUCCESS_WND, &M::m_boxsuccessWnd,
                               [](BoxSuccessWnd& w, const Args& list) {
                                   // Layouts 0, 1 and 2 are the item cell, the like button and the
                                   // hero cell. In the argument list, entry 0 is the reward type
                                   // and entry 2 its parameters, while boxSuccessCells gets the
                                   // whole list to build the cells from.
                                   w.setData(w.layout(0), w.layout(1), w.layout(2), boxSuccessCells(list),
                                             argOr<int32_t>(list, 0, 0), argOr<Args>(list, 2, {}));
                               });
    registerOne<BoxSuccessWithTitleWnd>(WndNameDefine::BOX_REWARD_SUCCESS_WITH_TITLE_WND, &M::m_boxsuccesstitleWnd,
                                        [](BoxSuccessWithTitleWnd& w, const Args& list) {
                                            // Same argument order as the window above, except that
                                            // entry 1 must hold the finished groups of title and
                                            // rewards. Without it the window gets an empty group
                                            // list, shows no rewards and soon becomes closable.
                                            w.setData(w.layout(0), argOr<std::vector<BoxSuccessTitleData>>(list, 1, {}),
                                                      argOr<int32_t>(list, 0, 0), argOr<Args>(list, 2, {}));
                                        });
    registerOne<FieldResultWnd>(
        WndNameDefine::FIELD_RESULT_WND, &M::m_resultWnd, [](FieldResultWnd& w, const Args& list) {
            // std::any_cast by value throws on a wrong type, so the type is tested first. On
            // failure the window has its layouts but is left without data.
            if (!argIs<FieldResultData>(list, 0)) {
                LoggerHelper::Error("campaign: the result window opened without its result");
                return;
            }
            w.setData(std::any_cast<FieldResultData>(list[0]), w.layout(0), w.layout(1), w.layout(2), w.layout(3));
        });
    registerOne<FiledBuyLeftCountWnd>(
        WndNameDefine::FIELD_BUY_LEFT_COUNT_WND, &M::m_buyWnd, [](FiledBuyLeftCountWnd& w, const Args& list) {
            // Entries 0 to 2 are numbers, entry 3 is the callback taking an int32_t, and entry 4
            // is an optional nested argument list. A caller may leave the last one out.
            w.setData(argOr<int32_t>(list, 0, 0), argOr<int32_t>(list, 1, 0), argOr<int32_t>(list, 2, 0),
                      argOr<std::function<void(int32_t)>>(list, 3, {}),
                      list.size() > 4 ? argOr<Args>(list, 4, {}) : Args{});
        });
    registerOne<FieldSwapResultWnd>(
        WndNameDefine::FIELD_SWAP_WND, &M::m_swapWnd, [](FieldSwapResultWnd& w, const Args& list) {
            // The list has no fixed length: each entry is the reward of one sweep. Entries of
            // another type are skipped and the rest keep their order, so three entries with a
            // wrong second one give two rewards and a log line naming index 1.
            std::vector<qz_net::oreward> rewards;
            for (size_t i = 0; i < list.size(); ++i) {
                if (argIs<qz_net::oreward>(list, i)) {
                    rewards.push_back(std::any_cast<qz_net::oreward>(list[i]));
                } else {
                    LoggerHelper::ErrorF("campaign: sweep result {} is not a sweep's rewards; it is left out", i);
                }
            }
            w.setData(w.layout(0), std::move(rewards));
        });
    // Registered on the Msg layer, unlike the other windows here, which take the default Wnd
    // layer.
    registerOne<RoleLevelUpWnd>(
        WndNameDefine::ROLE_LEVEL_UP_WND, &M::m_roleLevelUpWnd,
        [](RoleLevelUpWnd& w, const Args& list) { w.setData(argOr<int32_t>(list, 0, 0), argOr<int32_t>(list, 1, 0)); },
        WindowLayer::Msg);
    registerOne<StrategyWnd>(
        WndNameDefine::FIELD_STRATEGY_WND, &M::m_strategyWnd, [](StrategyWnd& w, const Args& list) {
            // Entry 2, the recorded fights, is required, since there is nothing to list without
            // it; the two numbers before it fall back to 0.
            if (!argIs<std::vector<qz_net::outpost_replay>>(list, 2)) {
                LoggerHelper::Error("campaign: the strategy window opened without its recorded fights");
                return;
            }
            w.setData(argOr<int32_t>(list, 0, 0), argOr<int32_t>(list, 1, 0),
                      std::any_cast<std::vector<qz_net::outpost_replay>>(list[2]));
        });
    registerOne<FieldProgressWnd>(WndNameDefine::FIELD_PROGRESS_WND, &M::m_progressWnd,
                                  [](FieldProgressWnd& w, const Args& list) { w.setData(argOr<int32_t>(list, 0, 0)); });
    // The open progress and level windows follow the manager's news.
    mgr.OnBoxClaimed.add([&mgr](int32_t boxId) {
        // The slot is tested at each event because the window may be closed when the news arrives.
        // The lambda holds the manager by reference, which is fine as long as it is called from
        // that manager's own event.
        if (mgr.m_progressWnd) {
            mgr.m_progressWnd->onUpdateState(boxId);
        }
    });
    mgr.OnRecordChanged.add([&mgr] {
        if (mgr.m_rewardWnd) {
            mgr.m_rewardWnd->updateRecord();
        }
    });
}

// The handlers ask for FieldUI::current() at each event and do not keep a pointer, since the
// screen can be created and destroyed while the field manager lives on. With no screen shown the
// event is dropped.
void connectFieldParts(FiledManager& field) {
    // The field screen of the main screen follows the field while it shows.
    field.OnJoinField.add([](int32_t fieldId, int32_t outpostId) {
        if (FieldUI* ui = FieldUI::current()) {
            ui->onJoinField(fieldId, outpostId);
        }
    });
    field.OnTowerOrFieldType.add([](int32_t type, int32_t params) {
        if (FieldUI* ui = FieldUI::current()) {
            ui->setTowerorFieldType(type, params);
        }
    });
    field.OnUpdatePointer.add([](bool inView, float x, float y, bool isOutpost) {
        if (FieldUI* ui = FieldUI::current()) {
            ui->updatePointer(inView, x, y, isOutpost);
        }
    });
    field.OnChooseLimitShop.add([](engine::Behaviour* touch, engine::GameObject* shop) {
        // The event carries the touch surface as a plain Behaviour. The cast gives null for a
        // surface of another kind, and the choice is then ignored.
        if (auto* t = dynamic_cast<FieldTouch*>(touch)) {
            t->onChooseLimitShop(shop);
        }
    });
    // The mine seizing, while it runs.
    field.OnMineJoinScene.add([] {
        // The mine manager is fetched with get and tested, not with use as in the hooks below:
        // joining a scene is ordinary field news and must pass quietly when no mine manager is
        // registered.
        if (auto mines = Global::get<RobMineManager>()) {
            mines->onJoinScene();
        }
    });
    field.OnMineSceneLeave.add([](int32_t newMapType) {
        if (auto mines = Global::get<RobMineManager>()) {
            mines->onSceneLeave(newMapType);
        }
    });
}

// The lambdas assigned here capture nothing, so they hold no manager pointer that could go stale.
// Assigning a hook replaces what stood there, whereas the add calls put entries into shared tables
// by key.
void installCampaignServices() {
    auto& leave = BattleLeaveHooks::get();
    // A battle whose map did not load never replaced the field it started from: that field, still
    // shown, is the one to go back to.
    leave.getLastFieldSceneId = [] {
        const FiledManager& field = Global::use<FiledManager>();
        return field.IsInField() ? field.FieldId() : field.getLastFieldSceneId();
    };
    // Makes the same choice as getLastFieldSceneId above, and the two must stay in step: otherwise
    // the field id the battle flow is told and the field it is taken back to would differ. The
    // level passed for the current field is 0.
    leave.showLastField = [] {
        FiledManager& field = Global::use<FiledManager>();
        if (field.IsInField()) {
            field.showField(field.FieldId(), 0);
        } else {
            field.showLastField();
        }
    };
    leave.showField = [](int32_t fieldId, int32_t level) { Global::use<FiledManager>().showField(fieldId, level); };
    // Stars are found in two steps: the outpost row gives a type, and the process row of that type
    // holds the star. If either row is missing the result is 0.
    leave.outpostStars = [](int32_t outpostId) {
        const auto* level =
            Proto::findRowF<Proto::wild_outpost_proto>(outpostId, "outpost {}: its result shows no stars", outpostId);
        // The row is searched by type, but the log line names the outpost, because that is the id
        // the caller passed in.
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
    // The argument is ignored; the answer is the outpost whose replay the campaign manager
    // currently holds.
    leave.replayOutpostId = [](int32_t) { return Global::use<OutPostManager>().getCurReplayOutPostId(); };
    // Likewise the tower it started from, when that still stands.
    leave.joinLastTowerScene = [] {
        PataManager& tower = Global::use<PataManager>();
        // Both conditions are needed. The scene test shows that the tower still stands, and the
        // non-zero id shows that there is a tower scene to join again. If either fails, the last
        // remembered tower scene is joined.
        if (Global::use<SceneManager>().SceneId() == PataManager::TOWER_SCENE && tower.getCurrentTowerSceneId() != 0) {
            tower.JoinTowerScene(tower.getCurrentTowerSceneId());
        } else {
            tower.JoinLastTowerScene();
        }
    };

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
    // Each call adds a new component to the panel it is given and returns it as the base type the
    // main screen knows, which keeps the main screen free of the campaign's classes.
    hud.attachWorldMapUI = [](engine::GameObject& panel) -> WorldMapPanel* { return panel.AddComponent<WorldMapUI>(); };
    hud.attachFieldUI = [](engine::GameObject& panel) -> FieldPanel* { return panel.AddComponent<FieldUI>(); };
    MainUITouches::add(UIDefine::UITYPE_MAINUI_WORLD_MAP, [](engine::GameObject& touchArea) -> engine::Behaviour* {
        // Looks for an existing component before adding one, so entering the mode again on the
        // same touch surface reuses its WorldTouch and a tap is not handled twice.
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
    // A static function, so this question needs no manager in the registry, unlike its neighbours.
    sources.getIsSingleFieldType = [](int32_t playerType) { return OutPostManager::getIsSingleFieldType(playerType); };
    sources.getWorldMapIsOpen = [](int32_t sceneId) {
        return Global::use<OutPostManager>().getWorldMapIsOpen(sceneId);
    };
    sources.showField = [](int32_t sceneId, int32_t levelId) {
        Global::use<FiledManager>().showField(sceneId, levelId);
    };
    sources.setViewPortTo = [](int32_t levelId, std::function<void()> done) {
        // The callback is moved on to the field manager, which decides when it runs.
        Global::use<FiledManager>().setViewPortTo(levelId, std::move(done));
    };
    sources.setViewPoartToShop = [](int32_t sceneId) { Global::use<FiledManager>().setViewPoartToShop(sceneId); };
    sources.onChooseLimitShop = [] { Global::use<FiledManager>().onChooseLimitShop(); };

    Services<FlyWordHooks>::get().openBuyChallengeWnd = [](int32_t leftType) {
        // The error tips pass the kind of tries as a plain number. It is cast without a range
        // check, so callers must pass a value of OutPostBuyLeftType.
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
        // No mine under this id gives an empty result, which lets the plate tell an absent record
        // from one whose owner id or remaining time is 0.
        const RobMineVo* mine = Global::use<RobMineManager>().getMineDataByProtoId(mineId);
        if (!mine) {
            return std::nullopt;
        }
        // The owner's name is their own text: the plate shows it as written, never as markup.
        return MineHeadRecord{mine->p_owner.roleid, PlayerText::literal(mine->p_owner.rolename), mine->getLeftTime()};
    };
    leave.robMineRefreshMap = [](int32_t) { Global::use<RobMineManager>().send_seize_refresh_map_c2s(false); };
    CityHooks::get().robMineTipVisible = [] { return Global::use<RobMineManager>().getTipVisible(); };
    // The city's mine building: the field at once while its list is held, else the list first.
    BuildingEntries::add(static_cast<int32_t>(BuildingDefine::BuildingType::ZIYUANMIJING), [](const CityMapBuilding&) {
        RobMineManager& mines = Global::use<RobMineManager>();
        // With no list held yet, this tap only sends the join request and does not show the field
        // itself. Showing it at once would open the mine field before its mines are known.
        if (mines.getMineDataIsInit()) {
            Global::use<FiledManager>().showField(GameValueDefine::ROBMINE_FIELD_ID, 0);
        } else {
            mines.send_seize_join_map_c2s();
        }
        return true;
    });
    auto& guide = GuideHooks::get();
    // The guide gets the same test and the same request as the city building above, so a guided
    // step and a player's tap reach the mine field under one rule.
    guide.getMineDataIsInit = [] { return Global::use<RobMineManager>().getMineDataIsInit(); };
    guide.send_seize_join_map_c2s = [] { Global::use<RobMineManager>().send_seize_join_map_c2s(); };
    // Keyed by line-up mode: a skill slot changed while arranging the mine defence goes to the
    // mine manager.
    DefenceSkillSets::add(DefenceSkillSets::Mode::ROBMINE, [](const qz_net::slot_skill& slot) {
        Global::use<RobMineManager>().onChangeEquipSkill(slot);
    });
}

} // namespace kt
