#pragma once
// Asynchronous scene loading by name. A scene is a JSON document whose "roots" are prefab nodes
// (see Prefab.h): registered in code, or a file "<name>.scene" in the packaged resources folder
// (under "Scenes/" or at its top). Scene documents are strict like prefabs; in blank mode a name
// without a document loads a blank scene (said once, as PrefabIO::reportMissing says every miss).
// A load takes a few frames, reporting progress, and is never finished inside the call that
// starts it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kt::engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    // 0 when started, rising each frame, 1 once done.
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    // False when the scene could not be found or read (the open scenes are left as they were).
    bool succeeded() const { return m_ok; }
    const std::string& sceneName() const { return m_name; }
    // Called once, on the frame the load finishes.
    void setCompleted(std::function<void(AsyncOperation&)> cb) { m_completed = std::move(cb); }

private:
    friend class SceneLoader;
    std::string m_name;
    bool m_additive = false;
    int m_step = 0;
    float m_progress = 0.0f;
    bool m_done = false;
    bool m_ok = false;
    std::function<void(AsyncOperation&)> m_completed;
};

class SceneLoader {
public:
    static constexpr std::string_view SCENE_EXTENSION = "scene";
    // In blank mode a scene without a document loads as one root of this name carrying a main camera.
    static constexpr std::string_view BLANK_CAMERA_NAME = "Main Camera";

    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode);
    // A scene document known by name without a file (tests, built-in scenes).
    static void registerScene(std::string name, std::string jsonText);
    // Frames a load takes (at least 1; 3 unless set).
    static void setLoadFrames(int frames);
    static bool sceneExists(std::string_view name);
    // Engine reset: pending loads dropped, registrations and settings back to their defaults.
    static void reset();

private:
    static void poll();
    static void finish(AsyncOperation& op);
};

} // namespace kt::engine
