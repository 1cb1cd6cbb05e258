#include "app/AppMain.h"

#include "app/ContentCheck.h"
#include "app/GoHome.h"
#include "core/BaseManager.h"
#include "core/Global.h"
#include "core/log/LogFile.h"
#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "core/tables/GameProtoManager.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/FileLock.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "launcher/ClientWiring.h"
#include "launcher/GameHook.h"
#include "launcher/GameStart.h"
#include "launcher/LauncherSetup.h"
#include "tables/TableReadFaults.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <unistd.h>

#ifndef KT_VERSION
#define KT_VERSION "0.0.0"
#endif
#ifndef KT_CONTENT_DIR
#define KT_CONTENT_DIR "content"
#endif

namespace kt::app {
namespace {

std::atomic<bool> g_stop{false};

extern "C" void onSignal(int) {
    g_stop.store(true);
}

// The desktop's stand-in for the phone sending the game to the background and back: the frame
// loop hands the latest wish to the engine between frames.
std::atomic<int> g_pauseWish{-1};

extern "C" void onPauseSignal(int sig) {
    g_pauseWish.store(sig == SIGUSR1 ? 1 : 0);
}

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/ketravo";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/ketravo";
    }
    return "ketravo-data";
}

constexpr double kFrameMs = 1000.0 / 30.0;

// In the data folder, beside the files/ folder: the lock of the client that runs on it.
constexpr const char* kDataFolderLock = "ketravo.lock";

} // namespace

std::string usage() {
    return "Usage: ketravo [options]\n"
           "Starts the Ketravo client headless and runs its frames until stopped.\n\n"
           "  --data-dir DIR     the client's data folder (default: $XDG_DATA_HOME/ketravo or\n"
           "                     ~/.local/share/ketravo); logs go to DIR/files/log/; one client\n"
           "                     at a time: a second one on the folder is refused\n"
           "  --content-dir DIR  the content folder: tables, prefabs and the other packaged files\n"
           "                     (default: the content beside the executable, else the source\n"
           "                     tree's content/ of a development build; now " +
           findContentDir() +
           ")\n"
           "  --check-content    parse every table, prefab and battle map of the content now, report each\n"
           "                     bad file with its place, and exit (1 when any is bad)\n"
           "  --seconds N        stop cleanly after N seconds (default: run until SIGINT or SIGTERM)\n"
           "                     (SIGUSR1 sends the game to the background, SIGUSR2 brings it back)\n"
           "  --go-home          when the road waits in a campaign field (where a new user's first\n"
           "                     battle leads), go home to the main city by the field's home button,\n"
           "                     as the player would\n"
           "  --version          print the version and exit\n"
           "  --help             print this text and exit\n\n"
           "A value may not start with \"--\": it would be read as the next option (give a folder so\n"
           "named as ./--name).\n\n"
           "Every server address (the server list, the gates, the update's downloads) comes from\n"
           "config.ini in the content folder; the packaged one names the loopback peer ketravo-peer\n"
           "on 127.0.0.1:18480.\n\n"
           "Exit status: 0 a clean run; 1 the run could not start or went wrong (stderr says what);\n"
           "2 a bad command line.\n";
}

std::string versionText() {
    return std::string("ketravo ") + KT_VERSION;
}

std::string findContentDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    fs::path packaged = (ec ? fs::current_path(ec) : exe.parent_path()) / "content";
    if (fs::is_directory(packaged, ec)) {
        return packaged.string();
    }
    if (fs::is_directory(KT_CONTENT_DIR, ec)) {
        return KT_CONTENT_DIR;
    }
    return packaged.string();
}

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* name) -> std::optional<std::string> {
            // An option right after would otherwise be taken as the value ("--data-dir --seconds").
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                o.error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--check-content") {
            o.checkContent = true;
        } else if (a == "--go-home") {
            o.goHome = true;
        } else if (a == "--data-dir") {
            // An empty folder would silently mean the user's own data folder.
            if (auto v = value("--data-dir")) {
                if (v->empty()) {
                    o.error = "--data-dir needs a folder";
                } else {
                    o.dataDir = *v;
                }
            }
        } else if (a == "--content-dir") {
            if (auto v = value("--content-dir")) {
                if (v->empty()) {
                    o.error = "--content-dir needs a folder";
                } else {
                    o.contentDir = *v;
                }
            }
        } else if (a == "--seconds") {
            if (auto v = value("--seconds")) {
                char* end = nullptr;
                double s = std::strtod(v->c_str(), &end);
                if (!end || *end != '\0' || !(s > 0) || s > 1e9) {
                    o.error = "--seconds takes a number of seconds above 0, not " + *v;
                } else {
                    o.seconds = s;
                }
            }
        } else {
            o.error = "unknown option " + a;
        }
        if (!o.error.empty()) {
            break;
        }
    }
    return o;
}

