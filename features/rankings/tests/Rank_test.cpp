// Rankings: the detail lists cached by type until the overview closes (a shown list outlives the
// cache), the overview's rows and the detail window's own-value line by type, and the rows'
// places, medals and names on the shipped layouts; the detail window's resource bar and the
// legend icons' tips.
#include "features/player/testing/WindowParts.h"
#include "features/rankings/RankManager.h"
#include "features/rankings/RankWnds.h"

#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "engine/ui/UISprite.h"
#include "features/evaluate/EvaluateManager.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/mainui/ResourceBars.h"
#include "features/mainui/tests/ShippedTitles.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "ui/grid/QVGridList.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace {

using W = WndNameDefine;

// Builds one served entry whose numbers all follow from its place, so entries of one list never
// share an id: row(3, 13) has rank_id 1003, value 43 and power 8997. The role id goes both into
// the entry and into its nested role. A role id of 0 makes the entry an empty place.
qz_net::msg_rank_info row(int32_t index, int64_t roleId, std::string name = "Player") {
    qz_net::msg_rank_info r;
    r.index = index;
    r.rank_id = 1000 + index;
    r.roleid = roleId;
    r.role.roleid = roleId;
    r.role.rolename = std::move(name);
    r.role.rolelevel = 12;
    r.rank_value = 40 + index;
    r.fightforce = 9000 - index;
    return r;
}

// The own place defaults to 0, which the detail window shows as the number 0.
qz_net::rank_infos_s2c list(uint8_t type, std::vector<qz_net::msg_rank_info> infos, int32_t self = 0) {
    qz_net::rank_infos_s2c m;
    m.type = type;
    m.infos = std::move(infos);
    m.self_index = self;
    return m;
}

class RankTest : public testing::PlayerTest, protected testing::WindowParts {
protected:
    // The base set-up runs first because it provides the assets that are then pointed at the
    // shipped prefabs. Those paths must be in place before a test opens a window, or the child
    // names looked up below would not be those of the real layouts.
    void SetUp() override {
        PlayerTest::SetUp();
        useShippedLayouts();
        assets->fixtures["Prefabs/UI/Rank/RankWnd.prefab"] = kt::testing::contentPath("Prefabs/UI/Rank/RankWnd.prefab");
        assets->fixtures["Prefabs/UI/Rank/RankDetailWnd.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Rank/RankDetailWnd.prefab");
        Global::install<EvaluateManager>();
        Global::install<CheckOtherManager>();
        Global::install<RankManager>();
        registerRankWindows();
    }
    RankManager& rank() { return *Global::get<RankManager>(); }
    testing::ShippedTitles titles;
    // Runs at most 20 frames, so a condition that never comes true fails the caller's check
    // instead of hanging. The condition is tested before each frame, and one that already holds
    // costs no frame. It is evaluated once more for the result, so it must have no side effects.
    template <class Pred> bool runUntil(Pred pred) {
        for (int i = 0; i < 20 && !pred(); ++i) {
            frame();
        }
        return pred();
    }
    // Hands the message to the client as if the server had sent it, then waits for a window that
    // also holds a list. The result is null if none came up within the 20 frames, so callers
    // assert it. With a detail window already open the wait ends at once.
    RankDetailWnd* detail(const qz_net::rank_infos_s2c& m) {
        receive(m);
        runUntil([&] { return rank().m_rankDetailwnd && rank().m_rankDetailwnd->shown(); });
        return rank().m_rankDetailwnd.get();
    }
    // Each pair is a ranking's type and the player's own place in it. The result is null if the
    // window did not open in time.
    RankWnd* overview(std::vector<std::pair<uint8_t, int32_t>> places) {
        qz_net::rank_self_indexs_s2c m;
        for (auto [type, index] : places) {
            qz_net::rank_self_index e;
            e.type = type;
            e.index = index;
            m.indexs.push_back(e);
        }
        receive(m);
        runUntil([&] { return bool(rank().m_rankwnd); });
        return rank().m_rankwnd.get();
    }
    // A row drawn from the window's own row template, whether or not the grid has it in view.
    template <class Cell> Cell* cellFor(BaseWnd* w, const GridData& data) {
        // Returns null when the layout has no "cell" child; callers assert the result before they
        // read from it.
        engine::GameObject* tmpl = w->gameObject()->findChild("cell");
        if (!tmpl) {
            return nullptr;
        }
        engine::GameObject* go = engine::Instantiate(tmpl, w->gameObject());
        // Switched on explicitly, so the visibility checks on its children do not depend on the
        // state the template was left in.
        go->SetActive(true);
        auto* cell = go->AddComponent<Cell>();
        cell->SetData(data);
        return cell;
    }
    // Lookups of absent children are logged with "no child" in the text, so a name that no longer
    // matches the layout fails here. It reads only what was logged so far and therefore stands at
    // the end of a test.
    void noMissingChildren() {
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
    }
};

