// The hero information window on its layout: browsing the shown heroes, the talent rows and the
// content heights, special skills by unlock level, values at an advance level, the model kept
// while browsing and released with the window, and a player's tap on the model, which plays its
// attack, and drag across it, which turns it and plays nothing.
#include "features/recruiting/HeroInfoWnd.h"
#include "features/recruiting/tests/HeroCollectionTestSupport.h"

#include "core/assets/AssetManager.h"
#include "engine/Animator.h"
#include "engine/testing/AnimatorStates.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Shown heroes in browsing order: 602, 601, 501, 401. 601 and 602 share a model; 301 is not shown.
constexpr const char* HERO_INFO_WND_TABLES = R"({
  "servant_hero_proto": {
    "602": {"name": "Ardent", "star": 6, "herotype": 2, "isshow": 1, "resId": 11, "talent": 1, "attack_type": 1,
            "force": 100, "magic": 50, "endurance": 70, "attack_cd": 1500, "anger_skill": 7002, "normal_skill": 7001},
    "601": {"name": "Brisk", "star": 6, "herotype": 2, "isshow": 1, "resId": 11, "talent": 2},
    "501": {"name": "Calm", "star": 5, "herotype": 2, "isshow": 1, "resId": 12, "talent": 2, "fromtype": 1},
    "401": {"name": "Dour", "star": 4, "herotype": 2, "isshow": 1, "resId": 13, "talent": 2},
    "301": {"name": "Hidden", "star": 3, "herotype": 2, "isshow": 0, "resId": 14}},
  "talent_proto": {"1": {"force_power_p": 55, "magic_power_p": 99, "hp_p": 100, "force_hit": 10, "magic_hit": 7},
                   "2": {}},
  "hero_upgrade_attr_proto": {"602_0": {}, "602_1": {"add_skillId": 8001, "isspecial": 1, "model_Id": 21},
                              "602_2": {"add_skillId": 8002, "isspecial": 1, "model_Id": 21},
                              "602_3": {"add_skillId": 8003, "isspecial": 0, "model_Id": 21}},
  "hero_pre_attr_proto": {"602_2": {"force": 900, "magic": 800, "endurance": 700, "attack_cd": 2000}},
  "model_config": {"11": {"prefab": "hero_a", "bar_scale": 1.5, "angle": 160}, "12": {"prefab": "hero_b"},
                   "13": {"prefab": "hero_c"}}
})";

// Fixture for the hero window. The tests read the window's own members and scene nodes after
// opening it through the panel manager, so they cover the path from the open arguments to what is
// shown. Each test opens its own window and must have the fixture's table fed first, since the
// shown order, models and talents come from there.
class HeroInfoWndTest : public testing::HeroCollectionTest {
protected:
    void SetUp() override {
        HeroCollectionTest::SetUp();
        tables.feed(HERO_INFO_WND_TABLES);
    }
    // The arguments are, in order, the hero's id, a flag that shows this hero alone without
    // browsing, and the advance level. The tests leave off trailing ones they don't need. The
    // result must be checked before use, as the tests go straight to its members.
    NewBarInfoWnd* open(Args args) {
        return openWith<NewBarInfoWnd>(WndNameDefine::NEWBAR_INFO_WND_NAME, args, {"BarRecuitWnd", "", ""},
                                       &NewBarManager::m_infownd);
    }
    // Runs five frames after the hide, so that work left to later frames is done before a test
    // opens the same window name again or checks what was released.
    void close() {
        pw->hide(WndNameDefine::NEWBAR_INFO_WND_NAME, {});
        frames(5);
    }
    // The pair is {left, right}, the order in which the expected values are written.
    static std::pair<bool, bool> arrows(NewBarInfoWnd* w) {
        return {shown(w->m_leftBtn.get()), shown(w->m_rightBtn.get())};
    }
    // Counts active children only: a row that is still in the hierarchy but switched off is not a
    // talent row on screen.
    static size_t talentRows(NewBarInfoWnd* w) {
        size_t n = 0;
        engine::GameObject* pos = w->m_content->findChild("talennode/attrpos");
        for (size_t i = 0; i < pos->childCount(); ++i) {
            n += pos->child(i)->activeSelf() ? 1 : 0;
        }
        return n;
    }
};

