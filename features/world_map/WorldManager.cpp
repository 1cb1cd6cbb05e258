/*
 * Brings the player into the main city and moves them between its views, and answers the server
 * messages that begin or end a stay in the game. showMainCity runs a chain of asynchronous stages,
 * from the scene through hero models, building models and the main screen to an optional interior,
 * and each stage checks m_showSerial through cityStep so that a newer show takes over. At the end
 * the one pending scene call in m_sceneFunc is run, and its answer decides whether the loading
 * overlay stays. m_buildings owns the views, rebuilt on each city load, and setShowBuilding
 * switches among them. Exit reasons pass through m_pendingExit, which holds the text until a
 * dialog can show it.
 */
#include "features/world_map/WorldManager.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/SchedulerManager.h"
#include "core/lang/LanguageManager.h"
#include "core/lang/TextFamily.h"
#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "core/sound/SoundManager.h"
#include "defs/AttrKeyDefine.h"
#include "defs/LoadingDefine.h"
#include "defs/SceneDefine.h"
#include "defs/UIDefine.h"
#include "defs/WndNameDefine.h"
#include "features/guide/GuideManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/login/LoginData.h"
#include "features/login/login/LoginManager.h"
#include "features/login/notices/NoticeManager.h"
#include "features/mainui/SceneEntry.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MainCharManager.h"
#include "features/world_map/ClientLogUpload.h"
#include "features/world_map/WorldMapServices.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "platform/ElvaChat.h"
#include "platform/Notifications.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformManager.h"
#include "platform/StoreChannelManagers.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/instance_map_join.h"
#include "protocol/login_request_info.h"
#include "protocol/player_state.h"
#include "protocol/role_client_state.h"
#include "protocol/role_entry.h"
#include "tables/RowLookup.h"
#include "tables/field_outpost.h"
#include "tables/item.h"
#include "tables/map_scene.h"
#include "tables/wild_map.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "world/WorldServices.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace kt {

using LT = Module::LoadingDefine::LoadingType;
using Type = MainCityCameraType;

namespace {

constexpr int32_t CITY = SceneDefine::SCENE_ID_MAINCITY;
// While the exit dialog waits for another top dialog to close, it asks again this often (ms).
constexpr int32_t EXIT_RETRY_MS = 500;
// The exit dialog's text when the main city does not load.
constexpr std::string_view CITY_NOT_SHOWN_TEXT = "SCENE_MAIN_CITY_NOT_SHOWN_STR";

// With no battle manager registered the answer is no.
bool inBattleScene() {
    return Global::get<BattleManager>() && Global::get<BattleManager>()->IsInbattleScene();
}

} // namespace

// Each function looks the guide manager up when it is called, so the manager may be registered
// later or go away. Without one, nothing is being guided, the interior to preload is 0, and the
// other calls do nothing.
WorldGuide WorldGuide::fromRegistry() {
    WorldGuide g;
    g.isGuiding = [] { return Global::get<GuideManager>() && Global::get<GuideManager>()->getIsGuiding(); };
    g.stopGuide = [] {
        if (Global::get<GuideManager>()) {
            Global::get<GuideManager>()->stopGuide();
        }
    };
    g.execuitNextGuide = [] {
        if (Global::get<GuideManager>()) {
            Global::get<GuideManager>()->execuitNextGuide();
        }
    };
    g.triggerJoinScene = [](int32_t sceneId) {
        if (Global::get<GuideManager>()) {
            Global::get<GuideManager>()->TriggerEvent(Module::GuideDefine::GuideTriggerType::JoinScene, Args{sceneId});
        }
    };
    g.guideIdPreLoad = [] {
        return Global::get<GuideManager>() ? Global::get<GuideManager>()->getGuideIdPreLoad() : 0;
    };
    return g;
}

// Packet.

WorldPacket::WorldPacket(WorldManager* mgr) : ManagerPacket(mgr) {
    // The role record (16) and attribute changes (83) reach the player's store through its own
    // manager's handlers; registering them here too would apply every change twice.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_user_exit_s2c);
    m_subs += d->on(m_mgr, &M::recv_init_role_finish_s2c);
    m_subs += d->on(m_mgr, &M::recv_role_join_map_s2c);
    onErrorTips<qz_net::join_map_failed_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_request_proc_error_s2c);
    m_subs += d->on(m_mgr, &M::recv_client_log_fetch_s2c);
}

