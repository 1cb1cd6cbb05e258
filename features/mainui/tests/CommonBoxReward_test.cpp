// The reward box previews: where the items sit, which boxes offer their get button and with what
// condition otherwise, and that asking for a box leaves the window to its owner's reply. The item
// feature, built after the main screen, is stood in for by a cell that keeps what it shows.
#include "features/player/tests/PlayerTestSupport.h"

#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "features/mainui/BoxRewardServices.h"
#include "features/mainui/CommonBoxRewardWnd.h"
#include "features/mainui/MainUIItemServices.h"
#include "tables/item.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::GameObject;

// What the item feature's reward items hold, as far as the box reads them.
struct RewardItem {
    // Both fields default to 0, a value no reward in the tables below uses, so an item left
    // unfilled stands out.
    int32_t proto = 0;
    int32_t count = 0;
};

// The item feature's common item cell: it keeps the item it shows.
class StandInItemCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "StandInItemCell"; }
    // Keeps the shared item itself and draws nothing, which is why the tests recognise cells by
    // this component and give them a size by hand where one matters.
    void SetData(const GridData& data) override { item = data.as<RewardItem>(); }
    std::shared_ptr<RewardItem> item;
};

// Some rows are uneven on purpose: the boss row has three rewards but two counts, and dungeon box
// 3 ends in an entry with no count. The dungeon boxes otherwise vary the number of fixed rewards,
// with and without random ones, since the layout depends on both.
constexpr const char* COMMON_BOX_REWARD_TABLES = R"({
  "item_proto": {
    "31": {"name": "Potion", "type": 0, "quality": 1},
    "32": {"name": "Elixir", "type": 0, "quality": 2}
  },
  "k_g_boss_act_rewards_proto": {
    "4": {"rewards": [31, 32, 31], "rewardnums": [5, 1]}
  },
  "dungeon_box_proto": {
    "1": {"fix_rewards": [[31, 1]], "random_rewards": []},
    "2": {"fix_rewards": [[31, 1], [32, 2]], "random_rewards": []},
    "3": {"fix_rewards": [[31, 1], [32, 2], [31, 3], [7]], "random_rewards": []},
    "4": {"fix_rewards": [[31, 1]], "random_rewards": [[32, 1], [31, 2]]},
    "5": {"fix_rewards": [[31, 1], [32, 2], [31, 3], [32, 4]], "random_rewards": [[32, 1]]},
    "6": {"fix_rewards": [[31, 1], [32, 2], [31, 3], [32, 4], [31, 5], [32, 6]], "random_rewards": [[32, 1]]},
    "7": {"fix_rewards": [[31, 1], [32, 2], [31, 3], [32, 4], [31, 5]], "random_rewards": []}
  }
})";

