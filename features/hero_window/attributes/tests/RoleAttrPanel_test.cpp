// The attribute tab: one row per attribute with its value text and the mount's share of the main
// attributes, the force or magic variant of the attack keys, the skill lines with their table
// fallbacks, and the special skills with the advance level each still needs.
#include "features/hero_window/attributes/RoleAttrPanel.h"
#include "features/hero_window/tests/HeroWindowTestSupport.h"

#include "core/lang/GameLanguageManager.h"
#include "core/lang/LanguageManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "protocol/inspection.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using engine::GameObject;
using A = AttrKeyDefine;

constexpr const char* ATTR_PANEL_LAYOUT = "Prefabs/UI/Role/Attribute.prefab";

// Hero 101 gains skill 21 at advance 2 and skill 22 at advance 4 through its "101_2" and "101_4"
// rows. Hero 102 has no such rows, which gives the tests a hero with an empty special block. The
// lord's row 1 points to skill 31.
constexpr const char* ROLE_ATTR_PANEL_TABLES = R"({
  "skill_proto": {
    "11": {"name": "Cut", "type": 1, "effect_desc": "cuts once"},
    "12": {"name": "Storm", "type": 1, "effect_desc": "strikes all"},
    "13": {"name": "Bolt", "type": 1, "effect_desc": "burns one"},
    "21": {"name": "Iron", "type": 1, "effect_desc": "hardens"},
    "22": {"name": "Fury", "type": 1, "effect_desc": "rages"},
    "31": {"name": "Crown", "type": 1, "effect_desc": "rules"}},
  "active_skill_proto": {"11": {}, "12": {}, "13": {}, "21": {}, "22": {}, "31": {}},
  "lord_hero_proto": {"1": {"normalskillId": 31}},
  "hero_upgrade_attr_proto": {"101_0": {}, "101_1": {}, "101_2": {"add_skillId": 21, "isspecial": 1},
                              "101_3": {}, "101_4": {"add_skillId": 22, "isspecial": 1}, "101_5": {}}
})";

class RoleAttrPanelTest : public HeroWindowTest {
protected:
    void SetUp() override {
        HeroWindowTest::SetUp();
        // The two heroes share normal skill 11 but differ in active skill and in attack_type: 1
        // leads to the force keys, 2 to the magic keys.
        tables.feed(R"({"servant_hero_proto": {
            "101": {"name": "Aria", "star": 5, "attack_type": 1, "normal_skill": 11, "anger_skill": 12},
            "102": {"name": "Bors", "star": 3, "attack_type": 2, "normal_skill": 11, "anger_skill": 13}}})");
        tables.feed(ROLE_ATTR_PANEL_TABLES);
        root = contentLayout(ATTR_PANEL_LAYOUT);
        // A fatal failure here keeps the test body from running, so the tests can use root without
        // checking it again.
        ASSERT_TRUE(root);
        viewWindow();
    }
    // The ride hook and the language are shared by the whole process. Without these resets, a
    // mount or the Arabic setting of one test would change the texts expected by the next.
    void TearDown() override {
        Services<RoleAttrServices>::reset();
        GameLanguageManager::Instance().setLan(ELanguage::EN);
        HeroWindowTest::TearDown();
    }
    // Type 1 makes the lord and type 2 a hero; proto must then name a row in the matching table.
    // The default advance of 0 lies below both special levels of hero 101.
    static World::BaseDataPtr hero(int64_t id, int32_t type, int32_t proto, int32_t upgrade = 0) {
        auto h = std::make_shared<World::BaseData>();
        h->init(A::ATTR_ID, id);
        h->init(A::ATTR_HERO_TYPE, static_cast<uint8_t>(type));
        h->init(A::ATTR_PROTOID, proto);
        h->init(A::ATTR_UPGRADE_LEVEL, upgrade);
        return h;
    }
    void ride(std::vector<std::pair<int32_t, int64_t>> attrs) {
        auto mount = std::make_shared<World::BaseData>();
        for (const auto& [k, v] : attrs) {
            mount->init(k, v);
        }
        // The lambda holds the shared pointer, so the mount lives as long as the hook and each
        // call returns the same record.
        Services<RoleAttrServices>::get().getCurrentRideData = [mount] { return mount; };
    }
    // A panel on a fresh copy of the layout.
    RoleAttrPanel* panel(bool isself = true) {
        auto* p = onContentLayout<RoleAttrPanel>(ATTR_PANEL_LAYOUT);
        // The own or inspected flag has to be in place before setData, which picks the mount and
        // the skill source by it.
        p->setFromHeroWindow(nullptr, isself);
        return p;
    }
    // The placeholder lets a failed comparison tell an unbound label from one with empty text.
    static std::string txt(const engine::Ref<engine::ui::UILabel>& l) { return l ? l->text() : "<none>"; }
    // An unbound label counts as off, just like a hidden one.
    static bool on(const engine::Ref<engine::ui::UILabel>& l) { return l && l->gameObject()->activeSelf(); }
    static bool on(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // Needs a bound label, as it dereferences without a check.
    static float x(const engine::Ref<engine::ui::UILabel>& l) {
        return l->gameObject()->transform()->localPosition().x;
    }

    GameObject* root = nullptr;
};