void WorldPacket::sendInitModule() {
    sendRequest(qz_net::init_module_c2s(), true);
}

// The reply to the server's join-map message, sent by recv_role_join_map_s2c once the map id is
// stored.
void WorldPacket::sendMapComplete() {
    sendRequest(qz_net::map_complete_c2s(), false);
}

void WorldPacket::send_fetch_http_msg_c2s() {
    sendRequest(qz_net::fetch_http_msg_c2s(), false);
}

void WorldPacket::send_instance_leave_c2s() {
    sendRequest(qz_net::instance_leave_c2s(0), false);
}

// Manager.

WorldManager::WorldManager() : m_guide(WorldGuide::fromRegistry()), m_packet(this) {}

WorldManager::~WorldManager() = default;

// Maps a stage's own 0 to 100 onto its part of the one loading bar: scene 0 to 40, hero models 40
// to 80, building models 80 to 90, interior 90 to 99. Hero models at 50 give 40 + 50 * 0.4 = 60.
// The last point is left out, so the bar does not read 100 before the overlay goes.
int32_t WorldManager::showProgress(CityShowStage stage, int32_t p) {
    double base = 0.0;
    double span = 0.0;
    switch (stage) {
    case CityShowStage::Scene:
        span = 0.4;
        break;
    case CityShowStage::HeroModels:
        base = 40.0;
        span = 0.4;
        break;
    case CityShowStage::BuildingModels:
        base = 80.0;
        span = 0.1;
        break;
    case CityShowStage::SubBuilding:
        base = 90.0;
        span = 0.09;
        break;
    }
    // A report outside the range cannot leave its stage's part: a scene report of 150 counts as
    // 100 and gives 40.
    const double clamped = std::clamp(p, 0, 100);
    // Fractions are cut off: an interior at 50 gives 90 + 4.5 = 94.5, shown as 94.
    return static_cast<int32_t>(std::trunc(base + clamped * span));
}

void WorldManager::setPercent(int32_t percent) const {
    Global::use<LoadingManager>().setPercent(percent);
}

// Runs the step at once, before returning, which is why the callers may pass lambdas that capture
// by reference.
void WorldManager::cityStep(uint64_t serial, const std::function<void()>& step) {
    // A later show replaces an earlier one: the earlier one's late steps do nothing.
    if (serial != m_showSerial) {
        LoggerHelper::Warning("world: a step of an earlier city show is dropped");
        return;
    }
    step();
}

