// The treasure fragment window on the layout it ships (content/Prefabs/UI/Gem/GemFragmentWnd):
// fragments counted as held at least once, the treasures of a star tab with the first chosen, the
// fragments placed at the places of their number, fragment changes redrawn, the enemy view, and a
// compose row longer than the window's places.
#include "core/testing/CoreFixture.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ItemAttrKey.h"
#include "engine/Console.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/player/MainLordManager.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/treasures/GemFragmentWnd.h"
#include "features/treasures/GemManager.h"
#include "protocol/treasure_fragment.h"
#include "tools/peer/testing/ShippedTables.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/PlayerTextChecks.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kt {
namespace gem_fragment_wnd_test {
namespace {

// Six-star treasures 9004 (four fragments) and 9001 (two); a five-star one; a two-star treasure
// with seven fragments; and an item of type 8 with no compose row.
constexpr const char* GEM_FRAGMENT_WND_TABLES = R"({
  "treasure_common_proto": {"1": {"value": 3}},
  "treasure_compose_proto": {"9001": {"fragmentlist": [801, 802]},
                             "9004": {"fragmentlist": [811, 812, 813, 814]},
                             "9005": {"fragmentlist": [821]},
                             "9007": {"fragmentlist": [831, 832, 833, 834, 835, 836, 837]}},
  "item_proto": {"9001": {"type": 8, "starlevel": 6, "quality": 3}, "9004": {"type": 8, "starlevel": 6},
                 "9005": {"type": 8, "starlevel": 5}, "9007": {"type": 8, "starlevel": 2},
                 "9009": {"type": 8, "starlevel": 6},
                 "801": {"type": 9}, "802": {"type": 9}, "811": {"type": 9}, "812": {"type": 9},
                 "813": {"type": 9}, "814": {"type": 9}, "821": {"type": 9}}
})";

// The message form of a fragment count, for what the server sends. The list form that the counting
// functions take comes from held().
qz_net::treasure_chip fragmentChip(int32_t proto, int32_t count) {
    qz_net::treasure_chip c;
    c.protoid = proto;
    c.count = count;
    return c;
}

// Keeps order, repeated fragments and zero counts as given, since the counting cases depend on all
// three.
std::vector<TreasureChipVo> held(std::initializer_list<std::pair<int32_t, int32_t>> l) {
    std::vector<TreasureChipVo> out;
    for (auto [p, c] : l) {
        out.push_back(TreasureChipVo{p, c});
    }
    return out;
}

