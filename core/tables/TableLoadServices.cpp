#include "core/tables/TableLoadServices.h"

#include "core/assets/AssetManager.h"
#include "core/assets/ResourceManager.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/web/WWWLoader.h"
#include "engine/Application.h"
#include "engine/Asset.h"
#include "engine/Engine.h"
#include "engine/Files.h"

#include <deque>
#include <filesystem>
#include <map>
#include <utility>

namespace kt {

namespace {

// Paths handed out by the asset manager and not yet released, with their counts.
std::map<std::string, int> g_fromAssetManager;

// Packaged-folder deliveries: everything asked for in one frame is answered in the next frame's
// system pass.
struct PendingDeliveries {
    std::deque<std::function<void()>> queue;
    // Connected while deliveries wait (an engine reset cuts it).
    engine::Connection hook;

    void post(std::function<void()> job) {
        queue.push_back(std::move(job));
        if (!hook.connected()) {
            hook = engine::Engine::instance().onFrame(engine::FramePhase::Systems, [this] { run(); });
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
        if (queue.empty()) {
            hook.disconnect();
        }
    }
    void clear() {
        queue.clear();
        hook.disconnect();
    }
};

PendingDeliveries& pending() {
    static PendingDeliveries p;
    return p;
}

// Room after the text for the JSON reader's padding, so a table never copies its text to parse it.
constexpr size_t kReadPadding = 64;
// No table comes near this; anything larger is not a table.
constexpr uint64_t kMaxTableBytes = UINT64_C(256) << 20;

// Every failure is an answer of none with a line naming the file, so the table phase counts it
// and the run's end names it: a read never throws past its delivery.
std::optional<std::string> readPackagedText(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path base = engine::Application::resourcesPath();
    fs::path rel = fs::path(path).lexically_normal();
    if (rel.empty() || rel.is_absolute() || *rel.begin() == "..") {
        LoggerHelper::ErrorF("table loading: refused asset path '{}'", path);
        return std::nullopt;
    }
    const std::string file = (base / rel).string();
    try {
        auto text = engine::readWholeFileText(file, kMaxTableBytes, kReadPadding);
        if (!text) {
            LoggerHelper::ErrorF("table loading: {}", text.error().message);
            return std::nullopt;
        }
        return std::move(*text);
    } catch (const std::exception& ex) {
        LoggerHelper::ErrorF("table loading: cannot read {}: {}", file, ex.what());
        return std::nullopt;
    }
}

void loadText(const std::string& path, TableLoadServices::TextDone done) {
    // The asset manager serves what the bundle index holds; a table outside every bundle is read
    // from the packaged resources folder.
    AssetManager* assets = AssetManager::Instance();
    if (assets != nullptr && ResourceManager::Instance()->checkBundleExistByResName(path)) {
        ++g_fromAssetManager[path];
        assets->getResource(
            path,
            [path, done = std::move(done)](const AssetObject& obj) {
                auto text = obj.as<engine::TextAsset>();
                if (!text) {
                    LoggerHelper::ErrorF("table loading: {} is not a text asset", path);
                    done(std::nullopt);
                    return;
                }
                done(text->text());
            },
            nullptr, false);
        return;
    }
    pending().post([path, done = std::move(done)] { done(readPackagedText(path)); });
}

void releaseAsset(const std::string& path) {
    auto it = g_fromAssetManager.find(path);
    if (it == g_fromAssetManager.end()) {
        return;
    }
    if (--it->second == 0) {
        g_fromAssetManager.erase(it);
    }
    if (AssetManager* assets = AssetManager::Instance()) {
        assets->release(path);
    }
}

void webGet(const std::string& url, double timeoutSeconds, TableLoadServices::WebDone done) {
    if (WWWLoader* web = WWWLoader::Instance()) {
        auto key = std::make_shared<std::string>();
        auto shared = std::make_shared<TableLoadServices::WebDone>(std::move(done));
        *key = web->load(
            url,
            [key, shared](const std::shared_ptr<engine::WWW>& request) {
                std::string text = request ? request->text() : std::string();
                if (WWWLoader* w = WWWLoader::Instance()) {
                    w->disposeByKey(*key);
                }
                (*shared)(true, text, {});
            },
            [shared](const std::string& error) { (*shared)(false, {}, error.empty() ? "timed out" : error); },
            static_cast<float>(timeoutSeconds));
        return;
    }
    pending().post([done = std::move(done)] { done(false, {}, "no web loader"); });
}

} // namespace

void installCoreTableLoading() {
    g_fromAssetManager.clear();
    pending().clear();
    auto& s = Services<TableLoadServices>::get();
    s.loadText = loadText;
    s.releaseAsset = releaseAsset;
    s.webGet = webGet;
    s.configValue = [](const std::string& section, const std::string& key) {
        return ConfigFileParser::Instance().getValue(section, key);
    };
}

} // namespace kt
