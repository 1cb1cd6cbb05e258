#pragma once
// The guild war's windows on their shipped layouts: the war manager installed and its windows
// registered once a test's tables are in, the frames a window takes to open or to go, and the
// reading of what a window shows and what it asked the server for.
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/GuildBattleWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kt::testing {

class GuildWarWndTest : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        useShippedLayouts();
    }
    // After the tables and the clock: the windows read them as they register.
    static void startWar() {
        Global::install<GuildBattleManager>();
        registerGuildBattleWindows();
    }
    void TearDown() override {
        pw->hideAll();
        settle();
        expectNoMissingPart();
        GuildTest::TearDown();
    }
    // Long enough for a hidden window to be gone.
    void settle() {
        for (int i = 0; i < 5; ++i) {
            frame();
        }
    }
    // A window binds its parts by path; a path its layout lacks is logged as "no child".
    static void expectNoMissingPart() {
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
    }
    GuildBattleManager& war() { return *Global::get<GuildBattleManager>(); }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
    static std::string sprite(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* sp = go ? go->GetComponent<engine::ui::UISprite>() : nullptr;
        return sp ? sp->spriteName() : "<none>";
    }
    static bool shown(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        return go && go->activeInHierarchy();
    }
};

} // namespace kt::testing