// ---------------------------------------------------------------- one row

struct RowCase {
    // Used only to name the case in a failure's trace.
    const char* name;
    int32_t key;
    int64_t value;
    const char* shownName;
    const char* shownValue;
};

// Covers how the unit follows the key: 1500 becomes 1.5s, and percentages are kept in tenths, so
// 125 reads +12.5% and 30 reads +3%.
TEST_F(RoleAttrPanelTest, ARowNamesAndWritesItsAttributeByKind) {
    const RowCase cases[] = {
        // Keys without a name of their own take the attribute's common name.
        {"seconds", A::ATTR_ATTACK_CD, 1500, "Attack Interval:", "1.5s"},
        {"percentage inside the attack range", 3916, 125, "Critical:", "+12.5%"},
        {"percentage outside the range", 3942, 30, "HP:", "+3%"},
        {"force power", 3908, 700, "Attack", "700"},
        {"magic power percentage", 3938, 55, "Attack", "+5.5%"},
        {"magic hit", 3922, 10, "Hit", "+1%"},
        {"force without a mount", A::ATTR_FORCE, 800, "Strength:", "800"},
    };
    auto* tmpl = root->findChild("node/contentview/content/attrnode/attrNode");
    ASSERT_TRUE(tmpl);
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        RoleAttrCell row;
        // Each case binds a fresh copy, so the add label's state cannot come from the case before.
        row.setCellGo(engine::Instantiate(tmpl, tmpl->parent()));
        auto h = hero(7, 2, 101);
        h->init(c.key, c.value);
        // No ride hook is installed in this test, so even the force key, which can show a share,
        // keeps its whole value and hides the add label.
        row.setAttrType(c.key, *h, true);
        EXPECT_EQ(txt(row.p_attrstrLb), c.shownName);
        EXPECT_EQ(txt(row.p_attrLb), c.shownValue);
        EXPECT_FALSE(on(row.p_attrAddLb));
        // Checks that the value follows the measured name, whose width differs from case to case,
        // and does not sit at a fixed x.
        EXPECT_FLOAT_EQ(x(row.p_attrLb), x(row.p_attrstrLb) + static_cast<float>(row.p_attrstrLb->width()) + 4.0f);
    }
}

