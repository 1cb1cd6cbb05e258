#pragma once
// Set-up of the floating-text and effect tests: the window framework's test set-up, the real
// floating-text templates of the content folder served by the fake assets, a clean set of
// neighbour hooks, and helpers to look at what ended up on the message layer.
#include "core/assets/PathManager.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/ComponentRegistry.h"
#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/effects/UISortBehaviour.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/tests/UiTestSupport.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kt::testing {

class FlyTest : public WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        Services<FlyWordHooks>::reset();
        Services<UIEffectHooks>::reset();
        for (const char* name :
             {"SysgoTips", "FlyAttrsTips", "FlyBlood", "FlyResTips", "UIEffectContainer", "BroadCastTips"}) {
            useContentTemplate(name);
        }
        Services<ResourceTypeServices>::get().resIcon = [](int32_t type) -> std::optional<std::string> {
            if (type < 1 || type > 26) {
                return std::nullopt;
            }
            return "res_" + std::to_string(type);
        };
        // The item rules' split: resource ids are the ones below 31.
        Services<FlyWordHooks>::get().getIsResProto = [](int32_t id) { return id < 31; };
    }
    void TearDown() override {
        FlyWordManager::dropInstance();
        UIParticleEffectManager::dropInstance();
        Services<ResourceTypeServices>::reset();
        Services<FlyWordHooks>::reset();
        Services<UIEffectHooks>::reset();
        WndTest::TearDown();
    }

    // Serves "Prefabs/UI/<name>.prefab" from the content folder.
    void useContentTemplate(const std::string& name) {
        const std::string path = PathManager::getUIPrefabPath(name);
        auto t = engine::PrefabIO::parse(path, readContent("Prefabs/UI/" + name + ".prefab"));
        ASSERT_TRUE(t) << name << ": " << t.error().message;
        assets->templates[path] = *t;
    }
    // Serves a fixture of this folder under a path.
    void useFixture(const std::string& path, const std::string& fixture) {
        auto t = engine::PrefabIO::parse(path, readFixture(fixture));
        ASSERT_TRUE(t) << fixture << ": " << t.error().message;
        assets->templates[path] = *t;
    }

    // A started service whose templates have arrived.
    FlyWordManager& startedFly() {
        Global::install<FlyWordManager>();
        Global::get<FlyWordManager>()->start();
        frame();
        return *Global::get<FlyWordManager>();
    }

    engine::GameObject* msgLayer() { return Global::use<UIManager>().msgLayer.get(); }

    // Live children of a layer whose name starts with `prefix`.
    static std::vector<engine::GameObject*> childrenNamed(engine::GameObject* parent, const std::string& prefix) {
        std::vector<engine::GameObject*> out;
        for (size_t i = 0; parent && i < parent->childCount(); ++i) {
            engine::GameObject* c = parent->child(i);
            if (c && !c->isDestroyPending() && c->name().rfind(prefix, 0) == 0) {
                out.push_back(c);
            }
        }
        return out;
    }

    // The texts of the row pieces of a tip, in order.
    static std::vector<std::string> rowTexts(engine::GameObject* tip) {
        std::vector<std::string> out;
        engine::GameObject* pos = tip->findChildExact("pos");
        for (size_t i = 0; pos && i < pos->childCount(); ++i) {
            if (auto* l = pos->child(i)->findComponent<engine::ui::UILabel>()) {
                out.push_back(l->text());
            } else if (auto* s = pos->child(i)->findComponent<engine::ui::UISprite>()) {
                out.push_back("<" + s->spriteName() + ">");
            }
        }
        return out;
    }

    // Runs frames of `ms` until `seconds` of game time have passed.
    void runFor(double seconds, double ms = 10.0) {
        const int n = static_cast<int>(seconds * 1000.0 / ms + 0.5);
        frames(n, ms);
    }
};

// Counts how often its object was switched on (a restart of an effect's particles).
class EnableProbe : public engine::Behaviour {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
    std::string_view typeName() const override { return "EnableProbe"; }
};

// The effect tests: the fixture effect "FxGlow" under every effect path, and a sprite to sort
// against on the message layer.
class EffectTest : public FlyTest {
protected:
    void SetUp() override {
        FlyTest::SetUp();
        if (!engine::ComponentRegistry::has("EnableProbe")) {
            engine::ComponentRegistry::registerType<EnableProbe>("EnableProbe");
        }
        registerUIEffectComponents();
        // The composition scales effects with the framework's own scaling.
        Services<UIEffectHooks>::get().setParticleScale = &UIParticleEffectManager::scaleParticles;
        assets->defaultFixture = "FxGlow.prefab";
        mgr = UIParticleEffectManager::Instance();
        Global::install<UIParticleEffectManager>(mgr);
        mgr->start();
        holder = engine::GameObject::Create("icon", msgLayer());
        widget = holder->AddComponent<engine::ui::UISprite>();
        widget->setSpriteName("icon_gold");
    }
    void TearDown() override {
        mgr.reset();
        FlyTest::TearDown();
    }

    // A sprite drawn before every widget of the message layer.
    void addEarlierSprite() {
        auto* s = engine::GameObject::Create("early", Global::use<UIManager>().mainUILayer.get())
                      ->AddComponent<engine::ui::UISprite>();
        s->setSpriteName("bg");
    }

    std::shared_ptr<UIParticleEffectManager> mgr;
    engine::GameObject* holder = nullptr;
    engine::ui::UISprite* widget = nullptr;
};

} // namespace kt::testing
