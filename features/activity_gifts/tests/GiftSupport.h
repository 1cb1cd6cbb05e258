#pragma once
// The gift windows on their shipped layouts: the hub and the windows' own set-up as the feature
// installs them, the items' entry that answers their item cells, the reward window recorded, and
// small readers of what a window shows.
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "features/activity/ActivityGiftCalls.h"
#include "features/activity/ActivityManager.h"
#include "features/activity/ActivityPanelCalls.h"
#include "features/activity/ActivityPanels.h"
#include "features/activity/ActivityServices.h"
#include "features/activity/ActivityTipManager.h"
#include "features/activity_gifts/AccCostWnd.h"
#include "features/activity_gifts/CardWnd.h"
#include "features/activity_gifts/GrowthFundWnd.h"
#include "features/activity_gifts/LoginGiftWnd.h"
#include "features/activity_gifts/OpenGiftWnd.h"
#include "features/activity_gifts/SendGoldWnd.h"
#include "features/items/testing/ItemEntry.h"
#include "features/player/testing/ProvidedSetup.h"
#include "features/player/tests/PlayerTestSupport.h"

#include <gtest/gtest.h>

#include <string>

#include "features/activity_gifts/Feature.h"

namespace kt::testing {

class GiftTest : public PlayerTest {
protected:
    static constexpr int64_t NOW_MS = 1'800'000'000'000;

    void SetUp() override {
        PlayerTest::SetUp();
        engine::Time::setWallClock(NOW_MS, 0);
        ActivityHooks::reset();
        ActivityPanelHooks::reset();
        ActivityGiftHooks::reset();
        for (const char* n : {"BoxSuccessWnd", "ChargeWnd"}) {
            registerWnd(n);
        }
        installItemEntry();
        installGifts();
        Global::install<ActivityManager>();
        Global::install<ActivityTipManager>();
        useShippedLayouts();
    }
    void TearDown() override {
        ActivityGiftHooks::reset();
        ActivityPanelHooks::reset();
        ActivityHooks::reset();
        PlayerTest::TearDown();
        // Last: the item cells close their tips as their windows go down.
        resetItemEntry();
        engine::Time::useSystemWallClock();
    }
    // What the feature's set-up provides, without the rest of the client.
    void installGifts() { registerProvided(features::activity_gifts::registerFeature); }

    void runFrames(int n = 5) {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }
    template <class W> W* open(std::string_view name) {
        auto* w = dynamic_cast<W*>(openWnd(name));
        runFrames();
        return w;
    }
    void close(std::string_view name) {
        pw->hide(name, {});
        runFrames();
    }
    static engine::GameObject* child(BaseWnd* w, const std::string& path) {
        return w ? w->gameObject()->findChild(path) : nullptr;
    }
    static std::string text(engine::GameObject* go) {
        auto* l = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return l ? l->text() : std::string("<no label>");
    }
    static std::string text(BaseWnd* w, const std::string& path) { return text(child(w, path)); }
    static bool shown(BaseWnd* w, const std::string& path) {
        auto* go = child(w, path);
        return go && go->activeInHierarchy();
    }
    size_t rewardWindows() {
        runFrames(2);
        return openArgs.count("BoxSuccessWnd") ? openArgs["BoxSuccessWnd"].size() : 0;
    }
    void advanceSeconds(int64_t s) {
        clockMs += s * 1000;
        engine::Time::setWallClock(clockMs, 0);
    }
    int64_t clockMs = NOW_MS;
};

} // namespace kt::testing