// Runs several keys and mounts through one row on purpose, since a share left over from an earlier
// call would only show up on a reused row.
TEST_F(RoleAttrPanelTest, TheMountsShareOfAMainAttributeStandsBesideTheHerosOwn) {
    auto* tmpl = root->findChild("node/contentview/content/attrnode/attrNode");
    RoleAttrCell row;
    row.setCellGo(engine::Instantiate(tmpl, tmpl->parent()));
    auto h = hero(7, 2, 101);
    h->init(A::ATTR_FORCE, int64_t{800});
    h->init(A::ATTR_MAGIC, int64_t{300});
    h->init(3908, int64_t{50});

    ride({{A::ATTR_FORCE, 120}});
    // The record holds the total, so the mount's 120 is taken out of the 800 and shown beside the
    // remaining 680.
    row.setAttrType(A::ATTR_FORCE, *h, true);
    EXPECT_EQ(txt(row.p_attrLb), "680");
    ASSERT_TRUE(on(row.p_attrAddLb));
    EXPECT_EQ(txt(row.p_attrAddLb), "+120");
    // The add label is measured from the value's right edge, which only fits if the value was
    // rewritten to 680 before the placement.
    EXPECT_FLOAT_EQ(x(row.p_attrAddLb), x(row.p_attrLb) + static_cast<float>(row.p_attrLb->width()) + 4.0f);

    // A mount without the key keeps the whole value and shows its share of nothing.
    row.setAttrType(A::ATTR_MAGIC, *h, true);
    EXPECT_EQ(txt(row.p_attrLb), "300");
    EXPECT_EQ(txt(row.p_attrAddLb), "+0");

    // A later non-main attribute on the same row hides the share left from before.
    row.setAttrType(3908, *h, true);
    EXPECT_EQ(txt(row.p_attrLb), "50");
    EXPECT_FALSE(on(row.p_attrAddLb));

    // An inspected player's hero counts that player's mount, not the one the player rides.
    row.setAttrType(A::ATTR_FORCE, *h, false);
    EXPECT_EQ(txt(row.p_attrLb), "800") << "an inspected player without a mount";
    EXPECT_FALSE(on(row.p_attrAddLb));
    qz_net::inspect_role_base_s2c insp;
    qz_net::horse mount;
    mount.horseid = 99;
    mount.attrs = {kv64(A::ATTR_FORCE, 200)};
    insp.horse = {mount};
    // Once the reply has been received, the inspected player's mount is available and the same
    // call gives 800 - 200 = 600.
    receive(insp);
    row.setAttrType(A::ATTR_FORCE, *h, false);
    EXPECT_EQ(txt(row.p_attrLb), "600");
    EXPECT_EQ(txt(row.p_attrAddLb), "+200");
}

// ---------------------------------------------------------------- the panel

TEST_F(RoleAttrPanelTest, TheAttackKeysFollowTheAttackTypeAndTheLordFightsByMagic) {
    struct Case {
        const char* name;
        World::BaseDataPtr record;
        std::array<int32_t, 3> keys;
    };
    const Case cases[] = {
        {"physical hero", hero(7, 2, 101), {3908, 3934, 3918}},
        {"magical hero", hero(8, 2, 102), {3912, 3938, 3922}},
        {"the lord", hero(9, 1, 1), {3912, 3938, 3922}},
    };
    // One panel takes all the cases in turn, so every fill has to overwrite the keys that the
    // previous one left.
    RoleAttrPanel* p = panel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p->setData(c.record);
        EXPECT_EQ(p->attrorder[0], c.keys[0]);
        EXPECT_EQ(p->attrorder[9], c.keys[1]);
        EXPECT_EQ(p->attrorder[14], c.keys[2]);
        ASSERT_EQ(p->m_attrcells.size(), 21u);
        // Place 14 holds 3918 or 3922 depending on the case, and both keys share this name.
        EXPECT_EQ(txt(p->m_attrcells[14].p_attrstrLb), "Hit");
    }
    EXPECT_EQ(txt(p->m_attrtitle), "Lord Attributes");
    // Going from the lord back to a hero shows that the title is chosen anew on each fill.
    p->setData(hero(7, 2, 101));
    EXPECT_EQ(txt(p->m_attrtitle), "Hero Attributes");
    // Two columns 215 apart, rows 31 apart.
    const auto pos = [&](size_t i) { return p->m_attrcells[i].p_cellgo->transform()->localPosition(); };
    // Cell 3 lies in the second column of the second row: 3 % 2 = 1 and 3 / 2 = 1.
    EXPECT_FLOAT_EQ(pos(3).x, 215.0f);
    EXPECT_FLOAT_EQ(pos(3).y, -31.0f);
    // The last of the 21 cells stands alone in the eleventh row: 20 / 2 = 10, and 10 * 31 = 310.
    EXPECT_FLOAT_EQ(pos(20).x, 0.0f);
    EXPECT_FLOAT_EQ(pos(20).y, -310.0f);
}

