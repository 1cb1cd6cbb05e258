// The war map's touch area and HUD, a point's information window and a point's war schedule, on
// their shipped layouts: the pinch clamp, taps on points, the minute refresh, the HUD's dots, the
// countdown texts around a day, the state line and action of each point state, the one new
// details request when the application time ends, the go-to-battle offer, and the schedule's
// order, placeholders and start times.
#include "battle/flow/ui/BattleScreenView.h"
#include "defs/ChatDefine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/GuildBattleWindows.h"
#include "features/guild_war/tests/GuildWarTestSupport.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_battle_windows_test {
// Every test counts its clock from here, so T0 + 61 reads as 61 seconds after the set-up.
constexpr int64_t T0 = 1800000000;

// The tests play the server by handing messages to receive and judge the client by its windows'
// nodes and by sends, the running count of a request's name. Since that count is not reset between
// steps, a test that may have sent the request before notes the count first and compares the
// difference.
class GuildBattleWindowsTest : public testing::GuildWarWndTest {
protected:
    void SetUp() override {
        GuildWarWndTest::SetUp();
        setNow(T0);
        // Point 101 starts at 9 with wars 1800 seconds apart and has three attack rewards but
        // empty hold rewards. Point 102 starts at 22 with 7200 seconds between wars. The texts,
        // reward cells and start times expected below follow from these rows, so a change here has
        // to be carried into them.
        tables.feed(R"({
          "guild_level_proto": {"3": {"maxnum": 30, "little_max": 1, "middle_max": 0, "big_max": 0}},
          "guild_war_point_proto": {
            "101": {"type": 1, "name": "North", "starttime": 9, "attack_rewards": [5001, 5002, 5003],
                    "attack_reward_counts": [1, 2, 3], "hold_rewards": [], "hold_reward_counts": []},
            "102": {"type": 2, "name": "Late", "starttime": 22}},
          "guild_war_point_type_proto": {"1": {"des": "Small", "max_limit": 12, "interval_time": 1800},
                                         "2": {"des": "Big", "max_limit": 20, "interval_time": 7200}}
        })");
        startWar();
        // The guild's dot refreshes reach the war HUD as the feature's set-up wires them.
        GuildHooks::get().warUpdateTipVisible = [](int32_t t) {
            Global::use<GuildBattleManager>().updateTipVisible(t);
        };
        // This stands in for the real chat strip and records where it would be attached. It
        // captures the fixture, so TearDown has to reset the hooks before the fixture is gone.
        BattleScreenHooks::get().attachMiniChat = [this](engine::GameObject& node, int32_t channel) {
            chats.push_back({node.name(), channel});
        };
    }
    // The windows are hidden and given time to settle before the loose objects are destroyed, and
    // the check for missing parts comes after both. It covers all three windows, whichever of them
    // the test opened.
    void TearDown() override {
        for (auto name : {WndNameDefine::GUILDBATTLE_UI_WND_NAME, WndNameDefine::GUILDBATTLE_POINT_WND_NAME,
                          WndNameDefine::GUILDBATTLE_SCHEDULER_LIST_WND_NAME}) {
            pw->hide(name, {});
        }
        settle();
        for (engine::GameObject* go : made) {
            engine::Object::DestroyImmediate(go);
        }
        expectNoMissingPart();
        BattleScreenHooks::reset();
        GuildTest::TearDown();
    }
    // The object belongs to no window, so it is noted in made for TearDown to destroy. A test must
    // not destroy it itself, or TearDown would destroy it a second time.
    engine::GameObject* make(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        made.push_back(go);
        return go;
    }
    // Opens the window the way the server's answer does, by receiving the details of point 101, so
    // no request is sent from here. The state and the two remaining times, in seconds, vary; the
    // holder is the same in each call. The result can be null when the window does not come, so
    // callers assert on it first.
    GuildPointInfoWnd* openPoint(int32_t state, int32_t applyLeft, int32_t warLeft) {
        qz_net::guild_war_point_details_s2c d;
        d.protoid = 101;
        d.state = static_cast<uint8_t>(state);
        d.own_guildid = 77;
        d.own_guildname = "Holders";
        d.own_guildlevel = 4;
        // The value is too large for 32 bits, so a narrowing anywhere on the way to the label
        // would change the digits shown.
        d.own_guild_fightforce = 123456789012LL;
        d.apply_left_sec = applyLeft;
        d.war_left_sec = warLeft;
        receive(d);
        return waitFor(Global::use<GuildBattleManager>().m_pointinfownd);
    }
    std::vector<engine::GameObject*> made;
    // Node name and channel of each chat strip asked for, in the order of the calls.
    std::vector<std::pair<std::string, int32_t>> chats;
};