// Loads the city scene and builds the city over it. The stages are written last to first because
// each lambda copies the one that follows it; they run as afterScene, afterHeroModels, afterMainUI
// and callBackAndFinishShowCity. A new stage needs the serial passed on and its step run through
// cityStep, or an outdated show could act on the new one.
void WorldManager::showMainCity(bool isfirstJoin) {
    // Taking a new number is what cancels a show in progress: if show 1 is still loading when show
    // 2 starts, the steps holding 1 no longer match and are dropped.
    const uint64_t serial = ++m_showSerial;
    m_showing = true;
    auto self = engine::Ref<WorldManager>(this);
    auto progress = [self](CityShowStage stage) {
        return [self, stage](int32_t p) {
            if (self) {
                self->setPercent(showProgress(stage, p));
            }
        };
    };

    // 7: the buildings, the tutorial's trigger, the first-entry pop-ups, the tutorial's interior.
    auto afterMainUI = [this, self, serial, isfirstJoin, progress] {
        cityStep(serial, [&] {
            // Read once, before the buildings and the tutorial's trigger run, so both uses below
            // see the same answer even if one of those offers a scene call.
            const bool hasCall = getIsHaveSceneChangedFunc();
            WorldMapHooks::call("the city's buildings", &WorldMapServices::CreateMainCityBuildings, isfirstJoin,
                                hasCall);
            m_guide.triggerJoinScene(CITY);
            // Asked after the JoinScene trigger, so a tutorial which that trigger starts already
            // holds the pop-ups back. A pending scene call holds them back too, as it is about to
            // run.
            if (isfirstJoin && !hasCall && !m_guide.isGuiding()) {
                WorldMapHooks::call("the monthly activity's first entry", &WorldMapServices::monthActivityFirstJoin);
                if (Global::get<NoticeManager>()) {
                    Global::get<NoticeManager>()->autoOpenNoticeWnd();
                }
            }
            // Zero means no interior is wanted; it is also the city's own number, so the city is
            // not preloaded here. For example, 2 gives the black market, while 7 matches no view,
            // is logged, and the show finishes without it.
            const int32_t t = m_guide.guideIdPreLoad();
            WorldCityBuilding* sub = t != 0 ? getBuilding(static_cast<Type>(t)) : nullptr;
            if (t != 0 && !sub) {
                LoggerHelper::ErrorF("world: the tutorial asks for sub-building {}, which the city has not", t);
            }
            if (sub) {
                // Loaded but left switched off, as the player is in the city view; the tutorial
                // can then open the interior without a load. The show ends from the callback, so
                // the overlay covers this load as well.
                sub->preLoad(
                    [self, serial, isfirstJoin] {
                        if (self) {
                            self->cityStep(serial, [&] { self->callBackAndFinishShowCity(isfirstJoin); });
                        }
                    },
                    progress(CityShowStage::SubBuilding), true);
                return;
            }
            // With no interior to load, the bar jumps to where that stage would have ended.
            setPercent(99);
            callBackAndFinishShowCity(isfirstJoin);
        });
    };

    // 5-6: the building models, then the main screen's mode.
    auto afterHeroModels = [this, self, serial, isfirstJoin, progress, afterMainUI] {
        cityStep(serial, [&] {
            // Chosen here and copied into switchUI, so a change of p_isshowbuilding during the
            // building preload does not alter this show's mode.
            const int32_t mode =
                p_isshowbuilding ? UIDefine::UITYPE_MAINUI_MAIN_BUILDING : UIDefine::UITYPE_MAINUI_MAIN_CITY;
            // Checks the object and the serial again, because the building preload may call it
            // long after the step that made it has ended.
            auto switchUI = [self, serial, mode, afterMainUI] {
                if (!self) {
                    return;
                }
                self->cityStep(serial, [&] {
                    LoggerHelper::InfoF("world: the main screen switches to mode {}", mode);
                    Global::use<UICenterManager>().changeMainUI(mode, afterMainUI);
                });
            };
            if (const auto& preload = WorldMapHooks::get().preLoadModels) {
                preload(isfirstJoin, switchUI, progress(CityShowStage::BuildingModels));
            } else {
                // Without the preload hook the chain still has to go on, so the switch is made
                // directly.
                LoggerHelper::Warning("world: no building models to preload (no city buildings)");
                switchUI();
            }
        });
    };

    // 4: the scene is in: the views, no windows, the city view, the line-up's hero models.
    auto afterScene = [this, self, serial, progress, afterHeroModels] {
        // Has to come before cityStep, which is a member call on the manager itself.
        if (!self) {
            return;
        }
        cityStep(serial, [&] {
            LoggerHelper::Info("world: showScene success");
            // The views are made anew before setShowBuilding looks one up, since the old ones hold
            // objects of the scene that was replaced.
            initWorldBuilding();
            if (Global::get<PopWindowManager>()) {
                Global::get<PopWindowManager>()->hideAll();
            }
            // The city view is marked loaded by its initCity, so this completes at once. The true
            // keeps it from starting the scene sound again.
            setShowBuilding(Type::City, {}, true);
            std::vector<int32_t> heroModels;
            if (Global::get<HeroInfoManager>()) {
                heroModels = Global::get<HeroInfoManager>()->getCatchModelIds();
            }
            Global::use<ModelCacheManager>().preLoadModels(
                heroModels,
                [self, afterHeroModels] {
                    if (self) {
                        afterHeroModels();
                    }
                },
                progress(CityShowStage::HeroModels), World::BaseModel::ModelType::NORMAL);
        });
    };

    SceneEntry entry;
    entry.what = "world";
    entry.sceneId = CITY;
    // The city's display is a mode of the main screen, switched once the buildings are in.
    entry.closeMainScreen = false;
    entry.progress = progress(CityShowStage::Scene);
    // The login windows are closed when the load starts, not when it ends, and on the first entry
    // alone.
    entry.started = [this, self, isfirstJoin] {
        if (!self) {
            return;
        }
        if (isfirstJoin) {
            onFirstJoinGame();
        }
        LoggerHelper::Info("world: showScene 10002");
    };
    entry.loaded = std::move(afterScene);
    // A refused load builds no city over the scene that stays: the player keeps what they had.
    entry.refused = [self, serial] {
        // The serial is compared so that a refusal of an earlier show does not clear the mark of a
        // newer one still running.
        if (self && self->m_showSerial == serial) {
            self->m_showing = false;
        }
    };
    // The city is where every other refused entry goes when it has nothing to give back; with the
    // city refused too, a new load would be refused again, so the player is offered the restart,
    // which brings the login and the content's update before the next entry.
    entry.nothingToGoBackTo = [self] {
        if (self) {
            LoggerHelper::Error("world: the main city cannot be shown; the player is offered a restart");
            self->showExitOrReLogin(UIUtils::lanStr(std::string(CITY_NOT_SHOWN_TEXT)));
        }
    };
    enterScene(std::move(entry));
}

