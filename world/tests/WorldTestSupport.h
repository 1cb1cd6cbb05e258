#pragma once
// Shared set-up of the world tests: the real asset pipeline over one bundle of small model
// fixtures (a hero with weapon parts and a cape, a horse, an item), the tables of tables.json,
// blank mode off (a missing asset fails), and recording stand-ins for the effects of models.
#include "core/assets/ShaderManager.h"
#include "core/tables/TablesConfig.h"
#include "core/testing/AssetsFixture.h"
#include "engine/Json.h"
#include "engine/LoadCompletion.h"
#include "engine/Prefab.h"
#include "engine/VisualRecorder.h"
#include "tables/TableRegistry.h"
#include "tables/tests/FedTables.h"
#include "ui/windows/UIServices.h"
#include "world/WorldServices.h"
#include "world/action/ActionController.h"
#include "world/model/BaseModel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace kt::testing {

inline std::string worldFixture(const std::string& name) {
    std::ifstream in(std::string(KT_FIXTURES_DIR) + "/" + name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A file the package ships, by its resource path under content/.
inline std::string shippedContent(const std::string& path) {
    std::ifstream in(kt::testing::contentDir() + "/" + path);
    EXPECT_TRUE(in) << path << " is not in the package";
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// An effect of a model: what was asked of it, and a load percentage the test sets.
class FakeEffect final : public World::IBaseEffect {
public:
    explicit FakeEffect(int32_t id) : m_id(id) {}
    int32_t effectId() const override { return m_id; }
    int32_t loadPercent() const override { return percent; }
    void play(std::function<void()> onShow, float scale, float speed) override {
        playedScale = scale;
        playedSpeed = speed;
        show = std::move(onShow);
        ++plays;
        if (showAtOnce && show) {
            show();
        }
    }
    void setDisplay(bool s) override { shown = s; }
    void resetScale(float scale, bool particlesOnly) override {
        rescaled = scale;
        particlesOnlyRescale = particlesOnly;
    }
    void endAndDispose() override { ++ended; }

    // Finishes loading and tells its model.
    void arrive() {
        percent = 100;
        if (show) {
            auto s = show;
            s();
        }
    }

    int32_t m_id;
    int32_t percent = 0;
    bool showAtOnce = false;
    int plays = 0;
    int ended = 0;
    float playedScale = 0.0f;
    float playedSpeed = 0.0f;
    float rescaled = 0.0f;
    bool particlesOnlyRescale = false;
    bool shown = true;
    std::function<void()> show;
};

class WorldTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        engine::PrefabIO::setBlankMode(false);
        resetUIServices();
        World::WorldHooks::reset();
        ActionActor::registerType();
        feedTables(worldFixture("tables.json"));
        std::map<std::string, std::string> assets = {
            {"Prefabs/Creature/hero01/hero01.prefab", worldFixture("hero01.prefab")},
            {"Prefabs/Creature/hero01/battle.controller", worldFixture("hero01.controller")},
            {"Prefabs/Creature/hero01/normal.controller", worldFixture("hero01.controller")},
            {"Prefabs/Creature/horse01/horse01.prefab", worldFixture("horse01.prefab")},
            {"Prefabs/Creature/horse01/battle.controller", worldFixture("horse01.controller")},
            {"Prefabs/Creature/horse01/normal.controller", worldFixture("horse01.controller")},
            {"Prefabs/Item/sword/sword.prefab", worldFixture("sword.prefab")},
        };
        for (auto& [path, data] : extraAssets()) {
            assets[path] = data;
        }
        writeSaved("models.bundle", bundleBytes(assets));
        std::string xml = "<root><resource>";
        for (const auto& entry : assets) {
            xml += "<r p=\"" + entry.first + "\" b=\"models.bundle\"/>";
        }
        xml += "</resource><bundle><b f=\"models.bundle\"/></bundle></root>";
        index(xml);
    }
    // What a test class adds to the bundle, by resource path.
    virtual std::map<std::string, std::string> extraAssets() { return {}; }
    void TearDown() override {
        World::WorldHooks::reset();
        resetUIServices();
        m_tables.clear();
        AssetsTest::TearDown();
    }

    // Each table of the document, its rows completed with the empty value of every column they omit.
    void feedTables(const std::string& text) { m_tables.feed(text); }

    // Effects of models are made here; `readyAtOnce` ones report loaded inside their play.
    void installEffects(bool readyAtOnce = false) {
        auto make = [this, readyAtOnce](int32_t id, World::BaseModel*, bool) -> World::IBaseEffectPtr {
            auto e = std::make_shared<FakeEffect>(id);
            if (readyAtOnce) {
                e->percent = 100;
                e->showAtOnce = true;
            }
            effects.push_back(e);
            return e;
        };
        World::WorldHooks::get().createEffectByModel = make;
        World::WorldHooks::get().createRideEffectByModel = make;
    }

    // A model built to completion (or the frame limit); the number of completions in `done`.
    World::BaseModelPtr build(int32_t modelId, World::BaseModel::ModelType type, int32_t ride = 0, int* done = nullptr,
                              int32_t arm = 0) {
        auto m = World::BaseModel::create(modelId, arm, type, World::BaseModel::NO_SCALE, ride, 0);
        m->asyncCreateModel([done](bool built) {
            if (done && built) {
                ++*done;
            }
        });
        runUntil([&] { return !m->IsLoadingModel; }, 20);
        return m;
    }

    static engine::GameObject* child(engine::GameObject* root, const std::string& path) {
        return root ? root->findChildExact(path) : nullptr;
    }

    std::vector<std::shared_ptr<FakeEffect>> effects;
    Proto::testing::FedTables m_tables;
};

} // namespace kt::testing
