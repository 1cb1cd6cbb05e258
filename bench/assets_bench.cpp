// Start-up-sized work of the asset pipeline: building the resource index from a large
// bundle.xml, and the loader's per-frame pass with many records and pending requests.
#include "core/assets/AssetManager.h"
#include "core/assets/FileUtils.h"
#include "core/assets/ResourceManager.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Prefab.h"
#include "engine/WebRequest.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fmt/format.h>
#include <random>
#include <string>

using namespace kt;

namespace {

void freshEngineAndAssets() {
    engine::Engine::instance().reset();
    engine::Application::setPersistentDataPath(
        (std::filesystem::temp_directory_path() / "ketravo-bench/files").string());
    FileUtils::reset();
    ResourceManager::resetInstance();
    AssetManager::clearRecords();
}

// 20,000 resources in 3,000 bundles with shared dependencies: eight base bundles, fifty shared
// middle bundles that depend on two base ones each, and every other bundle depending on one or
// two middle bundles and a base one, so the depth-first walks meet the same bundles again and again.
std::string bigBundleXml(int resources, int bundles) {
    std::mt19937 rng(12345);
    std::string xml = "<root><resource>";
    for (int i = 0; i < resources; ++i) {
        xml += fmt::format("<r p=\"Prefabs/UI/Folder{}/Res{}.prefab\" b=\"b{}.bundle\"/>", i % 97, i, rng() % bundles);
    }
    xml += "</resource><bundle>";
    for (int b = 0; b < bundles; ++b) {
        xml += fmt::format("<b f=\"b{}.bundle\">", b);
        if (b >= 8 && b < 58) {
            xml += fmt::format("<d p=\"b{}.bundle\"/><d p=\"b{}.bundle\"/>", rng() % 8, rng() % 8);
        } else if (b >= 58) {
            int deps = 1 + static_cast<int>(rng() % 2);
            for (int d = 0; d < deps; ++d) {
                xml += fmt::format("<d p=\"b{}.bundle\"/>", 8 + rng() % 50);
            }
            xml += fmt::format("<d p=\"b{}.bundle\"/>", rng() % 8);
        }
        xml += "</b>";
    }
    xml += "</bundle></root>";
    return xml;
}

void BM_ResourceIndexBuild(benchmark::State& state) {
    freshEngineAndAssets();
    const std::string xml = bigBundleXml(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        ResourceManager::resetInstance();
        state.ResumeTiming();
        bool ok = ResourceManager::Instance()->initMetaOfResource(xml).ok();
        benchmark::DoNotOptimize(ok);
    }
    state.counters["resources"] = static_cast<double>(ResourceManager::Instance()->resourceCount());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(xml.size()));
}
BENCHMARK(BM_ResourceIndexBuild)->Args({20000, 3000})->Unit(benchmark::kMillisecond);

// Records handed out, and requests whose bundles are downloading (the transfers never finish).
struct LoaderSetup {
    AssetManager* mgr = nullptr;
    std::vector<AssetObject> held;
};

LoaderSetup loaderSetup(int records, int pending, int perRequest) {
    freshEngineAndAssets();
    engine::PrefabIO::setBlankMode(true);
    engine::Console::setQuiet(true);
    auto fake = std::make_shared<engine::FakeWebTransport>();
    fake->hang("*");
    engine::WebRequests::setTransport(fake);
    LoaderSetup s;
    s.mgr = engine::GameObject::Create("GameStart")->AddComponent<AssetManager>();
    // Records: blank templates stand in for assets that are not indexed.
    for (int i = 0; i < records; ++i) {
        std::string name = fmt::format("Prefabs/Blank/r{}.prefab", i);
        AssetObject obj(engine::PrefabIO::blank(name).get());
        s.mgr->addObjInfo(obj, name, false, i % 3 == 0);
        s.held.push_back(obj);
    }
    std::string xml = "<root><resource>";
    for (int r = 0; r < pending * perRequest; ++r) {
        xml += fmt::format("<r p=\"p{}.bytes\" b=\"d{}.bundle\"/>", r, r % 40);
    }
    xml += "</resource><bundle>";
    for (int b = 0; b < 40; ++b) {
        xml += fmt::format("<b f=\"d{}.bundle\"/>", b);
    }
    xml += "</bundle></root>";
    (void)ResourceManager::Instance()->initMetaOfResource(xml);
    for (int w = 0; w < pending; ++w) {
        std::vector<std::string> paths;
        for (int r = 0; r < perRequest; ++r) {
            paths.push_back(fmt::format("p{}.bytes", w * perRequest + r));
        }
        s.mgr->getResources(
            paths, nullptr, [](float) {}, false);
    }
    engine::Engine::instance().runFrames(2, 16); // every bundle is now downloading
    return s;
}

void BM_LoaderPass(benchmark::State& state) {
    LoaderSetup s = loaderSetup(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 10);
    AssetLoader* loader = AssetManager::Loader();
    for (auto _ : state) {
        loader->Update();
    }
    benchmark::DoNotOptimize(loader->WebNeedLoadSize());
    state.counters["pending"] = static_cast<double>(loader->pendingCount());
}
BENCHMARK(BM_LoaderPass)->Args({5000, 50})->Args({5000, 200});

// Release by name walks the records in order: the worst case is the last record.
void BM_ReleaseByNameLast(benchmark::State& state) {
    LoaderSetup s = loaderSetup(static_cast<int>(state.range(0)), 0, 0);
    const std::string last = fmt::format("Prefabs/Blank/r{}.prefab", state.range(0) - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.mgr->getObjectByName(last));
    }
}
BENCHMARK(BM_ReleaseByNameLast)->Arg(5000);

// The scene-change purge over thousands of records, a third of them marked for release.
void BM_PurgeCached(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        LoaderSetup s = loaderSetup(static_cast<int>(state.range(0)), 0, 0);
        state.ResumeTiming();
        s.mgr->purgeCached();
    }
}
BENCHMARK(BM_PurgeCached)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
