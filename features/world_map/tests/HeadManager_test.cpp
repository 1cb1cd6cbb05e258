// Name plates: the stars of an outpost plate in a centred row, the target arrow at its sprite's own
// size, and a plate whose template arrives after it was disposed.
#include "features/world_map/HeadManager.h"

#include "engine/GameObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/root/UIManager.h"
#include "ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Checks plates made in two ways: createFieldMonsterHead copies the template it is handed at once,
// while createNpcHead waits for onTemplateLoaded, which the test calls itself to choose the moment
// of arrival. The templates are built in code from named objects, and those names matter because
// parts are looked up by paths such as "HeadTop/TargetTag". The fixture keeps the current template
// in tmpl, and TearDown disposes the plates before it destroys that template.
class HeadManagerTest : public testing::WndTest {
protected:
    void TearDown() override {
        // Atlases are registered by name outside the fixture, so "Common" would otherwise still be
        // there for a later test.
        engine::ui::UIAtlas::unregisterAll();
        Global::use<HeadManager>().disposeAll();
        HeadManager::Instance()->doClean();
        if (tmpl) {
            engine::Object::DestroyImmediate(tmpl);
        }
        WndTest::TearDown();
    }
    // An outpost plate's layout: a top with its labels and icons, a foot with five stars 20 wide.
    engine::GameObject* monsterTemplate() {
        // Stored in the member so that TearDown destroys it. A second call in the same test would
        // lose track of the first template.
        tmpl = engine::GameObject::Create("FieldHead");
        auto* top = engine::GameObject::Create("HeadTop", tmpl);
        for (const char* n : {"Name", "Level"}) {
            engine::GameObject::Create(n, top)->AddComponent<engine::ui::UILabel>();
        }
        for (const char* n : {"NameBgSp", "BattleSP", "ItemSP", "TargetTag"}) {
            auto* sprite = engine::GameObject::Create(n, top)->AddComponent<engine::ui::UISprite>();
            sprite->setAtlasName("Common");
            // Differs from the arrow widths expected below, 80 and 160, so a target arrow left
            // unsized would be noticed.
            sprite->setWidth(30);
        }
        auto* foot = engine::GameObject::Create("FootDown", tmpl);
        for (int i = 1; i <= 5; ++i) {
            engine::GameObject::Create("Sprite" + std::to_string(i), foot)
                ->AddComponent<engine::ui::UISprite>()
                ->setWidth(20);
        }
        return tmpl;
    }
    // Gives null for an unknown path, but needs a plate whose m_head exists.
    static engine::GameObject* part(BaseHead& h, const std::string& path) {
        engine::Transform* t = h.m_head->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    engine::GameObject* tmpl = nullptr;
};

TEST_F(HeadManagerTest, StarsFormACentredRowAndTheArrowFollowsTheTarget) {
    struct Case {
        int32_t stars;
        int32_t target;
        std::vector<float> xs;
        const char* sprite;
        const char* arrow;
        int32_t arrowWidth, arrowHeight; // the arrow's own size, on the 640-wide interface
    };
    // Stars stand 20 apart, their own width, around x = 0, so the first is at -(n - 1) * 10: -20
    // for three stars, -10 for two and -40 for five.
    const std::vector<Case> cases = {
        {3, 1, {-20, 0, 20}, "yw_xingxingpingji", "jiantou", 80, 80},
        {2, 2, {-10, 10}, "yw_xingxingpingji_cao", "lanjiantou", 160, 80},
        {5, 0, {-40, -20, 0, 20, 40}, "yw_xingxingpingji", nullptr, 0, 0},
        {0, 0, {}, nullptr, nullptr, 0, 0},
    };
    auto atlas = std::make_shared<engine::ui::UIAtlas>("Common");
    // The sizes 81 and 162 come out as 80 and 160 on the plate, both scaled by 80/81, so the
    // expected size follows from the sprite and is not one fixed value.
    atlas->addSprite({"jiantou", 81, 81});
    atlas->addSprite({"lanjiantou", 162, 81});
    engine::ui::UIAtlas::registerAtlas(atlas);
    monsterTemplate();
    for (const auto& c : cases) {
        auto head = Global::use<HeadManager>().createFieldMonsterHead(tmpl);
        ASSERT_TRUE(head->m_head);
        EXPECT_EQ(head->m_head->transform()->parent()->gameObject(), Global::use<UIManager>().mainUILayer.get());
        head->setInfo(nullptr, "Camp", "lv3", 4, FieldMonsterHead::HeadBattleIconType::BATTLE, 1, 1, c.target, c.stars);
        std::vector<float> shown;
        for (int i = 1; i <= 5; ++i) {
            engine::GameObject* star = part(*head, "FootDown/Sprite" + std::to_string(i));
            // Hidden stars are left out of the list, so a plate with no stars compares equal to an
            // empty row and its null sprite name is not looked at.
            if (star->activeSelf()) {
                shown.push_back(star->transform()->localPosition().x);
                EXPECT_EQ(star->GetComponent<engine::ui::UISprite>()->spriteName(), c.sprite) << c.stars;
            }
        }
        EXPECT_EQ(shown, c.xs) << c.stars << " stars";
        engine::GameObject* arrow = part(*head, "HeadTop/TargetTag");
        EXPECT_EQ(arrow->activeSelf(), c.arrow != nullptr) << c.stars;
        if (c.arrow) {
            const auto* sprite = arrow->GetComponent<engine::ui::UISprite>();
            EXPECT_EQ(sprite->spriteName(), c.arrow);
            EXPECT_EQ(sprite->width(), c.arrowWidth) << c.arrow;
            EXPECT_EQ(sprite->height(), c.arrowHeight) << c.arrow;
        }
        // text() gives back the raw string, with the colour tags still around the name.
        EXPECT_EQ(part(*head, "HeadTop/Name")->GetComponent<engine::ui::UILabel>()->text(), "[ff5dee]Camp[-]");
        // The test still holds its shared pointer, so the plate can be inspected after the manager
        // has let it go.
        Global::use<HeadManager>().dispose(head);
        EXPECT_FALSE(head->m_head);
        EXPECT_TRUE(head->p_isdispose);
    }
    EXPECT_TRUE(Global::use<HeadManager>().getAllhead().empty());
}

TEST_F(HeadManagerTest, ATemplateArrivingAfterDisposeMakesNoPlate) {
    engine::GameObject* layout = engine::GameObject::Create("TeleporterHead");
    tmpl = layout;
    engine::GameObject::Create("Name", engine::GameObject::Create("NamePart", layout))
        ->AddComponent<engine::ui::UILabel>();
    engine::GameObject::Create("TargetTag", layout);
    // Counted after the layout is built. The layout has no parent, so only plates made from it can
    // change this number.
    const size_t before = Global::use<UIManager>().mainUILayer->childCount();

    auto gone = Global::use<HeadManager>().createNpcHead(nullptr, "Gate", false);
    Global::use<HeadManager>().dispose(gone);
    // Delivers the template by hand after the dispose. The plate must neither build its object nor
    // keep the template.
    gone->onTemplateLoaded(engine::AssetRef<engine::Object>(layout));
    EXPECT_FALSE(gone->m_head);
    EXPECT_FALSE(gone->m_headTemplate);
    EXPECT_FALSE(gone->isInit());
    EXPECT_EQ(Global::use<UIManager>().mainUILayer->childCount(), before);

    // A plate still alive is made from the same template, its arrow as last asked.
    auto kept = Global::use<HeadManager>().createNpcHead(nullptr, "Gate", false);
    // Asked for before the plate has an object, so the choice must be remembered and applied once
    // the template arrives.
    kept->setTargetSp(1);
    kept->onTemplateLoaded(engine::AssetRef<engine::Object>(layout));
    ASSERT_TRUE(kept->m_head);
    EXPECT_EQ(part(*kept, "NamePart/Name")->GetComponent<engine::ui::UILabel>()->text(), "Gate");
    EXPECT_TRUE(part(*kept, "TargetTag")->activeSelf());
    EXPECT_EQ(Global::use<UIManager>().mainUILayer->childCount(), before + 1);
}

} // namespace
} // namespace kt
