#pragma once
// Timed, keyed material jobs of one model. The setter holds up to four prepared material sets
// (normal, flash or outline, death fade, hurt tint) for the model's body, arms and mount and
// puts one set on the renderers at a time. Jobs form a stack: the newest decides what shows;
// when it ends the next newest comes back with its own arguments, and with none left the normal
// materials return. A death fade that is the oldest job blocks every newer job, and holds its
// faded look after it ran out until the jobs are cleared.
#include "engine/Asset.h"
#include "engine/Math.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kt {

namespace World {
class BaseModel;
}

class MaterRenderJob {
public:
    enum class ArgType : int32_t { Int = 0, Float = 1, Color = 2 };

    // One shader argument, copied with its job.
    struct RenderArg {
        ArgType type = ArgType::Float;
        std::string key;
        std::variant<int32_t, float, engine::Color> value;
        RenderArg(std::string k, std::variant<int32_t, float, engine::Color> v, ArgType t)
            : type(t), key(std::move(k)), value(v) {}
    };
    using Args = std::optional<std::vector<RenderArg>>;
    using EndCall = std::function<void()>;

    static constexpr float INFINITE = std::numeric_limits<float>::infinity();

    MaterRenderJob(std::string key, int32_t index, float time, EndCall callBack, Args renderArgs)
        : p_renderArgs(std::move(renderArgs)), p_endCallBack(std::move(callBack)), p_key(std::move(key)),
          p_index(index), p_time(time), p_duration(time) {}

    static RenderArg makeArgInt(std::string name, int32_t v) { return {std::move(name), v, ArgType::Int}; }
    static RenderArg makeArgFloat(std::string name, float v) { return {std::move(name), v, ArgType::Float}; }
    static RenderArg makeArgColor(std::string name, engine::Color v) { return {std::move(name), v, ArgType::Color}; }

    Args p_renderArgs;
    EndCall p_endCallBack;
    std::string p_key;
    int32_t p_index;
    float p_time;
    float p_duration;
};

using RenderArg = MaterRenderJob::RenderArg;

class RendererMaterialSetter : public std::enable_shared_from_this<RendererMaterialSetter> {
public:
    static constexpr int32_t MATER_NORMAL_INDEX = 0;
    static constexpr int32_t MATER_FLASH_INDEX = 1;
    static constexpr int32_t MATER_DEADFADE_INDEX = 2;
    static constexpr int32_t MATER_HURT_INDEX = 3;
    static constexpr int32_t MATER_NUM = 4;
    enum class MAT_LOCATION_INDEX : int32_t { BODY = 0, ARM = 1, RIDE = 2, NUM = 3 };

    // "_RimColor" white, the argument of a plain hit flash.
    static const std::vector<RenderArg>& DefaltFlashRenderArgs();
    // The job key and the "_RimColor" of the highlight on a scene model under the player's finger.
    static constexpr const char* CLICK_HIGHLIGHT_KEY = "click";
    static const std::vector<RenderArg>& ClickHighlightRenderArgs();

    struct RenderMat {
        int32_t materialType = 0;
        MAT_LOCATION_INDEX use_type = MAT_LOCATION_INDEX::BODY;
        engine::AssetRef<engine::Material> material;
    };

    explicit RendererMaterialSetter(World::BaseModel* model);

    // Row 0 from the model's own materials (body, first arm, mount, each when present).
    void Init();
    // Row `typeIndex` from row 0: a material of `shader` per location of row 0, with the
    // location's properties copied when `isCopyOri`, else its main texture only.
    void AddMatrial(int32_t typeIndex, const engine::Shader* shader, bool isCopyOri);
    static engine::Material* createMatrial(const engine::Shader* shader, const engine::Material* baseMat, bool isCopy);

    void SetMaterial(int32_t index, float resettimer, const std::string& key, MaterRenderJob::EndCall callBack,
                     MaterRenderJob::Args args);
    void UnsetMaterial(const std::string& key);
    bool isRendering() const { return !m_jobs.empty(); }
    void clear();
    void setMatByIndex(int32_t index, const MaterRenderJob::Args& args);
    // Advances every job by `FrameTime` milliseconds.
    void onUpdate(int32_t FrameTime);
    void onDestroy();

    // Read back (tests and tools).
    const std::vector<std::shared_ptr<MaterRenderJob>>& jobs() const { return m_jobs; }
    const RenderMat* material(int32_t index, MAT_LOCATION_INDEX where) const;

private:
    using Row = std::array<std::optional<RenderMat>, 3>;
    using JobPtr = std::shared_ptr<MaterRenderJob>;
    void removeByList(const std::vector<JobPtr>& set, bool shownRemoved);
    void updateDeadFade(float value);
    static void setMatShderArgs(engine::Material* mat, const MaterRenderJob::Args& args);

    std::array<std::optional<Row>, MATER_NUM> m_materials;
    std::vector<JobPtr> m_jobs;
    World::BaseModel* m_baseModel;
    // Changes whenever the whole job list is dropped, so a walk knows its jobs are gone.
    uint64_t m_clearCount = 0;
    bool m_destroyed = false;
};

} // namespace kt
