/*
 * Checks a row of page markers cloned from a hidden template: how many there are, where they stand
 * and which one wears the chosen sprite. One QVGridTag is kept through a test, so setData must
 * cope with the previous row.
 */
#include "engine/ui/UISprite.h"
#include "ui/grid/QVGridTag.h"
#include "ui/tests/UiTestSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using engine::GameObject;
using ::testing::ElementsAreArray;

class QVGridTagTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        GameObject* go = GameObject::Create("tags");
        GameObject* tpl = GameObject::Create("tag", go);
        tpl->AddComponent<engine::ui::UISprite>();
        tpl->SetActive(false);
        tag = go->AddComponent<QVGridTag>();
        tag->Init(tpl->findComponent<engine::ui::UISprite>(), "dot", "dotOn", 30);
    }
    std::vector<float> xs() const {
        std::vector<float> out;
        for (auto& t : tag->tags()) {
            out.push_back(t->transform()->localPosition().x);
        }
        return out;
    }
    // Returns the first tag with the chosen sprite, or -1 when there is none.
    int chosen() const {
        for (size_t i = 0; i < tag->tags().size(); ++i) {
            if (tag->tags()[i]->spriteName() == "dotOn") {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    QVGridTag* tag = nullptr;
};

TEST_F(QVGridTagTest, TagsAreCentredOnTheObjectAndOneIsChosen) {
    struct Case {
        int total, choose;
        std::vector<float> xs;
        int chosen;
    };
    // The first tag stands at -(total - 1) * 30 / 2: five tags start at -60, four at -45. A choice
    // of -1 falls back to tag 0. The totals shrink from case to case, so surplus tags must leave
    // the list.
    const Case cases[] = {
        {5, -1, {-60, -30, 0, 30, 60}, 0},
        {4, 2, {-45, -15, 15, 45}, 2},
        {1, 0, {0}, 0},
        {0, 0, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        tag->setData(c.total, c.choose);
        EXPECT_THAT(xs(), ElementsAreArray(c.xs));
        EXPECT_EQ(chosen(), c.chosen);
        for (auto& t : tag->tags()) {
            // The template is inactive, so its copies have to be switched on.
            EXPECT_TRUE(t->gameObject()->activeSelf());
        }
    }
}

TEST_F(QVGridTagTest, ChoosingOutsideTheTagsChangesNothing) {
    tag->setData(3, 1);
    tag->setChooseIndex(3);
    tag->setChooseIndex(-1);
    EXPECT_EQ(chosen(), 1);
    tag->setChooseIndex(2);
    EXPECT_EQ(chosen(), 2);
}

} // namespace
} // namespace kt::testing
