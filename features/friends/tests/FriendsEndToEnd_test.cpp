// From the main city against the loopback peer, on the shipped layouts: the player inspects a known
// player and asks for the friendship with the inspection window's friend button, the peer makes the
// relation and answers it, and the friend shows in the friend window's list; choosing the friend
// opens the private chat, whose message goes through the chat to the peer, comes back as the
// conversation's echo and shows in the chat window; the empty list's add button brings the peer's
// recommendations, and every one the add list shows is asked for with a player's tap on its row.
#include "defs/WndNameDefine.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "features/chat/ChatServices.h"
#include "features/friends/FriendChatWnd.h"
#include "features/friends/FriendManager.h"
#include "features/friends/FriendWnd.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/ChatAnswers.h"
#include "tools/peer/FriendAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace kt {
namespace friends_end_to_end_test {

constexpr int64_t PAL = 880077;

class FriendsEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        // The friend window opens at lord level 12.
        world.newRoleLevel = 12;
        friends = std::make_unique<peer::FriendAnswers>(*peer, &world);
        chat = std::make_unique<peer::ChatAnswers>(*peer);
        qz_net::f pal;
        pal.roleid = PAL;
        pal.role.roleid = PAL;
        pal.role.rolename = "Pal";
        pal.role.rolelevel = 12;
        pal.online = 1;
        friends->with([&](peer::PeerFriendWorld& w) { w.known["Pal"] = pal; });
        chat->with([&](peer::PeerChatWorld& w) {
            w.roles["Pal"] = pal.role;
            qz_net::inspect_role_base_s2c profile;
            profile.d_role = pal.role;
            profile.is_same_server = 1;
            w.profiles[PAL] = profile;
        });
    }
    // A player's tap on the control at `path` of a window or panel.
    void tapAt(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChild(path) : nullptr;
        ASSERT_TRUE(go) << path;
        ASSERT_TRUE(tap(go)) << path;
    }
    // The player looks at Pal and asks for a friendship with the inspection window's friend button.
    void befriendPal() {
        Global::use<CheckOtherManager>().send_inspect_role_base_generic_c2s(PAL, 0);
        ASSERT_TRUE(runUntil([&] { return pw->getWndByname(WndNameDefine::CHECK_ROLE_WND_NAME) && settled(); }))
            << trace();
        tapAt(pw->getWndByname(WndNameDefine::CHECK_ROLE_WND_NAME)->gameObject(), "bottomNormal/friendBtn");
        ASSERT_TRUE(runUntil([&] { return Global::use<FriendManager>().getIsFriend(PAL); })) << trace();
        pw->hide(WndNameDefine::CHECK_ROLE_WND_NAME, {});
        ASSERT_TRUE(runUntil([&] { return !pw->isOpen(WndNameDefine::CHECK_ROLE_WND_NAME) && settled(); }));
    }
    FriendWnd* openFriends() {
        pw->open(FriendManager::WND, Args{0, 0});
        EXPECT_TRUE(runUntil([&] { return Global::use<FriendManager>().m_wnd && settled(); })) << trace();
        return Global::use<FriendManager>().m_wnd.get();
    }
    void TearDown() override {
        ClientHarness::TearDown();
        chat.reset();
        friends.reset();
    }
    std::unique_ptr<peer::FriendAnswers> friends;
    std::unique_ptr<peer::ChatAnswers> chat;
};

TEST_F(FriendsEndToEndTest, AFriendIsAddedAndAPrivateMessageReachesTheirConversation) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    FriendManager& mgr = Global::use<FriendManager>();
    EXPECT_EQ(mgr.getInventCode(), "KT7Q2");

    befriendPal();
    std::vector<qz_net::f> relations;
    friends->with([&](peer::PeerFriendWorld& w) { relations = w.relations; });
    ASSERT_EQ(relations.size(), 1u);
    EXPECT_EQ(relations[0].roleid, PAL);
    EXPECT_TRUE(ChatHooks::get().isFriend(PAL));

    ASSERT_TRUE(openFriends());
    FriendListPanel* list = mgr.m_wnd->listPanel();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rows().size(), 1u);
    EXPECT_EQ(list->rows()[0]->p_rolename, "Pal");

    // The friend's row in the list; its chat button opens the conversation.
    engine::GameObject* row = list->rowObject(0);
    ASSERT_TRUE(row);
    engine::GameObject* chatBtn = row->findChild("chatBtn");
    ASSERT_TRUE(chatBtn);
    ASSERT_TRUE(tap(chatBtn));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_friendchatwnd); })) << trace();
    FriendChatWnd& talk = *mgr.m_friendchatwnd;
    ASSERT_TRUE(runUntil([&] { return settled(); }));
    talk.gameObject()->findChild("input/inputField")->GetComponent<engine::ui::UIInput>()->setValue("hello pal");
    tapAt(talk.gameObject(), "input/sendBtn");
    ASSERT_TRUE(runUntil([&] { return !talk.shown().empty(); })) << trace();
    EXPECT_EQ(talk.shown().back()->content, "hello pal");
    EXPECT_EQ(talk.shown().back()->roleid, PAL);
    ASSERT_TRUE(talk.grid());
    EXPECT_EQ(talk.grid()->getCellsNum(), 1);
    std::vector<qz_net::chat_c2s> received;
    chat->with([&](peer::PeerChatWorld& w) { received = w.received; });
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].rolename, "Pal");
    EXPECT_EQ(received[0].type, 3);
}

