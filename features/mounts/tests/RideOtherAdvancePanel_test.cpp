// The advance steps of a mount in the hero window: one row per star, the reached steps in the
// reached colour, each row as high as its effect text.
#include "features/mounts/RideOtherAdvancePanel.h"
#include "features/mounts/tests/MountsTestSupport.h"
#include "tools/peer/testing/ShippedTables.h"

#include "defs/ColorDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;
using engine::ui::UILabel;

// Builds the advance panel from its shipped layout, once for a mount at advance 2 and once at
// advance 0, and reads the listed rows back. The mount, its steps and their effect texts come from
// the shipped tables, so a change to those rows shows up here. The panel is told its mode before
// it gets its record, and a frame runs before the rows are read.
constexpr int32_t MOUNT = 2;

class RideOtherAdvancePanelTest : public testing::MountsTest {
protected:
    void SetUp() override {
        MountsTest::SetUp();
        // The shipped four-star mount and its advance steps.
        tables.feed(testing::shippedTables({"servant_hero_proto", "horse_upgrade_proto"}));
        auto parsed = testing::uiLayout("Ride", "RideotherAdvance");
        // A fatal failure in SetUp keeps the test body from running, so the body can rely on a
        // loaded layout.
        ASSERT_TRUE(parsed) << parsed.error().message;
        layout = *parsed;
    }
    engine::AssetRef<engine::GameObject> layout;
};

TEST_F(RideOtherAdvancePanelTest, EveryStepListedAndTheReachedOnesMarked) {
    const engine::Color plain = ColorDefine::NORMALDESCOLORVEC;
    const engine::Color reached = ColorDefine::FinishConditionColor;
    struct Case {
        int32_t advance;
        std::vector<engine::Color> colors;
    } cases[] = {
        {2, {reached, reached, plain, plain}},
        {0, {plain, plain, plain, plain}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.advance);
        // A new panel for each case, so the colours of the first cannot pass for those of the
        // second.
        engine::GameObject* go = engine::Instantiate(layout.get(), wndLayer());
        auto* panel = go->AddComponent<RideOtherAdvancePanel>();
        panel->setFromMountWindow(false, true);
        panel->setData(testing::heroRecord(99, MOUNT, 10, c.advance, 3));
        frame();
        EXPECT_EQ(UIUtils::componentAt<UILabel>(go, "titlebgsp/introceLb")->text(), "Advance Steps");
        std::vector<QVBaseCell*> cells = panel->grid()->GetAllCells();
        const char* effects[] = {"Speed +5%", "Speed +10%", "Speed +15%", "Speed +20%"};
        // Fatal, because the loop below uses the cell's index to read the expected texts and
        // colours, which have four entries each.
        ASSERT_EQ(cells.size(), std::size(effects));
        for (size_t i = 0; i < cells.size(); ++i) {
            auto* level = UIUtils::componentAt<UILabel>(cells[i]->gameObject(), "advancelevelLb");
            auto* effect = UIUtils::componentAt<UILabel>(cells[i]->gameObject(), "advanceeffectLb");
            const std::string step = std::to_string(i + 1);
            EXPECT_EQ(level->text(), "Advance +" + step);
            EXPECT_EQ(effect->text(), effects[i]);
            EXPECT_EQ(level->color(), c.colors[i]) << "step " << step;
            EXPECT_EQ(effect->color(), c.colors[i]) << "step " << step;
            // Measured against the label's own height and not a fixed number, so a text that wraps
            // onto more lines has to raise its row by the same amount.
            EXPECT_EQ(cells[i]->GetContentHeight(), effect->height() + 27);
        }
    }
}

} // namespace
} // namespace kt
