// The guild log: entries grouped by runs of one UTC day in the server's order, each entry's line
// by its type (the position change up or down, the two links of a removal), entries too short for
// their type, and the window's days on its shipped layout.
#include "features/guild/tests/GuildTestSupport.h"
#include "ui/tests/ShownParts.h"

#include "engine/Console.h"
#include "engine/ui/UILabel.h"
#include "features/chat/RichTextView.h"
#include "features/guild/GuildLogWnd.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_log_test {

constexpr int32_t MAY3_MORNING = 1777802400;   // 2026-05-03 10:00 UTC
constexpr int32_t MAY3_EVENING = 1777838400;   // 2026-05-03 20:00 UTC
constexpr int32_t MAY2 = 1777723200;           // 2026-05-02 12:00 UTC
constexpr int32_t MAY3_LAST_YEAR = 1746313200; // 2025-05-03 23:00 UTC

qz_net::guild_log entry(int32_t type, int32_t at, std::vector<std::string> args = {}) {
    qz_net::guild_log log;
    log.type = static_cast<uint8_t>(type);
    log.timestamp = at;
    log.args = std::move(args);
    return log;
}

class GuildLogTest : public testing::GuildTest {};

TEST_F(GuildLogTest, EntriesGroupByRunsOfOneDay) {
    struct Case {
        std::vector<int32_t> times;
        std::vector<std::pair<int32_t, size_t>> groups; // day, lines
    };
    const Case cases[] = {
        {{MAY3_MORNING, MAY3_EVENING, MAY2, MAY3_MORNING}, {{3, 2}, {2, 1}, {3, 1}}},
        // The year is not compared: the same day of another year joins the run.
        {{MAY3_EVENING, MAY3_LAST_YEAR}, {{3, 2}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<qz_net::guild_log> logs;
        for (int32_t t : c.times) {
            logs.push_back(entry(1, t));
        }
        const auto groups = groupGuildLogsByDay(logs);
        ASSERT_EQ(groups.size(), c.groups.size());
        for (size_t i = 0; i < groups.size(); ++i) {
            EXPECT_EQ(groups[i]->p_month, 5);
            EXPECT_EQ(groups[i]->p_day, c.groups[i].first) << i;
            EXPECT_EQ(groups[i]->p_loginfos.size(), c.groups[i].second) << i;
        }
    }
}

TEST_F(GuildLogTest, LinesByType) {
    auto line = [](const qz_net::guild_log& log) {
        RichLine out;
        guildLogLine(GuildLogInfoVo(log), out);
        return out.lineItem();
    };
    auto joined = [](const std::vector<LineItem>& items) {
        std::string text;
        for (const auto& i : items) {
            text += i.text;
        }
        return text;
    };
    const std::vector<std::string> two = {"11", "Al", "0", "22", "Bo", "0", "1", "2"};
    EXPECT_EQ(joined(line(entry(2, MAY2, two))), "[FFF1DA][u]Al[/u][-] promoted [FFF1DA][u]Bo[/u][-] to Second.");
    auto down = two;
    down[6] = "0";
    EXPECT_EQ(joined(line(entry(2, MAY2, down))), "[FFF1DA][u]Al[/u][-] demoted [FFF1DA][u]Bo[/u][-] to Second.");
    EXPECT_NE(joined(line(entry(2, MAY2, down))).find("Second"), std::string::npos) << "the position's name";

    // A removal names the remover (role B) first; each name opens its own player.
    std::vector<int64_t> linked;
    for (const auto& item : line(entry(6, MAY2, {"11", "Al", "0", "22", "Bo", "0"}))) {
        if (item.type == ChatInfoType::LINK_TEXT) {
            linked.push_back(linkNumber(item.data, "ROLEID").value_or(-1));
        }
    }
    EXPECT_EQ(linked, (std::vector<int64_t>{22, 11}));

    const auto level = line(entry(5, MAY2, {"4"}));
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0].text, "The guild reached level 4.");
    EXPECT_EQ(level[0].color, "f7b528");
    // Too few arguments for the type, or a type outside the list: an empty line.
    EXPECT_TRUE(line(entry(2, MAY2, {"11", "Al"})).empty());
    EXPECT_TRUE(line(entry(6, MAY2, {"11", "Al", "0"})).empty());
    EXPECT_TRUE(line(entry(9, MAY2, {"x"})).empty());
}

TEST_F(GuildLogTest, WindowShowsADayCellForEachRun) {
    engine::Console::setCapture(true);
    assets->fixtures["Prefabs/UI/Guild/GuildLogWnd.prefab"] =
        kt::testing::contentPath("Prefabs/UI/Guild/GuildLogWnd.prefab");
    qz_net::guild_log_list_s2c msg;
    msg.logs = {entry(3, MAY3_MORNING, {"11", "Al", "0"}), entry(4, MAY3_EVENING, {"11", "Al", "0"}), entry(1, MAY2)};
    receive(msg);
    for (int i = 0; i < 20 && !guild().m_logwnd; ++i) {
        frame();
    }
    GuildLogWnd* w = guild().m_logwnd.get();
    ASSERT_TRUE(w);
    frame();
    ASSERT_EQ(w->days().size(), 2u);
    auto* first = dynamic_cast<GuildLogBigCell*>(w->grid()->GetCellByIndex(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->lines().size(), 2u);
    auto* heading = first->gameObject()->findChild("titleLb")->GetComponent<engine::ui::UILabel>();
    EXPECT_EQ(heading->text(), "May 3rd");
    EXPECT_GE(first->GetContentHeight(), GuildLogBigCell::p_interval + 2 * 5);
    for (const auto& e : engine::Console::captured()) {
        EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
    }
}

// A day's heading and its lines lie inside the view, as the list places the days, long lines
// wrapping within its width, down to the last day the drag brings in.
TEST_F(GuildLogTest, DaysAndTheirLinesLieInsideTheView) {
    engine::Console::setCapture(true);
    assets->fixtures["Prefabs/UI/Guild/GuildLogWnd.prefab"] =
        kt::testing::contentPath("Prefabs/UI/Guild/GuildLogWnd.prefab");
    const std::string name = "Bartholomew Longfellow-Smythe";
    qz_net::guild_log_list_s2c msg;
    for (int k = 0; k < 3; ++k) {
        msg.logs.push_back(entry(2, MAY3_EVENING - k * 60, {"11", name, "0", "12", name, "0", "1", "2"}));
    }
    msg.logs.push_back(entry(3, MAY2, {"11", name, "0"}));
    msg.logs.push_back(entry(6, MAY2 - 60, {"11", name, "0", "12", name, "0"}));
    receive(msg);
    for (int i = 0; i < 20 && !guild().m_logwnd; ++i) {
        frame();
    }
    GuildLogWnd* w = guild().m_logwnd.get();
    ASSERT_TRUE(w);
    frames(3);
    for (const std::string& fault : testing::rowsPastTheirReach(w->grid())) {
        ADD_FAILURE() << fault;
    }
    for (const auto& e : engine::Console::captured()) {
        EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
    }
}

} // namespace guild_log_test
} // namespace kt