// Runs the real preview windows against hooks with fixed answers. What a window asks of its owner
// is written down through record and read back from `seen`, so a test can tell a request from a
// mere tap.
class CommonBoxRewardTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        tables.feed(COMMON_BOX_REWARD_TABLES);
        installBoxRewardWindows();
        // Installed after the base set-up and the tables, since the item hook looks prototypes up
        // in the rows fed above.
        auto& items = MainUIItemHooks::get();
        // The item feature makes no item of a prototype without its row.
        items.rewardItem = [](int32_t proto, int32_t count) -> GridData {
            if (!Proto::item_proto::Instance().Find(int64_t{proto})) {
                return {};
            }
            return std::make_shared<RewardItem>(RewardItem{proto, count});
        };
        items.itemCell = [](GameObject& go) -> QVBaseCell* { return go.GetOrAddComponent<StandInItemCell>(); };
        auto& h = BoxRewardHooks::get();
        // Compared at call time, so a test switches a box to claimed by setting gotBox before it
        // opens the window.
        h.getScoreTableSeqBoxRewardIsGot = [this](int32_t id) { return id == gotBox; };
        h.getScoreTableSeqIsActive = [](const ScoreTableSeqprotoVo& s) { return s.p_isActive; };
        h.send_score_table_recv_seq_number_box_c2s = [this](int32_t id) { record("score box " + std::to_string(id)); };
        h.getBeatBossIsRecved = [](int32_t) { return false; };
        // Puts the limit between boxes 4 and 5: the first can be claimed, the second shows its
        // condition instead.
        h.getBeatBossIsCanRecved = [](int32_t n) { return n <= 4; };
        h.send_k_g_boss_act_recv_reward_c2s = [this](int32_t n) { record("boss box " + std::to_string(n)); };
        // Together with the next line this gives three dungeon states: box 1 is claimed, box 2 can
        // be claimed, and the others are neither.
        h.getBoxIsHadGet = [](int32_t id) { return id == 1; };
        h.getBoxIsCanGet = [](int32_t id) { return id == 2; };
    }
    // The hooks go first, because several of them capture this fixture and must not outlast it.
    void TearDown() override {
        BoxRewardHooks::reset();
        MainUIItemHooks::reset();
        PlayerTest::TearDown();
    }
    // The window receives two arguments, the kind and a nested list with the kind's own
    // parameters. The result is null when no window opened or when it is of another class, so
    // callers assert on it.
    template <class W> W* open(std::string_view name, int32_t kind, Args params) {
        return dynamic_cast<W*>(openWnd(name, {kind, std::move(params)}));
    }
    static std::vector<float> rowXs(GameObject* row) {
        std::vector<float> xs;
        for (size_t i = 0; row && i < row->childCount(); ++i) {
            GameObject* c = row->transform()->GetChild(i)->gameObject();
            if (c->GetComponent<StandInItemCell>()) {
                xs.push_back(c->transform()->localPosition().x);
            }
        }
        return xs;
    }
    // Every reward uses prototype 31, which has a row, so none is lost and the number of items
    // shown equals `items`. The counts run from 1 up and tell the rewards apart.
    static std::shared_ptr<ScoreTableSeqnoBoxVo> box(int32_t id, int32_t number, size_t items) {
        auto b = std::make_shared<ScoreTableSeqnoBoxVo>();
        b->p_id = id;
        b->p_number = number;
        for (size_t i = 0; i < items; ++i) {
            b->p_rewards.emplace_back(31, static_cast<int32_t>(i + 1));
        }
        return b;
    }
    static std::shared_ptr<ScoreTableSeqprotoVo> seq(int32_t offered, bool active) {
        auto s = std::make_shared<ScoreTableSeqprotoVo>();
        s->p_offer_no_number = offered;
        s->p_isActive = active;
        return s;
    }
    // The frames let the closing run its course, so the next case opens a new window and does not
    // meet the old one.
    void closeAll() {
        pw->hideAll();
        frames(20);
    }
    // A missing label yields a text no case expects, so the comparison fails with a readable
    // message and no null is followed.
    static std::string text(const engine::Ref<engine::ui::UILabel>& lb) { return lb ? lb->text() : "(none)"; }
    static bool on(const engine::Ref<GameObject>& go) { return go && go->activeSelf(); }

    // The id of the score table box that counts as claimed; -1 matches none, as the tests use id
    // 9.
    int32_t gotBox = -1;
};

TEST_F(CommonBoxRewardTest, UpToSixItemsSitInARowAndMoreScrollInTheGrid) {
    struct Case {
        size_t items;
        std::vector<float> xs;
    };
    // From four items on the row is centred at a spacing of 100 and starts at -50 × (n - 1): five
    // items start at -200. Two items stand 170 apart and three are centred on -20. Seven leave the
    // row empty because the grid takes over.
    const Case cases[] = {
        {1, {0}},
        {2, {-82, 88}},
        {3, {-120, -20, 80}},
        {4, {-150, -50, 50, 150}},
        {5, {-200, -100, 0, 100, 200}},
        {6, {-250, -150, -50, 50, 150, 250}},
        {7, {}},
    };
    for (const Case& c : cases) {
        auto* w = open<CommonBoxRewardWnd>(WndNameDefine::COMMON_BOX_REWARD_WND_NAME, 2,
                                           {box(9, 10, c.items), int32_t(0), seq(0, false)});
        ASSERT_TRUE(w) << c.items;
        EXPECT_EQ(rowXs(w->m_itemform.get()), c.xs) << c.items;
        EXPECT_EQ(on(w->m_gridGo), c.items > 6) << c.items;
        EXPECT_EQ(w->getShowItemdata().size(), c.items);
        closeAll();
    }
}

