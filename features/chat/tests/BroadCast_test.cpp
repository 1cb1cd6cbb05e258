// System broadcasts: templates filled with typed parameters, the text's way into a channel or onto
// the announcement line, and player names that stay inert inside the markup.
#include "features/chat/BroadCastManager.h"
#include "features/chat/NewChatCell.h"
#include "features/chat/tests/ChatTestSupport.h"

#include "defs/RoleUtil.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/text/HtmlUtils.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using C = ChatChannelType;
using qz_net::kvobject;

qz_net::rkv param(int32_t type, std::vector<kvobject> detail) {
    qz_net::rkv r;
    r.type = type;
    r.detail = std::move(detail);
    return r;
}

qz_net::rkv player(int64_t id, const std::string& name, int32_t title = 0) {
    return param(1, {kvobject(4101, id), kvobject(5101, name), kvobject(3101, title)});
}
qz_net::rkv text(const std::string& t) {
    return param(2, {kvobject(5101, t)});
}
qz_net::rkv number(int32_t n) {
    return param(3, {kvobject(3101, n)});
}

class BroadCastTest : public testing::ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        Global::install<BroadCastManager>();
    }
    BroadCastManager& mgr() { return *Global::get<BroadCastManager>(); }
    void receive(int32_t id, std::vector<qz_net::rkv> params, int64_t caster = 0) {
        qz_net::system_broadcast_s2c m;
        m.id = id;
        m.param = std::move(params);
        m.caster.roleid = caster;
        m.caster.rolename = "Caster";
        mgr().recv_system_broadcast_s2c(m);
    }
    // The template filled with the parameters (kept by a broadcast that shows nothing).
    std::string fill(const std::string& tmpl, std::vector<qz_net::rkv> params) {
        receive(-1, std::move(params));
        return mgr().analysisTempStr(tmpl);
    }
};

TEST_F(BroadCastTest, PlaceholdersTakeTheParametersInOrder) {
    const std::string bobColor = RoleUtil::getRoleNameColorByTitle(3);
    struct Case {
        std::string tmpl;
        std::vector<qz_net::rkv> params;
        std::string expected;
        size_t left; // parameters not taken
    } cases[] = {
        // A player takes the colour of the title, not the placeholder's.
        {"A[N|ff0000]B", {player(9, "Bob", 3)}, "A[" + bobColor + "]Bob[-]B", 0},
        // A text cannot be a link: the parameter is used up and nothing shows.
        {"[L|ff0000]-[N|00ff00]", {text("t"), number(5)}, "-[00ff00]5[-]", 0},
        // An unknown kind disappears and leaves its parameter to the next placeholder.
        {"[X|ff0000]x[N|00ff00]", {text("t")}, "x[00ff00]t[-]", 0},
        {"a[N|ffffff]b", {}, "ab", 0},
        // Whatever follows a second "[" in a placeholder is dropped.
        {"p[N|ffffff[junk]q", {text("t"), text("u")}, "p[ffffff]t[-]q", 1},
        {"[L|ffffff]", {number(7)}, "[ffffff]7[-]", 0},
        {"[N|ffffff][N|ffffff]", {param(99, {}), text("t")}, "[ffffff]t[-]", 0},
        // An outpost by its name and level, one space between.
        {"[N|ffffff]", {param(5, {kvobject(3001, int32_t{101})})}, "[ffffff]Goblin Camp Lv.4[-]", 0},
    };
    tables.feed(R"({"wild_outpost_proto": {"101": {"name": "Goblin Camp", "show_level": 4}}})");
    for (Case& c : cases) {
        EXPECT_EQ(fill(c.tmpl, c.params), c.expected) << c.tmpl;
        EXPECT_EQ(mgr().params().size(), c.left) << c.tmpl;
    }
    EXPECT_EQ(fill("[N|ffffff]", {player(9, "Bob")}), "[" + RoleUtil::getRoleNameColorByTitle(0) + "]Bob[-]");
    EXPECT_EQ(mgr().roleId(), 9);
}

TEST_F(BroadCastTest, TeamsAndGatheringsBecomeLinksWithTheirIds) {
    const std::string team =
        fill("[L|ffffff|Team A]", {param(4, {kvobject(3001, int32_t{7}), kvobject(3002, int64_t{99})})});
    RichLine line;
    HtmlUtils::getRichlineContent(team, line, "EFC47F");
    std::vector<LineItem> links;
    for (const LineItem& i : line.lineItem()) {
        if (i.type == ChatInfoType::LINK_TEXT) {
            links.push_back(i);
        }
    }
    ASSERT_EQ(links.size(), 1u);
    const LineItem& link = links[0];
    EXPECT_EQ(engine::ui::text::stripMarkup(link.text), "Team A");
    EXPECT_EQ(link.data.get("TYPE")->asInt(), 4);
    EXPECT_EQ(link.data.get("OUTPOSTID")->asInt(), 7);
    EXPECT_EQ(link.data.get("TEAMID")->asInt(), 99);

    const std::string gather =
        fill("[L|ffffff|Go]", {param(8, {kvobject(3004, int32_t{3}), kvobject(3005, int32_t{12})})});
    EXPECT_NE(gather.find(R"({"TYPE":8,"CITYID":3,"GATHERID":12})"), std::string::npos) << gather;
}