TEST_F(HeroInfoWndTest, ArrowsFollowTheShownOrderAndHeroOnlyHidesThem) {
    // Only the neighbours decide the arrows: 602 is first and has nothing to its left, 401 is last
    // and has nothing to its right, 501 has both. With the hero-only flag the same 501 shows
    // neither.
    struct Case {
        Args args;
        std::pair<bool, bool> arrows;
    } cases[] = {{{int32_t{602}}, {false, true}},
                 {{int32_t{401}}, {true, false}},
                 {{int32_t{501}}, {true, true}},
                 {{int32_t{301}}, {false, true}}, // not shown: counts as the first place
                 {{int32_t{501}, true}, {false, false}}};
    for (const Case& k : cases) {
        NewBarInfoWnd* w = open(k.args);
        ASSERT_TRUE(w);
        frame();
        EXPECT_EQ(arrows(w), k.arrows) << w->p_selectId;
        // The same window name is opened for the next case, so this one has to be gone first or
        // its state could answer for the new arguments.
        close();
    }
    NewBarInfoWnd* w = open({int32_t{301}});
    ASSERT_TRUE(w);
    // 301 is taken as place 0, where 602 stands, so one step right lands on place 1, which is 601.
    // Two more steps pass 501 and reach 401, the end.
    w->browse(true);
    EXPECT_EQ(w->p_selectId, 601) << "right of an unknown id is the second hero";
    w->browse(true);
    w->browse(true);
    EXPECT_EQ(w->p_selectId, 401);
    w->browse(true);
    EXPECT_EQ(w->p_selectId, 401) << "nothing past the end";
    EXPECT_EQ(arrows(w), (std::pair{true, false}));
    close();

    w = open({int32_t{501}, true});
    ASSERT_TRUE(w);
    // 501 has a hero on either side, so an unchanged id here comes from the hero-only flag and not
    // from the end of the list.
    w->browse(true);
    EXPECT_EQ(w->p_selectId, 501);
    EXPECT_EQ(arrows(w), (std::pair{false, false}));
}

TEST_F(HeroInfoWndTest, TalentRowsSpecialSkillsAndHeightsStack) {
    // Two rows share a line of 28 over a base of 62, and at least two lines are counted. Five rows
    // need three lines: 62 + 3 * 28 = 146. Nine need five: 62 + 5 * 28 = 202. None still gives 62
    // + 56 = 118.
    for (auto [rows, height] : {std::pair{0, 118}, {4, 118}, {5, 146}, {9, 202}}) {
        EXPECT_EQ(NewBarInfoWnd::talentHeight(rows), height) << rows;
    }
    // The first star moves right as the stars get fewer, from 0 at six to 87 at one. A count above
    // six, such as 9, starts at 0 like six does.
    for (auto [star, first] : {std::pair{6, 0}, {5, 17}, {1, 87}, {9, 0}}) {
        EXPECT_EQ(NewBarInfoWnd::starXs(star)[0], first) << star;
    }

    NewBarInfoWnd* w = open({int32_t{602}, false, int32_t{1}});
    ASSERT_TRUE(w);
    frame();
    EXPECT_EQ(talentRows(w), 3u) << "attack, life and hit; zero bonuses add no row";
    engine::GameObject* pos = w->m_content->findChild("talennode/attrpos");
    std::vector<std::string> values;
    for (size_t i = 0; i < pos->childCount(); ++i) {
        values.push_back(pos->child(i)->findChild("attrLb")->GetComponent<engine::ui::UILabel>()->text());
    }
    // The table holds tenths of a percent: 55 reads as 5.5%, 100 as 10% and 10 as 1%. The magic
    // values 99 and 7 differ from the force ones, so a row built from the wrong column would show
    // up as +9.9% or +0.7%.
    EXPECT_EQ(values, (std::vector<std::string>{"+5.5%", "+10%", "+1%"})) << "a physical hero's attack and hit";
    // The third row opens the second line: back at x 0 and 28 down, the same line step that
    // talentHeight counts.
    EXPECT_EQ(pos->child(2)->transform()->localPosition(), engine::Vector3(0, -28, 0));
    ASSERT_EQ(w->m_specialcells.size(), 2u) << "levels 1 and 2; level 3 is not special";
    EXPECT_TRUE(shown(w->m_specialnode.get()));
    EXPECT_FALSE(shown(w->m_specialcells[0]->p_conditionLb->gameObject())) << "unlocked at the shown level";
    // The window was opened at advance level 1, so the level 2 skill is still locked and keeps its
    // condition text.
    EXPECT_TRUE(shown(w->m_specialcells[1]->p_conditionLb->gameObject()));
    EXPECT_EQ(w->m_specialcells[1]->p_conditionLb->text(), "Unlocks at advance +2");
    const int32_t withSpecials = w->m_height;

    // A hero with no talent bonus and no special skill: the talent block still takes 62 + 56, the
    // special section is hidden and adds nothing.
    w->browse(true);
    EXPECT_EQ(w->p_selectId, 601);
    frame();
    EXPECT_EQ(talentRows(w), 0u);
    EXPECT_FALSE(shown(w->m_specialnode.get()));
    EXPECT_TRUE(w->m_specialcells.empty());
    // Three talent rows and no rows both give a talent block of 118, so the talent block can't
    // account for the drop in height.
    EXPECT_LT(w->m_height, withSpecials);
    EXPECT_GE(w->m_height, 118 + 2 * (62 + 64));
}

