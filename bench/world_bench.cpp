// The effect pool's take and return of a parked effect, and one frame of the effect manager with
// 500 live effects. Effect templates come from blank mode (no content needed); the effect table
// has one looping row.
#include "core/SchedulerManager.h"
#include "core/assets/AssetManager.h"
#include "core/assets/FileUtils.h"
#include "core/assets/ResourceManager.h"
#include "core/tables/TablesConfig.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Prefab.h"
#include "tables/TableRegistry.h"
#include "world/effect/EffectManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

using namespace kt;

namespace {

// Must match both the key and the id of the row in the JSON below.
constexpr int32_t kEffectId = 1;

// Sets up the process-wide engine, effect table and managers for one run, and undoes it at the
// end. The table is owned here while the getTable hook hands out a bare pointer to it, so the hook
// must not be used once this object is gone.
struct EffectWorld {
    std::unique_ptr<Proto::Iproto> table;
    engine::GameObject* host = nullptr;

    EffectWorld() {
        engine::Engine::instance().reset();
        engine::Console::setQuiet(true);
        engine::Application::setPersistentDataPath(
            (std::filesystem::temp_directory_path() / "ketravo-bench/world").string());
        FileUtils::reset();
        ResourceManager::resetInstance();
        AssetManager::clearRecords();
        table = Proto::createTableByName("effect_display_proto");
        table->LoadFromJson(R"({"1": {"id": "1", "model_res": "fx_bench", "pos_type": 2, "root_name": "0",
            "bone_name": "0", "duration": 0, "music": "0", "musicdelay": 0, "offsetx": 0, "offsety": 0,
            "offsetz": 0}})");
        // Any other table name gets null, so effect_display_proto is the one table the effect code
        // can reach through this hook.
        Services<Proto::TableServices>::get().getTable = [this](const std::string& n) -> Proto::Iproto* {
            return n == "effect_display_proto" ? table.get() : nullptr;
        };
        host = engine::GameObject::Create("GameStart");
        host->AddComponent<AssetManager>();
        Global::install<SchedulerManager>(host->AddComponent<SchedulerManager>());
        EffectManager::dropInstance();
    }
    // The manager goes first, while the table and engine are still there. The hook is cleared
    // because it captures this, and the table is freed only after this body ends.
    ~EffectWorld() {
        EffectManager::dropInstance();
        Services<Proto::TableServices>::get().getTable = nullptr;
        engine::Engine::instance().reset();
    }
    // Effects made and played until every one runs.
    std::vector<BaseEffectPtr> playing(int count, bool cached) {
        std::vector<BaseEffectPtr> out;
        for (int i = 0; i < count; ++i) {
            // Effects stand one unit apart along x: 0, 1, 2 and so on.
            auto e = EffectManager::Instance()->createWorldEffect(kEffectId, {static_cast<float>(i), 0, 0}, {0, 0, 0},
                                                                  cached, nullptr);
            e->play(nullptr, 1.0f, 1.0f);
            out.push_back(e);
        }
        // A fixed ten frames, with no check that the effects have started; each benchmark does its
        // own check before timing.
        for (int f = 0; f < 10; ++f) {
            engine::Engine::instance().runFrame(16);
        }
        return out;
    }
};

void BM_EffectPoolTakeAndReturn(benchmark::State& state) {
    EffectWorld world;
    // Declared after world, so these handles are released before its destructor drops the manager.
    auto effects = world.playing(1, true);
    EffectManager& mgr = *EffectManager::Instance();
    effects[0]->directDispose();
    engine::Engine::instance().runFrame(16); // parked
    // With nothing parked, the loop would time building an effect instead of reusing one.
    if (mgr.getEffectCachedFinishNum(kEffectId) != 1) {
        state.SkipWithError("the effect was not parked");
        return;
    }
    for (auto _ : state) {
        // Each pass takes an effect and gives it back, so the next pass can take a parked one
        // again.
        BaseEffectPtr e = mgr.p_effectPool.create(kEffectId, nullptr, {1, 2, 3}, {0, 0, 0}, true);
        benchmark::DoNotOptimize(e.get());
        mgr.p_effectPool.dispose(e);
    }
}
BENCHMARK(BM_EffectPoolTakeAndReturn);

void BM_EffectFrameOf500(benchmark::State& state) {
    EffectWorld world;
    auto effects = world.playing(static_cast<int>(state.range(0)), false);
    EffectManager& mgr = *EffectManager::Instance();
    // Fewer live effects would make the frame look cheaper than its label says.
    if (mgr.effects().size() != effects.size()) {
        state.SkipWithError("not every effect is live");
        return;
    }
    for (auto _ : state) {
        // Calls the manager directly, so the rest of an engine frame stays out of the timing.
        mgr.update(16);
    }
    state.counters["effects"] = static_cast<double>(mgr.effects().size());
}
BENCHMARK(BM_EffectFrameOf500)->Arg(500);

} // namespace
