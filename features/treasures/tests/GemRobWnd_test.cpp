// The fragment rob window on the layout it ships (content/Prefabs/UI/Gem/GemRobWnd): the owners
// in the server's order with their enemy marks, the robs left as they change, a refresh that
// brings no owner clearing the rows, and the quiet close.
#include "engine/Console.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UILabel.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/treasures/GemManager.h"
#include "features/treasures/GemRobWnd.h"
#include "protocol/treasure_fragment.h"
#include "ui/tests/CloseTaps.h"
#include "ui/tests/PlayerTextChecks.h"
#include "ui/tests/ShownParts.h"
#include "ui/utils/UIUtils.h"

#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {
namespace gem_rob_wnd_test {
namespace {

// Drives the fragment rob window through server messages and checks its rows, its count of robs
// left and its buttons. The fixture supplies the tables, the prefabs and GemManager; an owner list
// message then opens the window, and each test runs up to ten frames until the manager holds it.
// Later messages change the open window in place, while taps and drags are judged by the requests
// sent or by the window closing. An owner's force is 1000 plus the id, so owner 2 shows 1002.
qz_net::t_chip_owner owner(int64_t id, const std::string& name, uint8_t foe) {
    qz_net::t_chip_owner o;
    o.role.roleid = id;
    o.role.rolename = name;
    o.role.rolelevel = 30;
    o.fightforce = 1000 + id;
    o.is_foe = foe;
    return o;
}

class GemRobWndTest : public testing::CloseTaps<testing::PlayerTest> {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        engine::Console::setCapture(true);
        // The value 3 is the number of free robs that the first test's sums start from.
        tables.feed(R"({"treasure_common_proto": {"1": {"value": 3}}})");
        Global::install<GemManager>();
        registerTreasureWindows();
        // The rob window needs the role cell's prefab as well as its own.
        for (const char* n : {"Gem/GemRobWnd", "Role/BaseRoleCell"}) {
            assets->fixtures[std::string("Prefabs/UI/") + n + ".prefab"] =
                kt::testing::contentDir() + "/Prefabs/UI/" + n + ".prefab";
        }
    }
    void TearDown() override {
        for (const auto& e : engine::Console::captured()) {
            // Only messages naming the rob window's own prefab fail the test; a missing child
            // reported for another prefab is let through.
            EXPECT_EQ(e.text.find("GemRobWnd.prefab: no child"), std::string::npos) << e.text;
        }
        PlayerTest::TearDown();
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* lb = UIUtils::componentAt<engine::ui::UILabel>(root, path);
        // The marker keeps a missing label apart from one whose text is empty.
        return lb ? lb->text() : std::string("<none>");
    }
    static bool shown(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChildExact(path) : nullptr;
        return go && go->activeInHierarchy();
    }
};

TEST_F(GemRobWndTest, OwnersShowInOrderWithTheRobsLeftAndAnEmptyRefreshClearsThem) {
    qz_net::treasure_chip_init_s2c init;
    // With 3 free robs and 1 bought, 5 made gives 3 + 1 - 5 = -1, which the label must show as 0.
    init.rob_times = 5;
    init.bought_times = 1;
    receive(init);
    qz_net::treasure_chip_owner_list_s2c list;
    list.chip_protoid = 801;
    // Ids 2, 1, 3 are sorted neither by id, name nor force, so a window that sorted them would
    // fail. The foe values 1, 0 and 2 show that the mark appears for 1 alone, not for any value
    // above zero.
    list.owner_list = {owner(2, "Bee", 1), owner(1, "Ant", 0), owner(3, "Cat", 2)};
    receive(list);
    // No test opens the window itself: receiving the owner list is what brings it up, some frames
    // later.
    for (int i = 0; i < 10 && !Global::use<GemManager>().m_gemrobwnd; ++i) {
        frame();
    }
    GemRobWnd* w = Global::use<GemManager>().m_gemrobwnd.get();
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    // More robs made than free and bought ones: none left, never fewer.
    EXPECT_EQ(text(root, "left/leftLb"), "0");
    EXPECT_FALSE(shown(root, "emptyLb"));
    EXPECT_EQ(text(root, "list/content/row_0/nameLb"), "Bee Lv.30");
    EXPECT_EQ(text(root, "list/content/row_1/nameLb"), "Ant Lv.30");
    EXPECT_EQ(text(root, "list/content/row_0/fightLb"), "1002");
    EXPECT_TRUE(shown(root, "list/content/row_0/foe"));
    EXPECT_FALSE(shown(root, "list/content/row_1/foe"));
    EXPECT_FALSE(shown(root, "list/content/row_2/foe"));

    qz_net::treasure_chip_bought_times_update_s2c bought;
    // Now 3 + 4 - 5 = 2. The open window must take the new count without another owner list.
    bought.bought_times = 4;
    receive(bought);
    EXPECT_EQ(text(root, "left/leftLb"), "2");

    qz_net::treasure_chip_refresh_owners_s2c refreshed;
    refreshed.chip_protoid = 801;
    // One owner replaces three, so row 0 is filled anew and the rows left over must be hidden.
    refreshed.owner_list = {owner(4, "Dog", 0)};
    receive(refreshed);
    EXPECT_EQ(text(root, "list/content/row_0/nameLb"), "Dog Lv.30");
    EXPECT_FALSE(shown(root, "list/content/row_1"));
    // An empty list is a valid answer: the last row goes and the empty text takes its place.
    refreshed.owner_list.clear();
    receive(refreshed);
    EXPECT_TRUE(shown(root, "emptyLb"));
    EXPECT_FALSE(shown(root, "list/content/row_0"));
}

TEST_F(GemRobWndTest, ManyOwnersStackInTheListAndTheLastIsReachedByScrolling) {
    qz_net::treasure_chip_owner_list_s2c list;
    list.chip_protoid = 801;
    for (int64_t id = 1; id <= 8; ++id) {
        list.owner_list.push_back(owner(id, "Owner" + std::to_string(id), 0));
    }
    receive(list);
    for (int i = 0; i < 10 && !Global::use<GemManager>().m_gemrobwnd; ++i) {
        frame();
    }
    GemRobWnd* w = Global::use<GemManager>().m_gemrobwnd.get();
    ASSERT_TRUE(w && w->m_grid);
    ASSERT_EQ(w->m_cells.size(), 8u);
    // Rows go down the list with falling y, so the difference between cells 0 and 1 is one cell
    // height.
    const auto y = [&](size_t k) { return w->m_cells[k]->gameObject()->transform()->localPosition().y; };
    EXPECT_FLOAT_EQ(y(0) - y(1), GemRobWnd::CELL_H);
    // The list scrolls to the last of them.
    const float before = w->m_grid->getContainerPos().y;
    // Indexes start at zero, so 7 is the last of the eight owners. The container's y grows as the
    // list moves towards its end.
    w->m_grid->DirectToIndex(7);
    EXPECT_GT(w->m_grid->getContainerPos().y, before);
}

TEST_F(GemRobWndTest, AnOwnersNameShowsAsWritten) {
    // The label adds the level after the name, as in "Bee Lv.30", so the check is given the bare
    // name to look for.
    const std::string name = std::string(testing::MARKUP_NAME) + "O";
    qz_net::treasure_chip_owner_list_s2c list;
    list.chip_protoid = 801;
    list.owner_list = {owner(2, name, 0)};
    receive(list);
    for (int i = 0; i < 10 && !Global::use<GemManager>().m_gemrobwnd; ++i) {
        frame();
    }
    GemRobWnd* w = Global::use<GemManager>().m_gemrobwnd.get();
    ASSERT_TRUE(w);
    EXPECT_TRUE(testing::showsLiterally(w->gameObject(), "list/content/row_0/nameLb", name));
}

// The close button closes the window on the player's tap, quietly, and a drag from it does not.
TEST_F(GemRobWndTest, TheCloseButtonClosesTheWindowQuietlyOnATapAndNotOnADrag) {
    qz_net::treasure_chip_owner_list_s2c list;
    list.chip_protoid = 801;
    list.owner_list = {owner(2, "O", 0)};
    receive(list);
    for (int i = 0; i < 10 && !Global::use<GemManager>().m_gemrobwnd; ++i) {
        frame();
    }
    GemRobWnd* w = Global::use<GemManager>().m_gemrobwnd.get();
    ASSERT_TRUE(w);
    // Checked first, since a window that was never open would also count as closed afterwards.
    ASSERT_TRUE(pw->isOpen(GemRobWnd::WND));
    expectClosesOnTapOnly(GemRobWnd::WND, w->gameObject()->findChildExact("closeBtn"), CloseSound::None);
}

TEST_F(GemRobWndTest, AnOwnersRowLiesInsideTheViewAndItsRobButtonTakesTheTapAndPassesTheDrag) {
    qz_net::treasure_chip_owner_list_s2c list;
    list.chip_protoid = 801;
    for (int64_t id = 1; id <= 8; ++id) {
        // Alternating foe marks put both kinds of row through the layout check.
        list.owner_list.push_back(owner(id, "Owner" + std::to_string(id), id % 2));
    }
    receive(list);
    for (int i = 0; i < 10 && !Global::use<GemManager>().m_gemrobwnd; ++i) {
        frame();
    }
    GemRobWnd* w = Global::use<GemManager>().m_gemrobwnd.get();
    ASSERT_TRUE(w && w->m_grid);
    frames(2);
    EXPECT_EQ(testing::rowsPastTheirPlaces(*w->m_grid), std::vector<std::string>{});

    // A drag up from the first owner's rob button brings the later owners up and robs no one.
    const float before = w->m_grid->getContainerPos().y;
    // The drag starts on the button itself, so the press must be handed on to the list. Of the 120
    // dragged, the list has to follow by more than 40.
    ASSERT_TRUE(drag(w->gameObject()->findChildExact("list/content/row_0/robBtn"), {0.0f, 120.0f}));
    EXPECT_GT(w->m_grid->getContainerPos().y, before + 40.0f) << "the list did not follow the finger";
    // Waits for the list to settle, so that a rob sent late would be counted and the tap below
    // meets a list at rest.
    frames(90);
    EXPECT_EQ(testing::CoreTest::sends("treasure_chip_rob_c2s"), 0);

    // A tap on a rob button where the list came to rest robs that owner.
    engine::GameObject* rob = nullptr;
    for (const auto& c : w->m_cells) {
        engine::GameObject* btn = c ? c->gameObject()->findChildExact("robBtn") : nullptr;
        // Keeps the first button that a tap can reach. After the drag the upper rows may lie
        // outside the view, where a button is still active but the tap does not land.
        if (!rob && btn && btn->activeInHierarchy() && engine::ui::PlayerTap::aim(btn).lands) {
            rob = btn;
        }
    }
    ASSERT_TRUE(rob);
    ASSERT_TRUE(tap(rob));
    // The count was 0 after the drag, so exactly one request comes from this tap.
    EXPECT_EQ(testing::CoreTest::sends("treasure_chip_rob_c2s"), 1);
}

} // namespace
} // namespace gem_rob_wnd_test
} // namespace kt
