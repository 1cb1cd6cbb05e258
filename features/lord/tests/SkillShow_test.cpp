// The model form of the skill celebration: the lord's model requested once the window is ready,
// the badge, the typed line and the floating attribute changes at half-second steps, and a
// window that goes while its camera layout is still loading.
#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "engine/Prefab.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "features/lord/SkillShowWnd.h"
#include "features/lord/tests/LordTestSupport.h"
#include "ui/fly/FlyWordManager.h"
#include "world/WorldServices.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"
#include "world/model/UIModelShow.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::GameObject;
using testing::kv;
using testing::LordTest;

// The chain behind the model: display id 7 leads to resource 1001, which has a model_config row.
// Skill 12 supplies the name in the typed line.
constexpr const char* SKILL_SHOW_TABLES = R"({
  "lord_hero_proto": {"7": {"res_id": 1001}},
  "model_config": {"1001": {"prefab": "lord_a", "scale": 1, "rate": 100}},
  "skill_proto": {"12": {"type": 1, "name": "Frost"}}
})";

// Builds the window's node tree by hand and drives it frame by frame, with the camera layout
// served from a template. The tests then check what the window gives back: the layout, the model
// and the floating changes.
class SkillShowTest : public LordTest {
protected:
    void SetUp() override {
        LordTest::SetUp();
        tables.feed(SKILL_SHOW_TABLES);
        // Starts from an empty model cache, so the entries a test inspects come from its own
        // window.
        ModelCacheManager::resetInstance();
        Global::use<ModelCacheManager>().start();
        // The lord's model loads through the asset manager; its parts come as blanks.
        scheduler->gameObject()->AddComponent<AssetManager>();
        cameraPath = PathManager::getUIPrefabPath(RotateModel::MODEL_CAMERA_NAME);
        // Registers the layout under the path the window asks for; the same path is counted later
        // among the released names.
        assets->templates[cameraPath] = engine::PrefabIO::parse(cameraPath, R"({"name": "3DModelCamera"})").value();
        qz_net::hero_update_statu_s2c up;
        up.heroid = testing::kLordId;
        // The lord's display id has to be set before a window opens, as it decides which model is
        // requested.
        up.kvs = {kv(AttrKeyDefine::ATTR_CLOTH_DISPLAYID, 7)};
        receive(up);
    }

    // The model cache is shut down and reset before the base fixture takes the scene apart.
    void TearDown() override {
        Global::use<ModelCacheManager>().onQuit();
        ModelCacheManager::resetInstance();
        LordTest::TearDown();
    }

    // The window component is added last, when the title, button, label and texture it works with
    // are already in place under the root.
    SkillShowWnd* make() {
        root = GameObject::Create("SkillShowModel");
        GameObject::Create("titlesp", root)->AddComponent<engine::ui::TweenScale>()->duration = 0.3f;
        GameObject::Create("surebtn", root);
        GameObject::Create("desLb", root)->AddComponent<engine::ui::UILabel>();
        auto* tex = GameObject::Create("roletexture", root)->AddComponent<engine::ui::UITexture>();
        tex->setWidth(400);
        tex->setHeight(600);
        return root->AddComponent<SkillShowWnd>();
    }
    bool released() const {
        const auto& names = assets->releasedNames;
        // Exactly one release counts. A layout never given back and one given back twice both
        // fail.
        return std::count(names.begin(), names.end(), cameraPath) == 1;
    }
    // Given back: the cache holds it free for the next window.
    static bool inCacheFree(const World::BaseModelPtr& model) {
        const auto& entries = Global::use<ModelCacheManager>().entries();
        return entries && std::any_of(entries->begin(), entries->end(),
                                      [&](const auto& e) { return e.model == model && !e.isUse; });
    }

    std::string cameraPath;
    GameObject* root = nullptr;
};