// The last step of a show, reached directly or from the interior's preload. It runs the pending
// scene call while m_showing is still true, so the show counts as running until that call returns.
void WorldManager::callBackAndFinishShowCity(bool) {
    const bool keepOverlay = callSceneChangedFunc();
    // A call that ran and asked for loading keeps the overlay up; with no call, or a dropped one,
    // the overlay is taken down here.
    if (!keepOverlay) {
        Global::use<LoadingManager>().HideLoading(LT::CHANGE_SCENE);
    }
    m_showing = false;
    LoggerHelper::Info("world: in the main city");
    RoadReport::reached("in the main city", true);
    WorldMapHooks::call("local prices", &WorldMapServices::initLocalItemPrice);
}

// Clears away the role creation and login windows and the join overlay. Reached when the first
// city load starts, or directly for a new role that goes to a field instead of the city.
void WorldManager::onFirstJoinGame() {
    if (Global::get<PopWindowManager>()) {
        Global::get<PopWindowManager>()->hide(WndNameDefine::CREATE_ROLE, {});
    }
    if (Global::get<LoginManager>()) {
        Global::get<LoginManager>()->closeLoginMainWnd();
    }
    Global::use<LoadingManager>().HideLoading(LT::JOIN_GAME);
    // Limits the log line to one per stay; recv_init_role_finish_s2c resets the flag. The windows
    // above are closed on each call.
    if (!m_entered) {
        m_entered = true;
        LoggerHelper::InfoF("world: entered the game with role {}", PlayerIds::role().value());
    }
}

// Returns to the city view from an interior or from another scene. Outside the city scene it needs
// the full load, which also sets the main screen's mode, so isChangeMainUI matters just when the
// city scene is already in.
void WorldManager::backToMainCity(bool isChangeMainUI) {
    if (Global::get<PopWindowManager>()) {
        Global::get<PopWindowManager>()->hideAll();
    }
    if (Global::use<SceneManager>().SceneId() != CITY) {
        showMainCity(false);
        return;
    }
    // Passes false for isInit, so the city's sound comes back after an interior that played its
    // own.
    setShowBuilding(Type::City, {}, false);
    if (isChangeMainUI) {
        Global::use<UICenterManager>().changeMainUI(p_isshowbuilding ? UIDefine::UITYPE_MAINUI_MAIN_BUILDING
                                                                     : UIDefine::UITYPE_MAINUI_MAIN_CITY);
    } else {
        Global::use<UICenterManager>().onSceneMove();
    }
}

// Opens a campaign field or shows a tip saying why it stays closed. A scene without a row and one
// whose rolelevel_restrict is -1 both get the tip that it is not open.
void WorldManager::goToWorldScene(int32_t senceId) {
    const auto* row = Proto::findRow<Proto::out_scene_proto>(senceId, Proto::mayLack);
    if (row && row->rolelevel_restrict != -1) {
        // A prelevelid of 0 sets no condition. Otherwise the campaign is asked, and without its
        // hook the answer is false, so the field stays closed and the tip is shown.
        const bool open =
            row->prelevelid == 0 ||
            WorldMapHooks::callOr("campaign progress", &WorldMapServices::getLevelIsOpen, false, row->prelevelid);
        if (open) {
            WorldMapHooks::call("campaign fields", &WorldMapServices::showField, senceId, 0);
        } else {
            // The names stay empty when a row is lacking, and the tip is shown all the same.
            std::string level;
            std::string scene;
            if (const auto* pre =
                    Proto::findRow<Proto::wild_outpost_proto>(row->prelevelid, "the tip names no level to beat")) {
                level = pre->name.str();
                if (const auto* preScene =
                        Proto::findRow<Proto::out_scene_proto>(pre->sceneId, "the tip names no scene of the level")) {
                    scene = preScene->name.str();
                }
            }
            Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("FIELD_MAP_FIRST_LEVEL", {level, scene}));
        }
    } else {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("FIELD_WORLD_MAP_IS_NOT_OPEN"));
    }
    // The tutorial moves on whether the field opened or a tip was shown, so a closed field does
    // not hold it up.
    m_guide.execuitNextGuide();
}

