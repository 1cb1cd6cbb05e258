#pragma once
// The settings feature on the window framework with the layouts content/ ships (a missing child
// fails the test): the player state's managers and the settings manager in the registry, its
// set-up installed, a fresh device store, and the settings hooks recorded.
#include "features/player/tests/PlayerTestSupport.h"

#include "engine/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "features/settings/SettingManager.h"
#include "features/settings/SettingServices.h"
#include "features/settings/SettingSetup.h"

#include <string>
#include <vector>

namespace kt::testing {

class SettingTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        SettingHooks::reset();
        Global::install<SettingManager>();
        installSettingServices();
        auto& h = SettingHooks::get();
        h.restartGame = [this](bool kicked) { record(std::string("restart ") + (kicked ? "kicked" : "plain")); };
        h.setPerformanceLevel = [this](int32_t level) { record("quality " + std::to_string(level)); };
        h.resetPerformance = [this] { record("quality reset"); };
        h.changeNameCardNum = [this] { return cards; };
        h.changeRoleOnChangeCardNum = [this] { record("profile recount"); };
    }
    void TearDown() override {
        SettingHooks::reset();
        engine::PlayerPrefs::DeleteAll();
        PlayerTest::TearDown();
    }
    SettingManager& mgr() { return Global::use<SettingManager>(); }
    std::vector<std::string> tips() {
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        std::vector<std::string> out(l.begin(), l.end());
        l.clear();
        return out;
    }
    static std::string textAt(engine::GameObject* root, std::string_view path) {
        engine::GameObject* n = root ? root->findChild(path) : nullptr;
        auto* lb = n ? n->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "(none)";
    }
    // Frames until the window is gone (closing runs its effect first).
    bool closes(std::string_view name) {
        for (int i = 0; i < 30 && pw->isOpen(name); ++i) {
            frame();
        }
        return !pw->isOpen(name);
    }

    int32_t cards = 0;
};

} // namespace kt::testing