TEST_F(SkillShowTest, TheLordInItsVictoryPoseThenBadgeLineAndFloatingChanges) {
    ASSERT_EQ(Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_CLOTH_DISPLAYID), 7);
    SkillShowWnd* wnd = make();
    // The window hides its root when it is created, and setData shows it.
    EXPECT_FALSE(root->activeSelf());
    wnd->setData(12);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(wnd->canClose);
    EXPECT_EQ(wnd->m_desLb->text(), "[ffe898]You learned [38efff]Frost[-]![-]");
    // Two frames let the camera layout arrive and the model be built from it.
    frame(16);
    frame(16);
    ASSERT_TRUE(wnd->m_modelCamera);
    EXPECT_TRUE(GameObject::Find("3DModelCamera(Clone)"));
    ASSERT_TRUE(wnd->m_model);
    EXPECT_EQ(wnd->m_model->p_modelId, 1001);
    // Keeps a handle on the model, so it can be looked up in the cache once the window is gone.
    World::BaseModelPtr model = wnd->m_model;

    // A change the lord's record kept, to float at the end.
    qz_net::hero_update_statu_s2c up;
    up.heroid = testing::kLordId;
    up.kvs = {kv(AttrKeyDefine::ATTR_FORCE, 5)};
    receive(up);
    // Drops what receiving the attribute put in the list, so an entry found at the end must come
    // from the window.
    Global::use<FlyWordManager>().m_attrsList.clear();

    bool lineHiddenUntilTyped = true;
    bool typedPartly = false;
    const std::string full = wnd->m_desLb->text();
    // Frames of 100 ms make about five to each half-second step. The limit of 60 frames, or 6
    // seconds, keeps a show that gets stuck from hanging the test.
    for (int i = 0; i < 60 && wnd->m_step < 4; ++i) {
        frame(100);
        if (wnd->m_step < 3 && wnd->m_desLb->gameObject()->activeSelf()) {
            lineHiddenUntilTyped = false;
        }
        // A text shorter than the full line during step 3 shows that it is typed out gradually and
        // not set in one go.
        if (wnd->m_step == 3 && wnd->m_desLb->text().size() < full.size()) {
            typedPartly = true;
        }
        // Checked on each frame: the button is up exactly when step 4 is reached, neither earlier
        // nor later.
        EXPECT_EQ(wnd->m_sureBtn->activeSelf(), wnd->m_step == 4);
    }
    EXPECT_EQ(wnd->m_step, 4);
    EXPECT_TRUE(wnd->m_titleSp->activeSelf());
    EXPECT_TRUE(lineHiddenUntilTyped);
    EXPECT_TRUE(typedPartly);
    EXPECT_TRUE(wnd->canClose);
    ASSERT_FALSE(Global::use<FlyWordManager>().m_attrsList.empty());
    EXPECT_EQ(Global::use<FlyWordManager>().m_attrsList.back().key, AttrKeyDefine::ATTR_FORCE);

    // This reference does not keep the camera alive; it turns false once the object is destroyed,
    // which the check below relies on.
    engine::Ref<GameObject> camera = wnd->m_modelCamera;
    engine::Object::Destroy(root);
    frame(16);
    EXPECT_FALSE(camera);
    EXPECT_TRUE(released());
    EXPECT_TRUE(inCacheFree(model));
    // Closing the window also clears the floating changes that had not been shown yet.
    EXPECT_TRUE(Global::use<FlyWordManager>().m_attrsList.empty());
}

// Display id 8 leads to resource 4242, for which no model can be built. The steps must not wait
// for a model, or the player could not close the window.
TEST_F(SkillShowTest, ALordWhoseModelCannotBeBuiltIsLeftOutAndTheShowStillEnds) {
    tables.feed(R"({"lord_hero_proto": {"8": {"res_id": 4242}}})"); // 4242 has no model_config row
    qz_net::hero_update_statu_s2c up;
    up.heroid = testing::kLordId;
    up.kvs = {kv(AttrKeyDefine::ATTR_CLOTH_DISPLAYID, 8)};
    receive(up);
    SkillShowWnd* wnd = make();
    wnd->setData(12);
    for (int i = 0; i < 60 && wnd->m_step < 4; ++i) {
        frame(100);
    }
    EXPECT_FALSE(wnd->m_model);
    EXPECT_NE(logText().find("the lord's model 4242 could not be built"), std::string::npos);
    EXPECT_EQ(wnd->m_step, 4);
    EXPECT_TRUE(wnd->canClose);
    const auto& entries = Global::use<ModelCacheManager>().entries();
    EXPECT_TRUE(!entries || entries->empty()); // not kept for the next window
}