// With more items than a row holds the list shows in its own view: the title, both buttons and
// every item stand whole on the screen, and each button takes a tap anywhere on its face.
TEST_F(CommonBoxRewardTest, AScrollingPreviewKeepsItsTitleButtonsAndItemsInSight) {
    auto openBox = [this] {
        // The count of 10 meets the box's number 10 and the offer covers it too, so the get button
        // is present and can be tapped below.
        return open<CommonBoxRewardWnd>(WndNameDefine::COMMON_BOX_REWARD_WND_NAME, 2,
                                        {box(9, 10, 7), int32_t(10), seq(10, false)});
    };
    auto* w = openBox();
    ASSERT_TRUE(w);
    ASSERT_TRUE(on(w->m_gridGo) && w->m_grid);
    // Gives the list time to lay out its rows before their places are measured.
    frames(3);
    GameObject* go = w->gameObject();
    for (const char* part : {"bode/titleLb", "bode/closeBtn", "bode/getBtn"}) {
        EXPECT_EQ(testing::clippedBy(go->findChild(part)), "") << part;
    }
    // The rows hang from the list's content, inside the view's clip.
    GameObject* content = w->m_grid->gameObject();
    EXPECT_EQ(content->parent(), w->m_gridGo.get());
    size_t items = 0;
    for (size_t i = 0; i < content->childCount(); ++i) {
        GameObject* cell = content->child(i);
        // Inactive children are left out, so the total below counts the cells that really show and
        // not spare ones.
        if (!cell->activeInHierarchy() || !cell->GetComponent<StandInItemCell>()) {
            continue;
        }
        ++items;
        // The item cell's own size stands for it: the stand-in draws nothing.
        cell->GetOrAddComponent<engine::ui::UIWidget>()->setDimensions(96, 96);
        EXPECT_EQ(testing::clippedBy(cell), "")
            << cell->transform()->localPosition().x << ", " << cell->transform()->localPosition().y;
    }
    EXPECT_EQ(items, 7u);
    GameObject* get = w->m_getBtn.get();
    const auto points = testing::facePoints(get);
    ASSERT_EQ(points.size(), 5u);
    for (size_t i = 0; i < points.size(); ++i) {
        ASSERT_TRUE(testing::tapAt(get, points[i], [this] { frame(); }));
        // One more record per tap proves that each point reached the button, and that the button
        // stays usable after a request.
        EXPECT_EQ(seen.size(), i + 1) << "point " << i;
    }
    // The points are worked out once, from the first window. Each tap closes the window, so the
    // loop opens another and finds its button again before the next point is tried.
    for (engine::Vector2 at : testing::facePoints(go->findChild("bode/closeBtn"))) {
        ASSERT_TRUE(testing::tapAt(w->gameObject()->findChild("bode/closeBtn"), at, [this] { frame(); }));
        frames(10);
        EXPECT_FALSE(pw->isOpen(WndNameDefine::COMMON_BOX_REWARD_WND_NAME)) << at.x << ", " << at.y;
        w = openBox();
        ASSERT_TRUE(w);
        go = w->gameObject();
    }
}

TEST_F(CommonBoxRewardTest, ADungeonBoxsFixedRewardsEndClearOfTheRandomButtonOrTakeItsSlot) {
    struct Case {
        int32_t box;
        std::vector<float> xs;
        bool random;
    };
    // Without random rewards, rows of up to three are the plain row moved right by 100: -82 and 88
    // become 18 and 188. Beside the random button a row of four or five ends at 142, so box 6 puts
    // its sixth reward back at -258, the start of the row.
    const Case cases[] = {
        {1, {100}, false},
        {2, {18, 188}, false},
        {3, {-20, 80, 180}, false}, // the entry without its count is skipped
        {4, {0}, true},
        // A longer row ends clear of the random button, or inside the body without one; a sixth
        // reward beside the button starts a line below.
        {5, {-158, -58, 42, 142}, true},
        {6, {-258, -158, -58, 42, 142, -258}, true},
        {7, {-78, 22, 122, 222, 322}, false},
    };
    for (const Case& c : cases) {
        auto* w = open<CommonBoxRewardWithRandomWnd>(WndNameDefine::COMMON_BOX_REWARD_WND_WITH_RANDOM_NAME, 2,
                                                     {int32_t(c.box)});
        ASSERT_TRUE(w) << c.box;
        EXPECT_EQ(rowXs(w->m_itemform.get()), c.xs) << c.box;
        EXPECT_EQ(on(w->m_random), c.random) << c.box;
        closeAll();
    }
}

