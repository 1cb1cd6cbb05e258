// The inspection window's controls against the loopback peer, on the shipped layouts: the friend,
// enemy and black-list buttons send their relation requests (a held relation is removed only after
// the confirmation), the enemy label follows the peer's answer, the head opens the inspected heroes
// (closed again by the hero window's close button), the chat button opens the conversation with
// the stranger and closes the window, and in the camp view the position button opens the position
// change for that player.
#include "engine/ui/UILabel.h"
#include "features/chat/CheckRoleWnd.h"
#include "features/friends/FriendData.h"
#include "features/friends/FriendManager.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/login/testing/SentRequests.h"
#include "features/world_map/testing/WorldEntry.h"
#include "protocol/friend.h"
#include "protocol/inspection.h"
#include "tools/peer/ChatAnswers.h"
#include "tools/peer/FriendAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/ShownDialog.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace check_role_wnd_end_to_end_test {

constexpr int64_t OTHER = 880321;
constexpr const char* NAME = "Ysolde";

class CheckRoleWndEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        // Every window on its shipped layout: the inspection's, and the hero window its head opens.
        useShippedContent();
        tables.feed(R"({"map_proto": {"10002": {"music": "city.mp3", "maptype": 1}}})");
        chat = std::make_unique<peer::ChatAnswers>(*peer);
        chat->with([](peer::PeerChatWorld& w) {
            qz_net::inspect_role_base_s2c profile;
            profile.d_role.roleid = OTHER;
            profile.d_role.rolename = NAME;
            profile.d_role.rolelevel = 20;
            profile.fightforce = 4321;
            profile.is_same_server = 1;
            w.profiles[OTHER] = profile;
        });
        friends = std::make_unique<peer::FriendAnswers>(*peer, &world);
        friends->with([](peer::PeerFriendWorld& w) {
            qz_net::f other;
            other.roleid = OTHER;
            other.role.roleid = OTHER;
            other.role.rolename = NAME;
            other.role.rolelevel = 20;
            w.known[NAME] = other;
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        friends.reset();
        chat.reset();
    }
    CheckRoleWnd* inspect(int32_t type) {
        Global::use<CheckOtherManager>().send_inspect_role_base_generic_c2s(OTHER, type);
        EXPECT_TRUE(runUntil([&] {
            CheckRoleWnd* w = openCheckRoleWnd();
            return w && w->gameObject()->activeInHierarchy() && shown() && shown()->type == type;
        })) << trace();
        return openCheckRoleWnd();
    }
    // The answer the window was opened on.
    static const CheckRoleWnd::Reply& shown() { return Global::use<CheckOtherManager>().otherData(); }
    // A player's tap on the window's control at `path`.
    void tap(CheckRoleWnd* w, const char* path) {
        ASSERT_TRUE(w);
        engine::GameObject* go = w->gameObject()->findChild(path);
        ASSERT_TRUE(go) << path;
        ASSERT_TRUE(ClientHarness::tap(go)) << path;
    }
    std::string label(CheckRoleWnd* w, const char* path) {
        engine::GameObject* go = w->gameObject()->findChild(path);
        auto* l = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return l ? l->text() : "<none>";
    }
    // The relation requests sent so far, as (type, name) and (type, role id).
    std::vector<std::pair<int, std::string>> adds() {
        std::vector<std::pair<int, std::string>> out;
        for (const auto& m : testing::sentTo<qz_net::add_friend_c2s>(*peer)) {
            out.emplace_back(m.type, m.name);
        }
        return out;
    }
    std::vector<std::pair<int, int64_t>> deletes() {
        std::vector<std::pair<int, int64_t>> out;
        for (const auto& m : testing::sentTo<qz_net::delete_friend_c2s>(*peer)) {
            out.emplace_back(m.type, m.roleid);
        }
        return out;
    }
    // Confirms the dialog now showing with its text, as the player does.
    void confirm(const std::string& text) {
        ASSERT_TRUE(runUntil([] { return testing::shownDialog() != nullptr; })) << text;
        engine::Ref<MessageBox> box(testing::shownDialog());
        EXPECT_EQ(box->data()->info, text);
        ASSERT_TRUE(testing::pressDialogButton(box->m_leftBtn.get())) << text;
        ASSERT_TRUE(runUntil([box] { return !box || !box->gameObject()->activeInHierarchy(); })) << text;
    }

    std::unique_ptr<peer::ChatAnswers> chat;
    std::unique_ptr<peer::FriendAnswers> friends;
};

