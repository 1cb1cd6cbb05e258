#include "core/tables/TableLoadServices.h"

#include "core/log/LoggerHelper.h"
#include "engine/Application.h"
#include "engine/Engine.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <utility>

namespace kt {

namespace {

TableLoadServices::Hooks g_hooks;

// Stand-in deliveries: everything asked for in one frame is answered in the next frame's
// system pass.
struct PendingDeliveries {
    std::deque<std::function<void()>> queue;
    int hookId = 0;
    uint64_t hookFrame = 0;

    void post(std::function<void()> job) {
        queue.push_back(std::move(job));
        auto& e = engine::Engine::instance();
        // An engine reset drops every hook and restarts the frame count.
        if (hookId != 0 && e.frameCount() < hookFrame) {
            hookId = 0;
        }
        if (hookId == 0) {
            hookId = e.addHook(engine::FramePhase::Systems, [this] { run(); });
            hookFrame = e.frameCount();
        }
    }
    void run() {
        // Jobs posted while running wait for the next frame.
        std::deque<std::function<void()>> now;
        now.swap(queue);
        for (auto& job : now) {
            try {
                job();
            } catch (const std::exception& ex) {
                LoggerHelper::Except(ex, "table loading: a delivery failed");
            }
        }
        if (queue.empty() && hookId != 0) {
            engine::Engine::instance().removeHook(hookId);
            hookId = 0;
        }
    }
    void clear() {
        queue.clear();
        if (hookId != 0) {
            engine::Engine::instance().removeHook(hookId);
            hookId = 0;
        }
    }
};

PendingDeliveries& pending() {
    static PendingDeliveries p;
    return p;
}

// Room after the text for the JSON reader's padding, so a table never copies its text to parse it.
constexpr size_t kReadPadding = 64;

std::optional<std::string> readPackagedText(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path base = engine::Application::resourcesPath();
    fs::path rel = fs::path(path).lexically_normal();
    if (rel.empty() || rel.is_absolute() || *rel.begin() == "..") {
        LoggerHelper::ErrorF("table loading: refused asset path '{}'", path);
        return std::nullopt;
    }
    std::ifstream in(base / rel, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0) {
        return std::nullopt;
    }
    in.seekg(0, std::ios::beg);
    std::string text;
    text.reserve(static_cast<size_t>(size) + kReadPadding);
    text.resize(static_cast<size_t>(size));
    if (size > 0 && !in.read(text.data(), size)) {
        return std::nullopt;
    }
    return text;
}

} // namespace

void TableLoadServices::loadText(const std::string& path, TextDone done) {
    if (g_hooks.loadText) {
        g_hooks.loadText(path, std::move(done));
        return;
    }
    pending().post([path, done = std::move(done)] { done(readPackagedText(path)); });
}

void TableLoadServices::releaseAsset(const std::string& path) {
    if (g_hooks.releaseAsset) {
        g_hooks.releaseAsset(path);
    }
}

void TableLoadServices::webGet(const std::string& url, double timeoutSeconds, WebDone done) {
    if (g_hooks.webGet) {
        g_hooks.webGet(url, timeoutSeconds, std::move(done));
        return;
    }
    pending().post([done = std::move(done)] { done(false, {}, "no web loader"); });
}

std::string TableLoadServices::configValue(const std::string& section, const std::string& key) {
    return g_hooks.configValue ? g_hooks.configValue(section, key) : std::string();
}

bool TableLoadServices::showTopDialog(const RestartDialogRequest& request) {
    if (g_hooks.showTopDialog) {
        return g_hooks.showTopDialog(request);
    }
    LoggerHelper::Warning("table loading: no dialog service, the restart offer is not shown", false);
    return false;
}

void TableLoadServices::restartGame() {
    if (g_hooks.restartGame) {
        g_hooks.restartGame();
        return;
    }
    LoggerHelper::Info("table loading: restart asked for; quitting so that the host starts the game again", false);
    engine::Application::Quit();
}

void TableLoadServices::setHooks(Hooks hooks) {
    if (hooks.loadText) {
        g_hooks.loadText = std::move(hooks.loadText);
    }
    if (hooks.releaseAsset) {
        g_hooks.releaseAsset = std::move(hooks.releaseAsset);
    }
    if (hooks.webGet) {
        g_hooks.webGet = std::move(hooks.webGet);
    }
    if (hooks.configValue) {
        g_hooks.configValue = std::move(hooks.configValue);
    }
    if (hooks.showTopDialog) {
        g_hooks.showTopDialog = std::move(hooks.showTopDialog);
    }
    if (hooks.restartGame) {
        g_hooks.restartGame = std::move(hooks.restartGame);
    }
}

void TableLoadServices::reset() {
    g_hooks = {};
    pending().clear();
}

} // namespace kt
