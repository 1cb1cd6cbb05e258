// Guild queue help: the applied queues as the server confirms them (repeats kept, one removal
// each), the help pool's red dot, and the help window's lists and their live changes on the
// shipped layout.
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_help/GuildHelpManager.h"
#include "features/guild_help/GuildHelpWnd.h"
#include "features/guild_help/tests/GuildHelpRequest.h"
#include "features/hero_window/BaseRoleCell.h"
#include "features/player/MainCharManager.h"

#include "defs/AttrKeyDefine.h"
#include "defs/MainUIDefine.h"
#include "engine/Console.h"
#include "engine/ui/UILabel.h"
#include "features/player/TipSources.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/PlayerTextChecks.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_help_test {

// The asker's name comes from the id, so id 8 gives "Asker8", which the window test later reads
// back from the head. Content 7 and value 3 are fixed: 7 is the key of the tech_proto row fed in
// SetUp, and 3 is the level shown, as in "Sharp Blades Lv.3". Changing either breaks the name
// checks.
qz_net::guild_q_help request(int32_t id, int32_t type, int32_t cur, int32_t max) {
    return testing::helpRequest(id, "Asker" + std::to_string(id), type, 7, 3, cur, max);
}

class GuildHelpTest : public testing::GuildTest {
protected:
    // The base SetUp runs first, before its tables are fed. The 200 is the daily limit behind
    // "(50/200)", and tech row 7 supplies the name for requests made here. The manager has to be
    // installed for help() to have something to dereference.
    void SetUp() override {
        GuildTest::SetUp();
        tables.feed(
            R"({"build_com_proto": {"9": {"values": [200]}}, "tech_proto": {"7": {"namekey": "TECH_NAME_101"}}})");
        Global::install<GuildHelpManager>();
        registerGuildHelpWindows();
    }
    GuildHelpManager& help() { return *Global::get<GuildHelpManager>(); }
    // Delivers the applied queues and the pool size in one message, as they come together at the
    // start. A test interested in one of them passes {} or 0 for the other.
    void init(std::vector<int32_t> ids, int32_t pool) {
        qz_net::guild_queue_help_init_s2c m;
        m.applied_queue_ids = std::move(ids);
        m.pool_size = pool;
        receive(m);
    }
};

// The steps share one manager and build on each other, so their order matters. The list goes from
// empty to 5,5,6, then 5,6, then 6; two confirmations of 5 bring it to three entries, deleting 9
// leaves it alone, and the reinit ends with 6 by itself.
TEST_F(GuildHelpTest, AppliedQueuesKeepRepeatsAndLoseOneCopyAtATime) {
    auto added = [this](int32_t id) {
        qz_net::guild_queue_help_add_applied_s2c m;
        m.queue_id = id;
        receive(m);
    };
    auto deleted = [this](int32_t id) {
        qz_net::guild_queue_help_delete_applied_s2c m;
        m.queue_id = id;
        receive(m);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        // Whether queue 5 still counts as applied after the step. It stays true while one copy is
        // left, so the first delete from 5,5,6 keeps it true and the second turns it false.
        bool applied5;
        // Entries in the whole list, repeats included, which tells the loss of one copy from the
        // loss of all copies.
        size_t count;
    };
    const Step steps[] = {
        {"empty init", [&] { init({}, 0); }, false, 0},
        {"init with a repeat",
         [&] {
             init({5, 5, 6}, 0);
         },
         true, 3},
        {"one delete", [&] { deleted(5); }, true, 2},
        {"second delete", [&] { deleted(5); }, false, 1},
        {"confirmed twice",
         [&] {
             added(5);
             added(5);
         },
         true, 3},
        {"a delete of an id not there", [&] { deleted(9); }, true, 3},
        {"reinit replaces",
         [&] {
             // Three entries are held at this point, so a count of 1 afterwards shows that the new
             // list replaces the old one; appending would give 4.
             qz_net::guild_queue_help_reinit_s2c m;
             m.applied_queue_ids = {6};
             receive(m);
         },
         false, 1},
    };
    for (const Step& s : steps) {
        s.act();
        // The step's text names the failing stage. Later steps still run after a failure, so the
        // first one reported is the one to look at.
        EXPECT_EQ(help().getQueueIsHadApplyHelp(5), s.applied5) << s.what;
        EXPECT_EQ(help().data().m_applied_queue_ids.size(), s.count) << s.what;
    }
}

