// The shop title tip: the title by shop type, whichever of the type and the tip comes first.
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "features/shops/LeftTip.h"
#include "features/shops/tests/ShopTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Puts a LeftTip on a node with a child label and reads what the tip writes there. titleNode()
// makes a new node on each call and points the shared label at the newest one, so a label must be
// checked before the next call.
class LeftTipTest : public testing::ShopTest {
protected:
    engine::GameObject* titleNode() {
        engine::GameObject* go = engine::GameObject::Create("title", wndLayer());
        label = engine::GameObject::Create("Label", go)->AddComponent<engine::ui::UILabel>();
        // A known starting text shows when the tip leaves the label alone, as for types 0 and 7.
        label->setText("layout");
        return go;
    }
    engine::ui::UILabel* label = nullptr;
};

TEST_F(LeftTipTest, TheTitleFollowsTheShopType) {
    const struct {
        int32_t type;
        const char* shown;
    } cases[] = {
        {1, "Academy Merchant"}, {2, "Rune Merchant"}, {3, "General Merchant"}, {4, "Resource Merchant"},
        {5, "Guild Shop"},       {6, "Limited Shop"},  {0, "layout"},           {7, "layout"},
    };
    for (const auto& c : cases) {
        // Made first, then given its type.
        auto* tip = titleNode()->AddComponent<LeftTip>();
        tip->setData(c.type);
        EXPECT_EQ(label->text(), c.shown) << c.type;
        // A purchase must leave the title as it was.
        tip->onBuyGood();
        EXPECT_EQ(label->text(), c.shown) << c.type;
    }
}

TEST_F(LeftTipTest, ATypeGivenBeforeTheTipIsMadeShowsWhenItIsMade) {
    engine::GameObject* go = titleNode();
    // On an inactive node the added tip does not wake until SetActive(true), so setData runs
    // first.
    go->SetActive(false);
    auto* tip = go->AddComponent<LeftTip>();
    tip->setData(3);
    EXPECT_EQ(label->text(), "layout");
    go->SetActive(true);
    EXPECT_EQ(label->text(), "General Merchant");
}

} // namespace
} // namespace kt
