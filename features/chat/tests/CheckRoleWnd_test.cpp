// The role inspection window on its shipped layout: the two views, the restrictions on the own
// profile and on players of other servers, the hero row and the friend and enemy labels.
#include "features/chat/CheckRoleWnd.h"
#include "features/chat/tests/ChatViewTestSupport.h"

#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/FriendDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "protocol/inspection.h"
#include "ui/tests/PlayerTextChecks.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using qz_net::kvobject;
using A = AttrKeyDefine;

qz_net::ho hero(int64_t id, int32_t kind, int32_t proto, int32_t advance = 0) {
    qz_net::ho h;
    h.objectid = id;
    h.attrs = {kvobject(A::ATTR_HERO_TYPE, kind), kvobject(A::ATTR_PROTOID, proto),
               kvobject(A::ATTR_UPGRADE_LEVEL, advance)};
    return h;
}

class CheckRoleWndTest : public testing::ChatViewTest {
protected:
    void SetUp() override {
        ChatViewTest::SetUp();
        go = layout("Friend/RoleInfoCheckWnd");
        ASSERT_TRUE(go);
        wnd = go->AddComponent<CheckRoleWnd>();
        reply = std::make_shared<qz_net::inspect_role_base_s2c>();
        reply->d_role.roleid = 42;
        reply->d_role.rolename = "Bob";
        reply->is_same_server = 1;
        auto& h = ChatHooks::get();
        h.isEnemy = [this](int64_t) { return enemy; };
        h.isFriend = [](int64_t) { return false; };
        h.guildCanAddMember = [] { return true; };
        h.leagueCanAddMember = [] { return true; };
    }
    void show() { wnd->setData(reply, nullptr); }
    std::string text(const std::string& path) {
        auto* l = go->findChild(path)->GetComponent<engine::ui::UILabel>();
        return l ? l->text() : "<none>";
    }
    engine::ui::UIButton* button(const std::string& path) {
        return go->findChild(path)->GetComponent<engine::ui::UIButton>();
    }
    bool active(const std::string& path) { return go->findChild(path)->activeSelf(); }

    engine::GameObject* go = nullptr;
    CheckRoleWnd* wnd = nullptr;
    std::shared_ptr<qz_net::inspect_role_base_s2c> reply;
    bool enemy = false;
};

TEST_F(CheckRoleWndTest, TheOwnProfileAndForeignPlayersGetNoSocialButtons) {
    const char* social[] = {"inviteBtn",
                            "bottomNormal/blackBtn",
                            "bottomNormal/friendBtn",
                            "bottomNormal/enemyBtn",
                            "bottomNormal/challengeBtn",
                            "chatBtn"};
    struct Case {
        int64_t roleid;
        uint8_t sameServer;
        bool enabled;
    } cases[] = {{42, 1, true}, {testing::kSelfId, 1, false}, {42, 0, false}};
    for (const Case& c : cases) {
        reply->d_role.roleid = c.roleid;
        reply->is_same_server = c.sameServer;
        auto* w = layout("Friend/RoleInfoCheckWnd");
        go = w;
        wnd = w->AddComponent<CheckRoleWnd>();
        show();
        EXPECT_TRUE(active("normal"));
        EXPECT_FALSE(active("camp"));
        for (const char* b : social) {
            EXPECT_EQ(button(b)->isEnabled(), c.enabled) << b << " " << c.roleid;
            if (!c.enabled) {
                auto* lb = go->findChild(std::string(b) + "/btnLb")->GetComponent<engine::ui::UILabel>();
                EXPECT_FLOAT_EQ(lb->color().r, 154.0f / 255.0f) << b;
            }
        }
    }
}

TEST_F(CheckRoleWndTest, TheCampViewOfTheOwnProfileHidesThePositionChange) {
    reply->type = 2;
    reply->d_role.roleid = testing::kSelfId;
    show();
    EXPECT_TRUE(active("camp"));
    EXPECT_FALSE(active("normal"));
    EXPECT_TRUE(active("bottomCamp"));
    EXPECT_FALSE(active("bottomCamp/changePosBtn"));
    EXPECT_FALSE(button("inviteBtn")->isEnabled());
    EXPECT_FALSE(active("chatBtn"));
    EXPECT_EQ(text("inviteBtn/btnLb"), "Invite to League");
}

TEST_F(CheckRoleWndTest, EmptyRankAndGuildShowTheirTexts) {
    reply->arena_rank = 0;
    show();
    EXPECT_EQ(text("normal/rankLb"), "Unranked");
    EXPECT_EQ(text("normal/guildLb"), "None");
    EXPECT_EQ(text("normal/roleIdLb"), "42");
    // A value label stands 6 units right of its caption.
    auto* cap = go->findChild("normal/rankCaptionLb")->GetComponent<engine::ui::UILabel>();
    EXPECT_FLOAT_EQ(go->findChild("normal/rankLb")->transform()->localPosition().x,
                    cap->transform()->localPosition().x + static_cast<float>(cap->width()) + 6.0f);
}

