/*
 * Keeps one list of models whose entries pass between in use, parking and parked, and runs
 * preloads as a coroutine over that same list. loadFromCacheOrCreate marks a parked entry as used
 * or creates an unlisted model; release lists it or frees its entry and passes it to cleanModel,
 * which puts off the parking while a load is running. Scene-object models have a list of their own
 * and are destroyed on release. start comes first, as without the list release destroys what it is
 * given. clearAll raises m_generation, which the preload routine and its counting compare before
 * they go on.
 */
#include "world/model/ModelCacheManager.h"

#include "core/KetravoBehaviour.h"
#include "core/log/LoggerHelper.h"
#include "defs/RoleUtil.h"
#include "engine/Engine.h"
#include "world/WorldServices.h"

#include <algorithm>
#include <cmath>

namespace kt {

using World::BaseModel;
using World::BaseModelPtr;
using World::gameStartBehaviour;
namespace {
// Function-local, so it exists at first use whatever the order in which other statics are set up.
// The reference lets Instance fill the pointer and resetInstance empty it.
std::shared_ptr<ModelCacheManager>& single() {
    static std::shared_ptr<ModelCacheManager> s;
    return s;
}
} // namespace

// Builds the cache on the first call and again on the first one after resetInstance. A shared_ptr
// has to own it, because the load callbacks take weak_from_this and would have nothing to lock
// otherwise.
std::shared_ptr<ModelCacheManager> ModelCacheManager::Instance() {
    auto& s = single();
    if (!s) {
        s = std::make_shared<ModelCacheManager>();
    }
    return s;
}

// Both holders must let go: with either pointer left, the old cache and its models would live on.
void ModelCacheManager::resetInstance() {
    single().reset();
    Global::slot<ModelCacheManager>().reset();
}

IModelCacheManager* ModelCacheManager::sceneModelMgr() {
    return &Global::use<ModelCacheManager>();
}

ModelCacheManager::ModelCacheManager() = default;

// The routine holds the cache only weakly and would end itself at its next step; stopped here, it
// does not run again at all.
ModelCacheManager::~ModelCacheManager() {
    if (m_preload) {
        engine::Engine::instance().stopRoutine(m_preload);
    }
}

void ModelCacheManager::start() {
    m_modelList.emplace();
    m_modelSceneList.clear();
    KetravoBehaviour* host = gameStartBehaviour();
    engine::GameObject* parent = host ? host->gameObject() : nullptr;
    m_modelBox = engine::GameObject::Create("CacheModels", parent);
    m_modelBox->transform()->setPosition({50000.0f, 50000.0f, 50000.0f});
    m_isloading = false;
}

// An absent list differs from an empty one: from here on release destroys what it is given, while
// an empty list would start collecting again.
void ModelCacheManager::onQuit() {
    m_modelList.reset();
}

// Hands out the first free entry that fits, else a new model that joins the list only when it is
// given back. The mount is compared by its resolved model, so two mount rows or grades that lead
// to the same resource share cached models.
BaseModelPtr ModelCacheManager::loadFromCacheOrCreate(int32_t modelId, float fixedScale, ModelType modelType,
                                                      int32_t rideprotoid, int32_t ridegradelevel) {
    const int32_t rideModel = RoleUtil::rideResIdFromTables(rideprotoid, ridegradelevel);
    if (m_modelList) {
        for (ModelCatch& e : *m_modelList) {
            if (!e.isUse && !e.parking && e.model && !e.model->IsDestroyed && e.model->p_modelId == modelId &&
                e.model->getModelType() == modelType && e.model->p_ridemodelId == rideModel) {
                e.isUse = true;
                // NaN means that no scale was asked for; a reused model then gets none set.
                if (!std::isnan(fixedScale)) {
                    e.model->setScale(fixedScale);
                }
                return e.model;
            }
        }
    }
    return BaseModel::create(modelId, 0, modelType, fixedScale, rideprotoid, ridegradelevel);
}

void ModelCacheManager::release(const BaseModelPtr& model) {
    if (!model) {
        return;
    }
    if (!m_modelList) {
        model->onDestroy();
        return;
    }
    // A model the scene change destroyed while its user still held it can never be built again:
    // parked, it would be handed to the next user as a model that never completes. One that was
    // never built (it failed) holds nothing worth reusing and would only fail its next user too.
    if (model->IsDestroyed || (!model->IsLoadingModel && !model->p_ModelNode())) {
        forget(model);
        return;
    }
    auto it =
        std::find_if(m_modelList->begin(), m_modelList->end(), [&](const ModelCatch& e) { return e.model == model; });
    if (it == m_modelList->end()) {
        // The limit counts used entries too and bars only models that are not listed yet. With a
        // limit of 5 and five entries, a sixth model is destroyed here, while one of the five is
        // parked again. Preloads add their entries without this test.
        if (static_cast<int32_t>(m_modelList->size()) >= m_maxCachedNum) {
            model->onDestroy();
            return;
        }
        // push_back may move the storage, so the iterator is taken afresh from the new last entry.
        m_modelList->push_back(ModelCatch{false, model, false});
        it = std::prev(m_modelList->end());
    } else if (!it->isUse && it->parking) {
        // Given back twice (its user's late answer lets go of it again): it is parked already once
        // its load ends.
        return;
    }
    it->isUse = false;
    cleanModel(model, false);
}

void ModelCacheManager::cleanModel(const BaseModelPtr& model, bool isInit) {
    if (model->IsLoadingModel) {
        if (ModelCatch* e = entryOf(model)) {
            e->parking = true;
        }
        std::weak_ptr<BaseModel> weakModel = model;
        std::weak_ptr<ModelCacheManager> weakSelf = weak_from_this();
        // From here the end of the load is answered by the cache. The weak references keep the
        // callback from prolonging the life of the model or the cache.
        model->reSetLoadingModel([weakModel, weakSelf](bool built) {
            auto m = weakModel.lock();
            auto self = weakSelf.lock();
            if (!m || !self) {
                return;
            }
            if (ModelCatch* e = self->entryOf(m)) {
                // Unless the mark is taken off, loadFromCacheOrCreate would pass over the entry
                // for good.
                e->parking = false;
            }
            if (built) {
                // This second pass counts on IsLoadingModel being false by now, else it would only
                // register again. With isInit true the behaviours on the holder are left alone.
                self->cleanModel(m, true);
            } else {
                self->forget(m);
            }
        });
        return;
    }
    // Behaviours on the holder of a finished model are removed so that they do not run on for its
    // next user. They are collected before the first one is destroyed.
    if (!isInit) {
        if (engine::GameObject* holder = model->p_ModelNode()) {
            std::vector<engine::Behaviour*> behaviours;
            holder->GetComponents(behaviours);
            for (engine::Behaviour* b : behaviours) {
                engine::Object::Destroy(b);
            }
        }
    }
    model->cleanToReuse(m_modelBox.get());
}

void ModelCacheManager::setCachedNum(int32_t num) {
    // Zero asks for the default: 0 gives 5, 8 gives 8. A lower limit removes nothing; it only
    // makes release turn new entries away sooner.
    m_maxCachedNum = num == 0 ? MAX_CACHED_NUM : num;
}

void ModelCacheManager::createForSceneModel(int32_t ModelId, std::function<void(engine::GameObject*)> finCall,
                                            float fixedScale, bool isNormal) {
    createForSceneModel(ModelId, std::move(finCall), fixedScale, isNormal ? ModelType::NORMAL : ModelType::BATTLE);
}

void ModelCacheManager::createForSceneModel(int32_t ModelId, std::function<void(engine::GameObject*)> finCall,
                                            float fixedScale, ModelType modelType) {
    BaseModelPtr model = BaseModel::create(ModelId, 0, modelType, fixedScale, 0, 0);
    // The list's reference keeps the model alive through its load, as the callback holds only a
    // weak one. If the model is gone when the load ends, finCall is not run.
    m_modelSceneList.push_back(model);
    std::weak_ptr<BaseModel> weak = model;
    std::weak_ptr<ModelCacheManager> weakSelf = weak_from_this();
    model->asyncCreateModel([weak, weakSelf, ModelId, finCall = std::move(finCall)](bool built) {
        auto m = weak.lock();
        if (!m) {
            return;
        }
        if (!built) {
            // Nothing to show: the model is not kept, and its user hears that nothing came.
            if (auto self = weakSelf.lock()) {
                // m still holds the model, so dropping the list's reference cannot destroy it
                // inside its own callback.
                std::erase(self->m_modelSceneList, m);
            }
            LoggerHelper::ErrorF("scene model {} could not be built; it is left out", ModelId);
        }
        if (finCall) {
            finCall(built ? m->p_ModelNode() : nullptr);
        }
    });
}

void ModelCacheManager::releaseForSceneModel(engine::GameObject* obj) {
    // A null obj would otherwise match the first model that has no node yet and destroy it.
    if (!obj) {
        return;
    }
    auto it = std::find_if(m_modelSceneList.begin(), m_modelSceneList.end(),
                           [obj](const BaseModelPtr& m) { return m->p_ModelNode() == obj; });
    if (it == m_modelSceneList.end()) {
        return;
    }
    // Copied out first: the erase drops the list's reference, and the model must last until
    // onDestroy has run.
    BaseModelPtr model = *it;
    m_modelSceneList.erase(it);
    model->onDestroy();
}

void ModelCacheManager::preLoadModels(const std::vector<int32_t>& modelIds, FinCall FinCall, ProcessCall processCall,
                                      ModelType modelType) {
    std::vector<ModelPreLoadWithRide> list;
    list.reserve(modelIds.size());
    for (int32_t id : modelIds) {
        list.emplace_back(id, 0, 0);
    }
    preLoadModelsWithRide(list, std::move(FinCall), std::move(processCall), modelType);
}

void ModelCacheManager::preLoadModelsWithRide(const std::vector<ModelPreLoadWithRide>& modelIds, FinCall FinCall,
                                              ProcessCall processCall, ModelType modelType) {
    // With nothing to load, the answer comes before this call returns and no percentage is
    // reported. An empty list without FinCall goes on, and the routine just works through the
    // entries already there.
    if (FinCall && modelIds.empty()) {
        FinCall();
        return;
    }
    if (!m_modelList) {
        LoggerHelper::Error("ModelCacheManager: preload before start; the models are not kept");
        m_modelList.emplace();
    }
    for (const ModelPreLoadWithRide& p : modelIds) {
        // Each item gets its own entry, so an id named twice yields two models that can be in use
        // together. Their loads start later, in the routine.
        m_modelList->push_back(ModelCatch{
            false, BaseModel::create(p.p_modeId, 0, modelType, BaseModel::NO_SCALE, p.p_rideprotoId, p.p_ridelevel),
            false});
    }
    startPreload(std::move(FinCall), std::move(processCall));
}

void ModelCacheManager::startPreload(FinCall finCall, ProcessCall processCall) {
    // The game-start behaviour is never none; should it be, the preload is not run, but whoever
    // waits on it still hears that it is over.
    KetravoBehaviour* host = gameStartBehaviour();
    if (!host) {
        LoggerHelper::Error("ModelCacheManager: no game-start behaviour to run the preload on; it ends unrun");
        if (finCall) {
            finCall();
        }
        return;
    }
    m_isloading = true;
    struct Run {
        bool begun = false;
        // The models to account for, taken when the routine begins: a model that leaves the list
        // meanwhile (given back unbuilt, failed) is still counted once.
        std::vector<BaseModelPtr> models;
        size_t index = 0;
        int32_t total = 0;
        int32_t curNum = 0;
        bool lastWait = false;
        uint64_t generation = 0;
        FinCall fin;
        ProcessCall process;
    };
    auto run = std::make_shared<Run>();
    run->generation = m_generation;
    run->fin = std::move(finCall);
    run->process = std::move(processCall);
    std::weak_ptr<ModelCacheManager> weakSelf = weak_from_this();

    // One model accounted for: started by the routine and finished, or found already built or
    // loading for someone else (so a preload never waits for a model nobody will count).
    auto counted = [weakSelf, run] {
        auto self = weakSelf.lock();
        if (!self || run->generation != self->m_generation) {
            return;
        }
        run->curNum += 1;
        if (run->process && run->total > 0) {
            // Whole percent, rounded down: of 3 models the first reports 33, the second 66 and the
            // third 100.
            run->process(run->curNum * 100 / run->total);
        }
        if (run->curNum == run->total) {
            // Cleared before onPrepareFin, whose callback may start another preload and set the
            // flag again; clearing it afterwards would undo that.
            self->m_isloading = false;
            self->onPrepareFin(run->fin);
        }
    };

    m_preload = host->StartCoroutine([weakSelf, run, counted]() -> engine::Yield {
        auto self = weakSelf.lock();
        if (!self || run->generation != self->m_generation || !self->m_modelList) {
            return engine::Yield::done();
        }
        if (!run->begun) {
            run->begun = true;
            for (const ModelCatch& e : *self->m_modelList) {
                // The whole list is taken, not just this request: two built entries plus three new
                // ones give a total of 5, and the built ones count as soon as their turn comes.
                run->models.push_back(e.model);
            }
            run->total = static_cast<int32_t>(run->models.size());
            run->curNum = 0;
        }
        if (run->index < run->models.size()) {
            BaseModelPtr model = run->models[run->index];
            ++run->index;
            // Counted on the load observer, which a user that takes the model meanwhile does not
            // replace; a model that cannot be built is counted and no longer kept.
            auto observe = [weakSelf, counted, weak = std::weak_ptr<BaseModel>(model)](bool built) {
                auto cache = weakSelf.lock();
                auto m = weak.lock();
                if (!built && cache && m) {
                    // Dropped before it is counted, because the last count runs onPrepareFin,
                    // which would otherwise clean a model that was never built.
                    cache->forget(m);
                }
                counted();
            };
            if (model && !model->IsLoadingModel && !model->p_ModelNode() && !model->IsDestroyed &&
                self->isListed(model)) {
                // Attached before the load starts, so that an end coming within asyncCreateModel
                // is heard too.
                model->addLoadObserver(observe);
                model->asyncCreateModel([](bool) {});
            } else if (model && model->IsLoadingModel) {
                model->addLoadObserver(observe);
            } else {
                counted();
            }
            return engine::Yield::nextFrame();
        }
        if (!run->lastWait) {
            run->lastWait = true;
            return engine::Yield::nextFrame();
        }
        // With no models at all `counted` never runs; 0 >= 0 then clears the flag here.
        if (run->curNum >= run->total && run->generation == self->m_generation) {
            self->m_isloading = false;
        }
        return engine::Yield::done();
    });
}

void ModelCacheManager::forget(const BaseModelPtr& model) {
    // Only the reference goes: the model may be inside its own load's end, and goes with its last
    // holder.
    if (m_modelList) {
        std::erase_if(*m_modelList, [&](const ModelCatch& e) { return e.model == model; });
    }
}

// The pointer leads into the vector's storage and holds only until the list next changes, so it
// must be used at once.
ModelCacheManager::ModelCatch* ModelCacheManager::entryOf(const BaseModelPtr& model) {
    if (!m_modelList) {
        return nullptr;
    }
    auto it =
        std::find_if(m_modelList->begin(), m_modelList->end(), [&](const ModelCatch& e) { return e.model == model; });
    return it == m_modelList->end() ? nullptr : &*it;
}

bool ModelCacheManager::isListed(const BaseModelPtr& model) const {
    return m_modelList &&
           std::any_of(m_modelList->begin(), m_modelList->end(), [&](const ModelCatch& e) { return e.model == model; });
}

void ModelCacheManager::onPrepareFin(const FinCall& finCall) {
    if (m_modelList) {
        std::vector<BaseModelPtr> free;
        for (const ModelCatch& e : *m_modelList) {
            // A preloaded model may already have been taken by a user; cleaning it would pull it
            // away from that user.
            if (!e.isUse && e.model) {
                free.push_back(e.model);
            }
        }
        for (auto& m : free) {
            m->cleanToReuse(m_modelBox.get());
        }
    }
    if (finCall) {
        finCall();
    }
}

int32_t ModelCacheManager::getLoadedNum() const {
    if (!m_modelList) {
        return 0;
    }
    return static_cast<int32_t>(std::count_if(m_modelList->begin(), m_modelList->end(),
                                              [](const ModelCatch& e) { return e.model && !e.model->IsLoadingModel; }));
}

void ModelCacheManager::clearAll() {
    // Raised first, so a load that ends during the destruction below finds another number in
    // `counted` and reports nothing.
    ++m_generation;
    if (m_preload) {
        engine::Engine::instance().stopRoutine(m_preload);
        m_preload = {};
    }
    m_isloading = false;
    if (!m_modelList) {
        return;
    }
    // Moved out so that whatever onDestroy calls back into finds an empty list and cannot disturb
    // this loop.
    auto entries = std::move(*m_modelList);
    m_modelList->clear();
    for (ModelCatch& e : entries) {
        if (e.model) {
            e.model->onDestroy();
        }
    }
}

void ModelCacheManager::ApplicationPauseHook(bool /*pause*/) {
    // A running preload has its models listed with isUse false, and they would be destroyed under
    // it.
    if (!m_modelList || m_isloading) {
        return;
    }
    // Only the parked models go: one still in use belongs to a live object (a battle unit), and
    // taking it away would leave that object without its model.
    std::vector<BaseModelPtr> gone;
    std::vector<ModelCatch> kept;
    for (ModelCatch& e : *m_modelList) {
        if (e.isUse) {
            kept.push_back(std::move(e));
        } else if (e.model) {
            gone.push_back(std::move(e.model));
        }
    }
    *m_modelList = std::move(kept);
    // Destroyed only after the list holds just the kept entries, so a call back into the cache
    // meets no dying model.
    for (auto& m : gone) {
        m->onDestroy();
    }
}

} // namespace kt
