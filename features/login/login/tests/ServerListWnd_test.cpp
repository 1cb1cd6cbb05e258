// The server list window on its shipped layout, against the peer's server list: the groups
// largest index first with the first chosen, each group's servers newest first with their state
// marks, the newest tag, the has-role marks of the role list (on the last-server cell too), the
// highlight of the login window's server, and the taps that choose a server or explain why not.
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/HeardSounds.h"
#include "tools/peer/testing/ShownDialog.h"

#include "defs/ColorDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/login/login/LoginRegistWnd.h"
#include "features/login/login/LoginWnd.h"
#include "features/login/login/ServerListWnd.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::ClientHarness;

class ServerListWndTest : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        assets->fixtures["Prefabs/UI/ServerList/NewServerList.prefab"] =
            kt::testing::contentPath("Prefabs/UI/ServerList/NewServerList.prefab");
        // The sound manager plays the interface sounds; the test hears what was asked of it.
        // Over the wired services, which each boot puts back.
        addSetUp([this] { testing::hearUISounds(services); });
        useChannel(std::make_shared<PlatformBase>());
        std::lock_guard lock(world.mu);
        auto server = [](std::string id, uint32_t state, std::string group, int32_t index) {
            peer::PeerServer s;
            s.uniqueServerId = id;
            s.serverId = "s" + id;
            s.name = "Server " + id;
            s.state = state;
            s.group = std::move(group);
            s.groupIndex = index;
            return s;
        };
        world.servers = {server("5", 3, "One", 1), server("11", 0, "One", 1), server("8", 2, "One", 1),
                         server("20", 3, "Three", 3), server("15", 4, "Two", 2)};
        world.servers[2].maintained = "back at noon";
        world.accounts["player01"] = {"player01", UtilsGame::MD5Encrypt("secret77"), "31001", false, 20};
        world.serversWithRoles["31001"] = {"s20", "s5"};
    }

    // Logs in through the account window and opens the list from the login window.
    ServerListWnd* openList(const std::function<void()>& beforeOpen = nullptr) {
        boot();
        if (!runUntil([] { return Global::use<LoginManager>().m_loginRegistWnd.get() != nullptr; })) {
            return nullptr;
        }
        LoginRegistWnd* w = Global::use<LoginManager>().m_loginRegistWnd.get();
        w->mLoginAccountLabel->setValue("player01");
        w->mLoginPasswordLabel->setValue("secret77");
        w->onLogin();
        if (!runUntil([] { return Global::use<LoginManager>().m_loginWnd.get() != nullptr; })) {
            return nullptr;
        }
        if (beforeOpen) {
            beforeOpen();
        }
        Global::use<LoginManager>().m_loginWnd->onChangeServer();
        runUntil([] { return Global::use<ServerListManager>().m_listWnd.get() != nullptr; });
        // The window asks for the role list as it opens; its answer is in before the test goes on.
        runUntil([] { return Global::use<ServerListManager>().getIshaveAccout("s20"); });
        return Global::use<ServerListManager>().m_listWnd.get();
    }

    static std::vector<std::string> ids(const std::vector<ServerZoneCell*>& cells) {
        std::vector<std::string> out;
        for (auto* c : cells) {
            out.push_back(c->getData()->uniqueServerid);
        }
        return out;
    }
    static ServerZoneCell* cellOf(ServerListWnd* w, const std::string& id) {
        for (auto* c : w->zoneCells()) {
            if (c->getData()->uniqueServerid == id) {
                return c;
            }
        }
        return nullptr;
    }
    static std::string buttonSprite(engine::GameObject* go) {
        auto* b = go ? go->GetComponent<engine::ui::UIButton>() : nullptr;
        return b ? b->normalSprite() : "<none>";
    }
    static bool shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(ServerListWndTest, GroupsServersAndTheirMarksFollowTheList) {
    ServerListWnd* w = openList();
    ASSERT_TRUE(w) << trace();
    ASSERT_TRUE(w->m_closeBtn && w->m_titleLb && w->m_laststrLb && w->m_lastPos && w->m_leftGrid && w->m_rightGrid);
    EXPECT_EQ(w->m_titleLb->text(), "Servers");
    EXPECT_EQ(w->m_laststrLb->text(), "Last server:");
    ASSERT_EQ(w->m_stateLbs.size(), 3u);
    EXPECT_EQ(w->m_stateLbs[2].get() ? w->m_stateLbs[2]->text() : "", "Maintenance");

    // Groups by index, largest first, whatever the answer's order; the first is chosen.
    auto groups = w->groupCells();
    ASSERT_EQ(groups.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(groups[i]->m_data->groupID(), 3 - static_cast<int>(i));
    }
    EXPECT_EQ(groups[0]->m_nameLb->text(), "Three");
    EXPECT_EQ(buttonSprite(groups[0]->m_tagBtn.get()), ServerLeftAreaCell::SELECTED_SPRITE);
    EXPECT_EQ(buttonSprite(groups[1]->m_tagBtn.get()), ServerLeftAreaCell::UNSELECTED_SPRITE);
    EXPECT_EQ(ids(w->zoneCells()), std::vector<std::string>{"20"});

    // The last server on top; the role list marks it and its copy in the grid.
    ASSERT_EQ(w->m_lastcells.size(), 1u);
    ServerZoneCell* last = w->m_lastcells[0].get();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->gameObject()->parent(), w->m_lastPos.get());
    EXPECT_EQ(last->getData()->uniqueServerid, "20");
    EXPECT_TRUE(shown(last->m_icon));
    EXPECT_TRUE(shown(cellOf(w, "20")->m_icon));
    EXPECT_TRUE(shown(cellOf(w, "20")->m_newTag)); // the largest unique id

    // A tap on the first group's cell lists its servers newest first, with their marks.
    groups[2]->setOnchoose();
    EXPECT_EQ(buttonSprite(groups[2]->m_tagBtn.get()), ServerLeftAreaCell::SELECTED_SPRITE);
    EXPECT_EQ(buttonSprite(groups[0]->m_tagBtn.get()), ServerLeftAreaCell::UNSELECTED_SPRITE);
    EXPECT_EQ(ids(w->zoneCells()), (std::vector<std::string>{"11", "8", "5"}));
    struct Want {
        const char* id;
        const char* state;
        bool role;
    };
    for (const Want& c :
         {Want{"11", "xuanfu_liuchang", false}, Want{"8", "xuanfu_weihu", false}, Want{"5", "xuanfu_liuchang", true}}) {
        ServerZoneCell* cell = cellOf(w, c.id);
        ASSERT_TRUE(cell && cell->m_stateSp && cell->m_nameLb) << c.id;
        EXPECT_EQ(cell->m_stateSp->spriteName(), c.state) << c.id;
        EXPECT_EQ(cell->m_nameLb->text(), std::string("Server ") + c.id);
        EXPECT_FALSE(shown(cell->m_newTag)) << c.id;
        // Filled after the role list came, the cell reads it itself.
        EXPECT_EQ(shown(cell->m_icon), c.role) << c.id;
    }
    groups[1]->setOnchoose();
    ASSERT_TRUE(cellOf(w, "15"));
    EXPECT_EQ(cellOf(w, "15")->m_stateSp->spriteName(), "xuanfu_fanmang");
}

