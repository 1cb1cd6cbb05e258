#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/tests/UITestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace kt::engine;
using namespace kt::engine::ui;

namespace {

// A file that can't be opened gives an empty string, not an error, so content() tests for empty
// text. Binary mode keeps the bytes as stored.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A system behaviour: blank mode must never add it.
class SomeWnd : public Behaviour {};

class PrefabsTest : public kt::testing::EngineTest {
protected:
    // The base fixture is set up first, then capture is turned on so that content() and the
    // strictness case can read what was logged.
    void SetUp() override {
        EngineTest::SetUp();
        Console::setCapture(true);
    }
    // Parses a content prefab; the test fails on any logged problem.
    AssetRef<GameObject> content(const std::string& rel) {
        // The relative path does two jobs: it names the prefab for the parser and, joined to the
        // content directory, locates the file on disk.
        std::string path = "Prefabs/UI/" + rel;
        std::string text = readFile(kt::testing::contentDir() + "/" + path);
        EXPECT_FALSE(text.empty()) << path;
        // Messages left by an earlier load in the same test would otherwise be blamed on this
        // prefab.
        Console::clearCaptured();
        auto root = PrefabIO::parse(path, text);
        EXPECT_TRUE(root) << root.error().message;
        for (auto& e : Console::captured()) {
            ADD_FAILURE() << path << ": " << e.text;
        }
        // A failed parse comes back as null after the failure is recorded. EXPECT lets the test
        // run on, so a caller that needs the template asserts on the result.
        return root.valueOr(nullptr);
    }
    // Finds a component of type T on the node at that path, naming the path in the failure if the
    // node or component is absent. It then returns null instead of stopping, because the fatal
    // ASSERT macros can't be used in a function that returns a value.
    template <class T> static T* at(GameObject* root, const char* path) {
        GameObject* go = root->findChildExact(path);
        EXPECT_NE(go, nullptr) << path;
        T* t = go ? go->findComponent<T>() : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t;
    }
};

TEST_F(PrefabsTest, UIRootHasItsLayersCameraAndScale) {
    auto tpl = content("UIRoot.prefab");
    ASSERT_TRUE(tpl);
    GameObject* root = Instantiate(tpl.get());
    // Depths rise strictly in list order, and each panel must match exactly, so moving a layer in
    // the prefab means changing this table too.
    const std::pair<const char*, int> layers[] = {{"MainUILayer", 0}, {"BattleUILayer", 1000}, {"WndBgLayer", 2000},
                                                  {"WndLayer", 3000}, {"PopWinLayer", 6000},   {"TipsLayer", 8000},
                                                  {"MsgLayer", 9000}, {"UIEffectLayer", 10000}};
    for (auto& [name, depth] : layers) {
        auto* p = at<UIPanel>(root, name);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->depth(), depth) << name;
        EXPECT_EQ(p->gameObject()->layer(), 5);
    }
    auto* r = root->findComponent<UIRoot>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->manualHeight(), 640);
    EXPECT_EQ(r->activeHeight(), 640);
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 2.0f / 640.0f);
    ASSERT_NE(at<UICamera>(root, "Camera"), nullptr);
    // The main camera must be the one in the live copy, not the one in the template it was made
    // from.
    EXPECT_EQ(UICamera::mainCamera(), root->findChild("Camera")->findComponent<UICamera>());
}

TEST_F(PrefabsTest, TemplatesCarryTheNodesTheirCodeLooksUp) {
    // Paths start below the template's root node, which is not itself named in them.
    struct Expect {
        const char* file;
        std::vector<const char*> paths;
    };
    const Expect all[] = {
        {"Loading/Blur.prefab", {"blurTexture"}},
        {"UIbg/BlackPanel.prefab", {"blacksp"}},
        {"Base/BaseWndTitleNode.prefab",
         {"titleLb", "closebgsp/btnClose", "buyform/BuyTitleTwo/creditnode/numLb",
          "buyform/BuyTitleTwo/glodnode/addBtn"}},
        {"BuyTitle.prefab", {"creditnode/iconSp", "glodnode/numLb", "phynode/addBtn"}},
        {"BuyTitleTwo.prefab", {"creditnode/iconSp", "glodnode/numLb"}},
        {"MessageBox/MessageBox.prefab",
         {"bgsp/closeBtn", "bgsp/titleLb", "bgsp/desLb", "bgsp/ressp", "bgsp/tips", "bgsp/Bottom/BtnOk/SureLabel",
          "bgsp/Bottom/BtnCancel/CancelLabel", "bgsp/Bottom/BtnMid/Label"}},
        {"Loading/LoadingWnd.prefab",
         {"BgSp", "pvpBgSp", "msgsp", "bottom/LoadingTextLable", "bottom/par/parSp", "bottom/par/parTf", "collider"}},
        {"SysgoTips.prefab", {"pos", "Label", "ressp"}},
        {"FlyAttrsTips.prefab", {"BmpLabel"}},
        {"FlyBlood.prefab", {"Blood", "Buff"}},
        {"FlyResTips.prefab", {"resSp", "itemSp"}},
        {"UIEffectContainer.prefab", {"container"}},
        {"BroadCastTips.prefab", {"contentview/content", "contentview/content/broadcastLb"}},
        {"Item/itemCell.prefab", {"item/qualitysp", "item/iconsp", "hero/headsp", "nameLb", "countLb", "selectsp"}},
    };
    for (const auto& e : all) {
        auto tpl = content(e.file);
        // A template that fails to load ends the whole table here, while missing nodes are all
        // reported, each with its file and path.
        ASSERT_TRUE(tpl) << e.file;
        for (const char* p : e.paths) {
            // Presence alone is checked: nodes that are switched off, such as "ressp" in
            // SysgoTips, are found as well.
            EXPECT_NE(tpl->findChildExact(p), nullptr) << e.file << ": " << p;
        }
    }
}

