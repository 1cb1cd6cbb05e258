// The skill tab: talent values in tenths of a percent, the attack and hit by the attack type, and
// the immunity line only for heroes of the special tag.
#include "features/hero_window/skills/RoleSkillPanel.h"
#include "features/hero_window/tests/HeroWindowTestSupport.h"

#include "engine/ui/UILabel.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using A = AttrKeyDefine;

class RoleSkillPanelTest : public HeroWindowTest {
protected:
    RoleSkillPanel* panelFor(int32_t proto) {
        auto* p = onContentLayout<RoleSkillPanel>("Prefabs/UI/Role/RoleSkillPanel.prefab");
        EXPECT_TRUE(p);
        // ASSERT_TRUE needs a void function, so the helper reports with EXPECT_TRUE and hands null
        // back for the test to assert on.
        if (!p) {
            return nullptr;
        }
        auto hero = std::make_shared<World::BaseData>();
        hero->init(A::ATTR_ID, World::AttrValue(int64_t{11}));
        hero->init(A::ATTR_HERO_TYPE, World::AttrValue(int32_t{2}));
        hero->init(A::ATTR_PROTOID, World::AttrValue(proto));
        p->setData(hero);
        return p;
    }
};

TEST_F(RoleSkillPanelTest, TheAttackTypeChoosesTheValuesAndOnlyTheSpecialTagIsImmune) {
    // Both heroes share talent 7, so a difference in their values comes from attack_type alone: 2
    // reads the magic fields, 1 the force fields.
    tables.feed(R"({"talent_proto": {"7": {"force_power_p": 100, "magic_power_p": 155, "force_hit": 10,
                                            "magic_hit": 20, "resist": 5}},
                    "servant_hero_proto": {"201": {"attack_type": 2, "talent": 7},
                                           "202": {"attack_type": 1, "talent": 7, "special_tag": 1}}})");
    RoleSkillPanel* magic = panelFor(201);
    ASSERT_TRUE(magic);
    // 155 tenths of a percent show as 15.5, while 20 show as a plain 2 without a decimal. The
    // resist value 5 becomes 0.5.
    EXPECT_EQ(magic->m_attrLbs[0]->text(), "+15.5%");
    EXPECT_EQ(magic->m_attrLbs[5]->text(), "+2%");
    EXPECT_EQ(magic->m_attrLbs[7]->text(), "+0.5%");
    EXPECT_FALSE(magic->m_specialdesLb->gameObject()->activeSelf());
    // With the immunity line hidden the skill block sits at y 9; with the line shown, as for the
    // second hero, it must sit lower, below 0.
    EXPECT_EQ(magic->m_skillbg->transform()->localPosition().y, 9.0f);

    RoleSkillPanel* physical = panelFor(202);
    ASSERT_TRUE(physical);
    EXPECT_EQ(physical->m_attrLbs[0]->text(), "+10%");
    EXPECT_EQ(physical->m_attrLbs[5]->text(), "+1%");
    EXPECT_TRUE(physical->m_specialdesLb->gameObject()->activeSelf());
    EXPECT_LT(physical->m_skillbg->transform()->localPosition().y, 0.0f);
}

} // namespace
} // namespace kt::testing
