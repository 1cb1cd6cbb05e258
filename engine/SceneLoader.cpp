/*
 * Runs scene loads as a queue that a frame hook advances. LoadSceneAsync only queues an operation
 * and connects the hook; poll counts frames for it and then hands it to finish, which finds the
 * document, opens the scene and instantiates the roots. Registered documents, queue, frame count
 * and next build index live in one shared state, which reset puts back to its defaults.
 */
#include "engine/SceneLoader.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Instantiate.h"
#include "engine/Json.h"
#include "engine/Prefab.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <vector>

namespace kt::engine {
namespace {

struct LoaderState {
    std::unordered_map<std::string, std::string> registered;
    std::vector<std::shared_ptr<AsyncOperation>> pending;
    int frames = 3;
    Connection poller;
    int nextBuildIndex = 1;
};

LoaderState& loaderState() {
    // Allocated once and not freed, so no destructor runs at exit and the poller's connection is
    // not cut during static teardown.
    static auto* s = new LoaderState();
    return *s;
}

std::optional<std::string> findSceneFile(std::string_view name) {
    std::string n(name);
    // The name becomes part of a path, so it is checked before the disk is touched. For "town",
    // "Scenes/town.scene" is tried before "town.scene".
    if (!isSafeRelativePath(n)) {
        return std::nullopt;
    }
    std::string file = n + "." + std::string(SceneLoader::SCENE_EXTENSION);
    for (const std::string& candidate :
         {Application::resourcesPath() + "/Scenes/" + file, Application::resourcesPath() + "/" + file}) {
        std::error_code ec;
        // With the error code overload, a path that cannot be examined counts as no file instead
        // of throwing.
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace

bool SceneLoader::sceneExists(std::string_view name) {
    return loaderState().registered.count(std::string(name)) != 0 || findSceneFile(name).has_value();
}

void SceneLoader::registerScene(std::string name, std::string jsonText) {
    loaderState().registered[std::move(name)] = std::move(jsonText);
}

void SceneLoader::setLoadFrames(int frames) {
    loaderState().frames = std::max(1, frames);
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->m_name = std::string(name);
    op->m_additive = mode == LoadSceneMode::Additive;
    LoaderState& s = loaderState();
    s.pending.push_back(op);
    // The first load connects the hook and later ones share it; after reset has cut it, the next
    // load connects it again.
    if (!s.poller.connected()) {
        s.poller = Engine::instance().onFrame(FramePhase::Systems, [] { poll(); });
    }
    return op;
}

void SceneLoader::poll() {
    LoaderState& s = loaderState();
    // The copy also keeps the operations alive if a callback calls reset. A load started meanwhile
    // is not in it and takes its first step on a later poll.
    auto ops = s.pending; // completion callbacks may start more loads
    for (auto& op : ops) {
        if (op->m_done) {
            continue;
        }
        ++op->m_step;
        // With 3 frames, progress reads 1/3, then 2/3, and the third poll finishes the load.
        if (op->m_step < s.frames) {
            op->m_progress = static_cast<float>(op->m_step) / static_cast<float>(s.frames);
            continue;
        }
        finish(*op);
        if (op->m_completed) {
            // Moved out first, so it can run only once. It runs for failed loads too; succeeded()
            // tells them apart.
            auto cb = std::move(op->m_completed);
            Engine::instance().guarded("scene loaded", [&] { cb(*op); });
        }
    }
    std::erase_if(s.pending, [](const std::shared_ptr<AsyncOperation>& op) { return op->m_done; });
}

void SceneLoader::finish(AsyncOperation& op) {
    LoaderState& s = loaderState();
    // Set before the work, so each early return below leaves a load that is done but not
    // succeeded.
    op.m_done = true;
    op.m_progress = 1.0f;
    std::string text;
    bool found = false;
    // A registered document wins over a file of the same name.
    if (auto it = s.registered.find(op.m_name); it != s.registered.end()) {
        text = it->second;
        found = true;
    } else if (auto file = findSceneFile(op.m_name)) {
        auto r = readWholeFile(*file, UINT64_C(256) << 20);
        if (!r) {
            Console::error("scene " + op.m_name + ": " + r.error().message);
            return;
        }
        text.assign(r->begin(), r->end());
        found = true;
    }
    // Stays empty for an object without a "roots" array, which then loads as a scene without
    // roots.
    JsonValue roots = JsonValue::array();
    if (found) {
        auto doc = parseJson(text);
        if (!doc || !(doc->isObject() || doc->isArray())) {
            Console::error("scene " + op.m_name + ": not a scene document" + (doc ? "" : ": " + doc.error().message));
            return;
        }
        if (doc->isArray()) {
            roots = *doc;
        } else if (const JsonValue* r = doc->get("roots"); r && r->isArray()) {
            roots = *r;
        }
    } else if (PrefabIO::blankMode()) {
        PrefabIO::reportMissing("Scenes/" + op.m_name + "." + std::string(SCENE_EXTENSION), true);
    } else {
        Console::error("no scene named " + op.m_name);
        return;
    }
    Engine& eng = Engine::instance();
    // Refused loads have returned by now, so they leave the open scenes alone and use up no build
    // index.
    Scene* previous = eng.activeScene();
    Scene* scene = op.m_additive ? eng.addScene(op.m_name, s.nextBuildIndex++, false)
                                 : eng.replaceScenes(op.m_name, s.nextBuildIndex++);
    // Roots are placed into the new scene, whichever scene is active.
    Scene* keepActive = op.m_additive ? previous : scene;
    eng.setActiveScene(scene);
    std::string base = "Scenes/" + op.m_name + "." + std::string(SCENE_EXTENSION);
    for (size_t i = 0; i < roots.size(); ++i) {
        const JsonValue& node = *roots.at(i);
        // Each root is parsed by itself: one that is refused is skipped, the others still load and
        // the operation succeeds.
        auto parsed = PrefabIO::parse(base, toJsonText(node));
        if (!parsed) {
            continue;
        }
        AssetRef<GameObject> tpl = *parsed;
        if (GameObject* go = Instantiate(tpl.get())) {
            go->setName(tpl->name());
        }
    }
    if (!found) {
        // A blank scene still has the main camera every new scene starts with, so flows that wait
        // for one go on.
        GameObject* cam = GameObject::Create(std::string(BLANK_CAMERA_NAME));
        cam->AddComponent<Camera>()->setMain(true);
    }
    eng.setActiveScene(keepActive);
    op.m_ok = true;
}

void SceneLoader::reset() {
    LoaderState& s = loaderState();
    s.registered.clear();
    // A load dropped between polls does not finish: isDone() stays false and its callback is not
    // called.
    s.pending.clear();
    s.frames = 3;
    s.poller.disconnect();
    s.nextBuildIndex = 1;
}

} // namespace kt::engine