// Drives the real window through the pop-up manager and server messages. Tests that need fragments
// or enemies set them before open(), so that the first drawing already has them.
class GemFragmentWndTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        engine::Console::setCapture(true);
        tables.feed(GEM_FRAGMENT_WND_TABLES);
        Global::install<GemManager>();
        registerTreasureWindows();
        // The friends' enemy list, empty unless a test fills it.
        GemHooks::get().getEnemyList = [] { return std::vector<GemEnemyVo>{}; };
        for (const char* n : {"Gem/GemFragmentWnd", "Item/itemCell"}) {
            assets->fixtures[std::string("Prefabs/UI/") + n + ".prefab"] =
                kt::testing::contentDir() + "/Prefabs/UI/" + n + ".prefab";
        }
    }
    void TearDown() override {
        // The hooks are shared through GemHooks::get(), so an enemy list set by a test here would
        // otherwise still be there for code that runs after it.
        GemHooks::reset();
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
        PlayerTest::TearDown();
    }
    // Sends the initial message, which sets the whole fragment list. Later additions in a test use
    // treasure_chip_add_s2c instead.
    void hold(std::vector<qz_net::treasure_chip> chips) {
        qz_net::treasure_chip_init_s2c init;
        init.chip_list = std::move(chips);
        receive(init);
    }
    // Waits for the manager's pointer to the window, up to ten frames. If an earlier window is
    // still held, the loop ends at once and that one is returned, so a test that opens twice has
    // to let the first close.
    GemFragmentWnd* open(const Args& args = {}) {
        Global::use<PopWindowManager>().open(GemFragmentWnd::WND, args);
        for (int i = 0; i < 10 && !Global::use<GemManager>().m_gemfragmentwnd; ++i) {
            frame();
        }
        frame();
        return Global::use<GemManager>().m_gemfragmentwnd.get();
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* lb = UIUtils::componentAt<engine::ui::UILabel>(root, path);
        return lb ? lb->text() : std::string("<none>");
    }
    // Asks for activeInHierarchy, so a part under a hidden parent counts as hidden. A path that
    // does not exist also gives false.
    static bool shown(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChildExact(path) : nullptr;
        return go && go->activeInHierarchy();
    }
    // 0 stands for no treasure chosen, which is how the window looks while it waits for an enemy's
    // fragments.
    static int32_t chosen(GemFragmentWnd& w) {
        return w.m_chooseitem ? static_cast<int32_t>(w.m_chooseitem->int64Or(ItemAttrKey::ITEM_ATTR_PROTO)) : 0;
    }
    // The row's cell of a treasure; none when the row does not show it.
    static engine::GameObject* treasureCell(GemFragmentWnd& w, int32_t id) {
        QVBaseCell* c = w.m_treasureGrid ? w.m_treasureGrid->GetCellById(GridDataId(int64_t{id})) : nullptr;
        return c ? c->gameObject() : nullptr;
    }
    // Reads the grid's data and not its cells, so entries scrolled out of view are included, in
    // row order.
    static std::vector<int32_t> rowShown(GemFragmentWnd& w) {
        std::vector<int32_t> out;
        if (w.m_treasureGrid && w.m_treasureGrid->getDatas()) {
            for (const GridData& d : *w.m_treasureGrid->getDatas()) {
                out.push_back(static_cast<int32_t>(d.as<ItemVo>()->int64Or(ItemAttrKey::ITEM_ATTR_PROTO)));
            }
        }
        return out;
    }
    // Whether the middle of a cell lies inside the row's clipped view, along the row.
    static bool inView(GemFragmentWnd& w, engine::GameObject* cell) {
        auto* panel = UIUtils::componentAt<engine::ui::UIPanel>(w.gameObject(), "bottom/list");
        if (!panel || !cell) {
            return false;
        }
        // The cell's world position is brought into the panel's own space, where the clip region
        // is given: x is the centre and z the width. With a centre of 0 and a width of 600, a cell
        // middle at 290 is in view and one at 310 is not.
        const engine::Vector3 p = panel->transform()->InverseTransformPoint(cell->transform()->position());
        const auto r = panel->finalClipRegion();
        return std::fabs(p.x - r.x) <= r.z / 2;
    }
    static std::vector<int32_t> cellsShown(GemFragmentWnd& w) {
        std::vector<int32_t> out;
        for (const auto& c : w.m_fragmemtcells) {
            // The cells belong to the window's places and may be hidden or empty when a treasure
            // has fewer fragments, so just the active ones that hold an item are listed, in place
            // order.
            if (c && c->gameObject()->activeSelf() && c->m_vo) {
                out.push_back(static_cast<int32_t>(c->m_vo->int64Or(ItemAttrKey::ITEM_ATTR_PROTO)));
            }
        }
        return out;
    }
};

