// Equipment slots on the real asset pipeline: a knight whose weapon slot takes resource parts,
// parts replaced while loading or while shown, the bare skin put back, and what is released.
#include "core/assets/AssetManager.h"
#include "defs/AttrKeyDefine.h"
#include "engine/VisualRecorder.h"
#include "world/tests/WorldTestSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using World::BaseModel;
using World::ModelEquipSlots;
using Type = BaseModel::ModelType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The equipment key the tests put weapons on. It leads to the node "part_wq" of the knight, and
// the failure log in the last test prints it as slot 3008.
constexpr int32_t ARM = AttrKeyDefine::ATTR_ARM_DISPLAYID;

// The mesh carries the part's own name, so mesh() alone tells which part is on show. The bone list
// puts the hand before "Bip001", while the bare skin lists only "Bip001"; a swap that forgot the
// bones would therefore be seen.
std::string weaponPrefab(const std::string& name) {
    return R"({"name": ")" + name +
           R"(", "children": [{"name": "part_wq", "components": [{"type": "SkinnedMeshRenderer",
        "mesh": ")" +
           name + R"(", "bones": ["Bip001 R Hand", "Bip001"]}]}]})";
}

class ModelEquipSlotsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Rows 5 and 6 are resource parts made of a mesh source and a material, and row 7 is a
        // whole prefab. Row 9 pairs a mesh source that extraAssets() does not provide with a valid
        // material, so only its mesh can fail.
        feedTables(R"({"model_config": {
            "2001": {"prefab": "knight01/knight01", "height": 1800, "scale": 1.0},
            "5": {"fbx": "sword5", "material": "sword5"},
            "6": {"fbx": "sword6", "material": "sword6"},
            "7": {"prefab": "gem7/gem7"},
            "9": {"fbx": "missing", "material": "sword5"}}})");
    }
    // The knight holds both bones that the weapons name, since a part is bound to the wearer's
    // skeleton by bone name. Its "part_wq" starts with the mesh "bare_hand" and its own material,
    // which is the look removeEquip() has to bring back.
    std::map<std::string, std::string> extraAssets() override {
        return {
            {"Prefabs/Creature/knight01/knight01.prefab", R"({"name": "knight01", "components": [{"type": "Animator"}],
              "children": [
                {"name": "Bip001", "children": [{"name": "Bip001 Spine1"}, {"name": "Bip001 R Hand"}]},
                {"name": "HeadPos", "position": [0, 1.8, 0]},
                {"name": "body", "components": [{"type": "SkinnedMeshRenderer", "mesh": "body",
                  "materials": [{"shader": "character/base"}]}]},
                {"name": "part_wq", "components": [{"type": "SkinnedMeshRenderer", "mesh": "bare_hand",
                  "bones": ["Bip001"], "materials": [{"shader": "character/bare"}]}]}]})"},
            {"Prefabs/Creature/knight01/normal.controller", worldFixture("hero01.controller")},
            {"Prefabs/Equip/sword5.prefab", weaponPrefab("sword5")},
            {"Prefabs/Equip/sword6.prefab", weaponPrefab("sword6")},
            {"Prefabs/Equip/sword5.mat", R"({"shader": "character/weapon5"})"},
            {"Prefabs/Equip/sword6.mat", R"({"shader": "character/weapon6"})"},
            {"Prefabs/Creature/gem7/gem7.prefab", R"({"name": "gem7"})"},
        };
    }

    // The bare look is recorded here, before a test puts any part on; recorded later, the weapon
    // itself would count as skin. The check on the node is an EXPECT because gtest's fatal ASSERT
    // cannot be used in a function that returns a value.
    World::BaseModelPtr knight(int32_t arm = 0) {
        auto m = build(2001, Type::NORMAL, 0, nullptr, arm);
        EXPECT_TRUE(m->p_Node());
        m->equipSlots().recordAllNaked();
        return m;
    }
    static engine::SkinnedMeshRenderer* slot(const World::BaseModelPtr& m) {
        return child(m->p_Node(), "part_wq")->findComponent<engine::SkinnedMeshRenderer>();
    }
    static std::string shader(const World::BaseModelPtr& m) {
        engine::Material* mat = slot(m)->sharedMaterial();
        return mat ? mat->shaderName() : std::string();
    }
    // The found object is turned into a bool: true while the asset manager still knows the path.
    // The tests use it to see that a part was released.
    static bool recorded(const std::string& path) { return AssetManager::Instance()->getObjectByName(path); }
    void settle() { frames(3, 16); }
};

