// Per-frame costs of the foundation: the scheduler pass, event dispatch, a masked log call.
#include "core/EventCenterManager.h"
#include "core/SchedulerManager.h"
#include "core/log/LoggerHelper.h"
#include "engine/Application.h"
#include "engine/Engine.h"

#include <benchmark/benchmark.h>
#include <filesystem>

using namespace kt;

namespace {

void freshEngine() {
    engine::Engine::instance().reset();
    engine::Application::setPersistentDataPath(
        (std::filesystem::temp_directory_path() / "ketravo-bench/files").string());
}

// One scheduler pass over N jobs, each due every frame (the worst case: every listener runs).
void BM_SchedulerPass(benchmark::State& state) {
    freshEngine();
    auto* sched = engine::GameObject::Create("GameStart")->AddComponent<SchedulerManager>();
    int64_t sink = 0;
    for (int64_t i = 0; i < state.range(0); ++i) {
        sched->register_([&sink](int32_t e, int32_t) { sink += e; }, static_cast<int32_t>(i % 3 == 0 ? 0 : 30), i % 2);
    }
    engine::Engine::instance().runFrame(10);
    for (auto _ : state) {
        sched->loop();
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SchedulerPass)->Arg(1000)->Arg(10000);

// A frame of the engine with the scheduler and N jobs: what the pass costs inside a real frame.
void BM_FrameWithJobs(benchmark::State& state) {
    freshEngine();
    auto* sched = engine::GameObject::Create("GameStart")->AddComponent<SchedulerManager>();
    int64_t sink = 0;
    for (int64_t i = 0; i < state.range(0); ++i) {
        sched->register_([&sink](int32_t e, int32_t) { sink += e; }, 30, false);
    }
    for (auto _ : state) {
        engine::Engine::instance().runFrame(10);
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_FrameWithJobs)->Arg(1000)->Arg(10000);

// One dispatch to 200 listeners spread over the event types (every listener is visited).
void BM_EventDispatch200(benchmark::State& state) {
    auto bus = EventCenterManager::Instance();
    int64_t sink = 0;
    const EventCenterType types[] = {EventCenterType::ITEM_UPDATE, EventCenterType::ITEM_DELETE,
                                     EventCenterType::TECH_START_GRADE, EventCenterType::CONSTRUCT_QUEUE_ADD};
    for (int i = 0; i < 200; ++i) {
        bus->register_(types[i % 4], [&sink](const Args& a) { sink += static_cast<int64_t>(a.size()); });
    }
    Args args{int64_t(7)};
    for (auto _ : state) {
        bus->disPatch(EventCenterType::ITEM_UPDATE, args);
    }
    benchmark::DoNotOptimize(sink);
    bus->doClean();
}
BENCHMARK(BM_EventDispatch200);

// A log call whose level is switched off, as in normal running: it must cost next to nothing.
void BM_MaskedLogCall(benchmark::State& state) {
    freshEngine();
    LoggerHelper::resetForTests();
    LoggerHelper::Mask(LogLevel::DEBUG);
    int i = 0;
    for (auto _ : state) {
        LoggerHelper::DebugF("item {} changed to {}", i, i * 2);
        ++i;
    }
    LoggerHelper::resetForTests();
}
BENCHMARK(BM_MaskedLogCall);

} // namespace
