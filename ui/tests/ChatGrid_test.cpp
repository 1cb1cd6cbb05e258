/*
 * Checks how ChatGrid stacks its children, orders them and gathers layout requests. Each test
 * hangs cells of a chosen height under one host object, lays them out by calling Reposition() or
 * by running a frame, and reads the heights back through the grid's own child list. Positions
 * therefore come in the grid's order, not in the order of creation. The list is also read without
 * a layout, to test sorting alone.
 */
#include "ui/grid/ChatGrid.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/tests/UiTestSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using ::testing::ElementsAre;

class HeightCell : public QVBaseCell {
public:
    int h = 0;
    int GetContentHeight() override { return h; }
};

class ChatGridTest : public WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        host = engine::GameObject::Create("grid");
        grid = host->AddComponent<ChatGrid>();
    }
    // Parents the object directly, without AddChild(), so the grid is not told of it. The x of 5
    // and z of 3 are there to show that a layout sets x to 0 and leaves z alone; y matters only to
    // the vertical sorting.
    engine::GameObject* child(const std::string& name, int h, float y = 0) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<HeightCell>()->h = h;
        go->setParent(host);
        go->transform()->setLocalPosition({5, y, 3});
        return go;
    }
    std::vector<float> ys() const {
        std::vector<float> out;
        for (auto* c : grid->GetChildList()) {
            out.push_back(c->transform()->localPosition().y);
        }
        return out;
    }
    engine::GameObject* host = nullptr;
    ChatGrid* grid = nullptr;
};

TEST_F(ChatGridTest, AGridMadeByCodeHasEveryOptionOff) {
    EXPECT_EQ(grid->arrangement, ChatGrid::Arrangement::Horizontal);
    EXPECT_EQ(grid->sorting, ChatGrid::Sorting::None);
    EXPECT_FALSE(grid->animateSmoothly || grid->hideInactive || grid->keepWithinPanel || grid->sorted);
    EXPECT_FALSE(grid->initDone() || grid->repositionRequested());
}

TEST_F(ChatGridTest, ChildrenStackByTheirHeightsAtXZeroKeepingZ) {
    auto* a = child("a", 40);
    child("b", 25);
    auto* hidden = child("c", 60);
    child("d", 10);
    hidden->SetActive(false);
    // Each child sits below the sum of the heights before it: b at -40, c at -(40 + 25) = -65, d
    // at -(65 + 60) = -125. The last child's own height moves nothing.
    grid->Reposition();
    // An inactive child still takes its height while hideInactive is off.
    EXPECT_THAT(ys(), ElementsAre(0, -40, -65, -125));
    EXPECT_EQ(a->transform()->localPosition().x, 0);
    EXPECT_EQ(a->transform()->localPosition().z, 3);

    // The hidden child now leaves the list altogether, so d moves up from -125 to -65 and index 3
    // is past the end.
    grid->hideInactive = true;
    grid->Reposition();
    EXPECT_THAT(ys(), ElementsAre(0, -40, -65));
    EXPECT_EQ(grid->GetIndex(hidden), -1);
    EXPECT_EQ(grid->GetChild(3), nullptr);
}

TEST_F(ChatGridTest, SortingsOrderTheChildList) {
    struct Case {
        ChatGrid::Sorting sorting;
        ChatGrid::Arrangement arrangement;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {ChatGrid::Sorting::None, ChatGrid::Arrangement::Horizontal, {"b", "a", "c"}},
        {ChatGrid::Sorting::Vertical, ChatGrid::Arrangement::Horizontal, {"c", "b", "a"}}, // top first
        {ChatGrid::Sorting::Alphabetic, ChatGrid::Arrangement::Horizontal, {"a", "b", "c"}},
        {ChatGrid::Sorting::Alphabetic, ChatGrid::Arrangement::CellSnap, {"b", "a", "c"}}, // snap: no sorting
    };
    // Made in the order b, a, c with heights 0, -5 and 10, so that creation, vertical and
    // alphabetic order all differ.
    child("b", 1, 0);
    child("a", 1, -5);
    child("c", 1, 10);
    for (const Case& c : cases) {
        grid->sorting = c.sorting;
        grid->arrangement = c.arrangement;
        std::vector<std::string> names;
        for (auto* go : grid->GetChildList()) {
            names.push_back(go->name());
        }
        EXPECT_EQ(names, c.order) << static_cast<int>(c.sorting);
    }
    // The older switch turns None into Alphabetic once.
    grid->arrangement = ChatGrid::Arrangement::Horizontal;
    // The last case left Alphabetic here; without this reset the final check would hold even if
    // the switch did nothing.
    grid->sorting = ChatGrid::Sorting::None;
    grid->sorted = true;
    grid->Reposition();
    EXPECT_FALSE(grid->sorted);
    EXPECT_EQ(grid->sorting, ChatGrid::Sorting::Alphabetic);
}

TEST_F(ChatGridTest, RequestsWithinAFrameGiveOneLayoutOnTheNext) {
    int layouts = 0;
    grid->onReposition = [&] { ++layouts; };
    frame(); // the start lays out once
    EXPECT_EQ(layouts, 1);
    EXPECT_TRUE(grid->initDone());

    // x is only parented, y and z each go through AddChild(), and a direct request follows; the
    // next frame still lays out once and the one after it not at all.
    auto* kept = child("x", 30);
    grid->AddChild(child("y", 20));
    grid->AddChild(child("z", 5));
    grid->setRepositionNow(true);
    EXPECT_EQ(layouts, 1);
    frame();
    EXPECT_EQ(layouts, 2);
    frame();
    EXPECT_EQ(layouts, 2);
    EXPECT_THAT(ys(), ElementsAre(0, -30, -50));

    // Removing a child that stays parented keeps it in the next layout.
    EXPECT_TRUE(grid->RemoveChild(kept));
    frame();
    EXPECT_EQ(layouts, 3);
    EXPECT_EQ(grid->GetIndex(kept), 0);
    // A failed removal asks for no layout, and neither does passing false below, so the count
    // stays at 3.
    EXPECT_FALSE(grid->RemoveChild(engine::GameObject::Create("stranger")));
    grid->setRepositionNow(false);
    frame();
    EXPECT_EQ(layouts, 3);
}

} // namespace
} // namespace kt::testing