TEST_F(CheckRoleWndTest, TheHeroRowShowsHeroesAndTheMountButNeverTheLord) {
    constexpr int32_t LORD = CreatureDefine::HEROTYPE_LORD;
    constexpr int32_t HERO = CreatureDefine::HEROTYPE_HERO;
    reply->heros = {hero(1, LORD, 100), hero(2, HERO, 101, 3), hero(3, HERO, 102), hero(4, HERO, 103),
                    hero(5, HERO, 104)};
    qz_net::horse h;
    h.horseid = 9;
    reply->horse = {h};
    show();
    ASSERT_EQ(wnd->heroIcons().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        engine::GameObject* icon = wnd->heroIcons()[i].get();
        EXPECT_FLOAT_EQ(icon->transform()->localPosition().x, 96.0f * static_cast<float>(i));
        EXPECT_EQ(icon->findChild("rideSp")->activeSelf(), i == 4);
    }
    EXPECT_TRUE(wnd->heroIcons()[0]->findChild("advanceLb")->activeSelf());
    EXPECT_FALSE(wnd->heroIcons()[1]->findChild("advanceLb")->activeSelf());
    EXPECT_EQ(wnd->roleData().size(), 6u); // the lord stays in the data
}

TEST_F(CheckRoleWndTest, TheEnemyButtonAsksAndAConfirmedEnemySwitchesItsLabel) {
    std::vector<std::pair<int32_t, std::string>> asked;
    ChatHooks::get().sendAddFriend = [&](int32_t relation, const std::string& name) {
        asked.emplace_back(relation, name);
    };
    show();
    EXPECT_EQ(text("bottomNormal/enemyBtn/btnLb"), "Mark as Enemy");
    click(go->findChild("bottomNormal/enemyBtn"));
    const std::vector<std::pair<int32_t, std::string>> enemyOfBob{
        {static_cast<int32_t>(FriendDefine::FriendType::ENEMY), "Bob"}};
    EXPECT_EQ(asked, enemyOfBob);
    // The friend list's answer: the label turns to removal, and a tap no longer asks to add.
    enemy = true;
    wnd->onAddEnemySuccess(42);
    EXPECT_EQ(text("bottomNormal/enemyBtn/btnLb"), "Remove Enemy");
    click(go->findChild("bottomNormal/enemyBtn"));
    EXPECT_EQ(asked, enemyOfBob);
}

TEST_F(CheckRoleWndTest, InvitingAPlayerWithAGuildOnlyTellsSo) {
    std::vector<int64_t> invited;
    ChatHooks::get().sendGuildInvite = [&](int64_t id) { invited.push_back(id); };
    reply->guildname = "Owls";
    show();
    click(go->findChild("inviteBtn"));
    EXPECT_EQ(tips(), std::vector<std::string>{"This player is already in a guild."});
    reply->guildname.clear();
    click(go->findChild("inviteBtn"));
    EXPECT_EQ(invited, std::vector<int64_t>{42});
}

TEST_F(CheckRoleWndTest, AChallengeGoesOnlyFromAScenesOfMapTypesOneToThree) {
    std::vector<int64_t> challenged;
    ChatItemHooks::get().duelChallenge = [&](int64_t id) { challenged.push_back(id); };
    show();
    EXPECT_EQ(text("bottomNormal/challengeBtn/btnLb"), "Challenge");
    const int64_t scene = Global::get<SceneManager>() ? Global::use<SceneManager>().SceneId() : 0;
    // The rule's edges, each a row fed for the scene the window stands in: the package ships no
    // map of type 3, and the test loads no scene of its own.
    struct Case {
        const char* what;
        std::string map;
        bool sent;
    } cases[] = {
        {"no map row", "{}", true},
        {"map type 1", "{\"maptype\": 1}", true},
        {"map type 3", "{\"maptype\": 3}", true},
        {"map type 0", "{\"maptype\": 0}", false},
        {"map type 4", "{\"maptype\": 4}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tables.clear();
        tables.feed(std::string(R"({"map_proto": {)") +
                    (c.map == "{}" ? "" : "\"" + std::to_string(scene) + "\": " + c.map) + "}}");
        challenged.clear();
        click(go->findChild("bottomNormal/challengeBtn"));
        EXPECT_EQ(challenged, c.sent ? std::vector<int64_t>{42} : std::vector<int64_t>{});
        EXPECT_EQ(tips(), c.sent ? std::vector<std::string>{}
                                 : std::vector<std::string>{"You cannot challenge other players here."});
    }
}

// The inspected role's name, guild and league are shown as their owners wrote them, in both views.
TEST_F(CheckRoleWndTest, TheRolesGuildsAndLeaguesNamesShowAsWritten) {
    reply->d_role.rolename = std::string(testing::MARKUP_NAME) + "R";
    reply->guildname = std::string(testing::MARKUP_NAME) + "G";
    reply->leaguename = std::string(testing::MARKUP_NAME) + "L";
    struct Case {
        uint8_t type;
        const char* path;
        std::string name;
    } cases[] = {{1, "nameLb", reply->d_role.rolename},
                 {1, "normal/guildLb", reply->guildname},
                 {2, "nameLb", reply->d_role.rolename},
                 {2, "camp/leagueLb", reply->leaguename}};
    for (const Case& c : cases) {
        reply->type = c.type;
        go = layout("Friend/RoleInfoCheckWnd");
        wnd = go->AddComponent<CheckRoleWnd>();
        show();
        EXPECT_TRUE(testing::showsLiterally(go, c.path, c.name)) << int(c.type);
    }
}

} // namespace
} // namespace kt
