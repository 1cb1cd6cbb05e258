/*
 * Turns a view of the main city on and off, loading an interior's scene the first time it is asked
 * for. setCityEnable is the way in for showing: a loaded view is switched on at once, an unloaded
 * one goes through preLoad, the additive load, initCity, waitAllReady and finishWait. Two flags
 * carry the state: isLoaded says the roots may be switched, m_loading says the models are still
 * awaited, and both are true for part of a load. finishWait is where a started load ends, takes
 * the overlay down and calls back those who asked.
 */
#include "features/world_map/WorldCityBuilding.h"

#include "core/KetravoBehaviour.h"
#include "core/log/LoggerHelper.h"
#include "defs/LoadingDefine.h"
#include "defs/SceneDefine.h"
#include "features/login/loading/LoadingManager.h"
#include "tables/RowLookup.h"
#include "tables/map_scene.h"
#include "world/WorldServices.h"
#include "world/scene/SceneEffects.h"
#include "world/scene/SceneManager.h"
#include "world/scene/SceneModel.h"

#include <string>

namespace kt {

using LT = Module::LoadingDefine::LoadingType;

// Empty for the city; initCity uses this name for the interiors alone and takes the city's roots
// from the scene manager.
std::string_view WorldCityBuilding::rootName(MainCityCameraType type) {
    switch (type) {
    case MainCityCameraType::School:
        return STR_WORLD_SCHOOL;
    case MainCityCameraType::BLACKMARKET:
        return STR_WORLD_MARKET;
    case MainCityCameraType::Pub:
        return STR_WORLD_PUB;
    case MainCityCameraType::Guild:
        return STR_WORLD_GUILD;
    case MainCityCameraType::City:
        break;
    }
    return {};
}

// Gives the fixed row to look up, not proof that the table holds it: preLoad calls find on it
// before it starts a load.
const Proto::FixedRow<Proto::map_proto>& WorldCityBuilding::mapRowOf(MainCityCameraType type) {
    namespace rows = Proto::fixed_rows;
    // Ties each fixed row to its scene id at compile time, so a changed id on either side stops
    // the build instead of pairing a view with another scene's row.
    static_assert(rows::CITY_SCENE.id() == SceneDefine::SCENE_ID_MAINCITY &&
                      rows::SCENE_MAGIC_SCHOOL.id() == SceneDefine::SCENE_ID_MAGICSCHOOL &&
                      rows::SCENE_BLACK_MARKET.id() == SceneDefine::SCENE_ID_BLACKMARKET &&
                      rows::SCENE_PUB.id() == SceneDefine::SCENE_ID_PUB &&
                      rows::SCENE_GUILD.id() == SceneDefine::SCENE_ID_GUILD,
                  "a view's map row is its scene's");
    switch (type) {
    case MainCityCameraType::School:
        return rows::SCENE_MAGIC_SCHOOL;
    case MainCityCameraType::BLACKMARKET:
        return rows::SCENE_BLACK_MARKET;
    case MainCityCameraType::Pub:
        return rows::SCENE_PUB;
    case MainCityCameraType::Guild:
        return rows::SCENE_GUILD;
    case MainCityCameraType::City:
        break;
    }
    return rows::CITY_SCENE;
}

// A number cast to the enum that matches no view ends the switch and gives 0.
int32_t WorldCityBuilding::sceneIdOf(MainCityCameraType type) {
    switch (type) {
    case MainCityCameraType::City:
        return SceneDefine::SCENE_ID_MAINCITY;
    case MainCityCameraType::School:
        return SceneDefine::SCENE_ID_MAGICSCHOOL;
    case MainCityCameraType::BLACKMARKET:
        return SceneDefine::SCENE_ID_BLACKMARKET;
    case MainCityCameraType::Pub:
        return SceneDefine::SCENE_ID_PUB;
    case MainCityCameraType::Guild:
        return SceneDefine::SCENE_ID_GUILD;
    }
    return 0;
}

WorldCityBuilding::WorldCityBuilding(MainCityCameraType type) : p_type(type), p_sceneId(sceneIdOf(type)) {}

// A wait still running belongs to the game-start behaviour, not to the view, so it has to be
// stopped there. The host is looked up again because it may be gone by now.
WorldCityBuilding::~WorldCityBuilding() {
    if (m_wait) {
        if (KetravoBehaviour* host = World::gameStartBehaviour()) {
            host->StopCoroutine(m_wait);
        }
    }
}

// Finds the two roots and gathers what lies under the content root. It must run once the scene is
// in: WorldManager calls it for the city after the scene load, preLoad for an interior from the
// loader's callback.
void WorldCityBuilding::initCity() {
    if (p_type == MainCityCameraType::City) {
        CityGo = engine::Ref<engine::GameObject>(Global::use<SceneManager>().root());
        CityThingGo = engine::Ref<engine::GameObject>(Global::use<SceneManager>().prefabRoot());
        // The city is already loaded when its view is made, so it marks itself; an interior is
        // marked by preLoad's callback.
        isLoaded = true;
    } else {
        const std::string name(rootName(p_type));
        CityGo = engine::Ref<engine::GameObject>(engine::GameObject::Find(name));
        // The content root is found by the scene root's name with the scene manager's suffix
        // added, so both objects must keep matching names in the scene.
        CityThingGo = engine::Ref<engine::GameObject>(
            engine::GameObject::Find(name + std::string(SceneManager::DEFAULT_PREFAB_SUFFIX)));
    }
    if (!CityGo || !CityThingGo) {
        LoggerHelper::ErrorF("world: the view of scene {} has no scene root or content root", p_sceneId);
    }
    // Emptied before the early return, so a second run neither doubles the entries nor keeps those
    // of an earlier content root. With no content root both lists stay empty and waitAllReady
    // finishes at once.
    m_models.clear();
    m_effects.clear();
    if (!CityThingGo) {
        return;
    }
    std::vector<SceneModel*> models;
    CityThingGo->GetComponentsInChildren(models, true);
    for (SceneModel* m : models) {
        m_models.emplace_back(m);
    }
    std::vector<SceneEffects*> effects;
    CityThingGo->GetComponentsInChildren(effects, true);
    for (SceneEffects* e : effects) {
        m_effects.emplace_back(e);
    }
}

// Switches both roots together, each checked on its own as one may not have been found.
void WorldCityBuilding::setEnable(bool enable) {
    if (!isLoaded) {
        return;
    }
    if (CityGo) {
        CityGo->SetActive(enable);
    }
    if (CityThingGo) {
        CityThingGo->SetActive(enable);
    }
}

// Shows or hides the view. Showing calls fin after the scene's own set-up, at once or when the
// load ends; hiding a view that is not loaded does nothing and does not call fin.
void WorldCityBuilding::setCityEnable(bool enable, Fin fin, Process process) {
    if (enable) {
        if (isLoaded) {
            setEnable(true);
            // Runs after the roots are active and before fin, the same order as on the loading
            // path below.
            Global::use<SceneManager>().initSceneAfterLoad(p_sceneId);
            if (fin) {
                fin();
            }
            return;
        }
        // Passes false for needDisable, so the view stays on even if an earlier preload of the
        // same scene asked for it to be left off.
        preLoad(
            [this, fin = std::move(fin)] {
                Global::use<SceneManager>().initSceneAfterLoad(p_sceneId);
                if (fin) {
                    fin();
                }
            },
            std::move(process), false);
        return;
    }
    if (isLoaded) {
        setEnable(false);
        if (fin) {
            fin();
        }
    }
}

void WorldCityBuilding::preLoad(Fin fin, Process process, bool needDisable) {
    // isLoaded alone is not enough: the loader's callback sets it while the scene models are still
    // coming in, and a caller arriving then has to join the waiting ones.
    if (isLoaded && !m_loading) {
        // Already loaded: the caller goes on at once, as its own chain (and its overlay) waits for it.
        if (needDisable) {
            setEnable(false);
        }
        if (fin) {
            fin();
        }
        return;
    }
    if (m_loading) {
        // One load serves both callers: the later one goes on when it ends, as its overlay waits.
        LoggerHelper::InfoF("world: scene {} is loading already; the later preload waits for it", p_sceneId);
        // Keeps the caller's fin and its wish to hide; progress goes on reaching the first
        // caller's process.
        m_waiting.push_back({std::move(fin), needDisable});
        return;
    }
    // The scene loader refuses a scene without a map row and never calls back. The view stays
    // unloaded, and the caller goes on without it, so that its overlay comes down.
    if (!mapRowOf(p_type).find("the view is not loaded and the caller goes on without it")) {
        if (fin) {
            fin();
        }
        return;
    }
    // Set before the loader is called, so that finishWait clears it afterwards even if the
    // callback comes at once.
    m_loading = true;
    Global::use<LoadingManager>().ShowLoading(LT::BUILDING_LOAD);
    Global::use<SceneManager>().showAdditiveBuilding(
        p_sceneId,
        engine::whileAlive(this,
                           [this, fin = std::move(fin), needDisable]() mutable {
                               // Must come before waitAllReady, which may finish at once:
                               // setEnable ignores a view that is not marked loaded.
                               isLoaded = true;
                               initCity();
                               waitAllReady(std::move(fin), needDisable);
                           }),
        std::move(process));
}

// Ends a load: flags and overlay first, then the view's visibility, then the callbacks, first
// caller before the later ones. A callback therefore finds the view loaded and may call preLoad or
// setEnable again.
void WorldCityBuilding::finishWait(const Fin& load_fininsh, bool needDisable) {
    m_loading = false;
    m_wait = {};
    Global::use<LoadingManager>().HideLoading(LT::BUILDING_LOAD);
    // The list is moved out, so a callback that queues a new caller does not change the list being
    // walked.
    std::vector<Waiting> waiting = std::move(m_waiting);
    m_waiting.clear();
    // The view is left off only when no caller wants it shown.
    bool disable = needDisable;
    for (const Waiting& w : waiting) {
        // For example, a preload with true joined by a show with false gives true && false, so the
        // view stays on.
        disable = disable && w.needDisable;
    }
    if (disable) {
        setEnable(false);
    }
    if (load_fininsh) {
        load_fininsh();
    }
    for (const Waiting& w : waiting) {
        if (w.fin) {
            w.fin();
        }
    }
}

// Goes to finishWait on each way out, with no models, with no host to wait on, or when the count
// is full, since the overlay comes down there.
void WorldCityBuilding::waitAllReady(Fin load_fininsh, bool needDisable) {
    if (m_models.empty()) {
        finishWait(load_fininsh, needDisable);
        return;
    }
    KetravoBehaviour* host = World::gameStartBehaviour();
    if (!host) {
        LoggerHelper::Error("world: no game-start behaviour to wait for the scene models on");
        finishWait(load_fininsh, needDisable);
        return;
    }
    // Shared between the coroutine's steps. It puts the finish one frame after the count is full:
    // with three models, two loaded and one destroyed, the count is 3 of 3, this turns true, and
    // the next step calls finishWait.
    auto reached = std::make_shared<bool>(false);
    m_wait = host->StartCoroutine(
        [self = engine::Ref<WorldCityBuilding>(this), reached, fin = std::move(load_fininsh), needDisable]() {
            // The view may be gone between two frames; the wait then ends without calling back.
            if (!self) {
                return engine::Yield::done();
            }
            WorldCityBuilding* me = self.get();
            if (*reached) {
                me->finishWait(fin, needDisable);
                return engine::Yield::done();
            }
            size_t ready = 0;
            for (const auto& m : me->m_models) {
                // A model destroyed before it finished counts as ready, so the wait always ends.
                ready += (!m || m->isLoadFin || m->isDestroy) ? 1 : 0;
            }
            *reached = ready >= me->m_models.size();
            return engine::Yield::nextFrame();
        });
}

} // namespace kt
