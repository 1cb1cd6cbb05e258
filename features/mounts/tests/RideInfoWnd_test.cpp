// The mount information window on its own layout: title, stars, skill rows and their locks, the
// collection bonus, the stepping arrows through the tavern's mounts, and the five skill rows
// bounded against a skill list that may come from the server or another player.
#include "features/mounts/RideInfoWnd.h"
#include "features/mounts/tests/MountsTestSupport.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/mounts/RideSkillPanel.h"
#include "features/mounts/RideUtil.h"
#include "tools/peer/testing/ShippedTables.h"
#include "ui/tests/ShownParts.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using testing::horseOf;

// Star counts of 6, 5 and 4 fix the stepping order as 961, 951, 944, so 951 has a neighbour on
// both sides and the others sit at the ends. All three share the same five skills, so the expected
// rows can be the same for each mount.
constexpr const char* RIDE_INFO_WND_TABLES = R"({
  "servant_hero_proto": {
    "961": {"star": 6, "herotype": 3, "isshow": 1, "name": "Roan", "attr_type": 2, "attr_value": 30},
    "951": {"star": 5, "herotype": 3, "isshow": 1, "name": "Bay", "attr_type": 1, "attr_value": 20, "force": 80},
    "944": {"star": 4, "herotype": 3, "isshow": 1, "name": "Pony", "attr_type": 1, "attr_value": 10}},
  "horse_to_skill_proto": {
    "961": {"skill_1": 101, "skill_2": 102, "skill_3": 103, "skill_4": 104, "skill_5": 105},
    "951": {"skill_1": 101, "skill_2": 102, "skill_3": 103, "skill_4": 104, "skill_5": 105},
    "944": {"skill_1": 101, "skill_2": 102, "skill_3": 103, "skill_4": 104, "skill_5": 105}},
  "skill_proto": {"101": {"name": "S1", "icon": "i1"}, "102": {"name": "S2", "icon": "i2"},
                  "103": {"name": "S3", "icon": "i3"}, "104": {"name": "S4", "icon": "i4"},
                  "105": {"name": "S5", "icon": "i5"}}
})";

// Each test starts with the small tables, the window's parsed layout registered as its prefab, and
// a collection holding only 951. Tests then open the window with a mount and read its widgets
// directly.
class RideInfoWndTest : public testing::MountsTest {
protected:
    void SetUp() override {
        MountsTest::SetUp();
        tables.feed(RIDE_INFO_WND_TABLES);
        auto parsed = testing::uiLayout("Ride", "RideInfoWnd");
        // The parse result must be checked before it is dereferenced below; a fatal assertion here
        // ends SetUp.
        ASSERT_TRUE(parsed) << parsed.error().message;
        assets->templates["Prefabs/UI/Ride/RideInfoWnd.prefab"] = *parsed;
        qz_net::horse_collect_init_s2c collected;
        // This is what makes 951 read "Active" and the other two "Inactive".
        collected.collect_protoids = {951};
        receive(collected);
    }
    RideInfoWnd* open(const Args& args) {
        // The cast gives null when no window opens or another type does, so callers assert the
        // result before using it.
        auto* w = dynamic_cast<RideInfoWnd*>(openWnd(WndNameDefine::RIDE_INFO_WND_NAME, args));
        frame();
        return w;
    }
    static std::string text(RideInfoWnd* w, std::string_view path) {
        auto* lb = UIUtils::componentAt<UILabel>(w->gameObject(), path);
        return lb ? lb->text() : "<none>";
    }
    static bool on(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // Each shown row as "slot:name:open" or "slot:name:condition".
    static std::vector<std::string> rows(RideInfoWnd* w) {
        std::vector<std::string> out;
        for (const auto& c : w->m_skillcells) {
            if (!c || !c->gameObject()->activeSelf()) {
                continue;
            }
            // The id must hold an int64_t, since std::get throws on any other alternative. Hidden
            // cells are skipped first, so the returned size is the number of rows on show.
            const auto id = std::get<int64_t>(c->GetDataId());
            out.push_back(std::to_string(id) + ":" + c->m_nameLb->text() + ":" +
                          (on(c->m_conditionForm) ? c->m_conditionLb->text() : "open"));
        }
        return out;
    }
};

TEST_F(RideInfoWndTest, ATableOnlyMountShowsItsLocksBonusAndNeighbours) {
    struct Case {
        int32_t proto;
        bool left;
        bool right;
        const char* active;
        float star0;
    };
    // The tavern's order: more stars first.
    const Case cases[] = {
        {961, false, true, "Inactive", 0}, {951, true, true, "Active", 17}, {944, true, false, "Inactive", 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proto);
        // A mount built from the tables alone has no progress, so every slot but the first shows
        // its condition and no advance level appears.
        RideInfoWnd* w = open({RideUtil::getProtoRideVo(c.proto, 0, 0, 0, 0)});
        ASSERT_TRUE(w);
        EXPECT_EQ(on(w->m_leftBtn), c.left);
        EXPECT_EQ(on(w->m_rightBtn), c.right);
        EXPECT_EQ(w->m_activeLb->text(), c.active);
        EXPECT_FALSE(on(w->m_addlevel));
        // The first star moves right as stars go missing, by 17 for one and 35 for two, which
        // keeps a shorter row centred.
        EXPECT_FLOAT_EQ(w->m_stars[0]->transform()->localPosition().x, c.star0);
        EXPECT_EQ(rows(w), (std::vector<std::string>{
                               "1:S1:open", "2:S2:Unlocks at mount level 5", "3:S3:Unlocks when the mount awakens",
                               "4:S4:Unlocks at advance +6", "5:S5:Unlocks when the mount super awakens"}));
        // The window is closed and a frame run before the next case, so each pass opens it anew
        // with its own mount.
        pw->hide(WndNameDefine::RIDE_INFO_WND_NAME, {});
        frame();
    }
}

// The package's mount grants no attribute (type 0): its bonus line says so in the package's words,
// with no amount to add.
TEST_F(RideInfoWndTest, TheShippedMountOfNoAttributeSaysSoOnItsBonusLine) {
    // Proto 2 is not in the small tables, so the shipped ones are fed before the mount is built
    // from them.
    tables.feed(testing::shippedTables({"servant_hero_proto", "horse_to_skill_proto", "skill_proto"}));
    RideInfoWnd* w = open({RideUtil::getProtoRideVo(2, 0, 0, 0, 0)});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_bonusLb->text(), "No bonus");
}