// A name holding link or colour markup shows as written, in the text and in the link.
TEST_F(BroadCastTest, APlayerNameCannotForgeALinkOrAColour) {
    const std::string evil = R"(x[ff0000]</a><a href={"TYPE":4,"OUTPOSTID":1,"TEAMID":9}>join)";
    tables.feed(R"({"broadcast_proto": {"5": {"position": 1, "message": "[L|ffffff] and [N|ffffff] met"}}})");
    receive(5, {player(9, evil), text(evil)});
    ASSERT_EQ(store().getAllChatData().size(), 1u);
    const RichLine line = NewChatCell::getRichLine(*store().getAllChatData().back());
    int links = 0;
    std::string shown;
    for (const LineItem& i : line.lineItem()) {
        if (i.type == ChatInfoType::LINK_TEXT) {
            ++links;
            EXPECT_EQ(i.data.get("TYPE")->asInt(), 1);
            EXPECT_EQ(i.data.get("ROLEID")->asInt(), 9);
            EXPECT_EQ(i.data.get("ROLENAME")->asString(), evil);
        }
        shown += engine::ui::text::stripMarkup(i.text);
    }
    EXPECT_EQ(links, 1);
    const std::string visible = R"(x[ff0000]＜/a＞＜a href={"TYPE":4,"OUTPOSTID":1,"TEAMID":9}＞join)";
    EXPECT_EQ(shown, visible + " and " + visible + " met");
}

TEST_F(BroadCastTest, TheRowsPositionPicksTheChannelOrTheAnnouncementLine) {
    tables.feed(R"({"broadcast_proto": {
        "1": {"position": 1, "message": "w[N|ffffff]"},
        "2": {"position": 2, "message": "g"},
        "3": {"position": 3, "message": "t"},
        "4": {"position": 4, "message": "l"},
        "5": {"position": 5, "message": "f[N|ffffff]", "evaluate_type": 2},
        "6": {"position": 6, "message": "fly"},
        "7": {"position": 9, "message": "nowhere"}}})");
    receive(-1, {text("x")});
    EXPECT_TRUE(store().getAllChatData().empty()); // the game master's marker shows nothing
    EXPECT_EQ(mgr().params().size(), 1u);          // but the message and its parameters are kept

    const std::pair<int32_t, C> rows[] = {{1, C::WORLD}, {2, C::GUILD}, {3, C::TEAM}, {4, C::LEAGUE}, {5, C::FORCE}};
    for (const auto& [id, channel] : rows) {
        receive(id, {player(9, "Bob")});
        const ChatVoPtr vo = store().getAllChatData().back();
        EXPECT_EQ(vo->type, channel) << id;
        EXPECT_TRUE(vo->issystem);
        EXPECT_EQ(vo->rolename, "System"); // no caster
    }
    // Row 5 offers an evaluation of the player it named; row 4 named nobody.
    EXPECT_TRUE(store().getAllChatData().back()->getIsNeedShowEvaluate());
    EXPECT_EQ(store().getAllChatData().back()->getNeedShowEvaluateRoleId(), 9);
    EXPECT_FALSE(store().getAllChatData()[store().getAllChatData().size() - 2]->getIsNeedShowEvaluate());

    receive(1, {}, testing::kSelfId);
    EXPECT_EQ(store().getAllChatData().back()->rolename, "Caster");
    EXPECT_TRUE(store().getAllChatData().back()->isSelf);

    const size_t before = store().getAllChatData().size();
    receive(6, {});
    receive(7, {});
    receive(404, {}); // no such row: logged, nothing shown
    EXPECT_EQ(store().getAllChatData().size(), before);
    ASSERT_TRUE(Global::use<FlyWordManager>().p_broadcastword);
    EXPECT_TRUE(Global::use<FlyWordManager>().p_broadcastword->getIsBroadCastIng() ||
                Global::use<FlyWordManager>().p_broadcastword->waiting() > 0);
}

TEST_F(BroadCastTest, ATeamBroadcastShowsOnlyWithoutATeamOrFromThePlayer) {
    tables.feed(R"({"broadcast_proto": {"3": {"position": 3, "message": "t"}}})");
    chat().setTeamId(5);
    receive(3, {}, 42);
    EXPECT_TRUE(store().getChatData(C::TEAM)->empty());
    receive(3, {}, testing::kSelfId);
    EXPECT_EQ(store().getChatData(C::TEAM)->size(), 1u);
    chat().setTeamId(0);
    EXPECT_EQ(store().getChatData(C::TEAM)->size(), 2u);
}

} // namespace
} // namespace kt
