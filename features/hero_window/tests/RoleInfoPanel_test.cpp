// The hero information panel: the lord's and a hero's name, stars, attack type and badge, the
// fight row's layout, and an inspected player's name kept out of the label's markup.
#include "features/hero_window/tests/RoleWndTestSupport.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "protocol/hero_roster.h"
#include "ui/utils/UIUtils.h"
#include "world/model/UIModelShow.h"

#include <gtest/gtest.h>

#include <utility>

namespace kt {
namespace {

class RoleInfoPanelTest : public testing::RoleWndTest {
protected:
    RoleInfoPanel* panel() {
        RoleWnd* w = openRole();
        return w ? w->infoPanel() : nullptr;
    }
    static int32_t starsShown(const RoleInfoPanel& p) {
        int32_t n = 0;
        for (const auto& s : p.m_starsps.stars) {
            n += s && s->gameObject()->activeSelf() ? 1 : 0;
        }
        return n;
    }
};

TEST_F(RoleInfoPanelTest, TheLordAndAHeroShowTheirOwnStarsTypeAdvanceAndBadge) {
    RoleInfoPanel* p = panel();
    ASSERT_TRUE(p);
    struct Case {
        int64_t hero;
        int32_t stars;
        float firstStar;
        const char* type;
        const char* typeSprite;
        bool advanceShown;
        const char* advance;
        bool badge;
    };
    const Case cases[] = {
        // The lord's title row: four stars.
        {LORD, 4, 31, "Mage", "mofa", false, "", true},
        {11, 5, 15, "Warrior", "wuli", false, "", false},
        {12, 3, 46, "Mage", "mofa", true, "+3", false},
        {13, 6, 0, "Warrior", "wuli", false, "", false},
    };
    for (const Case& c : cases) {
        p->setRoleId(hero(c.hero));
        EXPECT_EQ(starsShown(*p), c.stars) << c.hero;
        EXPECT_EQ(p->m_starsps.stars[0]->transform()->localPosition().x, c.firstStar) << c.hero;
        EXPECT_EQ(p->m_typeLb->text(), c.type) << c.hero;
        EXPECT_EQ(p->m_typeSp->spriteName(), c.typeSprite) << c.hero;
        EXPECT_EQ(p->m_addlevelLb->gameObject()->activeSelf(), c.advanceShown) << c.hero;
        if (c.advanceShown) {
            EXPECT_EQ(p->m_addlevelLb->text(), c.advance);
        }
        EXPECT_EQ(p->m_titleSp->gameObject()->activeSelf(), c.badge) << c.hero;
        EXPECT_EQ(p->m_starsps.stars[0]->spriteName(), "xingxing") << c.hero;
    }
    // The lord's model is its row's; a hero's model id comes from its kind and advance.
    p->setRoleId(hero(LORD));
    EXPECT_EQ(p->modelView()->getResId(), 7);
}

TEST_F(RoleInfoPanelTest, TheNameAndItsTagStandCentredAsOneLineTheTagRightAfterTheName) {
    RoleInfoPanel* p = panel();
    ASSERT_TRUE(p);
    const engine::Transform* title = p->m_nameLb->transform()->parent();
    // The lord with the title badge, a hero with its advance, a hero with neither.
    for (const auto& [id, tagged] : {std::pair{LORD, true}, {int64_t{12}, true}, {int64_t{11}, false}}) {
        p->setRoleId(hero(id));
        const float nameEnd = UIUtils::drawnRightIn(p->m_nameLb.get(), title);
        const float nameStart = nameEnd - static_cast<float>(p->m_nameLb->printedWidth());
        const float tagStart = UIUtils::drawnRightIn(p->m_tagnode.get(), title) - p->m_tagnode->width();
        const float lineEnd = tagged ? tagStart + p->m_tagnode->width() : nameEnd;
        EXPECT_NEAR(nameStart, -lineEnd, 1.0f) << id;
        EXPECT_NEAR(tagStart, nameEnd + 4.0f, 1.0f) << id;
    }
}

TEST_F(RoleInfoPanelTest, AHeroOfAKindWithNoRowNamesNoAttackType) {
    RoleInfoPanel* p = panel();
    ASSERT_TRUE(p);
    qz_net::hero_add_s2c added;
    added.heros = {testing::heroRec({14, 2, 199, 10})};
    receive(added);
    ASSERT_TRUE(hero(14));
    // Shown for a hero of a known kind, gone for one whose kind the table lacks, back for the next.
    for (const auto& [id, shown] : {std::pair{int64_t{12}, true}, {int64_t{14}, false}, {int64_t{11}, true}}) {
        p->setRoleId(hero(id));
        EXPECT_EQ(p->m_typeLb->gameObject()->activeSelf(), shown) << id;
        EXPECT_EQ(p->m_typeSp->gameObject()->activeSelf(), shown) << id;
    }
    EXPECT_EQ(p->m_typeLb->text(), "Warrior");
}

TEST_F(RoleInfoPanelTest, TheFightRowCentresSpriteAndLabelOn170Units) {
    RoleInfoPanel* p = panel();
    ASSERT_TRUE(p);
    p->m_fightSp->setWidth(40);
    p->onFightValueChange();
    // The row is the sprite and the power as drawn, whatever box the label keeps it to.
    const int32_t drawn = p->m_fightLb->printedWidth();
    ASSERT_GT(drawn, 0);
    ASSERT_LT(drawn, p->m_fightLb->width());
    EXPECT_EQ(p->m_fightSp->transform()->localPosition().x, static_cast<float>((170 - 40 - drawn) / 2));
    EXPECT_EQ(p->m_fightLb->transform()->localPosition().x, static_cast<float>((170 - 40 - drawn) / 2 + 20));
}

TEST_F(RoleInfoPanelTest, BeforeItsFirstRecordThePanelChangesNothing) {
    engine::GameObject* go = contentLayout("Prefabs/UI/Role/RoleWnd.prefab");
    ASSERT_TRUE(go);
    auto* p = go->findChild("Left/roleInfo")->AddComponent<RoleInfoPanel>();
    p->m_fightLb->setText("keep");
    p->onFightValueChange();
    p->playWin();
    EXPECT_EQ(p->m_fightLb->text(), "keep");
    EXPECT_EQ(p->modelView()->getResId(), 0);
}

TEST_F(RoleInfoPanelTest, AnInspectedPlayersNameAndTitleComeFromTheProfileWithItsMarkupEscaped) {
    auto profile = std::make_shared<qz_net::inspect_role_base_s2c>();
    profile->d_role.rolename = "[ff0000]Rival[-]";
    profile->d_role.role_title = 6;
    profile->heros = {testing::heroRec({501, 1, 1, 30})};
    receive(*profile);
    RoleWnd* w = openRole({int32_t(1), int32_t(0), false, Global::use<CheckOtherManager>().otherData()});
    ASSERT_TRUE(w);
    RoleInfoPanel* p = w->infoPanel();
    EXPECT_EQ(p->m_nameLb->text(), "[[]ff0000]Rival[[]-]");
    EXPECT_EQ(p->m_titleSp->spriteName(), "1zjm_huizhang6");
}

} // namespace
} // namespace kt
