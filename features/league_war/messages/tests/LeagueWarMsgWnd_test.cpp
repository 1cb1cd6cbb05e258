// The camp's letter box on its shipped layouts: the board tab loaded on first use with the
// message's boards, the war events tab, and the two tabs' red dots following the flags.
#include "features/league_war/tests/LeagueWarTestSupport.h"
#include "ui/tests/ShownParts.h"

#include "engine/Console.h"
#include "engine/ui/UILabel.h"
#include "features/league_war/messages/LeagueWarLetterBoard.h"
#include "features/league_war/messages/LeagueWarMsgWnd.h"
#include "ui/grid/QVGridList.h"
#include "ui/widgets/WidgetRegistration.h"

#include <gtest/gtest.h>

namespace kt {
namespace league_war_msg_wnd_test {

using testing::LeagueWarTest;

// Opens the window through received messages on the real layouts. Each test also checks the log at
// its end, so a widget path that no longer matches the layout fails the test even when no
// expectation names it.
class LeagueWarMsgWndTest : public LeagueWarTest {
protected:
    void SetUp() override {
        LeagueWarTest::SetUp();
        registerWidgetComponents();
        // Capture starts before any window opens, so TearDown can search everything the test
        // logged.
        engine::Console::setCapture(true);
        assets->useContentLayouts("LeagueWar", {"LeagueWarMsgWnd", "LeagueMessagePanel"});
    }
    void TearDown() override {
        // The window is closed before the log is read. Closing can take several frames, and the
        // limit of 30 keeps a window that never closes from hanging the run.
        pw->hide(LeagueWarMsgManager::MSG_WND, {});
        for (int i = 0; i < 30 && pw->isOpen(LeagueWarMsgManager::MSG_WND); ++i) {
            frame();
        }
        frame();
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
        LeagueWarTest::TearDown();
    }
    // False for a null root or an unknown path. activeInHierarchy also needs every parent to be
    // active, so a dot under a hidden parent counts as not shown.
    static bool shown(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        return go && go->activeInHierarchy();
    }
};

TEST_F(LeagueWarMsgWndTest, TheBoardTabLoadsFirstAndTheDotsFollowTheFlags) {
    qz_net::force_letter_init_s2c flags;
    // The flags come before the content, so the dots have to be right from the window's first
    // drawing: board on, events off.
    flags.board_tag = 1;
    flags.event_tag = 0;
    receive(flags);
    qz_net::force_letter_content_s2c content;
    qz_net::force_board b;
    b.id = 1;
    b.role.roleid = 900;
    b.role.rolename = "Scout";
    b.content = "hold the bridge";
    content.boards = {b};
    receive(content);
    LeagueWarMsgManager& msgs = *Global::get<LeagueWarMsgManager>();
    // Both the window and its board panel appear some frames after the message. Running out of
    // frames is caught by the assertions below, not by the loop.
    for (int i = 0; i < 30 && !(msgs.m_msgwnd && msgs.m_msgwnd->boardPanel()); ++i) {
        frame();
    }
    LeagueWarMsgWnd* w = msgs.m_msgwnd.get();
    ASSERT_TRUE(w && w->getIsReady());
    EXPECT_EQ(w->currentTab(), 0);
    ASSERT_TRUE(w->boardPanel()) << "the board panel loads on first use";
    ASSERT_EQ(w->boardPanel()->datas().size(), 1u);
    EXPECT_EQ(w->boardPanel()->datas()[0]->p_content, "hold the bridge");
    engine::GameObject* tags = w->gameObject()->findChild("node/toppanel/lefttag");
    EXPECT_TRUE(shown(tags, "btn1/tipsp"));
    EXPECT_FALSE(shown(tags, "btn2/tipsp"));
    // The window is already open and no frame runs in between, so the dot has to change as the
    // message is handled.
    receive(qz_net::force_letter_event_tag_update_s2c(1));
    EXPECT_TRUE(shown(tags, "btn2/tipsp"));

    // The events tab: empty here; choosing it again changes nothing.
    w->onSelectTab(1);
    // The panel is ready though the message held no events: an empty list still counts as data,
    // and it brings up the empty tip.
    ASSERT_TRUE(w->eventPanel() && w->eventPanel()->getIsReady());
    engine::GameObject* events = w->eventPanel()->gameObject();
    EXPECT_TRUE(events->activeSelf());
    // The board is hidden, not destroyed, so its own active flag can still be read.
    EXPECT_FALSE(w->boardPanel()->gameObject()->activeSelf());
    EXPECT_TRUE(shown(events, "contentnode/emptytipLb"));
    EXPECT_EQ(events->findChild("contentnode/emptytipLb")->GetComponent<engine::ui::UILabel>()->text(),
              "No events yet");
    w->onSelectTab(1);
    EXPECT_TRUE(events->activeSelf());
    EXPECT_TRUE(shown(tags, "btn2/tipsp")) << "showing a tab does not clear its dot";
}

// The letters, a long one wrapping within its bubble, and the war events lie inside their lists'
// views, as the lists place them.
TEST_F(LeagueWarMsgWndTest, LettersAndEventsLieInsideTheirViews) {
    qz_net::force_letter_content_s2c content;
    for (int32_t id = 1; id <= 3; ++id) {
        qz_net::force_board b;
        b.id = id;
        b.role.roleid = 900 + id;
        b.role.rolename = "Bartholomew Longfellow";
        // Letter 1 fits on a short line; letters 2 and 3 are long enough to wrap, so rows of
        // different heights follow each other.
        b.content = id == 1 ? "hold the bridge"
                            : "hold the bridge at dawn and send word when the riders cross the river, then fall back "
                              "to the hill fort and light the beacon";
        content.boards.push_back(b);
    }
    for (int32_t id = 1; id <= 4; ++id) {
        qz_net::l_war_event e;
        e.id = id;
        e.city = 101;
        // Ids 1 to 4 give factions 2, 1, 2, 1, so attack and defence rows are both laid out.
        e.faction = static_cast<uint8_t>(1 + id % 2);
        e.cur_member_count = 4;
        content.events.push_back(e);
    }
    receive(content);
    LeagueWarMsgManager& msgs = *Global::get<LeagueWarMsgManager>();
    for (int i = 0; i < 30 && !(msgs.m_msgwnd && msgs.m_msgwnd->boardPanel()); ++i) {
        frame();
    }
    LeagueWarMsgWnd* w = msgs.m_msgwnd.get();
    ASSERT_TRUE(w && w->boardPanel() && w->boardPanel()->grid());
    // The rows are measured only after a few frames, once the list has had time to place them.
    frames(3);
    for (const std::string& fault : testing::rowsPastTheirReach(w->boardPanel()->grid())) {
        ADD_FAILURE() << fault;
    }
    // Goes through the tab's button where the first test calls onSelectTab directly. Buttons count
    // from one and tabs from zero, so btn2 opens tab 1.
    click(w->gameObject()->findChild("node/toppanel/lefttag/btn2"));
    ASSERT_TRUE(w->eventPanel() && w->eventPanel()->grid());
    frames(3);
    for (const std::string& fault : testing::rowsPastTheirReach(w->eventPanel()->grid())) {
        ADD_FAILURE() << fault;
    }
}

TEST_F(LeagueWarMsgWndTest, AWarEventNamesTheCityAsAttackedOrDefendedWithTheMembersAgainstTheLimit) {
    // Faction 1 is drawn as the attack and faction 2 as the defence.
    struct Case {
        uint8_t faction;
        const char* side;
    } cases[] = {{1, "Your league attacked [EEC47E]Stonebridge[-]."},
                 {2, "Your league defended [EEC47E]Stonebridge[-]."}};
    for (const Case& c : cases) {
        // The cell needs neither window nor grid: a bare object with the child names that SetData
        // looks up is enough. goBtn/btnLb is nested because the caption is found by that path.
        engine::GameObject* go = engine::GameObject::Create("event");
        for (const char* n : {"citynameLb", "sideLb", "numLb", "timeLb"}) {
            engine::GameObject::Create(n, go)->AddComponent<engine::ui::UILabel>();
        }
        engine::GameObject::Create("btnLb", engine::GameObject::Create("goBtn", go))
            ->AddComponent<engine::ui::UILabel>();
        auto* cell = go->AddComponent<LeagueWarEventMsgCell>();
        qz_net::l_war_event e;
        e.id = 3;
        e.city = 101; // small: 10 members at most
        e.faction = c.faction;
        e.cur_member_count = 4;
        cell->SetData(GridData(std::make_shared<LeagueWarMsgWarEventVo>(e)));
        auto text = [&](const char* n) { return go->findChild(n)->GetComponent<engine::ui::UILabel>()->text(); };
        EXPECT_EQ(text("sideLb"), c.side);
        // The 4 is the event's cur_member_count and the 10 is the limit of the city's type.
        EXPECT_EQ(text("numLb"), "Members: [EEC47E](4/10)[-]");
        EXPECT_EQ(text("goBtn/btnLb"), "Go");
        // Destroyed at once, so the next case starts with a fresh object and no earlier text.
        engine::Object::DestroyImmediate(go);
    }
}

} // namespace league_war_msg_wnd_test
} // namespace kt
