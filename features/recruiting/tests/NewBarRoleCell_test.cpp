// The shared hero cell on its shipped layout: plates, markers, stars and their sprites, grey and
// colour, and where a tap goes.
#include "features/recruiting/NewBarRoleCell.h"
#include "features/recruiting/tests/RecruitingTestSupport.h"

#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>


namespace kt {
namespace {

using testing::heroRecord;
using A = AttrKeyDefine;

// The rows are linked by id. Lord 9001 has iconId 77, which leads to headicon "lordhead", and
// titleId 3, which leads to starlevel 4, so its face and stars come from two further tables. The
// heroes and the mount carry both values in their own row.
constexpr const char* NEW_BAR_ROLE_CELL_TABLES = R"({
  "servant_hero_proto": {"601": {"name": "Six", "star": 6, "quality": 5, "headicon": "six", "herotype": 2},
                         "101": {"name": "One", "star": 1, "quality": 1, "headicon": "one", "herotype": 2},
                         "951": {"name": "Steed", "star": 5, "quality": 4, "headicon": "steed", "herotype": 3}},
  "lord_hero_proto": {"9001": {"iconId": 77, "titleId": 3}},
  "title_contrast_proto": {"3": {"starlevel": 4}},
  "icon_proto": {"77": {"headicon": "lordhead"}}
})";

class NewBarRoleCellTest : public testing::RecruitingTest {
protected:
    void SetUp() override {
        RecruitingTest::SetUp();
        tables.feed(NEW_BAR_ROLE_CELL_TABLES);
        auto parsed = testing::barLayout("BaseRoleCell");
        // A fatal failure here ends SetUp before the dereference below, and gtest then skips the
        // test body, so a layout that fails to parse is reported with its own message.
        ASSERT_TRUE(parsed) << parsed.error().message;
        tmpl = *parsed;
        recordOtherWindows({"RideInfoWnd"});
    }
    NewBarRoleCell* cell(bool showAll = true) {
        auto* c = engine::Instantiate(tmpl.get(), wndLayer())->AddComponent<NewBarRoleCell>();
        // The three flags are set before the cell is returned, so they are in place by the time a
        // test calls SetData.
        c->p_isshowLevel = c->p_isshowName = c->p_isshowTag = showAll;
        return c;
    }
    // This reads the object's own active switch, not that of its parents. A missing reference
    // counts as not shown.
    static bool shown(const engine::Ref<engine::ui::UISprite>& s) { return s && s->gameObject()->activeSelf(); }
    static bool shown(const engine::Ref<engine::ui::UILabel>& l) { return l && l->gameObject()->activeSelf(); }
    void tap(NewBarRoleCell* c) {
        engine::GameObject* bg = c->m_portrait.frame->gameObject();
        // The listener on the frame sprite is called directly, so no screen position or hit test
        // takes part. The frames run afterwards let a window that the tap asked for appear before
        // the checks.
        engine::ui::UIEventListener::get(bg)->onClick(bg);
        for (int i = 0; i < 5; ++i) {
            frame();
        }
    }
    engine::AssetRef<engine::GameObject> tmpl;
};

TEST_F(NewBarRoleCellTest, PlatesLabelsAndStarsFollowTheRecord) {
    // Levels 99 and 100 sit on either side of the step to three digits, where the plate grows from
    // 28 to 36. An advance of 0 or -1 hides the label. Six stars start at x 0. A single star
    // starts at 37, which fits half of the five unused steps of 15: 75 / 2, cut to a whole number.
    struct Case {
        int32_t proto, level, advance, width, stars, firstX;
        bool advanceShown;
    } cases[] = {{601, 99, 0, 28, 6, 0, false},
                 {601, 100, 1, 36, 6, 0, true},
                 {101, 5, 0, 28, 1, 37, false},
                 {101, 5, -1, 28, 1, 37, false}};
    for (const Case& k : cases) {
        NewBarRoleCell* c = cell();
        c->SetData(heroRecord(5, k.proto, k.level, k.advance));
        EXPECT_EQ(c->m_portrait.levelPlate->width(), k.width) << k.level;
        EXPECT_EQ(c->m_portrait.level->text(), std::to_string(k.level));
        EXPECT_EQ(shown(c->m_portrait.advance), k.advanceShown);
        if (k.advanceShown) {
            EXPECT_EQ(c->m_portrait.advance->text(), "+" + std::to_string(k.advance));
        }
        int visible = 0;
        for (const auto& s : c->m_stars) {
            visible += shown(s) ? 1 : 0;
        }
        EXPECT_EQ(visible, k.stars);
        EXPECT_EQ(c->m_stars[0]->transform()->localPosition().x, k.firstX);
        // The spacing is checked even when the second star is hidden: with one star, the first is
        // at 37 and the second is still expected at 52.
        EXPECT_EQ(c->m_stars[1]->transform()->localPosition().x, k.firstX + 15);
    }
    NewBarRoleCell* c = cell();
    c->SetData(heroRecord(5, 601));
    // A count of zero hides the label instead of printing "0".
    c->setCount(0);
    EXPECT_FALSE(shown(c->m_countLb));
    c->setCount(3);
    EXPECT_TRUE(shown(c->m_countLb));
    EXPECT_EQ(c->m_countLb->text(), "3");
    EXPECT_EQ(c->m_portrait.icon->spriteName(), "six");
    EXPECT_EQ(c->m_nameLb->text(), "Six");
    EXPECT_FALSE(shown(c->m_ridetagSp));
    EXPECT_EQ(c->GetDataId(), GridDataId(int64_t{5}));
}