TEST_F(GuildHelpTest, PoolSizeLightsTheRedDot) {
    // The dot depends on the size being nonzero, not positive, so -1 lights it too. Ending on -1
    // leaves the dot lit for the check below.
    for (int32_t pool : {0, 3, -1}) {
        init({}, pool);
        EXPECT_EQ(TipSources::getTipVisible(MainUIDefine::GUILD_HELP_TIP), pool != 0) << pool;
    }
    // The separate size message must put out a dot that is lit at this point; had the loop ended
    // on 0, this would pass without the message doing anything.
    qz_net::guild_queue_help_pool_size_s2c m;
    m.pool_size = 0;
    receive(m);
    EXPECT_FALSE(help().getTipsVisiable());
}

TEST_F(GuildHelpTest, TheHelperIsNamedAsWrittenInTheTip) {
    // Held by reference, so the tip added by the push below shows up here. Clearing first makes
    // the count of one belong to that push.
    auto& tips = Global::use<FlyWordManager>().m_tipsList;
    tips.clear();
    qz_net::guild_queue_help_be_s2c m;
    m.other_rolename = std::string(testing::MARKUP_NAME);
    receive(m);
    ASSERT_EQ(tips.size(), 1u);
    engine::GameObject* go = engine::GameObject::Create("tip", wndLayer());
    auto* label = go->AddComponent<engine::ui::UILabel>();
    // The tip goes through a real label because the check concerns what a player sees after the
    // label has handled markup, not the raw string.
    label->setText(tips.back());
    EXPECT_TRUE(testing::showsLiterally(label, testing::MARKUP_NAME));
}

TEST_F(GuildHelpTest, EachEmptyListSaysSo) {
    engine::Console::setCapture(true);
    assets->fixtures["Prefabs/UI/GuildHelp/GuildHelpWnd.prefab"] =
        kt::testing::contentPath("Prefabs/UI/GuildHelp/GuildHelpWnd.prefab");
    joinGuild(70, 6);
    // A panel message with both lists empty is enough to open the window, without a tap or a
    // request from the player.
    receive(qz_net::guild_queue_help_panel_s2c{});
    // The window does not have to exist as soon as the message is received, so frames are run
    // until it does, giving up after 20.
    for (int i = 0; i < 20 && !help().m_guildhelpwnd; ++i) {
        frame();
    }
    ASSERT_TRUE(help().m_guildhelpwnd);
    frame();
    engine::GameObject* go = help().m_guildhelpwnd->gameObject();
    for (const char* note : {"self/emptyLb", "other/emptyLb"}) {
        SCOPED_TRACE(note);
        EXPECT_TRUE(go->findChild(note)->activeSelf());
        EXPECT_EQ(go->findChild(note)->GetComponent<engine::ui::UILabel>()->text(), "None");
    }
}