// Every row of the tab, for a hero of either attack type, names its attribute in the package's own
// words: none reads a bare colon before its value.
TEST_F(RoleAttrPanelTest, EveryRowNamesItsAttribute) {
    RoleAttrPanel* p = panel();
    for (const auto& record : {hero(7, 2, 101), hero(8, 2, 102)}) {
        p->setData(record);
        ASSERT_EQ(p->m_attrcells.size(), RoleAttrPanel::ATTR_COUNT);
        for (size_t i = 0; i < p->m_attrcells.size(); ++i) {
            const std::string name = txt(p->m_attrcells[i].p_attrstrLb);
            // The argument is a set of characters, not a phrase: the search finds nothing when the
            // name is empty or made only of colons and spaces.
            EXPECT_NE(name.find_first_not_of(": "), std::string::npos)
                << "row " << i << " (key " << p->attrorder[i] << ") reads \"" << name << "\"";
        }
        // Also shows that the key is listed: an unlisted one would give index 0, the attack row,
        // whose name differs.
        EXPECT_EQ(txt(p->m_attrcells[static_cast<size_t>(p->getAttrDetainIndexByAttrKey(A::ATTR_AP))].p_attrstrLb),
                  "Action Points:");
    }
}

TEST_F(RoleAttrPanelTest, AnAttributeChangeRedrawsOnlyAListedKeyOfTheVariantShown) {
    RoleAttrPanel* p = panel();
    auto h = hero(7, 2, 101);
    // Both variants get a value, so that a row showing the wrong one can be told from its number.
    h->init(3908, int64_t{100});
    h->init(3912, int64_t{200});
    p->setData(h);
    EXPECT_TRUE(p->getIsHaveAttrInDetail(3908));
    EXPECT_FALSE(p->getIsHaveAttrInDetail(3912));
    EXPECT_EQ(p->getAttrDetainIndexByAttrKey(3016), 19);
    // Not listed, yet 0 is also the place of 3908. This is why the index alone cannot decide
    // whether a row should be redrawn.
    EXPECT_EQ(p->getAttrDetainIndexByAttrKey(3912), 0);

    // The record is changed before the call, because the redraw reads the record and not the
    // values passed in.
    h->init(3912, int64_t{999});
    // Without the listing test, index 0 would be used and the first row would show 999 in place of
    // 100.
    p->undateAttr(3912, World::AttrValue(int64_t{999}), World::AttrValue(int64_t{200}));
    EXPECT_EQ(txt(p->m_attrcells[0].p_attrLb), "100") << "magic power is not shown for a physical hero";

    h->init(3908, int64_t{150});
    p->undateAttr(3908, World::AttrValue(int64_t{150}), World::AttrValue(int64_t{100}));
    EXPECT_EQ(txt(p->m_attrcells[0].p_attrLb), "150");
}

TEST_F(RoleAttrPanelTest, SkillLinesFallBackToTheTableRowAndALongNormalLinePushesTheActiveOneDown) {
    // Own hero without a skill set, and an inspected hero the reply did not describe: both read
    // the skills of their table row.
    for (bool isself : {true, false}) {
        // Hero 102 names skills 11 and 13 in its table row, so both sources must end with Cut and
        // Bolt when they know nothing of the hero.
        SCOPED_TRACE(isself ? "own" : "inspected");
        RoleAttrPanel* p = panel(isself);
        p->setData(hero(7, 2, 102));
        EXPECT_EQ(txt(p->m_normalLb), "Cut:  cuts once");
        EXPECT_EQ(txt(p->m_talentLb), "Bolt:  burns one");
        EXPECT_TRUE(on(p->m_talentnode));
        EXPECT_EQ(txt(p->m_skilltitle), "Battle Skill");
    }

    RoleAttrPanel* p = panel();
    std::string longDesc;
    for (int i = 0; i < 120; ++i) {
        longDesc += "storm ";
    }
    // The description is spliced between two raw strings; it has only letters and spaces, so it
    // needs no escaping. It is fed before setData, since the line's text is resolved during the
    // fill.
    tables.feed(R"({"skill_proto": {"11": {"name": "Cut", "type": 1, "effect_desc": ")" + longDesc + R"("}}})");
    p->setData(hero(8, 2, 102));
    const int32_t h = p->m_normalLb->height();
    // Without wrapping, the checks below would follow the short-text path and prove nothing about
    // the push.
    ASSERT_GT(h, 52) << "the long line wraps";
    // The shift equals the height beyond 52: a line of 100 would put the active skill at -176,
    // which is 48 below its usual -128.
    EXPECT_FLOAT_EQ(p->m_talentnode->transform()->localPosition().y, static_cast<float>(52 - h - 128));
    // The long line counts in full, and the active skill counts for at least 60 even when its own
    // text is lower.
    const int32_t block = h + 120 + std::max(60, p->m_talentLb->height());
    EXPECT_EQ(p->m_skillbg->height(), block);
    // No special skills: the content is the first two blocks.
    EXPECT_FALSE(on(p->m_specialnode));
    EXPECT_EQ(p->m_contentHeight, 370 + block + 76);
}