TEST_F(ModelEquipSlotsTest, APartReplacesTheSkinAndTheOldPartStaysUntilItsSuccessorIsIn) {
    auto m = knight();
    ModelEquipSlots& slots = m->equipSlots();
    int done = 0;
    slots.asyncLoadEquipItemOne(ARM, 5, [&] { ++done; });
    // The data holds the new id as soon as the part is asked for, before anything has loaded.
    EXPECT_EQ(m->getData()->getValueInt32(ARM), 5);
    settle();
    ASSERT_EQ(done, 1);
    // This pointer is kept through all later swaps, so a part must change the renderer in place
    // and not put a new one on the node.
    engine::SkinnedMeshRenderer* r = slot(m);
    EXPECT_EQ(r->mesh(), "sword5");
    EXPECT_EQ(shader(m), "character/weapon5");
    EXPECT_THAT(r->boneNames(), ElementsAre("Bip001 R Hand", "Bip001"));
    // The bone must be the knight's own transform, not the one named in the weapon prefab;
    // otherwise the weapon would not follow the hand.
    EXPECT_EQ(r->bones()[0].get(), child(m->p_Node(), "Bip001/Bip001 R Hand")->transform());
    EXPECT_FALSE(r->castShadows);
    EXPECT_FALSE(r->receiveShadows);
    EXPECT_TRUE(r->useLightProbes);
    EXPECT_TRUE(slots.isEquiped(ARM, 5));

    // The same part again changes nothing.
    slots.asyncLoadEquipItemOne(ARM, 5, [&] { ++done; });
    // Asking for id 0 does not take the part off either, and neither of these two requests runs
    // its callback. Taking a part off is the work of removeEquip().
    slots.asyncLoadEquipItemOne(ARM, 0, [&] { ++done; });
    settle();
    EXPECT_EQ(done, 1);

    // Equipment part 6 loads while part 5 stays on show; once 6 is on, 5 is let go.
    slots.asyncLoadEquipItemOne(ARM, 6, [&] { ++done; });
    // These checks stand before settle() on purpose, as they look at the time between the request
    // and the arrival of part 6.
    EXPECT_EQ(r->mesh(), "sword5");
    ASSERT_TRUE(slots.replacedEquipDict().count(ARM));
    EXPECT_EQ(slots.replacedEquipDict().at(ARM)->protoid, 5);
    settle();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(r->mesh(), "sword6");
    EXPECT_EQ(shader(m), "character/weapon6");
    EXPECT_TRUE(slots.replacedEquipDict().empty());
    EXPECT_FALSE(recorded("Prefabs/Equip/sword5.prefab"));
    EXPECT_FALSE(recorded("Prefabs/Equip/sword5.mat"));

    // Removing puts the bare skin back and lets the part go.
    slots.removeEquip(ARM);
    // There is no settle() between the removal and these checks: data, mesh, material and bones
    // are all back when removeEquip() returns.
    EXPECT_EQ(m->getData()->getValueInt32(ARM), 0);
    EXPECT_EQ(r->mesh(), "bare_hand");
    EXPECT_EQ(shader(m), "character/bare");
    EXPECT_THAT(r->boneNames(), ElementsAre("Bip001"));
    EXPECT_FALSE(recorded("Prefabs/Equip/sword6.prefab"));
    EXPECT_FALSE(slots.isEquiped(ARM, 6));
}

