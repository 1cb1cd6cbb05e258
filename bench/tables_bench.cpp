// Configuration tables on synthetic content of realistic size: about 20 MB of table files over
// the generated tables (the largest, item_proto, about 2.5 MB) and about 5.5 MB of Arabic overlays,
// written once into a temporary folder and read through the stand-in asset service.
//
// README: what each benchmark measures, and the targets (from a first run on a 15-core
// machine, RelWithDebInfo; a result more than twice the target is a regression to look at)
//   BM_StartupTablePhase/<lan>  initAllTables to the completion callback: read every file,
//                               create and register every table, request the overlays; nothing is
//                               parsed. Counter `frames` = frames the load took.
//                               Targets: EN <= 40 ms, AR <= 50 ms, frames <= 3.
//   BM_ParseAll/<lan>           first access of every table after a load (parse, overlay, Arabic
//                               shaping). Targets: EN <= 120 ms, AR <= 220 ms.
//   BM_FirstAccessLargest       first Instance() of item_proto (parse of its 2.5 MB).
//                               Target <= 10 ms per MB.
//   BM_Find*                    Find by text id (hit, miss) and by integer id. Target <= 60 ns.
//   BM_InstanceFastPath         Instance() once the table is ready. Target <= 5 ns.
//   BM_ParseVsSimdjson/<set>/<lan>
//                               parse-all of every table (first access after a load: rows,
//                               overlay, Arabic shaping) against a bare simdjson DOM parse of the
//                               same bytes (every main file, and the overlay files the load read),
//                               in one run; set 0 is the generated 20 MB, set 1 the shipped
//                               content. Counters: fastest iteration of each side (ours_ms,
//                               bare_ms), their ratio, load_ratio (the load's file reads and
//                               table set-up plus the parse, against the same bare parse) and
//                               the heap allocations per row of the parse; cpu_ratio, the same
//                               ratio in the thread's CPU time (steadier on a busy machine).
//                               Goals: ratio <= 1.5 for English, <= 2.5 for Arabic. A third
//                               argument of 1 reads every text through the parsed document (the
//                               general way), for comparing the two readers in one run.
// First runs (15 cores, page cache warm, a loaded machine): StartupTablePhase EN 4-17 ms
// (1 frame), AR 5-19 ms (2 frames, with 5.5 MB of overlays); ParseAll EN 54-57 ms, AR 135-155 ms;
// FirstAccessLargest 3.8-4.6 ms (1.5-1.8 ms/MB); FindHit 16-18 ns, FindMiss 10-11 ns, FindInt
// 33 ns; InstanceFastPath 0.5 ns.
// ParseVsSimdjson ratios (release, a busy machine): generated EN 2.0-2.1, generated AR 3.5-3.7
// (more under the heaviest load), shipped EN 3.2-3.8, shipped AR 3.8-5.0. With rows and overlays
// read from the parser's first stage and right-to-left lines shaped from the library's tables
// (cpu_ratio): generated EN 1.7-1.8, generated AR 2.7-2.9, shipped EN 3.5, shipped AR 4.4; the
// document reader alone, in the same run: generated EN 2.4, AR 3.8. With short integers read from
// one load, member starts compared whole, rows read in column order without bookkeeping and the
// highest id worked out when first asked (cpu_ratio): generated EN 1.37-1.43, generated AR 2.24-2.33.
#include "engine/testing/AllocCount.h"
#include "core/log/LoggerHelper.h"
#include "core/tables/GameProtoManager.h"
#include "core/tables/TableLanguage.h"
#include "core/tables/TableLoadServices.h"
#include "core/tables/TablesConfig.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "tables/AllTables.h"
#include "tables/TableRegistry.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <simdjson.h>
#include <sstream>
#include <time.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Proto;

// Share of the 20 MB per table; every generated table gets at least the default share.
const std::map<std::string_view, double> kShare = {
    {"item_proto", 2.5},       {"localization", 2.4},          {"active_skill_proto", 1.6},
    {"creature_proto", 1.4},   {"servant_hero_proto", 1.0},    {"model_config", 1.0},
    {"buff_proto", 0.9},       {"effect_proto", 0.9},          {"effect_display_proto", 0.7},
    {"map_monsterproto", 0.6}, {"building_effect_proto", 0.6}, {"item_box_proto", 0.6},
    {"noteword", 0.5},         {"scenario_proto", 0.4},        {"map_box_proto", 0.4},
};
constexpr double kTotalMb = 20.0; // what the tables without a share of their own divide between them
constexpr size_t kItemTarget = 2'500'000;

const char* kArabicWords[] = {"سيف", "ذهب", "بطل", "مدينة", "قلعة", "حرب", "سحر", "درع", "ملك", "نار"};