TEST_F(CommonBoxRewardTest, TheDungeonBoxBottomAndItsRandomPreview) {
    struct Case {
        int32_t box;
        bool get;
        std::string tips, hadget;
    };
    // One case for each answer of the hooks: claimed, claimable, and neither, where the floor to
    // clear is the box's own number.
    const Case cases[] = {
        {1, false, "", "Claimed"},
        {2, true, "", ""},
        {4, false, "Clear floor 4 to claim", ""},
    };
    for (const Case& c : cases) {
        auto* w = open<CommonBoxRewardWithRandomWnd>(WndNameDefine::COMMON_BOX_REWARD_WND_WITH_RANDOM_NAME, 2,
                                                     {int32_t(c.box)});
        ASSERT_TRUE(w);
        EXPECT_EQ(on(w->m_getBtn), c.get) << c.box;
        // Checks both directions: the hint has to show when a text is expected and has to be
        // hidden when none is.
        EXPECT_EQ(w->m_tipsLb && w->m_tipsLb->gameObject()->activeSelf(), !c.tips.empty()) << c.box;
        if (!c.tips.empty()) {
            EXPECT_EQ(text(w->m_tipsLb), c.tips);
        }
        if (!c.hadget.empty()) {
            EXPECT_EQ(text(w->m_hadgetLb), c.hadget);
        }
        // Box 4, the last case, stays open on purpose: it has random rewards, and the steps after
        // the loop press its random button.
        if (c.box != 4) {
            closeAll();
        }
    }
    // The random button previews the random rewards in the other window, a preview only.
    auto* w = dynamic_cast<CommonBoxRewardWithRandomWnd*>(
        pw->getWndByname(WndNameDefine::COMMON_BOX_REWARD_WND_WITH_RANDOM_NAME));
    ASSERT_TRUE(w);
    click(w->gameObject()->findChild("bode/random/randombtn"));
    // The preview opens some frames after the click, so the wait is bounded at ten and the
    // assertion below reports a window that never came.
    for (int i = 0; i < 10 && !pw->getWndByname(WndNameDefine::COMMON_BOX_REWARD_WND_NAME); ++i) {
        frame();
    }
    auto* preview = dynamic_cast<CommonBoxRewardWnd*>(pw->getWndByname(WndNameDefine::COMMON_BOX_REWARD_WND_NAME));
    ASSERT_TRUE(preview);
    // Two is the number of random rewards of box 4; its single fixed reward must not appear here.
    EXPECT_EQ(preview->getShowItemdata().size(), 2u);
    EXPECT_FALSE(on(preview->m_getBtn));
    EXPECT_EQ(text(preview->m_conditionLb), "You may receive one of these rewards.");
}

TEST_F(CommonBoxRewardTest, AScoreTableBoxOffersItsButtonOnlyWhenReachedAndOfferedOrActive) {
    struct Case {
        int32_t current, offered;
        bool active, got;
        bool button;
        std::string condition;
    };
    // The box needs 10. Claimed wins over everything, even at 50 of 10. With the count short, the
    // text asks for activation as well when the offer is below 10 (5 and 5), but not when it
    // covers it (5 and 10). At 12 with an offer of 3 the count is met and activation alone is
    // missing.
    const Case cases[] = {
        {50, 50, false, true, false, "Claimed"},
        {5, 5, false, false, false, "Reach 10 spins on the server and activate to claim"},
        {5, 10, false, false, false, "Reach 10 spins to claim"},
        {10, 10, false, false, true, ""},
        {10, 0, true, false, true, ""},
        {12, 3, false, false, false, "Not activated yet"},
    };
    for (const Case& c : cases) {
        // 9 is the id given to the box below, so the hook reports this very box as claimed.
        gotBox = c.got ? 9 : -1;
        auto* w = open<CommonBoxRewardWnd>(WndNameDefine::COMMON_BOX_REWARD_WND_NAME, 2,
                                           {box(9, 10, 1), c.current, seq(c.offered, c.active)});
        ASSERT_TRUE(w);
        EXPECT_EQ(on(w->m_getBtn), c.button) << c.current << "/" << c.offered;
        // The condition is compared only when the button is hidden, as the cases with a button
        // name no text for it.
        if (!c.button) {
            EXPECT_EQ(text(w->m_conditionLb), c.condition) << c.current << "/" << c.offered;
        }
        closeAll();
    }
}

TEST_F(CommonBoxRewardTest, GettingABoxAsksItsOwnerAndLeavesTheWindowOpen) {
    auto* w = open<CommonBoxRewardWnd>(WndNameDefine::COMMON_BOX_REWARD_WND_NAME, 1, {int32_t(4)});
    ASSERT_TRUE(w);
    // Three rewards but two counts: the unmatched reward is left out.
    EXPECT_EQ(w->getShowItemdata().size(), 2u);
    ASSERT_TRUE(on(w->m_getBtn));
    click(w->m_getBtn.get());
    frames(10);
    // Comparing the whole list also proves that a single click sent one request and nothing else.
    EXPECT_EQ(seen, std::vector<std::string>{"boss box 4"});
    EXPECT_TRUE(pw->isOpen(WndNameDefine::COMMON_BOX_REWARD_WND_NAME));
    closeAll();

    // Box 5 lies just past the limit set in SetUp and has no row in the tables; the window must
    // still open and name its condition.
    w = open<CommonBoxRewardWnd>(WndNameDefine::COMMON_BOX_REWARD_WND_NAME, 1, {int32_t(5)});
    ASSERT_TRUE(w);
    EXPECT_FALSE(on(w->m_getBtn));
    EXPECT_EQ(text(w->m_conditionLb), "Defeat the boss 5 times to claim");
}

} // namespace
} // namespace kt