TEST_F(ModelEquipSlotsTest, APartReplacedBeforeItArrivesIsNeverShown) {
    auto m = knight();
    ModelEquipSlots& slots = m->equipSlots();
    std::vector<int> done;
    slots.asyncLoadEquipItemOne(ARM, 5, [&] { done.push_back(5); });
    slots.asyncLoadEquipItemOne(ARM, 6, [&] { done.push_back(6); });
    EXPECT_EQ(slots.equipDict().at(ARM)->protoid, 6);
    // Part 5 was never on show, so it does not wait among the replaced parts as a shown one would.
    EXPECT_TRUE(slots.replacedEquipDict().empty());
    // Cleared before the loads run, so the recorder holds just the materials set on arrival. A
    // single entry then proves that part 5 was not shown even for a moment.
    engine::VisualRecorder::clear();
    settle();
    EXPECT_THAT(done, ElementsAre(6));
    EXPECT_EQ(slot(m)->mesh(), "sword6");
    EXPECT_THAT(engine::VisualRecorder::detailsOf("renderer.material", slot(m)->GetInstanceID()),
                ElementsAre("character/weapon6"));
    EXPECT_FALSE(recorded("Prefabs/Equip/sword5.prefab"));
}

TEST_F(ModelEquipSlotsTest, TheBagsPartsLoadTogetherAndEverythingGoesWithTheModel) {
    auto bare = knight();
    int done = 0;
    bare->equipSlots().loadEquipAll([&] { ++done; });
    EXPECT_EQ(done, 1); // nothing to load: at once

    // The 5 goes into the model's data at build time, which gives loadEquipAll() something to
    // load, unlike the bare knight above.
    auto m = knight(5);
    m->equipSlots().loadEquipAll([&] { ++done; });
    EXPECT_EQ(done, 1);
    settle();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(slot(m)->mesh(), "sword5");
    // A second call finds parts already in place: it logs the message below and drops the
    // callback, so done stays at 2.
    m->equipSlots().loadEquipAll([&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_THAT(logText(), HasSubstr("BaseModel initEquipAll But equipDict is not empty!!!"));

    // A part still loading when the model goes is released on arrival.
    m->equipSlots().asyncLoadEquipItemOne(ARM, 6, [&] { ++done; });
    m->onDestroy();
    // The shown part is released within onDestroy(), before any further frame. Part 6 is still on
    // its way and can only be checked after settle().
    EXPECT_FALSE(recorded("Prefabs/Equip/sword5.prefab"));
    settle();
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(recorded("Prefabs/Equip/sword6.prefab"));
    EXPECT_FALSE(recorded("Prefabs/Equip/sword6.mat"));
}

TEST_F(ModelEquipSlotsTest, FailuresAreLoggedAndLeaveTheSlotAsItWas) {
    // A key without a slot gives an empty name and a log line, and its loader type falls back to
    // the instance kind.
    EXPECT_EQ(ModelEquipSlots::getSlot(3030), "");
    EXPECT_THAT(logText(), HasSubstr("getSlot Error key :3030"));
    EXPECT_EQ(ModelEquipSlots::getLoaderType(3030), ModelEquipSlots::LOADER_TYPE_INSTACE);

    auto m = knight();
    ModelEquipSlots& slots = m->equipSlots();
    slots.asyncLoadEquipItemOne(ARM, 5, nullptr);
    settle();
    // A part whose mesh is missing: the shown part stays, and so does the bag's record of it.
    int done = 0;
    slots.asyncLoadEquipItemOne(ARM, 9, [&] { ++done; });
    settle();
    // A failed part does not run its callback, so a caller cannot count on hearing of every
    // request.
    EXPECT_EQ(done, 0);
    EXPECT_EQ(slot(m)->mesh(), "sword5");
    EXPECT_TRUE(slots.isEquiped(ARM, 5));
    // The data takes an id when the part is asked for, so a failure must not leave 9 behind as the
    // worn part.
    EXPECT_EQ(m->getData()->getValueInt32(ARM), 5);
    EXPECT_THAT(logText(), HasSubstr("equipment part 9 for slot 3008"));

    // An instance part of a key without a slot loads, but has nowhere to hang.
    slots.asyncLoadEquipItemOne(3030, 7, [&] { ++done; });
    settle();
    // The callback tells that loading ended, not that the part hangs on the model: it runs here
    // although no slot was found.
    EXPECT_EQ(done, 1);
    EXPECT_THAT(logText(), HasSubstr("can not find slot:,Key:3030"));
}

} // namespace
} // namespace kt::testing
