// The player head: the level badge by the level's width, the name only when asked and never read
// as markup, a head icon of 0 keeping the template's, the grey look undone, and a tap taken by the
// owner's action.
#include "features/hero_window/BaseRoleCell.h"
#include "features/hero_window/tests/HeroWindowTestSupport.h"

#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace kt {
namespace {

using A = AttrKeyDefine;

// Builds real cells from the content folder's layout and drives them through SetData with
// hand-made hero records, then reads the cell's own widgets. A test calls make first, which sets
// the name option before any data arrives, then passes it a record from player. No window or
// server takes part, so the tap is made by calling the cell's click method directly.
class BaseRoleCellTest : public testing::HeroWindowTest {
protected:
    BaseRoleCell* make(bool showName) {
        std::ifstream in(kt::testing::contentDir() + "/Prefabs/UI/Role/BaseRoleCell.prefab");
        std::stringstream ss;
        ss << in.rdbuf();
        auto parsed = engine::PrefabIO::parse("Role/BaseRoleCell", ss.str());
        EXPECT_TRUE(parsed);
        if (!parsed) {
            // The expectation above has already failed the test; the null makes the caller's
            // ASSERT_TRUE stop before the cell is used.
            return nullptr;
        }
        // The fixture holds the parsed template; a second make in one test replaces it, so only
        // the latest is kept here.
        tmpl = *parsed;
        engine::GameObject* go = engine::Instantiate(tmpl.get(), wndLayer());
        auto* cell = go->AddComponent<BaseRoleCell>();
        cell->p_isshowName = showName;
        return cell;
    }
    // The id is fixed at 77, which both tests look for, and the icon defaults to 0.
    static World::BaseDataPtr player(int32_t level, const std::string& name, int32_t icon = 0) {
        auto d = std::make_shared<World::BaseData>();
        d->init(A::ATTR_ID, World::AttrValue(int64_t{77}));
        d->init(A::ATTR_LEVEL, World::AttrValue(level));
        d->init(A::ATTR_NAME, World::AttrValue(name));
        d->init(A::ATTR_ICON, World::AttrValue(icon));
        return d;
    }
    engine::AssetRef<engine::GameObject> tmpl;
};

TEST_F(BaseRoleCellTest, TheBadgeFitsTheLevelAndTheNameIsShownAsWritten) {
    BaseRoleCell* plain = make(false);
    ASSERT_TRUE(plain);
    plain->SetData(player(99, "x"));
    // Two digits give a badge 28 wide; the step from 99 to 100 below widens it to 36.
    EXPECT_EQ(plain->m_levelbgSp->width(), 28);
    EXPECT_EQ(plain->m_levelLb->text(), "99");
    EXPECT_FALSE(plain->m_nameLb->gameObject()->activeSelf()) << "no name unless asked";
    EXPECT_EQ(plain->m_iconSp->spriteName(), "touxiang") << "icon 0 keeps the template's head";
    plain->SetData(player(100, "x"));
    EXPECT_EQ(plain->m_levelbgSp->width(), 36);

    BaseRoleCell* named = make(true);
    ASSERT_TRUE(named);
    named->SetData(player(5, "[ff0000]Boss[-]"));
    EXPECT_TRUE(named->m_nameLb->gameObject()->activeSelf());
    // Each opening bracket becomes "[[]" while closing ones stay as they are, so "[-]" turns into
    // "[[]-]".
    EXPECT_EQ(named->m_nameLb->text(), "[[]ff0000]Boss[[]-]") << "another player's markup stays text";
    EXPECT_EQ(named->GetDataId(), GridDataId(int64_t{77}));
}

TEST_F(BaseRoleCellTest, TheOwnersActionTakesTheTapAndGreyIsUndone) {
    BaseRoleCell* cell = make(false);
    ASSERT_TRUE(cell);
    // Starts at 0, so an action that is never called cannot pass for id 77.
    int64_t tapped = 0;
    cell->onClick = [&](const World::BaseDataPtr& d) { tapped = d->getValueInt64(A::ATTR_ID); };
    cell->SetData(player(3, "y"));
    cell->onClickIcon();
    EXPECT_EQ(tapped, 77);
    // Taken after SetData and before greying, as the reference for the undo; the background is
    // held to this same colour at the end.
    const engine::Color white = cell->m_iconSp->color();
    cell->setIsGray(true);
    EXPECT_NE(cell->m_iconSp->color(), white);
    cell->setIsGray(false);
    EXPECT_EQ(cell->m_iconSp->color(), white);
    EXPECT_EQ(cell->m_bgSp->color(), white);
}

} // namespace
} // namespace kt
