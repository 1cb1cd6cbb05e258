// The press-to-show item tips on single widgets, and the star row's positions.
#include "features/items/ItemTipWidgets.h"
#include "features/items/tests/ItemTestSupport.h"

#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class ItemTipWidgetsTest : public testing::ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        // The two protos differ only in type: 100 (type 1) stands for an item with its own window,
        // 700 (type 0) for one that gets the plain tip. The tables are fed after the base SetUp,
        // which prepares the fixture they go into.
        tables.feed(R"({"item_proto": {"100": {"type": 1}, "700": {"type": 0}}})");
        // Both tip hooks write into `seen`, so a test can check the order of closing and opening
        // as well as the tips themselves. They capture `this`; the base TearDown resets ItemHooks,
        // so they do not outlive the fixture.
        ItemHooks::get().openItemTip = [this](int32_t p, engine::GameObject*, int32_t off) {
            record("tip " + std::to_string(p) + " at " + std::to_string(off));
        };
        ItemHooks::get().closeItemTip = [this] { record("close"); };
    }
    static void press(engine::GameObject* go, bool down) { engine::ui::UIEventListener::get(go)->onPress(go, down); }
};

TEST_F(ItemTipWidgetsTest, StarsStartCentredOrLeftAndHideTheRest) {
    struct Case {
        int32_t type, num;
        int32_t firstX; // -1: none shown
    };
    // Stars stand 27 apart, and a centred row starts at half the width of the missing ones: three
    // stars leave four out, so 4 * 27 / 2 = 54, while seven leave none out and start at 0.
    const Case cases[] = {
        {BaseStar::p_positioncenter, 3, 54}, {BaseStar::p_positioncenter, 7, 0}, {BaseStar::p_positionLeft, 3, 0},
        {BaseStar::p_positioncenter, 0, -1}, {BaseStar::p_positioncenter, 9, 0}, // more than seven shows seven
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        auto* go = engine::GameObject::Create("stars");
        // One star is put under the root here; the component is what brings `m_starsps` to seven.
        engine::GameObject::Create("star", go)->AddComponent<engine::ui::UISprite>();
        auto* stars = go->AddComponent<BaseStar>();
        stars->p_positiontype = c.type;
        stars->setStarNum(c.num);
        ASSERT_EQ(stars->m_starsps.size(), 7u);
        const int32_t shown = std::min(std::max(c.num, 0), 7);
        for (int32_t i = 0; i < 7; ++i) {
            engine::GameObject* s = stars->m_starsps[static_cast<size_t>(i)]->gameObject();
            EXPECT_EQ(s->activeSelf(), i < shown) << i;
            if (i < shown) {
                // For three centred stars this expects x = 54, 81 and 108.
                EXPECT_FLOAT_EQ(s->transform()->localPosition().x, static_cast<float>(c.firstX + 27 * i));
                EXPECT_FLOAT_EQ(s->transform()->localPosition().y, 0.0f);
            }
        }
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(ItemTipWidgetsTest, APressShowsTheTipUnlessTheItemHasItsOwnWindow) {
    auto* go = engine::GameObject::Create("price");
    go->AddComponent<engine::ui::UISprite>();
    auto* tips = go->AddComponent<BaseResTips>();
    tips->setProtoId(3, 80, true);
    ASSERT_TRUE(tips->getIsReady());
    press(go, true);
    press(go, false);
    tips->setProtoId(100, 60, false); // equipment: its own window, no tip
    press(go, true);
    tips->setProtoId(700, 40, false);
    press(go, true);
    // A press closes whatever is open before it shows a tip, and a release closes again. Proto 100
    // therefore leaves a single "close", the fourth entry, with no tip after it.
    EXPECT_EQ(seen, (std::vector<std::string>{"close", "tip 3 at 80", "close", "close", "close", "tip 700 at 40"}));

    auto* title = engine::GameObject::Create("title");
    auto* t = title->AddComponent<BaseTitleTips>();
    seen.clear();
    press(title, true); // no data yet: nothing
    t->setProtoId(700, 80);
    press(title, true);
    // Destroyed before the check on purpose: the last expected "close" comes from the widget going
    // away while its tip is still up, as no release was sent.
    engine::Object::DestroyImmediate(title);
    EXPECT_EQ(seen, (std::vector<std::string>{"close", "tip 700 at 80", "close"}));
    engine::Object::DestroyImmediate(go);
}

} // namespace
} // namespace kt
