#pragma once
// The hero window family on the hero feature's test set-up: the coordinator, the hero manager and
// the main screen's centre installed, the family's windows made by their own classes.
#include "features/hero_window/RoleManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/tests/HeroTestSupport.h"
#include "features/mainui/UICenterManager.h"

#include "engine/ui/UILabel.h"
#include "ui/utils/UIUtils.h"

#include <string>
#include <string_view>

namespace kt::testing {

class HeroWindowTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Global::install<UICenterManager>();
        Global::install<HeroInfoManager>();
        Global::install<RoleManager>();
        installHeroWindowServices();
    }
    void TearDown() override {
        Services<RoleWindowFactories>::reset();
        HeroTest::TearDown();
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* lb = UIUtils::componentAt<engine::ui::UILabel>(root, path);
        return lb ? lb->text() : "<no label at " + std::string(path) + ">";
    }
};

} // namespace kt::testing
