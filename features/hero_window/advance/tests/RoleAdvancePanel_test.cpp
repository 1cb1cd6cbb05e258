// The advance tab: the grades of the hero's kind, reached and ahead, the tag of each effect, the
// model preview of a six-star kind, and the go button's three checks.
#include "features/hero_window/advance/RoleAdvancePanel.h"
#include "features/hero_window/tests/HeroWindowTestSupport.h"
#include "tools/peer/testing/ShippedTables.h"

#include "defs/ColorDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/heroes/HeroAdvanceManager.h"
#include "features/heroes/RoleAdvanceCell.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using engine::GameObject;
using A = AttrKeyDefine;

constexpr const char* ADVANCE_PANEL_LAYOUT = "Prefabs/UI/Role/Advance.prefab";

// Puts the panel on its layout under a view window, with just enough tables for the grade texts
// and the scene check.
class RoleAdvancePanelTest : public HeroWindowTest {
protected:
    void SetUp() override {
        HeroWindowTest::SetUp();
        // Kinds 101 and 103 get a text for each of the 25 grades. Grade 1 starts with "#", grade 2
        // with "&" and the others with neither, which gives the three tag cases tested below.
        std::string rows = R"({"hero_upgrade_attr_proto": {)";
        for (int g = 1; g <= 25; ++g) {
            const char* des = g == 1 ? "#Strike" : g == 2 ? "&Rage" : "Plain";
            // Doubled braces come out as single ones, and a comma precedes every grade but the
            // first, so the rows join into valid JSON with keys such as "101_1" and "103_1".
            rows +=
                (g > 1 ? "," : "") + fmt::format(R"("101_{0}": {{"des": "{1}"}}, "103_{0}": {{"des": "{1}"}})", g, des);
        }
        rows += "}}";
        tables.feed(rows);
        // The scene cases rely on the map types of the shipped rows, so these are not made up
        // here.
        tables.feed(shippedTables({"map_proto"}));
        root = contentLayout(ADVANCE_PANEL_LAYOUT);
        // A fatal failure here leaves SetUp and skips the test body, so nothing goes on to use a
        // null root.
        ASSERT_TRUE(root);
        view = viewWindow();
        panel = root->AddComponent<RoleAdvancePanel>();
        // Opens of these two windows are collected in openedWith, which the tests read.
        recordOpens({"HeroAdvanceWnd", "HeroAdvanceModelPreviewWnd"});
    }
    void TearDown() override {
        // The scene hook holds a reference to a local of the test that set it, so it must be gone
        // before another test can call it.
        Services<RoleAdvanceServices>::reset();
        HeroWindowTest::TearDown();
    }
    // The kind goes into ATTR_PROTOID and the grade reached into ATTR_UPGRADE_LEVEL: hero(101, 3)
    // is of kind 101 with grades 1 to 3 reached.
    static World::BaseDataPtr hero(int32_t proto, int32_t advance) {
        auto h = std::make_shared<World::BaseData>();
        h->init(A::ATTR_ID, int64_t{7});
        h->init(A::ATTR_HERO_TYPE, static_cast<uint8_t>(2));
        h->init(A::ATTR_PROTOID, proto);
        h->init(A::ATTR_UPGRADE_LEVEL, advance);
        return h;
    }
    // Sorted by grade, so index i holds grade i + 1 whatever order the grid keeps its cells in. It
    // reads m_data, so the cells must have been filled; the tests let a frame pass first.
    std::vector<RoleAdvanceCell*> cells() {
        std::vector<RoleAdvanceCell*> out;
        for (QVBaseCell* c : panel->m_grid->GetAllCells()) {
            if (auto* rc = dynamic_cast<RoleAdvanceCell*>(c)) {
                out.push_back(rc);
            }
        }
        std::sort(out.begin(), out.end(), [](RoleAdvanceCell* a, RoleAdvanceCell* b) {
            return a->m_data->p_gradeLevel < b->m_data->p_gradeLevel;
        });
        return out;
    }

    GameObject* root = nullptr;
    HeroViewWnd* view = nullptr;
    RoleAdvancePanel* panel = nullptr;
};

TEST_F(RoleAdvancePanelTest, AFiveStarKindListsItsGradesReachedAndAheadWithTheirTags) {
    panel->setData(hero(101, 3));
    EXPECT_TRUE(panel->m_goBtn->activeSelf());
    EXPECT_FALSE(panel->m_tipLb->gameObject()->activeSelf());
    frame();
    const auto all = cells();
    ASSERT_EQ(all.size(), 25u);
    for (RoleAdvanceCell* c : all) {
        SCOPED_TRACE(c->m_data->p_gradeLevel);
        // With three grades reached, grades 1 to 3 take the finished colour and 4 to 25 the colour
        // for those ahead.
        const engine::Color want =
            c->m_data->p_gradeLevel <= 3 ? ColorDefine::FinishConditionColor : RoleAdvanceCell::AHEAD_COLOR;
        EXPECT_EQ(c->m_levelLb->color(), want);
        EXPECT_EQ(c->m_effectLb->color(), want);
        EXPECT_FALSE(c->m_preview->activeSelf()); // five stars: no preview
        // The cell's height follows its effect text: a label 40 high makes a cell of 67.
        EXPECT_EQ(c->GetContentHeight(), c->m_effectLb->height() + 27);
    }
    EXPECT_EQ(all[0]->m_levelLb->text(), "Advance +1");
    struct Case {
        size_t at;
        bool tag;
        const char* sprite;
        float x;
        int width;
        const char* text;
    };
    // The leading sign is taken off the text and shown as a tag sprite instead. Beside a tag the
    // text starts 38 further right (110 against 72) and is 40 narrower (240 against 280).
    for (const Case& c : {Case{0, true, "putong", 110, 240, "Strike"}, Case{1, true, "nu", 110, 240, "Rage"},
                          Case{2, false, "", 72, 280, "Plain"}}) {
        RoleAdvanceCell* cell = all[c.at];
        EXPECT_EQ(cell->m_skilltagSp->gameObject()->activeSelf(), c.tag);
        if (c.tag) {
            EXPECT_EQ(cell->m_skilltagSp->spriteName(), c.sprite);
            EXPECT_FLOAT_EQ(cell->m_skilltagSp->gameObject()->transform()->localPosition().x, 88.0f);
        }
        EXPECT_FLOAT_EQ(cell->m_effectLb->gameObject()->transform()->localPosition().x, c.x);
        EXPECT_EQ(cell->m_effectLb->width(), c.width);
        EXPECT_EQ(cell->m_effectLb->text(), c.text);
    }
}