void requestStop() {
    g_stop.store(true);
}

// The content folder must be there and readable, with its tables folder; what is wrong otherwise.
static std::optional<std::string> contentFolderProblem(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(dir, ec);
    if (!fs::exists(st)) {
        return "does not exist";
    }
    if (!fs::is_directory(st)) {
        return "is not a folder";
    }
    if (::access(dir.c_str(), R_OK | X_OK) != 0) {
        return std::string("cannot be read: ") + std::strerror(errno);
    }
    const std::string tables = (fs::path(dir) / "GameData").string();
    if (!fs::is_directory(tables, ec)) {
        return "has no GameData folder (the configuration tables)";
    }
    if (::access(tables.c_str(), R_OK | X_OK) != 0) {
        return "cannot be read: " + tables + ": " + std::strerror(errno);
    }
    return std::nullopt;
}

// One line on stderr and the same in the log.
static void reportFault(const std::string& line) {
    std::fprintf(stderr, "ketravo: %s\n", line.c_str());
    LoggerHelper::Error(line);
}

static std::string joined(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (const auto& p : parts) {
        out += (out.empty() ? "" : std::string(sep)) + p;
    }
    return out;
}

static int runContentCheck(const std::string& content) {
    // Prefabs load with every component type the game registers.
    wireClient();
    ContentReport report = checkContent(content);
    for (const ContentFault& f : report.faults) {
        reportFault("bad content: " + f.file + ": " + f.what);
    }
    std::fprintf(
        stdout, "content of %s: %zu tables, %zu overlays, %zu prefabs and %zu battle maps checked, %zu fault(s)\n",
        content.c_str(), report.tables, report.overlays, report.prefabs, report.battleMaps, report.faults.size());
    LoggerHelper::InfoF("content check of {}: {} tables, {} overlays, {} prefabs and {} battle maps, {} fault(s)",
                        content, report.tables, report.overlays, report.prefabs, report.battleMaps,
                        report.faults.size());
    return report.faults.empty() ? 0 : EXIT_FAULT;
}