TEST_F(NewBarRoleCellTest, MarkersAndStarSpritesByKind) {
    positions[5] = 1; // hero 5 stands in the line-up
    auto mount = heroRecord(9, 951, 1, 0, 3);
    auto lord = heroRecord(1, 9001, 30, 0, 1);
    // Hero 5 is tagged through its line-up position, a mount through its ridden value, and the
    // lord with neither. On a mount both weak values give "xingxingzi", just one of them gives
    // "xingxinghong", and none gives the plain star. Hero 5 has both set and keeps the plain star,
    // so the values count for mounts alone.
    struct Case {
        World::BaseDataPtr record;
        int32_t ridden, weak, superWeak;
        bool tag;
        const char* sprite;
    } cases[] = {
        {heroRecord(5, 601), 0, 1, 1, true, "xingxing"},
        {heroRecord(6, 601), 0, 0, 0, false, "xingxing"},
        {mount, 1, 1, 0, true, "xingxinghong"},
        {mount, 0, 1, 1, false, "xingxingzi"},
        {mount, 0, 0, 1, false, "xingxinghong"},
        {mount, 0, 0, 0, false, "xingxing"},
        {lord, 0, 0, 0, true, "xingxing"},
    };
    for (const Case& k : cases) {
        // Four rows share the one mount record, so all three values are written on every pass.
        // Otherwise a row would inherit those of the row before it.
        k.record->init(A::ATTR_RIDE, World::AttrValue(k.ridden));
        k.record->init(A::ATTR_WEAK, World::AttrValue(k.weak));
        k.record->init(A::ATTR_SUPER_WEAK, World::AttrValue(k.superWeak));
        NewBarRoleCell* c = cell();
        c->SetData(k.record);
        EXPECT_EQ(shown(c->m_portrait.tag), k.tag) << k.record->getValueInt32(A::ATTR_PROTOID);
        // Index 5 is the sixth star, beyond the mount's five and the lord's four, so the sprite
        // name must be set on hidden stars as well.
        EXPECT_EQ(c->m_stars[5]->spriteName(), k.sprite);
    }
    NewBarRoleCell* c = cell();
    c->SetData(lord);
    EXPECT_EQ(c->m_portrait.frame->spriteName(), "zhujiaotouxiangkuang");
    EXPECT_EQ(c->m_portrait.icon->spriteName(), "lordhead");
    EXPECT_FALSE(shown(c->m_portrait.advance));
    // A starlevel of 4 lights indexes 0 to 3, so index 4 is the first dark one.
    EXPECT_TRUE(shown(c->m_stars[3]));
    EXPECT_FALSE(shown(c->m_stars[4]));
    // The cell goes from lord to mount without being rebuilt. The last pass left the mount
    // unridden, so this mark depends on the kind of record and not on the ridden value.
    c->SetData(mount);
    EXPECT_TRUE(shown(c->m_ridetagSp));
}

TEST_F(NewBarRoleCellTest, GreyAndColourTouchOnlyTheSpritesAndTheShownName) {
    NewBarRoleCell* c = cell();
    c->SetData(heroRecord(5, 601));
    c->SetGray();
    EXPECT_EQ(c->m_portrait.icon->color(), engine::Color(0, 0, 0, 1));
    EXPECT_EQ(c->m_stars[2]->color(), engine::Color(0, 0, 0, 1));
    EXPECT_NEAR(c->m_nameLb->color().r, 175.0 / 255.0, 1e-6);
    EXPECT_EQ(c->m_nameLb->effectStyle(), engine::ui::UILabel::Effect::None);
    c->SetNormal();
    EXPECT_EQ(c->m_portrait.icon->color(), engine::Color::white());
    EXPECT_NE(c->m_nameLb->effectStyle(), engine::ui::UILabel::Effect::None);

    NewBarRoleCell* quiet = cell(false);
    quiet->SetData(heroRecord(6, 601));
    // The colour is taken after SetData and before SetGray, so a difference could come from the
    // greying alone.
    const engine::Color before = quiet->m_nameLb->color();
    quiet->SetGray();
    EXPECT_EQ(quiet->m_nameLb->color(), before);
    EXPECT_FALSE(shown(quiet->m_nameLb));
}

TEST_F(NewBarRoleCellTest, TapGoesToTheOwnerOrOpensTheRightInformationWindow) {
    NewBarRoleCell* owned = cell();
    World::BaseDataPtr got;
    owned->onClick = [&](const World::BaseDataPtr& d) { got = d; };
    auto hero = heroRecord(5, 601);
    owned->SetData(hero);
    tap(owned);
    EXPECT_EQ(got, hero);
    EXPECT_TRUE(seen.empty()) << "a tap with a callback opens nothing";

    // The hook supplies plain text in place of ride data, "951/0" for the mount below, so the
    // mount's tap has something to open its window with.
    ItemHooks::get().protoRide = [](int32_t proto, int32_t advance) -> std::any {
        return std::to_string(proto) + "/" + std::to_string(advance);
    };
    NewBarRoleCell* c = cell();
    c->SetData(hero);
    tap(c);
    ASSERT_TRUE(bar().m_infownd);
    EXPECT_EQ(bar().m_infownd->m_open.protoId, 601);
    pw->hideAll();
    c->SetData(heroRecord(9, 951, 1, 0, 3));
    tap(c);
    EXPECT_EQ(seen, (std::vector<std::string>{"open RideInfoWnd 1"}));
    pw->hideAll();
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    // The lord has no hero prototype for the information window: nothing opens.
    c->SetData(heroRecord(1, 9001, 30, 0, 1));
    tap(c);
    EXPECT_FALSE(bar().m_infownd);
    // The one entry is still the mount's window from above, so a size of 1 means that the lord's
    // tap added nothing.
    EXPECT_EQ(seen.size(), 1u);
}

} // namespace
} // namespace kt