TEST_F(HeroInfoWndTest, AdvanceLevelRewritesValuesOnlyWhereTheAdvanceTableHasARow) {
    // Level 0 has no advance row and no plate. Level 2 has one, and its force 900 and 2000 ms
    // replace the hero's 100 and 1500 ms. Level 3 shows the plate but has no row in
    // hero_pre_attr_proto, so the hero's own values must stay instead of turning to zero.
    struct Case {
        int32_t advance;
        bool plate;
        const char* force;
        const char* time;
    } cases[] = {{0, false, "100", "1.5s"}, {2, true, "900", "2s"}, {3, true, "100", "1.5s"}};
    for (const Case& k : cases) {
        NewBarInfoWnd* w = open({int32_t{602}, false, k.advance});
        ASSERT_TRUE(w);
        EXPECT_EQ(shown(w->m_addlevel.get()), k.plate) << k.advance;
        EXPECT_EQ(w->m_powerLb->text(), k.force) << k.advance;
        EXPECT_EQ(w->m_attackTimeLb->text(), k.time) << k.advance;
        if (k.plate) {
            EXPECT_EQ(w->m_addlevelLb->text(), "+" + std::to_string(k.advance));
        }
        EXPECT_TRUE(shown(w->m_preBtn.get())) << "six stars advance";
        close();
    }
}

TEST_F(HeroInfoWndTest, TheModelStaysForTheSameIdAndGoesWithTheWindow) {
    NewBarInfoWnd* w = open({int32_t{602}});
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->m_renderTex);
    EXPECT_EQ(w->m_renderTex->width(), 930);
    EXPECT_EQ(w->m_renderTex->height(), 900);
    auto* tex = w->m_roleTexture->GetComponent<engine::ui::UITexture>();
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->mainTexture(), w->m_renderTex);
    const World::BaseModelPtr first = w->m_model;
    ASSERT_TRUE(first);
    // 602 and 601 both have resId 11, so the step must keep the very same model object. The next
    // step reaches 501 with resId 12, which needs another.
    w->browse(true);
    EXPECT_EQ(w->m_model, first) << "601 shares the model id";
    w->browse(true);
    EXPECT_NE(w->m_model, first);
    // Taken before closing, because the window is no longer there to ask afterwards. The release
    // is then checked on the texture itself.
    const auto renderTex = w->m_renderTex;

    // Closed before the load ends: the texture goes with the window.
    close();
    frames(30);
    EXPECT_FALSE(bar().m_infownd);
    EXPECT_FALSE(renderTex->isCreated()) << "the texture is released with the window";
}

TEST_F(HeroInfoWndTest, ATapOnTheModelPlaysItsAttackAndAQuickDragTurnsItWithout) {
    // The model loads through the asset manager; its parts come as blanks.
    scheduler->gameObject()->AddComponent<AssetManager>();
    NewBarInfoWnd* w = open({int32_t{602}});
    ASSERT_TRUE(w);
    // The model's node appears only after some frames. The limit of 100 turns a load that never
    // ends into a failed assertion instead of a test that hangs.
    for (int i = 0; i < 100 && !(w->m_model && w->m_model->p_ModelNode()); ++i) {
        frame();
    }
    ASSERT_TRUE(w->m_model && w->m_model->p_ModelNode());
    World::BaseModel& model = *w->m_model;
    // The package's models carry no animations: this one is given the two the stage plays.
    engine::GameObject* node = model.p_ModelNode();
    model.p_animator = node->GetOrAddComponent<engine::Animator>();
    testing::giveStates(*model.p_animator, {"win", "attack"});
    frame();
    // Makes sure the attack isn't already playing, so that the check at the end can only be met by
    // the tap.
    ASSERT_FALSE(model.isAction("attack"));

    // The turn is read from the outer node when the model has one, otherwise from the model node
    // itself.
    engine::GameObject* turned = model.p_Node() ? model.p_Node() : node;
    const float yaw = turned->transform()->localEulerAngles().y;
    // The drag has to come before the tap: once the tap has started the attack, the check that a
    // drag plays nothing could no longer tell the two apart.
    ASSERT_TRUE(drag(w->m_roleTexture.get(), {40, 0}));
    EXPECT_NE(turned->transform()->localEulerAngles().y, yaw) << "the drag turns the model";
    EXPECT_FALSE(model.isAction("attack")) << "a quick drag is no tap";

    ASSERT_TRUE(tap(w->m_roleTexture.get()));
    EXPECT_TRUE(model.isAction("attack"));
}

} // namespace
} // namespace kt
