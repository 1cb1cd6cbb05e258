// The sources window in the client as the launcher composes it, on its shipped layouts: the source
// panel lists an item's ways one row each, and a player's finger on a row's go button drags the
// list as a finger between the rows does, while a tap on it still takes the player there. The
// close takes a tap, with the back sound, and no drag.
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/HeardSounds.h"
#include "tools/peer/testing/ShippedTables.h"
#include "ui/tests/CloseTaps.h"

#include "core/Args.h"
#include "engine/ui/PlayerTap.h"
#include "features/mainui/UICenterManager.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// An item the package does not ship, with more ways to it than the list shows at once: five
// boxes of the black market, then its second shop (the go buttons' ids are the rows' levels).
constexpr int32_t GOAL = 990001;
constexpr int64_t FIRST_ROW = 11;
constexpr int64_t LAST_ROW = 2;

class TaskObtainEndToEndTest : public testing::CloseTaps<testing::ClientHarness> {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent(); // the windows' layouts as they ship
        addSetUp([this] { testing::hearUISounds(services); });
        engine::JsonValue items = testing::shippedRows("item_proto");
        items.set(std::to_string(GOAL), *engine::parseJson(R"({"name": "Relic", "type": 5,
            "otherfrom": [[3, 11], [3, 12], [3, 13], [3, 14], [3, 15], [1, 2]]})"));
        engine::JsonValue doc = engine::JsonValue::object();
        doc.set("item_proto", std::move(items));
        tables.feed(engine::toJsonText(doc));
    }
    bool enter() {
        return bootToCity({}, [] {
            return Global::get<UICenterManager>() && Global::get<UICenterManager>()->getMainWnd() != nullptr;
        });
    }
    QVGridList* sources() {
        BaseWnd* w = Global::use<PopWindowManager>().getWndByname("TaskObtainWnd");
        return w ? w->gameObject()->GetComponentInChildren<QVGridList>() : nullptr;
    }
    engine::GameObject* goButton(int64_t row) {
        QVGridList* g = sources();
        QVBaseCell* cell = g ? g->GetCellById(GridDataId(row)) : nullptr;
        return cell ? cell->gameObject()->findChild("gobtn") : nullptr;
    }
};

TEST_F(TaskObtainEndToEndTest, ADragFromARowsGoButtonScrollsTheSourcesAndATapStillGoes) {
    ASSERT_TRUE(enter()) << trace();
    watchOpens("BlackMarketWnd");
    Global::use<PopWindowManager>().open("TaskObtainWnd", {GOAL, true, false});
    ASSERT_TRUE(runUntil([&] { return sources() && sources()->getDatas() && sources()->getDatas()->size() == 6; }))
        << trace();
    ASSERT_TRUE(runUntil([&] { return engine::ui::PlayerTap::aim(goButton(FIRST_ROW)).lands; })) << trace();
    EXPECT_FALSE(engine::ui::PlayerTap::aim(goButton(LAST_ROW)).lands) << "the last way lies below the view";

    // The finger goes down on the first row's go button and pulls the list up by two rows or so.
    ASSERT_TRUE(drag(goButton(FIRST_ROW), {0, 150}));
    frames(30);
    EXPECT_TRUE(opensOf("BlackMarketWnd").empty()) << "a drag is no tap";
    ASSERT_TRUE(runUntil([&] { return engine::ui::PlayerTap::aim(goButton(LAST_ROW)).lands; }))
        << "the drag scrolled the last way into view";

    ASSERT_TRUE(tap(goButton(LAST_ROW)));
    ASSERT_TRUE(runUntil([&] { return !opensOf("BlackMarketWnd").empty(); })) << trace();
    EXPECT_EQ(argAt<int32_t>(opensOf("BlackMarketWnd").front(), 0, -1), 1) << "the second shop";
    for (const char* level : {"[WARNING]", "[ERROR]"}) {
        EXPECT_EQ(logText().find(level), std::string::npos) << logText();
    }
}

TEST_F(TaskObtainEndToEndTest, TheCloseClosesOnATapWithTheBackSoundAndNotOnADragFromIt) {
    ASSERT_TRUE(enter()) << trace();
    Global::use<PopWindowManager>().open("TaskObtainWnd", {GOAL, true, false});
    ASSERT_TRUE(runUntil([&] { return sources() && sources()->getDatas() && sources()->getDatas()->size() == 6; }))
        << trace();
    BaseWnd* w = Global::use<PopWindowManager>().getWndByname("TaskObtainWnd");
    ASSERT_TRUE(w);
    expectClosesOnTapOnly("TaskObtainWnd", w->gameObject()->findChild("closeBtn"), CloseSound::Back);
}

} // namespace
} // namespace kt
