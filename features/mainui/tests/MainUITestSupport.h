#pragma once
// The player state's test set-up with the main screen's own layouts loaded from the content
// folder (every other template a blank), the coordinator in the registry and the main screen's
// upward calls recorded.
#include "engine/Prefab.h"
#include "features/mainui/HudUtil.h"
#include "features/mainui/MainUIItemServices.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/MainUISetup.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/tests/PlayerTestSupport.h"

#include <fstream>
#include <sstream>
#include <string>

namespace kt::testing {


// The main screen's own layouts from the content folder, served by the test's assets.
template <class Assets> void loadMainScreenLayouts(Assets& assets) {
    for (const char* name : {"MainUI", "MiniChat", "MainPanel"}) {
        const std::string path = std::string("Prefabs/UI/MainUI/") + name + ".prefab";
        auto t = engine::PrefabIO::parse(path, readContent(path));
        ASSERT_TRUE(t) << path << ": " << t.error().message;
        assets.templates[path] = *t;
    }
}

class MainHudTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        loadMainScreenLayouts(*assets);
        Global::install<UICenterManager>();
        installMainUIServices();
    }
    void TearDown() override {
        MainUIHooks::reset();
        MainUIItemHooks::reset();
        PlayerTest::TearDown();
    }

    UICenterManager& center() { return Global::use<UICenterManager>(); }
    MainUIWnd* screen() { return center().getMainWnd(); }

    // Asks for the mode and runs frames until its display and panel are ready (or a limit).
    bool showMode(int32_t mode) {
        bool done = false;
        center().changeMainUI(mode, [&done] { done = true; });
        for (int i = 0; i < 20 && !done; ++i) {
            frame();
        }
        return done;
    }
    engine::GameObject* node(HudNode n) { return screen() ? screen()->nodeOf(n) : nullptr; }
    bool on(engine::GameObject* go) { return go && go->activeSelf(); }
};

} // namespace kt::testing