TEST_F(ServerListWndTest, TheLoginWindowsServerIsHighlighted) {
    ServerListWnd* w = openList();
    ASSERT_TRUE(w) << trace();
    ASSERT_TRUE(Global::use<LoginManager>().CurServerVo());
    EXPECT_EQ(Global::use<LoginManager>().CurServerVo()->uniqueServerid, "20"); // the account's last server
    ServerZoneCell* cur = cellOf(w, "20");
    ASSERT_TRUE(cur);
    EXPECT_EQ(buttonSprite(cur->m_normalbgSp.get()), ServerZoneCell::CHOSEN_SPRITE);
    EXPECT_EQ(cur->m_nameLb->effectColor(), detail::colorRgb(0x370F0F));
    w->groupCells()[2]->setOnchoose();
    for (auto* c : w->zoneCells()) {
        EXPECT_EQ(buttonSprite(c->m_normalbgSp.get()), ServerZoneCell::NORMAL_SPRITE) << c->getData()->uniqueServerid;
    }
}

TEST_F(ServerListWndTest, StoppedAndMaintainedServersExplainATestServerIsChosen) {
    ServerListWnd* w = openList();
    ASSERT_TRUE(w) << trace();
    w->groupCells()[2]->setOnchoose();
    // Stopped (no notice) and in maintenance (with its notice): a dialog, the list stays.
    cellOf(w, "11")->select();
    cellOf(w, "8")->select();
    frames(5);
    // One common dialog at a time: the second waits for the first.
    MessageBox* first = testing::shownDialog();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->data()->info, "The server is under maintenance. Please try again later.");
    EXPECT_EQ(Global::use<DialogManager>().waitingCount(), 1u);
    EXPECT_TRUE(wndOpen(WndNameDefine::SERVER_LIST));
    ASSERT_TRUE(testing::pressDialogButton(first->m_midBtn.get()));
    ASSERT_TRUE(runUntil([] {
        MessageBox* box = testing::shownDialog();
        return box && box->data()->info != "The server is under maintenance. Please try again later.";
    })) << trace();
    EXPECT_EQ(testing::shownDialog()->data()->info, "The server is under maintenance: back at noon");
    EXPECT_TRUE(wndOpen(WndNameDefine::SERVER_LIST));
    EXPECT_EQ(Global::use<LoginManager>().CurServerVo()->uniqueServerid, "20");

    // A test server (state 3) can be chosen: the window closes and the login window takes it.
    cellOf(w, "5")->select();
    ASSERT_TRUE(runUntil([] { return Global::use<ServerListManager>().m_listWnd.get() == nullptr; }));
    EXPECT_EQ(Global::use<LoginManager>().CurServerVo()->uniqueServerid, "5");
    EXPECT_EQ(Global::use<LoginManager>().m_loginWnd->labelServer->text(), "Server 5");
}

TEST_F(ServerListWndTest, WithoutALastServerThereIsNoLastCellAndReleasingCloseCloses) {
    ServerListWnd* w = openList([] {
        AccountData rec = *LoginData::Instance().getCurAccountData();
        rec.last_serverid = "-1";
        LoginData::Instance().addAccountToHistoryData(rec);
    });
    ASSERT_TRUE(w) << trace();
    EXPECT_TRUE(w->m_lastcells.empty());
    EXPECT_EQ(w->m_lastPos->childCount(), 0u);
    auto& press = engine::ui::UIEventListener::get(w->m_closeBtn.get())->onPress;
    ASSERT_TRUE(press);
    press(w->m_closeBtn.get(), false);
    ASSERT_TRUE(runUntil([] { return Global::use<ServerListManager>().m_listWnd.get() == nullptr; }));
    EXPECT_NE(std::find(calls->begin(), calls->end(), "sound back.mp3"), calls->end());
}

} // namespace
} // namespace kt
