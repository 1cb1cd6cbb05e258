/*
 * Checks how PageFlags lays out a row of page dots over a background sprite and moves a marker to
 * the current page. The page count decides how many dots are active and where they stand, and
 * UpdateSelectPage then places the marker on one of them. Positions are compared as numbers worked
 * out from the 200 by 40 background and the gap of 20 set in the fixture.
 */
#include "engine/ui/UISprite.h"
#include "ui/grid/PageFlags.h"
#include "ui/tests/UiTestSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PageFlagsTest : public CoreTest {
protected:
    PageFlags* flags(bool withBg = true) {
        GameObject* go = GameObject::Create("flags");
        if (withBg) {
            auto* bg = go->AddComponent<engine::ui::UISprite>();
            bg->setAtlasName("Common");
            bg->setDimensions(200, 40);
        }
        auto* f = go->AddComponent<PageFlags>();
        f->widthGap = 20;
        return f;
    }
    // Inactive dots are skipped because surplus dots stay in the list, switched off, when the page
    // count falls.
    static std::vector<float> activeXs(PageFlags* f) {
        std::vector<float> out;
        for (auto* d : f->dots()) {
            if (d->gameObject()->activeSelf()) {
                out.push_back(d->transform()->localPosition().x);
            }
        }
        return out;
    }
};

TEST_F(PageFlagsTest, DotsAreSpacedAcrossTheBackgroundWithTheMarkerOnTheCurrentPage) {
    PageFlags* f = flags();
    f->setMaxPage(4);
    // The row is centred on the width: four dots span 3 * 20 = 60, so the first stands at (200 -
    // 60) / 2 = 70.
    EXPECT_THAT(activeXs(f), ElementsAre(70, 90, 110, 130));
    EXPECT_FLOAT_EQ(f->dots()[0]->transform()->localPosition().y, -20);
    EXPECT_EQ(f->dots()[0]->spriteName(), "yebiaodi");
    EXPECT_EQ(f->dots()[0]->width(), 28);
    ASSERT_NE(f->marker(), nullptr);
    EXPECT_EQ(f->marker()->spriteName(), "yebiaodangqianye");
    EXPECT_FLOAT_EQ(f->marker()->transform()->localPosition().x, 70);
    f->UpdateSelectPage(3);
    EXPECT_FLOAT_EQ(f->marker()->transform()->localPosition().x, 110);
    // Pages count from 1, so page 3 is the dot at 110, and 0 falls back to the first dot.
    f->UpdateSelectPage(0);
    EXPECT_FLOAT_EQ(f->marker()->transform()->localPosition().x, 70);
    // Writing 0 changes nothing.
    f->setMaxPage(0);
    EXPECT_EQ(f->MaxPage(), 4);
}

TEST_F(PageFlagsTest, ChangingThePageCountReusesTheDotsAndKeepsTheMarkerApart) {
    PageFlags* f = flags();
    f->setMaxPage(3);
    // This is a copy of the list, so the old pointers can still be compared after the count
    // changes.
    const auto first = f->dots();
    f->setMaxPage(5);
    ASSERT_EQ(f->dots().size(), 5u);
    EXPECT_EQ(f->dots()[0], first[0]);
    EXPECT_THAT(activeXs(f), ElementsAre(60, 80, 100, 120, 140));
    EXPECT_EQ(f->marker()->spriteName(), "yebiaodangqianye");
    f->setMaxPage(2);
    EXPECT_THAT(activeXs(f), ElementsAre(90, 110));
    EXPECT_EQ(f->dots().size(), 5u);
    // A page beyond the dots leaves the marker on the last one.
    f->UpdateSelectPage(7);
    EXPECT_FLOAT_EQ(f->marker()->transform()->localPosition().x, 110);
}

TEST_F(PageFlagsTest, WithoutABackgroundNoDotIsBuilt) {
    PageFlags* f = flags(false);
    f->setMaxPage(3);
    EXPECT_TRUE(f->dots().empty());
    EXPECT_EQ(f->marker(), nullptr);
    f->UpdateSelectPage(2);
    EXPECT_THAT(logText(), HasSubstr("please set bg for PageFlag!!!"));
}

} // namespace
} // namespace kt::testing
