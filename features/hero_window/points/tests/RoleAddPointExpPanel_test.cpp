// The experience block of the add-point tab: the level and bar it shows, the buttons by hero kind,
// view mode and maximum level, the level change it flies, and the sale tag of the rush discount.
#include "features/hero_window/points/RoleAddPointExpPanel.h"
#include "features/hero_window/tests/HeroWindowTestSupport.h"

#include "engine/ui/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using engine::GameObject;
using engine::ui::UILabel;

// The hero window as the panel sees it: whose heroes, and whether only to look.
using ViewWnd = HeroWindowStandIn;

World::BaseDataPtr opened; // what the experience windows were opened with

// Either experience window: it keeps the hero it was opened with and shows nothing.
class HeroRecordWnd : public RoleWindow, public ExpSwapCalls, public ExpItemCalls {
public:
    void setHeroData(const World::BaseDataPtr& h) override { opened = h; }
    void onExpRushSuccess() override {}
    void onExpAdd(int64_t) override {}
    void onDisCountTagChange() override {}
    void onCrit(const qz_net::exp_rush_cri_result_s2c&) override {}
    void updateIsInAct() override {}
    void undateAttr(int64_t, int32_t, const World::AttrValue&, const World::AttrValue&) override {}
    void onExpItemCountChange(int32_t) override {}
    void onExpItemdelete(const ItemVo&) override {}
};

class RoleAddPointExpPanelTest : public HeroWindowTest {
protected:
    void SetUp() override {
        HeroWindowTest::SetUp();
        Services<RoleWindowFactories>::get().byName.clear(); // the experience windows only record
        Services<RoleWindowFactories>::get().make = [](std::string_view, GameObject& go) -> RoleWindow* {
            return go.AddComponent<HeroRecordWnd>();
        };
        tables.feed(R"({"common_data_proto": {"2": {"value": 80}, "3": {"value": 60}}})");
        // The experience block of the point panel's shipped layout, on the screen as the hero
        // window shows its panels.
        GameObject* layout = contentLayout("Prefabs/UI/Role/AddPoint.prefab");
        ASSERT_TRUE(layout);
        layout->setParent(wndLayer());
        layout->transform()->setLocalPosition(engine::Vector3::zero());
        layout->transform()->setLocalScale(engine::Vector3::one());
        root = layout->findChildExact("node/contentview/content/expnode");
        ASSERT_TRUE(root);
        view = GameObject::Create("RoleWnd")->AddComponent<ViewWnd>();
        Global::get<RoleManager>()->m_wnd = view;
        panel = root->AddComponent<RoleAddPointExpPanel>();
    }
    void TearDown() override {
        opened.reset();
        HeroWindowTest::TearDown();
    }
    // The node of the block at the path.
    GameObject* node(std::string_view path) {
        GameObject* at = root->findChildExact(path);
        EXPECT_TRUE(at) << path;
        return at;
    }
    float bar() { return node("expParBg/expParFore")->GetComponent<engine::ui::UIProgressBar>()->value(); }
    UILabel* label(std::string_view path) { return node(path)->GetComponent<UILabel>(); }
    bool active(std::string_view path) { return node(path)->activeSelf(); }
    static World::BaseDataPtr hero(int32_t type, int16_t level, int64_t exp, int64_t need) {
        auto h = std::make_shared<World::BaseData>();
        h->init(AttrKeyDefine::ATTR_ID, int64_t{7});
        h->init(AttrKeyDefine::ATTR_HERO_TYPE, static_cast<uint8_t>(type));
        h->init(AttrKeyDefine::ATTR_LEVEL, level);
        h->init(AttrKeyDefine::ATTR_SELF_EXP, exp);
        h->init(AttrKeyDefine::ATTR_SELF_UPEXP, need);
        return h;
    }

    GameObject* root = nullptr;
    ViewWnd* view = nullptr;
    RoleAddPointExpPanel* panel = nullptr;
};

