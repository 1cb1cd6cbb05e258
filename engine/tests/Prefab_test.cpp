#include "engine/Asset.h"
#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "engine/Particles.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/testing/EngineFixture.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace kt::engine;

namespace {

std::vector<std::string> g_events;

// A widget-like component with a text property and a link to another object of its tree.
class TestLabel : public Behaviour {
public:
    std::string text;
    Ref<GameObject> target;
    std::string_view typeName() const override { return "TestLabel"; }
    void loadProperties(const JsonValue& p) override {
        text = p.get("text") ? p.get("text")->asString() : "";
        if (const JsonValue* t = p.get("target")) {
            PrefabLinks::resolve(t->asString(), [this](GameObject* g) { target = Ref<GameObject>(g); });
        }
    }
    void saveProperties(JsonValue& p) const override {
        p.set("text", text);
        p.set("target", PrefabLinks::pathOf(target.get()));
    }
    void Awake() override {
        // The whole copy exists when Awake runs: the link is already set.
        g_events.push_back("Awake " + gameObject()->name() + " -> " + (target ? target->name() : "none"));
    }
};

// A code-only component: no type name, so copies leave it out.
class Scratch : public Component {};

// A system behaviour that blank mode must never add.
class SomeWnd : public Behaviour {};

const char* kItemCell = R"({
  "name": "itemCell", "layer": 5, "position": [1, 2, 3],
  "components": [{"type": "TestLabel", "text": "root", "target": "icon/frame"}],
  "children": [
    {"name": "icon", "children": [{"name": "frame", "active": false,
      "components": [{"type": "TestLabel", "text": "frame", "target": "."}]}]},
    {"name": "count", "components": [{"type": "NoSuchType"}, {"type": "ParticleSystem", "startSize": 2}]}
  ]
})";