TEST_F(GemFragmentWndTest, AFragmentCountsOnceWhenHeldAtLeastOnce) {
    struct Case {
        const char* what;
        int32_t treasure;
        std::vector<TreasureChipVo> source;
        int32_t owned;
    };
    // The source may name foreign fragments, repeat counts or hold zeros. With 811 at 0 and 812 at
    // 1, two entries belong to 9004 but one has a count above zero, so the result is 1.
    const std::vector<Case> cases = {
        {"nothing held", 9004, {}, 0},
        {"five of one fragment", 9004, held({{811, 5}}), 1},
        {"an entry at count 0 is not held", 9004, held({{811, 0}, {812, 1}}), 1},
        {"fragments of another treasure", 9004, held({{801, 3}, {802, 1}}), 0},
        {"every fragment once", 9004, held({{811, 1}, {812, 1}, {813, 1}, {814, 2}}), 4},
        {"no compose row", 9009, held({{811, 1}}), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GemFragmentWnd::ownedFragmentCount(c.treasure, c.source), c.owned) << c.what;
    }
    // With two entries for one fragment the first one counts: 5, neither the sum 7 nor the later
    // 2. A fragment that is not listed gives 0.
    EXPECT_EQ(GemFragmentWnd::fragmentCount(811, held({{811, 5}, {811, 2}})), 5);
    EXPECT_EQ(GemFragmentWnd::fragmentCount(812, held({{811, 5}})), 0);
}

TEST_F(GemFragmentWndTest, OpenedPlainItShowsTheSixStarsWithTheHighestTreasureAndItsFragmentsInPlace) {
    // Just 811 is held, and five times, so the raw count (5) and the count of different fragments
    // (1) cannot be mixed up unnoticed.
    hold({fragmentChip(811, 5)});
    GemFragmentWnd* w = open();
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(w->m_currentTab, 0);
    EXPECT_TRUE(w->isOwnView());
    EXPECT_EQ(chosen(*w), 9004);
    // Two six-star treasures with a compose row; the one without a row is not listed.
    EXPECT_EQ(rowShown(*w), (std::vector<int32_t>{9004, 9001}));
    EXPECT_EQ(cellsShown(*w), (std::vector<int32_t>{811, 812, 813, 814}));
    // The places are named by the number of fragments and then by position from 1, so four
    // fragments use itempos4_1 to itempos4_4. Cells and places share the parent middle/fragments,
    // which makes their local positions comparable.
    for (int i = 1; i <= 4; ++i) {
        engine::GameObject* at = root->findChildExact("middle/fragments/itempos4_" + std::to_string(i));
        ASSERT_TRUE(at);
        EXPECT_EQ(w->m_fragmemtcells[static_cast<size_t>(i - 1)]->gameObject()->transform()->localPosition(),
                  at->transform()->localPosition());
    }
    // Five of one fragment count as one of four.
    EXPECT_EQ(text(root, "middle/countLb"), "1/4");
    EXPECT_EQ(widget::labelAt(root, "middle/countLb")->color(), ColorDefine::UnFinishConditionColor);
    EXPECT_FALSE(shown(root, "middle/composeBtn/effect"));
    // A cell shows how many of its own fragment are held, in contrast to the 1/4 above it.
    EXPECT_EQ(text(root, "middle/fragments/cell_1/countLb"), "5");
    EXPECT_EQ(text(root, "middle/fragments/cell_2/countLb"), "0");
    ASSERT_TRUE(treasureCell(*w, 9004));
    EXPECT_EQ(text(treasureCell(*w, 9004), "costLb"), "1/4");
    EXPECT_EQ(text(root, "titleLb"), "Treasures");
    EXPECT_TRUE(shown(root, "right/enemy/emptyLb"));

    // The last missing fragments arrive: the view is redrawn, the treasure can be composed.
    qz_net::treasure_chip_add_s2c add;
    // 811 is still held from the first message, so these three bring the treasure from 1/4 to 4/4.
    add.add_list = {fragmentChip(812, 1), fragmentChip(813, 1), fragmentChip(814, 1)};
    // No frame is run before the checks, so the window has to redraw while the message is being
    // handled.
    receive(add);
    EXPECT_EQ(text(root, "middle/countLb"), "4/4");
    EXPECT_EQ(widget::labelAt(root, "middle/countLb")->color(), ColorDefine::FinishConditionColor);
    EXPECT_TRUE(shown(root, "middle/composeBtn/effect"));
    EXPECT_TRUE(shown(root, "tabs/tab_0/tipSp"));
    EXPECT_TRUE(shown(treasureCell(*w, 9004), "tipSp"));
    // The mark belongs to the tab with something to compose. Tab 1 holds 9005, whose fragment 821
    // is not held.
    EXPECT_FALSE(shown(root, "tabs/tab_1/tipSp"));
}

