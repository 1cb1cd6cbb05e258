/*
 * Changes the game's scene and adds extra maps to it, one load at a time. A request passes through
 * enqueue, which runs it or queues it behind m_loading. A full load then leaves the old scene,
 * loads the engine scene, clears the caches over a few frames, builds the map from its templates
 * and ends in onProgress with isFin, which sets up camera, fog and lightmaps and starts the next
 * request. Asynchronous steps carry m_loadSerial and drop out when it has moved on. Every way a
 * load can end must clear m_loading and call startNext, or later requests wait forever.
 */
#include "world/scene/SceneManager.h"

#include "core/KetravoBehaviour.h"
#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "defs/LoadingDefine.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "tables/RowLookup.h"
#include "tables/map_scene.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/UIServices.h"
#include "world/WorldServices.h"
#include "world/camera/CameraManager.h"
#include "world/effect/EffectManager.h"
#include "world/model/ModelCacheManager.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace kt {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using World::WorldHooks;
using World::WorldServices;
using MapType = SceneDefine::SceneMapType;

namespace {

constexpr auto CHANGE_SCENE = Module::LoadingDefine::LoadingType::CHANGE_SCENE;

// Gives null for an id without a row, so callers test the result before they use it.
const Proto::map_protoItem* mapRow(int32_t id) {
    return Proto::findRow<Proto::map_proto>(id, Proto::mayLack);
}

int32_t truncPercent(float x, float scale) {
    // Checked first because clamp lets NaN through and casting NaN to an integer is undefined.
    // Infinity also gives 0, not the full scale.
    if (!std::isfinite(x)) {
        return 0;
    }
    // Cuts the fraction off: 0.5 with scale 20 gives 10, 0.99 gives 19, and 1.7 is clamped and
    // gives 20.
    return static_cast<int32_t>(std::clamp(x, 0.0f, 1.0f) * scale);
}

// A colour of four 0-255 components; a shorter list (logged) gives the fallback.
Color colorOf(const std::vector<int32_t>& c, Color fallback, const char* what, int32_t mapId) {
    if (c.size() < 4) {
        LoggerHelper::ErrorF("map_proto {}: {} needs four components, has {}", mapId, what, c.size());
        return fallback;
    }
    // Components past the fourth are ignored and values are not clamped: 255 becomes 1.0 and 51
    // becomes 0.2.
    return {static_cast<float>(c[0]) / 255.0f, static_cast<float>(c[1]) / 255.0f, static_cast<float>(c[2]) / 255.0f,
            static_cast<float>(c[3]) / 255.0f};
}

// A feature's leave call must not stop the scene change.
template <class... A> void leave(const char* what, Hook<void(A...)> WorldServices::*hook, A... args) {
    try {
        WorldHooks::call(what, hook, args...);
    } catch (const std::exception& e) {
        LoggerHelper::Except(e, what);
    }
}

int32_t utcHour() {
    const int64_t h = engine::Time::utcNowSeconds() / 3600;
    // The second modulo keeps the result in 0-23 for times before the epoch: h = -1 gives -1, then
    // 23.
    return static_cast<int32_t>(((h % 24) + 24) % 24);
}

} // namespace

SceneManager::SceneManager() = default;

SceneManager::~SceneManager() {
    endLifetime();
}