TEST_F(PrefabsTest, TemplateStatesTheCodeReliesOn) {
    auto tips = content("SysgoTips.prefab");
    EXPECT_FALSE(tips->findChildExact("Label")->activeSelf());
    EXPECT_FALSE(tips->findChildExact("ressp")->activeSelf());
    EXPECT_EQ(at<UILabel>(tips.get(), "Label")->pivot(), Pivot::Left);
    auto attrs = content("FlyAttrsTips.prefab");
    EXPECT_NE(attrs->findComponent<UILabel>(), nullptr);
    EXPECT_FALSE(attrs->findChildExact("BmpLabel")->activeSelf());
    EXPECT_EQ(at<UILabel>(attrs.get(), "BmpLabel")->fontName(), "Blood");
    auto blood = content("FlyBlood.prefab");
    EXPECT_EQ(at<UILabel>(blood.get(), "Blood")->fontName(), "Blood");
    auto res = content("FlyResTips.prefab");
    EXPECT_FALSE(res->findChildExact("resSp")->activeSelf());
    // The temporary reference from content() lives until the end of the full expression, so it is
    // still held while at() looks inside the template.
    EXPECT_NE(at<UIWidget>(content("UIEffectContainer.prefab").get(), "container"), nullptr);
    auto cast = content("BroadCastTips.prefab");
    EXPECT_EQ(at<UIWidget>(cast.get(), "contentview/content")->width(), 600);
    EXPECT_TRUE(at<UIPanel>(cast.get(), "contentview")->hasClipping());
    EXPECT_NE(at<UITexture>(content("Loading/Blur.prefab").get(), "blurTexture"), nullptr);
    EXPECT_NE(at<UISprite>(content("UIbg/BlackPanel.prefab").get(), "blacksp"), nullptr);
    auto box = content("MessageBox/MessageBox.prefab");
    EXPECT_NE(box->findComponent<UIPanel>(), nullptr);
    EXPECT_NE(at<TweenScale>(box.get(), "bgsp"), nullptr);
    EXPECT_NE(at<UIButton>(box.get(), "bgsp/Bottom/BtnMid"), nullptr);

    // A live copy of the loading window: its bar is linked to its foreground.
    auto loading = content("Loading/LoadingWnd.prefab");
    GameObject* copy = Instantiate(loading.get());
    auto* bar = at<UIProgressBar>(copy, "bottom/par/parSp");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->foregroundWidget(), nullptr);
    // The link must lead to the copy's own "fg" node; one still aimed at the template would move
    // the wrong bar.
    EXPECT_EQ(bar->foregroundWidget()->gameObject(), copy->findChildExact("bottom/par/parSp/fg"));
    bar->setValue(0.4f);
    // The bar passes its value on to the sprite's fill. The cast is unchecked and relies on the
    // foreground being a UISprite.
    EXPECT_FLOAT_EQ(static_cast<UISprite*>(bar->foregroundWidget())->fillAmount(), 0.4f);
}