TEST_F(GemFragmentWndTest, OpenedOnATreasureItShowsItsStarAndAnEmptyTabKeepsTheChoice) {
    GemFragmentWnd* w = open(Args{9005});
    ASSERT_TRUE(w);
    // Tabs count down from six stars: the five-star 9005 is on tab 6 - 5 = 1, and tab 3 below
    // holds the three-star treasures.
    EXPECT_EQ(w->m_currentTab, 1);
    EXPECT_EQ(chosen(*w), 9005);
    EXPECT_EQ(cellsShown(*w), std::vector<int32_t>{821});
    // No three-star treasure: the fragment area hides and the five-star one stays chosen.
    w->showTab(3);
    EXPECT_FALSE(shown(w->gameObject(), "middle/fragments"));
    EXPECT_EQ(chosen(*w), 9005);
}

TEST_F(GemFragmentWndTest, TheEnemyViewCountsTheEnemysFragmentsAndHidesComposing) {
    // The player's own fragments complete 9001. Any place that still reads the own list in the
    // enemy view would therefore show 2/2 or a mark.
    hold({fragmentChip(801, 1), fragmentChip(802, 1)});
    GemFragmentWnd* w = open(Args{9001});
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(text(root, "middle/countLb"), "2/2");
    qz_net::treasure_chip_return_other_info_s2c other;
    other.other_roleid = 77;
    other.other_rolename = "Rival";
    // The enemy has two of 811 and nothing for 9001, which gives 1/4 for 9004 and 0/2 for 9001.
    other.list = {fragmentChip(811, 2)};
    receive(other);
    // The reply alone switches the view; the window does not have to be opened again.
    EXPECT_FALSE(w->isOwnView());
    EXPECT_EQ(Global::use<GemManager>().robBattleData().p_enemyRoleId, 77);
    EXPECT_EQ(chosen(*w), 9004);
    EXPECT_EQ(text(root, "middle/countLb"), "1/4");
    EXPECT_EQ(text(root, "titleLb"), "Treasures of Rival");
    EXPECT_FALSE(shown(root, "middle/composeBtn"));
    EXPECT_FALSE(shown(root, "middle/recordBtn"));
    // The own list could still compose 9001 on this tab, so the marks must be turned off by the
    // view and not by the counts.
    EXPECT_FALSE(shown(root, "tabs/tab_0/tipSp"));
    ASSERT_TRUE(treasureCell(*w, 9001));
    EXPECT_FALSE(shown(treasureCell(*w, 9001), "tipSp"));
    EXPECT_EQ(text(treasureCell(*w, 9001), "costLb"), "0/2");
    // A reference to the live list, so the searches further down also see tips that fly later.
    const auto& tips = Global::use<FlyWordManager>().m_tipsList;
    EXPECT_NE(std::find(tips.begin(), tips.end(), "You are viewing Rival's treasures."), tips.end());
    // A compose elsewhere does not play its effect here; an unheld fragment of the enemy's flies its tip.
    w->onChipComposeSuccess(9001);
    EXPECT_EQ(w->m_composeEffects, 0);
    // Place 1, counted from 0, is fragment 812. The enemy holds 811 alone, so this one counts as
    // unheld.
    w->onClickFragment(w->m_fragmemtcells[1]->m_vo);
    EXPECT_NE(std::find(tips.begin(), tips.end(), "This player has no fragments left."), tips.end());

    w->backToOwnView();
    EXPECT_TRUE(w->isOwnView());
    // The enemy's id is kept in the manager's shared data, outside the window. It has to go back
    // to 0 together with the view, or the manager would still name him.
    EXPECT_EQ(Global::use<GemManager>().robBattleData().p_enemyRoleId, 0);
    EXPECT_TRUE(shown(root, "middle/composeBtn"));
    EXPECT_EQ(text(root, "titleLb"), "Treasures");
}

