#pragma once
// The tavern's windows on their own layouts over the stage of the tavern building: the draw rows
// of both card types, a few heroes and a mount, the window manager serving the tavern's layouts,
// the interface effects and the scene's render settings; and openers that run frames until a
// window is there.
#include "features/recruiting/tavern/NewBarRecruitSuccessWnd.h"
#include "features/recruiting/tavern/NewBarRecruitWnd.h"
#include "features/recruiting/tavern/NewBarWnd.h"
#include "features/recruiting/tests/RecruitingTestSupport.h"

#include "core/assets/AssetManager.h"
#include "engine/ui/UISprite.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "protocol/hero_recruit.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace kt::testing {

inline constexpr const char* TAVERN_TABLES = R"({
  "bar_draw_proto": {"1": {"cost_type": 3, "single_cost": 300, "ten_cost": 2700, "must_show": 4, "activity_price": 2400},
                     "2": {"cost_type": 4, "single_cost": 280, "ten_cost": 2800, "must_show": 5, "activity_price": 2000}},
  "servant_hero_proto": {"601": {"name": "Six", "star": 6, "herotype": 2, "resId": 11},
                         "501": {"name": "Five", "star": 5, "herotype": 2, "resId": 11},
                         "301": {"name": "Three", "star": 3, "herotype": 2, "resId": 11},
                         "951": {"name": "Steed", "star": 5, "herotype": 3, "resId": 11}},
  "model_config": {"11": {"bar_scale": 1.5, "angle": 30, "init_action": "win"}}
})";

class TavernTest : public RecruitingTest {
protected:
    void SetUp() override {
        RecruitingTest::SetUp();
        tables.feed(TAVERN_TABLES);
        Global::install<UIParticleEffectManager>()->start();
        Global::install<SceneManager>();
        // Models load through the asset manager; missing ones come as blanks a frame later.
        scheduler->gameObject()->AddComponent<AssetManager>();
        stage.make(cardAnimations);
        stage.install();
        serveTavernLayouts(stage);
        recordOtherWindows({"RideCollectWnd", "HeroRebornWnd"});
    }
    // Free times of the two types (0: free now), and whether the first paid draws are made.
    void initDraws(int32_t normalLeft, int32_t goldLeft, uint8_t normalPaid = 0, uint8_t goldPaid = 0) {
        qz_net::recruit_init_s2c m;
        m.left_sec_normal = normalLeft;
        m.left_sec_luxury = goldLeft;
        m.normal_cost_draw_tag = normalPaid;
        m.luxury_cost_draw_tag = goldPaid;
        receive(m);
    }
    template <class W> W* openAs(std::string_view name, const Args& args = {}) {
        pw->open(name, args);
        for (int i = 0; i < 20 && !pw->getWndByname(name); ++i) {
            frame();
        }
        return dynamic_cast<W*>(pw->getWndByname(name));
    }
    // Runs frames of `ms` until `pred` holds (at most `limit` frames).
    bool runUntil(const std::function<bool()>& pred, int limit = 600, double ms = 10.0) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) {
                return true;
            }
            frame(ms);
        }
        return pred();
    }
    NewBarWnd* tavern() { return dynamic_cast<NewBarWnd*>(bar().m_wnd.get()); }
    NewBarRecruitWnd* recruit() { return dynamic_cast<NewBarRecruitWnd*>(bar().m_recruitwnd.get()); }
    NewBarRecruitSuccessWnd* result() { return dynamic_cast<NewBarRecruitSuccessWnd*>(bar().m_successwnd.get()); }
    static bool shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    template <class C> static bool shown(const C* c) { return c && c->gameObject()->activeInHierarchy(); }

    bool cardAnimations = true;
    TavernStage stage;
};

} // namespace kt::testing