TEST_F(RoleAddPointExpPanelTest, ShowsLevelAndExperienceWithFixedTexts) {
    panel->setData(hero(2, 10, 350, 1000));
    EXPECT_EQ(label("levelLb")->text(), "10");
    EXPECT_FLOAT_EQ(bar(), 0.35f);
    EXPECT_EQ(label("expParBg/expLb")->text(), "350/1000");
    EXPECT_EQ(label("titlebgsp/titleLb")->text(), "Train");
    EXPECT_EQ(label("levelstrLb")->text(), "Level:");
    EXPECT_EQ(label("expaddform/goldBtn/btnLb")->text(), "Train");
    EXPECT_EQ(label("maxform/maxLb")->text(), "Maximum level reached");
    EXPECT_FALSE(active("expParBg/expaddLb")); // the template itself never shows

    // Experience beyond 32 bits reads whole; a need of 0 leaves the bar empty instead of NaN.
    panel->setData(hero(2, 10, 5'000'000'000, 0));
    EXPECT_EQ(label("expParBg/expLb")->text(), "5000000000/0");
    EXPECT_FLOAT_EQ(bar(), 0.0f);
}

TEST_F(RoleAddPointExpPanelTest, ButtonsAndMaximumNoteFollowKindViewModeAndLevel) {
    struct Case {
        const char* what;
        int32_t type;
        int16_t level;
        bool onlyShow;
        bool buttons, form, note;
        const char* title;
    };
    const Case cases[] = {
        {"hero below max", 2, 59, false, true, true, false, "Train"},
        {"hero at max", 2, 60, false, true, false, true, "Train"},
        {"hero past max", 2, 61, false, true, false, true, "Train"},
        {"lord at a hero's max", 1, 60, false, false, true, false, "Lord Attributes"},
        {"lord at max", 1, 80, false, false, false, true, "Lord Attributes"},
        {"view only", 2, 10, true, false, true, false, "Train"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->onlyShow = c.onlyShow;
        panel->setData(hero(c.type, c.level, 0, 100));
        EXPECT_EQ(active("expaddform/expitemBtn"), c.buttons);
        EXPECT_EQ(active("expaddform/goldBtn"), c.buttons);
        EXPECT_EQ(active("expaddform"), c.form);
        EXPECT_EQ(active("maxform"), c.note);
        EXPECT_EQ(label("titlebgsp/titleLb")->text(), c.title);
    }
}

TEST_F(RoleAddPointExpPanelTest, LevelChangesFlyBesideTheLevelAndFadeAway) {
    auto h = hero(2, 10, 0, 100);
    panel->setData(h);
    node("levelLb")->transform()->setLocalPosition({100.0f, 20.0f, 0.0f});
    const size_t children = root->childCount();
    struct Case {
        int16_t from, to;
        const char* text;
    };
    for (const Case& c : {Case{10, 12, "+2"}, Case{12, 9, "-3"}}) {
        const size_t before = root->childCount();
        panel->undateAttr(AttrKeyDefine::ATTR_LEVEL, World::AttrValue(c.to), World::AttrValue(c.from));
        ASSERT_EQ(root->childCount(), before + 1);
        GameObject* fly = root->child(before);
        EXPECT_TRUE(fly->activeSelf());
        EXPECT_EQ(fly->GetComponent<UILabel>()->text(), c.text);
        EXPECT_EQ(fly->GetComponent<UILabel>()->pivot(), engine::ui::Pivot::Left);
        // Beside the level as drawn, not the box its label keeps it to.
        const float x = 100.0f + static_cast<float>(label("levelLb")->printedWidth()) + 5.0f;
        EXPECT_FLOAT_EQ(fly->transform()->localPosition().x, x);
        EXPECT_FLOAT_EQ(fly->transform()->localPosition().y, 20.0f);
    }
    // The label shows the record's level; the copies are gone once their half-second fade ends.
    EXPECT_EQ(label("levelLb")->text(), "10");
    frames(60, 10.0);
    EXPECT_EQ(root->childCount(), children);

    // Experience keys redraw the bar; other keys and calls before the first record do nothing.
    h->update(AttrKeyDefine::ATTR_SELF_EXP, World::AttrValue(int64_t{40}));
    panel->undateAttr(AttrKeyDefine::ATTR_SELF_EXP, World::AttrValue(int64_t{40}), World::AttrValue(int64_t{0}));
    EXPECT_EQ(label("expParBg/expLb")->text(), "40/100");
    auto* fresh = GameObject::Create("other")->AddComponent<RoleAddPointExpPanel>();
    fresh->undateAttr(AttrKeyDefine::ATTR_LEVEL, World::AttrValue(int16_t{3}), World::AttrValue(int16_t{1}));
    EXPECT_FALSE(fresh->m_levelLb);
}

TEST_F(RoleAddPointExpPanelTest, SaleTagBobsDuringTheDiscountAndKeepsItsStateForOtherPlayers) {
    Global::use<HeroInfoManager>().data().setExprushAct(1, 100);
    panel->setData(hero(2, 10, 0, 100));
    GameObject* tag = node("expaddform/sale");
    EXPECT_TRUE(tag->activeSelf());
    auto* bob = tag->GetComponent<engine::ui::TweenPosition>();
    ASSERT_TRUE(bob);
    EXPECT_EQ(bob->style, engine::ui::UITweener::Style::PingPong);
    EXPECT_FLOAT_EQ(bob->from.x, 260.0f);
    EXPECT_FLOAT_EQ(bob->from.y, -120.0f);
    EXPECT_FLOAT_EQ(bob->to.y, -110.0f);
    EXPECT_FLOAT_EQ(bob->duration, 1.0f);

    view->self = false; // another player's heroes: the tag stays as it is
    Global::use<HeroInfoManager>().data().setExprushAct(0, 0);
    panel->onDisCountTagChange();
    EXPECT_TRUE(tag->activeSelf());
    view->self = true;
    panel->onDisCountTagChange();
    EXPECT_FALSE(tag->activeSelf());
}

TEST_F(RoleAddPointExpPanelTest, ButtonsOpenTheExperienceWindowsWithTheHero) {
    auto h = hero(2, 10, 0, 100);
    panel->setData(h);
    struct Case {
        const char* btn;
        const char* wnd;
        engine::Ref<RoleWindow> RoleManager::*slot;
    };
    for (const Case& c : {Case{"expaddform/expitemBtn", "RoleExpItemWnd", &RoleManager::m_expItemwnd},
                          Case{"expaddform/goldBtn", "RoleExpRushWnd", &RoleManager::m_expswapwnd}}) {
        SCOPED_TRACE(c.btn);
        opened.reset();
        click(node(c.btn));
        for (int i = 0; i < 10 && !opened; ++i) {
            frame();
        }
        EXPECT_EQ(opened, h);
        EXPECT_TRUE((Global::use<RoleManager>().*c.slot));
        // The window lies over the panel until it is closed.
        pw->hide(c.wnd, {});
        frames(3);
    }
}

} // namespace
} // namespace kt::testing