TEST_F(CheckRoleWndEndToEndTest, TheSocialControlsSendTheirRequestsAndOpenTheirWindows) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    FriendManager& relations = Global::use<FriendManager>();
    CheckRoleWnd* w = inspect(0);
    ASSERT_TRUE(w);
    using Adds = std::vector<std::pair<int, std::string>>;
    using Deletes = std::vector<std::pair<int, int64_t>>;

    // A stranger becomes a friend at once; a friend is removed only once the player confirms.
    tap(w, "bottomNormal/friendBtn");
    ASSERT_TRUE(runUntil([&] { return relations.getIsFriend(OTHER); })) << trace();
    EXPECT_EQ(adds(), (Adds{{1, NAME}}));
    tap(w, "bottomNormal/friendBtn");
    confirm("Remove this friend?");
    ASSERT_TRUE(runUntil([&] { return !relations.getIsFriend(OTHER); })) << trace();
    EXPECT_EQ(deletes(), (Deletes{{1, OTHER}}));

    // The enemy: its label turns once the peer has made the relation, and the removal asks first.
    EXPECT_EQ(label(w, "bottomNormal/enemyBtn/btnLb"), "Mark as Enemy");
    tap(w, "bottomNormal/enemyBtn");
    ASSERT_TRUE(runUntil([&] { return label(w, "bottomNormal/enemyBtn/btnLb") == "Remove Enemy"; })) << trace();
    EXPECT_EQ(adds(), (Adds{{1, NAME}, {4, NAME}}));
    tap(w, "bottomNormal/enemyBtn");
    confirm("Remove this enemy?");
    ASSERT_TRUE(runUntil([&] { return deletes().size() == 2u; })) << trace();
    EXPECT_EQ(deletes().back(), (std::pair<int, int64_t>{4, OTHER}));

    tap(w, "bottomNormal/blackBtn");
    ASSERT_TRUE(runUntil([&] { return adds().size() == 3u; })) << trace();
    EXPECT_EQ(adds().back(), (std::pair<int, std::string>{3, NAME}));

    // The head: the inspected player's heroes, on the first hero and the first tab, not the own.
    watchOpens("RoleWnd");
    tap(w, "headBtn");
    ASSERT_TRUE(runUntil([&] { return !opensOf("RoleWnd").empty(); })) << trace();
    const Args& hero = opensOf("RoleWnd").front();
    ASSERT_EQ(hero.size(), 4u);
    EXPECT_EQ(argAt<int32_t>(hero, 0, -1), 1);
    EXPECT_EQ(argAt<int32_t>(hero, 1, -1), 0);
    EXPECT_FALSE(argAt<bool>(hero, 2, true));
    EXPECT_EQ(argAt<CheckRoleWnd::Reply>(hero, 3, nullptr), shown());
    // The hero window closes as a player closes it, back on the inspection.
    ASSERT_TRUE(runUntil([&] { return Global::use<PopWindowManager>().getWndByname("RoleWnd") && settled(); }));
    ASSERT_TRUE(
        ClientHarness::tap(Global::use<PopWindowManager>().getWndByname("RoleWnd")->gameObject()->findChildExact(
            "toppanel/top/btnClose")));
    ASSERT_TRUE(runUntil([&] { return !wndOpen("RoleWnd"); })) << trace();

    // The chat: a stranger's conversation made from the profile, and the window closes.
    watchOpens(FriendManager::CHAT_WND);
    tap(w, "chatBtn");
    ASSERT_TRUE(runUntil([&] { return !opensOf(FriendManager::CHAT_WND).empty(); })) << trace();
    auto talk = argAt<FriendVoPtr>(opensOf(FriendManager::CHAT_WND).front(), 0, nullptr);
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->p_roleid, OTHER);
    EXPECT_EQ(talk->p_rolename, NAME);
    EXPECT_EQ(talk->p_type, 2);
    EXPECT_EQ(talk->p_fightforce, 4321);
    ASSERT_TRUE(runUntil([&] { return !wndOpen("CheckRoleWnd"); })) << trace();
    Global::use<PopWindowManager>().hideAll();

    // In the camp view the position button opens the position change on the same answer.
    w = inspect(CheckRoleWnd::CAMP_VIEW);
    ASSERT_TRUE(w);
    watchOpens("LeaguePositionActionWnd");
    tap(w, "bottomCamp/changePosBtn");
    ASSERT_TRUE(runUntil([&] { return !opensOf("LeaguePositionActionWnd").empty(); })) << trace();
    EXPECT_EQ(argAt<CheckRoleWnd::Reply>(opensOf("LeaguePositionActionWnd").front(), 0, nullptr), shown());
    EXPECT_EQ(shown()->d_role.roleid, OTHER);
}

} // namespace check_role_wnd_end_to_end_test
} // namespace kt
