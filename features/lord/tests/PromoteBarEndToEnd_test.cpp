// The promotion windows' top bar on the shipped layouts, against the loopback peer: the title bar
// the windows share is laid out for two counters, and the promotion windows give it three (rune
// stones, money and gold); each shows, gold included, in a slot of its own along the bar. The
// preview window is reached by the promotion window's own button.
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/UILabel.h"
#include "features/mainui/ResourceBars.h"
#include "tools/peer/LordAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/BaseWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kt {
namespace {

using R = ResourceTypeDefine;

constexpr int64_t GOLD = 4321;

class PromoteBarEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        lord = std::make_unique<peer::LordAnswers>(*peer, &world);
        lord->with([](peer::PeerLordWorld& w) { w.gold = GOLD; });
        // Promotion opens from lord level 20.
        std::lock_guard lock(world.mu);
        world.rolesOf("1001").front().level = 20;
    }
    void TearDown() override {
        ClientHarness::TearDown();
        lord.reset();
    }
    engine::GameObject* shown(std::string_view name) {
        runUntil([&] { return pw->getWndByname(name) != nullptr && settled(); }, 5000);
        BaseWnd* w = pw->getWndByname(name);
        return w ? w->gameObject() : nullptr;
    }
    // The bar's counters, slot by slot, with the text each shows.
    void expectThreeCounters(engine::GameObject* wnd) {
        engine::GameObject* bar = wnd->findChild("toptitle");
        ASSERT_TRUE(bar);
        auto* title = bar->GetComponent<BaseWndTitle>();
        ASSERT_TRUE(title && title->p_restitle);
        auto* top = dynamic_cast<TopTitle*>(title->p_restitle.get());
        ASSERT_TRUE(top);
        struct Slot {
            const char* name;
            int32_t type;
        } slots[] = {{"creditnode", R::FUSHI}, {"glodnode", R::MONEY}, {"phynode", R::GOLD}};
        std::vector<float> xs;
        for (const Slot& s : slots) {
            SCOPED_TRACE(s.name);
            TopTitleCell* cell = top->cellIn(s.name);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->resType(), s.type);
            EXPECT_TRUE(cell->gameObject()->activeInHierarchy());
            xs.push_back(cell->gameObject()->transform()->position().x);
        }
        // Each slot one step right of the one before, so no counter lies over another.
        EXPECT_GT(xs[1], xs[0]);
        EXPECT_NEAR(xs[2] - xs[1], xs[1] - xs[0], 1e-4f);
        auto* gold = top->cellIn("phynode")->gameObject()->findChild("numLb");
        ASSERT_TRUE(gold);
        EXPECT_EQ(gold->GetComponent<engine::ui::UILabel>()->text(), std::to_string(GOLD));
    }

    std::unique_ptr<peer::LordAnswers> lord;
};

TEST_F(PromoteBarEndToEndTest, BothPromotionWindowsShowRuneStonesMoneyAndGold) {
    ASSERT_TRUE(bootToWorld()) << trace();
    pw->open("PromoteWnd", {});
    engine::GameObject* promote = shown("PromoteWnd");
    ASSERT_TRUE(promote) << trace();
    {
        SCOPED_TRACE("PromoteWnd");
        expectThreeCounters(promote);
    }
    ASSERT_TRUE(tap(promote->findChild("rightbottom/previewBtn"))) << trace();
    engine::GameObject* preview = shown("PromotepreviewWnd");
    ASSERT_TRUE(preview) << trace();
    SCOPED_TRACE("PromotepreviewWnd");
    expectThreeCounters(preview);
    EXPECT_EQ(logText().find("title bar"), std::string::npos) << "no bar lacked a slot";
}

} // namespace
} // namespace kt