// Offers a call to run when the city show ends. There is one slot, and the higher priority wins;
// the loser's replacefunc tells it that its backfunc will not run.
void WorldManager::addSceneChangedFunc(SceneFinFunc backfunc, Args args, SceneCallPriority priority,
                                       SceneReplaceFunc replacefunc, bool needLoading) {
    // The comparison is strict, so at equal priority the newer call takes the slot: 1 offered
    // against a held 2 is turned away, while 2 against 2 replaces it.
    if (m_sceneFunc && priority < m_sceneFunc->p_priority) {
        if (replacefunc) {
            replacefunc();
        }
        return;
    }
    // The displaced call's own callback may offer a call in turn; the slot is settled after it.
    std::optional<SceneCall> old = std::move(m_sceneFunc);
    m_sceneFunc = SceneCall{std::move(backfunc), std::move(replacefunc), std::move(args), priority, needLoading};
    if (old && old->p_replacefunc) {
        old->p_replacefunc();
    }
}

// Runs the pending call, if there is one, and returns whether the loading overlay should stay for
// it.
bool WorldManager::callSceneChangedFunc() {
    if (!m_sceneFunc) {
        // With no call waiting, the tips kept for the end of a scene change may come up, unless a
        // tutorial or a battle has the screen.
        if (!m_guide.isGuiding() && !inBattleScene()) {
            Global::use<FlyWordManager>().addOnChangeSceneFin();
            WorldMapHooks::call("the server gift's tip", &WorldMapServices::serverGiftOnChangeSceneFin);
        }
        return false;
    }
    // The slot is emptied whatever the call does, so a call it offers itself is not kept.
    SceneCall call = std::move(*m_sceneFunc);
    bool run = true;
    if (m_guide.isGuiding()) {
        // GUIDE_HIGH is the one priority that outranks a running tutorial: the tutorial is stopped
        // and the call runs. A call of another priority is dropped, not kept for later.
        if (call.p_priority == SceneCallPriority::GUIDE_HIGH) {
            m_guide.stopGuide();
        } else {
            run = false;
            LoggerHelper::Info("world: a scene call is dropped while a tutorial step runs");
        }
    }
    if (run && call.p_func) {
        // An exception is logged and goes no further, so the slot is still cleared and
        // callBackAndFinishShowCity still ends the show.
        try {
            call.p_func(call.p_args);
        } catch (const std::exception& e) {
            LoggerHelper::Except(e, "world: a scene call");
        }
    }
    m_sceneFunc.reset();
    // A dropped call gives false even if it asked for loading, as nothing would then take the
    // overlay down.
    return run && call.p_needLoading;
}

bool WorldManager::getIsCanShowTip() const {
    return getIsCanShowTipWithOutLoading() && !Global::use<LoadingManager>().isInSceneLoading();
}

// Used apart from getIsCanShowTip by callers for whom a running scene load is no obstacle. Without
// the building map's hook the player counts as not being in it.
bool WorldManager::getIsCanShowTipWithOutLoading() const {
    return !inBattleScene() && !m_guide.isGuiding() &&
           !WorldMapHooks::callOr("the city's building map", &WorldMapServices::getIsInOutPostBuildingMap, false);
}

// Keeps one text: a second reason that comes while the first still waits replaces it, and the
// dialog shows the newer one.
void WorldManager::showExitOrReLogin(const std::string& infoStr) {
    m_pendingExit = infoStr;
    tryShowExitDialog();
}

