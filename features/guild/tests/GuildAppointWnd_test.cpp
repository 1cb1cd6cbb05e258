// The appointment window on its shipped layout: only positions below the player's own, in the
// positions' table order, each tap one request.
#include "features/guild/tests/GuildTestSupport.h"

#include "engine/Console.h"
#include "engine/ui/UIEventListener.h"
#include "features/guild/GuildAppointWnd.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_appoint_wnd_test {

// Checks which positions a player may hand out, first on the bare list from guildPositionsToGive
// and then through the window on screen. reply() builds the message both tests use, with one free
// place for each of the positions 1 to 6 except 3, which has none. In the second test the layout
// and the player's guild must be in place before receive(), because the window opens in answer to
// that message.
qz_net::guild_position_left_s2c reply(int64_t roleId) {
    qz_net::guild_position_left_s2c msg;
    msg.roleid = roleId;
    for (int32_t p = 1; p <= 6; ++p) {
        qz_net::guild_pos_left left;
        left.position = p;
        left.left_count = p == 3 ? 0 : 1;
        msg.left_list.push_back(left);
    }
    return msg;
}

class GuildAppointWndTest : public testing::GuildTest {};

TEST_F(GuildAppointWndTest, PositionsBelowTheOwnInTableOrder) {
    struct Case {
        int32_t own;
        std::vector<int32_t> offered;
    };
    // Orders: 1→1, 2→2, 4→3, 5→3, 3→4, 6→5.
    const Case cases[] = {{1, {2, 4, 5, 3, 6}}, {2, {4, 5, 3, 6}}, {6, {}}};
    // Own position 2 has order 2, so the larger orders 3, 3, 4 and 5 remain: positions 4, 5, 3, 6.
    // Positions 4 and 5 share order 3 and are expected by number.
    for (const Case& c : cases) {
        std::vector<int32_t> got;
        for (const auto& p : guildPositionsToGive(reply(9).left_list, c.own)) {
            got.push_back(p->p_position);
        }
        EXPECT_EQ(got, c.offered) << "own " << c.own;
    }
}

TEST_F(GuildAppointWndTest, EachTapAppointsTheMember) {
    engine::Console::setCapture(true);
    assets->fixtures["Prefabs/UI/Guild/GuildPositionWnd.prefab"] =
        kt::testing::contentPath("Prefabs/UI/Guild/GuildPositionWnd.prefab");
    joinGuild(70, 2);
    receive(reply(42));
    for (int i = 0; i < 20 && !guild().m_appointwnd; ++i) {
        frame();
    }
    GuildAppointWnd* w = guild().m_appointwnd.get();
    ASSERT_TRUE(w);
    frame();
    QVBaseCell* third = w->grid()->GetCellById(GridDataId(int64_t{3}));
    ASSERT_TRUE(third);
    engine::GameObject* btn = third->gameObject()->findChild("appointbtn");
    ASSERT_TRUE(tap(btn));
    ASSERT_TRUE(tap(btn));
    const std::string log = logText();
    size_t sent = 0;
    // The log stands in for the network here: one line per unsent request. Each search starts one
    // character past the last hit, so no line counts twice.
    for (size_t at = log.find("guild_appoint_c2s is not sent"); at != std::string::npos;
         at = log.find("guild_appoint_c2s is not sent", at + 1)) {
        ++sent;
    }
    EXPECT_EQ(sent, 2u) << "a position without free places is asked for all the same";
    for (const auto& e : engine::Console::captured()) {
        EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
    }
}

} // namespace guild_appoint_wnd_test
} // namespace kt