TEST_F(SkillShowTest, GoneBeforeTheCameraLayoutArrivesPlacesNothingAndKeepsNothing) {
    SkillShowWnd* wnd = make();
    // Holding the loads leaves the camera request pending, so the window can be destroyed between
    // the request and its answer.
    assets->hold = true;
    wnd->setData(12);
    ASSERT_EQ(assets->pending.size(), 1u);
    engine::Object::Destroy(root);
    frame(16);
    assets->completeAll();
    frame(16);
    // The layout arrives after its window has gone. It still has to be released once, must not be
    // placed in the scene, and no cached model may stay marked as in use.
    EXPECT_TRUE(released());
    EXPECT_FALSE(GameObject::Find("3DModelCamera(Clone)"));
    const auto& entries = Global::use<ModelCacheManager>().entries();
    EXPECT_TRUE(!entries || std::none_of(entries->begin(), entries->end(), [](const auto& e) { return e.isUse; }));
}

// prefixEnd turns a number of typed characters into a byte offset. Format codes cost nothing and
// are taken whole, including those right after the last typed character: one unit of "[u]a[/u]b"
// gives "[u]a[/u]". Brackets that form no code count as plain characters, so two units of "[zz]ab"
// give "[z". A two-byte UTF-8 character is one unit, and a count beyond the text stops at its end.
TEST_F(SkillShowTest, TheTypedLineKeepsColourMarksWhole) {
    struct Case {
        const char* text;
        size_t units;
        const char* shown;
    };
    for (const Case& c :
         {Case{"abc", 0, ""}, Case{"abc", 2, "ab"}, Case{"abc", 9, "abc"}, Case{"[ffe898]ab[-]", 0, "[ffe898]"},
          Case{"[ffe898]ab[-]", 2, "[ffe898]ab[-]"}, Case{"[ffe898]a[38efff]b[-][-]", 1, "[ffe898]a[38efff]"},
          Case{"[zz]ab", 2, "[z"}, Case{"\xC3\xA9x", 1, "\xC3\xA9"},
          // Every code of the toolkit, not only colours: styles and eight-digit colours.
          Case{"[b]ab[/b]", 1, "[b]a"}, Case{"[ffe898ff]ab", 0, "[ffe898ff]"}, Case{"[u]a[/u]b", 1, "[u]a[/u]"},
          Case{"a[i]b", 1, "a[i]"},
          // An escaped bracket is one character typed; a broken sequence never reads past the end.
          Case{"[[]ab", 0, ""}, Case{"[[]ab", 1, "[[]"}, Case{"a\xE2", 2, "a\xE2"}}) {
        const std::string text = c.text;
        EXPECT_EQ(text.substr(0, TypewriterEffect::prefixEnd(text, c.units)), c.shown) << c.text << " " << c.units;
    }
}

// The height follows the widget's proportions: 400 by 600 gives 512 * 600 / 400 = 768. A width of
// 0 has no proportion to follow, so the texture falls back to a square.
TEST_F(SkillShowTest, TheModelTextureIs512WideInTheWidgetsShape) {
    EXPECT_EQ(SkillShowWnd::textureSize(400, 600), std::make_pair(512, 768));
    EXPECT_EQ(SkillShowWnd::textureSize(1024, 512), std::make_pair(512, 256));
    EXPECT_EQ(SkillShowWnd::textureSize(0, 600), std::make_pair(512, 512));
}

} // namespace
} // namespace kt
