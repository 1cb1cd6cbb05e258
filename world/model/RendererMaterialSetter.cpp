/*
 * Keeps a stack of material jobs and makes the model's renderers follow its newest entry. Init
 * fills the normal row, and AddMatrial derives the other rows from it, so Init has to run first.
 * SetMaterial pushes a job and shows its row through setMatByIndex, while onUpdate counts the
 * timed jobs down and hands the expired ones to removeByList, which UnsetMaterial also uses. End
 * callbacks may re-enter this class, so the walks compare m_clearCount and m_destroyed after a
 * callback and stop when the job list was dropped under them.
 */
#include "world/model/RendererMaterialSetter.h"

#include "engine/Renderer.h"
#include "world/model/BaseModel.h"

#include <algorithm>
#include <cmath>

namespace kt {

using Loc = RendererMaterialSetter::MAT_LOCATION_INDEX;

const std::vector<RenderArg>& RendererMaterialSetter::DefaltFlashRenderArgs() {
    static const std::vector<RenderArg> args = {MaterRenderJob::makeArgColor("_RimColor", engine::Color(1, 1, 1, 1))};
    return args;
}

const std::vector<RenderArg>& RendererMaterialSetter::ClickHighlightRenderArgs() {
    static const std::vector<RenderArg> args = {
        MaterRenderJob::makeArgColor("_RimColor", engine::Color(0.55f, 0.55f, 0.23f, 1.0f))};
    return args;
}

RendererMaterialSetter::RendererMaterialSetter(World::BaseModel* model) : m_baseModel(model) {}

void RendererMaterialSetter::Init() {
    Row row;
    // A null material leaves its location empty in the row. AddMatrial then makes nothing for that
    // location, and setMatByIndex leaves its renderer alone.
    auto put = [&row](Loc where, engine::Material* mat) {
        if (mat) {
            row[static_cast<size_t>(where)] =
                RenderMat{MATER_NORMAL_INDEX, where, engine::AssetRef<engine::Material>(mat)};
        }
    };
    put(Loc::BODY, m_baseModel->createBodyMatrial());
    // The arm material is asked for only when there is an arm renderer to take it from; the mount
    // below is guarded in the same way by its node.
    if (!m_baseModel->m_armRenders.empty()) {
        put(Loc::ARM, m_baseModel->getArmMatrial());
    }
    if (m_baseModel->p_RideNode()) {
        put(Loc::RIDE, m_baseModel->getRideMatrial());
    }
    m_materials[MATER_NORMAL_INDEX] = row;
}

engine::Material* RendererMaterialSetter::createMatrial(const engine::Shader* shader, const engine::Material* baseMat,
                                                        bool isCopy) {
    return engine::CreateMaterial(shader, baseMat, isCopy);
}

// Does nothing for an index out of range or before Init has filled row 0. The new row is only
// stored here; the renderers change when a later setMatByIndex picks it.
void RendererMaterialSetter::AddMatrial(int32_t typeIndex, const engine::Shader* shader, bool isCopyOri) {
    if (typeIndex < 0 || typeIndex >= MATER_NUM || !m_materials[MATER_NORMAL_INDEX]) {
        return;
    }
    Row row;
    const Row& base = *m_materials[MATER_NORMAL_INDEX];
    for (size_t i = 0; i < base.size(); ++i) {
        if (base[i] && base[i]->material) {
            engine::Material* made = createMatrial(shader, base[i]->material.get(), isCopyOri);
            row[i] = RenderMat{typeIndex, base[i]->use_type, engine::AssetRef<engine::Material>(made)};
        }
    }
    m_materials[static_cast<size_t>(typeIndex)] = row;
}

// Gives null for an index out of range, a row not prepared yet or a location the row lacks. The
// pointer leads into m_materials, so it must not be kept past a rebuild of that row or onDestroy.
const RendererMaterialSetter::RenderMat* RendererMaterialSetter::material(int32_t index, Loc where) const {
    if (index < 0 || index >= MATER_NUM || !m_materials[static_cast<size_t>(index)]) {
        return nullptr;
    }
    const auto& e = (*m_materials[static_cast<size_t>(index)])[static_cast<size_t>(where)];
    return e ? &*e : nullptr;
}

// Pushes a job and shows it at once. A job with the same non-empty key is dropped first, without
// running its end callback, so repeating a key restarts its time and moves it to the top. Jobs
// with an empty key never replace one another. If the row was never prepared, the job is still
// stacked and timed, but the renderers keep what they show.
void RendererMaterialSetter::SetMaterial(int32_t index, float resettimer, const std::string& key,
                                         MaterRenderJob::EndCall callBack, MaterRenderJob::Args args) {
    if (m_destroyed || index < 0 || index >= MATER_NUM) {
        return;
    }
    // Tested before the key lookup, so a blocking death fade cannot be replaced even by a job with
    // its own key.
    if (!m_jobs.empty() && m_jobs.front()->p_index == MATER_DEADFADE_INDEX) {
        return;
    }
    if (!key.empty()) {
        auto it = std::find_if(m_jobs.begin(), m_jobs.end(), [&](const JobPtr& j) { return j->p_key == key; });
        if (it != m_jobs.end()) {
            m_jobs.erase(it);
        }
    }
    auto job = std::make_shared<MaterRenderJob>(key, index, resettimer, std::move(callBack), std::move(args));
    m_jobs.push_back(job);
    setMatByIndex(job->p_index, job->p_renderArgs);
}

void RendererMaterialSetter::UnsetMaterial(const std::string& key) {
    auto it = std::find_if(m_jobs.begin(), m_jobs.end(), [&](const JobPtr& j) { return j->p_key == key; });
    if (it == m_jobs.end()) {
        return;
    }
    // Only the newest job is visible, so removing one further down must not touch the renderers.
    // With A below B, unsetting A leaves B's materials as they are, while unsetting B brings A
    // back.
    const bool shown = *it == m_jobs.back();
    removeByList({*it}, shown);
}

// Drops the jobs without running their end callbacks. The counter is raised so that an onUpdate or
// removeByList in progress notices that its jobs are gone.
void RendererMaterialSetter::clear() {
    m_jobs.clear();
    ++m_clearCount;
    if (!m_destroyed) {
        setMatByIndex(MATER_NORMAL_INDEX, std::nullopt);
    }
}

void RendererMaterialSetter::removeByList(const std::vector<JobPtr>& set, bool shownRemoved) {
    if (set.size() == m_jobs.size()) {
        clear();
        return;
    }
    // An end callback may let go of the last outside owner of this setter; this reference keeps
    // the members valid until the method returns. It requires the setter to be held by a
    // shared_ptr.
    auto self = shared_from_this();
    const uint64_t clears = m_clearCount;
    for (const JobPtr& job : set) {
        auto it = std::find(m_jobs.begin(), m_jobs.end(), job);
        if (it != m_jobs.end()) {
            m_jobs.erase(it);
        }
        if (job->p_endCallBack) {
            MaterRenderJob::EndCall call = job->p_endCallBack;
            call();
            // A callback that cleared the jobs or ended the model leaves nothing more to do.
            if (m_clearCount != clears || m_destroyed) {
                return;
            }
        }
    }
    // Reads the newest job only now, after the callbacks, so a job that a callback pushed is the
    // one shown.
    if (shownRemoved && !m_jobs.empty()) {
        const JobPtr& last = m_jobs.back();
        setMatByIndex(last->p_index, last->p_renderArgs);
    }
}

// Writes into the row's own material, which all jobs of that index share. Values set by an earlier
// job therefore stay until they are overwritten, and a job without arguments changes none of them.
// An argument whose stored value does not match its declared type is skipped.
void RendererMaterialSetter::setMatShderArgs(engine::Material* mat, const MaterRenderJob::Args& args) {
    if (!mat || !args) {
        return;
    }
    engine::MaterialProperties& p = mat->properties();
    for (const RenderArg& a : *args) {
        switch (a.type) {
        case MaterRenderJob::ArgType::Int:
            if (const auto* v = std::get_if<int32_t>(&a.value)) {
                p.setInt(a.key, *v);
            }
            break;
        case MaterRenderJob::ArgType::Float:
            if (const auto* v = std::get_if<float>(&a.value)) {
                p.setFloat(a.key, *v);
            }
            break;
        case MaterRenderJob::ArgType::Color:
            if (const auto* v = std::get_if<engine::Color>(&a.value)) {
                p.setColor(a.key, *v);
            }
            break;
        }
    }
}

// A location without a material in this row is passed over, so it keeps the material it had
// before.
void RendererMaterialSetter::setMatByIndex(int32_t index, const MaterRenderJob::Args& args) {
    if (index < 0 || index >= MATER_NUM || !m_materials[static_cast<size_t>(index)]) {
        return;
    }
    const Row& row = *m_materials[static_cast<size_t>(index)];
    if (const auto& body = row[static_cast<size_t>(Loc::BODY)]; body && body->material) {
        m_baseModel->setBodyMatrial(body->material.get());
        setMatShderArgs(body->material.get(), args);
    }
    if (const auto& arm = row[static_cast<size_t>(Loc::ARM)]; arm && arm->material) {
        m_baseModel->setArmMatrial(arm->material.get());
        setMatShderArgs(arm->material.get(), args);
    }
    if (const auto& ride = row[static_cast<size_t>(Loc::RIDE)]; ride && ride->material) {
        m_baseModel->setRideMatrial(ride->material.get());
        setMatShderArgs(ride->material.get(), args);
    }
}

// Writes to the stored death fade materials of every location, whatever row is on the renderers at
// the moment.
void RendererMaterialSetter::updateDeadFade(float value) {
    if (!m_materials[MATER_DEADFADE_INDEX]) {
        return;
    }
    for (const auto& e : *m_materials[MATER_DEADFADE_INDEX]) {
        if (e && e->material) {
            e->material->properties().setFloat("_HideWidth", value);
        }
    }
}

void RendererMaterialSetter::onUpdate(int32_t FrameTime) {
    if (m_jobs.empty() || m_destroyed) {
        return;
    }
    auto self = shared_from_this();
    const uint64_t clears = m_clearCount;
    // FrameTime is in milliseconds and job times are in seconds: a frame of 50 takes 0.05 off each
    // timed job.
    const float step = static_cast<float>(FrameTime) / 1000.0f;
    std::vector<JobPtr> removal;
    bool shownRemoved = false;
    // A snapshot: an end callback may add or drop jobs, which this walk then no longer sees.
    const std::vector<JobPtr> walk = m_jobs;
    for (const JobPtr& job : walk) {
        // An earlier callback in this walk may have removed this job from the real list; it must
        // then neither count down nor end.
        if (std::find(m_jobs.begin(), m_jobs.end(), job) == m_jobs.end()) {
            continue;
        }
        if (job->p_duration == MaterRenderJob::INFINITE) {
            continue;
        }
        job->p_time -= step;
        if (job->p_index == MATER_DEADFADE_INDEX) {
            // Only the oldest job drives the fade value. The value is the share of time left: a 2
            // second fade after 500 ms gives 1.5 / 2 = 0.75.
            if (job == m_jobs.front()) {
                // A fade of no length is over at once.
                updateDeadFade(job->p_duration > 0.0f ? job->p_time / job->p_duration : 0.0f);
            }
            if (job->p_time <= 0.0f) {
                // The finished fade stays in the list with infinite time, so later updates skip
                // it, its callback runs once, and as the oldest job it goes on blocking
                // SetMaterial.
                job->p_time = MaterRenderJob::INFINITE;
                job->p_duration = MaterRenderJob::INFINITE;
                if (job->p_endCallBack) {
                    MaterRenderJob::EndCall call = job->p_endCallBack;
                    call();
                    if (m_clearCount != clears || m_destroyed) {
                        return;
                    }
                }
            }
        } else if (job->p_time <= 0.0f) {
            // Expired jobs are gathered and removed together after the walk. When B and C of the
            // stack A, B, C end in one frame, the renderers go straight to A and B is never shown
            // in between.
            removal.push_back(job);
            if (job == m_jobs.back()) {
                shownRemoved = true;
            }
        }
    }
    if (!removal.empty()) {
        removeByList(removal, shownRemoved);
    }
}

// The flag is set first, so SetMaterial, clear and onUpdate no longer reach the model. The
// materials of every row are destroyed, the normal row included, and the rows are emptied so that
// setMatByIndex finds nothing to apply.
void RendererMaterialSetter::onDestroy() {
    m_destroyed = true;
    m_jobs.clear();
    ++m_clearCount;
    for (auto& row : m_materials) {
        if (!row) {
            continue;
        }
        for (auto& e : *row) {
            if (e && e->material) {
                engine::Object::DestroyImmediate(e->material.get());
            }
        }
        row.reset();
    }
}

} // namespace kt
