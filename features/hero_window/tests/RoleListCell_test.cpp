// The hero cells: what the strip's cell shows for the lord, a mount and a hero in or out of the
// line-up, and the selection cell's attack value and centred stars.
#include "features/hero_window/tests/RoleWndTestSupport.h"

#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Checks both hero cells by giving them records and reading their widgets back. The fixture adds
// nothing to RoleWndTest. The first test opens the whole window and works on the cells its strip
// already made, while the second needs no open window: it copies one row out of a layout and
// drives that copy alone. Both go through SetData, and both reuse a cell for a second record, so
// what the earlier record left on the cell must be replaced as well.
class RoleListCellTest : public testing::RoleWndTest {};

TEST_F(RoleListCellTest, TheStripCellShowsCaptionOrLineUpButtonByKind) {
    RoleWndHooks::get().rideRecord = nullptr;
    RoleWnd* w = openRole();
    ASSERT_TRUE(w);
    auto mount = std::make_shared<World::BaseData>(
        std::vector<qz_net::kvobject>{qz_net::kvobject(AttrKeyDefine::ATTR_HERO_TYPE, qz_net::KvValue(uint8_t(3))),
                                      testing::kv(AttrKeyDefine::ATTR_PROTOID, 101)},
        int64_t{601}, std::vector<qz_net::kvobject>{});
    // Not every column is checked in every row. The caption is read only where main is set, and
    // the button sprite with its turn only where assistant is set, so the "" and 0 in the other
    // rows are fillers.
    struct Case {
        const char* what;
        World::BaseDataPtr record;
        bool main, assistant, goBtn, tag;
        const char* caption;
        const char* button;
        float turn;
        int32_t plate;
    };
    const Case cases[] = {
        {"the lord", hero(LORD), true, false, false, true, "Lord", "", 0, 28},
        {"a mount", mount, true, false, true, false, "Mounts", "", 0, 28},
        {"a placed hero", hero(11), false, true, true, true, "", "jiugongge_xiaoanniu_huang", 180, 28},
        {"a hero outside", hero(12), false, true, true, false, "", "jiugongge_xiaoanniu_lan", 0, 28},
        {"a six-star hero", hero(13), false, true, true, false, "", "jiugongge_xiaoanniu_lan", 0, 28},
    };
    // Read before the loop, because a record without a cell of its own is put into the lord's cell
    // there.
    EXPECT_EQ(w->cellOf(LORD)->m_portrait.frame->spriteName(), "zhujiaotouxiangkuang");
    for (const Case& c : cases) {
        auto* cell = w->cellOf(c.record->getValueInt64(AttrKeyDefine::ATTR_ID));
        // A record without a cell in the strip borrows the lord's. The lord's own row therefore
        // stands first in the table, while that cell still holds his record.
        if (!cell) {
            cell = w->cellOf(LORD);
            cell->SetData(c.record);
        }
        ASSERT_TRUE(cell) << c.what;
        EXPECT_EQ(cell->m_mainbottom->activeSelf(), c.main) << c.what;
        EXPECT_EQ(cell->m_assistantbottom->activeSelf(), c.assistant) << c.what;
        EXPECT_EQ(cell->m_portrait.tag->gameObject()->activeSelf(), c.tag) << c.what;
        EXPECT_EQ(cell->m_goBtn->activeSelf(), c.goBtn) << c.what;
        if (c.main) {
            EXPECT_EQ(cell->m_leaderLb->text(), c.caption) << c.what;
        }
        if (c.assistant) {
            EXPECT_EQ(cell->m_goBtn->GetComponent<engine::ui::UIButton>()->normalSprite(), c.button) << c.what;
            EXPECT_EQ(cell->m_goBtnSp->transform()->localEulerAngles().z, c.turn) << c.what;
        }
        EXPECT_EQ(cell->m_portrait.levelPlate->width(), c.plate) << c.what;
    }
    // Level 100 takes the wide plate.
    hero(13)->init(AttrKeyDefine::ATTR_LEVEL, int16_t(100));
    // The level was changed in the record itself, so the cell is told to read it again.
    w->cellOf(13)->updateLevel();
    EXPECT_EQ(w->cellOf(13)->m_portrait.levelPlate->width(), 36);
    // The lord's title has four stars: centred on six places 14 apart.
    RoleCell* lord = w->cellOf(12);
    // A hero's cell takes the lord's record here, so the stars must be laid out anew for the new
    // title.
    lord->SetData(hero(LORD));
    // Four stars leave two of the six places empty, one on each side: (6 - 4) / 2 * 14 = 14. The
    // star at index 4 is the fifth and stays hidden.
    EXPECT_EQ(lord->m_starsps.stars[0]->transform()->localPosition().x, 14.0f);
    EXPECT_FALSE(lord->m_starsps.stars[4]->gameObject()->activeSelf());
}

TEST_F(RoleListCellTest, TheSelectionCellShowsTheAttackOfTheHerosKindAndCentresItsStars) {
    // The selection window's own row template, as its list copies it.
    engine::GameObject* wnd = contentLayout("Prefabs/UI/Role/RoleSelectWnd.prefab");
    ASSERT_TRUE(wnd);
    engine::GameObject* tmpl = wnd->findChild("RoleSelectCell");
    ASSERT_TRUE(tmpl);
    engine::GameObject* go = engine::Instantiate(tmpl, wnd);
    // Makes the copy active whatever state the template was saved in.
    go->SetActive(true);
    auto* cell = go->AddComponent<RoleSelectCell>();
    struct Case {
        int64_t id;
        int32_t proto;
        const char* attack;
        float firstStar;
        int32_t starsShown;
    };
    // 101 is physical with five stars, 102 magical with three.
    const Case cases[] = {{21, 101, "70", 9, 5}, {22, 102, "90", 27, 3}};
    for (const Case& c : cases) {
        // Each record carries both powers, 70 and 90, so only the kind that comes with the proto
        // id can decide which one is shown.
        auto rec = std::make_shared<World::BaseData>(
            std::vector<qz_net::kvobject>{testing::kv(AttrKeyDefine::ATTR_PROTOID, c.proto),
                                          testing::kv(AttrKeyDefine::ATTR_FORCE_POWER, 70),
                                          testing::kv(AttrKeyDefine::ATTR_MAGIC_POWER, 90)},
            c.id, std::vector<qz_net::kvobject>{});
        // The same cell serves both rows. Going from five stars to three, it has to hide two that
        // the first record had shown, and the count below runs over the whole array to catch one
        // left on.
        cell->SetData(rec);
        EXPECT_EQ(cell->m_attackLb->text(), c.attack) << c.proto;
        EXPECT_EQ(cell->m_starsps.stars[0]->transform()->localPosition().x, c.firstStar) << c.proto;
        int32_t shown = 0;
        for (const auto& s : cell->m_starsps.stars) {
            shown += s->gameObject()->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.starsShown) << c.proto;
    }
}

} // namespace
} // namespace kt
