/*
 * Loads the parts a model wears, puts them on its character and gives their assets back to the
 * asset manager. m_equipDict holds the current part of a key, loading or shown, and
 * m_replacedEquipDict the former one, which stays visible until its successor is on. A change runs
 * from asyncLoadEquipItemOne through createLoader and startLoader to takeArrival, which checks and
 * counts the assets; the last arrival leads to equipOne, which lets the former part go.
 * loadEquipAll starts from the model's data instead. recordAllNaked has to run before a part goes
 * on, as removeEquip brings back what it recorded.
 */
#include "world/model/ModelEquipSlots.h"

#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ModelDefine.h"
#include "engine/Prefab.h"
#include "tables/RowLookup.h"
#include "tables/resource_model.h"
#include "world/WorldServices.h"
#include "world/model/BaseModel.h"

#include <algorithm>
#include <fmt/format.h>

namespace kt::World {
namespace {

// The path service names no folder for resource parts; they live beside the other equipment.
std::string orEquipFolder(std::string path, const std::string& name, const char* ext) {
    // A path from the service is used as it is; an empty one is built from the name, so "axe" with
    // ".mat" becomes "Prefabs/Equip/axe.mat".
    return path.empty() ? "Prefabs/Equip/" + name + ext : path;
}

std::string equipMeshPath(const std::string& name) {
    return orEquipFolder(PathManager::getEquipMeshResource(name), name, ".prefab");
}

std::string equipMaterialPath(const std::string& name) {
    return orEquipFolder(PathManager::getEquipMaterialResource(name), name, ".mat");
}

// Null and an absent manager are both passed over, so callers need not test what they hold.
void releaseObject(const engine::Object* obj) {
    if (!obj) {
        return;
    }
    if (AssetManager* mgr = assetManager()) {
        mgr->release(obj);
    }
}

// A loaded asset may be an object itself or a prefab, whose root is then wanted. Any other kind,
// and null, gives nullptr.
engine::GameObject* templateRoot(engine::Object* obj) {
    if (auto* go = dynamic_cast<engine::GameObject*>(obj)) {
        return go;
    }
    if (auto* prefab = dynamic_cast<engine::Prefab*>(obj)) {
        return prefab->root();
    }
    return nullptr;
}

void switchLighting(engine::SkinnedMeshRenderer& r) {
    r.castShadows = false;
    r.receiveShadows = false;
    r.useLightProbes = true;
}

} // namespace

// A resource part swaps mesh and material on a renderer the character already has; an instance
// part is hung below one of its nodes. startLoader, equipOne and removeEquip all branch on this
// answer, so it must stay the same for a key as long as a part is held.
int32_t ModelEquipSlots::getLoaderType(int32_t key) {
    return key == AttrKeyDefine::ATTR_ARM_DISPLAYID ? LOADER_TYPE_RESOURCE : LOADER_TYPE_INSTACE;
}

// An empty name means that there is no slot; slotRenderer and equipOne test for it before they
// search.
std::string ModelEquipSlots::getSlot(int32_t key, int32_t /*index*/) {
    if (key == AttrKeyDefine::ATTR_ARM_DISPLAYID) {
        return std::string(ModelDefine::PART_WUQI);
    }
    LoggerHelper::Error("getSlot Error key :" + std::to_string(key));
    return {};
}

engine::GameObject* ModelEquipSlots::character() const {
    return m_model.p_Node();
}

// Keeps the model's data in step with the slot: the part asked for, the one put back after a
// failure, or 0 for none. Without data nothing is written.
void ModelEquipSlots::setBag(int32_t key, int32_t protoid) {
    if (const BaseDataPtr& bag = m_model.getData()) {
        bag->update(key, AttrValue(protoid));
    }
}

// Queries

bool ModelEquipSlots::isInEquip(int32_t key, int32_t protoid, bool isReplaced) {
    // More than a query when isReplaced is set: a different part under the key is then taken out
    // of m_equipDict to make room for the new loader. A part that is still loading counts as
    // equipped.
    auto it = m_equipDict.find(key);
    if (it == m_equipDict.end()) {
        return false;
    }
    if (it->second->protoid == protoid) {
        return true;
    }
    if (isReplaced) {
        replaceRemoveEquip(key, it->second);
    }
    return false;
}

bool ModelEquipSlots::holds(const EquipPtr& equip) const {
    // Compares the loader itself and not its protoid: when a part is taken off and asked for
    // again, late assets of the first loader must not pass for those of the second.
    auto it = m_equipDict.find(equip->key);
    return it != m_equipDict.end() && it->second == equip;
}

bool ModelEquipSlots::isEquiped(int32_t key, int32_t protoid) {
    return isInEquip(key, protoid, false);
}

bool ModelEquipSlots::isInloading() const {
    // Any count but 0 is loading, so a loader fresh from createLoader, at -1, qualifies before its
    // assets are requested.
    return std::any_of(m_equipDict.begin(), m_equipDict.end(),
                       [](const auto& entry) { return entry.second->loadingNum != 0; });
}

// Changing parts

void ModelEquipSlots::asyncLoadEquipItemOne(int32_t key, int32_t protoid, CompleteCall completeCall) {
    // For 0, or the part the slot already has or is loading, nothing happens and completeCall is
    // not run. The test also moves a different part aside: with 5 shown and 7 asked for, 5 goes to
    // m_replacedEquipDict, 7 loads, equipOne puts it on and 5 is released.
    if (protoid == 0 || isInEquip(key, protoid, true)) {
        return;
    }
    setBag(key, protoid);
    EquipPtr loader = createLoader(key, protoid);
    startLoader(loader, [this, loader, completeCall = std::move(completeCall)] {
        equipOne(loader);
        if (completeCall) {
            completeCall();
        }
    });
}

void ModelEquipSlots::replaceRemoveEquip(int32_t key, const EquipPtr& oldEquip) {
    // oldEquip may refer to the very entry that the erase destroys, as it does when isInEquip
    // calls, so a copy keeps the part alive.
    EquipPtr old = oldEquip;
    m_equipDict.erase(key);
    // A part still loading was never put on and can go at once. With 5 shown, 7 loading and 9
    // asked for, 7 is released and 5 stays in m_replacedEquipDict until 9 is in.
    if (old->loadingNum != 0) {
        releaseEquip(old);
        return;
    }
    // A part replaced before is let go: only the one shown now stays until the successor is in.
    if (auto it = m_replacedEquipDict.find(key); it != m_replacedEquipDict.end() && it->second != old) {
        releaseEquip(it->second);
    }
    m_replacedEquipDict[key] = old;
}

void ModelEquipSlots::removeEquip(int32_t key) {
    setBag(key, 0);
    // The recorded bare look goes back on the renderer before the part's own mesh and material are
    // released, so the renderer is not left with released assets.
    if (getLoaderType(key) == LOADER_TYPE_RESOURCE) {
        unEquipOneByResource(key);
    }
    if (auto it = m_equipDict.find(key); it != m_equipDict.end()) {
        EquipPtr equip = it->second;
        m_equipDict.erase(it);
        releaseEquip(equip);
    }
    // A part kept on while its successor loaded goes too; otherwise nothing would ever let it go.
    if (auto it = m_replacedEquipDict.find(key); it != m_replacedEquipDict.end()) {
        EquipPtr old = it->second;
        m_replacedEquipDict.erase(it);
        releaseEquip(old);
    }
}

void ModelEquipSlots::releaseEquip(const EquipPtr& equip) {
    if (!equip) {
        return;
    }
    // The part is emptied while it is released, so a second call for it gives nothing back twice.
    // smr points into a loaded template and has to go along with it.
    auto loaded = std::move(equip->finGOList);
    equip->finGOList.clear();
    for (const auto& obj : loaded) {
        releaseObject(obj.get());
    }
    releaseObject(equip->mat.get());
    equip->mat.reset();
    equip->smr.reset();
}

void ModelEquipSlots::releaseAll() {
    for (auto* dict : {&m_equipDict, &m_replacedEquipDict}) {
        // The dict is emptied before the releases. A load still under way then fails the holds
        // test in takeArrival, and its assets are handed back when they come.
        auto parts = std::move(*dict);
        dict->clear();
        for (auto& [key, equip] : parts) {
            releaseEquip(equip);
        }
    }
    m_nakedPartDict.clear();
}

// Loading

ModelEquipSlots::EquipPtr ModelEquipSlots::createLoader(int32_t key, int32_t protoid) {
    LoggerHelper::Debug(fmt::format("createLoader key:{} protoid:{}", key, protoid));
    auto loader = std::make_shared<EquipModel>();
    loader->key = key;
    loader->protoid = protoid;
    // -1 marks a loader whose assets are not requested yet. The load functions set the real count,
    // arrivals bring it down, and 0 means that all are in.
    loader->loadingNum = -1;
    m_equipDict[key] = loader;
    return loader;
}

void ModelEquipSlots::startLoader(const EquipPtr& loader, CompleteCall completeCall) {
    LoggerHelper::Debug("startLoader " + std::to_string(loader->key));
    if (getLoaderType(loader->key) == LOADER_TYPE_RESOURCE) {
        loadItemForResources(loader, std::move(completeCall));
    } else {
        loadItemForInstance(loader, std::move(completeCall));
    }
}

void ModelEquipSlots::failLoader(const EquipPtr& loader, const std::string& why) {
    LoggerHelper::Error(why);
    releaseEquip(loader);
    // A loader that was replaced or removed meanwhile must leave the slot and the data alone,
    // since they now belong to another part or to none.
    if (!holds(loader)) {
        return;
    }
    // Once the loader is out of the dict, the other asset of the same part fails the holds test on
    // arrival and goes straight back to the manager.
    m_equipDict.erase(loader->key);
    // The slot keeps showing the part it had.
    int32_t shown = 0;
    // With 5 put aside and 7 failing, 5 becomes the current part again and the data says 5. With
    // nothing put aside the data says 0.
    if (auto it = m_replacedEquipDict.find(loader->key); it != m_replacedEquipDict.end()) {
        shown = it->second->protoid;
        m_equipDict[loader->key] = it->second;
        m_replacedEquipDict.erase(it);
    }
    setBag(loader->key, shown);
}

const Proto::model_configItem* ModelEquipSlots::partRow(const EquipPtr& loader) {
    // A row is returned only when there is an asset manager too, which is why the callers test the
    // row alone. On nullptr the loader has already been failed, and they just return.
    const auto* row = Proto::findRow<Proto::model_config>(loader->protoid, Proto::mayLack);
    if (!row || !assetManager()) {
        failLoader(loader, fmt::format("equipment part {} for slot {} is not loaded: {}", loader->protoid, loader->key,
                                       row ? "there is no asset manager" : "model_config has no such row"));
        return nullptr;
    }
    return row;
}

bool ModelEquipSlots::takeArrival(const std::weak_ptr<BaseModel>& model, const EquipPtr& loader,
                                  const engine::Object* obj, const std::string& path) {
    auto owner = model.lock();
    // An arrival for a destroyed model or a part no longer in its slot has no taker, so it is
    // released here, or it would stay loaded. This comes before the null test, because a failed
    // load of an abandoned part is no error worth reporting.
    if (!owner || owner->IsDestroyed || !holds(loader)) {
        releaseObject(obj);
        return false;
    }
    if (!obj) {
        failLoader(loader,
                   fmt::format("equipment part {} for slot {}: {} did not load", loader->protoid, loader->key, path));
        return false;
    }
    // Only accepted arrivals count down, so 0 is reached when each requested asset has been
    // delivered and taken.
    --loader->loadingNum;
    return true;
}

void ModelEquipSlots::loadItemForInstance(const EquipPtr& loader, CompleteCall completeCall) {
    const Proto::model_configItem* row = partRow(loader);
    AssetManager* mgr = assetManager();
    if (!row) {
        return;
    }
    const std::vector<std::string> names{row->prefab};
    // Set before the first request, since an answer that comes within getInstance already counts
    // down from it. One prefab name makes it 1.
    loader->loadingNum = static_cast<int32_t>(names.size());
    std::weak_ptr<BaseModel> model = m_model.weak_from_this();
    for (size_t i = 0; i < names.size(); ++i) {
        LoggerHelper::Debug("loadItemForInstance " + names[i]);
        const bool first = i == 0;
        mgr->getInstance(
            PathManager::getEquipModelPrefab(names[i]),
            [this, model, loader, first, completeCall](const std::string& path, engine::GameObject* instance) {
                if (!takeArrival(model, loader, instance, path)) {
                    return;
                }
                engine::AssetRef<engine::Object> ref(instance);
                // The first name's instance goes to the front whatever the order of arrival.
                if (first) {
                    loader->finGOList.insert(loader->finGOList.begin(), ref);
                } else {
                    loader->finGOList.push_back(ref);
                }
                if (loader->loadingNum == 0 && completeCall) {
                    completeCall();
                }
            },
            nullptr, AssetType::NORMAL_ASSET);
    }
}

void ModelEquipSlots::loadItemForResources(const EquipPtr& loader, CompleteCall completeCall) {
    const Proto::model_configItem* row = partRow(loader);
    AssetManager* mgr = assetManager();
    if (!row) {
        return;
    }
    const std::string meshPath = equipMeshPath(row->fbx);
    const std::string materialPath = equipMaterialPath(row->material);
    const std::string slot = getSlot(loader->key);
    // One for the mesh and one for the material, set before either request. They may arrive in any
    // order: the first brings the count to 1, the second to 0, and that one runs completeCall.
    loader->loadingNum = 2;
    LoggerHelper::Debug("loadItemForResources " + meshPath + " " + materialPath);
    std::weak_ptr<BaseModel> model = m_model.weak_from_this();
    // Both arrivals share the checks; each then keeps its own kind of asset.
    auto arrive = [this, model, loader, completeCall](const std::string& path, const AssetObject& obj, const char* what,
                                                      auto keep) {
        LoggerHelper::Debug(fmt::format("loadItemForResources {} Fin{}", what, path));
        if (!takeArrival(model, loader, obj.get(), path)) {
            return;
        }
        // Stored before the count is tested, because completeCall may lead to equipOne, which
        // needs the mesh and the material in place.
        keep(obj);
        LoggerHelper::Debug(fmt::format("loadItemForResources {} Fin {}  {}", what, path, loader->loadingNum));
        if (loader->loadingNum == 0 && completeCall) {
            completeCall();
        }
    };
    mgr->getResource(
        meshPath,
        [arrive, loader, meshPath, slot](const AssetObject& obj) {
            arrive(meshPath, obj, "meshPath", [&](const AssetObject& o) {
                loader->finGOList.push_back(o);
                engine::GameObject* root = templateRoot(o.get());
                // The template is expected to name the part's child exactly like the slot on the
                // character.
                engine::GameObject* part = root ? root->findChildExact(slot) : nullptr;
                loader->smr = part ? part->findComponent<engine::SkinnedMeshRenderer>() : nullptr;
                if (!loader->smr) {
                    LoggerHelper::ErrorF("equipment mesh {} has no skinned renderer on a child named {}", meshPath,
                                         slot);
                }
            });
        },
        nullptr, false);
    mgr->getResource(
        materialPath,
        [arrive, loader, materialPath](const AssetObject& obj) {
            arrive(materialPath, obj, "materialPath", [&](const AssetObject& o) {
                loader->mat = o.as<engine::Material>();
                if (!loader->mat) {
                    LoggerHelper::ErrorF("equipment material {} is not a material", materialPath);
                    // Held as loaded, so that its release still goes back to the asset manager.
                    loader->finGOList.push_back(o);
                }
            });
        },
        nullptr, false);
}

void ModelEquipSlots::loadEquipAll(CompleteCall completeCall) {
    if (!m_equipDict.empty()) {
        LoggerHelper::Error("BaseModel initEquipAll But equipDict is not empty!!!");
        return;
    }
    const BaseDataPtr& bag = m_model.getData();
    const int32_t arm = bag ? bag->getValueInt32(AttrKeyDefine::ATTR_ARM_DISPLAYID) : 0;
    if (arm != 0) {
        createLoader(AttrKeyDefine::ATTR_ARM_DISPLAYID, arm);
    }
    // True only if no loader was created, as createLoader leaves its part at -1. The model then
    // has nothing to wait for and the answer comes at once.
    if (!isInloading()) {
        if (completeCall) {
            completeCall();
        }
        return;
    }
    // A copy is walked because startLoader may fail a part immediately, and failLoader erases it
    // from m_equipDict, which would invalidate the loop.
    auto parts = m_equipDict;
    for (auto& [key, loader] : parts) {
        startLoader(loader, [this, completeCall] {
            // Runs at the end of each part's load, but only the call that finds nothing loading
            // any more puts the parts on, all together.
            const bool loading = isInloading();
            LoggerHelper::Debug(fmt::format("loadEquipAll complete fun {}", loading));
            if (!loading) {
                initEquipAll();
                if (completeCall) {
                    completeCall();
                }
            }
        });
    }
}

void ModelEquipSlots::initEquipAll() {
    auto parts = m_equipDict;
    for (auto& [key, equip] : parts) {
        equipOne(equip);
    }
}

// Attaching

std::vector<engine::Transform*> ModelEquipSlots::bonesByName(const std::vector<std::string>& names) const {
    std::vector<engine::Transform*> bones;
    engine::GameObject* ch = character();
    for (const std::string& n : names) {
        // A bone that is not found keeps its place as nullptr. The mesh refers to bones by index,
        // so leaving one out would shift those behind it onto the wrong bones.
        bones.push_back(ch ? UtilsGame::GetChild(ch->transform(), n) : nullptr);
    }
    return bones;
}

engine::SkinnedMeshRenderer* ModelEquipSlots::slotRenderer(int32_t key, const std::string& slot) const {
    engine::GameObject* ch = character();
    engine::Transform* node = ch && !slot.empty() ? UtilsGame::GetChild(ch->transform(), slot) : nullptr;
    if (!node) {
        LoggerHelper::Error("can not find slot:" + slot + ",Key:" + std::to_string(key));
        return nullptr;
    }
    auto* r = node->gameObject()->findComponent<engine::SkinnedMeshRenderer>();
    if (!r) {
        LoggerHelper::ErrorF("slot {} of key {} has no skinned renderer", slot, key);
    }
    return r;
}

void ModelEquipSlots::equipOne(const EquipPtr& equip) {
    const std::string slot = getSlot(equip->key);
    if (getLoaderType(equip->key) == LOADER_TYPE_INSTACE) {
        engine::GameObject* ch = character();
        for (const auto& obj : equip->finGOList) {
            auto* instance = dynamic_cast<engine::GameObject*>(obj.get());
            if (!instance) {
                continue;
            }
            // An instance without a node to hang on is reported and skipped, while the remaining
            // ones are still tried.
            engine::Transform* node = ch && !slot.empty() ? UtilsGame::GetChild(ch->transform(), slot) : nullptr;
            if (!node) {
                LoggerHelper::Error("can not find slot:" + slot + ",Key:" + std::to_string(equip->key));
                continue;
            }
            // Read before setParent and put back afterwards, so the part keeps its own scale
            // whatever the change of parent does to it. Position and rotation are zeroed to seat
            // it exactly on the node.
            const engine::Vector3 scale = instance->transform()->localScale();
            instance->setParent(node->gameObject());
            instance->transform()->setLocalPosition(engine::Vector3::zero());
            instance->transform()->setLocalEulerAngles(engine::Vector3::zero());
            instance->transform()->setLocalScale(scale);
        }
    } else {
        engine::SkinnedMeshRenderer* r = slotRenderer(equip->key, slot);
        if (!r) {
            return;
        }
        switchLighting(*r);
        r->setSharedMaterial(equip->mat.get());
        // Without a source renderer the slot keeps the mesh and bones it had.
        if (engine::SkinnedMeshRenderer* source = equip->smr.get()) {
            r->setMesh(source->mesh());
            // The source's bones belong to the template's skeleton. Looking their names up on this
            // character makes the mesh follow its animation instead.
            r->setBones(bonesByName(source->boneNames()));
        }
    }
    // The former part goes last, when the new one is already on, so the slot is not empty in
    // between and the renderer no longer uses the assets released here.
    onEquipOneRemoveOld(equip->key);
}

void ModelEquipSlots::onEquipOneRemoveOld(int32_t key) {
    if (auto it = m_replacedEquipDict.find(key); it != m_replacedEquipDict.end()) {
        EquipPtr old = it->second;
        m_replacedEquipDict.erase(it);
        releaseEquip(old);
    }
}

void ModelEquipSlots::unEquipOneByResource(int32_t key) {
    // With no recorded bare look there is nothing to go back to, and the renderer is left as it
    // is.
    auto it = m_nakedPartDict.find(key);
    if (it == m_nakedPartDict.end()) {
        return;
    }
    engine::SkinnedMeshRenderer* r = slotRenderer(key, getSlot(key));
    if (!r) {
        return;
    }
    const PartNaked& naked = it->second;
    r->setSharedMaterial(naked.mat.get());
    r->setMesh(naked.mesh);
    std::vector<engine::Transform*> bones;
    for (const auto& b : naked.bones) {
        bones.push_back(b.get());
    }
    r->setBones(bones);
}

void ModelEquipSlots::recordAllNaked() {
    // Has to run while the slot still shows the character's own mesh; after equipOne it would
    // record the part as the bare look. An earlier record for the key is overwritten.
    const int32_t key = AttrKeyDefine::ATTR_ARM_DISPLAYID;
    if (getLoaderType(key) != LOADER_TYPE_RESOURCE) {
        return;
    }
    engine::GameObject* ch = character();
    // Searched here and not through slotRenderer, which would log an error for a character that
    // simply lacks the slot.
    engine::Transform* node = ch ? UtilsGame::GetChild(ch->transform(), ModelDefine::PART_WUQI) : nullptr;
    auto* r = node ? node->gameObject()->findComponent<engine::SkinnedMeshRenderer>() : nullptr;
    if (!r) {
        // A character without a weapon slot has no bare skin to record.
        return;
    }
    switchLighting(*r);
    PartNaked naked;
    naked.mesh = r->mesh();
    naked.mat = engine::AssetRef<engine::Material>(r->sharedMaterial());
    // Resolved by name in the renderer's own order, so that setBones can later put the list back
    // index for index.
    for (engine::Transform* b : bonesByName(r->boneNames())) {
        naked.bones.emplace_back(b);
    }
    m_nakedPartDict[key] = std::move(naked);
}

} // namespace kt::World