TEST_F(RoleAdvancePanelTest, ASixStarKindPreviewsItsModelAtGradeEighteen) {
    panel->setData(hero(103, 0));
    frame();
    const auto all = cells();
    ASSERT_EQ(all.size(), 25u);
    for (RoleAdvanceCell* c : all) {
        // The hero has reached no grade, so the preview depends on the kind and grade 18, not on
        // progress. Its cell is 100 higher to make room.
        const bool preview = c->m_data->p_gradeLevel == 18;
        EXPECT_EQ(c->m_preview->activeSelf(), preview) << c->m_data->p_gradeLevel;
        EXPECT_EQ(c->GetContentHeight(), c->m_effectLb->height() + 27 + (preview ? 100 : 0));
    }
    // Index 17 is grade 18, the one cell with a preview.
    all[17]->onPreview();
    // The open is judged a few frames after the press, not at once.
    frames(5);
    ASSERT_EQ(openedWith.size(), 1u);
    EXPECT_EQ(openedWith[0].first, "HeroAdvanceModelPreviewWnd");
    // The preview window is given the kind, not the hero's id 7; the -1 would show that the
    // argument is missing.
    EXPECT_EQ(argAt<int32_t>(openedWith[0].second, 0, -1), 103);
}

TEST_F(RoleAdvancePanelTest, AKindThatCannotAdvanceShowsTheTipAndViewOnlyHidesTheButton) {
    panel->setData(hero(102, 0)); // three stars
    EXPECT_TRUE(panel->m_tipLb->gameObject()->activeSelf());
    EXPECT_FALSE(panel->m_goBtn->activeSelf());
    EXPECT_TRUE(panel->m_grid->getDatas()->empty());
    // Called directly, since the button is hidden: the method has to refuse by itself and say why.
    panel->onGoAdvance();
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList.back(), "This hero cannot advance.");

    // Display-only takes away the button but not the list, so all 25 grades of a kind that can
    // advance remain.
    view->onlyShow = true;
    panel->setData(hero(101, 0));
    EXPECT_FALSE(panel->m_goBtn->activeSelf());
    EXPECT_EQ(panel->m_grid->getDatas()->size(), 25u);
}

TEST_F(RoleAdvancePanelTest, TheGoButtonOpensTheAdvanceWindowOnlyFromTheCityAndFieldScenes) {
    panel->setData(hero(101, 0));
    struct Case {
        const char* what;
        int32_t scene;
        bool opens;
    };
    // The package's scenes: the city (map type 1), a field (2), the battle scene (0) and the tower (5).
    for (const Case& c :
         {Case{"the city", 10002, true}, Case{"a field scene", 12001, true}, Case{"a battle scene", 13001, false},
          Case{"the tower", 11002, false}, Case{"a scene without a map row", 30003, true}}) {
        SCOPED_TRACE(c.what);
        // Opens and tips are cleared for each case, so a leftover from the one before can neither
        // pass nor fail it.
        openedWith.clear();
        Global::use<FlyWordManager>().m_tipsList.clear();
        // Sets the scene through the service, so no scene has to be loaded. The lambda refers to
        // the loop's case and is replaced on each round.
        Services<RoleAdvanceServices>::get().currentSceneId = [&c] { return c.scene; };
        panel->onGoAdvance();
        frames(5);
        EXPECT_EQ(openedWith.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            // Compares pointers: the window must receive the very record the panel holds.
            EXPECT_EQ(argAt<World::BaseDataPtr>(openedWith[0].second, 0, nullptr), panel->p_heroData);
        } else {
            // Comparing the whole list also proves that the refusal gives exactly one tip.
            EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList,
                      std::deque<std::string>{"You cannot advance heroes here."});
        }
    }
    // This row closes the function. That check comes before the scene check, so the scene hook is
    // not asked, and the only tip is the row's own text.
    tables.feed(R"({"funcopen_proto": {"23": {"level": 99, "tips": "TRANSFER_CLOSED"}}})");
    openedWith.clear();
    Global::use<FlyWordManager>().m_tipsList.clear();
    panel->onGoAdvance();
    frames(5);
    EXPECT_TRUE(openedWith.empty());
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList, std::deque<std::string>{"TRANSFER_CLOSED"});
}

} // namespace
} // namespace kt::testing