static int runGame(const Options& options, const std::string& content) {
    using clock = std::chrono::steady_clock;
    engine::Engine& eng = engine::Engine::instance();
    eng.setExceptionHandler([](const std::exception& e, const std::string& where) { LoggerHelper::Except(e, where); });
    RoadReport::reset();
    Proto::forgetUnreadableTableFiles();
    engine::PrefabIO::forgetUnreadablePrefabs();
    // The launcher reads the configuration, starts the channel and attaches the game start.
    startLauncher();

    const auto started = clock::now();
    auto last = started;
    uint64_t frames = 0;
    std::vector<std::string> failedTables;
    // Without an end set, a stop is told the moment it happens; the run goes on (the player may
    // still retry), and the closing line tells it again.
    uint32_t toldStops = 0;
    GoHome goHome;
    while (!g_stop.load() && !engine::Application::quitRequested()) {
        auto now = clock::now();
        if (options.seconds && std::chrono::duration<double>(now - started).count() >= *options.seconds) {
            break;
        }
        if (const int wish = g_pauseWish.exchange(-1); wish >= 0) {
            engine::Application::setPaused(wish == 1);
        }
        double ms = std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
        eng.runFrame(ms);
        ++frames;
        if (options.goHome) {
            goHome.afterFrame();
        }
        if (Global::get<GameProtoManager>() && Global::get<GameProtoManager>()->isLoadFailed()) {
            failedTables = Global::get<GameProtoManager>()->failedFileNames();
            break;
        }
        if (!options.seconds) {
            if (const RoadReport::State road = RoadReport::state(); road.stop && road.stops != toldStops) {
                toldStops = road.stops;
                std::fprintf(stderr, "ketravo: stopped %s\n", road.stop->c_str());
            }
        }
        auto next =
            now + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double, std::milli>(kFrameMs));
        std::this_thread::sleep_until(next);
    }

    double ran = std::chrono::duration<double>(clock::now() - started).count();
    LoggerHelper::InfoF("stopping after {} frames in {:.1f} s", frames, ran);
    bool roadOk = false;
    const std::string road = RoadReport::summary(&roadOk);
    if (GameStart* gs = GameStart::Instance()) {
        gs->OnApplicationQuit();
    }
    // Every manager goes inside the run, with the engine, the logger and the registry they reach
    // still there: one left to the process's exit would be torn down after them. First as a restart
    // cleans, then what the engine's reset let go or made.
    bool dropped = GameHook::dropEveryManager();
    eng.reset();
    dropped = GameHook::dropEveryManager() && dropped;
    Global::clearAll();
    // One still alive is held by something of the process's own lifetime, and would be torn down
    // at its exit.
    if (const size_t alive = IBaseManager::alive(); !dropped || alive > 0) {
        LoggerHelper::ErrorF("stopping: {} manager(s) outlive the run{}", alive,
                             dropped ? "" : ", still being made by the clean-up");
    }
    std::fprintf(stdout, "ketravo stopped after %llu frames\n", static_cast<unsigned long long>(frames));
    std::fflush(stdout);
    if (failedTables.empty()) {
        // A table file that was loaded but does not parse is found at its first use; its table
        // answered no rows for the rest of the run.
        failedTables = Proto::unreadableTableFiles();
    }
    // A prefab file that is there but does not parse had a blank stand in for it.
    const std::vector<std::string> failedPrefabs = engine::PrefabIO::unreadablePrefabs();
    if (!failedTables.empty()) {
        reportFault("the configuration tables could not be loaded from " + content + ": " + joined(failedTables, ", "));
    }
    if (!failedPrefabs.empty()) {
        reportFault("the prefabs could not be loaded from " + content + ": " + joined(failedPrefabs, ", "));
    }
    if (!failedTables.empty() || !failedPrefabs.empty()) {
        return EXIT_FAULT;
    }
    // Where the road got to: a screen that waits for the player is a good end, anything else not.
    std::fprintf(stderr, "ketravo: %s\n", road.c_str());
    if (roadOk) {
        LoggerHelper::Info(road);
        return 0;
    }
    LoggerHelper::Error(road);
    return EXIT_FAULT;
}

// A check of the content writes nothing: no data folder, no log file, no settings store. What it
// finds goes to stderr and the count to stdout.
static int checkContentOnly(const std::string& base, const std::string& content) {
    namespace fs = std::filesystem;
    // Named, never made: nothing of the check is meant to reach it.
    engine::Application::setPersistentDataPath((fs::path(base) / "files").string());
    logfile::writeNowhere();
    engine::Application::setResourcesPath(content);
    engine::Application::setStreamingAssetsPath(content);
    engine::Application::setVersion(KT_VERSION);
    std::fprintf(stdout, "%s checking content\n", versionText().c_str());
    std::fflush(stdout);
    const int code = runContentCheck(content);
    LoggerHelper::Flush();
    return code;
}