class PrefabTest : public kt::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
        if (!ComponentRegistry::has("TestLabel")) {
            ComponentRegistry::registerType<TestLabel>("TestLabel");
        }
        GameObject::registerAutoAdd<TestLabel>();
        Console::setCapture(true);
    }
    int countConsole(std::string_view needle) {
        int n = 0;
        for (auto& e : Console::captured()) {
            n += e.text.find(needle) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(PrefabTest, ParsesTreeComponentsAndLinksAndReportsBadNodes) {
    AssetRef<GameObject> root = PrefabIO::parse("Prefabs/UI/Item/itemCell.prefab", kItemCell).value();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "itemCell");
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(root->transform()->localPosition().y, 2.0f);
    GameObject* frame = root->findChild("icon/frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->activeSelf());
    auto* label = root->findComponent<TestLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "root");
    EXPECT_EQ(label->target.get(), frame);
    EXPECT_EQ(frame->findComponent<TestLabel>()->target.get(), root.get());
    ASSERT_NE(root->findChild("count")->findComponent<ParticleSystem>(), nullptr);
    EXPECT_EQ(root->findChild("count")->findComponent<ParticleSystem>()->startSizeMultiplier, 2.0f);
    // The unknown type is named with the file and the node, and left out.
    EXPECT_TRUE(
        Console::contains("prefab Prefabs/UI/Item/itemCell.prefab: count: unknown component type 'NoSuchType'"));
    // Template objects never wake.
    EXPECT_FALSE(root->activeInHierarchy());
    frames(2);
    EXPECT_TRUE(g_events.empty());
}

TEST_F(PrefabTest, DocumentsThatDoNotParseFailWithTheFileName) {
    for (const char* text : {"{\"name\": ", "[1, 2]", ""}) {
        Console::clearCaptured();
        auto r = PrefabIO::parse("Prefabs/bad.prefab", text);
        ASSERT_FALSE(r) << text;
        EXPECT_EQ(r.error().kind, kt::ErrorKind::Format);
        EXPECT_EQ(r.error().message.rfind("prefab Prefabs/bad.prefab: ", 0), 0u) << r.error().message;
        EXPECT_TRUE(Console::contains(r.error().message)) << r.error().message;
    }
}

TEST_F(PrefabTest, APrefabThatDoesNotParseSaysWhereIsKeptAsUnreadableAndItsBlankIsNotCalledMissing) {
    PrefabIO::forgetUnreadablePrefabs();
    struct Case {
        const char* path;
        const char* text;
        const char* said;
    };
    const Case cases[] = {
        {"Prefabs/UI/Broken.prefab", "{\n  \"name\": \"Broken\",\n  \"children\": [\n",
         "prefab Prefabs/UI/Broken.prefab: does not parse: line 4, column 1: syntax error while parsing value - "
         "unexpected end of input; expected '[', '{', or a literal"},
        {"Prefabs/UI/List.prefab", "[1, 2]",
         "prefab Prefabs/UI/List.prefab: does not parse: the document is not an object"},
    };
    for (const Case& c : cases) {
        Console::clearCaptured();
        auto r = AssetStore::fromBytes(c.path, std::vector<uint8_t>(c.text, c.text + std::strlen(c.text)));
        ASSERT_FALSE(r) << c.path;
        EXPECT_EQ(r.error().message, c.said);
        EXPECT_TRUE(Console::contains(c.said)) << c.path;
        // The blank standing in says what it stands in for, not that the file is missing.
        Console::clearCaptured();
        EXPECT_TRUE(PrefabIO::blank(c.path));
        EXPECT_TRUE(Console::contains(std::string("prefab ") + c.path + " did not load, loading a blank")) << c.path;
        EXPECT_EQ(countConsole("missing from the content"), 0) << c.path;
    }
    // Each once, in the order they failed; kept across an engine reset (a restart of the game).
    (void)AssetStore::fromBytes("Prefabs/UI/Broken.prefab", {'{'});
    engine().reset();
    Console::setCapture(true);
    EXPECT_EQ(PrefabIO::unreadablePrefabs(),
              (std::vector<std::string>{"Prefabs/UI/Broken.prefab", "Prefabs/UI/List.prefab"}));
    // A prefab the content lacks is still missing; a document that is no prefab file is not kept.
    Console::clearCaptured();
    (void)PrefabIO::blank("Prefabs/UI/Absent.prefab");
    EXPECT_TRUE(Console::contains("prefab missing from the content, loading a blank: Prefabs/UI/Absent.prefab"));
    EXPECT_FALSE(PrefabIO::parse("Scenes/S.scene", "[]"));
    EXPECT_EQ(PrefabIO::unreadablePrefabs().size(), 2u);
    PrefabIO::forgetUnreadablePrefabs();
    EXPECT_TRUE(PrefabIO::unreadablePrefabs().empty());
}

TEST_F(PrefabTest, CopiesAreIndependentWithRemappedLinksAndWakeOnceBuilt) {
    AssetRef<GameObject> tpl = PrefabIO::parse("Prefabs/UI/Item/itemCell.prefab", kItemCell).value();
    GameObject* outside = GameObject::Create("outside");
    tpl->findChild("count")->AddComponent<Scratch>();
    GameObject* parent = GameObject::Create("layer");
    GameObject* copy = Instantiate(tpl.get(), parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "itemCell(Clone)");
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_TRUE(copy->activeInHierarchy());
    // Links point into the copy, not into the template.
    GameObject* frame = copy->findChild("icon/frame");
    EXPECT_EQ(copy->findComponent<TestLabel>()->target.get(), frame);
    EXPECT_EQ(frame->findComponent<TestLabel>()->target.get(), copy);
    // Only the active root woke, after its link was set; the inactive child did not.
    EXPECT_EQ(g_events, (std::vector<std::string>{"Awake itemCell(Clone) -> frame"}));
    // Components without a type name are not copied; changing the copy leaves the template alone.
    EXPECT_EQ(copy->findChild("count")->findComponent<Scratch>(), nullptr);
    copy->findComponent<TestLabel>()->text = "changed";
    EXPECT_EQ(tpl->findComponent<TestLabel>()->text, "root");
    // A link to an object outside the copied tree keeps pointing at it.
    copy->findComponent<TestLabel>()->target = Ref<GameObject>(outside);
    GameObject* second = Instantiate(copy);
    EXPECT_EQ(second->findComponent<TestLabel>()->target.get(), outside);
    EXPECT_EQ(second->name(), "itemCell(Clone)(Clone)");
    // A copy under its own original ends.
    GameObject* nested = Instantiate(copy, copy);
    EXPECT_EQ(nested->parent(), copy);
    EXPECT_EQ(nested->childCount(), 2u);
}

TEST_F(PrefabTest, BlankModeCreatesOnDemandAndRecordsWhatItMade) {
    AssetRef<GameObject> a = PrefabIO::blank("Prefabs/UI/Bag/BagWnd.prefab");
    AssetRef<GameObject> b = PrefabIO::blank("Prefabs/UI/Bag/BagWnd.prefab");
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(countConsole("BagWnd.prefab"), 1);
    EXPECT_EQ(a->name(), "BagWnd");

    GameObject* wnd = Instantiate(a.get());
    GameObject* btn = wnd->findChild("top/closebtn/btnLb");
    ASSERT_NE(btn, nullptr);
    EXPECT_TRUE(btn->isBlank());
    EXPECT_EQ(wnd->findChild("top/closebtn/btnLb"), btn); // idempotent
    EXPECT_TRUE(btn->activeInHierarchy());
    // Auto-addable kinds are added; system behaviours and unregistered kinds are not.
    auto* lbl = btn->GetComponent<TestLabel>();
    ASSERT_NE(lbl, nullptr);
    EXPECT_TRUE(lbl->autoAdded());
    EXPECT_EQ(btn->GetComponent<TestLabel>(), lbl);
    EXPECT_EQ(btn->GetComponent<SomeWnd>(), nullptr);
    ASSERT_NE(btn->GetComponent<ParticleSystem>(), nullptr);
    // Listing components never fabricates.
    std::vector<Scratch*> none;
    wnd->GetComponentsInChildren(none, true);
    EXPECT_TRUE(none.empty());
    // A copy of a blank node stays blank.
    GameObject* cell = Instantiate(btn);
    EXPECT_TRUE(cell->isBlank());
    EXPECT_NE(cell->findChild("x"), nullptr);

    JsonValue sk = PrefabIO::blankSkeleton("Prefabs/UI/Bag/BagWnd.prefab");
    EXPECT_EQ(
        toJsonText(sk),
        R"({"name":"BagWnd","children":[{"name":"top","children":[{"name":"closebtn","children":[{"name":"btnLb",)"
        R"("components":[{"type":"TestLabel"},{"type":"ParticleSystem"}],"children":[{"name":"x"}]}]}]}]})");
    EXPECT_EQ(PrefabIO::dumpBlankSkeletons((tempDir() / "skel").string()), 1u);
    EXPECT_TRUE(std::filesystem::exists(tempDir() / "skel/Prefabs/UI/Bag/BagWnd.prefab"));
}

TEST_F(PrefabTest, RealPrefabsAreStrict) {
    AssetRef<GameObject> tpl = PrefabIO::parse("Prefabs/UI/Item/itemCell.prefab", kItemCell).value();
    GameObject* copy = Instantiate(tpl.get());
    Console::clearCaptured();
    EXPECT_EQ(copy->findChild("icon/frmae"), nullptr);
    EXPECT_TRUE(Console::contains("prefab Prefabs/UI/Item/itemCell.prefab: no child 'icon/frmae' under '<root>'"));
    EXPECT_EQ(copy->findChild("icon")->GetComponent<TestLabel>(), nullptr);
    // Objects made in code just miss, silently.
    Console::clearCaptured();
    EXPECT_EQ(GameObject::Create("plain")->findChild("nothing"), nullptr);
    EXPECT_TRUE(Console::captured().empty());
}

TEST_F(PrefabTest, UnusedPrefabsUnloadWhileHeldOnesStay) {
    AssetRef<GameObject> held = PrefabIO::parse("Prefabs/a.prefab", R"({"children":[{"name":"c"}]})").value();
    Ref<GameObject> dropped(PrefabIO::parse("Prefabs/b.prefab", "{}")->get());
    // A hold on a template child counts on its prefab.
    AssetRef<GameObject> child(held->findChild("c"));
    held.reset();
    GameObject* copy = Instantiate(child.get());
    EXPECT_EQ(AssetStore::UnloadUnusedAssets(), 1u);
    EXPECT_FALSE(dropped);
    ASSERT_TRUE(child);
    child.reset();
    AssetStore::UnloadUnusedAssets();
    EXPECT_EQ(AssetStore::loadedCount(), 0u);
    // Copies are scene objects and do not depend on their template.
    EXPECT_EQ(copy->name(), "c(Clone)");
}

} // namespace
