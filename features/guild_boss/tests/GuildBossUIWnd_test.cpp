// The window over the boss scene, on the layout the guild boss ships: the bosses left, the boss's
// health or the finish note, the top three of the damage ranking with the player's own place, the
// inspire's bonus and price, and the refresh asked for only after more than a minute.
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_boss/GuildBossManager.h"
#include "features/guild_boss/GuildBossUIWnd.h"

#include "battle/flow/lineup/BaseSkillCell.h"
#include "battle/flow/lineup/EmBattleManager.h"
#include "defs/ColorDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/WidgetAccess.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_boss_ui_wnd_test {

// Builds one entry of the damage ranking. A title of 0 means the player has none, so the name
// keeps its usual colour.
qz_net::g_boss_d_rank damage(const std::string& name, int64_t amount, int32_t title = 0) {
    qz_net::g_boss_d_rank r;
    r.role.rolename = name;
    r.role.role_title = title;
    r.damage = amount;
    return r;
}

class GuildBossUIWndTest : public testing::GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        useShippedLayouts();
        // Each table feeds an expected text. Three boss rows give the "/3", and 5 is the percent
        // one inspiration adds. In guildboss_count_price the second number is the price shown. Row
        // 0 is the price used when the wanted row does not exist, and title 3 leads to quality 4.
        tables.feed(R"({
          "guild_boss_proto": {"101": {"order": 1}, "102": {"order": 2}, "103": {"order": 3}},
          "guild_common_proto": {"1": {"addhurtpercent": 5}},
          "times_price_proto": {"0": {"guildboss_count_price": [4, 99]}, "1": {"guildboss_count_price": [4, 10]}},
          "title_contrast_proto": {"3": {"quality": 4}}
        })");
        Global::install<GuildBossManager>();
        registerGuildBossWindows();
        // Fixes the clock, so that the refresh test can count its seconds exactly from the moment
        // the window opens.
        setNow(1'000'000);
    }
    GuildBossData& data() { return Global::use<GuildBossManager>().getBossData(); }
    GuildBossUIWnd* open() {
        openWnd("GuildBossUIWnd");
        return Global::use<GuildBossManager>().m_uiwnd.get();
    }
    static std::string text(GuildBossUIWnd* w, std::string_view path) {
        auto* lb = widget::labelAt(w->gameObject(), path);
        return lb ? lb->text() : "<none>";
    }
    // A label of the damage list's entry at `place` (from 1); "<none>" when no such entry shows.
    static std::string entry(GuildBossUIWnd* w, int32_t place, std::string_view path) {
        // The place is widened to int64_t because the list's ids are kept by type, and its rows
        // carry their place in that type.
        QVBaseCell* cell = w->damageList() ? w->damageList()->GetCellById(GridDataId(int64_t{place})) : nullptr;
        auto* lb = cell && cell->gameObject()->activeInHierarchy() ? widget::labelAt(cell->gameObject(), path) : nullptr;
        return lb ? lb->text() : "<none>";
    }
    static bool shown(GuildBossUIWnd* w, std::string_view path) {
        engine::GameObject* go = widget::childAt(w->gameObject(), path);
        // Looks at the object's own flag only. A part under a hidden parent still counts as shown
        // here.
        return go && go->activeSelf();
    }
};

TEST_F(GuildBossUIWndTest, TheMapAreaShowsTheCountHealthAndTopThreeWithTheOwnPlace) {
    // The data is filled before open(), so the window draws it while opening and no message has to
    // arrive.
    data().p_leftcount = 2;
    data().p_left_hp_percent = 60;
    data().p_self_damage = 1234;
    data().p_index = 0;
    qz_net::guild_boss_refresh_map_s2c map;
    map.cur_protoid = 102;
    map.left_hp_percent = 60;
    map.self_damage = 1234;
    // Five players against the three that fit. Only B carries a title, so the colour check below
    // is made on place 2.
    map.rank = {damage("A", 9), damage("B", 8, 3), damage("C", 7), damage("D", 6), damage("E<b>", 5)};
    data().takeMapData(map, 1'000'000);
    GuildBossUIWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w, "leftLb"), "2/3");
    EXPECT_EQ(text(w, "hp/hpLb"), "60%");
    // The fill is a fraction of one: 60 percent becomes 0.6.
    EXPECT_FLOAT_EQ(widget::spriteAt(w->gameObject(), "hp/hpSp")->fillAmount(), 0.6f);
    EXPECT_TRUE(shown(w, "hp"));
    EXPECT_FALSE(shown(w, "finish"));
    EXPECT_EQ(entry(w, 1, "nameLb"), "1.A");
    // A titled player's name takes the colour of the title's quality.
    QVBaseCell* second = w->damageList()->GetCellById(GridDataId(int64_t{2}));
    ASSERT_TRUE(second);
    EXPECT_EQ(widget::labelAt(second->gameObject(), "nameLb")->color(), ColorDefine::getQualityColorColor(4));
    EXPECT_EQ(entry(w, 3, "damageLb"), "7");
    EXPECT_EQ(entry(w, 4, "nameLb"), "<none>") << "the window shows the top three only";
    EXPECT_FALSE(shown(w, "damage/bg/emptyLb"));
    EXPECT_EQ(text(w, "damage/myRankLb"), "Unranked");
    EXPECT_EQ(text(w, "damage/myDamageLb"), "1234");

    // Every boss beaten and nobody ranked: the finish note, and the empty list.
    map.rank.clear();
    // An own place without any ranked player shows that the label follows the index and not the
    // list's length.
    map.index = 3;
    data().takeMapData(map, 1'000'000);
    data().p_leftcount = 0;
    // The data was changed directly, without a message that would tell the window, so the redraw
    // is called by hand.
    w->initMapInfo();
    EXPECT_EQ(text(w, "leftLb"), "0/3");
    EXPECT_FALSE(shown(w, "hp"));
    EXPECT_TRUE(shown(w, "finish"));
    EXPECT_EQ(entry(w, 1, "nameLb"), "<none>");
    EXPECT_TRUE(shown(w, "damage/bg/emptyLb"));
    EXPECT_EQ(text(w, "damage/myRankLb"), "3");
}

