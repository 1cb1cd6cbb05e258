#pragma once
// One view of the main city: the city scene itself or one of the four interiors (school, black
// market, pub, guild hall) that load on top of it, additively, the first time they are needed and
// are then kept. A view finds its scene root and its content root by name, collects the scene
// models and effects under the content root, and waits until every scene model has loaded (or
// gone) before it reports ready.
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "tables/FixedRows.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace kt {

class SceneModel;
class SceneEffects;

enum class MainCityCameraType : int32_t { City = 0, School = 1, BLACKMARKET = 2, Pub = 3, Guild = 4 };

class WorldCityBuilding : public engine::Anchored {
public:
    static constexpr std::string_view STR_WORLD_SCHOOL = "MagicSchool";
    static constexpr std::string_view STR_WORLD_MARKET = "blackmarket";
    static constexpr std::string_view STR_WORLD_PUB = "Pub";
    static constexpr std::string_view STR_WORLD_GUILD = "Town06_GH";

    using Fin = std::function<void()>;
    using Process = std::function<void(int32_t percent)>;

    explicit WorldCityBuilding(MainCityCameraType type);
    ~WorldCityBuilding();

    void initCity();
    void setCityEnable(bool enable, Fin fin = {}, Process process = {});
    void preLoad(Fin fin, Process process, bool needDisable);
    void setEnable(bool enable);

    // The interior's scene root name ("" for the city, whose roots the scene manager holds).
    static std::string_view rootName(MainCityCameraType type);
    static int32_t sceneIdOf(MainCityCameraType type);
    // The map row of a view's scene.
    static const Proto::FixedRow<Proto::map_proto>& mapRowOf(MainCityCameraType type);

    engine::Ref<engine::GameObject> CityGo;
    engine::Ref<engine::GameObject> CityThingGo;
    bool isLoaded = false;
    MainCityCameraType p_type;
    int32_t p_sceneId = 0;
    std::vector<engine::Ref<SceneModel>> m_models;
    std::vector<engine::Ref<SceneEffects>> m_effects;

private:
    void waitAllReady(Fin load_fininsh, bool needDisable);
    void finishWait(const Fin& load_fininsh, bool needDisable);

    // Callers that asked while the load ran; they go on when it ends.
    struct Waiting {
        Fin fin;
        bool needDisable = false;
    };
    std::vector<Waiting> m_waiting;
    bool m_loading = false;
    engine::Coroutine m_wait;
};

} // namespace kt
