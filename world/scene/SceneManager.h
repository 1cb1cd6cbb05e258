#pragma once
// Changes the scene the player sees. Every map but the login scene is the one shared, nearly
// empty engine scene "Scenes/NormalScene" into which the map's content is loaded, as the map
// table names it: a scene template (static geometry), a map template (the live content features
// search for their nodes) and the map's light maps. After a load it applies the map's camera
// placement and lens, its fog and ambient light, and hands the camera to the camera manager.
//
// Before a new map loads, the feature that owned the old one leaves it, the old content goes,
// and the model cache, the pooled effects, scene sounds and cached assets are cleared. Progress
// goes to the caller's callback or else to the shared loading overlay: 1, up to 50 while the
// engine scene loads, 80 once the old scene's memory is released, up to 100 while the map
// content loads, and 100 as finished, after which the finish callback runs (with true).
//
// In the main city a second map (a building or the wall map) can be loaded on top, keeping both
// maps' light maps so the camera can switch between them. Render settings form a stack whose
// bottom is the map's own; windows showing 3D models push a flat ambient light while open.
//
// One load runs at a time: a load asked for while one runs waits (logged) and starts when the
// running one has finished, in the order asked. A map id without a map_proto row loads nothing
// (logged); its finish callback is told false on a later frame.
#include "core/BaseManager.h"
#include "defs/SceneDefine.h"
#include "engine/Asset.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/RenderSettings.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Proto {
struct map_protoItem;
}

namespace kt {

class RenderSettingArg {
public:
    float ambientIntensity = 0.0f;
    engine::Color ambientColor;
    bool fog = false;
    engine::FogMode fogmode = engine::FogMode::Linear;
    engine::Color fogColor;
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
    float fogDensity = 0.0f;
};

class SceneManager : public BaseManager<SceneManager>, public engine::Anchored {
public:
    static constexpr int32_t START_LOAD_PROCESS_PERCENT = 1;
    static constexpr int32_t FILE_LOADED_PROCESS_PERCENT = 50;
    static constexpr int32_t CLEAR_PERCENT = 80;
    static constexpr std::string_view DEFALUT_LIGHT_MAP = "Lightmap-0_comp_light";
    static constexpr std::string_view DEFAULT_PREFAB_SUFFIX = "Prefab";
    // Frames the clearing step waits for the scene's main camera before it goes on without one.
    static constexpr int32_t CAMERA_WAIT_FRAMES = 120;

    using MapType = SceneDefine::SceneMapType;
    using LoadFinish = std::function<void(bool)>;
    using Process = std::function<void(int32_t percent)>;

    SceneManager();
    ~SceneManager() override;

    void showScene(int32_t sceneId, LoadFinish load_fininsh, Process process);
    void showSceneNoTable(int32_t sceneId, const std::string& resPath, const std::string& prefabName,
                          LoadFinish load_fininsh, Process process);
    void showAdditiveBuilding(int32_t newSceneId, std::function<void()> load_fininsh, Process process);
    void initSceneAfterLoad(int32_t SceneId);
    void pushRender(engine::Color ambientColor, float ambientIntensity, engine::Color fogColor, bool fog,
                    engine::FogMode fogmode, float fogStart, float fogEnd, float fogDensity);
    void popRender();
    // The map's own render settings again (after a change of the performance level); settings
    // pushed by open windows are dropped.
    void onPerformanceChange();

    int32_t SceneId() const { return m_sceneId; }
    const std::string& SceneName() const { return m_name; }
    static std::string getSceneNameByPath(std::string_view path);
    static engine::FogMode getFogModeType(int32_t modetype);

    // Read back (features and tests).
    MapType mapType() const { return m_mapType; }
    const std::string& curScenePath() const { return m_curScenePath; }
    const std::string& prefabName() const { return m_prefabName; }
    engine::GameObject* root() const { return m_root.get(); }
    engine::GameObject* prefabRoot() const { return m_prefabRoot.get(); }
    const std::vector<RenderSettingArg>& renderStack() const { return m_argStack; }
    const std::map<int32_t, std::vector<engine::AssetRef<engine::Texture2D>>>& backedLightMaps() const {
        return m_backedLightMaps;
    }
    bool isLoading() const { return m_loading; }
    size_t pendingLoads() const { return m_pending.size(); }

private:
    struct Loaded {
        engine::GameObject* sceneRoot = nullptr;
        engine::GameObject* mapRoot = nullptr;
    };

    // Runs `load` now, or after the running load when one runs.
    void enqueue(const char* what, std::function<void()> load);
    void startNext();
    void refuse(const std::string& why, LoadFinish load_fininsh);
    void beginShowScene(int32_t sceneId, LoadFinish load_fininsh, Process process);
    void beginShowSceneNoTable(int32_t sceneId, const std::string& resPath, const std::string& prefabName,
                               LoadFinish load_fininsh, Process process);
    void beginAdditive(int32_t newSceneId, std::function<void()> load_fininsh, Process process);
    void Destroy(MapType lastMapType, MapType newMapType);
    void startLoadScene();
    void onLevelLoaded();
    engine::Yield waitCameraAndClear();
    void loadSceneObjs();
    Loaded onLoadSceneObjs(const std::vector<engine::AssetRef<engine::Object>>& gos, int32_t sceneId,
                           const std::string& sceneName, const std::string& prefabName);
    void onProgress(int32_t percent, bool isFin);
    void initMapRender(const Proto::map_protoItem& row);
    void setRenderJob(const RenderSettingArg& render);
    std::vector<std::string> mapResources(const std::string& scenePath, const std::string& mapFolder,
                                          const std::string& mapTemplate, const std::string& lightFolder,
                                          const std::vector<std::string>& lightmaps) const;
    bool isMainCityShowingBuilding() const;

    int32_t m_sceneId = 0;
    MapType m_mapType = MapType::NULL_;
    std::string m_curScenePath;
    std::string m_prefabName;
    std::string m_name;
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_prefabRoot;
    LoadFinish m_loadFinishFun;
    Process m_processFun;
    std::vector<RenderSettingArg> m_argStack;
    std::map<int32_t, std::vector<engine::AssetRef<engine::Texture2D>>> m_backedLightMaps;

    bool m_loading = false;
    std::deque<std::function<void()>> m_pending;
    // The clearing routine's step and how long it has waited for the camera.
    int32_t m_clearStep = 0;
    int32_t m_cameraWait = 0;
    // Changes with every load, so a late completion of an earlier load does nothing.
    uint64_t m_loadSerial = 0;
};

} // namespace kt
