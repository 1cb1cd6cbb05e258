#pragma once
// Equipment parts in the named slots of a model's character. A part is a `model_config` row:
// an instance part is a separate model hung under the slot node, a resource part puts its mesh,
// material and bones on the skinned renderer of the slot node. A part being replaced stays on
// the model until its successor has fully loaded, so a slot is never seen empty during a change;
// a part replaced before it finished loading is released at once, and whatever of it arrives
// later is released on arrival. The model's bag records the part of each slot under the slot's
// attribute key.
//
// Only the weapon key (3008, slot "part_wq", resource parts) is defined. Resource parts are
// found in "Prefabs/Equip/": the mesh `<fbx>.prefab` (a template whose direct child named like
// the slot carries the skinned renderer) and the material `<material>.mat`.
#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Proto {
struct model_configItem;
}

namespace kt::World {

class BaseModel;

// One equipment part.
class EquipModel {
public:
    int32_t key = 0;
    int32_t protoid = 0;
    // Loads still outstanding: -1 made but not started, 0 complete.
    int32_t loadingNum = -1;
    // The loaded instances (instance parts) or mesh templates (resource parts).
    std::vector<engine::AssetRef<engine::Object>> finGOList;
    engine::AssetRef<engine::Material> mat;
    engine::Ref<engine::SkinnedMeshRenderer> smr;
};

// The bare slot's own skin, put back when its part is removed.
class PartNaked {
public:
    std::vector<engine::Ref<engine::Transform>> bones;
    std::string mesh;
    engine::AssetRef<engine::Material> mat;
};

class ModelEquipSlots {
public:
    static constexpr int32_t LOADER_TYPE_INSTACE = 1;
    static constexpr int32_t LOADER_TYPE_RESOURCE = 2;
    using CompleteCall = std::function<void()>;
    using EquipPtr = std::shared_ptr<EquipModel>;

    explicit ModelEquipSlots(BaseModel& model) : m_model(model) {}
    ~ModelEquipSlots() = default;
    ModelEquipSlots(const ModelEquipSlots&) = delete;
    ModelEquipSlots& operator=(const ModelEquipSlots&) = delete;

    static int32_t getLoaderType(int32_t key);
    // The slot node's name: "part_wq" for 3008; any other key logs an error and gives "".
    static std::string getSlot(int32_t key, int32_t index = 0);

    // Puts part `protoid` into the slot of `key`; nothing for 0 or the part already there.
    void asyncLoadEquipItemOne(int32_t key, int32_t protoid, CompleteCall completeCall);
    // Empties the slot (a resource slot gets its bare skin back) and releases its part.
    void removeEquip(int32_t key);
    bool isEquiped(int32_t key, int32_t protoid);
    // Records the bare skin of the weapon slot.
    void recordAllNaked();
    // Loads the parts the bag names, attaches them all once every one has loaded, then calls back.
    void loadEquipAll(CompleteCall completeCall);
    void initEquipAll();
    void releaseEquip(const EquipPtr& equip);
    // Releases every part of both maps (the model is destroyed).
    void releaseAll();

    // Read back (tests and tools).
    const std::map<int32_t, EquipPtr>& equipDict() const { return m_equipDict; }
    const std::map<int32_t, EquipPtr>& replacedEquipDict() const { return m_replacedEquipDict; }
    const std::map<int32_t, PartNaked>& nakedPartDict() const { return m_nakedPartDict; }

private:
    bool isInEquip(int32_t key, int32_t protoid, bool isReplaced);
    // Whether the slot still holds this very part (a later part of the same id is another part).
    bool holds(const EquipPtr& equip) const;
    bool isInloading() const;
    void replaceRemoveEquip(int32_t key, const EquipPtr& oldEquip);
    EquipPtr createLoader(int32_t key, int32_t protoid);
    void startLoader(const EquipPtr& loader, CompleteCall completeCall);
    void loadItemForInstance(const EquipPtr& loader, CompleteCall completeCall);
    void loadItemForResources(const EquipPtr& loader, CompleteCall completeCall);
    // The part's row; none (and the part failed) without it or without an asset manager.
    const Proto::model_configItem* partRow(const EquipPtr& loader);
    // Whether an arrival belongs to a part still in its slot (one load fewer outstanding);
    // otherwise it is released, or the part fails when the load gave nothing.
    bool takeArrival(const std::weak_ptr<BaseModel>& model, const EquipPtr& loader, const engine::Object* obj,
                     const std::string& path);
    // A part that cannot load: released, and the slot keeps (or gets back) the part it showed.
    void failLoader(const EquipPtr& loader, const std::string& why);
    void equipOne(const EquipPtr& equip);
    void onEquipOneRemoveOld(int32_t key);
    void unEquipOneByResource(int32_t key);
    engine::GameObject* character() const;
    engine::SkinnedMeshRenderer* slotRenderer(int32_t key, const std::string& slot) const;
    std::vector<engine::Transform*> bonesByName(const std::vector<std::string>& names) const;
    void setBag(int32_t key, int32_t protoid);

    BaseModel& m_model;
    std::map<int32_t, EquipPtr> m_equipDict;
    std::map<int32_t, EquipPtr> m_replacedEquipDict;
    std::map<int32_t, PartNaked> m_nakedPartDict;
};

} // namespace kt::World
