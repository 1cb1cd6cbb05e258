#include "app/AppMain.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "launcher/LauncherSetup.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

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

} // namespace

std::string usage() {
    return "Usage: ketravo [options]\n"
           "Starts the Ketravo client headless and runs its frames until stopped.\n\n"
           "  --data-dir DIR   the client's data folder (default: $XDG_DATA_HOME/ketravo or\n"
           "                   ~/.local/share/ketravo); logs go to DIR/files/log/\n"
           "  --seconds N      stop cleanly after N seconds (default: run until SIGINT or SIGTERM)\n"
           "  --version        print the version and exit\n"
           "  --help           print this text and exit\n";
}

std::string versionText() {
    return std::string("ketravo ") + KT_VERSION;
}

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                o.error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--data-dir") {
            if (auto v = value("--data-dir")) {
                o.dataDir = *v;
            }
        } else if (a == "--seconds") {
            if (auto v = value("--seconds")) {
                char* end = nullptr;
                double s = std::strtod(v->c_str(), &end);
                if (!end || *end != '\0' || !(s >= 0) || s > 1e9) {
                    o.error = "--seconds takes a number of seconds, not " + *v;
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

int run(const Options& options) {
    namespace fs = std::filesystem;
    using clock = std::chrono::steady_clock;

    std::string base = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    std::error_code ec;
    fs::create_directories(fs::path(base) / "files", ec);
    if (ec) {
        std::fprintf(stderr, "ketravo: cannot create the data folder %s: %s\n", base.c_str(), ec.message().c_str());
        return 1;
    }
    engine::Application::setPersistentDataPath((fs::path(base) / "files").string());
    // The packaged content the client ships with.
    engine::Application::setResourcesPath(KT_CONTENT_DIR);
    engine::Application::setStreamingAssetsPath(KT_CONTENT_DIR);
    engine::Application::setVersion(KT_VERSION);
    engine::Time::useSystemWallClock();

    g_stop.store(false);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    LoggerHelper::Init();
    LoggerHelper::InfoF("{} starting; data folder {}", versionText(), base);
    std::fprintf(stdout, "%s running; log in %s\n", versionText().c_str(), LoggerHelper::currentLogFilePath().c_str());
    std::fflush(stdout);

    engine::Engine& eng = engine::Engine::instance();
    eng.setExceptionHandler([](const std::exception& e, const std::string& where) { LoggerHelper::Except(e, where); });
    // The launcher reads the configuration, starts the channel and attaches the game start.
    startLauncher();

    const auto started = clock::now();
    auto last = started;
    uint64_t frames = 0;
    while (!g_stop.load() && !engine::Application::quitRequested()) {
        auto now = clock::now();
        if (options.seconds && std::chrono::duration<double>(now - started).count() >= *options.seconds) {
            break;
        }
        double ms = std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
        eng.runFrame(ms);
        ++frames;
        auto next =
            now + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double, std::milli>(kFrameMs));
        std::this_thread::sleep_until(next);
    }

    double ran = std::chrono::duration<double>(clock::now() - started).count();
    LoggerHelper::InfoF("stopping after {} frames in {:.1f} s", frames, ran);
    engine::PlayerPrefs::Save();
    eng.reset();
    Global::clearAll();
    LoggerHelper::Flush();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::fprintf(stdout, "ketravo stopped after %llu frames\n", static_cast<unsigned long long>(frames));
    return 0;
}

} // namespace kt::app
