/*
 * Checks the price cell's amount, its colour and its tip. The fixture replaces the cell's hooks:
 * one attaches a recording tip, the other notes the key asked for and answers with `owned`. A test
 * sets `owned`, gives the cell a resource and an amount, and reads the label.
 */
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/grid/BaseResCell.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/tests/UiTestSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using engine::GameObject;

class RecTips : public BaseResTipsBase {
public:
    std::vector<std::string> calls;
    void setProtoId(int32_t id, int32_t posydis, bool needsp) override {
        // Recorded as "id offset", with " icon" added when needsp is true.
        calls.push_back(std::to_string(id) + " " + std::to_string(posydis) + (needsp ? " icon" : ""));
    }
};

class BaseResCellTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ResCellHooks::get().addResTips = [this](GameObject& go) { return tips = go.AddComponent<RecTips>(); };
        ResCellHooks::get().attrValueInt64 = [this](int32_t key) {
            asked.push_back(key);
            return owned;
        };
        GameObject* go = GameObject::Create("price");
        GameObject::Create("ressp", go)->AddComponent<engine::ui::UISprite>();
        GameObject::Create("resLb", go)->AddComponent<engine::ui::UILabel>();
        cell = go->AddComponent<BaseResCell>();
    }
    void TearDown() override {
        // The hooks are shared and their lambdas capture this fixture, so they are reset before it
        // goes.
        ResCellHooks::reset();
        CoreTest::TearDown();
    }
    static engine::Color rgb(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

    BaseResCell* cell = nullptr;
    RecTips* tips = nullptr;
    int64_t owned = 0;
    std::vector<int32_t> asked;
};

TEST_F(BaseResCellTest, TheAmountIsRedWhenThePlayerOwnsLessAndGoldOtherwise) {
    owned = 999;
    cell->setResData(ResourceTypeDefine::GOLD, 1000);
    EXPECT_EQ(cell->resLb()->text(), "1000");
    EXPECT_EQ(cell->resLb()->color(), rgb(240, 72, 72));
    EXPECT_THAT(asked, ::testing::ElementsAre(ResourceTypeDefine::getTabType(ResourceTypeDefine::GOLD)));
    ASSERT_NE(tips, nullptr);
    // Resource id 4, an offset of 80 and the icon wanted.
    EXPECT_THAT(tips->calls, ::testing::ElementsAre("4 80 icon"));
    EXPECT_NE(tips->gameObject()->findComponent<QVDragScrollView>(), nullptr);

    // Owning exactly the price is enough: 999 of 1000 is red, 1000 of 1000 is gold.
    // updateIsPriceEnough asks for the owned amount again, without a new setResData.
    owned = 1000;
    cell->updateIsPriceEnough();
    EXPECT_EQ(cell->resLb()->color(), rgb(253, 203, 104));
}

TEST_F(BaseResCellTest, AnAmountThatIsNoCostKeepsItsColour) {
    cell->p_iscost = false;
    // Read through the child node, before setResData has had a chance to change it.
    const engine::Color before = cell->gameObject()->findChild("resLb")->findComponent<engine::ui::UILabel>()->color();
    cell->setResData(ResourceTypeDefine::MONEY, 5);
    EXPECT_EQ(cell->resLb()->color(), before);
    // An amount that is no cost does not even ask what the player owns.
    EXPECT_TRUE(asked.empty());
}

} // namespace
} // namespace kt::testing