TEST_F(RoleAttrPanelTest, TheLordShowsItsNormalSkillOnlyAndArabicPutsTheDescriptionFirst) {
    // Set before the fill, as the order of name and description is fixed when the text is written.
    GameLanguageManager::Instance().setLan(ELanguage::AR);
    RoleAttrPanel* p = panel();
    // Type 1 with prototype 1 leads to the lord's table row and from there to skill 31, Crown.
    p->setData(hero(9, 1, 1));
    EXPECT_EQ(txt(p->m_normalLb), "rules  Crown:");
    EXPECT_FALSE(on(p->m_talentnode));
    EXPECT_FALSE(on(p->m_specialdes));
    EXPECT_FALSE(on(p->m_specialnode));
    EXPECT_EQ(txt(p->m_skilltitle), "Normal Attack");
    // The lord's block has no active skill, so it is the normal text, counted as at least 52, plus
    // 70.
    const int32_t block = std::max(52, p->m_normalLb->height()) + 70;
    EXPECT_EQ(p->m_skillbg->height(), block);
    EXPECT_EQ(p->m_contentHeight, 370 + block + 76);

    // A hero's active line keeps the name first in Arabic too.
    p->setData(hero(7, 2, 101));
    EXPECT_EQ(txt(p->m_normalLb), "cuts once  Cut:");
    EXPECT_EQ(txt(p->m_talentLb), "Storm:  strikes all");
}

TEST_F(RoleAttrPanelTest, SpecialSkillsListTheLevelStillNeededAndAreRebuiltOnEachFill) {
    RoleAttrPanel* p = panel();
    // Advance 2 lies between the two cases: it meets the level of the first skill and falls short
    // of the second, which needs 4.
    p->setData(hero(7, 2, 101, 2));
    ASSERT_TRUE(on(p->m_specialnode));
    ASSERT_EQ(p->m_specialcells.size(), 2u);
    // These pointers hold only until the next setData, which destroys the entries and creates new
    // ones.
    RoleSpecialCell* reached = p->m_specialcells[0].get();
    RoleSpecialCell* ahead = p->m_specialcells[1].get();
    EXPECT_EQ(txt(reached->p_specialLb), "Iron:  hardens");
    EXPECT_FALSE(on(reached->p_conditionLb)) << "level 2 reached exactly";
    EXPECT_EQ(reached->getContentHeight(), reached->p_specialLb->height() + 10);
    ASSERT_TRUE(on(ahead->p_conditionLb));
    EXPECT_EQ(txt(ahead->p_conditionLb), "Unlocks at advance +4");
    EXPECT_EQ(ahead->getContentHeight(), ahead->p_specialLb->height() + ahead->p_conditionLb->height() + 24);
    // The second entry starts where the first ends, so its offset is the first one's height alone.
    EXPECT_FLOAT_EQ(ahead->gameObject()->transform()->localPosition().y,
                    -static_cast<float>(reached->getContentHeight()));
    const int32_t y = reached->getContentHeight() + ahead->getContentHeight();
    EXPECT_EQ(p->m_specialbg->height(), y + 20);
    const int32_t skills = p->m_skillbg->height() + 76;
    // The block's top uses the height before its own entries are added; the total below includes
    // them and a further 70.
    EXPECT_FLOAT_EQ(p->m_specialnode->transform()->localPosition().y, -static_cast<float>(370 + skills));
    EXPECT_EQ(p->m_contentHeight, 370 + skills + y + 70);

    // A second fill replaces the entries; the lord has none.
    p->setData(hero(7, 2, 101, 4));
    ASSERT_EQ(p->m_specialcells.size(), 2u);
    EXPECT_FALSE(on(p->m_specialcells[1]->p_conditionLb));
    // Switching to the lord must also remove the entries of the hero shown before, not just hide
    // their block.
    p->setData(hero(9, 1, 1));
    EXPECT_TRUE(p->m_specialcells.empty());
    EXPECT_FALSE(on(p->m_specialnode));
}

} // namespace
} // namespace kt::testing
