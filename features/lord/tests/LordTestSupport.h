#pragma once
// The lord profile, college and library on the hero window's test set-up: their five managers and
// the skill store in the registry, the lord in the hero roster, the set-up's hooks, and small
// makers of the player's attributes. Windows open on the layouts content/ ships, loaded strictly.
#include "features/hero_window/tests/HeroWindowTestSupport.h"
#include "features/heroes/SkillManager.h"
#include "features/lord/BuyIconManager.h"
#include "features/lord/ChangeRoleFrameManager.h"
#include "features/lord/CollegeManager.h"
#include "features/lord/CreateRoleManager.h"
#include "features/lord/LibraryManager.h"
#include "features/lord/LordServices.h"
#include "features/lord/LordSetup.h"

#include "protocol/hero_roster.h"
#include "protocol/player_state.h"
#include "protocol/skill.h"
#include "ui/windows/UIServices.h"

namespace kt::testing {

inline constexpr int64_t kLordId = 9001;

class LordTest : public HeroWindowTest {
protected:
    void SetUp() override {
        HeroWindowTest::SetUp();
        useShippedLayouts();
        Global::install<SkillManager>();
        Global::install<CreateRoleManager>();
        Global::install<BuyIconManager>();
        Global::install<ChangeRoleFrameManager>();
        Global::install<CollegeManager>();
        Global::install<LibraryManager>();
        installLordServices();
        auto& ui = Services<UIServices>::get();
        ui.stopGuide = [this] { record("guide stop"); };
        ui.execuitNextGuide = [this] { record("guide next"); };
        auto& lord = LordHooks::get();
        lord.openBuyStoneWnd = [this](bool self) { record(std::string("stone dialog ") + (self ? "1" : "0")); };
        qz_net::hero_init_s2c heroes;
        HeroSpec s;
        s.id = kLordId;
        s.type = 1;
        s.proto = 10001;
        heroes.heros.push_back(heroRec(s));
        receive(heroes);
        // The lord's skill set, empty to begin with.
        qz_net::skill_init_s2c skills;
        qz_net::hero_skill lordSkills;
        lordSkills.heroid = kLordId;
        skills.hero_skills.push_back(lordSkills);
        receive(skills);
    }
    void TearDown() override {
        auto& ui = Services<UIServices>::get();
        ui.stopGuide = nullptr;
        ui.execuitNextGuide = nullptr;
        LordHooks::reset();
        HeroWindowTest::TearDown();
    }
    // The player's attributes as the server pushes them.
    void setAttrs(std::vector<qz_net::kvobject> attrs) {
        qz_net::object_update_s2c m;
        m.attrs = std::move(attrs);
        receive(m);
    }
    void setTitle(uint8_t title) {
        setAttrs({qz_net::kvobject(AttrKeyDefine::ATTR_SELF_TITLE, qz_net::KvValue(title))});
    }
    void learn(int32_t skillId) {
        qz_net::skill_add_s2c m;
        m.skillid = skillId;
        receive(m);
    }
    // Windows of other features that record their opening.
    void recordWindows(std::initializer_list<const char*> names) { recordOtherWindows(names); }
    // Opens by name and forgets what the opening itself recorded (the tutorial's step).
    BaseWnd* openQuietly(std::string_view name, const Args& args = {}) {
        BaseWnd* wnd = openWnd(name, args);
        seen.clear();
        return wnd;
    }
};

} // namespace kt::testing