std::string SceneManager::getSceneNameByPath(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    // "a/b/city" gives "city", a path without a slash comes back whole, and one that ends in a
    // slash gives an empty name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Maps the table's number to the engine's mode; anything but 1 and 2, 0 included, means
// exponential squared.
engine::FogMode SceneManager::getFogModeType(int32_t modetype) {
    switch (modetype) {
    case 1:
        return engine::FogMode::Linear;
    case 2:
        return engine::FogMode::Exponential;
    default:
        return engine::FogMode::ExponentialSquared;
    }
}

bool SceneManager::isMainCityShowingBuilding() const {
    // Without a registered hook the answer is false, so showScene picks one of the two plain city
    // scenes.
    return WorldHooks::callOr("the city's wall map", &WorldServices::isShowBuilding, false);
}

// One load at a time.

void SceneManager::enqueue(const char* what, std::function<void()> load) {
    // Requests are neither merged nor dropped: two queued scenes both load, in the order they were
    // asked for.
    if (m_loading) {
        LoggerHelper::WarningF("{}: a scene load is running; this one starts after it", what);
        m_pending.push_back(std::move(load));
        return;
    }
    // Set before load() runs, because a refused load clears it again before returning, and a
    // request made from inside load() has to be queued.
    m_loading = true;
    // The new serial makes callbacks still under way from earlier loads ignore themselves.
    ++m_loadSerial;
    load();
}

void SceneManager::startNext() {
    // A loop, since a request may end at once and leave the next one free to run. It stops as soon
    // as a load stays under way.
    while (!m_loading && !m_pending.empty()) {
        // Taken off the queue before it runs, because the request may itself end in startNext or
        // add to m_pending.
        auto next = std::move(m_pending.front());
        m_pending.pop_front();
        m_loading = true;
        ++m_loadSerial;
        next();
    }
}

void SceneManager::refuse(const std::string& why, LoadFinish load_fininsh) {
    LoggerHelper::Error(why);
    // Ends a load that cannot begin. The begin functions call this before they change the current
    // scene, so that one stays as it is.
    m_loading = false;
    if (load_fininsh) {
        // Answered on a later frame, so the caller is not called back from inside its own request.
        // The next queued load starts right below, before this answer arrives.
        runOnLaterFrame([fin = std::move(load_fininsh)] { fin(false); });
    }
    startNext();
}

// Loading a scene.

void SceneManager::showScene(int32_t sceneId, LoadFinish load_fininsh, Process process) {
    // The hour and the wall map state are read when the load begins, not when it is requested, so
    // a queued change to the city uses the values of that later moment.
    enqueue("showScene", [this, sceneId, fin = std::move(load_fininsh), process = std::move(process)]() mutable {
        beginShowScene(sceneId, std::move(fin), std::move(process));
    });
}

void SceneManager::beginShowScene(int32_t sceneId, LoadFinish load_fininsh, Process process) {
    // A failing tutorial hook is logged and must not stop the scene change; m_loading is already
    // set, and an exception here would leave it so.
    try {
        WorldHooks::call("the tutorial at a scene change", &WorldServices::onBeforeChangeScene);
    } catch (const std::exception& e) {
        LoggerHelper::Except(e, "the tutorial at a scene change");
    }
    if (sceneId == SceneDefine::SCENE_ID_MAINCITY) {
        // The server's hour decides when its hook is set, otherwise the UTC hour of the device
        // does.
        const int32_t hour = WorldHooks::callOr("the server clock", &WorldServices::serverHour, utcHour());
        const bool showBuilding = isMainCityShowingBuilding();
        LoggerHelper::Info(std::string("Global.worldMgr.p_isshowbuilding ") + (showBuilding ? "True" : "False"));
        std::string sceneName;
        std::string templateName;
        if (showBuilding) {
            sceneName = SceneDefine::MAIN_BUILDING_PREFIX;
            templateName = SceneDefine::MAIN_BUILDING_PREFABNAME;
        } else {
            templateName = SceneDefine::MAIN_CITY_PREFABNAME;
            // The day falls into blocks of four hours that alternate between two scenes. Hour 5
            // gives 5 / 4 = 1, odd, so MAIN_CITY_BAITIAN; hour 9 gives 2, even, so
            // MAIN_CITY_YEWAN.
            sceneName =
                std::string(SceneDefine::MAIN_CITY_PREFIX) +
                std::string((hour / 4) % 2 == 1 ? SceneDefine::MAIN_CITY_BAITIAN : SceneDefine::MAIN_CITY_YEWAN);
        }
        // Folder and scene share one name, so getSceneNameByPath later yields sceneName again as
        // m_name.
        beginShowSceneNoTable(sceneId, sceneName + "/" + sceneName, templateName, std::move(load_fininsh),
                              std::move(process));
        return;
    }
    const auto* row = mapRow(sceneId);
    if (!row) {
        refuse(fmt::format("showScene: map_proto has no row {}; the scene stays", sceneId), std::move(load_fininsh));
        return;
    }
    beginShowSceneNoTable(sceneId, row->path, row->prefabName, std::move(load_fininsh), std::move(process));
}

void SceneManager::showSceneNoTable(int32_t sceneId, const std::string& resPath, const std::string& prefabName,
                                    LoadFinish load_fininsh, Process process) {
    // Path and prefab name are copied into the request, as the caller's strings may be gone when
    // it runs.
    enqueue("showSceneNoTable", [this, sceneId, resPath, prefabName, fin = std::move(load_fininsh),
                                 process = std::move(process)]() mutable {
        beginShowSceneNoTable(sceneId, resPath, prefabName, std::move(fin), std::move(process));
    });
}

void SceneManager::beginShowSceneNoTable(int32_t sceneId, const std::string& resPath, const std::string& prefabName,
                                         LoadFinish load_fininsh, Process process) {
    MapType newMapType = MapType::NULL_;
    // In spite of the function's name a map row is required for every scene but the login, which
    // gets MapType::NULL_. The check stands before any member changes, so a refusal leaves the
    // current scene intact.
    if (sceneId != SceneDefine::SCENE_ID_LOGIN) {
        const auto* row = mapRow(sceneId);
        if (!row) {
            refuse(fmt::format("showSceneNoTable: map_proto has no row {}; the scene stays", sceneId),
                   std::move(load_fininsh));
            return;
        }
        newMapType = static_cast<MapType>(row->maptype);
    }
    // Saved before m_mapType is overwritten, because Destroy picks the leave hook by the old type.
    const MapType lastMapType = m_mapType;
    m_sceneId = sceneId;
    m_processFun = std::move(process);
    m_mapType = newMapType;
    // A caller with its own progress callback gets no overlay. onProgress makes the same choice,
    // so m_processFun must be set by now and kept until the load ends.
    if (!m_processFun) {
        Services<UIServices>::call("loading overlay", &UIServices::ShowLoading, CHANGE_SCENE, Args{});
    }
    // During the leave hooks m_sceneId and m_mapType already describe the new scene, while m_name
    // and m_curScenePath still describe the old one.
    Destroy(lastMapType, newMapType);
    m_curScenePath = resPath;
    m_loadFinishFun = std::move(load_fininsh);
    m_name = getSceneNameByPath(resPath);
    // Without a template name the scene's own name with the default suffix is used.
    m_prefabName = prefabName.empty() ? m_name + std::string(DEFAULT_PREFAB_SUFFIX) : prefabName;
    startLoadScene();
}

// Takes the old scene down: first the leave hook for its map type, while its objects still exist,
// then the objects, then what was kept about it. Map types without a case have no hook.
void SceneManager::Destroy(MapType lastMapType, MapType newMapType) {
    switch (lastMapType) {
    case MapType::WORLD:
        leave("leaving the city", &WorldServices::leaveMainCityBuildings);
        break;
    // Both field types share one hook, which is told the new type and so can tell a move between
    // fields from a real departure.
    case MapType::MAIN_FIELD:
    case MapType::SECOND_FIELD:
        leave("leaving a field", &WorldServices::fieldSceneLeave, newMapType);
        break;
    case MapType::GUILDESCORT:
        leave("leaving the escort", &WorldServices::guildEscortSceneLeave, newMapType);
        break;
    case MapType::PATA:
        leave("leaving the tower", &WorldServices::leaveTowerScene, false);
        break;
    case MapType::GUILDBATTLE:
        leave("leaving the guild war", &WorldServices::leaveGuildBattleScene, false);
        break;
    case MapType::GUILDBATTLEINBATTLE:
        leave("leaving the guild war battle", &WorldServices::leaveGuildBattleInBattleScene, false);
        break;
    case MapType::GUILDBOSS:
        leave("leaving the guild boss", &WorldServices::leaveGuildBossScene, false);
        break;
    case MapType::TREASURE:
        leave("leaving the treasure map", &WorldServices::gemLeaveTowerScene, false, false);
        break;
    case MapType::DUNGEON:
        leave("leaving the dungeon", &WorldServices::leaveDunGeonScene, false);
        break;
    case MapType::CAMP:
        leave("leaving the camp map", &WorldServices::leaveCampScene, false);
        break;
    default:
        break;
    }
    if (GameObject* r = m_root.get()) {
        // Destroyed at once rather than at the end of the frame, so nothing of the old map is left
        // when the next engine scene starts to load.
        engine::Object::DestroyImmediate(r);
    }
    if (GameObject* p = m_prefabRoot.get()) {
        engine::Object::DestroyImmediate(p);
    }
    m_root.reset();
    m_prefabRoot.reset();
    m_argStack.clear();
    // Drops the references to the old lightmaps, so the unload in waitCameraAndClear does not find
    // them held from here.
    m_backedLightMaps.clear();
    leave("the main interface at a scene change", &WorldServices::onSceneClear);
    // Asks with get, which does not create the manager just to clear it.
    if (Global::get<FlyWordManager>()) {
        Global::get<FlyWordManager>()->clearOnChangeScene();
    }
    Global::use<CameraManager>().onSceneLeave();
}

void SceneManager::startLoadScene() {
    onProgress(START_LOAD_PROCESS_PERCENT, false);
    // The login has an engine scene of its own. Other scenes share one engine scene, and
    // loadSceneObjs puts their map into it afterwards.
    const std::string scene =
        m_sceneId == SceneDefine::SCENE_ID_LOGIN ? m_curScenePath : std::string(SceneDefine::NORMAL_SCENE_PATH);
    const std::string resource = scene + "." + std::string(engine::SceneLoader::SCENE_EXTENSION);
    AssetManager* mgr = World::assetManager();
    if (!mgr) {
        LoggerHelper::Error("scene load: there is no asset manager; " + resource + " is not loaded");
        // Ends the load the regular way, so m_loading is cleared and the queue moves on. The
        // finish callback hears true here, as false comes only from refuse.
        onProgress(100, true);
        return;
    }
    engine::Ref<SceneManager> self(this);
    const uint64_t serial = m_loadSerial;
    mgr->showSceneAutoRelease(
        resource,
        [self, serial] {
            // The manager may be gone or busy with a later load when the file arrives; both cases
            // are ignored.
            if (SceneManager* m = self.get(); m && m->m_loadSerial == serial) {
                m->onLevelLoaded();
            }
        },
        [self, serial](float x) {
            // m_loading is tested as well, so a late report cannot bring the percentage back after
            // the load has ended. File progress fills the range from 0 to
            // FILE_LOADED_PROCESS_PERCENT.
            if (SceneManager* m = self.get(); m && m->m_loadSerial == serial && m->m_loading) {
                m->onProgress(truncPercent(x, static_cast<float>(FILE_LOADED_PROCESS_PERCENT)), false);
            }
        },
        AssetType::SCENE);
}

void SceneManager::onLevelLoaded() {
    KetravoBehaviour* host = World::gameStartBehaviour();
    // Both counters are the coroutine's memory between frames and must start from zero for each
    // load.
    m_clearStep = 0;
    m_cameraWait = 0;
    if (!host) {
        // The game-start behaviour is never none; should it be, the load still ends rather than
        // leave the next scene change waiting.
        LoggerHelper::Error("scene load: no game-start behaviour runs the clearing step; the load ends without it");
        onProgress(100, true);
        return;
    }
    engine::Ref<SceneManager> self(this);
    const uint64_t serial = m_loadSerial;
    // The coroutine calls this function again after every nextFrame, so waitCameraAndClear finds
    // its place through m_clearStep and returns done to end it.
    host->StartCoroutine([self, serial]() -> engine::Yield {
        SceneManager* m = self.get();
        if (!m || m->m_loadSerial != serial) {
            return engine::Yield::done();
        }
        return m->waitCameraAndClear();
    });
}

// Runs once per frame. The first call clears and yields, the second reports CLEAR_PERCENT and goes
// on to the camera test, and further calls repeat that test until the camera is there or the wait
// is used up.
engine::Yield SceneManager::waitCameraAndClear() {
    const bool login = m_sceneId == SceneDefine::SCENE_ID_LOGIN;
    switch (m_clearStep) {
    case 0:
        // Models and effects are cleared before the asset manager purges its cache and the engine
        // unloads, since assets they still held could not be freed.
        Global::use<ModelCacheManager>().clearAll();
        Global::use<EffectManager>().clear();
        if (SoundManager* sound = World::soundManager()) {
            sound->onSceneClear();
        }
        if (AssetManager* mgr = World::assetManager()) {
            mgr->purgeCached();
        }
        engine::AssetStore::UnloadUnusedAssets();
        m_clearStep = 1;
        return engine::Yield::nextFrame();
    case 1:
        // The unload is done by the next frame; freed memory goes back with it.
        onProgress(CLEAR_PERCENT, false);
        m_clearStep = 2;
        [[fallthrough]];
    default:
        break;
    }
    engine::Camera* main = engine::Camera::main();
    if (!login && !main) {
        // With a limit of 3 the first two misses wait a frame and the third goes on without a
        // camera.
        if (++m_cameraWait < CAMERA_WAIT_FRAMES) {
            return engine::Yield::nextFrame();
        }
        LoggerHelper::ErrorF("scene {}: the engine scene has no main camera; the map loads without one", m_name);
    }
    // The login's engine scene is its whole content, so the load ends here without a map or a wait
    // for a camera.
    if (login) {
        onProgress(100, true);
        return engine::Yield::done();
    }
    // `main` is null when the wait ran out; initSceneAfterLoad tests the world camera before
    // placing it.
    Global::use<CameraManager>().setWorldCamera(main);
    loadSceneObjs();
    return engine::Yield::done();
}

std::vector<std::string> SceneManager::mapResources(const std::string& scenePath, const std::string& mapFolder,
                                                    const std::string& mapTemplate, const std::string& lightFolder,
                                                    const std::vector<std::string>& lightmaps) const {
    std::vector<std::string> names;
    // The order is a contract with onLoadSceneObjs, which reads index 0 as the scene template, 1
    // as the map template and the rest as lightmaps.
    names.push_back(PathManager::getScenePrefabPath(scenePath));
    names.push_back(PathManager::getMapPrefab(mapFolder, mapTemplate));
    if (lightmaps.empty()) {
        // A map without lightmaps of its own asks for the default one, so the list never has fewer
        // than three names.
        names.push_back(PathManager::getSceneLightMapPath(lightFolder, DEFALUT_LIGHT_MAP));
    } else {
        for (const std::string& tex : lightmaps) {
            names.push_back(PathManager::getSceneLightMapPath(lightFolder, tex));
        }
    }
    return names;
}

void SceneManager::loadSceneObjs() {
    const auto* row = mapRow(m_sceneId);
    const bool mainCity = m_sceneId == SceneDefine::SCENE_ID_MAINCITY;
    std::string mapFolder = m_name;
    std::string mapTemplate = m_prefabName;
    // The city's scenes share one map folder and template, so these come from the constants, while
    // the lightmap folder below stays m_name and follows the chosen scene.
    if (mainCity) {
        const bool building = isMainCityShowingBuilding();
        mapFolder = building ? SceneDefine::MAIN_BUILDING_PREFIX : SceneDefine::MAIN_CITY_PREFIX;
        mapTemplate = building ? SceneDefine::MAIN_BUILDING_PREFABNAME : SceneDefine::MAIN_CITY_PREFABNAME;
    }
    const std::vector<std::string> names =
        mapResources(m_curScenePath, mapFolder, mapTemplate, m_name, row ? row->lightmap : std::vector<std::string>{});
    AssetManager* mgr = World::assetManager();
    if (!mgr) {
        LoggerHelper::Error("scene load: there is no asset manager for the map content of " + m_name);
        onProgress(100, true);
        return;
    }
    engine::Ref<SceneManager> self(this);
    const uint64_t serial = m_loadSerial;
    mgr->getResources(
        names,
        [self, serial, mainCity](const std::vector<AssetObject>& gos) {
            SceneManager* m = self.get();
            // An outdated result is not shown, but outside the main city its holds must still be
            // given back, as in the regular case below.
            if (!m || m->m_loadSerial != serial) {
                if (!mainCity) {
                    for (const auto& o : gos) {
                        if (AssetManager* a = World::assetManager(); a && o) {
                            a->release(o.get());
                        }
                    }
                }
                return;
            }
            Loaded made = m->onLoadSceneObjs(gos, m->m_sceneId, m->m_name, m->m_prefabName);
            // Both roots must be stored before onProgress: the setup searches m_prefabRoot for the
            // 3D UI, and a next load started from there has to find them in Destroy.
            m->m_root = made.sceneRoot;
            m->m_prefabRoot = made.mapRoot;
            m->onProgress(100, true);
            // The next load may already be running at this point, so only the captured values are
            // used, not the manager's members. The templates are released after the instances are
            // made from them.
            if (!mainCity) {
                for (const auto& o : gos) {
                    if (AssetManager* a = World::assetManager(); a && o) {
                        a->release(o.get());
                    }
                }
            }
        },
        [self, serial](float x) {
            if (SceneManager* m = self.get(); m && m->m_loadSerial == serial && m->m_loading) {
                // Adds 0 to 20 points to CLEAR_PERCENT; half the map content loaded gives
                // CLEAR_PERCENT + 10.
                m->onProgress(CLEAR_PERCENT + truncPercent(x, 20.0f), false);
            }
        },
        mainCity);
}

SceneManager::Loaded SceneManager::onLoadSceneObjs(const std::vector<AssetObject>& gos, int32_t sceneId,
                                                   const std::string& sceneName, const std::string& prefabName) {
    Loaded made;
    // A list shorter than expected reads as "did not load" instead of running past its end.
    auto at = [&gos](size_t i) { return i < gos.size() ? gos[i].get() : nullptr; };
    // Builds the instances and returns them without touching m_root or m_prefabRoot, so additive
    // maps can use it too. When one template is missing, the other is still built.
    if (engine::Object* tpl = at(0)) {
        made.sceneRoot = engine::Instantiate(tpl);
    }
    if (made.sceneRoot) {
        made.sceneRoot->setName(sceneName);
        engine::StaticBatchingUtility::Combine(made.sceneRoot);
    } else {
        LoggerHelper::ErrorF("scene {}: its scene template did not load", sceneName);
    }
    if (engine::Object* tpl = at(1)) {
        made.mapRoot = engine::Instantiate(tpl);
    }
    if (made.mapRoot) {
        made.mapRoot->setName(prefabName);
    } else {
        LoggerHelper::ErrorF("scene {}: its map template {} did not load", sceneName, prefabName);
    }
    std::vector<engine::AssetRef<engine::Texture2D>> maps;
    for (size_t i = 2; i < gos.size(); ++i) {
        auto* tex = dynamic_cast<engine::Texture2D*>(gos[i].get());
        // A texture that is missing or of another type keeps an empty place, because renderers
        // refer to lightmaps by their position in the list.
        maps.emplace_back(tex);
    }
    // Filed under the map's id, so an additive map does not replace the entry of the current
    // scene.
    m_backedLightMaps[sceneId] = std::move(maps);
    return made;
}

void SceneManager::onProgress(int32_t percent, bool isFin) {
    if (m_processFun) {
        // Called through a copy, since the callback may lead to m_processFun being replaced while
        // it runs.
        auto call = m_processFun;
        call(percent);
    } else if (isFin) {
        Services<UIServices>::call("loading overlay", &UIServices::HideLoading, CHANGE_SCENE, Args{});
    } else {
        WorldHooks::call("the loading overlay's percentage", &WorldServices::setLoadingPercent, percent);
    }
    if (!isFin) {
        return;
    }
    // Both callbacks leave the members first: `fin` may start another load, which stores its own
    // callbacks there.
    LoadFinish fin = std::move(m_loadFinishFun);
    m_loadFinishFun = nullptr;
    m_processFun = nullptr;
    // Runs while m_loading is still set, so a scene change requested during the setup is queued,
    // and `fin` finds camera and fog in place.
    initSceneAfterLoad(m_sceneId);
    m_loading = false;
    if (fin) {
        try {
            // A load requested from this callback starts at once, ahead of the queued ones, and
            // startNext below then does nothing. An exception is logged so that the queue still
            // moves on.
            fin(true);
        } catch (const std::exception& e) {
            LoggerHelper::Except(e, "a scene load's finish callback");
        }
    }
    startNext();
}

// After a load.

void SceneManager::initSceneAfterLoad(int32_t SceneId) {
    const auto* row = mapRow(SceneId);
    // A scene without a map row keeps the camera, fog and lightmaps as the engine scene set them.
    if (!row) {
        return;
    }
    CameraManager& cams = Global::use<CameraManager>();
    const bool mainCity = SceneId == SceneDefine::SCENE_ID_MAINCITY;
    // A registered camera that went with an earlier city counts as none.
    if (mainCity && (!cams.getIsIn3DUIRootCamera() || !cams.uiCamera3D()) && m_prefabRoot) {
        if (GameObject* ui3d = m_prefabRoot->findChild("3DUI")) {
            // `true` finds the camera even when its object is inactive.
            if (auto* cam = ui3d->GetComponentInChildren<engine::Camera>(true)) {
                cams.set3DUICamera(cam);
            }
        }
    }
    cams.setCameraShowType(mainCity);
    if (engine::Camera* cam = cams.GetWorldCamera()) {
        // A short position or rotation list is logged and leaves that part of the camera
        // unchanged; the other settings still apply.
        if (row->cameraP.size() >= 3) {
            cam->transform()->setLocalPosition({row->cameraP[0], row->cameraP[1], row->cameraP[2]});
        } else {
            LoggerHelper::ErrorF("map_proto {}: cameraP needs three numbers", SceneId);
        }
        if (row->cameraR.size() >= 3) {
            cam->transform()->setLocalEulerAngles({row->cameraR[0], row->cameraR[1], row->cameraR[2]});
        } else {
            LoggerHelper::ErrorF("map_proto {}: cameraR needs three numbers", SceneId);
        }
        cam->backgroundColor = colorOf(row->cameraBackground, cam->backgroundColor, "cameraBackground", SceneId);
        cam->fieldOfView = row->cameraFOV;
        cam->clearFlags = m_sceneId == SceneDefine::SCENE_ID_MAINCITY ? engine::CameraClearFlags::Depth
                                                                      : engine::CameraClearFlags::Skybox;
    } else {
        LoggerHelper::ErrorF("scene {}: there is no camera to place", SceneId);
    }
    cams.InitCamera(false);
    initMapRender(*row);
    // The login has no entry, as it does not pass through onLoadSceneObjs. setLightmaps replaces
    // the engine's whole list with this scene's.
    if (auto it = m_backedLightMaps.find(SceneId); it != m_backedLightMaps.end()) {
        std::vector<engine::LightmapData> maps;
        maps.reserve(it->second.size());
        for (const auto& tex : it->second) {
            maps.push_back({tex});
        }
        engine::LightmapSettings::setLightmapsMode(engine::LightmapsMode::NonDirectional);
        engine::LightmapSettings::setLightmaps(std::move(maps));
    }
}

// Additive maps.

void SceneManager::showAdditiveBuilding(int32_t newSceneId, std::function<void()> load_fininsh, Process process) {
    // Shares the queue with full scene changes, so a map is never added while a scene is being
    // replaced.
    enqueue("showAdditiveBuilding",
            [this, newSceneId, fin = std::move(load_fininsh), process = std::move(process)]() mutable {
                beginAdditive(newSceneId, std::move(fin), std::move(process));
            });
}

void SceneManager::beginAdditive(int32_t newSceneId, std::function<void()> load_fininsh, Process process) {
    // Nothing of the current scene is destroyed here, and m_sceneId, m_name and the two stored
    // roots stay those of the scene the map is added to.
    const auto* row = mapRow(newSceneId);
    if (!row) {
        // Nothing is loaded; the building loader is not told it finished.
        refuse(fmt::format("showAdditiveBuilding: map_proto has no row {}; nothing is loaded", newSceneId), nullptr);
        return;
    }
    // With no lightmaps recorded yet, the ones the engine uses now are filed under the current
    // scene before the new map adds its own entry.
    if (m_backedLightMaps.empty()) {
        std::vector<engine::AssetRef<engine::Texture2D>> current;
        for (const engine::LightmapData& d : engine::LightmapSettings::lightmaps()) {
            current.push_back(d.lightmapColor);
        }
        m_backedLightMaps[m_sceneId] = std::move(current);
    }
    const std::string sceneName = getSceneNameByPath(row->path);
    const std::string templateName =
        row->prefabName.empty() ? sceneName + std::string(DEFAULT_PREFAB_SUFFIX) : row->prefabName;
    const std::vector<std::string> names = mapResources(row->path, sceneName, templateName, sceneName, row->lightmap);
    AssetManager* mgr = World::assetManager();
    if (!mgr) {
        refuse("showAdditiveBuilding: there is no asset manager", nullptr);
        return;
    }
    engine::Ref<SceneManager> self(this);
    const uint64_t serial = m_loadSerial;
    mgr->getResources(
        names,
        [self, serial, newSceneId, sceneName, templateName,
         fin = std::move(load_fininsh)](const std::vector<AssetObject>& gos) {
            SceneManager* m = self.get();
            if (!m || m->m_loadSerial != serial) {
                return;
            }
            m->onLoadSceneObjs(gos, newSceneId, sceneName, templateName);
            // Cleared before the callback, as in onProgress, so a load requested from `fin` starts
            // at once.
            m->m_loading = false;
            if (fin) {
                try {
                    fin();
                } catch (const std::exception& e) {
                    LoggerHelper::Except(e, "an additive map's finish callback");
                }
            }
            m->startNext();
        },
        [process](float x) {
            if (process) {
                // Goes straight to the caller's callback on a scale of 0 to 100, so 0.25 reports
                // 25; the loading overlay is not touched.
                process(truncPercent(x, 100.0f));
            }
        },
        true);
}

// Render settings.

void SceneManager::initMapRender(const Proto::map_protoItem& row) {
    // The row's settings become the bottom entry of the stack, and any pushed on top before are
    // dropped.
    m_argStack.clear();
    // Needed for the log message about a bad colour; an id that is no number reads as 0.
    const int32_t id = static_cast<int32_t>(std::strtol(row.id.c_str(), nullptr, 10));
    pushRender(Color(0.0f, 0.0f, 0.0f, 1.0f), 0.0f,
               colorOf(row.fogColor, Color(0.0f, 0.0f, 0.0f, 1.0f), "fogColor", id), row.fogEnable == 1,
               getFogModeType(row.fogType), row.fogStart, row.fogEnd, row.fogDensity);
}

void SceneManager::pushRender(Color ambientColor, float ambientIntensity, Color fogColor, bool fog,
                              engine::FogMode fogmode, float fogStart, float fogEnd, float fogDensity) {
    RenderSettingArg arg;
    arg.ambientColor = ambientColor;
    arg.ambientIntensity = ambientIntensity;
    arg.fogColor = fogColor;
    arg.fog = fog;
    arg.fogmode = fogmode;
    // Keeps just the values the mode uses. Start 10, end 50 and density 0.02 are stored as 10, 50,
    // 0 for linear fog and as 0, 0, 0.02 for the exponential modes.
    const bool linear = fogmode == engine::FogMode::Linear;
    arg.fogStart = linear ? fogStart : 0.0f;
    arg.fogEnd = linear ? fogEnd : 0.0f;
    arg.fogDensity = linear ? 0.0f : fogDensity;
    m_argStack.push_back(arg);
    setRenderJob(arg);
}

// Undoes one pushRender by applying the entry below it. Popping the last entry leaves the engine's
// settings as they are, and an empty stack is ignored.
void SceneManager::popRender() {
    if (m_argStack.empty()) {
        return;
    }
    m_argStack.pop_back();
    if (!m_argStack.empty()) {
        setRenderJob(m_argStack.back());
    }
}

void SceneManager::setRenderJob(const RenderSettingArg& render) {
    engine::RenderSettings::setFog(render.fog);
    // With fog off its other values stay untouched in the engine; that does no harm, as switching
    // it on here sets all of them. Ambient light is applied either way.
    if (render.fog) {
        engine::RenderSettings::setFogMode(render.fogmode);
        engine::RenderSettings::setFogColor(render.fogColor);
        engine::RenderSettings::setFogStartDistance(render.fogStart);
        engine::RenderSettings::setFogEndDistance(render.fogEnd);
        engine::RenderSettings::setFogDensity(render.fogDensity);
    }
    engine::RenderSettings::setAmbientLight(render.ambientColor);
    engine::RenderSettings::setAmbientIntensity(render.ambientIntensity);
}

void SceneManager::onPerformanceChange() {
    // Applies the current map's row afresh, which also empties the stack of pushed settings. A
    // scene without a row keeps what it has.
    if (const auto* row = mapRow(m_sceneId)) {
        initMapRender(*row);
    }
}

} // namespace kt