TEST_F(RideInfoWndTest, ShowingOnlyHidesTheArrowsAndSteppingReplacesTheMount) {
    // 951 has neighbours on both sides, so the arrows can only be hidden by the second argument.
    RideInfoWnd* w = open({RideUtil::getProtoRideVo(951, 0, 0, 0, 0), true});
    ASSERT_TRUE(w);
    EXPECT_FALSE(on(w->m_leftBtn));
    EXPECT_FALSE(on(w->m_rightBtn));
    pw->hide(WndNameDefine::RIDE_INFO_WND_NAME, {});
    frame();

    w = open({RideUtil::getProtoRideVo(951, 0, 0, 0, 0)});
    ASSERT_TRUE(w);
    // The same window stays open and swaps its mount: right from 951 gives 944, the last one, so
    // the right arrow goes. Two steps left then pass 951 and end at 961, where the left arrow
    // goes.
    click(w->m_rightBtn.get());
    EXPECT_EQ(w->m_data->p_horseData->getValueInt32(A::ATTR_PROTOID), 944);
    EXPECT_EQ(w->m_nameLb->text(), "Pony");
    EXPECT_FALSE(on(w->m_rightBtn));
    click(w->m_leftBtn.get());
    click(w->m_leftBtn.get());
    EXPECT_EQ(w->m_data->p_horseData->getValueInt32(A::ATTR_PROTOID), 961);
    EXPECT_FALSE(on(w->m_leftBtn));
}

TEST_F(RideInfoWndTest, AnOwnedMountShowsItsAdvanceAttributesAndAtMostFiveBoundedRows) {
    // Slot 2 twice and a slot 6: a list no five rows can show as it stands.
    initHorses({horseOf(7, 951)
                    .lv(5)
                    .adv(2)
                    .skill(1, 3)
                    .skill(2, 1)
                    .skill(2, 4)
                    .skill(6, 1)
                    .skill(3, 0)
                    .skill(4, 0)
                    .skill(5, 0)
                    .attr(A::ATTR_FORCE, 120)});
    RideInfoWnd* w = open({ride().getOneRideData(7)});
    ASSERT_TRUE(w);
    EXPECT_TRUE(on(w->m_addlevel));
    EXPECT_EQ(w->m_addlevelLb->text(), "+2");
    const std::vector<std::string> shown = rows(w);
    // Seven entries are listed; the second slot 2 and slot 6 are dropped, which leaves five.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0], "1:S1:open");
    // Level 5 is exactly the threshold of slot 2, so the row is open.
    EXPECT_EQ(shown[1], "2:S2:open");
    // Slot 3 comes after both bad entries in the list yet takes the third row, so a dropped entry
    // leaves no gap.
    EXPECT_EQ(shown[2].substr(0, 2), "3:");
    // Dropping is not silent: the log names the mount and the slot for each entry refused, here
    // the repeat and below the one out of range.
    EXPECT_NE(logText().find("RideInfoWnd: mount 7 lists skill slot 2 beyond its five slots or twice"),
              std::string::npos);
    EXPECT_NE(logText().find("RideInfoWnd: mount 7 lists skill slot 6 beyond its five slots or twice"),
              std::string::npos);
    ASSERT_EQ(w->m_attrpos->childCount(), 3u);
    auto* force = UIUtils::componentAt<UILabel>(w->m_attrpos->child(0), "attrLb");
    EXPECT_EQ(force->text(), "120");
    EXPECT_EQ(UIUtils::componentAt<UILabel>(w->m_attrpos->child(0), "attrstrLb")->text(), "Strength:");
    // The attributes stand in two columns: the second sits 277 to the right, and the third wraps
    // to the next line, 32 lower.
    EXPECT_FLOAT_EQ(w->m_attrpos->child(1)->transform()->localPosition().x, 277.0f);
    EXPECT_FLOAT_EQ(w->m_attrpos->child(2)->transform()->localPosition().y, -32.0f);
}

TEST(RideInfoWndText, PercentKeysShowTenthsWithTheirSign) {
    EXPECT_EQ(RideInfoWnd::attrText(3918, 25), "+2.5%");
    // Whole-number division would turn -5 / 10 into 0 and lose the minus, so values between -9 and
    // -1 are where the sign can go missing. The plus belongs to positive percentages only: 25
    // gives +2.5%.
    EXPECT_EQ(RideInfoWnd::attrText(3918, -5), "-0.5%") << "a negative value keeps only its own sign";
    // A key that is not a percentage shows its raw value, with neither sign nor scaling.
    EXPECT_EQ(RideInfoWnd::attrText(3902, 120), "120");
}

} // namespace
} // namespace kt