TEST_F(RankTest, CacheHoldsTheNewestListUntilTheOverviewCloses) {
    // The overview has to be open first, since its closing is what empties the cache later in this
    // test.
    ASSERT_TRUE(overview({{1, 3}}));
    receive(list(4, {row(1, 7)}));
    receive(list(4, {row(1, 8), row(2, 9)}));
    RankListPtr cached = rank().GetRankData(4);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->infos.size(), 2u) << "the second list replaces the first";
    // A type for which no list came in gives null, not an empty list.
    EXPECT_FALSE(rank().GetRankData(5));

    // The two lists received above also brought up the detail window. It is closed here so that
    // the cache can be checked with no detail window open.
    ASSERT_TRUE(runUntil([&] { return bool(rank().m_rankDetailwnd); }));
    RankListPtr shownList = rank().m_rankDetailwnd->shown();
    ASSERT_TRUE(shownList);
    pw->hide(W::RANK_DEAILWND_NAME, {});
    runUntil([&] { return !rank().m_rankDetailwnd; });
    EXPECT_TRUE(rank().GetRankData(4)) << "closing the detail keeps the cache";

    // A detail window opened from the cache keeps its list when the overview's close empties it.
    RankDetailWnd* d = detail(list(5, {row(1, 7)}));
    ASSERT_TRUE(d);
    RankListPtr held = d->shown();
    // Only the overview is hidden here. The detail window stays open, so the checks below see an
    // empty cache next to a window that still has its type 5 list and its one row.
    pw->hide(W::RANK_WND_NAME, {});
    runUntil([&] { return !rank().m_rankwnd; });
    EXPECT_EQ(rank().data().size(), 0u);
    ASSERT_TRUE(rank().m_rankDetailwnd);
    ASSERT_TRUE(rank().m_rankDetailwnd->shown());
    EXPECT_EQ(rank().m_rankDetailwnd->shown()->type, 5);
    EXPECT_EQ(rank().m_rankDetailwnd->rows().size(), 1u);
    noMissingChildren();
}

// Eight kinds go in and seven rows come out, as type 8 is dropped. Type 7 shows the other case: it
// keeps its row in the list, but its cell reports that it was not drawn.
TEST_F(RankTest, OverviewLeavesOutTheBestPowerAndFillsTheKnownKinds) {
    RankWnd* w = overview({{1, 3}, {2, 0}, {3, 1}, {4, 2}, {5, 9}, {6, 0}, {7, 4}, {8, 5}});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->rows().size(), 7u);
    for (const auto& r : w->rows()) {
        EXPECT_NE(r->type, 8);
    }
    frame();
    struct Case {
        uint8_t type;
        bool drawn;
        const char* title;
        const char* place;
    };
    // An own place of 0, sent for type 2, reads "Unranked" in the overview, while other places
    // appear as plain numbers. Type 7 has no texts to compare because its cell is left as the
    // template has it.
    const Case cases[] = {
        {1, true, "Arena", "3"},
        {2, true, "Power", "Unranked"},
        {5, true, "Likes", "9"},
        {7, false, "", ""},
    };
    for (const Case& c : cases) {
        // Looked up by type, so the test does not depend on the order in which the window keeps
        // its rows.
        auto it = std::find_if(w->rows().begin(), w->rows().end(), [&](const auto& r) { return r->type == c.type; });
        ASSERT_NE(it, w->rows().end()) << int(c.type);
        auto* cell = cellFor<RankTypeCell>(w, GridData(*it));
        ASSERT_TRUE(cell) << int(c.type);
        EXPECT_EQ(cell->isDrawn(), c.drawn) << int(c.type);
        if (c.drawn) {
            EXPECT_EQ(text(cell->gameObject(), "titleLb"), c.title);
            EXPECT_EQ(text(cell->gameObject(), "myrankNumLb"), c.place);
        }
    }
    noMissingChildren();
}