// Called directly and then by the retry timer. The text in m_pendingExit is the sign that an exit
// is still owed, so a tick that finds none does nothing.
void WorldManager::tryShowExitDialog() {
    if (!m_pendingExit) {
        return;
    }
    if (!Global::get<DialogManager>()) {
        LoggerHelper::ErrorF("world: no dialogs; the exit '{}' cannot be offered", *m_pendingExit);
        return;
    }
    DialogArgs args;
    args.info = *m_pendingExit;
    args.showBtnType = DialogShowBtnType::ONE;
    args.btnMidFunc = [](MessageResult) {
        // The game was paused when the dialog came up, so it is resumed before the restart.
        if (Global::get<SchedulerManager>()) {
            Global::get<SchedulerManager>()->resumeGame();
        }
        WorldMapHooks::call("the restart", &WorldMapServices::restartGame, false);
    };
    // Both callbacks do the same, so whichever the dialog uses, the game is resumed and restarted.
    args.btnLeftFunc = args.btnMidFunc;
    if (!Global::get<DialogManager>()->ShowTopDialog(args)) {
        // Another top dialog is open: the game keeps running and the exit is offered once it closes.
        if (!m_exitRetry.running()) {
            LoggerHelper::Warning("world: the exit dialog waits for the open top dialog");
            m_exitRetry.start(
                [self = engine::Ref<WorldManager>(this)](int32_t, int32_t) {
                    if (self) {
                        self->tryShowExitDialog();
                    }
                },
                EXIT_RETRY_MS, true, "the exit dialog");
        }
        return;
    }
    // The dialog has taken the text, so the timer and the pending text go together; with the text
    // left in place, the next call would offer the exit again.
    m_exitRetry.stop();
    m_pendingExit.reset();
    // Paused only once the dialog shows, so its button is always there to resume.
    if (Global::get<SchedulerManager>()) {
        Global::get<SchedulerManager>()->pauseGame();
    }
}

// Null for a number that is no view, and for any view before the first city load. The pointer is
// owned by m_buildings and is valid until initWorldBuilding next clears it.
WorldCityBuilding* WorldManager::getBuilding(MainCityCameraType type) const {
    auto it = m_buildings.find(type);
    return it == m_buildings.end() ? nullptr : it->second.get();
}

// Clearing the map destroys the old views, which stops their model waits. The city is initialised
// at once because its scene is in; the interiors are bare entries until preLoad brings their
// scenes.
void WorldManager::initWorldBuilding() {
    m_buildings.clear();
    auto city = std::make_unique<WorldCityBuilding>(Type::City);
    city->initCity();
    m_buildings[Type::City] = std::move(city);
    for (Type t : {Type::School, Type::BLACKMARKET, Type::Guild, Type::Pub}) {
        m_buildings[t] = std::make_unique<WorldCityBuilding>(t);
    }
}

// Shows one view and hides the others. The work is done in the callback, so while an interior is
// still loading the current view stays on screen and its sound goes on.
void WorldManager::setShowBuilding(MainCityCameraType type, std::function<void()> Fin, bool isInit) {
    WorldCityBuilding* view = getBuilding(type);
    if (!view) {
        LoggerHelper::ErrorF("world: no view {} of the city", static_cast<int32_t>(type));
        return;
    }
    auto self = engine::Ref<WorldManager>(this);
    view->setCityEnable(true, [self, type, isInit, Fin = std::move(Fin)] {
        if (!self) {
            return;
        }
        // The guild hall plays the music of its own map row, and the city goes back to the scene's
        // sound. The other interiors match neither branch and keep what is playing.
        if (type == Type::Guild) {
            if (const auto* row = WorldCityBuilding::mapRowOf(type).find("the guild scene plays no music")) {
                if (Global::get<SoundManager>()) {
                    Global::get<SoundManager>()->playSceneSound(row->music.str(), true);
                }
            }
        } else if (type == Type::City && !isInit && Global::get<SoundManager>()) {
            Global::get<SoundManager>()->playSceneSound();
        }
        // Runs once the new view is up, so there is no moment with none shown. Views that have not
        // been loaded ignore the call.
        for (auto& [t, other] : self->m_buildings) {
            if (t != type) {
                other->setCityEnable(false);
            }
        }
        if (Fin) {
            Fin();
        }
    });
}

