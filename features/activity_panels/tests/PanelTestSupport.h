#pragma once
// The fixture of the panel window tests: the hub with its data, the panels' own set-up, the items'
// entry that answers their item cells, the shipped layouts loaded strictly, the title-bar template,
// and the windows the panels open recorded.
#include "core/log/LoggerHelper.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/ui/UILabel.h"
#include "features/activity/ActivityManager.h"
#include "features/activity/ActivityPanelCalls.h"
#include "features/activity/ActivityPanels.h"
#include "features/activity/ActivityServices.h"
#include "features/activity/ActivityTipManager.h"
#include "features/items/testing/ItemEntry.h"
#include "features/mainui/MainUISetup.h"
#include "features/player/testing/WindowParts.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/fly/FlyWordManager.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

namespace kt::testing {

class PanelTest : public PlayerTest, protected WindowParts {
protected:
    // The panel under test: its window name and its registration, and the hooks it answers.
    void setUpPanels(std::initializer_list<std::pair<std::string_view, void (*)()>> panels, void (*calls)(),
                     std::initializer_list<const char*> recorded) {
        ActivityHooks::reset();
        ActivityPanelHooks::reset();
        installItemEntry();
        for (const auto& [name, install] : panels) {
            installActivityPanel(name, install);
            m_installed.emplace_back(name);
        }
        if (calls) {
            calls();
        }
        if (!Global::get<UIParticleEffectManager>()) {
            Global::install<UIParticleEffectManager>()->start();
        }
        if (!Global::get<FlyWordManager>()) {
            Global::install<FlyWordManager>();
        }
        Global::install<ActivityManager>();
        Global::install<ActivityTipManager>();
        useShippedLayouts();
        installMainUIServices();
        // Last, so that they stand in for the shared windows the set-up registered.
        for (const char* n : recorded) {
            registerWnd(n);
        }
        // Requests are logged as not sent without a network: the log tells what was asked.
        engine::Application::setPlatform(engine::RuntimePlatform::WindowsEditor);
    }
    void TearDown() override {
        for (const auto& n : m_installed) {
            installActivityPanel(n, nullptr);
        }
        ActivityPanelHooks::reset();
        ActivityHooks::reset();
        PlayerTest::TearDown();
        // Last: the item cells close their tips as their windows go down.
        resetItemEntry();
    }
    void runFrames(int n = 5) {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }
    template <class W> W* openPanel(std::string_view name, const Args& args = {}) {
        auto* wnd = dynamic_cast<W*>(openWnd(std::string(name), args));
        runFrames();
        return wnd;
    }
    static size_t requestsSent(std::string_view name) {
        size_t n = 0;
        for (const auto& e : engine::Console::captured()) {
            n += e.text.find(std::string(name) + " is not sent") != std::string::npos ? 1 : 0;
        }
        return n;
    }


private:
    std::vector<std::string_view> m_installed;
};

} // namespace kt::testing