TEST_F(GuildBattleWindowsTest, PinchingStaysBetweenSeventyPercentAndTheFirstView) {
    // The last argument of zoomedFov is the first view, 40, so the lower end is 0.7 * 40 = 28. The
    // first case gives the rate: a distance of 100 takes 5 off, or 0.05 a unit. From 35, a
    // distance of 1000 would give -15 and is held at 28; from 30, -400 would give 50 and is held
    // at 40.
    struct Case {
        float current, dis, result;
    } cases[] = {
        {40, 100, 35},  // outward narrows the view
        {35, 1000, 28}, // down to 0.7 of the first view and no further
        {28, 10, 28},   //
        {30, -400, 40}, // inward widens it up to the first view
        {40, -10, 40},  //
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(GuildBattleTouch::zoomedFov(c.current, c.dis, 40), c.result) << c.current << " " << c.dis;
    }
}

TEST_F(GuildBattleWindowsTest, OnlyATapOnAKnownPointAsksForItsDetails) {
    GuildMapPointVo p;
    p.p_protoid = 101;
    // The point goes straight into the war's data, with no map message. It is the one point the
    // tap can find: 102 has a table row but is not on the map, so a tap on it sends nothing.
    war().data().p_mappointDatas.push_back(p);
    GuildBattleTouch* touch = make("touch")->AddComponent<GuildBattleTouch>();
    // The last name shows that the prefix may stand anywhere in the object's name, while a name
    // with no number after the prefix, or with another prefix, is passed over.
    struct Case {
        const char* name;
        int sent;
    } cases[] = {
        {"GuildBattle_101", 1}, {"GuildBattle_102", 0}, {"GuildBattle_", 0},
        {"GuildBattle_x", 0},   {"Tower_101", 0},       {"mapGuildBattle_101", 1},
    };
    // The expected count is cumulative because sends is: it stays at 1 from the first case to the
    // fifth and becomes 2 with the last.
    int total = 0;
    for (const Case& c : cases) {
        touch->onClickCollider(make(c.name));
        total += c.sent;
        EXPECT_EQ(sends("guild_war_point_details_c2s"), total) << c.name;
    }
}

TEST_F(GuildBattleWindowsTest, TheHudShowsItsDotsAndRefreshesTheMapAfterSixtyOneSeconds) {
    pw->open(WndNameDefine::GUILDBATTLE_UI_WND_NAME, {});
    GuildBattleUIWnd* ui = waitFor(Global::use<GuildBattleManager>().m_uiwnd);
    ASSERT_NE(ui, nullptr);
    engine::GameObject* root = ui->gameObject();
    EXPECT_NE(ui->p_touch.get(), nullptr) << "the touch area is the HUD's";
    ASSERT_EQ(chats.size(), 1u) << "a world chat strip under the lower-left group";
    EXPECT_EQ(chats[0].second, static_cast<int32_t>(ChatChannelType::WORLD));
    // The recorded node is looked up by its name, which proves that the strip hangs under this
    // group and not just that one was asked for.
    EXPECT_NE(root->findChild("LeftDown/" + chats[0].first), nullptr);
    EXPECT_EQ(text(root, "LeftDown/applyBtn/btnLb"), UIUtils::lanStr("GUILDBATTLE_LANGUAGE_APPLY_BTN_STR"));
    joinGuild(8001, 1, 3);
    // The dot stands for two open steps and goes out when both are done. With 101 applied for and
    // team 0 it is still lit, as there is a team to join; with team 7 as well it is dark.
    struct Case {
        const char* what;
        std::vector<int32_t> applied;
        int32_t team;
        bool dot;
    } cases[] = {
        {"a point to apply for", {}, 0, true},
        {"a team to join", {101}, 0, true},
        {"neither", {101}, 7, false},
    };
    for (const Case& c : cases) {
        receive(qz_net::guild_war_update_s2c(c.applied, c.team, 0));
        EXPECT_EQ(shown(root, "LeftDown/applyBtn/tipsp"), c.dot) << c.what;
    }
    receive(qz_net::guild_war_self_report_new_tag_update_s2c(1));
    // The message brings the flag, and this call then refreshes the dot for that kind of update,
    // by the same function the hook in SetUp leads to.
    war().updateTipVisible(static_cast<int32_t>(GuildDefine::GuildTipUpdateType::GUILD_NEW_BATTLEREPORT));
    EXPECT_TRUE(shown(root, "LeftDown/reportBtn/tipsp"));

    // Opening the window may already have asked for the map, so the count starts from here.
    const int before = sends("guild_war_refresh_map_c2s");
    // Sixty seconds are not yet enough; the request goes out at 61. The second frame at the same
    // time shows that sending restarts the wait, since otherwise each further frame would ask
    // again.
    setNow(T0 + 60);
    frame();
    EXPECT_EQ(sends("guild_war_refresh_map_c2s"), before);
    setNow(T0 + 61);
    frame();
    frame();
    EXPECT_EQ(sends("guild_war_refresh_map_c2s"), before + 1);
}