int run(const Options& options) {
    namespace fs = std::filesystem;

    // Folders given relative are taken from the working folder: the content folder is later read
    // through file URLs, which must be absolute.
    auto absolute = [](const std::string& dir) {
        std::error_code e;
        fs::path p = fs::absolute(dir, e);
        if (e) {
            return dir;
        }
        std::string out = p.lexically_normal().string();
        while (out.size() > 1 && out.back() == '/') {
            out.pop_back();
        }
        return out;
    };
    std::string base = absolute(options.dataDir.empty() ? defaultDataDir() : options.dataDir);
    const std::string content = absolute(options.contentDir.empty() ? findContentDir() : options.contentDir);
    // A run that cannot start leaves nothing behind: no fresh data folder, no log.
    if (auto why = contentFolderProblem(content)) {
        std::fprintf(stderr, "ketravo: the content folder %s %s; give one with --content-dir DIR\n", content.c_str(),
                     why->c_str());
        return EXIT_FAULT;
    }
    if (options.checkContent) {
        return checkContentOnly(base, content);
    }
    std::error_code ec;
    fs::create_directories(fs::path(base) / "files", ec);
    if (ec) {
        std::fprintf(stderr, "ketravo: cannot create the data folder %s: %s\n", base.c_str(), ec.message().c_str());
        return EXIT_FAULT;
    }
    // One client a data folder: a second would write the same settings store and log, and clear
    // the first one's temporary files. Held until the run returns.
    engine::FileLock folderLock = engine::FileLock::take((fs::path(base) / kDataFolderLock).string());
    if (folderLock.state() == engine::FileLock::State::Held) {
        std::fprintf(stderr,
                     "ketravo: the data folder %s is in use by another ketravo; give another with --data-dir DIR\n",
                     base.c_str());
        return EXIT_FAULT;
    }
    engine::Application::setPersistentDataPath((fs::path(base) / "files").string());
    engine::Application::setResourcesPath(content);
    engine::Application::setStreamingAssetsPath(content);
    engine::Application::setVersion(KT_VERSION);
    engine::Time::useSystemWallClock();

    g_stop.store(false);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGUSR1, onPauseSignal);
    std::signal(SIGUSR2, onPauseSignal);
    auto finish = [](int code) {
        engine::Console::setForward(nullptr);
        LoggerHelper::Flush();
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGUSR1, SIG_DFL);
        std::signal(SIGUSR2, SIG_DFL);
        return code;
    };

    // Faults that let the run go on but make its exit status say so.
    std::vector<std::string> problems;
    LoggerHelper::Init();
    // What the engine says on the console (a missing sprite, a prefab it could not read) belongs
    // to the run's record as well.
    engine::Console::setForward(&LoggerHelper::fromConsole);
    if (std::string why = LoggerHelper::logFileProblem(); !why.empty()) {
        problems.push_back("no log file (" + why + ")");
    }
    if (folderLock.state() == engine::FileLock::State::Failed) {
        LoggerHelper::WarningF("the data folder's lock {} could not be taken ({}): a second client on the folder "
                               "would not be refused",
                               folderLock.path(), folderLock.problem());
    }
    LoggerHelper::InfoF("{} starting; data folder {}; content folder {}", versionText(), base, content);
    const std::string logFile = LoggerHelper::currentLogFilePath();
    std::fprintf(stdout, "%s running; %s\n", versionText().c_str(),
                 logFile.empty() ? "no log file" : ("log in " + logFile).c_str());
    std::fflush(stdout);

    if (size_t removed = engine::removeTemporaryFiles(engine::Application::persistentDataPath())) {
        LoggerHelper::InfoF("removed {} temporary file(s) left by an earlier run", removed);
    }
    const engine::PlayerPrefs::OpenReport prefs = engine::PlayerPrefs::openReport();
    if (!prefs.movedAside.empty()) {
        LoggerHelper::WarningF("the settings store {} was damaged: moved aside to {}, and a fresh store was made",
                               prefs.path, prefs.movedAside);
    }
    if (!prefs.persistent) {
        LoggerHelper::ErrorF("settings are not stored in this run: {}", prefs.problem);
        problems.push_back("settings are not stored (" + prefs.problem + ")");
    }

    int code = runGame(options, content);
    if (!engine::PlayerPrefs::Save() && prefs.persistent) {
        const std::string why = engine::PlayerPrefs::lastSaveError();
        LoggerHelper::ErrorF("settings could not be saved: {}", why);
        problems.push_back("settings could not be saved (" + why + ")");
    }
    // Every entry handed to the log so far has been written or counted as lost.
    LoggerHelper::Flush();
    if (const uint64_t lost = logfile::lostEntries(); lost > 0) {
        problems.push_back("the log is incomplete: " + std::to_string(lost) + " entries could not be written (" +
                           logfile::lostReason() + ")");
    }
    // Said whatever the road's end: a run that stopped early may have lost its log as well.
    if (!problems.empty()) {
        reportFault("finished with problems: " + joined(problems, "; "));
        code = EXIT_FAULT;
    }
    return finish(code);
}

} // namespace kt::app