// One window is opened and then switched from kind to kind by calling initTag directly, without a
// new message for each.
TEST_F(RankTest, DetailOwnValueLineByType) {
    struct Case {
        uint8_t type;
        bool fight, own, record, explain;
        const char* title;
    };
    // The columns are the power line, the plain own-value line, the record button and the
    // explanation button. Type 1 shows none of them, and type 5 is the one kind here with the
    // explanation button.
    const Case cases[] = {
        {1, false, false, false, false, "Arena"},
        {2, true, true, false, false, "Power"},
        {3, false, true, false, false, "Level"},
        {4, false, true, false, false, "Legend"},
        {5, false, true, true, true, "Likes"},
        {6, false, true, true, false, "Dislikes"},
        // Past the title list: logged, and shown untitled.
        {9, false, true, false, false, ""},
    };
    // An empty list still opens the window. It shows the empty notice, and the own place of 0
    // appears as "0", unlike the "Unranked" of the overview.
    RankDetailWnd* d = detail(list(1, {}, 0));
    ASSERT_TRUE(d);
    engine::GameObject* go = d->gameObject();
    EXPECT_EQ(text(go, "myrankNumLb"), "0");
    EXPECT_TRUE(shown(go, "emptyLb"));
    for (const Case& c : cases) {
        // A reset between kinds: the unchanged parts of a kind past the list show as before.
        go->findChild("self/fight")->SetActive(false);
        go->findChild("self/own")->SetActive(true);
        go->findChild("recordbtn")->SetActive(false);
        // The reset above turns the power line off and the own line on. For type 2 a visible power
        // line therefore proves that initTag switched it on, and for type 1 a hidden own line
        // proves that it switched it off.
        d->initTag(c.type);
        EXPECT_EQ(text(go, "titleLb"), c.title) << int(c.type);
        EXPECT_EQ(shown(go, "self/fight"), c.fight) << int(c.type);
        EXPECT_EQ(shown(go, "self/own"), c.own) << int(c.type);
        EXPECT_EQ(shown(go, "recordbtn"), c.record) << int(c.type);
        EXPECT_EQ(shown(go, "detailbtn"), c.explain) << int(c.type);
    }
    noMissingChildren();
}

// The list mixes ordinary places with 0 and -2, which have no medal of their own, and an entry at
// place 5 whose role id is 0.
TEST_F(RankTest, RowsShowMedalsForTheTopThreeAndGuardOtherPlaces) {
    RankDetailWnd* d = detail(
        list(5, {row(1, 11, "[ff0000]Red"), row(2, 12), row(3, 13), row(4, 14), row(0, 15), row(-2, 16), row(5, 0)}));
    ASSERT_TRUE(d);
    frame();
    struct Case {
        int32_t place;
        bool medal, number, effect, empty;
        const char* num;
    };
    // Places 1 to 3 show the medal and its effect in place of a number. Places 4, 0 and -2 fall
    // back to the plain number, minus sign included. Place 5 keeps its number too, but shows the
    // empty notice instead of a player.
    const Case cases[] = {
        {1, true, false, true, false, ""},   {2, true, false, true, false, ""},   {3, true, false, true, false, ""},
        {4, false, true, false, false, "4"}, {0, false, true, false, false, "0"}, {-2, false, true, false, false, "-2"},
        {5, false, true, false, true, "5"},
    };
    for (const Case& c : cases) {
        // The place is unique within this list, so it is enough to find the row that a case is
        // about.
        auto it =
            std::find_if(d->rows().begin(), d->rows().end(), [&](const auto& r) { return r->p_index == c.place; });
        ASSERT_NE(it, d->rows().end()) << c.place;
        auto* cell = cellFor<RankCell>(d, GridData(*it));
        ASSERT_TRUE(cell) << c.place;
        engine::GameObject* go = cell->gameObject();
        EXPECT_EQ(shown(go, "medalSp"), c.medal) << c.place;
        EXPECT_EQ(shown(go, "numLb"), c.number) << c.place;
        EXPECT_EQ(cell->effectShown(), c.effect) << c.place;
        EXPECT_EQ(shown(go, "emptyLb"), c.empty) << c.place;
        EXPECT_EQ(shown(go, "role"), !c.empty) << c.place;
        if (c.number) {
            EXPECT_EQ(text(go, "numLb"), c.num) << c.place;
        }
        // The list is of type 5, so a filled row shows its value in the "like" part and leaves the
        // "fight" part hidden.
        if (!c.empty) {
            EXPECT_TRUE(shown(go, "like")) << c.place;
            EXPECT_FALSE(shown(go, "fight")) << c.place;
        }
    }
    // The first row is place 1, the entry whose name carries a colour tag.
    auto* first = cellFor<RankCell>(d, GridData(d->rows()[0]));
    ASSERT_TRUE(first);
    const std::string name = text(first->gameObject(), "role/nameLb");
    EXPECT_EQ(name.find("[ff0000]"), std::string::npos) << "the player's name is escaped before markup: " << name;
    // The level 12 comes from row(), and the name and level are expected to stand together in one
    // label.
    EXPECT_NE(name.find("Red Lv 12"), std::string::npos) << name;
}