TEST_F(GuildBattleWindowsTest, CountdownsUpToADayAndAbove) {
    const std::string day = UIUtils::lanStr("GUILDBATTLE_LANGUAGE_DAY_STR");
    // A full day still shows as 24 hours, and the day form starts one second later. In the last
    // case 3661 seconds remain after two days, which is one hour, one minute and one second.
    struct Case {
        int64_t seconds;
        std::string text;
    } cases[] = {
        {0, "00:00:00"},
        {59, "00:00:59"},
        {86400, "24:00:00"},
        {86401, "1" + day + "00:00:01"},
        {2 * 86400 + 3661, "2" + day + "01:01:01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ServerDataTimeManager::getHaveDayInfoTime(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(GuildBattleWindowsTest, ThePointWindowShowsThePointAndItsRewards) {
    // The 600 seconds of application time show as 00:10:00 and the 7200 to the war as 02:00:00.
    // The names come from the table rows of point 101 and its type, not from the message.
    GuildPointInfoWnd* w = openPoint(1, 600, 7200);
    ASSERT_NE(w, nullptr);
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(text(root, "titleLb"), "North");
    EXPECT_EQ(text(root, "top/typeLb"), "Small");
    EXPECT_EQ(text(root, "top/ownerLb"), "Holders LV.4");
    EXPECT_EQ(text(root, "top/fightLb"), "123456789012");
    EXPECT_EQ(text(root, "time/fighttimeLb"), "02:00:00");
    EXPECT_EQ(text(root, "time/applytime/applytimeLb"), "00:10:00");
    engine::GameObject* attack = root->findChild("reward/attackpos");
    ASSERT_NE(attack, nullptr);
    // One cell stands for each attack reward in the table. They are 100 apart, at x 0, 100 and
    // 200, and drawn at 0.8 of their size.
    ASSERT_EQ(attack->childCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(attack->child(i)->transform()->localPosition().x, 100.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(attack->child(i)->transform()->localScale().x, 0.8f);
    }
    EXPECT_EQ(root->findChild("reward/holdpos")->childCount(), 0u) << "no hold rewards, no cell";
    EXPECT_FALSE(w->offeredBattle());
}

// Each value of the point's top block starts just past where its caption's text ends as drawn (the
// captions end at their values' column), and the holder's line stands clear above the Teams button.
TEST_F(GuildBattleWindowsTest, ThePointWindowsValuesStartWhereTheirCaptionsEnd) {
    GuildPointInfoWnd* w = openPoint(1, 600, 7200);
    ASSERT_NE(w, nullptr);
    engine::GameObject* root = w->gameObject();
    auto* top = root->findChild("top");
    ASSERT_NE(top, nullptr);
    // Gives the x of one corner of a label in the coordinates of the top block: corner 0 is at the
    // left and bottom, corner 2 at the right. The label's scale is not included, so this holds for
    // unscaled labels that are direct children of the block.
    auto drawnX = [top](const char* name, int corner) {
        auto* l = top->findChild(name)->GetComponent<engine::ui::UILabel>();
        (void)l->printedWidth(); // lays the text out, which sizes a label that grows with it
        return l->transform()->localPosition().x + l->localCorners()[static_cast<size_t>(corner)].x;
    };
    // Each name makes a pair, such as typestrLb for the caption and typeLb for its value. The
    // value's left edge has to lie 6 units past the caption's right edge, give or take half a
    // unit.
    for (const char* name : {"type", "team", "owner", "fight"}) {
        const std::string caption = std::string(name) + "strLb", value = std::string(name) + "Lb";
        EXPECT_NEAR(drawnX(value.c_str(), 0) - drawnX(caption.c_str(), 2), 6.0f, 0.5f) << name;
    }
    auto* teams = top->findChild("checkteamBtn");
    ASSERT_NE(teams, nullptr);
    auto* owner = top->findChild("ownerLb")->GetComponent<engine::ui::UILabel>();
    const float ownerBottom = owner->transform()->localPosition().y + owner->localCorners()[0].y;
    // Adding half the button's height, 25, to its position gives its upper edge. As y grows
    // upwards, the bottom of the holder's line must not be below that.
    EXPECT_GE(ownerBottom, teams->transform()->localPosition().y + 25.0f) << "the button is 50 high";
}

TEST_F(GuildBattleWindowsTest, EachStateHasItsLineAndAction) {
    GuildPointInfoWnd* w = openPoint(1, 600, 7200);
    ASSERT_NE(w, nullptr);
    engine::GameObject* root = w->gameObject();
    // The cases share one window and run in order. State 9 relies on coming right after state 5,
    // because an unknown state keeps the line and the hidden button of the one before.
    struct Case {
        int32_t state;
        std::string line;
        bool button;
        const char* sent;
    } cases[] = {
        {1, "Open to: ", true, "guild_war_apply_c2s"},
        {2, "Your guild holds this point.", true, "guild_war_self_team_c2s"},
        {3, "Your guild has signed up.", true, "guild_war_self_team_c2s"},
        {4, "Your guild's sign-up was accepted.", true, "guild_war_self_team_c2s"},
        {5, "Your guild's sign-up was not accepted.", false, nullptr},
        {9, "Your guild's sign-up was not accepted.", false, nullptr}, // unknown: left as it was
    };
    for (const Case& c : cases) {
        receive(qz_net::guild_war_state_update_s2c(static_cast<uint8_t>(c.state)));
        // Searching with rfind from position 0 tests for a beginning, so state 1 passes whatever
        // follows its "Open to: ".
        EXPECT_EQ(text(root, "stateLb").rfind(c.line, 0), 0u) << c.state << ": " << text(root, "stateLb");
        EXPECT_EQ(shown(root, "bottom/actionBtn"), c.button) << c.state;
        if (c.sent) {
            const int before = sends(c.sent);
            w->onClickAction();
            EXPECT_EQ(sends(c.sent), before + 1) << c.state;
        }
    }
}

TEST_F(GuildBattleWindowsTest, TheEndOfTheApplicationTimeAsksOnceUnlessAlreadyDecided) {
    // In states 3 and 1 the outcome is still open, so the end of the application time asks for the
    // details again. In states 4 and 5 it is already known and nothing is asked.
    struct Case {
        int32_t state;
        int requests;
    } cases[] = {{3, 1}, {1, 1}, {4, 0}, {5, 0}};
    for (const Case& c : cases) {
        const int before = sends("guild_war_point_details_c2s");
        GuildPointInfoWnd* w = openPoint(c.state, 2, 7200);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(shown(w->gameObject(), "time/applytime"));
        // The application time of 2 seconds is over by T0 + 5. The further frame at the same time
        // and the one a second later would each add a request if the window did not remember
        // having asked.
        setNow(T0 + 5);
        frame();
        frame();
        setNow(T0 + 6);
        frame();
        EXPECT_FALSE(shown(w->gameObject(), "time/applytime"));
        EXPECT_TRUE(shown(w->gameObject(), "time/applyendLb"));
        EXPECT_EQ(sends("guild_war_point_details_c2s") - before, c.requests) << c.state;
        pw->hide(WndNameDefine::GUILDBATTLE_POINT_WND_NAME, {});
        // Waits for the manager's pointer to clear, at most five frames, so that the next case
        // gets a new window and not the one being closed.
        for (int i = 0; i < 5 && Global::use<GuildBattleManager>().m_pointinfownd; ++i) {
            frame();
        }
        // The next window's 2 seconds have to count from T0. Opened at T0 + 6 it would run until
        // T0 + 8, and the step to T0 + 5 would never reach its end.
        setNow(T0);
    }
}

TEST_F(GuildBattleWindowsTest, AWarUnderAMinuteAwayOffersTheBattleAtOnce) {
    // Both ends of the range are covered: 0 and 59 seconds offer the battle, and 60, checked after
    // the loop, does not.
    for (int32_t left : {0, 59}) {
        GuildPointInfoWnd* w = openPoint(2, 0, left);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->offeredBattle()) << left;
        pw->hide(WndNameDefine::GUILDBATTLE_POINT_WND_NAME, {});
        for (int i = 0; i < 5 && Global::use<GuildBattleManager>().m_pointinfownd; ++i) {
            frame();
        }
    }
    GuildPointInfoWnd* w = openPoint(2, 0, 60);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->offeredBattle());
}

TEST_F(GuildBattleWindowsTest, AStateUpdateBeforeAnyDataChangesNothing) {
    // The component is added to an empty object, so it has neither layout nor point data. The
    // update must return without touching either, and the state stays 0.
    GuildPointInfoWnd* bare = make("bare")->AddComponent<GuildPointInfoWnd>();
    bare->onStateUpdate(3);
    EXPECT_FALSE(bare->hasData());
    EXPECT_EQ(bare->data().p_state, 0);
}

TEST_F(GuildBattleWindowsTest, ScheduleStartTimesRunPastMidnight) {
    // A start is the hour plus (index - 1) intervals, with the index counted from 1. For 9, 1900
    // and 2 that is 32400 + 1900 = 34300 seconds, or 09:31:40. The hours are not wrapped at
    // midnight: 22 plus three intervals of 7200 seconds is 28:00:00.
    struct Case {
        int32_t hour, interval, index;
        const char* text;
    } cases[] = {
        {9, 1800, 1, "09:00:00"},  {9, 1800, 3, "10:00:00"},  {9, 1900, 2, "09:31:40"},
        {22, 7200, 2, "24:00:00"}, {22, 7200, 4, "28:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(guildBattleScheduleTimeText(c.hour, c.interval, c.index), c.text) << c.hour << " " << c.index;
    }
}

TEST_F(GuildBattleWindowsTest, TheScheduleListsWarsInOrderWithPlaceholders) {
    qz_net::guild_war_schedule_s2c msg;
    msg.protoid = 101;
    // A defender of 0 means that the round has no defending guild yet, so its name is left empty
    // as well.
    auto entry = [](uint8_t index, int64_t defender) {
        qz_net::g_war_schedule_struct s;
        s.index = index;
        s.attack_guildid = 10 + index;
        s.attack_guildname = "A" + std::to_string(index);
        s.defense_guildid = defender;
        s.defense_guildname = defender ? "D" + std::to_string(index) : "";
        return s;
    };
    // The rounds arrive as 3, 1, 2, so the ascending rows checked below come from the client's
    // sorting. Rounds 2 and 3 have no defender.
    msg.schedule = {entry(3, 0), entry(1, 50), entry(2, 0)};
    receive(msg);
    GuildBattleScheduleWnd* w = waitFor(Global::use<GuildBattleManager>().m_schedulewnd);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->grid(), nullptr);
    ASSERT_NE(w->grid()->getDatas(), nullptr);
    const auto& rows = *w->grid()->getDatas();
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].as<GuildBattleScheduleVo>()->p_index, static_cast<int32_t>(i + 1));
    }
    std::vector<GuildBattleScheduleCell*> cells;
    w->gameObject()->GetComponentsInChildren(cells);
    ASSERT_GE(cells.size(), 3u);
    int placeholders = 0;
    for (GuildBattleScheduleCell* cell : cells) {
        const auto vo = cell->GetData().as<GuildBattleScheduleVo>();
        // The grid may hold more cells than there are rounds, and those without data are passed
        // over.
        if (!vo) {
            continue;
        }
        engine::GameObject* go = cell->gameObject();
        const bool defender = vo->p_defense_guildid != 0;
        EXPECT_EQ(shown(go, "rightBtn"), defender) << vo->p_index;
        // Without a defender there is no button beside the name, and the name sits 6 lower.
        EXPECT_FLOAT_EQ(go->findChild("rightnameLb")->transform()->localPosition().y, defender ? 0.0f : -6.0f);
        if (!defender) {
            ++placeholders;
            EXPECT_EQ(text(go, "rightnameLb").rfind("Winner of round ", 0), 0u);
        }
        // The hour and interval are those of point 101, so the three rounds start at 09:00:00,
        // 09:30:00 and 10:00:00.
        EXPECT_EQ(text(go, "timeLb"), guildBattleScheduleTimeText(9, 1800, vo->p_index));
    }
    // Counting them makes sure that the placeholder check in the loop really ran, once for each of
    // rounds 2 and 3.
    EXPECT_EQ(placeholders, 2);
}

} // namespace guild_battle_windows_test
} // namespace kt