TEST_F(PrefabsTest, FixtureLinksAndStateSurviveCopies) {
    // Read directly, not through content(), since this fixture holds wrong values on purpose and
    // content() would fail the test on any message logged about them.
    std::string text = readFile(std::string(KT_FIXTURES_DIR) + "/LinkedWindow.prefab");
    auto tpl = PrefabIO::parse("Prefabs/UI/Test/LinkedWindow.prefab", text).value();
    ASSERT_TRUE(tpl);
    GameObject* a = Instantiate(tpl.get());
    GameObject* b = Instantiate(a); // a copy of a copy goes through save and load once more
    for (GameObject* w : {a, b}) {
        auto* btn = at<UIButton>(w, "okBtn");
        // Each expected target is looked up under w itself, so a link in b that still pointed into
        // a or the template would fail.
        EXPECT_EQ(btn->tweenTarget(), w->findChildExact("okBtn/face"));
        EXPECT_EQ(btn->pressedSprite, "btn_down");
        auto* sv = at<UIScrollView>(w, "list");
        EXPECT_EQ(sv->verticalScrollBar(), w->findChildExact("bar")->findComponent<UIProgressBar>());
        EXPECT_EQ(sv->movement, UIScrollView::Movement::Vertical);
        EXPECT_EQ(at<UIGrid>(w, "list/grid")->cellHeight, 60.0f);
        auto* toggle = at<UIToggle>(w, "check");
        EXPECT_TRUE(toggle->value());
        EXPECT_EQ(toggle->activeSprite(), w->findChildExact("check/mark")->findComponent<UIWidget>());
        auto* title = at<UILabel>(w, "title");
        // Values of the wrong type or out of range keep the defaults.
        EXPECT_EQ(title->fontSize(), 16);
        EXPECT_EQ(title->overflowMethod(), UILabel::Overflow::ResizeFreely);
        EXPECT_EQ(title->effectStyle(), UILabel::Effect::Outline8);
        EXPECT_EQ(title->effectDistance(), Vector2(1.7f, 1.7f));
        // Five characters at 8 units each make 40. The colour markup around the word, visible in
        // the text check below, adds no width.
        EXPECT_EQ(title->width(), 40); // "Title" at 16
        auto* fade = at<TweenAlpha>(w, "fade");
        // The tween arrives switched off but with its style and curve keys intact.
        EXPECT_FALSE(fade->enabled());
        EXPECT_EQ(fade->style, UITweener::Style::PingPong);
        EXPECT_EQ(fade->animationCurve.keys().size(), 2u);
        EXPECT_FLOAT_EQ(at<UIWidget>(w, "fade")->alpha(), 0.5f);
        EXPECT_EQ(at<UISprite>(w, "okBtn")->color(), Color(1, 0, 0, 1));
    }
    // The two copies are independent.
    at<UILabel>(a, "title")->setText("other");
    EXPECT_EQ(at<UILabel>(b, "title")->text(), "[ffcc00]Title[-]");
}

TEST_F(PrefabsTest, BlankModeAddsToolkitComponentsOnlyAndUpgradesPlainWidgets) {
    auto blank = PrefabIO::blank("Prefabs/UI/Missing/MissingWnd.prefab");
    ASSERT_TRUE(blank);
    GameObject* wnd = Instantiate(blank.get());
    // Nothing named this path before: on a blank prefab, asking for a node makes it. Asking again
    // must return the same node, not a second one.
    GameObject* title = wnd->findChild("top/titleLb");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(wnd->findChild("top/titleLb"), title);
    // Asked for a plain widget first, then for a label: the label takes its place and its state.
    UIWidget* w = title->GetComponent<UIWidget>();
    ASSERT_NE(w, nullptr);
    w->setDepth(7);
    w->setRawPivot(Pivot::Left);
    // After this call w is no longer a component of the object: the list below holds one widget,
    // and asking for a plain UIWidget yields the label.
    UILabel* label = title->GetComponent<UILabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->depth(), 7);
    EXPECT_EQ(label->pivot(), Pivot::Left);
    std::vector<UIWidget*> widgets;
    title->GetComponents(widgets);
    EXPECT_EQ(widgets.size(), 1u);
    EXPECT_EQ(title->GetComponent<UIWidget>(), label);
    // Other toolkit types are added; system behaviours never are.
    GameObject* btn = wnd->findChild("top/closeBtn");
    auto* button = btn->GetComponent<UIButton>();
    ASSERT_NE(button, nullptr);
    // A blank button can be tapped: it came with a widget and a fitted collider.
    ASSERT_NE(btn->findComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(btn->findComponent<BoxCollider>()->size(), Vector3(100, 100, 0));
    EXPECT_NE(wnd->findChild("list")->GetComponent<UIScrollView>(), nullptr);
    EXPECT_EQ(wnd->GetComponent<SomeWnd>(), nullptr);
    // Looking through children never fabricates.
    std::vector<UIToggle*> toggles;
    wnd->GetComponentsInChildren(toggles, true);
    EXPECT_TRUE(toggles.empty());
    // The recorder knows the tree and the component kinds made.
    JsonValue skeleton = PrefabIO::blankSkeleton("Prefabs/UI/Missing/MissingWnd.prefab");
    std::string dumped = toJsonText(skeleton);
    EXPECT_NE(dumped.find("titleLb"), std::string::npos) << dumped;
    EXPECT_NE(dumped.find("UILabel"), std::string::npos) << dumped;
    EXPECT_NE(dumped.find("UIButton"), std::string::npos) << dumped;
    EXPECT_NE(dumped.find("BoxCollider"), std::string::npos) << dumped;
}

TEST_F(PrefabsTest, RealPrefabsAreStrict) {
    auto tpl = content("SysgoTips.prefab");
    GameObject* copy = Instantiate(tpl.get());
    // Clearing first ties the "Lable" message to the lookup that follows.
    Console::clearCaptured();
    // The misspelled name is deliberate. A prefab read from a file answers null and logs the name,
    // where a blank one would have made the node.
    EXPECT_EQ(copy->findChild("Lable"), nullptr);
    EXPECT_TRUE(Console::contains("Lable"));
    // Likewise, a component the file lacks stays absent: GetComponent() returns null here instead
    // of adding a button as it did in blank mode.
    EXPECT_EQ(copy->findChildExact("Label")->GetComponent<UIButton>(), nullptr);
}

} // namespace