TEST_F(GemFragmentWndTest, ALongRowScrollsToTheTreasureItOpensOn) {
    // Twelve more six-star treasures: the row is longer than its view, one cell object per entry.
    std::string rows = R"({"treasure_compose_proto": {"9001": {"fragmentlist": [801, 802]},
                                                      "9004": {"fragmentlist": [811, 812, 813, 814]},
                                                      "9005": {"fragmentlist": [821]})";
    std::string items = R"("item_proto": {"9001": {"type": 8, "starlevel": 6}, "9004": {"type": 8, "starlevel": 6},
                                          "9005": {"type": 8, "starlevel": 5}, "801": {"type": 9})";
    // Each round adds one compose row and one item row for the same id. Both strings are still
    // open JSON objects at this point.
    for (int32_t id = 9101; id <= 9112; ++id) {
        rows += ", \"" + std::to_string(id) + R"(": {"fragmentlist": [801]})";
        items += ", \"" + std::to_string(id) + R"(": {"type": 8, "starlevel": 6})";
    }
    // The first "}" closes the compose table, and "}}" closes the item table and the whole object.
    tables.feed(rows + "}, " + items + "}}");
    GemFragmentWnd* w = open(Args{9101});
    ASSERT_TRUE(w && w->m_treasureGrid);
    // 9112 .. 9101, then 9004 and 9001: 9101 is the twelfth.
    const std::vector<int32_t> row = rowShown(*w);
    // Twelve new treasures plus 9004 and 9001. The five-star 9005 is left to its own tab.
    ASSERT_EQ(row.size(), 14u);
    EXPECT_EQ(row.front(), 9112) << "highest first";
    EXPECT_EQ(row.back(), 9001);
    EXPECT_EQ(w->m_treasureGrid->getCellsNum(), 14);
    EXPECT_EQ(chosen(*w), 9101);
    engine::GameObject* picked = treasureCell(*w, 9101);
    ASSERT_TRUE(picked);
    EXPECT_TRUE(inView(*w, picked)) << "the row is scrolled to the treasure chosen";
    EXPECT_FALSE(inView(*w, treasureCell(*w, 9112))) << "the first cells have scrolled away";
    // The added treasures have 801 as their one fragment, so a single cell is filled.
    EXPECT_EQ(cellsShown(*w), std::vector<int32_t>{801});

    // Another tab fills the row from its start.
    w->showTab(1);
    EXPECT_EQ(rowShown(*w), std::vector<int32_t>{9005});
    EXPECT_EQ(chosen(*w), 9005);
    // The five-star row has one entry. If the scroll offset of the long row stayed, this cell
    // would lie outside the view.
    EXPECT_TRUE(inView(*w, treasureCell(*w, 9005)));
}

TEST_F(GemFragmentWndTest, TheViewedEnemysNameShowsAsWritten) {
    GemFragmentWnd* w = open();
    ASSERT_TRUE(w);
    qz_net::treasure_chip_return_other_info_s2c other;
    other.other_roleid = 77;
    // The name contains markup, which a label would interpret if it were passed on unchanged.
    other.other_rolename = std::string(testing::MARKUP_NAME);
    receive(other);
    EXPECT_TRUE(testing::showsLiterally(w->gameObject(), "titleLb", testing::MARKUP_NAME));
    const auto& tips = Global::use<FlyWordManager>().m_tipsList;
    // back() on an empty list is undefined, so the test stops here if no tip has flown.
    ASSERT_FALSE(tips.empty());
    // The tip list holds the text as it is given to the label, so the name is compared in its
    // literal() form and the rest of the sentence as plain text.
    EXPECT_EQ(tips.back(), "You are viewing " + PlayerText::literal(testing::MARKUP_NAME) + "'s treasures.");
}

