#pragma once
// The hero window family on the hero feature's test set-up: the coordinator, the hero manager and
// the main screen's centre installed, the family's windows made by their own classes.
#include "features/hero_window/RoleManager.h"
#include "features/hero_window/testing/HeroWindowStandIn.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/tests/HeroTestSupport.h"
#include "features/mainui/UICenterManager.h"

#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "ui/utils/UIUtils.h"

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kt::testing {

// The hero window as a tab panel sees it: whose heroes, and whether only to look.
using HeroViewWnd = HeroWindowStandIn;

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
    // A copy of a layout of the content folder (none, failing the test, when it does not parse).
    engine::GameObject* contentLayout(const std::string& path) {
        std::ifstream in(kt::testing::contentDir() + "/" + path);
        std::stringstream ss;
        ss << in.rdbuf();
        auto parsed = engine::PrefabIO::parse(path, ss.str());
        EXPECT_TRUE(parsed) << (parsed ? std::string() : parsed.error().message);
        if (!parsed) {
            return nullptr;
        }
        m_layouts.push_back(*parsed);
        return engine::Instantiate(m_layouts.back().get());
    }
    // A component of the given class on a copy of a layout of the content folder (none, failing the
    // test, when the layout does not parse).
    template <class C> C* onContentLayout(const std::string& path) {
        engine::GameObject* go = contentLayout(path);
        return go ? go->AddComponent<C>() : nullptr;
    }
    // The hero window stand-in the coordinator tells the tab panels about.
    HeroViewWnd* viewWindow() {
        auto* v = engine::GameObject::Create("RoleWnd")->AddComponent<HeroViewWnd>();
        Global::get<RoleManager>()->m_wnd = v;
        return v;
    }
    // Windows of other features that record what they were opened with into `openedWith`.
    void recordOpens(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            pw->registFunc(
                name,
                [this, name](const std::vector<engine::GameObject*>&, const Args& a) -> BaseWnd* {
                    openedWith.push_back({name, a});
                    return nullptr;
                },
                [](const Args&) {});
        }
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* lb = UIUtils::componentAt<engine::ui::UILabel>(root, path);
        return lb ? lb->text() : "<no label at " + std::string(path) + ">";
    }

    std::vector<std::pair<std::string, Args>> openedWith;

private:
    std::vector<engine::AssetRef<engine::GameObject>> m_layouts;
};

} // namespace kt::testing