std::string latinText(std::mt19937& rng, int words) {
    static const char* kWords[] = {"sword", "gold", "hero", "city", "castle", "war", "magic", "shield", "king", "fire"};
    std::string s;
    for (int i = 0; i < words; ++i) {
        s += (i ? " " : "") + std::string(kWords[rng() % 10]);
    }
    return s;
}

std::string arabicText(std::mt19937& rng, int words, bool markup) {
    std::string s = markup ? "[ffcc00]" : "";
    for (int i = 0; i < words; ++i) {
        s += (i ? " " : "") + std::string(kArabicWords[rng() % 10]);
    }
    if (markup) {
        s += "[-] {0}";
    }
    return s;
}

std::string cell(ColumnType t, std::mt19937& rng) {
    switch (t) {
    case ColumnType::Int32:
        return std::to_string(rng() % 100000);
    case ColumnType::Int64:
        return std::to_string(uint64_t(rng()) * 1000);
    case ColumnType::Float:
        return fmt::format("{}.{}", rng() % 100, rng() % 100);
    case ColumnType::String:
        return "\"" + latinText(rng, 1 + int(rng() % 6)) + "\"";
    case ColumnType::IntList:
        return fmt::format("[{},{},{}]", rng() % 1000, rng() % 1000, rng() % 1000);
    case ColumnType::FloatList:
        return fmt::format("[{}.5,{}.25,{}.0]", rng() % 100, rng() % 100, rng() % 100);
    case ColumnType::StringList:
        return fmt::format("[\"{}\",\"{}\"]", latinText(rng, 1), latinText(rng, 1));
    case ColumnType::IntListList:
        return fmt::format("[[{},{}],[{},{}]]", rng() % 400000, rng() % 100, rng() % 30, rng() % 10000);
    }
    return "null";
}