TEST_F(GemFragmentWndTest, TheWaysToTheOutpostsLeaveForTheTreasureScene) {
    tables.feed(R"({"funcopen_proto": {"29": {"open_type": 1, "level": 1}},
                    "wild_outpost_proto": {"6101": {"sceneId": 11006, "player_type": 6, "is_effect": 1}},
                    "wild_outpost_rewards_proto": {"1": {"outpostId": 6101, "rewardId": 812, "outposttype": 2}}})");
    // The treasure scene's row as the package ships it, so that the entry is not refused; the
    // interface outlives the scene's load, as the game's does.
    tables.feed(testing::shippedTables({"map_proto"}));
    engine::Object::DontDestroyOnLoad(rootGo);
    // Level 5 is above the level 1 of the funcopen row fed above, so the player's level does not
    // keep the way closed.
    Global::use<MainLordManager>().getMainLordData()->init(AttrKeyDefine::ATTR_LEVEL, World::AttrValue(int16_t{5}));
    struct Case {
        const char* what;
        std::function<void(GemFragmentWnd&)> go;
        int32_t fragment;
        int32_t outpost;
    };
    // 801 is the first of 9001's fragments and comes with outpost 0, which leaves the choice open.
    // 812 is not a fragment of 9001 at all: goToOutpostFor takes the fragment it is given and
    // finds 6101 through the rewards row.
    const std::vector<Case> cases = {
        {"the go button: the chosen treasure's first fragment, the scene's choice",
         [](GemFragmentWnd& w) { w.onClickGo(); }, 801, 0},
        {"a fragment: the first outpost that drops it", [](GemFragmentWnd& w) { w.goToOutpostFor(812); }, 812, 6101},
    };
    for (const Case& c : cases) {
        // Each way starts outside the treasure scene (inside it, the scene chooses the outpost).
        SceneManager::dropInstance();
        GemFragmentWnd* w = open(Args{9001});
        ASSERT_TRUE(w) << c.what;
        c.go(*w);
        // Leaving closes the window and starts the scene change, which takes some frames.
        frames(3);
        EXPECT_FALSE(Global::use<GemManager>().m_gemfragmentwnd) << c.what;
        // The window is gone by now, so what was looked for has to survive in the manager, where
        // the treasure scene can read it.
        EXPECT_EQ(Global::use<GemManager>().robBattleData().p_chip_protoid, c.fragment) << c.what;
        EXPECT_EQ(Global::use<GemManager>().m_lastoutpostId, c.outpost) << c.what;
    }
}

TEST_F(GemFragmentWndTest, TheEnemyListComesFromTheRelationsAndATapLooksIntoTheEnemy) {
    // Searches the log of the whole test. It is enough here because nothing asks for an enemy's
    // fragments before the tap.
    const auto logHas = [](const std::string& s) { return testing::CoreTest::logText().find(s) != std::string::npos; };
    GemHooks::get().getEnemyList = [] {
        return std::vector<GemEnemyVo>{{77, "[ff0000]Rival[-]", 12, 3400, 0}, {78, "Other", 9, 1200, 0}};
    };
    GemFragmentWnd* w = open();
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_FALSE(shown(root, "right/enemy/emptyLb"));
    ASSERT_TRUE(w->m_enemyGrid);
    // Looks the cell up by role id on each use, so a redraw of the list between two checks does
    // not leave an old pointer behind. It gives null for an id without a cell.
    const auto cellOf = [&](int64_t id) {
        return dynamic_cast<GemFragmentEnemyCell*>(w->m_enemyGrid->GetCellById(GridDataId{id}));
    };
    GemFragmentEnemyCell* rival = cellOf(77);
    ASSERT_TRUE(rival && cellOf(78));
    // Another player's name stays out of markup.
    EXPECT_EQ(text(rival->gameObject(), "nameLb").find("[ff0000]"), std::string::npos);
    EXPECT_EQ(text(rival->gameObject(), "levelLb"), "Lv.12");
    EXPECT_EQ(text(rival->gameObject(), "fightLb"), "3400");
    // The row's mark is a change of background sprite, so the sprite's name tells whether it is
    // marked. The id must be in the list, since the cell is used unchecked.
    const auto bgOf = [&](int64_t id) {
        return UIUtils::componentAt<engine::ui::UISprite>(cellOf(id)->gameObject(), "bg")->spriteName();
    };
    EXPECT_EQ(bgOf(77), "jiugongge_shuaizidikuang");
    // The tap sends the question and no more. The view and the mark change when the reply arrives.
    ASSERT_TRUE(tap(rival->gameObject()->findChildExact("checkBtn")));
    EXPECT_TRUE(logHas("treasure_chip_query_other_info_c2s"));
    // The reply marks the viewed enemy's row; back in the own view it is unmarked again.
    qz_net::treasure_chip_return_other_info_s2c other;
    other.other_roleid = 77;
    other.other_rolename = "Rival";
    receive(other);
    EXPECT_EQ(bgOf(77), "jiugongge_shuaizidikuang1");
    EXPECT_EQ(bgOf(78), "jiugongge_shuaizidikuang");
    w->backToOwnView();
    EXPECT_EQ(bgOf(77), "jiugongge_shuaizidikuang");
}