void WorldManager::MainUIInitFinish() {
    LoggerHelper::Debug("---MainUIInitFinish-");
}

void WorldManager::StopGame() {
    if (Global::get<SchedulerManager>()) {
        Global::get<SchedulerManager>()->stop();
    }
}

// Messages.

void WorldManager::recv_init_role_finish_s2c(const qz_net::init_role_finish_s2c& msg) {
    // From here the client counts as in the game, and m_entered is cleared so that this stay's
    // entry is logged anew.
    Global::gameState = GameState::GAMING;
    m_entered = false;
    NotificationManager::Instance().InitRoleCompleteHook();
    ElvaChatManager::login();
    // Decided by the level reading "1", not by the message's is_new_role, so a returning role
    // still at level 1 is reported to the platform as a first entry too.
    const bool isFirst = Global::get<MainCharManager>() &&
                         Global::get<MainCharManager>()->getAttrValue(AttrKeyDefine::ATTR_LEVEL).toString() == "1";
    if (auto* pf = PlatformBaseManager::Instance().PF()) {
        pf->entrygame(isFirst);
    }
    const auto platform = PlatformManager::Instance().curPlatformPtr();
    if (platform && platform->channelType == PlatformChannelType::Android_Dastor_YYB) {
        if (PlatformYYBMgr* yyb = PlatformYYBMgr::Instance()) {
            yyb->joinGameHook();
        }
    }
    if (msg.is_plot_script == 1) {
        // The opening scenario's message follows and decides the first entry.
        return;
    }
    // A new role goes to its first field, not the city. showMainCity is not run, so the login
    // windows are closed here.
    if (msg.is_new_role == 1) {
        onFirstJoinGame();
        // The first field reads these at once; loaded now rather than on their first lookup.
        Proto::wild_outpost_proto::Instance().lazy_load();
        Proto::wild_outpost_rewards_proto::Instance().lazy_load();
        Proto::item_proto::Instance().lazy_load();
        LoggerHelper::Info("world: a new role opens field 2");
        WorldMapHooks::call("campaign fields", &WorldMapServices::showField, 2, 0);
        return;
    }
    // A returning role enters by the city; true makes this the first join, which closes the login
    // windows and allows the entry pop-ups.
    showMainCity(true);
}

// The id is stored before the reply is sent, so it is in place for whatever the server sends next.
void WorldManager::recv_role_join_map_s2c(const qz_net::role_join_map_s2c& msg) {
    m_mapId = msg.mapid;
    sendMapComplete();
}

// The reasons for ending a stay that have a text of their own. The codes are the server's, and it
// may send one the client has never heard of: that one reads as the general text naming its code,
// never as an empty dialog.
const TextFamily EXIT_REASON_TEXTS{"USER_EXIT_ERRNO_", std::vector<int64_t>{3}};

// A reason with a word in the language table shows that word; a missing or empty one falls back to
// the general text. A code 57 without a word, for example, shows the general text with "57" filled
// in.
std::string WorldManager::exitReasonText(int32_t code) {
    const std::string key = EXIT_REASON_TEXTS.key(code);
    const std::optional<std::string_view> own = LanguageManager::findWord(key);
    if (own && !own->empty()) {
        return UIUtils::lanStr(key);
    }
    return UIUtils::lanStr("USER_EXIT_REASON_UNKNOWN_STR", {std::to_string(code)});
}

// The overlays are cleared first, so none is left over the exit dialog; the stay is over and the
// loads behind them no longer matter.
void WorldManager::recv_user_exit_s2c(const qz_net::user_exit_s2c& msg) {
    Global::use<LoadingManager>().clearAllLoading();
    showExitOrReLogin(exitReasonText(msg.err_no));
}

void WorldManager::recv_client_log_fetch_s2c(const qz_net::client_log_fetch_s2c& msg) {
    pushLogToServer(msg.data);
}

// The tag is the data the server sent with its request and is handed on to the upload unchanged.
void WorldManager::pushLogToServer(const std::string& logTag) {
    ClientLogUpload::push(logTag);
}

// Handled as the end of the stay, like a user exit: the same reason texts and the same dialog,
// whose button restarts the game.
void WorldManager::recv_request_proc_error_s2c(const qz_net::request_proc_error_s2c& msg) {
    showExitOrReLogin(exitReasonText(msg.err_no));
}

} // namespace kt