TEST_F(FriendsEndToEndTest, AnArabicNameIsSearchedAndAnArabicMessageSentAsTyped) {
    // "Salim" and "hello" in Arabic letters; shaping would send presentation forms in visual order,
    // which match no name the server keeps.
    const std::string name = "\u0633\u0644\u064A\u0645";
    const std::string text = "\u0645\u0631\u062D\u0628\u0627";
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    FriendManager& mgr = Global::use<FriendManager>();
    befriendPal();
    ASSERT_TRUE(openFriends());
    FriendWnd& wnd = *mgr.m_wnd;
    FriendListPanel* list = wnd.listPanel();
    FriendAddPanel* adding = wnd.addPanel();
    ASSERT_TRUE(list && adding);

    auto typeInto = [](engine::GameObject* root, std::string_view path, const std::string& typed) {
        engine::GameObject* field = root->findChild(path);
        ASSERT_TRUE(field) << path;
        field->GetComponent<engine::ui::UIInput>()->setValue(typed);
    };
    // The add tab brings the recommendations and the search line.
    tapAt(wnd.gameObject(), "tabs/tab1");
    ASSERT_TRUE(runUntil([&] { return adding->gameObject()->activeInHierarchy() && settled(); })) << trace();
    typeInto(wnd.gameObject(), "panels/add/top/input", "[ff0000]" + name + "[-]");
    tapAt(wnd.gameObject(), "panels/add/top/searchBtn");
    // The search asks for the player by name (the look at Pal asked by id).
    std::vector<peer::PeerChatWorld::Inspection> searched;
    ASSERT_TRUE(runUntil([&] {
        searched.clear();
        chat->with([&](peer::PeerChatWorld& w) {
            std::copy_if(w.inspections.begin(), w.inspections.end(), std::back_inserter(searched),
                         [](const peer::PeerChatWorld::Inspection& i) { return i.roleid == 0; });
        });
        return !searched.empty();
    })) << trace();
    EXPECT_EQ(searched[0].name, name);

    // Back on the list, the friend's chat button opens the conversation.
    tapAt(wnd.gameObject(), "tabs/tab0");
    ASSERT_TRUE(runUntil([&] { return list->gameObject()->activeInHierarchy() && settled(); })) << trace();
    engine::GameObject* chatBtn = list->rowObject(0) ? list->rowObject(0)->findChild("chatBtn") : nullptr;
    ASSERT_TRUE(chatBtn);
    ASSERT_TRUE(tap(chatBtn));
    ASSERT_TRUE(runUntil([&] { return bool(mgr.m_friendchatwnd) && settled(); })) << trace();
    FriendChatWnd& talk = *mgr.m_friendchatwnd;
    typeInto(talk.gameObject(), "input/inputField", "[ff0000]" + text + "[-]");
    tapAt(talk.gameObject(), "input/sendBtn");
    std::vector<qz_net::chat_c2s> received;
    ASSERT_TRUE(runUntil([&] {
        chat->with([&](peer::PeerChatWorld& w) { received = w.received; });
        return !received.empty();
    })) << trace();
    EXPECT_EQ(received[0].msginfo, text);
}

TEST_F(FriendsEndToEndTest, EveryRecommendationTheAddListShowsIsAskedForWithAPlayersTap) {
    constexpr int COUNT = 8;
    friends->with([&](peer::PeerFriendWorld& w) {
        w.applyFirst = true;
        for (int i = 0; i < COUNT; ++i) {
            qz_net::f f;
            f.roleid = f.role.roleid = 770000 + i;
            f.role.rolename = "Stranger" + std::to_string(i);
            f.role.rolelevel = 12;
            w.recommend[1].push_back(f);
            w.known[f.role.rolename] = f;
        }
    });
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    FriendManager& mgr = Global::use<FriendManager>();
    ASSERT_TRUE(openFriends());
    FriendWnd& wnd = *mgr.m_wnd;
    // With no friends yet, the empty list's add button brings the recommendations.
    ASSERT_TRUE(tap(wnd.gameObject()->findChild("panels/list/nofriend/addBtn")));
    FriendAddPanel* adding = wnd.addPanel();
    ASSERT_TRUE(adding);
    ASSERT_TRUE(runUntil([&] { return adding->rows().size() == static_cast<size_t>(COUNT); })) << trace();
    auto* view = wnd.gameObject()->findChild("panels/add/scroll")->GetComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(view);

    // Every row whose apply button the view shows lies where a finger reaches it.
    std::vector<std::string> asked;
    for (int i = 0; i < COUNT; ++i) {
        engine::GameObject* row = adding->rowObject(static_cast<size_t>(i));
        engine::GameObject* btn = row ? row->findChild("apply/applyBtn") : nullptr;
        if (!btn || !btn->activeInHierarchy() || !view->isVisible(btn->transform()->position())) {
            continue;
        }
        ASSERT_TRUE(tap(btn)) << i;
        asked.push_back("Stranger" + std::to_string(i));
        ASSERT_TRUE(runUntil([&] { return row->findChild("apply/doneLb")->activeSelf(); })) << i << trace();
        EXPECT_FALSE(btn->activeSelf()) << i;
    }
    EXPECT_GE(asked.size(), 4u) << "the view shows at least four whole rows";
    std::vector<std::string> received;
    friends->with([&](peer::PeerFriendWorld& w) {
        for (const auto& a : w.adds) {
            received.push_back(a.name);
        }
    });
    EXPECT_EQ(received, asked);
}

} // namespace friends_end_to_end_test
} // namespace kt