TEST_F(GemFragmentWndTest, OpenedOnAnEnemyItWaitsForHisFragmentsOrFillsNothingWhenHeIsNotListed) {
    GemHooks::get().getEnemyList = [] { return std::vector<GemEnemyVo>{{77, "Rival", 12, 3400, 0}}; };
    // Remembers where the log ends, so that the search below finds just the requests this opening
    // makes.
    const size_t before = testing::CoreTest::logText().size();
    // The role id has to be an int64_t: arguments are kept as std::any, which gives a value back
    // only as the exact type it was stored with.
    GemFragmentWnd* w = open(Args{9001, int64_t{77}});
    ASSERT_TRUE(w);
    EXPECT_NE(testing::CoreTest::logText().find("treasure_chip_query_other_info_c2s", before), std::string::npos);
    // The treasure asked for is not chosen yet, since the fragments to show with it are still on
    // their way.
    EXPECT_EQ(chosen(*w), 0);
    qz_net::treasure_chip_return_other_info_s2c other;
    other.other_roleid = 77;
    other.other_rolename = "Rival";
    receive(other);
    EXPECT_FALSE(w->isOwnView());
    // The treasure given at opening is remembered across the wait and chosen once the reply is in.
    EXPECT_EQ(chosen(*w), 9001);
    Global::use<PopWindowManager>().hide(GemFragmentWnd::WND, {});
    // Lets the close finish, so that the next open() waits for a new window and does not return
    // this one.
    frames(3);
    // Someone not on the list: nothing asked, nothing chosen.
    const size_t later = testing::CoreTest::logText().size();
    GemFragmentWnd* again = open(Args{9001, int64_t{55}});
    ASSERT_TRUE(again);
    EXPECT_EQ(testing::CoreTest::logText().find("treasure_chip_query_other_info_c2s", later), std::string::npos);
    EXPECT_EQ(chosen(*again), 0);
}

TEST_F(GemFragmentWndTest, ACompositionLongerThanThePlacesShowsTheFirstSix) {
    GemFragmentWnd* w = open(Args{9007});
    ASSERT_TRUE(w);
    EXPECT_EQ(chosen(*w), 9007);
    // 9007 has seven fragments and the window six places, so 837 gets no cell.
    EXPECT_EQ(cellsShown(*w), (std::vector<int32_t>{831, 832, 833, 834, 835, 836}));
    // The total follows the places filled, so it reads 6 and not 7.
    EXPECT_EQ(text(w->gameObject(), "middle/countLb"), "0/6");
}

} // namespace
} // namespace gem_fragment_wnd_test
} // namespace kt