// Removes a folder when the program ends; it keeps its own copy of the path, since the statics
// that name the folder may be gone by then.
struct RemoveOnExit {
    fs::path path;
    ~RemoveOnExit() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

struct Content {
    fs::path root;
    size_t mainBytes = 0;
    size_t overlayBytes = 0;
};

// Written once per process.
const Content& content() {
    static const Content c = [] {
        Content out;
        out.root = fs::temp_directory_path() / fmt::format("kt_tables_bench_{}", ::getpid());
        fs::create_directories(out.root / "GameData");
        static const RemoveOnExit cleanup{out.root};
        std::mt19937 rng(42);
        std::map<std::string_view, const TableDesc*> byName;
        double fixedMb = 0;
        for (const auto& e : allTables()) {
            byName[e.desc->name] = e.desc;
            fixedMb += kShare.count(e.desc->name) ? kShare.at(e.desc->name) : 0.0;
        }
        const size_t rest = byName.size() > kShare.size() ? byName.size() - kShare.size() : 1;
        const double defaultShare = std::max(0.005, (kTotalMb - fixedMb) / double(rest));
        for (std::string_view name : TablesConfig::tableNames) {
            std::string file = (out.root / "GameData" / (std::string(name) + ".bytes")).string();
            auto it = byName.find(name);
            if (it == byName.end()) {
                std::ofstream(file) << "{}";
                continue;
            }
            const TableDesc& d = *it->second;
            auto share = kShare.count(name) ? kShare.at(name) : defaultShare;
            const size_t target = name == "item_proto" ? kItemTarget : size_t(share * 1'000'000);
            std::string text = "{";
            std::string overlay = "{";
            bool hasOverlay = d.languages != LanguageSet::None;
            for (int id = 1; text.size() < target; ++id) {
                std::string row = fmt::format("{}\"{}\":{{", id > 1 ? "," : "", id);
                std::string ov;
                for (size_t c = 0; c < d.columns.size(); ++c) {
                    row += fmt::format("{}\"{}\":{}", c ? "," : "", d.columns[c].name, cell(d.columns[c].type, rng));
                    if (d.columns[c].overlay) {
                        ov += fmt::format("{}\"{}\":\"{}\"", ov.empty() ? "" : ",", d.columns[c].name,
                                          arabicText(rng, 2 + int(rng() % 5), rng() % 4 == 0));
                    }
                }
                text += row + "}";
                if (hasOverlay) {
                    overlay += fmt::format("{}\"{}\":{{{}}}", id > 1 ? "," : "", id, ov);
                }
            }
            text += "}";
            overlay += "}";
            std::ofstream(file) << text;
            out.mainBytes += text.size();
            if (hasOverlay) {
                std::ofstream(out.root / "GameData" / (std::string(name) + "_language_ar.bytes")) << overlay;
                out.overlayBytes += overlay.size();
            }
        }
        return out;
    }();
    return c;
}

void setUp(const fs::path& root) {
    static bool once = [] {
        auto data = fs::temp_directory_path() / fmt::format("kt_tables_bench_data_{}", ::getpid());
        fs::create_directories(data);
        static const RemoveOnExit cleanup{data};
        kt::engine::Application::setPersistentDataPath(data.string());
        kt::LoggerHelper::Mask(kt::LogLevel::DEBUG | kt::LogLevel::INFO | kt::LogLevel::WARNING);
        kt::installCoreTableLoading(); // the files are read as the game start reads them
        installTables();
        return true;
    }();
    (void)once;
    kt::engine::Application::setResourcesPath(root.string());
    kt::engine::PlayerPrefs::SetInt(kt::TableLanguage::SETTING_KEY, 1);
}

// A full start-up load; answers the frames it took.
void setUp() {
    setUp(content().root);
}

int loadAll(kt::GameProtoManager& mgr) {
    bool done = false;
    mgr.initAllTables([&] { done = true; }, nullptr);
    int frames = 0;
    while (!done && frames < 100) {
        kt::engine::Engine::instance().runFrame(16);
        ++frames;
    }
    return frames;
}

void BM_StartupTablePhase(benchmark::State& state) {
    setUp();
    kt::TableLanguage::setLan(static_cast<int32_t>(state.range(0)));
    int frames = 0;
    for (auto _ : state) {
        kt::GameProtoManager mgr;
        frames = loadAll(mgr);
        if (!mgr.isInitComplete()) {
            state.SkipWithError("the tables did not load within 100 frames");
            break;
        }
    }
    state.counters["frames"] = frames;
    state.counters["MB"] = double(content().mainBytes) / 1e6;
    state.SetLabel(state.range(0) == 2 ? "AR" : "EN");
    kt::Services<kt::TableLanguageServices>::reset();
}
BENCHMARK(BM_StartupTablePhase)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ParseAll(benchmark::State& state) {
    setUp();
    kt::TableLanguage::setLan(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto mgr = std::make_unique<kt::GameProtoManager>();
        loadAll(*mgr);
        state.ResumeTiming();
        std::string missing;
        for (std::string_view n : TablesConfig::tableNames) {
            if (auto* table = mgr->getProtoByTableName(std::string(n))) {
                table->lazy_load();
            } else if (missing.empty()) {
                missing = std::string(n);
            }
        }
        state.PauseTiming();
        mgr.reset();
        state.ResumeTiming();
        if (!missing.empty()) {
            state.SkipWithError(("the load left out the table " + missing).c_str());
            break;
        }
    }
    state.counters["MB"] = double(content().mainBytes + (state.range(0) == 2 ? content().overlayBytes : 0)) / 1e6;
    state.SetLabel(state.range(0) == 2 ? "AR" : "EN");
    kt::Services<kt::TableLanguageServices>::reset();
}
BENCHMARK(BM_ParseAll)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The text of every file the load read, padded for the reader as the load's texts are.
std::vector<std::string> filesLoaded(const fs::path& root, kt::GameProtoManager& mgr, int32_t lan) {
    std::vector<std::string> texts;
    auto read = [&](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        if (!in) {
            return;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        text.reserve(text.size() + simdjson::SIMDJSON_PADDING);
        texts.push_back(std::move(text));
    };
    const std::string code = kt::TableLanguage::getLanShort(lan, true);
    for (std::string_view n : TablesConfig::tableNames) {
        const std::string name(n);
        read(root / "GameData" / (name + ".bytes"));
        Iproto* t = mgr.getProtoByTableName(name);
        if (lan != 1 && t != nullptr && t->checkSupportLan(lan)) {
            read(root / "GameData" / (name + "_language_" + code + ".bytes"));
        }
    }
    return texts;
}

// The calling thread's CPU time: on a shared machine it leaves out the time the thread waited.
std::chrono::duration<double, std::milli> threadCpuTime() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return std::chrono::duration<double, std::milli>(double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6);
}

void BM_ParseVsSimdjson(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const bool shipped = state.range(0) == 1;
    const auto lan = static_cast<int32_t>(state.range(1));
    const bool documentOnly = state.range(2) == 1;
    const RowReader reader = TableBase::useRowReader(documentOnly ? RowReader::DocumentOnly : RowReader::Auto);
    const fs::path root = shipped ? fs::path(KT_SOURCE_DIR) / "content" : content().root;
    setUp(root);
    kt::TableLanguage::setLan(lan);
    simdjson::dom::parser parser;
    std::vector<std::string> texts;
    size_t bytes = 0;
    double bestBare = std::numeric_limits<double>::max();
    double bestOurs = bestBare;
    double bestLoad = bestBare;
    double bestOursCpu = bestBare;
    double bestBareCpu = bestBare;
    uint64_t allocs = 0;
    size_t rows = 0;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    for (auto _ : state) {
        auto mgr = std::make_unique<kt::GameProtoManager>();
        const auto t0 = Clock::now();
        loadAll(*mgr);
        const auto t1 = Clock::now();
        if (texts.empty()) {
            texts = filesLoaded(root, *mgr, lan);
            for (const auto& t : texts) {
                bytes += t.size();
            }
        }
        const auto c2 = threadCpuTime();
        const auto t2 = Clock::now();
        allocs = kt::testing::allocationsOf([&] {
            for (std::string_view n : TablesConfig::tableNames) {
                mgr->getProtoByTableName(std::string(n))->lazy_load();
            }
        });
        const auto t3 = Clock::now();
        const auto c3 = threadCpuTime();
        for (const auto& t : texts) {
            simdjson::dom::element root;
            auto error = parser.parse(t.data(), t.size(), false).get(root);
            benchmark::DoNotOptimize(error);
            benchmark::DoNotOptimize(root);
        }
        const auto t4 = Clock::now();
        const auto c4 = threadCpuTime();
        rows = 0;
        for (std::string_view n : TablesConfig::tableNames) {
            if (auto* t = dynamic_cast<TableBase*>(mgr->getProtoByTableName(std::string(n)))) {
                rows += static_cast<size_t>(t->Count());
            }
        }
        mgr.reset();
        bestOurs = std::min(bestOurs, ms(t3 - t2));
        bestBare = std::min(bestBare, ms(t4 - t3));
        bestLoad = std::min(bestLoad, ms(t1 - t0) + ms(t3 - t2));
        bestOursCpu = std::min(bestOursCpu, (c3 - c2).count());
        bestBareCpu = std::min(bestBareCpu, (c4 - c3).count());
        state.SetIterationTime(ms(t3 - t2) / 1000.0);
    }
    state.counters["ours_ms"] = bestOurs;
    state.counters["bare_ms"] = bestBare;
    state.counters["ratio"] = bestOurs / bestBare;
    state.counters["load_ratio"] = bestLoad / bestBare;
    state.counters["cpu_ratio"] = bestOursCpu / bestBareCpu;
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["allocs/row"] = rows ? static_cast<double>(allocs) / static_cast<double>(rows) : 0.0;
    state.SetLabel(fmt::format("{} {}{}", shipped ? "shipped" : "generated", lan == 2 ? "AR" : "EN",
                               documentOnly ? " (document reader)" : ""));
    TableBase::useRowReader(reader);
    kt::Services<kt::TableLanguageServices>::reset();
}
BENCHMARK(BM_ParseVsSimdjson)
    ->Args({0, 1, 0})
    ->Args({0, 2, 0})
    ->Args({1, 1, 0})
    ->Args({1, 2, 0})
    ->Args({0, 1, 1})
    ->Args({0, 2, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_FirstAccessLargest(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        state.PauseTiming();
        auto mgr = std::make_unique<kt::GameProtoManager>();
        loadAll(*mgr);
        state.ResumeTiming();
        benchmark::DoNotOptimize(item_proto::Instance().Count());
        state.PauseTiming();
        mgr.reset();
        state.ResumeTiming();
    }
    state.counters["MB"] = double(kItemTarget) / 1e6;
}
BENCHMARK(BM_FirstAccessLargest)->Unit(benchmark::kMillisecond);

struct Loaded {
    std::unique_ptr<kt::GameProtoManager> mgr;
    Loaded() {
        setUp();
        mgr = std::make_unique<kt::GameProtoManager>();
        loadAll(*mgr);
        item_proto::Instance();
    }
};
Loaded& loaded() {
    static Loaded l;
    return l;
}

void BM_FindHit(benchmark::State& state) {
    loaded();
    const auto& t = item_proto::Instance();
    std::vector<std::string> keys;
    for (int i = 1; i <= 1024; ++i) {
        keys.push_back(std::to_string(i));
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.Find(keys[i++ & 1023]));
    }
}
BENCHMARK(BM_FindHit);

void BM_FindMiss(benchmark::State& state) {
    loaded();
    const auto& t = item_proto::Instance();
    const std::string key = "99999999";
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.Find(key));
    }
}
BENCHMARK(BM_FindMiss);

void BM_FindInt(benchmark::State& state) {
    loaded();
    const auto& t = item_proto::Instance();
    int64_t id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.Find(id));
        id = (id & 1023) + 1;
    }
}
BENCHMARK(BM_FindInt);

void BM_InstanceFastPath(benchmark::State& state) {
    loaded();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&item_proto::Instance());
    }
}
BENCHMARK(BM_InstanceFastPath);

} // namespace