TEST_F(GuildHelpTest, WindowListsFollowThePushes) {
    // Capture starts before the window is built, so that the scan at the end of the test also
    // covers messages logged while its parts are bound.
    engine::Console::setCapture(true);
    assets->fixtures["Prefabs/UI/GuildHelp/GuildHelpWnd.prefab"] =
        kt::testing::contentPath("Prefabs/UI/GuildHelp/GuildHelpWnd.prefab");
    // The role head layout is needed as well here, since the player's head and the askers' heads
    // are copied from it and checked below.
    assets->fixtures["Prefabs/UI/Role/BaseRoleCell.prefab"] =
        kt::testing::contentPath("Prefabs/UI/Role/BaseRoleCell.prefab");
    joinGuild(70, 6);
    qz_net::guild_queue_help_panel_s2c panel;
    panel.self_list = {request(1, 1, 2, 5)};
    panel.obt_contribute_today = 50;
    receive(panel);
    for (int i = 0; i < 20 && !help().m_guildhelpwnd; ++i) {
        frame();
    }
    GuildHelpWnd* w = help().m_guildhelpwnd.get();
    ASSERT_TRUE(w);
    frame();
    engine::GameObject* go = w->gameObject();
    EXPECT_EQ(go->findChild("self/progressLb")->GetComponent<engine::ui::UILabel>()->text(), "(50/200)");
    EXPECT_TRUE(go->findChild("other/emptyLb")->activeSelf());
    EXPECT_TRUE(go->findChild("allhelpbtn")->activeSelf());
    EXPECT_FALSE(go->findChild("noguild")->activeSelf());
    // The own side's head shows the player, its own name hidden (the window shows it).
    ASSERT_TRUE(w->selfRoleCell());
    EXPECT_EQ(w->selfRoleCell()->gameObject()->parent(), go->findChild("self/rolePos"));
    EXPECT_EQ(w->selfRoleCell()->GetData().as<World::BaseData>(), Global::use<MainCharManager>().getMainCharData());
    EXPECT_FALSE(w->selfRoleCell()->p_isshowName);

    qz_net::guild_queue_help_add_s2c add;
    add.data = request(8, 3, 0, 4);
    receive(add);
    // Reuses the message for a request with a maximum of 0 and a type that yields no name. It
    // arrives second, so it sits at index 1 behind request 8.
    add.data = request(9, 2, 0, 0);
    receive(add);
    EXPECT_FALSE(go->findChild("other/emptyLb")->activeSelf());
    ASSERT_EQ(w->otherList().size(), 2u);
    EXPECT_EQ(w->otherList()[0]->getQueueNameStr(), "Sharp Blades Lv.3");
    // Neither a building nor a research: no name, the research kind, and no division by zero.
    EXPECT_EQ(w->otherList()[1]->getQueueNameStr(), " Lv.3");
    EXPECT_EQ(w->otherList()[1]->getQueueTypeStr(), "Research");
    EXPECT_FLOAT_EQ(w->otherList()[1]->getProgressValue(), 0.0f);

    // The update finds its request by id and changes the counts in place: 0 of 4 becomes 3 of 4,
    // checked both in the list entry and in the label of the cell on show.
    qz_net::guild_queue_help_update_s2c up;
    up.data = request(8, 3, 3, 4);
    receive(up);
    EXPECT_EQ(w->otherList()[0]->p_cur_count, 3);
    // The id is widened to int64_t because GuildHelpCell::GetDataId builds its key that way. The
    // cast yields null if the cell is missing or of another kind, which the assertion catches.
    auto* cell = dynamic_cast<GuildHelpCell*>(w->otherGrid()->GetCellById(GridDataId(int64_t{8})));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->gameObject()->findChild("progressLb")->GetComponent<engine::ui::UILabel>()->text(), "(3/4)");
    // The button helps the asker: its caption fits the own building's ask for help as well.
    EXPECT_EQ(cell->gameObject()->findChild("helpbtn/btnLb")->GetComponent<engine::ui::UILabel>()->text(), "Guild Help");
    // Each asker's head, copied from the role head cell.
    ASSERT_TRUE(cell->roleCell());
    EXPECT_EQ(cell->roleCell()->gameObject()->parent(), cell->gameObject()->findChild("rolePos"));
    const auto asker = cell->roleCell()->GetData().as<World::BaseData>();
    ASSERT_TRUE(asker);
    EXPECT_EQ(asker->getValueString(AttrKeyDefine::ATTR_NAME).value_or(""), "Asker8");
    EXPECT_FALSE(cell->roleCell()->p_isshowName);

    qz_net::guild_queue_help_delete_s2c del;
    del.id = 8;
    receive(del);
    // Request 9 moves up to index 0 once 8 is gone, which also leaves one entry for the clear
    // below to remove.
    ASSERT_EQ(w->otherList().size(), 1u);
    EXPECT_EQ(w->otherList()[0]->p_id, 9);
    receive(qz_net::guild_queue_help_clear_other_s2c{});
    EXPECT_TRUE(w->otherList().empty());
    EXPECT_TRUE(go->findChild("other/emptyLb")->activeSelf());
    // Comes last so that the cells and heads created by the pushes are covered along with the
    // window itself.
    for (const auto& e : engine::Console::captured()) {
        EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
    }
}

} // namespace guild_help_test
} // namespace kt