TEST_F(RankTest, TheDetailWindowCountsItsResourcesAndLegendIconsShowTheLegendTip) {
    titles.install(*pw);
    RankDetailWnd* d = detail(list(4, {row(1, 11), row(2, 12)}, 2));
    ASSERT_TRUE(d);
    frame();
    engine::GameObject* go = d->gameObject();
    engine::GameObject* top = go->findChild("top");
    ASSERT_TRUE(top);
    // Exactly one child means the bar was added once; a second bar would fail here.
    ASSERT_EQ(top->childCount(), 1u);
    auto* bar = top->child(0)->GetComponent<TopTitle>();
    ASSERT_TRUE(bar);
    // Stamina, money and gold in the order of the bar's slots, each with a counter the player sees.
    testing::expectCounters(*bar, {{"creditnode", ResourceTypeDefine::PHYSICAL},
                                   {"glodnode", ResourceTypeDefine::MONEY},
                                   {"phynode", ResourceTypeDefine::GOLD}});

    // A missing icon or tip component gives false instead of a crash. Otherwise the tip must be
    // ready, point at item 12 and sit at the vertical distance 80.
    auto legendTip = [](engine::GameObject* icon) {
        auto* tip = icon ? icon->GetComponent<BaseResTips>() : nullptr;
        return tip && tip->getIsReady() && tip->m_protoId == 12 && tip->m_posydis == 80;
    };
    EXPECT_TRUE(legendTip(go->findChild("self/own/iconSp"))) << "the player's own legend";
    for (const auto& r : d->rows()) {
        auto* cell = cellFor<RankCell>(d, GridData(r));
        ASSERT_TRUE(cell) << r->p_index;
        EXPECT_TRUE(legendTip(cell->gameObject()->findChild("legend/iconSp"))) << r->p_index;
    }
}

// No list arrives after the button is used, so the window can open again only with the list
// already in the cache.
TEST_F(RankTest, CellDetailButtonOpensACachedListWithoutAsking) {
    RankWnd* w = overview({{4, 2}, {5, 1}});
    ASSERT_TRUE(w);
    receive(list(4, {row(1, 7)}));
    ASSERT_TRUE(runUntil([&] { return bool(rank().m_rankDetailwnd); }));
    pw->hide(W::RANK_DEAILWND_NAME, {});
    ASSERT_TRUE(runUntil([&] { return !rank().m_rankDetailwnd; }));
    frame();
    // This is the grid's own cell, not a copy made by cellFor. Cells are found by the ranking's
    // type, widened to 64 bits as in the id the cell reports.
    auto* cell = dynamic_cast<RankTypeCell*>(w->grid()->GetCellById(GridDataId(int64_t{4})));
    ASSERT_TRUE(cell);
    cell->onDetail();
    ASSERT_TRUE(runUntil([&] { return bool(rank().m_rankDetailwnd); }));
    // Compares the pointers, not the contents: an equal list in another object would fail.
    EXPECT_EQ(rank().m_rankDetailwnd->shown(), rank().GetRankData(4)) << "the cached list itself";
}

} // namespace
} // namespace kt