TEST_F(GuildBossUIWndTest, TheInspireShowsItsBonusAndThePriceOfTheNextOne) {
    GuildBossUIWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w, "inspire/finalLb"), "Damage +0%");
    EXPECT_EQ(text(w, "inspire/tipLb"), "Each inspiration adds 5% damage.");
    // With none bought the next inspiration is the first, so row 1 gives the price: 10.
    EXPECT_EQ(text(w, "inspire/costLb"), "10") << "none bought: row 1 prices the first";
    qz_net::guild_boss_inspire_update_s2c bought;
    // Four bought at 5 percent each make +20%. The next would be the fifth, and since the table
    // has no row 5 the price falls back to row 0: 99.
    bought.inspire = 4;
    receive(bought);
    EXPECT_EQ(text(w, "inspire/finalLb"), "Damage +20%");
    EXPECT_EQ(text(w, "inspire/costLb"), "99") << "no row 5: row 0 prices it";
}

TEST_F(GuildBossUIWndTest, TheMapIsAskedForOnlyAfterMoreThanAMinute) {
    GuildBossUIWnd* w = open();
    ASSERT_TRUE(w);
    // Kept from the opening, so that the next check can tell "no request" from "a request at the
    // same time".
    const int32_t opened = w->m_refreshmaplasttime;
    setNow(1'000'000 + 60);
    w->Update();
    EXPECT_EQ(w->m_refreshmaplasttime, opened) << "exactly a minute asks nothing yet";
    setNow(1'000'000 + 61);
    // 61 seconds is the first whole second past the limit. The stored time moves to the current
    // one, so the next minute counts from this request.
    w->Update();
    EXPECT_EQ(w->m_refreshmaplasttime, 1'000'061);
}

TEST_F(GuildBossUIWndTest, TheSkillSlotsShowTheBossLineUpAndFollowItsChanges) {
    // Three slots exist but the line-up fills only two, which leaves slot 3 closed.
    tables.feed(R"({"skill_slot_proto": {"1": {}, "2": {}, "3": {}}})");
    // The manager and its line-up must be there before the window opens, because the skill cells
    // are filled from them at that point.
    Global::install<EmBattleManager>();
    auto& set = Global::get<EmBattleManager>()->data().p_defenceSkills.put(GuildBossUIWnd::GUILDBOSS_EMBATTLE, {});
    set.put(1, lineupSlot(1, 101));
    set.put(2, lineupSlot(2, 102));
    GuildBossUIWnd* w = open();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->skillCells().size(), 3u) << "one cell per slot, the closed one too";
    // Sorted by slot, so the checks do not depend on the order in which the window made its cells.
    std::map<int32_t, BaseSkillCell*> bySlot;
    for (const auto& c : w->skillCells()) {
        bySlot[c->m_data.p_slot] = c.get();
    }
    EXPECT_EQ(bySlot.at(1)->m_data.p_skillId, 101);
    EXPECT_FALSE(bySlot.at(3)->m_data.p_isOpen);
    // The stored line-up changes first and the notice follows, so whichever of the two the window
    // reads, it finds skill 555. The check uses the pointer taken earlier, so the existing cell
    // has to be updated and not replaced.
    set.put(2, lineupSlot(2, 555));
    Global::use<GuildBossManager>().onChangeEquipSkill(lineupSlot(2, 555));
    EXPECT_EQ(bySlot.at(2)->m_data.p_skillId, 555);
}

} // namespace guild_boss_ui_wnd_test
} // namespace kt
