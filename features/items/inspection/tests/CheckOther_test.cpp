// Inspecting another player: the scene rule of the request type, the queries on the kept reply
// (also one received in a battle), and the duel bookkeeping.
#include "features/items/tests/ItemTestSupport.h"

#include "protocol/battle_duel.h"
#include "protocol/inspection.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;

// Only objectid carries the id; no ATTR_ID is added to the list, so lookups by id also rely on
// BaseData providing it from there.
qz_net::ho hero(int64_t id, uint8_t kind, int32_t proto, int32_t advance) {
    qz_net::ho h;
    h.objectid = id;
    h.attrs.emplace_back(static_cast<uint32_t>(A::ATTR_HERO_TYPE), qz_net::KvValue(kind));
    h.attrs.emplace_back(static_cast<uint32_t>(A::ATTR_PROTOID), qz_net::KvValue(proto));
    h.attrs.emplace_back(static_cast<uint32_t>(A::ATTR_UPGRADE_LEVEL), qz_net::KvValue(advance));
    return h;
}

class CheckOtherTest : public testing::ItemTest {
protected:
    CheckOtherManager& other() { return *Global::get<CheckOtherManager>(); }
};

TEST_F(CheckOtherTest, QueriesReadTheLatestReplyEvenOneReceivedInABattle) {
    // Row 7_2 has a zero anger skill between two non-zero ones, so the walk over the levels has a
    // gap to bridge.
    tables.feed(R"({
      "item_proto": {"100": {"type": 1}, "800": {"type": 12}},
      "hero_upgrade_attr_proto": {"7_1": {"angerskill": 11, "normalskill": 5}, "7_2": {"angerskill": 0},
                                  "7_3": {"angerskill": 13, "normalskill": 6}}
    })");
    EXPECT_EQ(other().getLordRoleId(), 0); // nothing yet
    EXPECT_FALSE(other().getItemVoBySlot(3));

    qz_net::inspect_role_base_s2c reply;
    reply.d_role.rolename = "Other";
    reply.d_role.icon = 4;
    // Heroes 42 and 43 share prototype 7 and differ in advance level, 3 against 0, so their
    // different anger skills can come only from the level.
    reply.heros = {hero(500, 1, 1, 0), hero(42, 2, 7, 3), hero(43, 2, 7, 0)};
    reply.fields = {qz_net::field(2, 42), qz_net::field(3, 43)};
    // This item and the soul below both claim slot 21, which makes the order of the searched lists
    // visible in the result.
    reply.items = {testing::itemRec(1, 100, 1, 21)};
    reply.souls = {testing::itemRec(2, 800, 1, 21)};
    reply.bookids = {9};
    // Has to be set before the reply is delivered, because the handler tests the scene on receipt.
    inBattle = true;
    receive(reply);
    // Gives a wrongly opened window some frames to appear before its absence is checked.
    frames(3);
    EXPECT_FALSE(pw->isOpen("CheckRoleWnd")); // no window in a battle
    EXPECT_EQ(other().getLordName(), "Other");
    EXPECT_EQ(other().getLordRoleId(), 500);
    // The fields list has no entry for 500, so 5 can come only from the lord rule.
    EXPECT_EQ(other().getFieldIdByHeroId(500), 5);
    EXPECT_EQ(other().getFieldIdByHeroId(43), 3);
    EXPECT_EQ(other().getRoleIdIdByfield(5), 500);
    EXPECT_EQ(other().getRoleIdIdByfield(2), 42);
    EXPECT_EQ(other().getItemVoBySlot(21)->int64Or(ItemAttrKey::ITEM_ATTR_ID), 1); // equipment before souls
    EXPECT_EQ(other().getAngerSkillIdByHeroId(42), 13);                            // the last non-zero of (11, 0, 13)
    EXPECT_EQ(other().getAngerSkillIdByHeroId(43), 0);                             // advance level 0
    // Taken from row 7_3 alone, the row of the current level.
    EXPECT_EQ(other().getNormalSkillIdByHeroId(42), 6);
    EXPECT_TRUE(other().getotherLibraryIsLearn(9));
    EXPECT_EQ(other().getOtherHeroData().size(), 3u);
}

TEST_F(CheckOtherTest, ADuelRemembersTheOpenArenaAndAnErrorForgetsIt) {
    ItemHooks::get().currentFieldId = [] { return 12; };
    std::vector<bool> arenaOpened;
    ItemHooks::get().openArenaWnd = [&](bool direct) { arenaOpened.push_back(direct); };

    // A bare window under the arena's name is enough, since the manager only asks whether that
    // window is open.
    pw->registFunc(
        "ArenaWnd",
        [](const std::vector<engine::GameObject*>& objs, const Args&) -> BaseWnd* {
            auto* go = instantiateWindowLayout(objs, WindowLayer::Wnd, "ArenaWnd");
            return go ? go->AddComponent<NewBaseWnd>() : nullptr;
        },
        [](const Args&) {});
    ASSERT_TRUE(openWnd("ArenaWnd"));
    other().send_duel_challenge_c2s(77);
    EXPECT_EQ(other().wndNames(), std::vector<std::string>{"ArenaWnd"});
    EXPECT_EQ(other().getFiledId(), 12);
    // The hook merely records its argument, so this shows both that the arena was requested and
    // that it was requested once.
    other().onPKBack();
    EXPECT_EQ(arenaOpened, std::vector<bool>{true});
    EXPECT_EQ(other().getFiledId(), 0);

    // The arena window was never closed, so this challenge notes it again; the empty list below is
    // therefore the work of the error handler.
    other().send_duel_challenge_c2s(77);
    receive(qz_net::duel_error_s2c(5));
    EXPECT_TRUE(other().wndNames().empty());
    EXPECT_EQ(other().getFiledId(), 0);
}

} // namespace
} // namespace kt
